#include "controls/CStateTreeDelegate.h"

#include <QPainter>
#include <QWidget>

#include "controls/CStateTreeCtrl.h"
#include "controls/StateImages.h"
#include "platform/ImageList.h"

namespace {
constexpr qsizetype kMostSizesKept = 100000;  // a bound for views scrolled through a huge tree
}

void CStateTreeDelegate::ContentOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The rectangle passed in must be the whole item, box included; calling this twice on one
    // option would shift it twice.
    option->rect.setLeft(option->rect.left() + kStateImageWidth);
    initStyleOption(option, index);
}

void CStateTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const int state = index.data(kStateRole).toInt();
    if (state > StateNone && state < kStateImageCount) {
        const int y = option.rect.top() + (option.rect.height() - kStateImageWidth) / 2;
        // Device pixels per unit, the device's pixel ratio included (a widget rendered into a
        // picture of a pixel ratio of its own reports the screen's ratio as its device's).
        const qreal ratio = painter->deviceTransform().map(QLineF(0, 0, 1, 0)).length();
        painter->drawPixmap(option.rect.left(), y, m_states.Pixmap(state, ratio));
    }
    QStyleOptionViewItem content(option);
    content.rect.setLeft(content.rect.left() + kStateImageWidth);
    QStyledItemDelegate::paint(painter, content, index);
}

QSize CStateTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // An item with a font or size of its own is measured as it is.
    const bool cacheable = !index.data(Qt::FontRole).isValid() && !index.data(Qt::SizeHintRole).isValid();
    const QStyle* style = option.widget ? option.widget->style() : nullptr;
    SizeKey key;
    if (cacheable) {
        // The key does not hold these three, so a change in one of them empties the hash. So does
        // reaching the bound, after which sizes are measured afresh.
        if (option.font != m_sizesFont || option.decorationSize != m_sizesDecoration || style != m_sizesStyle ||
            m_sizes.size() >= kMostSizesKept) {
            m_sizes.clear();
            m_sizesFont = option.font;
            m_sizesDecoration = option.decorationSize;
            m_sizesStyle = style;
        }
        const QVariant picture = index.data(kPictureRole);
        key = SizeKey{index.data(Qt::DisplayRole).toString(), picture.isValid() ? picture.toInt() : -1};
        const auto known = m_sizes.constFind(key);
        if (known != m_sizes.constEnd()) return *known;
    }
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    // A picture and label of 60 x 14 become 76 x 16: the box adds its width, and the row is never
    // lower than the box.
    const QSize size(base.width() + kStateImageWidth, std::max(base.height(), kStateImageWidth));
    if (cacheable) m_sizes.insert(std::move(key), size);
    return size;
}
