// The scene tree view as the command logic's ISceneTree: a handle is the item's node number
// in the plan the model holds, plus one.
#pragma once

#include <QModelIndex>
#include <cstdint>

#include "scene/SceneTreeAccess.h"
#include "scene/SceneTreeModel.h"

// Carries the command logic's tree calls to the model by turning opaque handles into node numbers
// and back. Nodes are numbered breadth first before a filter is applied, so a handle still names
// the same item after refiltering. Once another plan replaces the held one, old handles must be
// dropped, because the same number may then name another item or none.
class CStateTreeCtrl;

class SceneTreeAdapter : public ISceneTree {
public:
    explicit SceneTreeAdapter(CStateTreeCtrl* tree);
    ~SceneTreeAdapter() override;

    static SceneItem FromNode(int node)
    {
        // The added one keeps the root apart from null: node 0 becomes handle 1, while node -1
        // becomes null.
        return node < 0 ? nullptr : reinterpret_cast<SceneItem>(static_cast<uintptr_t>(node) + 1);
    }
    // Null gives -1, which is no valid index into the plan's items.
    static int NodeOf(SceneItem item) { return static_cast<int>(reinterpret_cast<uintptr_t>(item)) - 1; }
    static SceneItem FromQt(const QModelIndex& index)
    {
        return index.isValid() ? FromNode(CStateTreeModel::NodeOf(index)) : nullptr;
    }
    QModelIndex ToQt(SceneItem item) const { return item ? m_model.IndexOf(NodeOf(item)) : QModelIndex(); }

    // The no-data item is also node 0, so a root exists even when Plan() returns null.
    SceneItem Root() const override { return m_model.rowCount() > 0 ? FromNode(0) : nullptr; }
    SceneItem Parent(SceneItem item) const override { return FromNode(m_model.ParentOf(NodeOf(item))); }
    int ChildCount(SceneItem item) const override { return m_model.ChildCount(NodeOf(item)); }
    SceneItem Child(SceneItem item, int index) const override
    {
        // Index counts only the kept children, in sorted order, and is not range-checked, so it
        // must be below ChildCount(item).
        return FromNode(m_model.Child(NodeOf(item), index));
    }
    SceneItem Selected() const override;
    void Select(SceneItem item) override;
    // The items are indexed unchecked, so item must be a non-null handle of the held plan.
    const SceneNodeRecord* Node(SceneItem item) const override { return m_model.Item(NodeOf(item)).node; }
    SceneItemData Data(SceneItem item) const override;
    void SetMaterial(SceneItem item, const std::string& material) override;
    void SetLabel(SceneItem item, const std::string& label) override;
    void SetPicture(SceneItem item, int picture) override { m_model.SetPicture(NodeOf(item), picture); }
    void ItemsChanged() override;
    int CheckState(SceneItem item) const override { return m_model.State(NodeOf(item)); }
    void SetCheckQuiet(SceneItem item, bool check) override;
    std::vector<SceneCheckChange> LastCheckChanges() const override;
    void SetStatesExactly(const std::vector<std::pair<SceneItem, int>>& states) override;
    int PlannedOf(SceneItem item) const override { return NodeOf(item); }
    SceneItem ItemOfPlanned(int planned) const override;
    std::vector<SceneItem> ExpandedItems() const override;
    void ExpandOnly(const std::vector<SceneItem>& items) override;
    void ShowNoMatch(bool show) override;
    void Populate(SceneTreePlan&& plan, const SceneNodeRecord& root) override;
    void Clear() override { m_model.Clear(); }
    // The returned plan has no items but keeps vector capacity, which the next planning run can
    // reuse.
    SceneTreePlan ClearKeepingStorage() override { return m_model.ClearKeepingStorage(); }
    SceneTreePlan* Plan() override { return m_model.Plan(); }
    void Reshow() override;

private:
    void ExpandPlanned();

    CStateTreeCtrl* m_tree;
    // Its items point to scene records, and a label may point to a record's name, so those records
    // must outlive the plan held here.
    SceneTreeModel m_model;
    // The items expanded since the plan was shown besides the planned ones (some may be
    // collapsed again): the view is asked about these only, not about every parent.
    std::vector<int> m_expandedSinceShown;
};
