/*
 * Carries out what the material manager's window asks: adding, copying, modifying, deleting and
 * renaming materials, taking in dropped pictures, filtering the list and answering a picker.
 * m_library is a local copy of the host's library, and the list shows rows tied to it by picture
 * number and id, so an edit has to bring host, copy and list into step. Dialogs let other events
 * run, so rows are looked up again or the window's survival is checked afterwards. Modifying or
 * deleting a material the scene uses ends in SceneFollowUp, which updates the scene or leaves it
 * marked for ScenePrompt.
 */
#include "material/MaterialCommands.h"

#include <set>

#include "frame/ModuleState.h"
#include "material/MaterialNames.h"
#include "material/MaterialRecordOps.h"
#include "material/MaterialReportText.h"
#include "material/MaterialSteps.h"
#include "material/MaterialStore.h"
#include "material/TextureFiles.h"
#include "material/UsedMaterialFilter.h"
#include "platform/FileOps.h"
#include "platform/Picture.h"
#include "platform/ToolkitTranslation.h"

namespace {
// The refusal of dropped files that are no pictures: the editor's message, then their names.
constexpr size_t kRefusedNamesShown = 10;

// Twelve refused files give ten names and a closing line of dots; exactly ten give the names
// alone.
std::string RefusedFilesText(const std::vector<std::string>& paths)
{
    std::string text = TrGbk("文件格式不支持!\n");
    for (size_t i = 0; i < paths.size() && i < kRefusedNamesShown; ++i) text += "\n" + FileNamePart(paths[i]);
    if (paths.size() > kRefusedNamesShown) text += "\n……";
    return text;
}
}  // namespace

// The list and the window are used through their interfaces for as long as this object lives, so
// both must outlive it.
MaterialCommands::MaterialCommands(const HostHandle& host, IMaterialList& list, IMaterialManagerUi& ui)
    : m_host(host), m_list(list), m_ui(ui)
{
}

// The first flag set wins, in this order. With none set the answer is big icons, which is what a
// picker gets after its flags are reset.
MaterialView MaterialManagerFlags::View() const
{
    if (bigIcon) return MaterialView::BigIcons;
    if (smallIcon) return MaterialView::SmallIcons;
    if (report) return MaterialView::Report;
    return MaterialView::BigIcons;
}

bool MaterialCommands::AddMaterial() { return RunEditCommand(MaterialAdd); }

bool MaterialCommands::CopyMaterial() { return RunEditCommand(MaterialCopy); }

bool MaterialCommands::ModifyMaterial() { return RunEditCommand(MaterialModify); }

bool MaterialCommands::DeleteMaterial() { return RunEditCommand(MaterialDelete); }

// Changes the flags only; the list itself is switched by the window.
void MaterialCommands::ShowAs(MaterialView view)
{
    m_flags.bigIcon = view == MaterialView::BigIcons;
    m_flags.smallIcon = view == MaterialView::SmallIcons;
    m_flags.report = view == MaterialView::Report;
}

void MaterialCommands::ReloadList() { m_list.Reload(m_library); }

// The list is reloaded first, so that it matches the host before the scene is considered. With
// updateWhenAuto and auto reload both on, the scene is updated even if it does not use the
// material. Otherwise only sceneUses counts: with auto reload off it marks the scene as out of
// date.
void MaterialCommands::AfterHistoryStep(bool updateWhenAuto, bool sceneUses)
{
    ReloadList();
    if (updateWhenAuto && m_flags.autoReload) UpdateScene();
    else if (sceneUses) SceneFollowUp();
}

// True means the command ran its course, not that a material changed: a cancelled editor or a
// declined deletion also returns true. False stands for a wrong selection, a missing host, a
// window gone or an item that vanished.
bool MaterialCommands::RunEditCommand(MaterialEditMode mode)
{
    m_editMode = mode;
    // Stays -1 for adding, which PrepareEditorRecord reads as a new material.
    int item = -1;
    if (mode != MaterialAdd) {
        const std::vector<int> selected = m_list.SelectedItems();
        if (selected.size() != 1) {
            m_ui.Message(selected.empty() ? TR_NOOP("当前没有选中的项") : TR_NOOP("只能选择一项"),
                         MessageCaption::Qor, MessageButtons::OkCancel);
            return false;
        }
        item = selected.front();
    }
    if (mode == MaterialDelete) return RunDelete(item);
    return RunEditor(mode, item);
}

