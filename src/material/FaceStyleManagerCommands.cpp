// The material manager's commands: settings toggles, views, add/copy/modify through the editor,
// delete with its checks and reminder, the in-place rename and the scene update.
#include <QAbstractItemView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <set>

#include "MaterialResources.h"
#include "frame/ModuleState.h"
#include "material/CDlgFaceManagerMltDeL.h"
#include "material/CDlgFaceStyleManager.h"
#include "material/CDlgObjectSetting_Material.h"
#include "material/MaterialListModel.h"
#include "material/MaterialNames.h"
#include "material/MaterialRecordOps.h"
#include "material/TextureFiles.h"
#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "platform/MenuTable.h"
#include "platform/MessageBox.h"
#include "platform/ResourceSwitch.h"


// Toggles store the new mark state in their flag, while view and scene commands go to their own
// methods. Add, copy, modify and delete share one path: m_editMode is set first, because
// RunEditCommand takes no argument and reads it to decide whether a selected item is needed and
// whether to delete or open the editor. The menu and context-menu ids of a command share a case,
// and ShowContextMenu sends its choice back through here. An id with no case does nothing.
void CDlgFaceStyleManager::OnCommand(int id)
{
    switch (id) {
    case ID_MTL_AUTO_RELOAD: m_bAutoReload = ToggleMenuCheck(this, id); break;
    case ID_MTL_DRAG_TO_SCENE: m_bDragToScene = ToggleMenuCheck(this, id); break;
    case ID_MTL_DRAG_TO_RENDER_MANAGER:
        // The flag is stored before UpdateDragState is called, so that call already sees the new
        // choice.
        m_bDragToRenderManager = ToggleMenuCheck(this, id);
        UpdateDragState();
        break;
    case ID_MTL_DRAG_TO_SCENE_MANAGER:
        m_bDragToSceneManager = ToggleMenuCheck(this, id);
        UpdateDragState();
        break;
    case ID_MTL_FUZZY_DRAG: m_bFuzzyDrag = ToggleMenuCheck(this, id); break;
    case ID_MTL_DISPLAY_USED: ToggleFilter(); break;
    case ID_MTL_BIG_ICON:
    case ID_MTL_SMALL_ICON:
    case ID_MTL_REPORT: SwitchView(id); break;
    case ID_MTL_ADD:
    case ID_MTLCTX_ADD:
        m_editMode = MaterialAdd;
        RunEditCommand();
        break;
    case ID_MTL_COPY:
    case ID_MTLCTX_COPY:
        m_editMode = MaterialCopy;
        RunEditCommand();
        break;
    case ID_MTL_MODIFY:
    case ID_MTLCTX_MODIFY:
        m_editMode = MaterialModify;
        RunEditCommand();
        break;
    case ID_MTL_DELETE:
    case ID_MTLCTX_DELETE:
        m_editMode = MaterialDelete;
        RunEditCommand();
        break;
    case ID_MTL_UPDATE_SCENE:
    case ID_MTLCTX_UPDATE_SCENE: UpdateSceneCommand(); break;
    default: break;  // the dynamic previews have no behaviour
    }
}

void CDlgFaceStyleManager::ToggleFilter()
{
    // The toggle flips the mark; the filter follows the new state.
    m_bDisplayUsed = ToggleMenuCheck(this, ID_MTL_DISPLAY_USED);
    ShowOnlyUsedMaterials(m_bDisplayUsed);
}

void CDlgFaceStyleManager::SwitchView(int commandId)
{
    QAction* item = FindMenuAction(this, commandId);
    const bool marked = item && item->isChecked();
    if (!marked) {
        // A checkable entry flips its own mark when triggered; the marks are set here as a set.
        SetMenuChecked(this, ID_MTL_BIG_ICON, commandId == ID_MTL_BIG_ICON);
        SetMenuChecked(this, ID_MTL_SMALL_ICON, commandId == ID_MTL_SMALL_ICON);
        SetMenuChecked(this, ID_MTL_REPORT, commandId == ID_MTL_REPORT);
        m_bBigIcon = commandId == ID_MTL_BIG_ICON;
        m_bSmallIcon = commandId == ID_MTL_SMALL_ICON;
        m_bReport = commandId == ID_MTL_REPORT;
        // Report is what remains when neither icon flag is set, so exactly one view follows from
        // the three flags.
        SetListView(m_bBigIcon ? BigIcons : m_bSmallIcon ? SmallIcons : Report);
    } else {
        SetMenuChecked(this, commandId, true);
    }
    // This stands outside the branch, so choosing the report again while it is already marked
    // still fits the columns to the current list width.
    if (commandId == ID_MTL_REPORT) SetAllColumnWidths(ListClientWidth());
}

