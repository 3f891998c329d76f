// "查找使用的节点" from any manager: the scene manager raised (opened when it is not) and told
// which nodes to show.
#pragma once

#include "frame/UsageIndex.h"

class QWidget;

constexpr unsigned WM_SHOW_WHERE_USED = 0x46A;  // carries a UsageKey

// The entry's text, appended behind a separator to the context menus that offer it.
extern const char* const kFindUsingNodesText;

// from: the window asking; a scene manager opened now gets its owner.
void ShowWhereUsed(QWidget* from, const UsageKey& key);
