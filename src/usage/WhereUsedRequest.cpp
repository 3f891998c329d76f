/*
 * Hands a usage key to the scene manager: gets its window from the slot, brings it to the front
 * and sends the key as a message. Without that window nothing happens.
 */
#include "usage/WhereUsedRequest.h"

#include <QWidget>

#include "frame/WindowSlots.h"
#include "platform/ModuleDialog.h"

const char* const kFindUsingNodesText = "查找使用的节点";

void ShowWhereUsed(QWidget* from, const UsageKey& key)
{
    // Null when from is null or its top-level window has no parent.
    QWidget* owner = from && from->window() ? from->window()->parentWidget() : nullptr;
    CModuleDialog* scene = SlotInstance(WindowSlot::SceneManager, false, false, owner);
    if (!scene) return;
    scene->raise();
    scene->activateWindow();
    const UsageKey request = key;  // the sender's record may go with a rebuilt list
    SendModuleMessage(scene, WM_SHOW_WHERE_USED, ModulePayload(request));
}
