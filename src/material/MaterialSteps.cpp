/*
 * Makes storing, renaming and deleting materials undoable, each as a step holding the records,
 * names and trashed files it needs to go back and forth. A run reads the host's library afresh and
 * compares it with what the step expects; only when that holds does it change the host or the
 * picture files. A material added again may come back under another id, which is passed to the
 * history and taken over by the steps in RebindMaterial. Relabel brings the open windows in line
 * with the library.
 */
#include "material/MaterialSteps.h"

#include <set>

#include "frame/ModuleMessages.h"
#include "frame/WindowSlots.h"
#include "material/CDlgFaceStyleManager.h"
#include "material/MaterialRecordOps.h"
#include "material/TextureFiles.h"
#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "platform/ModuleDialog.h"
#include "platform/ToolkitTranslation.h"
#include "frame/ModuleUsage.h"

namespace {
// The steps' texts (GBK), all in one place: %1, %2 are the names the step touched.
const char* const kAddText = TR_NOOP("添加材质“%1”");
const char* const kCopyText = TR_NOOP("复制材质“%1”");
const char* const kModifyText = TR_NOOP("修改材质“%1”");
// Pictures dropped together: the first one's material, then how many there are (%2).
const char* const kAddSeveralText = TR_NOOP("添加材质“%1”等%2种");
const char* const kRenameText = TR_NOOP("修改材质名“%1”为“%2”");
const char* const kDeleteText = TR_NOOP("删除材质“%1”");

std::string StoreText(MaterialStepName name, const std::vector<MaterialStoreEdit>& edits)
{
    // Only dropped pictures store several at once, and they add.
    const char* pattern = edits.size() > 1                   ? kAddSeveralText
                          : name == MaterialStepName::Copy   ? kCopyText
                          : name == MaterialStepName::Modify ? kModifyText
                                                             : kAddText;
    // The count is passed every time, but only kAddSeveralText has a %2 for it. Three dropped
    // pictures, the first named A, give A for %1 and 3 for %2.
    const std::string text = TrGbkArg(
        pattern, {edits.empty() ? std::string() : edits.front().after.m_strName, std::to_string(edits.size())});
    // The note is added once, for the first edit whose replaced picture is not in the trash;
    // BringBack has nothing to restore for such a file.
    for (const MaterialStoreEdit& e : edits)
        if (!e.replaced.path.empty() && !e.replaced.InTrash()) return text + TrashStepNote(e.replaced);
    return text;
}

bool SameButId(MaterialRecord a, const MaterialRecord& b)
{
    // The id is made equal first, so two records that differ only in it count as the same. A
    // material that came back under a new id still matches.
    a.m_nId = b.m_nId;
    return a == b;
}

// The index of material id in library while it is still as expected, else -1.
int IndexHolding(const std::vector<MaterialRecord>& library, int id, const MaterialRecord& expected)
{
    const int index = FindMaterialIndexById(library, id);
    return index >= 0 && SameButId(library[static_cast<size_t>(index)], expected) ? index : -1;
}

bool Bound(SceneHost& host, const std::string& material)
{
    // Schemes refer to a material by its name, so the search goes by name and not by id.
    SchemeMap schemes;
    host.GetMaterialSchemes(&schemes, 0);
    return !BindingsNaming(schemes, material).empty();
}

// The picture file back from the trash (nothing to do when it was never moved there, or is gone
// for good); false with the reason set when a file of its name appeared or the move failed.
bool BringBack(const TrashedFile& file, std::string* reason)
{
    if (file.path.empty() || !file.InTrash()) return true;
    const TrashRestore result = RestoreTrashedFile(file);
    if (result == TrashRestore::Restored || result == TrashRestore::NotInTrash) return true;
    *reason = TrashRestoreText(result, file.path);
    return false;
}

// The windows show the library as after the command: the manager's list and pictures, the scheme
// manager's schemes, the scene manager the names that changed; the scene follows as the manager's
// switches say.
void RelabelMaterialWindows(SceneHost* host, const std::vector<MaterialRename>& renames,
                            const std::vector<std::string>& touched, bool updateWhenAuto)
{
    bool used = false;
    if (host && !touched.empty()) {
        std::set<std::string> names;
        host->GetUsedMaterialNames(&names, 0);
        // One touched name in use is enough to set the flag. Without names the host is not asked
        // and the flag stays false.
        for (const std::string& name : touched) used = used || names.count(name);
    }
    // The cast gives null for an empty slot as well as for a window of another class, and the
    // manager is skipped in both cases.
    if (auto* manager = dynamic_cast<CDlgFaceStyleManager*>(SlotWindow(WindowSlot::MaterialManager)))
        manager->FollowHistoryStep(updateWhenAuto, used);
    for (const MaterialRename& rename : renames)
        if (rename.oldName != rename.newName) {
            // The usage index hears of the rename even when no scene manager is open; the message
            // below needs the window.
            UsageMaterialRenamed(rename.oldName, rename.newName);
            if (CModuleDialog* scene = SlotWindow(WindowSlot::SceneManager)) SendMaterialRename(scene, rename);
        }
    if (CModuleDialog* schemes = SlotWindow(WindowSlot::SchemeManager))
        SendModuleMessage(schemes, WM_RELOAD_SCHEMES);
}

// The library as the host has it now, for the checks of one undo or redo.
bool ReadLibrary(SceneHost& host, std::vector<MaterialRecord>* library, std::string* folder)
{
    if (!host.GetMaterialLibrary(library, 0)) return false;
    // Without a texture folder the run still goes on. The store and delete steps see the empty
    // folder and leave out the removal of pictures.
    if (!host.GetTextureFolder(folder)) folder->clear();
    return true;
}

// Undoes and redoes one or more stored edits. An added material is deleted and added again; a
// modified one is written with its old or its new record. m_edits and m_copied run in parallel by
// index: the undo leaves the trash entry of each copied picture in m_copied, and the redo restores
// the file from there.
class StoreStep : public ModuleStep {
public:
    // The base class is built first, so StoreText reads the edits before they are moved away.
    // m_copied takes its size from m_edits, which must therefore stay declared ahead of it.
    StoreStep(SceneHost* host, MaterialStepName name, std::vector<MaterialStoreEdit> edits)
        : ModuleStep(host, StoreText(name, edits)), m_edits(std::move(edits)), m_copied(m_edits.size())
    {
    }

protected:
    StepResult Back(SceneHost& host) override
    {
        // Set ahead of the checks; Relabel reads it to learn which way the names changed.
        m_undone = true;
        std::vector<MaterialRecord> library;
        std::string folder, reason;
        if (!ReadLibrary(host, &library, &folder)) return StepResult::HostRefused;
        // Every edit is checked before the first one is undone, so a mismatch in the last edit
        // still leaves the library and the files untouched.
        for (const MaterialStoreEdit& e : m_edits) {
            if (IndexHolding(library, e.after.m_nId, e.after) < 0) return StepResult::SceneChanged;
            // A material bound since is no longer the add's alone; a name taken since stays.
            if (e.added && Bound(host, e.after.m_strName)) return StepResult::SceneChanged;
            // Undoing a change of name from A to B needs A to be free. A material that has taken A
            // since then stops the undo, or two would bear the same name.
            if (!e.added && e.before.m_strName != e.after.m_strName &&
                FindMaterialByName(library, e.before.m_strName) >= 0)
                return StepResult::SceneChanged;
        }
        // Runs from the last edit to the first: with three edits i is 2, 1, 0. The test comes
        // before the decrement is used, so the unsigned index is in range inside the loop.
        for (size_t i = m_edits.size(); i-- > 0;) {
            const MaterialStoreEdit& e = m_edits[i];
            // The replaced picture returns before the old record is written, so a failed restore
            // stops this edit before its record is touched.
            if (!BringBack(e.replaced, &reason)) return Refuse(reason);
            if (e.added) {
                host.DeleteMaterial(e.after.m_nId, 0);
            } else {
                MaterialRecord record = e.before;
                // The old values go back under the id the material has now.
                record.m_nId = e.after.m_nId;
                if (!host.UpdateMaterial(&record, 0)) return StepResult::HostRefused;
            }
            // Read again after each edit. It shows whether the deleted material is really gone, as
            // the answer of DeleteMaterial is not used, and the picture check below needs the
            // materials as they are now.
            if (!host.GetMaterialLibrary(&library, 0)) return StepResult::HostRefused;
            if (e.added && FindMaterialIndexById(library, e.after.m_nId) >= 0) return StepResult::HostRefused;
            // The picture copied for the material goes with it, unless another material took it.
            m_copied[i] = TrashedFile{};
            if (!e.copiedFile.empty() && !folder.empty() &&
                DeleteUnneededTextureFile(folder, e.copiedFile, library, -1, &m_copied[i]) &&
                !m_copied[i].InTrash())
                setText(FromGbk(Text() + TrashStepNote(m_copied[i])));  // the redo cannot bring it back
        }
        return StepResult::Done;
    }
    StepResult Forth(SceneHost& host) override
    {
        m_undone = false;
        std::vector<MaterialRecord> library;
        std::string folder, reason;
        if (!ReadLibrary(host, &library, &folder)) return StepResult::HostRefused;
        for (const MaterialStoreEdit& e : m_edits) {
            // An added material must be absent by name, whatever its id. A modified one must still
            // hold the record from before the edit, which is the state the undo left.
            if (e.added ? FindMaterialByName(library, e.after.m_strName) >= 0
                        : IndexHolding(library, e.after.m_nId, e.before) < 0)
                return StepResult::SceneChanged;
            if (!e.added && e.before.m_strName != e.after.m_strName &&
                FindMaterialByName(library, e.after.m_strName) >= 0)
                return StepResult::SceneChanged;
        }
        // Goes first to last, the reverse of the undo, so edits that build on each other are
        // applied in their first order.
        for (size_t i = 0; i < m_edits.size(); ++i) {
            MaterialStoreEdit& e = m_edits[i];
            if (!BringBack(m_copied[i], &reason)) return Refuse(reason);
            // Emptied once the file is back, so BringBack has nothing to do for this edit until an
            // undo fills the entry again.
            m_copied[i] = TrashedFile{};
            // The host is given a pointer to a copy, so whatever it writes there does not reach
            // the step's own record.
            MaterialRecord record = e.after;
            if (e.added) {
                int newId = -1;
                if (!host.AddMaterial(&record, &newId, 0)) return StepResult::HostRefused;
                // If a material added as 7 comes back as 9, the history is told 7 and 9 so that
                // steps holding 7 can follow. The step's own record takes 9 as well, since the
                // next undo looks the material up by it.
                if (newId != e.after.m_nId) History().RebindMaterial(e.after.m_nId, newId);
                e.after.m_nId = newId;
            } else if (!host.UpdateMaterial(&record, 0)) {
                return StepResult::HostRefused;
            }
            // The picture the edit replaced goes again, as with the editor's OK.
            if (!e.replaced.path.empty() && !folder.empty() && host.GetMaterialLibrary(&library, 0))
                DeleteUnneededTextureFile(folder, e.before.m_strTexture, library, -1, &e.replaced);
        }
        return StepResult::Done;
    }
    void Relabel() override
    {
        std::vector<MaterialRename> renames;
        std::vector<std::string> touched;
        for (const MaterialStoreEdit& e : m_edits) {
            if (!e.added) renames.push_back({e.before.m_strName, e.after.m_strName});
            // Both names count as touched, because the scene's list of used names may hold the old
            // one or the new one.
            touched.push_back(e.before.m_strName);
            touched.push_back(e.after.m_strName);
        }
        // The rename as the scene manager hears it: from the name the material had to the one it has.
        if (m_undone)
            for (MaterialRename& r : renames) std::swap(r.oldName, r.newName);
        // The rename and delete steps pass false for the last argument; only a store asks for the
        // update.
        RelabelMaterialWindows(Host(), renames, touched, true);
    }
    void RebindMaterial(int oldId, int newId) override
    {
        for (MaterialStoreEdit& e : m_edits) {
            // The checks and the undo find the material by the id in after, so it must follow;
            // before is kept in step with it.
            if (e.after.m_nId == oldId) e.after.m_nId = newId;
            if (e.before.m_nId == oldId) e.before.m_nId = newId;
        }
    }

private:
    StepResult Refuse(const std::string& reason)
    {
        // A picture that cannot come back is reported as a changed scene, with the reason set
        // beside it.
        SetRefusalReason(reason);
        return StepResult::SceneChanged;
    }
    std::vector<MaterialStoreEdit> m_edits;
    std::vector<TrashedFile> m_copied;  // each edit's copied picture, trashed by the undo
    bool m_undone = false;              // the last run went back
};

// Renames a material back and forth; undo and redo are one operation with the names exchanged. The
// step keeps only the id and the two names, not a record, so other fields changed since the rename
// are left as they are.
class RenameStep : public ModuleStep {
public:
    RenameStep(SceneHost* host, int id, const std::string& oldName, const std::string& newName, bool fileMoved)
        : ModuleStep(host, TrGbkArg(kRenameText, {oldName, newName})), m_id(id), m_old(oldName), m_new(newName),
          m_fileMoved(fileMoved)
    {
    }

protected:
    StepResult Back(SceneHost& host) override { return Rename(host, m_new, m_old); }
    StepResult Forth(SceneHost& host) override { return Rename(host, m_old, m_new); }
    void Relabel() override { RelabelMaterialWindows(Host(), {}, {}, false); }
    void RebindMaterial(int oldId, int newId) override
    {
        if (m_id == oldId) m_id = newId;
    }

private:
    StepResult Rename(SceneHost& host, const std::string& from, const std::string& to)
    {
        std::vector<MaterialRecord> library;
        std::string folder;
        if (!ReadLibrary(host, &library, &folder)) return StepResult::HostRefused;
        const int index = FindMaterialIndexById(library, m_id);
        // Undoing a rename from A to B needs the material to exist, to bear B still, and A to be
        // free. Anything else means the library has moved on.
        if (index < 0 || library[static_cast<size_t>(index)].m_strName != from ||
            FindMaterialByName(library, to) >= 0)
            return StepResult::SceneChanged;
        std::string fromPath, toPath;
        // The file follows only if the command moved it and it is still at the path for the old
        // name. A missing file does not stop the record from being renamed. FileExists comes last
        // because fromPath is filled by the call before it.
        const bool moveFile =
            m_fileMoved && MaterialFileRenamePaths(folder, from, to, &fromPath, &toPath) && FileExists(fromPath);
        // An occupied target is found before the host is asked, so the refusal leaves both the
        // name and the file as they were.
        if (moveFile && AnythingAt(toPath)) {
            SetRefusalReason(TrashRestoreText(TrashRestore::NameTaken, toPath));
            return StepResult::SceneChanged;
        }
        MaterialRecord record = library[static_cast<size_t>(index)];
        record.m_strName = to;
        if (!host.UpdateMaterial(&record, 0)) return StepResult::HostRefused;
        // Moved only after the host has accepted the new name; when it refuses, the picture keeps
        // its place.
        if (moveFile) RenameFileAt(fromPath, toPath);
        return StepResult::Done;
    }
    int m_id;
    std::string m_old, m_new;
    bool m_fileMoved;
};

// Undo adds the deleted record again and restores its bindings; redo deletes it once more along
// with its picture. m_edit holds the bindings the command removed, which also tells the redo which
// bindings it may take away.
class DeleteStep : public ModuleStep {
public:
    DeleteStep(SceneHost* host, const MaterialDeleteEdit& edit)
        : ModuleStep(host, TrGbkArg(kDeleteText, {edit.deleted.m_strName}) +
                               (edit.texture.path.empty() ? std::string() : TrashStepNote(edit.texture))),
          m_edit(edit)
    {
    }

protected:
    StepResult Back(SceneHost& host) override
    {
        std::vector<MaterialRecord> library;
        std::string folder, reason;
        if (!ReadLibrary(host, &library, &folder)) return StepResult::HostRefused;
        // Bindings go by name, so the material cannot return while another one bears its name.
        if (FindMaterialByName(library, m_edit.deleted.m_strName) >= 0) return StepResult::SceneChanged;
        // The picture comes first: if it cannot be restored, the material is not added either.
        if (!BringBack(m_edit.texture, &reason)) {
            SetRefusalReason(reason);
            return StepResult::SceneChanged;
        }
        MaterialRecord record = m_edit.deleted;
        int newId = -1;
        if (!host.AddMaterial(&record, &newId, 0)) return StepResult::HostRefused;
        if (newId != m_edit.deleted.m_nId) History().RebindMaterial(m_edit.deleted.m_nId, newId);
        // The next redo looks the material up and deletes it by this id.
        m_edit.deleted.m_nId = newId;
        // The bindings the delete took with it come back under the id the material has now.
        SchemeMap schemes;
        host.GetMaterialSchemes(&schemes, 0);
        for (const MaterialBinding& b : m_edit.bindings) {
            auto scheme = schemes.find(b.scheme);
            // A scheme removed since the delete is passed over; the remaining bindings are still
            // restored.
            if (scheme == schemes.end()) continue;
            auto type = scheme->second.m_modelMaterials.find(b.modelType);
            if (type != scheme->second.m_modelMaterials.end() && type->second == m_edit.deleted.m_strName)
                continue;
            // A model type missing from the scheme is added with the material. One that is bound
            // to another material by now is set back to this one.
            const bool done = type == scheme->second.m_modelMaterials.end()
                                  ? host.AddSchemeModel(b.scheme, b.modelType, newId, 0)
                                  : host.SetSchemeModelMaterial(b.scheme, b.modelType, newId, 0);
            if (!done) return StepResult::HostRefused;
        }
        return StepResult::Done;
    }
    StepResult Forth(SceneHost& host) override
    {
        std::vector<MaterialRecord> library;
        std::string folder;
        if (!ReadLibrary(host, &library, &folder)) return StepResult::HostRefused;
        const int index = IndexHolding(library, m_edit.deleted.m_nId, m_edit.deleted);
        // The redo needs the same record as the one deleted, and no binding beyond those the
        // command took with it.
        if (index < 0 || BoundElsewhere(host)) return StepResult::SceneChanged;
        // Done while the library copy still contains the material, so its index is passed along.
        // The store step calls this after the change and passes -1.
        if (!m_edit.texture.path.empty() && !folder.empty())
            DeleteUnneededTextureFile(folder, m_edit.deleted.m_strTexture, library, index, &m_edit.texture);
        host.DeleteMaterial(m_edit.deleted.m_nId, 0);
        if (!host.GetMaterialLibrary(&library, 0) || FindMaterialIndexById(library, m_edit.deleted.m_nId) >= 0)
            return StepResult::HostRefused;
        return StepResult::Done;
    }
    void Relabel() override { RelabelMaterialWindows(Host(), {}, {m_edit.deleted.m_strName}, false); }
    void RebindMaterial(int oldId, int newId) override
    {
        if (m_edit.deleted.m_nId == oldId) m_edit.deleted.m_nId = newId;
    }

private:
    // Bound by a model type the delete did not take with it: the command would refuse.
    bool BoundElsewhere(SceneHost& host) const
    {
        SchemeMap schemes;
        host.GetMaterialSchemes(&schemes, 0);
        // Scheme and model type must both match. If the delete took the type wall from scheme S1
        // and S2 now binds wall to the material too, the S2 binding makes this true.
        for (const MaterialBinding& b : BindingsNaming(schemes, m_edit.deleted.m_strName)) {
            bool taken = false;
            for (const MaterialBinding& t : m_edit.bindings)
                taken = taken || (t.scheme == b.scheme && t.modelType == b.modelType);
            if (!taken) return true;
        }
        return false;
    }
    MaterialDeleteEdit m_edit;
};
}  // namespace

