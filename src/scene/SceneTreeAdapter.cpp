#include "scene/SceneTreeAdapter.h"

#include "SceneResources.h"
#include "controls/CStateTreeCtrl.h"
#include "platform/GbkText.h"

SceneTreeAdapter::SceneTreeAdapter(CStateTreeCtrl* tree) : m_tree(tree) { m_tree->SetStateModel(&m_model); }

SceneTreeAdapter::~SceneTreeAdapter()
{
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

SceneItem SceneTreeAdapter::ItemOfPlanned(int planned) const
{
    const SceneTreePlan* plan = m_model.Plan();
    if (!plan || planned < 0 || planned >= static_cast<int>(plan->items.size())) return nullptr;
    return plan->Kept(static_cast<size_t>(planned)) ? FromNode(planned) : nullptr;
}

bool SceneTreeAdapter::IsExpanded(SceneItem item) const { return m_tree->isExpanded(ToQt(item)); }

void SceneTreeAdapter::ExpandOnly(const std::vector<SceneItem>& items)
{
    m_tree->collapseAll();
    std::vector<QModelIndex> expand;
    expand.reserve(items.size());
    for (SceneItem item : items) expand.push_back(ToQt(item));
    m_tree->ExpandItems(expand);
}

void SceneTreeAdapter::ShowNoMatch(bool show) { m_tree->SetNotice(show ? FromGbk(kSceneNoMatchText) : QString()); }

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
    if (plan->everyParentExpands) return m_tree->ExpandEveryParent();
    std::vector<QModelIndex> expand;
    expand.reserve(plan->expanded.size());
    for (int item : plan->expanded) expand.push_back(m_model.IndexOf(item));
    m_tree->ExpandItems(expand);
}
