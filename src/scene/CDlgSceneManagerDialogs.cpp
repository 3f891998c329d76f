// The scene manager window's side of its commands (ISceneManagerUi): the messages, the node
// list reminder, the pickers and the editor it runs, and the notices to the other windows.
#include "dialogs/CDlgMltChangeReminder.h"
#include "frame/ModuleMessages.h"
#include "frame/WindowSlots.h"
#include "material/CDlgObjectSetting_Material.h"
#include "material/MaterialPickerOwner.h"
#include "platform/MessageBox.h"
#include "platform/ResourceSwitch.h"
#include "scene/CDlgSceneManager.h"
#include "scene/WhereUsedBar.h"
#include "scheme/CDlgRenderStyleManager.h"

// Runs modally over this window, so a command that informs the user goes on after the box is
// closed.
void CDlgSceneManager::Inform(const std::string& text) { ShowMessageBox(this, text); }

ReminderAnswer CDlgSceneManager::RemindNodes(const ReminderRequest& request)
{
    // Declared before the dialog and therefore destroyed after it, so the switch spans the
    // dialog's construction, its run and its destruction.
    CResourceSwitch resources;
    CDlgMltChangeReminder reminder(this);
    reminder.SetLines(request.lines);
    reminder.SetTexts(request.title, request.prompt);
    reminder.DoModal();
    // Both answers are read from the dialog's members once DoModal has returned, while the dialog
    // still exists. They are independent: the user may decline the change and still ask not to be
    // reminded.
    return ReminderAnswer{reminder.m_bConfirmed, reminder.m_bNoRemind != 0};
}

int CDlgSceneManager::PickMaterial(int preselectId)
{
    return RunMaterialPicker(this, MakePickRequest(this, preselectId)).pickedId;
}

MaterialRecord CDlgSceneManager::EditMaterial(int materialId) { return RunMaterialEditor(this, materialId); }

SchemePickerResult CDlgSceneManager::PickScheme(const SchemePickerRequest& request)
{
    // The picker lives on the stack, so its result has to be taken before the function returns and
    // destroys it.
    CDlgRenderStyleManager picker(this, request);
    picker.DoModal();
    return picker.PickerResult();
}

void CDlgSceneManager::NotifyTypeMaterialChanged(const MaterialAssignment& change)
{
    SendMaterialAssignment(this, change);
}

void CDlgSceneManager::ShowWhereUsedBar(const std::string& text, const std::vector<QorVexa::ID>& nodes)
{
    // The bar must exist before a command gets here, as the pointer is not tested.
    // SceneCommands::Search passes an empty text and no nodes when it ends the view.
    m_whereUsedBar->ShowText(text, nodes);
}

void CDlgSceneManager::ReloadSchemeManager()
{
    // An empty slot means there is no window to refresh, and the notice is dropped.
    if (CModuleDialog* schemes = SlotWindow(WindowSlot::SchemeManager))
        SendModuleMessage(schemes, WM_RELOAD_SCHEMES);
}

void CDlgSceneManager::ReloadMaterialList()
{
    if (CModuleDialog* materials = SlotWindow(WindowSlot::MaterialManager))
        SendModuleMessage(materials, WM_RELOAD_MATERIAL_LIST);
}