// Both callbacks hold this object, so the request must not be used after it is gone. prepare fills
// the record to edit and returns false when the item has no material; stored brings the library
// copy and the list up to date.
MaterialEditorRequest MaterialCommands::EditorRequest(MaterialEditMode mode, int item)
{
    MaterialEditorRequest request;
    request.mode = mode;
    request.item = item;
    request.prepare = [this, mode, item](MaterialRecord& record) {
        return PrepareEditorRecord(mode, item, record);
    };
    request.stored = [this, mode](const MaterialRecord& record) { CommitEditedMaterial(mode, record); };
    return request;
}

bool MaterialCommands::RunEditor(MaterialEditMode mode, int item)
{
    const MaterialEditorResult result = m_ui.RunEditor(EditorRequest(mode, item));
    // Comes before any member is read, since they may have gone with the window.
    if (result.windowGone) return false;
    // Adding and copying make a material of their own, so only an accepted modification can change
    // one the scene already uses.
    if (mode == MaterialModify && result.accepted) {
        std::set<std::string> used;
        if (SceneHost* host = m_host.Get()) host->GetUsedMaterialNames(&used, 0);
        if (used.count(result.record.m_strName)) SceneFollowUp();
    }
    return true;
}

// Refusals come first, then the reminder, then the removal from disk, list, host and library copy.
// Nothing is changed before the last question is answered, except the reminder setting.
bool MaterialCommands::RunDelete(int item)
{
    SceneHost* host = m_host.Get();
    if (!host) return false;
    // Name and id are copied, not referenced: the row may be gone after the reminder, and the two
    // values are what finds the item again.
    const std::string name = m_list.Row(item).name;
    const int id = m_list.Row(item).id;

    SchemeMap schemes;
    host->GetMaterialSchemes(&schemes, 0);
    // A material bound in a scheme is refused outright, before any reminder.
    if (!BindingsNaming(schemes, name).empty()) {
        m_ui.Message(TR_NOOP("材质被模型类型引用，无法删除此材质！"), MessageCaption::Application);
        return true;
    }
    bool reminded = false;

    std::set<std::string> used;
    host->GetUsedMaterialNames(&used, 0);
    // Used and unused materials have separate reminder settings, both reached through this value.
    const bool inUse = used.count(name) != 0;
    if (Reminds(inUse)) {
        const DeleteReminderAnswer answer = m_ui.RunDeleteReminder(inUse);
        if (answer.windowGone) return false;
        // Stored before the confirmation is looked at, so the wish not to be reminded counts even
        // when the deletion is declined.
        SetReminds(inUse, !answer.dontRemind);
        if (!answer.confirmed) return true;
        reminded = true;
        // The list may have been rebuilt while the reminder was open: find the item again.
        item = -1;
        for (int i = 0; i < m_list.Count(); ++i)
            if (m_list.Row(i).id == id && m_list.Row(i).name == name) item = i;
        // The material left the list while the reminder was open, so there is nothing to delete.
        if (item < 0) return false;
    }

    // The folder is asked first, so a host without one still gets the deletion (no file is then
    // touched) instead of a list with pictures missing and the item left behind.
    std::string folder;
    const bool haveFolder = host->GetTextureFolder(&folder);
    // Has to be asked while the row is still in the list, because it is found through the row's
    // picture number and id.
    const int libraryIndex = LibraryIndexOfItem(item);
    MaterialDeleteEdit edit;
    // What the delete takes with it, as the host has it now: the reminder let other windows run.
    if (reminded) host->GetMaterialSchemes(&schemes, 0);
    edit.bindings = BindingsNaming(schemes, name);
    // A copy for the history step, taken before the record is erased below.
    if (libraryIndex >= 0) edit.deleted = m_library[static_cast<size_t>(libraryIndex)];
    if (haveFolder && libraryIndex >= 0) {
        // A file another material (or the placeholder role) still needs stays.
        DeleteUnneededTextureFile(folder, m_library[static_cast<size_t>(libraryIndex)].m_strTexture, m_library,
                                  libraryIndex, &edit.texture);
    }
    // List, host and library copy all lose the same material. Taking the picture and the record
    // out at the same index keeps picture i with material i for all that follow.
    m_list.RemoveItem(item);
    host->DeleteMaterial(id, 0);
    if (libraryIndex >= 0) m_library.erase(m_library.begin() + libraryIndex);
    // Without a library record there is nothing to restore, so no step is pushed.
    if (libraryIndex >= 0 && edit.deleted.m_nId == id) History().Push(MakeMaterialDeleteStep(host, edit));
    if (inUse) SceneFollowUp();
    return true;
}

