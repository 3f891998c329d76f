// The water manager window's side of its commands: the menu toggles, and the messages and
// dialogs the command logic asks for.
#include "WaterResources.h"
#include "dialogs/CDlgMltChangeReminder.h"
#include "frame/WindowSize.h"
#include "platform/MessageBox.h"
#include "frame/WhereUsedRequest.h"
#include "water/CDlgObjectSetting_Water.h"
#include "water/CDlgWaterAearCopy.h"
#include "water/CDlgWaterAreaManager.h"
#include "water/WaterCommands.h"
#include "water/WaterLiveSlot.h"

// True tells the two callers that the id was handled here, so it is not passed on to the command
// logic as well.
bool CDlgWaterAreaManager::RunToggle(int id)
{
    switch (id) {
    case ID_WATER_SHOW_MODELS:
        // The check is flipped before the rebuild, so a rebuild that asks for it sees the new
        // state.
        ToggleMenuCheck(this, id);
        RebuildTree();
        return true;
    case ID_WATER_SHOW_BOX: ToggleMenuCheck(this, id); return true;
    default: return false;
    }
}

void CDlgWaterAreaManager::OnMenuCommand(int id)
{
    // The flag tells the command logic which menu asked: false for the menu bar, true for the
    // context menu.
    if (!RunToggle(id)) m_commands->RunCommand(id, false);
}

void CDlgWaterAreaManager::OnContextCommand(int id)
{
    if (!RunToggle(id)) m_commands->RunCommand(id, true);
}

void CDlgWaterAreaManager::Inform(const std::string& text) { ShowMessageBox(this, text); }

// The leading :: is needed. Without it the name finds this one-parameter member, and the call does
// not compile.
void CDlgWaterAreaManager::ShowWhereUsed(const UsageKey& key) { ::ShowWhereUsed(this, key); }

WaterNameAnswer CDlgWaterAreaManager::AskName(const WaterNameRequest& request)
{
    CDlgWaterAearCopy dlg;
    // At most one of the two flags is 1. A mode other than Rename or Pick leaves both at 0.
    dlg.m_bRenameMode = request.mode == WaterNameMode::Rename ? 1 : 0;
    dlg.m_bPickMode = request.mode == WaterNameMode::Pick ? 1 : 0;
    dlg.m_strTitle = request.title;
    dlg.m_strPresetName = request.preset;
    WaterNameAnswer answer;
    answer.result = dlg.DoModal();
    // Name and source are copied out whatever DoModal returned, so the caller has to look at
    // result before using them.
    answer.name = dlg.m_strResultName;
    answer.source = dlg.m_strResultSource;
    return answer;
}

WaterReminderAnswer CDlgWaterAreaManager::Remind(const WaterReminderRequest& request)
{
    CDlgMltChangeReminder reminder(this);
    reminder.SetLines(request.lines);
    reminder.SetTexts(request.title, request.prompt);
    reminder.DoModal();
    return {reminder.m_bConfirmed, reminder.m_bNoRemind != 0};
}

int CDlgWaterAreaManager::EditParameters(const std::string& style, const std::string& title)
{
    CDlgObjectSetting_Water dlg;
    dlg.m_strStyle = style;
    dlg.m_strTitle = title;
    return dlg.DoModal();
}

bool CDlgWaterAreaManager::LiveWindowOpen() const { return LiveWaterWindow() != nullptr; }

bool CDlgWaterAreaManager::LiveStyle(std::string* style) const { return LiveAdjustingStyleName(style); }

void CDlgWaterAreaManager::BringLiveWindowToFront() { BringLiveWaterWindowToFront(); }

void CDlgWaterAreaManager::OpenLiveWindow(const std::string& style, const std::string& title)
{
    // On the heap, unlike the modal dialog in EditParameters, because this window stays open after
    // the call returns. Its style, title and live flag are set before Create, and its parent is
    // the manager's parent, not the manager.
    auto* window = new CDlgObjectSetting_Water;
    window->m_strStyle = style;
    window->m_strTitle = title;
    window->m_bLive = 1;
    SetLiveWaterWindow(window);
    window->Create(parentWidget());
    window->show();
    CentreOnOwner(window);
}