void CDlgFaceStyleManager::UpdateSceneCommand()
{
    if (SceneHost* host = GetSceneHost()) host->UpdateScene(0);
    m_bSceneDirty = false;
}

// Entries that act on an item appear when the click lands on a selected row; elsewhere the menu
// keeps just the general ones. The dynamic preview also needs m_bAdvanceSetting. Picker mode has
// no menu at all.
void CDlgFaceStyleManager::ShowContextMenu(QAbstractItemView* view, const QPoint& pos)
{
    if (m_bPickerMode) return;
    const QModelIndex hit = view->indexAt(pos);
    // The selection is tested in column 0 of the hit row, so a click in another report column
    // counts as a click on that row's item.
    const bool onSelected = hit.isValid() && m_selection->isSelected(hit.siblingAtColumn(0));
    QMenu menu(this);
    for (int i = 0; i < kMaterialContextMenuCount; ++i) {
        const MenuEntry& e = kMaterialContextMenu[i];
        const bool itemEntry = e.id == ID_MTLCTX_COPY || e.id == ID_MTLCTX_MODIFY || e.id == ID_MTLCTX_DELETE ||
                               e.id == ID_MTLCTX_DYNAMIC_PREVIEW;
        if (itemEntry && !onSelected) continue;
        if (e.id == ID_MTLCTX_DYNAMIC_PREVIEW && !m_bAdvanceSetting) continue;
        AddMenuEntry(&menu, e);
    }
    const int chosen = TrackPopupMenu(menu, view->viewport()->mapToGlobal(pos));
    // Zero means that no entry was chosen, and then no command runs.
    if (chosen) OnCommand(chosen);
}

// Adding needs no selection and passes item -1, the value PrepareEditorRecord takes as a request
// for a new material. The other modes need exactly one selected item: with none or with, say,
// three, a message is shown and false is returned before anything changes.
bool CDlgFaceStyleManager::RunEditCommand()
{
    int item = -1;
    if (m_editMode != MaterialAdd) {
        const std::vector<int> selected = SelectedItems();
        if (selected.size() != 1) {
            ShowMessageBox(this, selected.empty() ? "当前没有选中的项" : "只能选择一项", MessageCaption::Qor,
                           MessageButtons::OkCancel);
            return false;
        }
        item = selected.front();
    }
    if (m_editMode == MaterialDelete) return RunDelete(item);
    return RunEditor(item);
}

bool CDlgFaceStyleManager::RunEditor(int item)
{
    // The mode is copied before the modal loop, since m_editMode is a member that another command
    // could set while the editor is open.
    const MaterialEditMode mode = m_editMode;
    int result = 0;
    MaterialRecord edited;
    {
        // The switch is declared before the editor, so it is destroyed after it and covers the
        // editor's whole lifetime. The record is copied out inside the block because the editor is
        // gone once the block ends.
        CResourceSwitch resources;
        CDlgObjectSetting_Material editor(this, item);
        result = editor.DoModal();
        edited = editor.m_material;
    }
    if (mode == MaterialModify && result == IDOK) {
        std::set<std::string> used;
        if (SceneHost* host = GetSceneHost()) host->GetUsedMaterialNames(&used, 0);
        // The name looked up is the one the record had when the editor closed, so a material
        // renamed there is checked under its new name. Changes to a material the scene does not
        // use need no follow-up.
        if (used.count(edited.m_strName)) SceneFollowUp();
    }
    return true;
}

