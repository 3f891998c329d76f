/*
 * Implements a tree whose items keep their data in members and whose label edits are reported
 * instead of applied. BeginLabelEdit opens an editor on one item; commitData stores the typed text
 * and closeEditor hands it out through LabelEditEnded, leaving the item's label as it was.
 * m_editItem stays set after that signal until DisallowLabelEdit clears it, so IsLabelEditing is
 * still true while a receiver handles the result. The items read their pictures from the widget's
 * m_icons through a pointer.
 */
#include "scheme/SchemeTreeWidget.h"

#include <QLineEdit>
#include <QMouseEvent>

#include "controls/TrailingTextDelegate.h"
#include "platform/GbkText.h"
#include "platform/ItemHitTest.h"

// The label is converted from GBK once, here, while m_name keeps the bytes as given. icons is
// stored as a pointer and has to outlive the item.
CSchemeTreeItem::CSchemeTreeItem(const std::string& label, const std::string& name, int data, int picture,
                                 const std::vector<QIcon>* icons)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), m_label(FromGbk(label)), m_name(name), m_data(data),
      m_picture(picture), m_icons(icons)
{
}

QVariant CSchemeTreeItem::data(int column, int role) const
{
    if (column == 0) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return m_label;
        case Qt::UserRole: return m_data;
        case Qt::UserRole + 1: return m_picture;
        // Raw bytes with an explicit length: the name passes through the variant without any text
        // conversion.
        case kSchemeNameRole: return QByteArray(m_name.data(), static_cast<qsizetype>(m_name.size()));
        case Qt::DecorationRole:
            // An index outside the list, such as -1 or any index while the list is still empty,
            // yields no icon.
            if (m_icons && m_picture >= 0 && m_picture < static_cast<int>(m_icons->size()))
                return (*m_icons)[static_cast<size_t>(m_picture)];
            return QVariant();
        default: break;
        }
    }
    return QTreeWidgetItem::data(column, role);
}

void CSchemeTreeItem::setData(int column, int role, const QVariant& value)
{
    if (column == 0) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // The same text again returns before emitDataChanged, so the view gets no needless
            // change notice.
            if (m_label == value.toString()) return;
            m_label = value.toString();
            emitDataChanged();
            return;
        case Qt::UserRole:
            m_data = value.toInt();
            emitDataChanged();
            return;
        case Qt::UserRole + 1:
            m_picture = value.toInt();
            emitDataChanged();
            return;
        case kSchemeNameRole: {
            const QByteArray name = value.toByteArray();
            // Unlike the roles above, this sends no change notice, so the view does not learn of a
            // new name.
            m_name.assign(name.constData(), static_cast<size_t>(name.size()));
            return;
        }
        default: break;
        }
    }
    QTreeWidgetItem::setData(column, role, value);
}

CSchemeTreeWidget::CSchemeTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(true);  // buttons and lines at the root
    setItemsExpandable(true);
    // No click or key opens an editor; that is left to the editItem call in BeginLabelEdit.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    // With this policy right button events reach the widget as plain mouse events, and
    // mouseReleaseEvent reports them.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setItemDelegate(new TrailingTextDelegate(this));
}

// The items point at the icons: they go first.
CSchemeTreeWidget::~CSchemeTreeWidget()
{
    // Reset first, so that an editor closing while the items go finds no edit item and closeEditor
    // emits nothing.
    m_editItem = nullptr;
    clear();
}

void CSchemeTreeWidget::SetImages(const CImageList& images)
{
    // Items hold the address of the vector, not of its elements, so refilling it is fine while
    // items exist.
    m_icons.clear();
    for (int i = 0; i < images.Count(); ++i) m_icons.push_back(images.Icon(i));
}

CSchemeTreeItem* CSchemeTreeWidget::NewItem(const std::string& label, const std::string& name, int itemData,
                                            int picture) const
{
    return new CSchemeTreeItem(label, name, itemData, picture, &m_icons);
}

void CSchemeTreeWidget::BeginLabelEdit(QTreeWidgetItem* item)
{
    if (!item) return;
    // An edit open on another item is ended and reported first, while m_editItem still names that
    // item.
    if (m_editItem && m_editItem != item) FinishLabelEdit();
    m_editItem = item;
    m_committed = false;
    m_committedText.clear();
    // Without this flag editItem would open no editor; DisallowLabelEdit takes it off again.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    scrollToItem(item);
    setCurrentItem(item);
    setFocus();
    editItem(item, 0);
    // A view that cannot open an editor (not shown yet) ends the edit at once with no text, so
    // the command still completes under its proposed name.
    if (!indexWidget(indexFromItem(item))) emit LabelEditEnded(item, QString());
}

void CSchemeTreeWidget::DisallowLabelEdit()
{
    if (m_editItem) m_editItem->setFlags(m_editItem->flags() & ~Qt::ItemIsEditable);
    m_editItem = nullptr;
}

void CSchemeTreeWidget::FinishLabelEdit()
{
    if (!m_editItem) return;
    const QModelIndex index = indexFromItem(m_editItem);
    if (QWidget* editor = indexWidget(index)) {
        // The order matters: commitData stores the text that closeEditor then reports. Closing
        // alone would report an empty one.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QTreeWidgetItem* CSchemeTreeWidget::ItemAtContent(const QPoint& pos) const
{
    const QModelIndex index = HitItemContent(this, pos);
    return index.isValid() ? itemFromIndex(index) : nullptr;
}

// The typed text is kept here, not written into the item: the end-of-edit rule decides the label.
void CSchemeTreeWidget::commitData(QWidget* editor)
{
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        m_committedText = line->text();
        m_committed = true;
    }
}

void CSchemeTreeWidget::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTreeWidgetItem* item = m_editItem;
    const QString text = m_committed ? m_committedText : QString();
    // No moving on to a next item: only the item a command chose is ever edited.
    QTreeWidget::closeEditor(
        editor, hint == QAbstractItemDelegate::RevertModelCache ? hint : QAbstractItemDelegate::NoHint);
    if (!item) return;
    // Reset before the signal, so a receiver that starts another edit does not find the old text;
    // item and text are local copies by now.
    m_committed = false;
    m_committedText.clear();
    emit LabelEditEnded(item, text);
}

void CSchemeTreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        emit RightButtonReleased(ItemAtContent(event->position().toPoint()), event->globalPosition().toPoint());
}
