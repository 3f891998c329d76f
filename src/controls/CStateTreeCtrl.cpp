/*
 * A tree view whose rows show a state image, an optional picture and a label, and whose check
 * boxes follow shared check rules. Mouse input passes through HitTest; a left click on a state
 * image is kept from QTreeView and goes to SetCheckState, which runs the rules on the model
 * through ModelTree and records each changed node in m_lastChanges. The model is changed without a
 * signal per node, so this class repaints the viewport itself. Hit areas are computed from the
 * delegate's and style's own layout. An optional notice label sits beneath the last row and is
 * placed again after layout and scrolling.
 */
#include "controls/CStateTreeCtrl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "controls/CStateTreeDelegate.h"
#include "controls/StateImages.h"

CStateTreeCtrl::CStateTreeCtrl(QWidget* parent) : QTreeView(parent)
{
    // Every state index gets a plain image, with white as its mask colour, and a drawing at double
    // size.
    for (int i = 0; i < kStateImageCount; ++i)
        m_stateImages.Add(ApplyMaskColour(DrawStateImage(i), Qt::white), DrawStateImage2x(i));
    m_delegate = new CStateTreeDelegate(m_stateImages, this);
    setItemDelegate(m_delegate);
    setHeaderHidden(true);
    // With no stretching, the column ends at the widest label; HitTest relies on this when it
    // looks for a row to the right of it.
    header()->setStretchLastSection(false);
    // For every section the header makes, at each model reset too.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setRootIsDecorated(true);
    // QTreeView then takes one row height for all rows, so no item may need a taller one.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    setAllColumnsShowFocus(false);
    // Right clicks come as plain mouse events (released over an item), never as a context menu
    // event of the platform.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The viewport is a widget of its own and receives the mouse events, so it needs the policy
    // too.
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
}

// The delegate is a child of this widget and the notice a child of the viewport, so Qt deletes
// both.
CStateTreeCtrl::~CStateTreeCtrl() = default;

// The model gets the address of m_icons, the very vector SetPictureList refills, and gets it
// before the view starts to use the model. A null model is accepted; the methods that change
// states by rule or by node then do nothing.
void CStateTreeCtrl::SetStateModel(CStateTreeModel* model)
{
    m_model = model;
    if (m_model) m_model->SetIcons(&m_icons);
    setModel(model);
}

// Null empties the list. Sizes the delegate remembers may include the old pictures, so they are
// dropped before the repaint.
void CStateTreeCtrl::SetPictureList(const CImageList* pictures)
{
    m_icons.clear();
    if (pictures)
        for (int i = 0; i < pictures->Count(); ++i) m_icons.push_back(pictures->Icon(i));
    m_delegate->ForgetSizes();
    viewport()->update();
}

int CStateTreeCtrl::StateOf(const QModelIndex& item)
{
    return item.isValid() ? item.data(kStateRole).toInt() : StateNone;
}

int CStateTreeCtrl::PictureOf(const QModelIndex& item)
{
    const QVariant v = item.data(kPictureRole);
    // Without this test an item that has no picture would convert to 0, which is a real picture
    // index.
    return v.isValid() ? v.toInt() : -1;
}

// Changes this one item and applies no check rules; SetCheckState is the one that does.
void CStateTreeCtrl::SetCheck(const QModelIndex& item, bool checked)
{
    SetState(item, checked ? StateChecked : StateUnchecked);
}

void CStateTreeCtrl::SetState(const QModelIndex& item, int state)
{
    // An index gives out its model as const only, hence the cast. This path uses setData and
    // leaves m_lastChanges alone.
    if (item.isValid()) const_cast<QAbstractItemModel*>(item.model())->setData(item, state, kStateRole);
}

namespace {
// The check rules over the model's nodes, each change made without a signal per node and noted.
class ModelTree {
public:
    using Node = QModelIndex;
    ModelTree(CStateTreeModel& model, std::vector<StateTreeChange>& changes) : m_model(model), m_changes(changes)
    {
    }
    int State(const Node& n) const { return m_model.State(CStateTreeModel::NodeOf(n)); }
    void SetState(const Node& n, int state)
    {
        const int node = CStateTreeModel::NodeOf(n);
        const int before = m_model.State(node);
        // Nodes already in the wanted state are left out, so the list holds real changes only,
        // each with its state before and after.
        if (before == state) return;
        m_model.SetStateQuiet(node, state);
        m_changes.push_back(StateTreeChange{node, static_cast<uint8_t>(before), static_cast<uint8_t>(state)});
    }
    int ChildCount(const Node& n) const { return m_model.rowCount(n); }
    Node Child(const Node& n, int i) const { return m_model.index(i, 0, n); }
    Node Parent(const Node& n) const { return m_model.parent(n); }

private:
    CStateTreeModel& m_model;
    std::vector<StateTreeChange>& m_changes;
};
}  // namespace

