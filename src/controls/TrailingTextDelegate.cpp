/*
 * Lets the base delegate draw and measure the item, then adds the trailing text behind the label;
 * an item without such text is left exactly as the base has it.
 */
#include "controls/TrailingTextDelegate.h"

#include <QApplication>
#include <QPainter>

namespace {
constexpr int kGap = 4;  // pixels between the label and the count
}

void TrailingTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QString count = index.data(kTrailingTextRole).toString();
    if (count.isEmpty()) return;
    QStyleOptionViewItem opt = option;
    // Fills in the item's own label and font, which the text position below is worked out from.
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    // With the text area at 20 and a label 50 wide, the count starts at 74.
    const int x = text.left() + opt.fontMetrics.horizontalAdvance(opt.text) + kGap;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(QPalette::PlaceholderText));
    // right() is the last pixel inside the rectangle, hence the + 1 in the width.
    painter->drawText(QRect(x, text.top(), option.rect.right() - x + 1, text.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, count);
    painter->restore();
}

QSize TrailingTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString count = index.data(kTrailingTextRole).toString();
    if (!count.isEmpty()) size.rwidth() += kGap + option.fontMetrics.horizontalAdvance(count);
    return size;
}
