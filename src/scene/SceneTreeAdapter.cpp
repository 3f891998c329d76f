/*
 * Passes the command logic's calls on to the model, which holds strings, labels and pictures, or
 * to the view, which handles selection, repainting and expansion. Populate and Reshow reset the
 * model first and expand afterwards, since the indexes to expand must belong to the new items.
 */
#include "scene/SceneTreeAdapter.h"

#include "controls/CStateTreeCtrl.h"

SceneTreeAdapter::SceneTreeAdapter(CStateTreeCtrl* tree) : m_tree(tree) { m_tree->SetStateModel(&m_model); }

SceneTreeAdapter::~SceneTreeAdapter()
{
    // Detaches the model before it is destroyed with this object, but leaves alone another model
    // set since.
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

void SceneTreeAdapter::Populate(SceneTreePlan&& plan, const SceneNodeRecord& root)
{
    m_model.Show(std::move(plan), root);
    ExpandPlanned();
}

void SceneTreeAdapter::Reshow()
{
    m_model.Reshow();
    ExpandPlanned();
}

void SceneTreeAdapter::ExpandPlanned()
{
    const SceneTreePlan* plan = m_model.Plan();
    if (!plan) return;
    // Spares building an index for each item when the plan expands every parent.
    if (plan->everyParentExpands) return m_tree->ExpandEveryParent();
    std::vector<QModelIndex> expand;
    expand.reserve(plan->expanded.size());
    for (int item : plan->expanded) expand.push_back(m_model.IndexOf(item));
    m_tree->ExpandItems(expand);
}
