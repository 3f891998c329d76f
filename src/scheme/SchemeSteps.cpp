/*
 * Undoes and redoes a command's recorded scheme edits against the host. Redo plays the edits in
 * order and undo plays their inverses backwards; both go through Run, which rehearses the whole
 * list on a copy of the host's current schemes and sends the edits only if every one fits. Sending
 * sets a changed flag and collects notices, and Relabel passes these on to the usage index, the
 * scene manager and the open scheme managers. TakeEdit and Send must treat each kind of edit
 * alike, or a step could pass the rehearsal and then fail halfway.
 */
#include "scheme/SchemeSteps.h"

#include <QApplication>
#include <utility>

#include "frame/ModuleMessages.h"
#include "frame/WindowSlots.h"
#include "material/MaterialRecordOps.h"
#include "platform/ToolkitTranslation.h"
#include "scheme/CDlgRenderStyleManager.h"
#include "frame/ModuleUsage.h"

namespace {
// The steps' texts (GBK), all in one place: the menu entry's text with the names it touched
// (%1, %2).
const char* const kAddScheme = TR_NOOP("添加方案“%1”");
const char* const kRenameScheme = TR_NOOP("修改方案“%1”为“%2”");
const char* const kCopyScheme = TR_NOOP("复制方案“%1”");
const char* const kDeleteScheme = TR_NOOP("删除方案“%1”");
const char* const kAddType = TR_NOOP("添加模型材质类型“%1”");
const char* const kRenameType = TR_NOOP("模型重命名“%1”为“%2”");
const char* const kDeleteType = TR_NOOP("删除模型材质类型“%1”");
const char* const kDeleteAllTypes = TR_NOOP("删除“%1”的全部模型材质类型");
const char* const kSetMaterial = TR_NOOP("修改关联材质“%1”为“%2”");

// The id to bind binding's material under now: the recorded one while it still bears the
// name, else the first record of that name (a material made again has a new id); false when
// the library has no such material.
bool ResolveId(const SchemeBinding& binding, const std::vector<MaterialRecord>& library, int* id)
{
    // A type without a material binds as -1 and counts as resolved, whatever the library holds.
    if (binding.material.empty()) {
        *id = -1;
        return true;
    }
    // Id and name must both match. For a binding of id 7 and "Oak", if record 7 is now called
    // "Pine" and "Oak" is record 12, this test fails and the name search below yields 12.
    const int same = FindMaterialIndexById(library, binding.id);
    if (same >= 0 && library[same].m_strName == binding.material) {
        *id = binding.id;
        return true;
    }
    const int named = FindMaterialByName(library, binding.material);
    if (named < 0) return false;
    *id = library[named].m_nId;
    return true;
}

// Compares names only, because the map holds no ids: a material made again under its old name
// still counts as the same binding.
bool BoundTo(const SchemeEntry& entry, const std::string& type, const SchemeBinding& binding)
{
    auto it = entry.m_modelMaterials.find(type);
    return it != entry.m_modelMaterials.end() && it->second == binding.material;
}

bool SameTypes(const std::map<std::string, std::string>& held, const std::map<std::string, SchemeBinding>& types)
{
    // With equal sizes, finding each expected type proves the maps match; without this test a type
    // added since would go unnoticed.
    if (held.size() != types.size()) return false;
    for (const auto& [type, binding] : types) {
        auto it = held.find(type);
        if (it == held.end() || it->second != binding.material) return false;
    }
    return true;
}

// Whether edit can be made on schemes as they are; if so, makes it there.
bool TakeEdit(SchemeMap& schemes, const SchemeEdit& e, const std::vector<MaterialRecord>& library)
{
    // Only ResolveId's success matters here; the id is dropped and Send looks it up again.
    int id = -1;
    auto it = schemes.find(e.scheme);
    const bool known = it != schemes.end();
    switch (e.kind) {
    case SchemeEditKind::AddScheme: {
        if (known) return false;
        SchemeEntry entry;
        entry.m_strText = e.scheme;
        for (const auto& [type, binding] : e.types) {
            // One type whose material is gone refuses the whole scheme; the entry is still local,
            // so the map is untouched.
            if (!ResolveId(binding, library, &id)) return false;
            entry.m_modelMaterials[type] = binding.material;
        }
        schemes[e.scheme] = std::move(entry);
        return true;
    }
    case SchemeEditKind::RenameScheme: {
        // The new name must be free, which also refuses a rename to the same name.
        if (!known || schemes.count(e.toScheme)) return false;
        // Moved out first, because erase destroys the entry and invalidates the iterator.
        SchemeEntry entry = std::move(it->second);
        schemes.erase(it);
        entry.m_strText = e.toScheme;
        schemes[e.toScheme] = std::move(entry);
        return true;
    }
    case SchemeEditKind::DeleteScheme:
        // The types must be exactly the recorded ones: taking this delete back rebuilds the scheme
        // from e.types, so a type added since would be lost.
        if (!known || !SameTypes(it->second.m_modelMaterials, e.types)) return false;
        schemes.erase(it);
        return true;
    case SchemeEditKind::AddType:
        if (!known || it->second.m_modelMaterials.count(e.type) || !ResolveId(e.after, library, &id)) return false;
        it->second.m_modelMaterials[e.type] = e.after.material;
        return true;
    case SchemeEditKind::RenameType:
        // A rename keeps its material in before: the old type must still be bound to it, and the
        // new key receives it.
        if (!known || !BoundTo(it->second, e.type, e.before) || it->second.m_modelMaterials.count(e.toType) ||
            !ResolveId(e.before, library, &id))
            return false;
        it->second.m_modelMaterials.erase(e.type);
        it->second.m_modelMaterials[e.toType] = e.before.material;
        return true;
    case SchemeEditKind::SetMaterial:
        // Checking the old material keeps the step from overwriting a different choice made since.
        if (!known || !BoundTo(it->second, e.type, e.before) || !ResolveId(e.after, library, &id)) return false;
        it->second.m_modelMaterials[e.type] = e.after.material;
        return true;
    case SchemeEditKind::DeleteType:
        // No id is needed to delete, so a type whose material has left the library can still be
        // removed.
        if (!known || !BoundTo(it->second, e.type, e.before)) return false;
        it->second.m_modelMaterials.erase(e.type);
        return true;
    }
    return false;
}

// Back and Forth leave their outcome in m_changed and m_notices for Relabel to use; the next run
// clears both, so Relabel has to come between runs.
class SchemeStep : public ModuleStep {
public:
    SchemeStep(SceneHost* host, const std::string& text, std::vector<SchemeEdit> edits)
        : ModuleStep(host, text), m_edits(std::move(edits))
    {
    }

protected:
    StepResult Back(SceneHost& host) override
    {
        std::vector<SchemeEdit> back;
        // Both the order and each edit are reversed: add scheme S, then add type T to it, becomes
        // delete T, then delete S. By then S is empty again, as the delete's type check expects.
        for (auto it = m_edits.rbegin(); it != m_edits.rend(); ++it) back.push_back(InverseSchemeEdit(*it));
        return Run(host, back);
    }
    StepResult Forth(SceneHost& host) override { return Run(host, m_edits); }
    void Relabel() override
    {
        // Taken out of the member before sending, so nothing a notice sets off can disturb this
        // loop, and a second Relabel does not send them again.
        const std::vector<MaterialAssignment> notices = std::move(m_notices);
        m_notices.clear();
        for (const MaterialAssignment& change : notices) {
            // An empty fromType means the type was added, an empty toType that it was deleted. The
            // usage index is updated even when no scene manager is open.
            UsageModelTypeAssigned(change.scheme, change.fromType, change.toType, change.material);
            if (CModuleDialog* scene = SlotWindow(WindowSlot::SceneManager)) SendMaterialAssignment(scene, change);
        }
        // The modeless manager and a scene manager's picker alike.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* manager = qobject_cast<CDlgRenderStyleManager*>(window))
                manager->FollowHistoryStep(m_changed);
    }

private:
    StepResult Run(SceneHost& host, const std::vector<SchemeEdit>& edits)
    {
        m_changed = false;
        m_notices.clear();
        SchemeMap schemes;
        host.GetMaterialSchemes(&schemes, 0);
        std::vector<MaterialRecord> library;
        // Without a library, edits that must bind a named material fail the check, while deletions
        // and types without material can still go through.
        if (!host.GetMaterialLibrary(&library, 0)) library.clear();
        // Every change is checked before the first is sent: a refusal here calls nothing.
        SchemeMap after = schemes;
        // Each edit is tested on the result of those before it, so a type may join a scheme added
        // earlier in the same step.
        for (const SchemeEdit& e : edits)
            if (!TakeEdit(after, e, library)) return StepResult::SceneChanged;
        for (const SchemeEdit& e : edits) {
            // Edits sent before a refusal stay in the host; m_changed and m_notices still report
            // them.
            if (!Send(host, e, library)) return StepResult::HostRefused;
        }
        return StepResult::Done;
    }

