#include "controls/CStateTreeCtrl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "controls/StateImages.h"

// Draws the state image in the first 16 pixels of the item and the rest (picture, label) after
// it the ordinary way; the hit test measures with the same option, so the two always agree.
class CStateTreeDelegate : public QStyledItemDelegate {
public:
    CStateTreeDelegate(const CImageList& states, QObject* parent)
        : QStyledItemDelegate(parent), m_states(states)
    {
    }

    // The option the picture and label are drawn with, for an item rectangle.
    void ContentOption(QStyleOptionViewItem* option, const QModelIndex& index) const
    {
        option->rect.setLeft(option->rect.left() + kStateImageWidth);
        initStyleOption(option, index);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const int state = index.data(kStateRole).toInt();
        if (state > StateNone && state < kStateImageCount) {
            const int y = option.rect.top() + (option.rect.height() - kStateImageWidth) / 2;
            painter->drawPixmap(option.rect.left(), y, m_states.Pixmap(state));
        }
        QStyleOptionViewItem content(option);
        content.rect.setLeft(content.rect.left() + kStateImageWidth);
        QStyledItemDelegate::paint(painter, content, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize base = QStyledItemDelegate::sizeHint(option, index);
        return QSize(base.width() + kStateImageWidth, std::max(base.height(), kStateImageWidth));
    }

private:
    const CImageList& m_states;
};

QVariant CStateTreeItem::data(int column, int role) const
{
    if (column != 0) return QTreeWidgetItem::data(column, role);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return m_label;
    case kPictureRole: return m_picture >= 0 ? QVariant(m_picture) : QVariant();
    case kStateRole: return m_state;
    case Qt::DecorationRole:
        if (m_picture < 0) return QVariant();
        if (auto* tree = qobject_cast<CStateTreeCtrl*>(treeWidget())) return tree->PictureIcon(m_picture);
        return QVariant();
    default: return QTreeWidgetItem::data(column, role);
    }
}

void CStateTreeItem::setData(int column, int role, const QVariant& value)
{
    if (column != 0) return QTreeWidgetItem::setData(column, role, value);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: m_label = value.toString(); break;
    case kPictureRole: m_picture = value.isValid() ? value.toInt() : -1; break;
    case kStateRole: m_state = value.toInt(); break;
    default: return QTreeWidgetItem::setData(column, role, value);
    }
    emitDataChanged();
}

CStateTreeCtrl::CStateTreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    for (int i = 0; i < kStateImageCount; ++i) m_stateImages.Add(DrawStateImage(i), Qt::white);
    m_delegate = new CStateTreeDelegate(m_stateImages, this);
    setItemDelegate(m_delegate);
    setColumnCount(1);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    setAllColumnsShowFocus(false);
    // Right clicks come as plain mouse events (released over an item), never as a context menu
    // event of the platform.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
}

CStateTreeCtrl::~CStateTreeCtrl() = default;

void CStateTreeCtrl::SetPictureList(const CImageList* pictures)
{
    m_icons.clear();
    if (pictures)
        for (int i = 0; i < pictures->Count(); ++i) m_icons.push_back(pictures->Icon(i));
    viewport()->update();
}

QIcon CStateTreeCtrl::PictureIcon(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_icons.size())) return QIcon();
    return m_icons[static_cast<size_t>(index)];
}

int CStateTreeCtrl::StateOf(const QTreeWidgetItem* item)
{
    if (!item) return StateNone;
    if (const CStateTreeItem* own = CStateTreeItem::Cast(item)) return own->State();
    return item->data(0, kStateRole).toInt();
}

int CStateTreeCtrl::PictureOf(const QTreeWidgetItem* item)
{
    if (!item) return -1;
    if (const CStateTreeItem* own = CStateTreeItem::Cast(item)) return own->Picture();
    const QVariant v = item->data(0, kPictureRole);
    return v.isValid() ? v.toInt() : -1;
}

void CStateTreeCtrl::SetCheck(QTreeWidgetItem* item, bool checked)
{
    SetState(item, checked ? StateChecked : StateUnchecked);
}

void CStateTreeCtrl::SetState(QTreeWidgetItem* item, int state)
{
    if (item) item->setData(0, kStateRole, state);
}

void CStateTreeCtrl::SetPicture(QTreeWidgetItem* item, int picture)
{
    if (item) item->setData(0, kPictureRole, picture);
}

namespace {
// The check rules over the widget's items, each change made without a signal per item.
class ItemTree {
public:
    using Node = QTreeWidgetItem*;
    explicit ItemTree(QAbstractItemModel* model) : m_model(model) {}
    int State(Node n) const { return CStateTreeCtrl::StateOf(n); }
    void SetState(Node n, int state)
    {
        if (CStateTreeItem* own = CStateTreeItem::Cast(n)) {
            own->SetStateQuiet(state);
        } else {
            const QSignalBlocker quiet(m_model);
            n->setData(0, kStateRole, state);
        }
    }
    int ChildCount(Node n) const { return n->childCount(); }
    Node Child(Node n, int i) const { return n->child(i); }
    Node Parent(Node n) const { return n->parent(); }

private:
    QAbstractItemModel* m_model;
};
}  // namespace

