/*
 * Turns label editing and dragging in the list's views into signals for a listener. The delegate
 * lets Qt build the line edit but writes nothing into the model; what was typed goes out by signal
 * when the editor is destroyed. Both views hand their drags to one shared function, which asks the
 * callback, announces the start, runs the drag and announces its end.
 */
#include "material/MaterialListViews.h"

#include <QDrag>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <algorithm>

MaterialLabelDelegate::MaterialLabelDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* MaterialLabelDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    emit labelEditBegun(index.row());
    return QStyledItemDelegate::createEditor(parent, option, index);
}

// Does nothing, so a commit leaves the model as it was; destroyEditor reports the text instead.
void MaterialLabelDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

void MaterialLabelDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // Text, row and id are taken before the base class gets the editor to destroy. The signal
    // comes after that call, so a listener may react without the old editor in its way.
    const QString text = qobject_cast<QLineEdit*>(editor) ? static_cast<QLineEdit*>(editor)->text() : QString();
    const int row = index.row();
    const int id = index.isValid() ? index.data(Qt::UserRole).toInt() : -1;
    QStyledItemDelegate::destroyEditor(editor, index);
    if (index.isValid()) emit labelEditEnded(row, id, text);
    else emit labelEditCancelled();
}

QSize MaterialLabelDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    if (m_maxWidth > 0 && s.width() > m_maxWidth) s.setWidth(m_maxWidth);
    return s;
}

bool MaterialLabelDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* editor = qobject_cast<QWidget*>(watched);
        if (editor && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // Returning true keeps the base class from handling the same Enter again.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

namespace {
// Drags the material of the view's current item when mayDrag allows it; started and finished
// hear of it (finished only while the view still exists).
void StartMaterialDrag(QAbstractItemView* view, const std::function<bool()>& mayDrag,
                       const std::function<void(int)>& started, const std::function<void()>& finished)
{
    const QModelIndex index = view->currentIndex();
    if (!index.isValid() || !mayDrag || !mayDrag()) return;
    // Data and picture come from column 0, so a drag begun on another report column carries the
    // same material.
    QMimeData* data = view->model()->mimeData({index.siblingAtColumn(0)});
    if (!data) return;
    started(index.row());
    // exec runs an event loop in which the view can be deleted. The guarded pointer is null then,
    // and finished, which captured the view, is not called.
    QPointer<QAbstractItemView> alive(view);
    auto* drag = new QDrag(view);
    drag->setMimeData(data);
    const QPixmap picture = index.siblingAtColumn(0).data(Qt::DecorationRole).value<QPixmap>();
    if (!picture.isNull()) {
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(0, 0));
    }
    drag->exec(Qt::CopyAction);
    if (alive) finished();
}
}  // namespace

MaterialIconView::MaterialIconView(QWidget* parent) : QListView(parent) {}

QRect MaterialIconView::visualRect(const QModelIndex& index) const
{
    QRect r = QListView::visualRect(index);
    // Only mode 1 narrows the cell: 200 pixels with a label needing 70 become 70, and a wider hint
    // never enlarges it.
    if (m_viewMode == 1 && r.isValid()) r.setWidth(std::min(r.width(), sizeHintForIndex(index).width()));
    return r;
}

void MaterialIconView::startDrag(Qt::DropActions)
{
    StartMaterialDrag(
        this, m_mayDrag, [this](int row) { emit dragStarted(row); }, [this] { emit dragFinished(); });
}

MaterialReportView::MaterialReportView(QWidget* parent) : QTreeView(parent) {}

void MaterialReportView::startDrag(Qt::DropActions)
{
    StartMaterialDrag(
        this, m_mayDrag, [this](int row) { emit dragStarted(row); }, [this] { emit dragFinished(); });
}