    // The host calls of one change, as the command makes them, and the notice of each model type
    // changed; false at the first refusal.
    bool Send(SceneHost& host, const SchemeEdit& e, const std::vector<MaterialRecord>& library)
    {
        int id = -1;
        switch (e.kind) {
        case SchemeEditKind::AddScheme:
            if (!host.AddScheme(e.scheme, 0)) return false;
            // Set as soon as the scheme exists: if one of its types is refused below, the managers
            // must still read the schemes again.
            m_changed = true;
            for (const auto& [type, binding] : e.types) {
                // The result can be ignored, since Run has already resolved the same binding
                // against the same library.
                ResolveId(binding, library, &id);
                if (!host.AddSchemeModel(e.scheme, type, id, 0)) return false;
                m_notices.push_back({e.scheme, std::string(), type, binding.material});
            }
            return true;
        // Renaming or deleting a scheme queues no model type notices; only m_changed records it.
        case SchemeEditKind::RenameScheme:
            if (!host.RenameScheme(e.scheme, e.toScheme, 0)) return false;
            break;
        case SchemeEditKind::DeleteScheme:
            if (!host.DeleteScheme(e.scheme, 0)) return false;
            break;
        case SchemeEditKind::AddType:
            ResolveId(e.after, library, &id);
            if (!host.AddSchemeModel(e.scheme, e.type, id, 0)) return false;
            m_notices.push_back({e.scheme, std::string(), e.type, e.after.material});
            break;
        case SchemeEditKind::RenameType:
            ResolveId(e.before, library, &id);
            // A type is renamed by deleting it and adding it under the new name with the same
            // material id.
            if (!host.DeleteSchemeModel(e.scheme, e.type, 0)) return false;
            if (!host.AddSchemeModel(e.scheme, e.toType, id, 0)) {
                // As the command does: the old model type comes back rather than be lost.
                host.AddSchemeModel(e.scheme, e.type, id, 0);
                return false;
            }
            m_notices.push_back({e.scheme, e.type, e.toType, e.before.material});
            break;
        case SchemeEditKind::SetMaterial:
            ResolveId(e.after, library, &id);
            if (!host.SetSchemeModelMaterial(e.scheme, e.type, id, 0)) return false;
            // The same type on both sides marks a change of material only.
            m_notices.push_back({e.scheme, e.type, e.type, e.after.material});
            break;
        case SchemeEditKind::DeleteType:
            if (!host.DeleteSchemeModel(e.scheme, e.type, 0)) return false;
            m_notices.push_back({e.scheme, e.type, std::string(), std::string()});
            break;
        }
        // Reached by the kinds that break out of the switch; AddScheme has set the flag itself.
        m_changed = true;
        return true;
    }