// Checks come first, then the optional reminder, then the removal from pictures, texture folder,
// list, host and library. True also covers a deletion that was refused or declined; false means
// there was no host or the item had vanished.
bool CDlgFaceStyleManager::RunDelete(int item)
{
    SceneHost* host = GetSceneHost();
    if (!host) return false;
    const std::string name = m_model->Row(item).name;
    const int id = m_model->Row(item).id;

    SchemeMap schemes;
    host->GetMaterialSchemes(&schemes, 0);
    // Schemes refer to materials by name. One match in any scheme stops the deletion before the
    // reminder, whatever the reminder settings are.
    for (const auto& scheme : schemes)
        for (const auto& model : scheme.second.m_modelMaterials)
            if (model.second == name) {
                ShowMessageBox(this, "材质被模型类型引用，无法删除此材质！", MessageCaption::Application);
                return true;
            }

    std::set<std::string> used;
    host->GetUsedMaterialNames(&used, 0);
    m_bSelectedInUse = used.count(name) != 0;
    const bool inUse = m_bSelectedInUse;
    // Each case has its own reminder switch. For a material in use with m_bRemindInUse off, the
    // deletion goes ahead without a question, even if m_bRemindUnused is on.
    if ((inUse && m_bRemindInUse) || (!inUse && m_bRemindUnused)) {
        // Cleared before the dialog opens, so an answer left from an earlier deletion cannot
        // confirm this one.
        m_reminderAnswer = false;
        QPointer<CDlgFaceStyleManager> alive(this);
        {
            CResourceSwitch resources;
            CDlgFaceManagerMltDeL reminder(this);
            reminder.DoModal();
        }
        // The order of the test matters: the window may have been destroyed during the modal loop,
        // and then m_reminderAnswer must not be read.
        if (!alive || !m_reminderAnswer) return true;
        // The list may have been rebuilt while the reminder was open: find the item again.
        item = -1;
        // Both id and name must match, so a row that now holds another material, or this one under
        // a new name, is not deleted by mistake.
        for (int i = 0; i < m_model->Count(); ++i)
            if (m_model->Row(i).id == id && m_model->Row(i).name == name) item = i;
        if (item < 0) return false;
    }

    // The folder is asked first, so a host without one still gets the deletion (no file is then
    // touched) instead of a list with pictures missing and the item left behind.
    std::string folder;
    const bool haveFolder = host->GetTextureFolder(&folder);
    // The library index and the picture number are taken from the row, so both are read before the
    // row is removed.
    const int libraryIndex = LibraryIndexOfItem(item);
    RemovePicture(m_model->Row(item).image);
    if (haveFolder && libraryIndex >= 0) {
        // A file another material (or the placeholder role) still needs stays.
        DeleteUnneededTextureFile(folder, m_library[static_cast<size_t>(libraryIndex)].m_strTexture, m_library,
                                  libraryIndex);
    }
    m_model->Remove(item);
    host->DeleteMaterial(id, 0);
    // The library entry goes last because the texture check above still reads it by index. Erasing
    // index 2 of 5 moves entries 3 and 4 down to 2 and 3, in step with the pictures and keeping
    // picture i with material i.
    if (libraryIndex >= 0) m_library.erase(m_library.begin() + libraryIndex);
    if (inUse) SceneFollowUp();
    return true;
}

// Fills the record the editor starts from: defaults for item -1, otherwise the library entry
// behind the item. A copy keeps all fields but gets a name of its own, while a modified material
// keeps its name. False means the item has no library entry, and the record is left untouched.
bool CDlgFaceStyleManager::PrepareEditorRecord(MaterialRecord& record, int item)
{
    if (item == -1) {
        SetNewMaterialDefaults(record);
        record.m_strName = MakeUniqueMaterialName(std::string());
        return true;
    }
    const int index = LibraryIndexOfItem(item);
    if (index < 0) return false;
    record = m_library[static_cast<size_t>(index)];
    if (m_editMode == MaterialCopy) record.m_strName = MakeUniqueMaterialName(record.m_strName);
    return true;
}

std::string CDlgFaceStyleManager::MakeUniqueMaterialName(const std::string& base) const
{
    // The leading :: is required: inside the class the plain name finds this one-argument member,
    // and the call with three arguments would not compile.
    return ::MakeUniqueMaterialName(m_library, m_editMode, base);
}

