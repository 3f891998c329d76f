#include "frame/WhereUsedRequest.h"

#include <QWidget>

#include "frame/WindowSlots.h"
#include "platform/ModuleDialog.h"
#include "platform/ToolkitTranslation.h"

const char* const kFindUsingNodesText = TR_NOOP("查找使用的节点");  // translated where the menu is made

void ShowWhereUsed(QWidget* from, const UsageKey& key)
{
    QWidget* owner = from && from->window() ? from->window()->parentWidget() : nullptr;
    CModuleDialog* scene = SlotInstance(WindowSlot::SceneManager, false, false, owner);
    if (!scene) return;
    scene->raise();
    scene->activateWindow();
    const UsageKey request = key;  // the sender's record may go with a rebuilt list
    SendModuleMessage(scene, WM_SHOW_WHERE_USED, ModulePayload(request));
}