// An item of -1 asks for a new material with default values. A copy gets a fresh name made from
// the original's, and a modification starts from the record unchanged. If the item has no library
// record, the result is false and record is left as it was.
bool MaterialCommands::PrepareEditorRecord(MaterialEditMode mode, int item, MaterialRecord& record) const
{
    if (item == -1) {
        SetNewMaterialDefaults(record);
        record.m_strName = MakeUniqueMaterialName(mode, std::string());
        return true;
    }
    const int index = LibraryIndexOfItem(item);
    if (index < 0) return false;
    record = m_library[static_cast<size_t>(index)];
    if (mode == MaterialCopy) record.m_strName = MakeUniqueMaterialName(mode, record.m_strName);
    return true;
}

std::string MaterialCommands::MakeUniqueMaterialName(MaterialEditMode mode, const std::string& base) const
{
    // The leading :: is needed because the member of the same name hides the free function. Names
    // are made unique against m_library, so that copy must be current.
    return ::MakeUniqueMaterialName(m_library, mode, base);
}

// Follows an edit the host has already stored, and brings the library copy and the list after it.
// False means the host, the selection, the folder or the picture was not available, and the later
// steps were skipped.
bool MaterialCommands::CommitEditedMaterial(MaterialEditMode mode, const MaterialRecord& record)
{
    SceneHost* host = m_host.Get();
    if (!host) return false;
    if (mode == MaterialAdd || mode == MaterialCopy) {
        // Both get the new material at their end: with five materials present, the record and its
        // picture each take index 5.
        m_library.push_back(record);
        m_list.AppendMaterial(record);
    } else {
        std::vector<MaterialRecord> library;
        // If the host cannot give its library, the present copy stays.
        if (host->GetMaterialLibrary(&library, 0)) m_library = std::move(library);
        const std::vector<int> selected = m_list.SelectedItems();
        if (selected.empty()) return false;
        const int item = selected.front();
        m_list.SetName(item, record.m_strName);
        std::string folder;
        if (!host->GetTextureFolder(&folder)) return false;
        if (!m_list.RedrawItem(item, TextureFilePath(folder, record.m_strTexture))) return false;
        // Another window changed the library meanwhile: pictures and materials are rebuilt together.
        if (!m_list.PicturesMatch(m_library.size())) m_list.Reload(m_library);
    }
    m_list.Repaint();
    // Auto reload updates the scene here without asking whether it uses the material. With auto
    // reload off nothing is marked here; RunEditor does that for a modified material in use.
    if (m_flags.autoReload) {
        host->UpdateScene(0);
        m_sceneDirty = false;
    }
    return true;
}