void CStateTreeCtrl::SetCheckState(QTreeWidgetItem* item, bool check)
{
    if (!item) return;
    ItemTree tree(model());
    ApplyCheckState(tree, item, check);
    viewport()->update();  // states never change an item's size
}

QRect CStateTreeCtrl::StateImageRect(const QTreeWidgetItem* item) const
{
    const QRect r = item ? visualItemRect(item) : QRect();
    if (!r.isValid()) return QRect();
    return QRect(r.left(), r.top() + (r.height() - kStateImageWidth) / 2, kStateImageWidth, kStateImageWidth);
}

QRect CStateTreeCtrl::ContentRect(const QTreeWidgetItem* item, int subElement) const
{
    const QRect r = item ? visualItemRect(item) : QRect();
    if (!r.isValid()) return QRect();
    const QModelIndex index = indexFromItem(item, 0);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = r;
    m_delegate->ContentOption(&option, index);
    return style()->subElementRect(static_cast<QStyle::SubElement>(subElement), &option, this);
}

QRect CStateTreeCtrl::PictureRect(const QTreeWidgetItem* item) const
{
    if (PictureOf(item) < 0) return QRect();
    return ContentRect(item, QStyle::SE_ItemViewItemDecoration);
}

QRect CStateTreeCtrl::LabelRect(const QTreeWidgetItem* item) const
{
    QRect text = ContentRect(item, QStyle::SE_ItemViewItemText);
    if (!text.isValid()) return QRect();
    // The label is as wide as its text (with the style's margins), not the rest of the row.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int width = fontMetrics().horizontalAdvance(item->text(0)) + 2 * margin;
    if (width < text.width()) text.setWidth(width);
    return text;
}

QTreeWidgetItem* CStateTreeCtrl::HitTest(const QPoint& pos, StateTreeHit* hit) const
{
    StateTreeHit where = StateTreeHit::Nowhere;
    QTreeWidgetItem* item = itemAt(pos);
    if (!item) {
        // The column is as wide as the widest label; a row goes on to the right of it.
        item = itemAt(QPoint(columnViewportPosition(0), pos.y()));
        if (item && pos.x() >= columnViewportPosition(0)) where = StateTreeHit::Right;
        else item = nullptr;
    } else {
        const QRect row = visualItemRect(item);
        const QRect picture = PictureRect(item);
        const QRect label = LabelRect(item);
        if (pos.x() < row.left()) where = StateTreeHit::Indent;
        else if (pos.x() < row.left() + kStateImageWidth) where = StateTreeHit::StateImage;
        else if (picture.isValid() && pos.x() >= picture.left() && pos.x() <= picture.right())
            where = StateTreeHit::Picture;
        else if (label.isValid() && pos.x() >= label.left() && pos.x() <= label.right())
            where = StateTreeHit::Label;
        else if (label.isValid() && pos.x() < label.left()) where = StateTreeHit::Picture;  // the gap
        else where = StateTreeHit::Right;
    }
    if (hit) *hit = where;
    return item;
}

QTreeWidgetItem* CStateTreeCtrl::SelectedItem() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void CStateTreeCtrl::SelectItem(QTreeWidgetItem* item)
{
    if (!item) {
        clearSelection();
        return;
    }
    setCurrentItem(item);
    scrollToItem(item);
}

void CStateTreeCtrl::ItemsChanged()
{
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void CStateTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();  // a right click does not select
        return;
    }
    if (event->button() == Qt::LeftButton) {
        StateTreeHit hit;
        QTreeWidgetItem* item = HitTest(event->position().toPoint(), &hit);
        if (item && hit == StateTreeHit::StateImage) {
            event->accept();
            m_swallowLeft = true;
            const int state = StateOf(item);
            if (IgnoresClicks(state)) return;
            const bool check = ToggleChecks(state);
            SetCheckState(item, check);
            emit StateTreeCheckChanged(item, check ? 1 : 0);
            emit StateTreeClicked();
            return;
        }
        QTreeWidget::mousePressEvent(event);
        emit StateTreeClicked();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void CStateTreeCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_swallowLeft) {
        event->accept();
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void CStateTreeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit StateTreeRightClicked(event->position().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton && m_swallowLeft) {
        m_swallowLeft = false;
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void CStateTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const QPoint pos = event->position().toPoint();
    StateTreeHit hit;
    QTreeWidgetItem* item = HitTest(pos, &hit);
    if (item && hit == StateTreeHit::StateImage) {
        // The first click already toggled the box; the second only counts as a double click.
        event->accept();
        m_swallowLeft = true;
    } else {
        QTreeWidget::mouseDoubleClickEvent(event);
    }
    emit StateTreeDoubleClicked(pos);
}

void CStateTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (QTreeWidgetItem* item = SelectedItem()) SetCheckState(item, ToggleChecks(StateOf(item)));
    }
    QTreeWidget::keyPressEvent(event);
}
