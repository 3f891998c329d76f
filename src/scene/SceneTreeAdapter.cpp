/*
 * Lets the scene commands work on the Qt tree widget by translating their item handles into the
 * model's node numbers or Qt indexes and back. A node number is also the item's index in the plan
 * that the model shows. Populate and Reshow change what the model shows and then expand the
 * planned items with signals blocked; expansions after that are collected from the tree's signal.
 * ExpandedItems needs both sources to tell what is open.
 */
#include "scene/SceneTreeAdapter.h"

#include <QSignalBlocker>
#include <algorithm>

#include "SceneResources.h"
#include "controls/CStateTreeCtrl.h"
#include "platform/GbkText.h"
#include "platform/ToolkitTranslation.h"

SceneTreeAdapter::SceneTreeAdapter(CStateTreeCtrl* tree) : m_tree(tree)
{
    m_tree->SetStateModel(&m_model);
    QObject::connect(m_tree, &QTreeView::expanded, m_tree, [this](const QModelIndex& item) {
        // Indexes of another model are ignored, as their node numbers would mean nothing here. A
        // node opened twice is listed twice, and one collapsed again stays listed; ExpandedItems
        // sorts that out.
        if (item.model() == &m_model) m_expandedSinceShown.push_back(CStateTreeModel::NodeOf(item));
    });
}

SceneTreeAdapter::~SceneTreeAdapter()
{
    // The model is a member and dies with the adapter, so the tree must let go of it first. A
    // different model set since then is left in place.
    if (m_tree->StateModel() == &m_model) m_tree->SetStateModel(nullptr);
}

SceneItem SceneTreeAdapter::Selected() const { return FromQt(m_tree->SelectedItem()); }

void SceneTreeAdapter::Select(SceneItem item) { m_tree->SelectItem(ToQt(item)); }

SceneItemData SceneTreeAdapter::Data(SceneItem item) const { return m_model.StringsOf(NodeOf(item)); }

void SceneTreeAdapter::SetMaterial(SceneItem item, const std::string& material)
{
    m_model.SetMaterial(NodeOf(item), material);
}

void SceneTreeAdapter::SetLabel(SceneItem item, const std::string& label)
{
    m_model.SetLabelGbk(NodeOf(item), label);
}

void SceneTreeAdapter::ItemsChanged() { m_tree->ItemsChanged(); }

void SceneTreeAdapter::SetCheckQuiet(SceneItem item, bool check) { m_tree->SetCheckState(ToQt(item), check); }

std::vector<SceneCheckChange> SceneTreeAdapter::LastCheckChanges() const
{
    const std::vector<StateTreeChange>& changes = m_tree->LastCheckChanges();
    std::vector<SceneCheckChange> out;
    out.reserve(changes.size());
    for (const StateTreeChange& c : changes) out.push_back(SceneCheckChange{FromNode(c.node), c.before, c.after});
    return out;
}

void SceneTreeAdapter::SetStatesExactly(const std::vector<std::pair<SceneItem, int>>& states)
{
    std::vector<std::pair<int, int>> nodeStates;
    nodeStates.reserve(states.size());
    for (const auto& [item, state] : states) nodeStates.emplace_back(NodeOf(item), state);
    m_tree->SetStatesExactly(nodeStates);
}

// With 10 plan items, 0 to 9 are valid numbers; anything else, no plan, or an item the filter
// dropped gives null.
SceneItem SceneTreeAdapter::ItemOfPlanned(int planned) const
{
    const SceneTreePlan* plan = m_model.Plan();
    if (!plan || planned < 0 || planned >= static_cast<int>(plan->items.size())) return nullptr;
    return plan->Kept(static_cast<size_t>(planned)) ? FromNode(planned) : nullptr;
}

std::vector<SceneItem> SceneTreeAdapter::ExpandedItems() const
{
    // An item can be open only because the plan expanded it or a signal reported it, so just these
    // candidates are checked instead of the whole tree. Signals for 5, 9, 5 and a plan with 5, 7
    // give 5, 7, 9 once sorted and made unique.
    std::vector<int> candidates = m_expandedSinceShown;
    if (const SceneTreePlan* plan = m_model.Plan())
        candidates.insert(candidates.end(), plan->expanded.begin(), plan->expanded.end());
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<SceneItem> items;
    for (int node : candidates) {
        const QModelIndex index = m_model.IndexOf(node);
        // Being a candidate is not enough: the item may have been collapsed since, or may have no
        // index in the model.
        if (index.isValid() && m_tree->isExpanded(index)) items.push_back(FromNode(node));
    }
    return items;
}

void SceneTreeAdapter::ExpandOnly(const std::vector<SceneItem>& items)
{
    // Only the planned items are expanded now; collapsing them one by one while the layout is
    // pending costs no layout of its own.
    const SceneTreePlan* plan = m_model.Plan();
    if (!plan) return;
    std::vector<QModelIndex> expand;
    expand.reserve(items.size());
    for (SceneItem item : items) expand.push_back(ToQt(item));
    // Sorted for the binary search below. With 2, 5 and 8 planned open and only 5 wanted, 2 and 8
    // are collapsed and 5 is passed to the expanding call.
    std::vector<int> wanted;
    wanted.reserve(items.size());
    for (SceneItem item : items) wanted.push_back(NodeOf(item));
    std::sort(wanted.begin(), wanted.end());
    std::vector<QModelIndex> collapse;
    for (int node : plan->expanded)
        if (!std::binary_search(wanted.begin(), wanted.end(), node)) collapse.push_back(m_model.IndexOf(node));
    m_tree->CollapseItems(collapse);
    m_tree->ExpandItems(expand);
}

void SceneTreeAdapter::ShowNoMatch(bool show) { m_tree->SetNotice(show ? Tr(kSceneNoMatchText) : QString()); }

void SceneTreeAdapter::Populate(SceneTreePlan&& plan, const SceneNodeRecord& root)
{
    // The collected numbers belong to the plan being replaced; kept, they could name quite
    // different items of the new one.
    m_expandedSinceShown.clear();
    m_model.Show(std::move(plan), root);
    // Must follow Show, because the plan has been moved into the model and is read back from
    // there.
    ExpandPlanned();
}

void SceneTreeAdapter::Reshow()
{
    // Items opened under the previous filter are forgotten; a caller that wants them open again
    // asks ExpandedItems beforehand and calls ExpandOnly afterwards.
    m_expandedSinceShown.clear();
    m_model.Reshow();
    ExpandPlanned();
}

void SceneTreeAdapter::ExpandPlanned()
{
    const SceneTreePlan* plan = m_model.Plan();
    // Without a plan there is nothing to expand, as with the no-data item.
    if (!plan) return;
    // The plan knows these already: no signal per item.
    const QSignalBlocker quiet(m_tree);
    // When every parent opens, one call does it and the plan's list is not read. The blocker
    // restores the tree's signals on this early return as well; until then the constructor's
    // handler hears nothing, so planned items do not enter m_expandedSinceShown.
    if (plan->everyParentExpands) return m_tree->ExpandEveryParent();
    std::vector<QModelIndex> expand;
    expand.reserve(plan->expanded.size());
    for (int item : plan->expanded) expand.push_back(m_model.IndexOf(item));
    m_tree->ExpandItems(expand);
}