// Returns how many materials were added. A file that is no picture is skipped and named at the
// end, while a host that fails to store one ends the batch. A single file shows no progress.
int MaterialCommands::AddPictureFiles(const std::vector<std::string>& paths)
{
    const int total = static_cast<int>(paths.size());
    const bool progress = total > 1;
    std::vector<std::string> refused;
    // However many copies fail, the message appears once for the batch.
    bool copyFailureShown = false;
    int added = 0;
    std::vector<MaterialStoreEdit> edits;
    // One step for the batch, whichever way the loop ends.
    struct PushAtEnd {
        SceneHost* host;
        std::vector<MaterialStoreEdit>& edits;
        // Also runs on the early return after the window is gone, so it uses only the host taken
        // at the start and the local edits. edits is declared before the guard and therefore
        // outlives it. A batch that stored nothing pushes no step.
        ~PushAtEnd()
        {
            if (!edits.empty())
                History().Push(MakeMaterialStoreStep(host, MaterialStepName::DroppedPictures, edits));
        }
    } pushAtEnd{m_host.Get(), edits};
    for (int i = 0; i < total; ++i) {
        if (progress && !m_ui.Progress(i, total)) return added;  // the window is gone
        const std::string& path = paths[static_cast<size_t>(i)];
        QImage picture;
        // The picture is loaded only as a test, before anything is copied or stored.
        if (path.empty() || !LoadPicture(path, &picture)) {
            refused.push_back(path);
            continue;
        }
        // Asked anew for every file, because the progress lets events run in between.
        SceneHost* host = m_host.Get();
        if (!host) break;
        MaterialRecord record;
        // The name is made unique against m_library, which CommitEditedMaterial extends after each
        // stored file, so the next picture in the batch sees the names given before it.
        PrepareEditorRecord(MaterialAdd, -1, record);
        MaterialStoreFiles files;
        const bool stored = StoreMaterialInHost(
            *host, MaterialAdd, path, m_library, record,
            [&] {
                if (copyFailureShown) return;
                copyFailureShown = true;
                m_ui.Message(TR_NOOP("复制文件时出错，请确认文件未被锁定"), MessageCaption::Application);
            },
            &files);
        if (stored) {
            MaterialStoreEdit edit;
            edit.after = record;
            edit.copiedFile = files.copiedFile;
            edits.push_back(edit);
        }
        if (!stored) {
            // A host that refuses one material refuses the next: stop at the first.
            m_ui.Message(TR_NOOP("保存材质失败！"), MessageCaption::Qor, MessageButtons::Ok, MessageIcon::Warning);
            break;
        }
        CommitEditedMaterial(MaterialAdd, record);
        ++added;
    }
    // Reached after a break as well, and before the refusal message, so the progress does not stay
    // up behind it.
    if (progress) m_ui.ProgressEnd();
    if (!refused.empty())
        m_ui.Message(RefusedFilesText(refused), MessageCaption::Qor, MessageButtons::Ok, MessageIcon::Information);
    return added;
}

// Remembers the name that EndLabelEdit compares with and restores. An item out of range leaves it
// empty.
void MaterialCommands::BeginLabelEdit(int item)
{
    m_oldLabel = item >= 0 && item < m_list.Count() ? m_list.Row(item).name : std::string();
}

void MaterialCommands::EndLabelEdit(int item, int id, const std::string& newName)
{
    // If the list was rebuilt during editing, the position may hold another material; the id must
    // still match or the text is dropped.
    if (item < 0 || item >= m_list.Count() || m_list.Row(item).id != id) return;
    switch (DecideLabelEdit(m_oldLabel, newName, m_library)) {
    case LabelEditOutcome::RestoreOld: m_list.SetName(item, m_oldLabel); return;
    case LabelEditOutcome::Unchanged: return;
    case LabelEditOutcome::Duplicate:
        m_ui.Message(TR_NOOP("已经存在同名的材质名称"), MessageCaption::Qor, MessageButtons::Ok,
                     MessageIcon::Information);
        return;
    case LabelEditOutcome::Rename: RenameInPlace(item, newName); return;
    }
}

