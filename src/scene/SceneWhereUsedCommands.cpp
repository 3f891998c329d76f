// The scene manager's "where used" view: the nodes the module's usage index names for a
// material, scheme, model type or water style, shown with their ancestors in place of the tree.
#include <unordered_set>

#include "frame/SceneWatcher.h"
#include "platform/ToolkitTranslation.h"
#include "scene/SceneCommands.h"
#include "frame/ModuleUsage.h"
#include "frame/NodeIdHash.h"

void SceneCommands::ShowWhereUsed(const UsageKey& key)
{
    if (!m_whereUsed.active) m_whereUsed.before = KeepView(true);
    m_whereUsed.active = true;
    m_whereUsed.key = key;
    ApplyWhereUsed();
}

void SceneCommands::ApplyWhereUsed()
{
    SceneTreePlan* plan = m_state.m_bNoData ? nullptr : m_tree.Plan();
    const UsageIndex* usage = CurrentUsage();
    std::vector<uint32_t> items = usage ? usage->NodesUsing(m_whereUsed.key) : std::vector<uint32_t>();
    m_whereUsed.nodes.clear();
    m_whereUsed.nodes.reserve(items.size());
    for (uint32_t n : items) m_whereUsed.nodes.push_back(usage->IdOf(n));
    if (plan) {
        // The index and the plan number the nodes of the same snapshot alike; a scene in hand
        // from another is matched by ids.
        const bool same =
            usage && plan->items.size() == usage->NodeCount() && m_sceneGeneration == SceneWatcherGeneration();
        if (!same) {
            const std::unordered_set<QorVexa::ID, NodeIdHash> ids(m_whereUsed.nodes.begin(),
                                                                  m_whereUsed.nodes.end());
            items.clear();
            for (size_t i = 0; i < plan->items.size(); ++i)
                if (ids.count(plan->items[i].node->id)) items.push_back(static_cast<uint32_t>(i));
        }
        ++m_state.m_treeGeneration;
        KeepSceneItems(*plan, items, NodeInfoOf(), LabelContext());
        m_tree.Reshow();
        ShowCheckClicks(false);
        m_tree.ShowNoMatch(false);
        SelectRemembered();
    }
    m_ui.ShowWhereUsedBar(
        TrGbkArg(TR_NOOP("显示使用“%1”的 %2 个节点"), {m_whereUsed.key.Shown(), std::to_string(items.size())}),
        m_whereUsed.nodes);
}

void SceneCommands::ClearWhereUsed()
{
    if (!m_whereUsed.active) return;
    const View before = m_whereUsed.before;
    m_whereUsed = WhereUsed();
    m_ui.ShowWhereUsedBar(std::string(), {});
    if (SceneTreePlan* plan = m_state.m_bNoData ? nullptr : m_tree.Plan()) {
        ++m_state.m_treeGeneration;
        FilterSceneTree(*plan, m_shownFilter, NodeInfoOf(), LabelContext());
        m_tree.Reshow();
        FinishShow(false);
    }
    RestoreView(before);
}

std::vector<QorVexa::ID> SceneCommands::WhereUsedNodes() const
{
    return m_whereUsed.active ? m_whereUsed.nodes : std::vector<QorVexa::ID>();
}

const SceneNodeRecord* SceneCommands::DescribedScene(unsigned generation) const
{
    const bool current = m_planCurrent && !m_state.m_bNoData && m_sceneGeneration == generation;
    return current && const_cast<ISceneTree&>(m_tree).Plan() ? &m_state.m_scene : nullptr;
}

bool SceneCommands::Describe(size_t node, NodeUse* use) const
{
    const SceneTreePlan* plan = const_cast<ISceneTree&>(m_tree).Plan();
    if (!plan || node >= plan->items.size() || !(plan->marks[node] & SceneTreePlan::kDescribed)) return false;
    const PlannedItem& item = plan->items[node];
    const uint8_t mark = plan->marks[node];
    // The plan's pool keeps each string in one place.
    use->scheme = &plan->strings[item.scheme];
    use->modelType = &plan->strings[item.modelType];
    use->material = &plan->strings[item.material];
    use->lasting = true;
    use->keys[0] = item.scheme;
    use->keys[1] = item.modelType;
    use->keys[2] = item.material;
    // The node type as far as uses tell it apart.
    use->nodeType = mark & SceneTreePlan::kShowsMaterial ? 1
                    : mark & SceneTreePlan::kWaterNode   ? kWaterNodeInfoType
                                                         : 0;
    return true;
}