bool CDlgFaceStyleManager::CommitEditedMaterial(MaterialRecord record)
{
    SceneHost* host = GetSceneHost();
    if (!host) return false;
    if (m_editMode == MaterialAdd || m_editMode == MaterialCopy) {
        // Library and list grow together, so the new entry and its item both stand at the end.
        m_library.push_back(record);
        AddMaterialItem(record);
    } else {
        std::vector<MaterialRecord> library;
        // The host's library replaces the local one, bringing in changes made elsewhere; if it
        // cannot be read, the old copy stays.
        if (host->GetMaterialLibrary(&library, 0)) m_library = std::move(library);
        const int item = FirstSelectedItem();
        if (item < 0) return false;
        m_model->SetName(item, record.m_strName);
        std::string folder;
        if (!host->GetTextureFolder(&folder)) return false;
        if (!ReplaceThumbnails(item, m_model->Row(item).image, TextureFilePath(folder, record.m_strTexture))) return false;
        // Another window changed the library meanwhile: pictures and materials are rebuilt together.
        if (!LibraryMatchesPictures()) ReloadMaterialList();
    }
    CurrentView()->viewport()->update();
    if (m_bAutoReload) {
        host->UpdateScene(0);
        m_bSceneDirty = false;
    }
    return true;
}

void CDlgFaceStyleManager::BeginLabelEdit(int item)
{
    // The name at the start of the edit is kept because EndLabelEdit compares against it and
    // RenameInPlace goes back to it. An item out of range gives an empty name.
    m_editingItem = item;
    m_oldLabel = item >= 0 && item < m_model->Count() ? m_model->Row(item).name : std::string();
}

void CDlgFaceStyleManager::EndLabelEdit(int item, int id, const QString& text)
{
    // Cleared before the checks, so an abandoned edit also leaves no item marked as being edited.
    // The id check catches a row that has come to hold another material since the editor opened.
    m_editingItem = -1;
    // An editor closed by a rebuild of the list, or by the window going away, renames nothing.
    if (m_destroying || m_reloading || item < 0 || item >= m_model->Count() || m_model->Row(item).id != id) return;
    const std::string newName = ToGbkKeeping(text, m_oldLabel);
    switch (DecideLabelEdit(m_oldLabel, newName, m_library)) {
    case LabelEditOutcome::RestoreOld: m_model->SetName(item, m_oldLabel); return;
    case LabelEditOutcome::Unchanged: return;
    // The new text has not been written to the list at this point, so the item simply keeps its
    // old name.
    case LabelEditOutcome::Duplicate:
        ShowMessageBox(this, "已经存在同名的材质名称", MessageCaption::Qor, MessageButtons::Ok, MessageIcon::Information);
        return;
    case LabelEditOutcome::Rename: RenameInPlace(item, newName); return;
    }
}

// The new name goes into list and library first, then to the host, and both are set back if the
// host refuses. The picture file is renamed after the host has accepted, so a refused name leaves
// the file where it was.
void CDlgFaceStyleManager::RenameInPlace(int item, const std::string& newName)
{
    SceneHost* host = GetSceneHost();
    const int index = LibraryIndexOfItem(item);
    if (!host || index < 0) return;
    const std::string oldName = m_oldLabel;
    MaterialRecord& material = m_library[static_cast<size_t>(index)];
    m_model->SetName(item, newName);
    material.m_strName = newName;
    // The host gets a copy through a non-const pointer, so anything it writes there does not reach
    // the library entry.
    MaterialRecord record = material;
    if (!host->UpdateMaterial(&record, 0)) {
        // The host kept the old name: so does the list.
        m_library[static_cast<size_t>(index)].m_strName = oldName;
        m_model->SetName(item, oldName);
        ShowMessageBox(this, "材质名称修改失败！", MessageCaption::Qor, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    std::string folder, from, to;
    host->GetTextureFolder(&folder);
    // A missing source file is no error: the rename is attempted, and its message shown, when the
    // file exists.
    if (MaterialFileRenamePaths(folder, oldName, newName, &from, &to) && FileExists(from) &&
        !RenameFileAt(from, to)) {
        ShowMessageBox(this, "重命名文件时出错：" + from, MessageCaption::Application, MessageButtons::Ok,
                       MessageIcon::Warning);
        return;
    }
    std::vector<MaterialRecord> library;
    if (host->GetMaterialLibrary(&library, 0)) m_library = std::move(library);
    if (!LibraryMatchesPictures()) ReloadMaterialList();
}
