#include "scene/SceneTreeAdapter.h"

#include <algorithm>

#include "SceneResources.h"
#include "controls/CStateTreeCtrl.h"
#include "platform/GbkText.h"

SceneItem SceneTreeAdapter::Root() const
{
    return m_tree->topLevelItemCount() > 0 ? FromQt(m_tree->topLevelItem(0)) : nullptr;
}

SceneItem SceneTreeAdapter::Selected() const { return FromQt(m_tree->SelectedItem()); }

void SceneTreeAdapter::Select(SceneItem item) { m_tree->SelectItem(ToQt(item)); }

void SceneTreeAdapter::SetLabel(SceneItem item, const std::string& label) { ToQt(item)->SetLabelQuiet(FromGbk(label)); }

void SceneTreeAdapter::ItemsChanged() { m_tree->ItemsChanged(); }

void SceneTreeAdapter::Populate(SceneTreePlan& plan, const SceneNodeRecord& root)
{
    // Whatever the build needs exists before the old items go (its buffers and the new top
    // item), so the memory they give back goes straight to the new items.
    std::vector<CSceneTreeItem*> made(plan.items.size(), nullptr);
    std::vector<int> pending;
    pending.reserve(plan.items.size());
    int widest = 0;
    for (const PlannedItem& p : plan.items) widest = std::max(widest, p.childCount);
    QList<QTreeWidgetItem*> children;
    children.reserve(widest);
    // The labels are converted here too, while the old tree stands: made after the clear, each
    // label's small block would take the allocator's slow way through the blocks the old items
    // just gave back, which costs several times the conversion itself.
    std::vector<QString> labels(plan.items.size());
    for (size_t i = 0; i < plan.items.size(); ++i)
        if (plan.items[i].kept) labels[i] = FromGbk(plan.items[i].label);
    auto make = [&plan, &made, &labels](int index) {
        PlannedItem& p = plan.items[static_cast<size_t>(index)];
        auto* item = new CSceneTreeItem;
        item->SetLabelQuiet(std::move(labels[static_cast<size_t>(index)]));
        item->SetPictureQuiet(p.picture);
        item->SetStateQuiet(StateChecked);
        item->m_data.scheme = std::move(p.scheme);
        item->m_data.modelType = std::move(p.modelType);
        item->m_data.material = std::move(p.material);
        item->m_data.node = p.node;
        made[static_cast<size_t>(index)] = item;
        return item;
    };
    const bool noData = plan.items.empty();
    CSceneTreeItem* top = nullptr;
    if (noData) {
        top = new CSceneTreeItem;
        top->SetLabelQuiet(FromGbk(kSceneNoDataText));
        top->SetPictureQuiet(PictureNoData);
        top->SetStateQuiet(StateUnchecked);
    } else {
        top = make(0);
    }
    top->m_data.node = &root;

    m_tree->clear();

    // First every item, in tree order (so walking the tree walks memory in order, and the new
    // items take up the memory the old ones gave back), then every child list.
    if (!noData) pending.push_back(0);
    while (!pending.empty()) {
        const int index = pending.back();
        pending.pop_back();
        if (index) make(index);
        const PlannedItem& p = plan.items[static_cast<size_t>(index)];
        for (int c = p.firstChild + p.childCount; c-- > p.firstChild;)
            pending.push_back(plan.children[static_cast<size_t>(c)]);
    }
    for (size_t i = 0; i < plan.items.size(); ++i) {
        const PlannedItem& p = plan.items[i];
        if (!p.kept || p.childCount == 0) continue;
        children.clear();
        for (int c = p.firstChild; c < p.firstChild + p.childCount; ++c)
            children.append(made[static_cast<size_t>(plan.children[static_cast<size_t>(c)])]);
        made[i]->addChildren(children);
    }
    m_tree->addTopLevelItem(top);
    for (size_t i = 0; i < plan.items.size(); ++i)
        if (plan.items[i].kept && plan.items[i].expand) made[i]->setExpanded(true);
}
