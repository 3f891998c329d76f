// How a state tree item is drawn and measured: the state image in the first 16 pixels of the
// item, then the picture and the label the ordinary way; the hit test measures with the same
// option, so drawing and hit test always agree.
#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStyledItemDelegate>

class CImageList;

class CStateTreeDelegate : public QStyledItemDelegate {
public:
    CStateTreeDelegate(const CImageList& states, QObject* parent) : QStyledItemDelegate(parent), m_states(states)
    {
    }

    // The option the picture and label are drawn with, for an item rectangle.
    void ContentOption(QStyleOptionViewItem* option, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Forgets the sizes measured so far (the pictures changed, or a new tree is shown).
    void ForgetSizes() const { m_sizes.clear(); }

private:
    struct SizeKey {
        QString label;
        int picture;
        bool operator==(const SizeKey& o) const { return picture == o.picture && label == o.label; }
        friend size_t qHash(const SizeKey& k, size_t seed = 0) { return qHashMulti(seed, k.label, k.picture); }
    };

    const CImageList& m_states;
    // Laying a label out costs microseconds and the view measures the same rows at each of the
    // geometry updates of one layout, so each size is measured once: it depends only on the
    // label, the picture and the font, style and picture size it was measured with.
    mutable QHash<SizeKey, QSize> m_sizes;
    mutable QFont m_sizesFont;
    mutable QSize m_sizesDecoration;
    mutable const QStyle* m_sizesStyle = nullptr;
};