void CStateTreeCtrl::SetCheckState(const QModelIndex& item, bool check)
{
    // Cleared before the checks, so a refused call leaves an empty list rather than the previous
    // one. An index from another model is refused because NodeOf reads it as one of m_model's
    // nodes.
    m_lastChanges.clear();
    if (!item.isValid() || !m_model || item.model() != m_model) return;
    ModelTree tree(*m_model, m_lastChanges);
    ApplyCheckState(tree, item, check);
    viewport()->update();  // states never change an item's size
}

// Writes the given states as they are, with no check rules and no entry in m_lastChanges. Node
// numbers are passed on unchecked.
void CStateTreeCtrl::SetStatesExactly(const std::vector<std::pair<int, int>>& nodeStates)
{
    if (!m_model) return;
    for (const auto& [node, state] : nodeStates) m_model->SetStateQuiet(node, state);
    viewport()->update();
}

QRect CStateTreeCtrl::StateImageRect(const QModelIndex& item) const
{
    const QRect r = item.isValid() ? visualRect(item) : QRect();
    if (!r.isValid()) return QRect();
    // Centred vertically at the left end of the row: an image of 16 in a row 20 high would start 2
    // below its top.
    return QRect(r.left(), r.top() + (r.height() - kStateImageWidth) / 2, kStateImageWidth, kStateImageWidth);
}

// Asks the style for the part's place with the option the delegate has adjusted. The result is
// empty for an item with no place in the view, such as one under a collapsed parent.
QRect CStateTreeCtrl::ContentRect(const QModelIndex& item, int subElement) const
{
    const QRect r = item.isValid() ? visualRect(item) : QRect();
    if (!r.isValid()) return QRect();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = r;
    m_delegate->ContentOption(&option, item);
    return style()->subElementRect(static_cast<QStyle::SubElement>(subElement), &option, this);
}

QRect CStateTreeCtrl::PictureRect(const QModelIndex& item) const
{
    if (PictureOf(item) < 0) return QRect();
    return ContentRect(item, QStyle::SE_ItemViewItemDecoration);
}

QRect CStateTreeCtrl::LabelRect(const QModelIndex& item) const
{
    QRect text = ContentRect(item, QStyle::SE_ItemViewItemText);
    if (!text.isValid()) return QRect();
    // The label is as wide as its text (with the style's margins), not the rest of the row.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // The margin counts on both sides: with a margin of 3, a text 50 wide gives a label of 56. The
    // rectangle is only ever narrowed, so a text too long for its space keeps the style's width.
    const int width = fontMetrics().horizontalAdvance(item.data().toString()) + 2 * margin;
    if (width < text.width()) text.setWidth(width);
    return text;
}

