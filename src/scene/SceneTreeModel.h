// The scene tree's items for the view: the kept items of the plan the tree was given, read in
// place (labels converted from GBK only for the rows the view asks about).
#pragma once

#include "controls/CStateTreeModel.h"
#include "scene/SceneTreePlan.h"

class SceneTreeModel : public CStateTreeModel {
    Q_OBJECT
public:
    // Takes plan (an empty one: the no-data item) and shows it; the top item shows root.
    void Show(SceneTreePlan&& plan, const SceneNodeRecord& root);
    // No item at all.
    void Clear();
    // The same, handing back the plan's storage, emptied, for the next plan.
    SceneTreePlan ClearKeepingStorage();
    // Shows the plan held anew after its filter changed.
    void Reshow();
    SceneTreePlan* Plan() { return m_noData ? nullptr : &m_plan; }
    const SceneTreePlan* Plan() const { return m_noData ? nullptr : &m_plan; }
    PlannedItem& Item(int node) { return m_plan.items[static_cast<size_t>(node)]; }
    const PlannedItem& Item(int node) const { return m_plan.items[static_cast<size_t>(node)]; }
    SceneItemData StringsOf(int node) const { return m_plan.DataOf(Item(node)); }
    void SetMaterial(int node, const std::string& material)
    {
        Item(node).material = m_plan.strings.Intern(material);
    }
    void SetLabelGbk(int node, const std::string& label) { m_plan.SetLabel(static_cast<size_t>(node), label); }

    int NodeCount() const override { return static_cast<int>(m_plan.items.size()); }
    int ChildCount(int node) const override;
    int Child(int node, int row) const override;
    QString Label(int node) const override;
    int Picture(int node) const override { return Item(node).picture; }
    void SetLabel(int node, const QString& label) override;
    void SetPicture(int node, int picture) override { Item(node).picture = picture; }

private:
    void TakePlanShape();

    SceneTreePlan m_plan;
    bool m_noData = false;
};
