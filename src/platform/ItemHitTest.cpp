#include "platform/ItemHitTest.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QStyleOptionViewItem>

QModelIndex HitItemContent(const QAbstractItemView* view, const QPoint& pos)
{
    if (!view) return QModelIndex();
    const QModelIndex index = view->indexAt(pos);
    if (!index.isValid()) return QModelIndex();
    const QRect cell = view->visualRect(index);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
    option.rect = cell;
    // The delegate's size of picture plus label is the part of the cell the item occupies.
    const int width = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
    if (pos.x() < cell.left() || pos.x() >= cell.left() + width) return QModelIndex();
    return index;
}