// The row is found first, then x is compared from left to right, so the order of the tests
// matters. A valid item is returned for the indent and the space right of the label too; callers
// that need a precise spot must look at hit, which may be null.
QModelIndex CStateTreeCtrl::HitTest(const QPoint& pos, StateTreeHit* hit) const
{
    StateTreeHit where = StateTreeHit::Nowhere;
    QModelIndex item = indexAt(pos);
    if (!item.isValid()) {
        // The column is as wide as the widest label; a row goes on to the right of it.
        item = indexAt(QPoint(columnViewportPosition(0), pos.y()));
        if (item.isValid() && pos.x() >= columnViewportPosition(0)) where = StateTreeHit::Right;
        else item = QModelIndex();
    } else {
        const QRect row = visualRect(item);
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

QModelIndex CStateTreeCtrl::SelectedItem() const
{
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

void CStateTreeCtrl::SelectItem(const QModelIndex& item)
{
    // clearSelection leaves the current index where it was; only the highlight goes.
    if (!item.isValid()) {
        clearSelection();
        return;
    }
    setCurrentIndex(item);
    scrollTo(item);
}

// The layout is only scheduled, so several calls in a row cost one pass.
void CStateTreeCtrl::ItemsChanged()
{
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void CStateTreeCtrl::ExpandItems(const std::vector<QModelIndex>& items)
{
    // With a layout pending, expanding an item only records it.
    scheduleDelayedItemsLayout();
    for (const QModelIndex& item : items) setExpanded(item, true);
}

void CStateTreeCtrl::CollapseItems(const std::vector<QModelIndex>& items)
{
    // As in ExpandItems, the pending layout spares a new layout for each item.
    scheduleDelayedItemsLayout();
    for (const QModelIndex& item : items) setExpanded(item, false);
}

void CStateTreeCtrl::ExpandEveryParent() { expandAll(); }

void CStateTreeCtrl::SetNotice(const QString& text)
{
    if (text.isEmpty()) {
        if (m_notice) m_notice->hide();
        return;
    }
    if (!m_notice) {
        // As a child of the viewport the label shares the coordinates of visualRect, which
        // PlaceNotice uses. It lets mouse events through to the tree.
        m_notice = new QLabel(viewport());
        m_notice->setObjectName(QStringLiteral("notice"));
        m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_notice->setForegroundRole(QPalette::PlaceholderText);
    }
    m_notice->setText(text);
    m_notice->adjustSize();
    m_notice->show();
    // Has to follow show(), since PlaceNotice skips a hidden label.
    PlaceNotice();
}

// isHidden is false for a shown label even while its window is not yet on screen, so the text can
// be read that early.
QString CStateTreeCtrl::Notice() const { return m_notice && !m_notice->isHidden() ? m_notice->text() : QString(); }

void CStateTreeCtrl::PlaceNotice()
{
    if (!m_notice || m_notice->isHidden()) return;
    // Beneath the last row shown, where the next item would begin.
    QModelIndex last =
        model() && model()->rowCount() > 0 ? model()->index(model()->rowCount() - 1, 0) : QModelIndex();
    // Goes down through the last child for as long as it is expanded: a last root item open with
    // three closed children ends at its third child.
    while (last.isValid() && isExpanded(last) && model()->rowCount(last) > 0)
        last = model()->index(model()->rowCount(last) - 1, 0, last);
    const QRect row = last.isValid() ? visualRect(last) : QRect();
    // A row 16 high whose bottom is 115 puts the notice at y = 115 + 1 + 4 = 120. Without rows it
    // goes near the top left corner.
    const QPoint at = row.isValid() ? QPoint(row.left() + indentation(), row.bottom() + 1 + row.height() / 4)
                                    : QPoint(indentation() / 2, indentation() / 4);
    m_notice->move(at);
}

void CStateTreeCtrl::updateGeometries()
{
    QTreeView::updateGeometries();
    PlaceNotice();
}

void CStateTreeCtrl::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    // The place is worked out anew from the rows, not shifted by dx and dy, so it cannot drift.
    PlaceNotice();
}

void CStateTreeCtrl::reset()
{
    m_delegate->ForgetSizes();  // a new tree: the sizes of the old one are not asked again
    QTreeView::reset();
}

void CStateTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();  // a right click does not select
        return;
    }
    if (event->button() == Qt::LeftButton) {
        StateTreeHit hit;
        QModelIndex item = HitTest(event->position().toPoint(), &hit);
        if (item.isValid() && hit == StateTreeHit::StateImage) {
            event->accept();
            // Set before the state is looked at, so the move and release of an ignored click are
            // kept from QTreeView as well; it never saw the press. Such a click emits nothing, and
            // a click on the box does not change the selection.
            m_swallowLeft = true;
            const int state = StateOf(item);
            if (IgnoresClicks(state)) return;
            const bool check = ToggleChecks(state);
            SetCheckState(item, check);
            emit StateTreeCheckChanged(item, check ? 1 : 0);
            emit StateTreeClicked();
            return;
        }
        // The base class goes first, so receivers of StateTreeClicked find the new selection in
        // place.
        QTreeView::mousePressEvent(event);
        emit StateTreeClicked();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void CStateTreeCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_swallowLeft) {
        event->accept();
        return;
    }
    QTreeView::mouseMoveEvent(event);
}

void CStateTreeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        // Sent wherever the button is released, over an item or not; the receiver gets viewport
        // coordinates it can pass to HitTest.
        emit StateTreeRightClicked(event->position().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton && m_swallowLeft) {
        m_swallowLeft = false;
        event->accept();
        return;
    }
    QTreeView::mouseReleaseEvent(event);
}

void CStateTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const QPoint pos = event->position().toPoint();
    StateTreeHit hit;
    QModelIndex item = HitTest(pos, &hit);
    if (item.isValid() && hit == StateTreeHit::StateImage) {
        // The first click already toggled the box; the second only counts as a double click.
        event->accept();
        // Qt sends the double click in place of a second press, and another release follows; this
        // swallows that one.
        m_swallowLeft = true;
    } else {
        QTreeView::mouseDoubleClickEvent(event);
    }
    emit StateTreeDoubleClicked(pos);
}

void CStateTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        const QModelIndex item = SelectedItem();
        // Uses the same rules as a click on the box, so m_lastChanges describes this key press
        // afterwards. The key still goes on to QTreeView.
        if (item.isValid()) SetCheckState(item, ToggleChecks(StateOf(item)));
    }
    QTreeView::keyPressEvent(event);
}
