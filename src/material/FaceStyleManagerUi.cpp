// The material manager's menus and context menu, its label editing, and what the commands ask
// of the window: message boxes, the editor, the delete reminder, the picker's close.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include "MaterialResources.h"
#include "material/CDlgFaceManagerMltDeL.h"
#include "material/CDlgFaceStyleManager.h"
#include "material/CDlgObjectSetting_Material.h"
#include "material/MaterialListModel.h"
#include "platform/GbkText.h"
#include "platform/MenuTable.h"
#include "platform/MessageBox.h"
#include "platform/ResourceSwitch.h"
#include "usage/WhereUsedRequest.h"

// Menu bar and context menu ids meet here, so an entry does the same wherever it was chosen; OnKey
// and ShowContextMenu end in this method too. Each toggle stores the state that ToggleMenuCheck
// returns, which keeps the flag and the mark equal.
void CDlgFaceStyleManager::OnCommand(int id)
{
    // A reference, so the assignments below land in the flags the commands themselves read.
    MaterialManagerFlags& flags = m_commands.Flags();
    switch (id) {
    case ID_MTL_AUTO_RELOAD: flags.autoReload = ToggleMenuCheck(this, id); break;
    case ID_MTL_DRAG_TO_SCENE: flags.dragToScene = ToggleMenuCheck(this, id); break;
    case ID_MTL_DRAG_TO_RENDER_MANAGER:
        flags.dragToRenderManager = ToggleMenuCheck(this, id);
        // Comes after the flag is stored: whether a drag may start is answered from this flag and
        // dragToSceneManager.
        UpdateDragState();
        break;
    case ID_MTL_DRAG_TO_SCENE_MANAGER:
        flags.dragToSceneManager = ToggleMenuCheck(this, id);
        UpdateDragState();
        break;
    case ID_MTL_FUZZY_DRAG: flags.fuzzyDrag = ToggleMenuCheck(this, id); break;
    case ID_MTL_DISPLAY_USED: ToggleFilter(); break;
    case ID_MTL_BIG_ICON:
    case ID_MTL_SMALL_ICON:
    case ID_MTL_REPORT: SwitchView(id); break;
    case ID_MTL_ADD:
    case ID_MTLCTX_ADD: m_commands.RunEditCommand(MaterialAdd); break;
    case ID_MTL_COPY:
    case ID_MTLCTX_COPY: m_commands.RunEditCommand(MaterialCopy); break;
    case ID_MTL_MODIFY:
    case ID_MTLCTX_MODIFY: m_commands.RunEditCommand(MaterialModify); break;
    case ID_MTL_DELETE:
    case ID_MTLCTX_DELETE: m_commands.RunEditCommand(MaterialDelete); break;
    case ID_MTL_UPDATE_SCENE:
    case ID_MTLCTX_UPDATE_SCENE: m_commands.UpdateScene(); break;
    default: break;  // the dynamic previews have no behaviour
    }
}

void CDlgFaceStyleManager::ToggleFilter()
{
    // The toggle flips the mark; the filter follows the new state.
    MaterialManagerFlags& flags = m_commands.Flags();
    // The flag is set before the filter runs, and ShowOnlyUsedMaterials takes its new value as
    // argument.
    flags.displayUsed = ToggleMenuCheck(this, ID_MTL_DISPLAY_USED);
    m_commands.ShowOnlyUsedMaterials(flags.displayUsed);
}

// An entry found unmarked, or not found, moves the marks, the flags and the list together; one
// already marked only has its mark set again.
void CDlgFaceStyleManager::SwitchView(int commandId)
{
    QAction* item = FindMenuAction(this, commandId);
    const bool marked = item && item->isChecked();
    if (!marked) {
        // A checkable entry flips its own mark when triggered; the marks are set here as a set.
        SetMenuChecked(this, ID_MTL_BIG_ICON, commandId == ID_MTL_BIG_ICON);
        SetMenuChecked(this, ID_MTL_SMALL_ICON, commandId == ID_MTL_SMALL_ICON);
        SetMenuChecked(this, ID_MTL_REPORT, commandId == ID_MTL_REPORT);
        MaterialManagerFlags& flags = m_commands.Flags();
        // commandId is one of the three view ids, so exactly one flag ends up true. For
        // ID_MTL_SMALL_ICON they become false, true, false, and the choice below falls to
        // SmallIcons.
        flags.bigIcon = commandId == ID_MTL_BIG_ICON;
        flags.smallIcon = commandId == ID_MTL_SMALL_ICON;
        flags.report = commandId == ID_MTL_REPORT;
        SetListView(flags.bigIcon ? BigIcons : flags.smallIcon ? SmallIcons : Report);
    } else {
        SetMenuChecked(this, commandId, true);
    }
    // Also done when the report was already showing, so choosing it again fits the columns to the
    // present width of the list.
    if (commandId == ID_MTL_REPORT) SetAllColumnWidths(ListClientWidth());
}

// Asked for the menu and for the keys alike, so a key cannot run an entry the menu would hide.
// Adding and updating the scene need no selection; the dynamic preview needs both a selected item
// and m_advanceSetting.
bool CDlgFaceStyleManager::IsContextEntryShown(const MenuEntry& e, bool onSelected) const
{
    const bool itemEntry = e.id == ID_MTLCTX_COPY || e.id == ID_MTLCTX_MODIFY || e.id == ID_MTLCTX_DELETE ||
                           e.id == ID_MTLCTX_DYNAMIC_PREVIEW;
    if (itemEntry && !onSelected) return false;
    return e.id != ID_MTLCTX_DYNAMIC_PREVIEW || m_advanceSetting;
}

