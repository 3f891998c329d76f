// SceneCommands' scheme and material commands: the scheme picker on a node's scheme, giving a
// model type another material (by menu, or by a material dropped on the tree) and editing a
// node's material.
#include "frame/ModuleHistory.h"
#include "frame/ModuleState.h"
#include "material/MaterialRecordOps.h"
#include "platform/ToolkitTranslation.h"
#include "scene/SceneCommands.h"
#include "scene/SceneTreeWalk.h"
#include "scene/SceneUsingNodes.h"
#include "scene/SchemePickerPairs.h"
#include "frame/ModuleUsage.h"

namespace {
int MaterialIdByName(const std::vector<MaterialRecord>& library, const std::string& name)
{
    const int index = FindMaterialByName(library, name);
    return index < 0 ? -1 : library[static_cast<size_t>(index)].m_nId;
}

const char* const kNoNodeSelected = TR_NOOP("没有选择任何节点！");
}  // namespace

// ---------------------------------------------------------------------------------------------
// The scheme picker

void SceneCommands::FillPickerPairs(const std::string& scheme)
{
    // The pairs of this node's scheme only: pairs left from an earlier node would show other
    // schemes and hide that this one has no model type.
    m_state.m_pickerPairs.clear();
    SceneHost* host = m_host.Get();
    if (!host) return;
    SchemeMap schemes;
    host->GetMaterialSchemes(&schemes, 0);
    m_state.m_pickerPairs = PickerPairsOfScheme(schemes, scheme);
}

void SceneCommands::RunSchemePicker()
{
    const SchemePickerRequest request{m_state.m_pickerPairs, m_state.m_strTypeToAdd,
                                      m_state.m_strSchemeOfTypeToAdd};
    const SchemePickerResult result = m_ui.PickScheme(request);
    m_planCurrent = false;  // the picker writes the host's schemes
    // A type the picker added is one of the pairs it shows from now on.
    m_state.m_pickerPairs.insert(result.pairs.begin(), result.pairs.end());
}

void SceneCommands::SetNodeScheme(SceneItem item)
{
    const SceneNodeRecord* node = item ? m_tree.Node(item) : nullptr;
    if (!node) {
        m_ui.Inform(kNoNodeSelected);
        return;
    }
    const NodeInfo info = FetchNodeInfo(node);
    if (!m_host.Get() || info.scheme.empty()) {
        m_ui.Inform(TR_NOOP("节点没有配置任何配材方案！"));
        return;
    }
    FillPickerPairs(info.scheme);
    if (m_state.m_pickerPairs.empty()) {
        m_ui.Inform(TR_NOOP("方案中没有任何模型类型，无法进行设置！"));
        return;
    }
    RunSchemePicker();
}

void SceneCommands::AddAsKnownType(SceneItem item)
{
    if (!item || !m_tree.Node(item)) return;
    // Copies: the picker's nested loop may rebuild the tree under the item.
    const std::string scheme = m_tree.Data(item).scheme;
    m_state.m_strTypeToAdd = m_tree.Data(item).modelType;
    m_state.m_strSchemeOfTypeToAdd = scheme;
    FillPickerPairs(scheme);
    RunSchemePicker();
    m_state.m_strTypeToAdd.clear();
    m_state.m_strSchemeOfTypeToAdd.clear();
}

// ---------------------------------------------------------------------------------------------
// Materials

void SceneCommands::NotifyMaterialChange(const std::string& scheme, const std::string& modelType,
                                         const std::string& material)
{
    m_planCurrent = false;
    UsageModelTypeAssigned(scheme, modelType, modelType, material);
    m_ui.NotifyTypeMaterialChanged(MaterialAssignment{scheme, modelType, modelType, material});
    m_ui.ReloadSchemeManager();
}

void SceneCommands::AssignNodeMaterial(SceneItem item, int materialId)
{
    const SceneNodeRecord* node = item ? m_tree.Node(item) : nullptr;
    if (!node) {
        m_ui.Inform(kNoNodeSelected);
        return;
    }
    SceneHost* host = m_host.Get();
    if (!host) return;
    if (node->kind != ModelNode) {
        m_ui.Inform(TR_NOOP("此节点不是模型节点"));
        return;
    }
    if (FetchNodeInfo(node).material.empty()) {
        m_ui.Inform(TR_NOOP("没有材质，无法进行设置"));
        return;
    }
    // The dialogs below run nested loops in which the tree may be rebuilt: only copies are used
    // after them.
    const SceneItemData data = m_tree.Data(item);
    std::vector<MaterialRecord> library;
    host->GetMaterialLibrary(&library, 0);
    const int currentId = MaterialIdByName(library, data.material);
    if (materialId != -1 && materialId == currentId) {
        m_ui.Inform(TR_NOOP("节点已经应用了此材质！"));
        return;
    }

    m_state.m_usingNodes.clear();
    if (const SceneItem root = m_tree.Root())
        m_state.m_usingNodes = CollectUsingNodePaths(SceneTreeWalk(*this, m_tree), root, [&](SceneItem n) {
            const SceneItemData& d = m_tree.Data(n);
            return IsSameSchemeModel(data.scheme, data.modelType, d.scheme, d.modelType);
        });

    if (m_state.m_bRemindChange) {
        const ReminderAnswer answer = m_ui.RemindNodes(
            ReminderRequest{m_state.m_usingNodes, TR_NOOP("模型节点列表"),
                            TR_NOOP("以上节点都使用了此模型类型，修改材质会影响这些节点，确认修改吗？")});
        m_state.m_bRemindChange = !answer.noRemind;
        if (!answer.confirmed) return;
    }

    if (materialId == -1) {
        m_state.m_nPickMaterialId = currentId;
        materialId = m_ui.PickMaterial(currentId);
        if (materialId == -1) return;
    }
    if (materialId == currentId) return;
    SetTypeMaterial(*host, data.scheme, data.modelType, materialId, library, data.material);
}

