/*
 * Answers the command logic's questions about the tree by casting handles to QTreeWidgetItem
 * pointers and back, without a lookup table. A plain handle is therefore good only while its item
 * exists. Track is the way to hold on to an item for longer.
 */
#include "water/WaterTreeAdapter.h"

#include <QCursor>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>

#include "water/CWaterTree.h"

WaterItem WaterTreeAdapter::Selected() const
{
    const QList<QTreeWidgetItem*> selected = m_tree.selectedItems();
    return selected.isEmpty() ? nullptr : HandleOf(selected.first());
}

WaterItem WaterTreeAdapter::UnderPointer() const
{
    // The pointer position is global, while HitTest is given viewport coordinates, so it is mapped
    // first.
    return HandleOf(m_tree.HitTest(m_tree.viewport()->mapFromGlobal(QCursor::pos())));
}

WaterItem WaterTreeAdapter::Parent(WaterItem item) const
{
    return item ? HandleOf(ItemOf(item)->parent()) : nullptr;
}

int WaterTreeAdapter::Kind(WaterItem item) const
{
    return item ? ItemOf(item)->data(0, Qt::UserRole).toInt() : -1;
}

std::string WaterTreeAdapter::Label(WaterItem item) const { return WaterItemLabel(ItemOf(item)); }

// Unlike Parent and Kind, this has no null check, so the item must exist.
int WaterTreeAdapter::ChildCount(WaterItem item) const { return ItemOf(item)->childCount(); }

void WaterTreeAdapter::Select(WaterItem item) { m_tree.setCurrentItem(ItemOf(item)); }

void WaterTreeAdapter::ScrollTo(WaterItem item) { m_tree.scrollToItem(ItemOf(item)); }

void WaterTreeAdapter::EditLabel(WaterItem item) { m_tree.editItem(ItemOf(item)); }

WaterItemRef WaterTreeAdapter::Track(WaterItem item) const
{
    // A persistent index follows its row when rows move and turns invalid when the row is removed.
    const QPersistentModelIndex where(m_tree.IndexFromItem(ItemOf(item)));
    QPointer<CWaterTree> tree(&m_tree);
    // Captures the guarded tree pointer instead of this, so the reference may outlive the adapter
    // and yields null once the tree is destroyed.
    return [where, tree]() -> WaterItem {
        return tree && where.isValid() ? HandleOf(tree->ItemFromIndex(where)) : nullptr;
    };
}

void WaterTreeAdapter::AfterLabelEditor(std::function<void()> then)
{
    // The editor closes once the handler that reported its end has returned.
    QTimer::singleShot(0, m_context, std::move(then));
}
