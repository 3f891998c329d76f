// Draws an item's trailing text (kTrailingTextRole) after its label, in the placeholder colour:
// a count shown beside a name while the label, what the item is named and found by, stays as it
// is.
#pragma once

#include <QStyledItemDelegate>

constexpr int kTrailingTextRole = Qt::UserRole + 4;

class TrailingTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
