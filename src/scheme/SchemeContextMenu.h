// Which context menu the scheme tree shows, by mode and by what lies under the cursor.
#pragma once

#include "SchemeResources.h"

enum class SchemeItemKind { None, Scheme, ModelType };

const ContextMenuTable& ContextMenuFor(bool pickerMode, SchemeItemKind kind);