// The list and the library copy take the new name first and are put back if the host refuses. Only
// after the host accepts is the texture file renamed.
void MaterialCommands::RenameInPlace(int item, const std::string& newName)
{
    SceneHost* host = m_host.Get();
    const int index = LibraryIndexOfItem(item);
    if (!host || index < 0) return;
    // Copied because the next BeginLabelEdit overwrites m_oldLabel.
    const std::string oldName = m_oldLabel;
    MaterialRecord& material = m_library[static_cast<size_t>(index)];
    m_list.SetName(item, newName);
    material.m_strName = newName;
    // The host gets a copy, so anything it writes there stays out of m_library.
    MaterialRecord record = material;
    if (!host->UpdateMaterial(&record, 0)) {
        // The host kept the old name: so does the list.
        m_library[static_cast<size_t>(index)].m_strName = oldName;
        m_list.SetName(item, oldName);
        m_ui.Message(TR_NOOP("材质名称修改失败！"), MessageCaption::Qor, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    std::string folder, from, to;
    host->GetTextureFolder(&folder);
    const bool hasFile = MaterialFileRenamePaths(folder, oldName, newName, &from, &to) && FileExists(from);
    // Three cases follow: no file to move, a file moved, or a file that could not be moved. Only
    // the last gives a message.
    const bool fileMoved = hasFile && RenameFileAt(from, to);
    // Pushed before that message, so the material's new name is in the history even when its file
    // kept the old one.
    History().Push(MakeMaterialRenameStep(host, record.m_nId, oldName, newName, fileMoved));
    if (hasFile && !fileMoved) {
        m_ui.Message(TrGbk("重命名文件时出错：") + from, MessageCaption::Application, MessageButtons::Ok,
                     MessageIcon::Warning);
        return;
    }
    std::vector<MaterialRecord> library;
    if (host->GetMaterialLibrary(&library, 0)) m_library = std::move(library);
    if (!m_list.PicturesMatch(m_library.size())) m_list.Reload(m_library);
}

// Rebuilds the rows but leaves the pictures alone: each row carries the number of its picture.
// Switched on, it picks from the rows now listed; switched off, it lists the whole library again
// with picture i for material i.
void MaterialCommands::ShowOnlyUsedMaterials(bool on)
{
    m_flags.displayUsed = on;
    SceneHost* host = m_host.Get();
    std::string folder;
    // Captures folder by reference, so it sees the path filled in further down. It must not be
    // called before that.
    auto describe = [&](MaterialListRow& row, int libraryIndex) {
        if (libraryIndex < 0 || libraryIndex >= static_cast<int>(m_library.size())) return;
        const std::string path =
            TextureFilePath(folder, m_library[static_cast<size_t>(libraryIndex)].m_strTexture);
        if (!path.empty()) DescribePictureFile(path, &row.columns);
    };
    // Gathered apart from the list, since the names, ids and picture numbers are still being read
    // from it.
    std::vector<MaterialListRow> rows;
    if (on) {
        std::set<std::string> used;
        if (host) host->GetUsedMaterialNames(&used, 0);
        std::vector<std::string> texts;
        texts.reserve(static_cast<size_t>(m_list.Count()));
        for (int i = 0; i < m_list.Count(); ++i) texts.push_back(m_list.Row(i).name);
        for (const UsedMaterialItem& u : SelectUsedMaterials(texts, used)) {
            const MaterialListRow& old = m_list.Row(u.item);
            MaterialListRow row;
            row.name = u.name;
            row.id = old.id;
            row.image = old.image;
            rows.push_back(row);
        }
        if (host && host->GetTextureFolder(&folder))
            for (MaterialListRow& row : rows) {
                // Same rule as LibraryIndexOfItem, which cannot be used because these rows are not
                // in the list yet.
                int index = row.image;
                if (index < 0 || index >= static_cast<int>(m_library.size()) ||
                    m_library[static_cast<size_t>(index)].m_nId != row.id)
                    index = FindMaterialIndexById(m_library, row.id);
                describe(row, index);
            }
    } else {
        // Without a folder the rows are still listed, with their report columns empty.
        const bool haveFolder = host && host->GetTextureFolder(&folder);
        for (size_t i = 0; i < m_library.size(); ++i) {
            MaterialListRow row;
            row.name = m_library[i].m_strName;
            row.id = m_library[i].m_nId;
            row.image = static_cast<int>(i);
            if (haveFolder) describe(row, static_cast<int>(i));
            rows.push_back(std::move(row));
        }
    }
    m_list.ShowRows(rows);
}

void MaterialCommands::UpdateScene()
{
    if (SceneHost* host = m_host.Get()) host->UpdateScene(0);
    m_sceneDirty = false;
}

void MaterialCommands::ScenePrompt()
{
    // Declining leaves the mark set, so the next prompt asks again; UpdateScene clears it.
    if (!m_sceneDirty) return;
    if (m_ui.Message(TR_NOOP("材质已经有了改动,是否更新场景!"), MessageCaption::Qor, MessageButtons::OkCancel) !=
        IDOK)
        return;
    UpdateScene();
}

// Either the scene is updated now, or the change is remembered for ScenePrompt.
void MaterialCommands::SceneFollowUp()
{
    if (m_flags.autoReload) UpdateScene();
    else m_sceneDirty = true;
}

void MaterialCommands::BeginDrag(int item)
{
    m_dragging = true;
    m_dragItem = item;
}

bool MaterialCommands::CanStartDrag() const
{
    // One of the two manager switches is enough; dragToScene is not consulted.
    return !m_picker && (m_flags.dragToSceneManager || m_flags.dragToRenderManager);
}

void MaterialCommands::FindUsingNodes(int item)
{
    if (item < 0 || item >= m_list.Count()) return;
    m_ui.ShowWhereUsed(UsageKey{UsageKind::Material, m_list.Row(item).name, {}});
}

// Position and library index differ once the list is filtered. If only materials 1 and 3 are
// shown, item 1 carries picture 3, and index 3 is returned when the id there agrees. Otherwise the
// id alone is searched for. An item out of range gives -1.
int MaterialCommands::LibraryIndexOfItem(int item) const
{
    if (item < 0 || item >= m_list.Count()) return -1;
    const MaterialListRow& row = m_list.Row(item);
    // Picture i is material i; the id confirms it (and tells duplicates of an id apart).
    if (row.image >= 0 && row.image < static_cast<int>(m_library.size()) &&
        m_library[static_cast<size_t>(row.image)].m_nId == row.id)
        return row.image;
    return FindMaterialIndexById(m_library, row.id);
}

// From here on drags, picker keys and the context menu are decided by m_picker.
void MaterialCommands::EnterPickerMode(const MaterialPickRequest& request)
{
    m_picker = true;
    m_request = request;
    m_flags = MaterialManagerFlags{};  // every switch off, big icons
}

void MaterialCommands::PickerDoubleClick(int item, bool selected)
{
    if (!m_picker || item < 0 || item >= m_list.Count() || !selected) return;
    // Stored before the close is asked for; PickerClosing later reads the selection once more.
    m_result.pickedId = m_list.Row(item).id;
    m_ui.ClosePickerLater();
}

// OK means going back to choose, so nothing is stored. Any other answer falls back to the first
// material of the library, if there is one.
void MaterialCommands::PickerEnter()
{
    const std::vector<int> selected = m_list.SelectedItems();
    if (selected.size() == 1) {
        m_result.pickedId = m_list.Row(selected.front()).id;
        return;
    }
    const char* text = selected.empty() ? TR_NOOP("没有选择任何材质！是否进行返回进行选择？")
                                        : TR_NOOP("只需要选择一项材质！是否进行返回进行选择？");
    if (m_ui.Message(text, MessageCaption::Qor, MessageButtons::OkCancel) != IDOK && !m_library.empty())
        m_result.fallbackId = m_library.front().m_nId;
}

// Applies the same choice without asking: the one selected material, else the first of the
// library. With no single selection and an empty library, the result stays as it was.
void MaterialCommands::PickerClosing()
{
    const std::vector<int> selected = m_list.SelectedItems();
    if (selected.size() == 1) m_result.pickedId = m_list.Row(selected.front()).id;
    else if (!m_library.empty()) m_result.fallbackId = m_library.front().m_nId;
}