void SceneCommands::SetTypeMaterial(SceneHost& host, const std::string& scheme, const std::string& modelType,
                                    int materialId, std::vector<MaterialRecord>& library,
                                    const std::string& shownBefore)
{
    SchemeEntry& entry = m_state.m_schemes[scheme];
    SceneTypeMaterialRecord record;
    record.scheme = scheme;
    record.modelType = modelType;
    record.shownBefore = shownBefore;
    const auto bound = entry.m_modelMaterials.find(modelType);
    record.added = bound == entry.m_modelMaterials.end();
    if (!record.added) record.before = bound->second;
    // The step goes back to the material the host binds the type to: the schemes read with the
    // tree name it by the name it had then, and it may have been renamed since.
    SchemeMap held;
    host.GetMaterialSchemes(&held, 0);
    if (const auto heldScheme = held.find(scheme); !record.added && heldScheme != held.end()) {
        const auto heldType = heldScheme->second.m_modelMaterials.find(modelType);
        if (heldType != heldScheme->second.m_modelMaterials.end()) record.before = heldType->second;
    }
    const bool taken = record.added ? host.AddSchemeModel(scheme, modelType, materialId, 0)
                                    : host.SetSchemeModelMaterial(scheme, modelType, materialId, 0);
    m_state.m_changedTypes.insert({scheme, modelType});

    // A material added while the picker was open is not in the library read before it.
    int index = FindMaterialIndexById(library, materialId);
    if (index < 0 && host.GetMaterialLibrary(&library, 0)) index = FindMaterialIndexById(library, materialId);
    const std::string newName = index < 0 ? std::string() : library[static_cast<size_t>(index)].m_strName;
    // A step goes back by names: the host may give a material a new id when it comes back.
    if (taken && !newName.empty()) {
        record.after = newName;
        History().Push(MakeSceneTypeMaterialStep(&host, m_self, std::move(record)));
    }
    NotifyMaterialChange(scheme, modelType, newName);
}

StepResult SceneCommands::RepeatTypeMaterial(SceneHost& host, const SceneTypeMaterialRecord& record, bool back)
{
    // The type as the step left it: bound to the material given (back), or as it was (forth).
    SchemeMap schemes;
    host.GetMaterialSchemes(&schemes, 0);
    const std::string* bound = nullptr;
    const auto scheme = schemes.find(record.scheme);
    if (scheme != schemes.end()) {
        const auto type = scheme->second.m_modelMaterials.find(record.modelType);
        if (type != scheme->second.m_modelMaterials.end()) bound = &type->second;
    }
    if (back ? !bound || *bound != record.after
             : (record.added ? bound != nullptr : !bound || *bound != record.before))
        return StepResult::SceneChanged;

    bool taken = false;
    if (back && record.added) {
        taken = host.DeleteSchemeModel(record.scheme, record.modelType, 0);
    } else {
        std::vector<MaterialRecord> library;
        host.GetMaterialLibrary(&library, 0);
        const int id = MaterialIdByName(library, back ? record.before : record.after);
        if (id == -1) return StepResult::SceneChanged;
        taken = !back && record.added ? host.AddSchemeModel(record.scheme, record.modelType, id, 0)
                                      : host.SetSchemeModelMaterial(record.scheme, record.modelType, id, 0);
    }
    if (!taken) return StepResult::HostRefused;
    m_state.m_changedTypes.insert({record.scheme, record.modelType});
    NotifyMaterialChange(record.scheme, record.modelType, back ? record.shownBefore : record.after);
    return StepResult::Done;
}

void SceneCommands::EditNodeMaterial(SceneItem item)
{
    SceneHost* host = m_host.Get();
    if (!item || !m_tree.Node(item) || !host) return;
    const SceneItemData data = m_tree.Data(item);
    std::vector<MaterialRecord> library;
    host->GetMaterialLibrary(&library, 0);
    const int id = MaterialIdByName(library, data.material);
    MaterialRecord before;
    FindMaterialById(m_host.Get(), id, &before);

    const MaterialRecord after = m_ui.EditMaterial(id);
    if (after == before) return;

    NotifyMaterialChange(data.scheme, data.modelType, after.m_strName);
    m_ui.ReloadMaterialList();
}
