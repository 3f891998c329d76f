/*
 * Shows labelled items in a tree and leaves the decision on each label edit to the owner, through
 * callbacks. A request to edit first passes the owner's check in edit(); the delegate then creates
 * the editor and remembers it, and on commit hands the typed text to the owner without touching
 * the item. Items whose label cannot be shown faithfully also carry their original bytes, which
 * WaterItemLabel prefers over the visible text.
 */
#include "water/CWaterTree.h"

#include <QLineEdit>

#include "platform/GbkText.h"

std::string WaterItemLabel(const QTreeWidgetItem* item)
{
    const QVariant bytes = item->data(0, kWaterLabelGbkRole);
    if (bytes.isValid()) return bytes.toByteArray().toStdString();
    return ToGbk(item->text(0));
}

CWaterTreeItem::CWaterTreeItem(const std::string& label, int kind, int image, const QIcon& icon)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), m_kind(kind), m_image(image), m_icon(icon)
{
    const QString text = FromGbk(label);
    setText(0, text);
    // Qt opens no editor on an item without this flag. Whether editing really starts is still
    // decided in CWaterTree::edit.
    setFlags(flags() | Qt::ItemIsEditable);
    // An invalid byte shows as U+FFFD; the bytes themselves are what the host knows.
    if (text.contains(QChar(0xFFFD))) m_rawLabel = QByteArray(label.data(), static_cast<qsizetype>(label.size()));
}

QVariant CWaterTreeItem::data(int column, int role) const
{
    if (column == 0) {
        switch (role) {
        case Qt::UserRole: return m_kind;
        case Qt::UserRole + 1: return m_image;
        case Qt::DecorationRole: return m_icon;
        // The invalid QVariant is the signal for WaterItemLabel to convert the visible text
        // instead.
        case kWaterLabelGbkRole: return m_rawLabel.isNull() ? QVariant() : QVariant(m_rawLabel);
        default: break;
        }
    }
    return QTreeWidgetItem::data(column, role);
}

CWaterTree::CWaterTree(QWidget* parent) : QTreeWidget(parent), m_delegate(new CWaterTreeDelegate(this))
{
    setColumnCount(1);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(false);
    // A click on the item already selected, or the platform's edit key, asks for editing.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setItemDelegate(m_delegate);
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // Qt's delegate sends RevertModelCache when Escape is pressed. Committed edits
                // close with other hints and arrive through setModelData.
                if (hint == QAbstractItemDelegate::RevertModelCache && labelEditCancelled) labelEditCancelled();
            });
}

void CWaterTree::SetTallerItems(bool taller)
{
    m_delegate->m_taller = taller;
    // The view keeps its row layout, so it must lay out again before sizeHint's new height shows.
    scheduleDelayedItemsLayout();
}

bool CWaterTree::IsEditingLabel() const { return state() == QAbstractItemView::EditingState; }

QLineEdit* CWaterTree::LabelEditor() const
{
    // Both tests matter: Qt deletes a closed editor later, so the pointer can outlive the editing
    // state for a moment.
    return IsEditingLabel() ? qobject_cast<QLineEdit*>(m_delegate->m_editor.data()) : nullptr;
}

QTreeWidgetItem* CWaterTree::HitTest(const QPoint& pos) const
{
    QTreeWidgetItem* item = itemAt(pos);
    if (!item) return nullptr;
    // itemAt matches the whole row. With an item starting at x = 40, a click at x = 25 falls on
    // the indentation and gives null.
    return pos.x() >= visualItemRect(item).left() ? item : nullptr;
}

bool CWaterTree::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Qt also calls edit() for events that start no editor. This repeats the base class's trigger
    // test, so the owner is asked only when editing could begin. AllEditTriggers is what a direct
    // edit(index) call passes.
    const bool wouldEdit = trigger == QAbstractItemView::AllEditTriggers || (editTriggers() & trigger);
    if (wouldEdit && index.isValid() && state() != QAbstractItemView::EditingState) {
        QTreeWidgetItem* item = itemFromIndex(index);
        if (!canBeginLabelEdit || !canBeginLabelEdit(item)) {
            setCurrentItem(item);
            return false;
        }
    }
    return QTreeWidget::edit(index, trigger, event);
}

CWaterTreeDelegate::CWaterTreeDelegate(CWaterTree* tree) : TrailingTextDelegate(tree), m_tree(tree) {}

QSize CWaterTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize s = TrailingTextDelegate::sizeHint(option, index);
    // Integer division: a height of 18 becomes 18 + 4 = 22.
    if (m_taller) s.setHeight(s.height() + s.height() / 4);
    return s;
}

QWidget* CWaterTreeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    m_editor = editor;
    return editor;
}

void CWaterTreeDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    // The owner decides; a rename that goes through shows in the rebuilt tree.
    auto* line = qobject_cast<QLineEdit*>(editor);
    // The base class is not called, because it would write the text into the item. An editor that
    // is not a QLineEdit reports an empty text.
    if (m_tree->labelEditEnded)
        m_tree->labelEditEnded(m_tree->ItemFromIndex(index), line ? line->text() : QString());
}