// A key runs the context menu's entry for it as a right click on the selection would; F2 edits
// the label of the one selected material. A picker offers neither.
void CDlgFaceStyleManager::OnKey(MenuKey key)
{
    if (m_commands.IsPicker()) return;
    const std::vector<int> selected = SelectedItems();
    if (key == MenuKey::Rename) {
        if (selected.size() == 1) CurrentView()->edit(m_model->index(selected.front(), 0));
        return;
    }
    const MenuEntry* e = FindMenuEntryWithKey(kMaterialContextMenu, kMaterialContextMenuCount, key);
    // Any selection is enough here. With two materials selected, delete passes this test and is
    // then refused with a message by RunEditCommand.
    if (e && IsContextEntryShown(*e, !selected.empty())) OnCommand(e->id);
}

void CDlgFaceStyleManager::ShowContextMenu(QAbstractItemView* view, const QPoint& pos)
{
    if (m_commands.IsPicker()) return;
    const QModelIndex hit = view->indexAt(pos);
    // The selection is looked up by the first cell of the row, so a click in another report column
    // counts as one on that row. A click on an unselected row offers only the entries that need no
    // item.
    const bool onSelected = hit.isValid() && m_selection->isSelected(hit.siblingAtColumn(0));
    QMenu menu(this);
    for (int i = 0; i < kMaterialContextMenuCount; ++i)
        if (IsContextEntryShown(kMaterialContextMenu[i], onSelected)) AddMenuEntry(&menu, kMaterialContextMenu[i]);
    if (onSelected) {
        menu.addSeparator();
        AddMenuEntry(&menu, MenuEntry{nullptr, ID_MTLCTX_FIND_USING, kFindUsingNodesText, false});
    }
    const int chosen = TrackPopupMenu(menu, view->viewport()->mapToGlobal(pos));
    if (chosen == ID_MTLCTX_FIND_USING) {
        // The list can shrink while the menu is open, and a plain QModelIndex does not follow the
        // model; the row is checked against the present count before its name is read.
        if (hit.row() < m_model->Count())
            ShowWhereUsed(this, UsageKey{UsageKind::Material, m_model->Row(hit.row()).name, {}});
        return;
    }
    // Zero means the menu was dismissed without a choice.
    if (chosen) OnCommand(chosen);
}

void CDlgFaceStyleManager::BeginLabelEdit(int item) { m_commands.BeginLabelEdit(item); }

void CDlgFaceStyleManager::EndLabelEdit(int item, int id, const QString& text)
{
    // An editor closed by a rebuild of the list, or by the window going away, renames nothing.
    if (m_destroying || m_reloading) return;
    // The id goes along with the item so that the commands can tell whether the row still shows
    // the material whose editing began.
    m_commands.EndLabelEdit(item, id, ToGbkKeeping(text, m_commands.OldLabel()));
}

int CDlgFaceStyleManager::Message(const std::string& text, MessageCaption caption, MessageButtons buttons,
                                  MessageIcon icon)
{
    return ShowMessageBox(this, text, caption, buttons, icon);
}

// The editor runs its own event loop, in which this window may be destroyed. The QPointer turns
// null then, and windowGone tells the caller to stop before it touches anything that belonged to
// the window.
MaterialEditorResult CDlgFaceStyleManager::RunEditor(const MaterialEditorRequest& request)
{
    MaterialEditorResult result;
    QPointer<CDlgFaceStyleManager> alive(this);
    CResourceSwitch resources;
    CDlgObjectSetting_Material editor(request, this);
    result.accepted = editor.DoModal() == IDOK;
    result.record = editor.m_material;
    result.windowGone = !alive;
    return result;
}

// Reports a closed window as RunEditor does. The wish not to be reminded is handed back apart from
// the confirmation, so the caller can keep it even when the deletion is declined.
DeleteReminderAnswer CDlgFaceStyleManager::RunDeleteReminder(bool inUse)
{
    DeleteReminderAnswer answer;
    QPointer<CDlgFaceStyleManager> alive(this);
    CResourceSwitch resources;
    CDlgFaceManagerMltDeL reminder(inUse, this);
    reminder.DoModal();
    answer.confirmed = reminder.m_bConfirmed;
    answer.dontRemind = reminder.m_bDontRemind != 0;
    answer.windowGone = !alive;
    return answer;
}

// Returns false once the window has been destroyed, and the caller must then stop at once. The
// dialog is made at the first call and kept until ProgressEnd, so the total of later calls is not
// looked at.
bool CDlgFaceStyleManager::Progress(int done, int total)
{
    QPointer<CDlgFaceStyleManager> alive(this);  // events run in here (a modal progress runs them too)
    if (!m_progress) m_progress = NewProgressDialog("正在添加材质...", total);
    m_progress->setValue(done);
    // setValue may already have run events and lost the window, hence the test before running
    // more. From here on only the local pointer is read, no member.
    if (alive) QCoreApplication::processEvents();
    return !alive.isNull();
}

void CDlgFaceStyleManager::ProgressEnd()
{
    if (m_progress) delete m_progress.data();
}

// The close waits for the event loop, so the double click handler that asked for it returns first.
// With this window as the timer's context, the call is dropped if the window is destroyed before
// then.
void CDlgFaceStyleManager::ClosePickerLater()
{
    QTimer::singleShot(0, this, [this] { close(); });
}