// Collects each pair of scheme and model type whose material name matches exactly. An empty result
// means no scheme binds the material, which is what Bound tests.
std::vector<MaterialBinding> BindingsNaming(const SchemeMap& schemes, const std::string& material)
{
    std::vector<MaterialBinding> out;
    for (const auto& [scheme, entry] : schemes)
        for (const auto& [type, name] : entry.m_modelMaterials)
            if (name == material) out.push_back({scheme, type});
    return out;
}

std::unique_ptr<ModuleStep> MakeMaterialStoreStep(SceneHost* host, MaterialStepName name,
                                                  std::vector<MaterialStoreEdit> edits)
{
    std::vector<MaterialStoreEdit> changed;
    // Kept are adds, edits whose records differ in more than the id, and edits that replaced a
    // picture file, even when the record stayed the same. The step's text counts the kept edits
    // only, so two edits of which one changed nothing are worded as a single one.
    for (MaterialStoreEdit& e : edits)
        if (e.added || !SameButId(e.before, e.after) || !e.replaced.path.empty()) changed.push_back(std::move(e));
    // With nothing changed there is no step, so callers must be ready for null.
    if (changed.empty()) return nullptr;
    return std::make_unique<StoreStep>(host, name, std::move(changed));
}

std::unique_ptr<ModuleStep> MakeMaterialRenameStep(SceneHost* host, int id, const std::string& oldName,
                                                   const std::string& newName, bool fileMoved)
{
    return std::make_unique<RenameStep>(host, id, oldName, newName, fileMoved);
}

std::unique_ptr<ModuleStep> MakeMaterialDeleteStep(SceneHost* host, const MaterialDeleteEdit& edit)
{
    return std::make_unique<DeleteStep>(host, edit);
}
