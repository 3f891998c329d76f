#include "scene/SceneTreeModel.h"

#include "SceneResources.h"
#include "platform/GbkText.h"
#include "platform/ToolkitTranslation.h"

void SceneTreeModel::Show(SceneTreePlan&& plan, const SceneNodeRecord& root)
{
    // The old plan goes only once the view has let go of its items.
    beginResetModel();
    m_plan = std::move(plan);
    m_noData = m_plan.items.empty();
    if (m_noData) {
        PlannedItem& only = m_plan.items.emplace_back();
        m_plan.SetLabel(0, TrGbk(kSceneNoDataText));
        only.picture = PictureNoData;
        m_plan.marks.assign(1, SceneTreePlan::kKept);
    }
    // The planned root is the copy the plan was made from; the tree shows the scene in hand.
    m_plan.items[0].node = &root;
    TakePlanShape();
    endResetModel();
}

void SceneTreeModel::Clear()
{
    beginResetModel();
    m_plan = SceneTreePlan();
    m_noData = false;
    RecomputeShape(StateNone);
    endResetModel();
}

SceneTreePlan SceneTreeModel::ClearKeepingStorage()
{
    beginResetModel();
    SceneTreePlan storage = std::move(m_plan);
    m_plan = SceneTreePlan();
    m_noData = false;
    RecomputeShape(StateNone);
    endResetModel();
    storage.Empty();
    return storage;
}

void SceneTreeModel::Reshow()
{
    beginResetModel();
    TakePlanShape();
    endResetModel();
}

void SceneTreeModel::TakePlanShape()
{
    const int state = m_noData ? StateUnchecked : StateChecked;
    // A filtered plan knows where its items are shown; the no-data item is asked.
    if (!m_noData && m_plan.shape.row.size() == m_plan.items.size()) TakeShape(m_plan.shape, state);
    else RecomputeShape(state);
}

int SceneTreeModel::ChildCount(int node) const
{
    if (node == kTop) return m_plan.items.empty() ? 0 : 1;
    if (m_noData || !m_plan.Kept(static_cast<size_t>(node))) return 0;
    return m_plan.shape.childCount[static_cast<size_t>(node)];
}

int SceneTreeModel::Child(int node, int row) const
{
    if (node == kTop) return 0;
    return m_plan.shape.children[static_cast<size_t>(m_plan.shape.firstChild[static_cast<size_t>(node)] + row)];
}

QString SceneTreeModel::Label(int node) const { return FromGbk(Item(node).label); }

void SceneTreeModel::SetLabel(int node, const QString& label)
{
    m_plan.SetLabel(static_cast<size_t>(node), ToGbk(label));
}