    // Kept in forward order and never altered, so the step can be undone and redone repeatedly.
    std::vector<SchemeEdit> m_edits;
    // Of the last undo or redo: whether the host took a change, and the scene manager's notices.
    bool m_changed = false;
    std::vector<MaterialAssignment> m_notices;
};
}  // namespace

// Applying this twice gives the original edit back. The types map is carried over as it is, since
// adding and deleting a scheme both read it.
SchemeEdit InverseSchemeEdit(const SchemeEdit& edit)
{
    SchemeEdit back = edit;
    // An added type has its material in after, but the delete that undoes it is checked against
    // before. For SetMaterial this swap is the whole inverse; for a type rename both sides are
    // equal.
    std::swap(back.before, back.after);
    switch (edit.kind) {
    case SchemeEditKind::AddScheme: back.kind = SchemeEditKind::DeleteScheme; break;
    case SchemeEditKind::DeleteScheme: back.kind = SchemeEditKind::AddScheme; break;
    case SchemeEditKind::RenameScheme: std::swap(back.scheme, back.toScheme); break;
    case SchemeEditKind::AddType: back.kind = SchemeEditKind::DeleteType; break;
    case SchemeEditKind::DeleteType: back.kind = SchemeEditKind::AddType; break;
    case SchemeEditKind::RenameType: std::swap(back.type, back.toType); break;
    case SchemeEditKind::SetMaterial: break;
    }
    return back;
}

// The second name is used only by the two renames and SetMaterial; the other texts have a single
// placeholder.
std::string SchemeStepText(SchemeStepName name, const std::string& a, const std::string& b)
{
    switch (name) {
    case SchemeStepName::AddScheme: return TrGbkArg(kAddScheme, {a});
    case SchemeStepName::RenameScheme: return TrGbkArg(kRenameScheme, {a, b});
    case SchemeStepName::CopyScheme: return TrGbkArg(kCopyScheme, {a});
    case SchemeStepName::DeleteScheme: return TrGbkArg(kDeleteScheme, {a});
    case SchemeStepName::AddType: return TrGbkArg(kAddType, {a});
    case SchemeStepName::RenameType: return TrGbkArg(kRenameType, {a, b});
    case SchemeStepName::DeleteType: return TrGbkArg(kDeleteType, {a});
    case SchemeStepName::DeleteAllTypes: return TrGbkArg(kDeleteAllTypes, {a});
    case SchemeStepName::SetMaterial: return TrGbkArg(kSetMaterial, {a, b});
    }
    // Reached only by a value outside the enum.
    return std::string();
}

std::unique_ptr<ModuleStep> MakeSchemeStep(SceneHost* host, const std::string& text, std::vector<SchemeEdit> edits)
{
    return std::make_unique<SchemeStep>(host, text, std::move(edits));
}
