#include "material/MaterialListViews.h"

#include <QDrag>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <algorithm>

#include "material/CDlgFaceStyleManager.h"
#include "material/MaterialListModel.h"

MaterialLabelDelegate::MaterialLabelDelegate(CDlgFaceStyleManager* manager, QObject* parent)
    : QStyledItemDelegate(parent), m_manager(manager)
{
}

QWidget* MaterialLabelDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    m_manager->BeginLabelEdit(index.row());
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void MaterialLabelDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

void MaterialLabelDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    const QString text = qobject_cast<QLineEdit*>(editor) ? static_cast<QLineEdit*>(editor)->text() : QString();
    const int row = index.row();
    const int id = index.isValid() ? index.data(Qt::UserRole).toInt() : -1;
    QStyledItemDelegate::destroyEditor(editor, index);
    if (index.isValid()) m_manager->EndLabelEdit(row, id, text);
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
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void StartMaterialDrag(QAbstractItemView* view, CDlgFaceStyleManager* manager)
{
    const QModelIndex index = view->currentIndex();
    if (!index.isValid() || !manager->CanStartDrag()) return;
    QMimeData* data = view->model()->mimeData({index.siblingAtColumn(0)});
    if (!data) return;
    manager->DragStarted(index.row());
    QPointer<CDlgFaceStyleManager> alive(manager);
    auto* drag = new QDrag(view);
    drag->setMimeData(data);
    const QPixmap picture = index.siblingAtColumn(0).data(Qt::DecorationRole).value<QPixmap>();
    if (!picture.isNull()) {
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(0, 0));
    }
    drag->exec(Qt::CopyAction);
    if (alive) manager->DragFinished();
}

MaterialIconView::MaterialIconView(CDlgFaceStyleManager* manager, QWidget* parent)
    : QListView(parent), m_manager(manager)
{
}

QRect MaterialIconView::visualRect(const QModelIndex& index) const
{
    QRect r = QListView::visualRect(index);
    if (m_viewMode == 1 && r.isValid()) r.setWidth(std::min(r.width(), sizeHintForIndex(index).width()));
    return r;
}

void MaterialIconView::startDrag(Qt::DropActions) { StartMaterialDrag(this, m_manager); }

MaterialReportView::MaterialReportView(CDlgFaceStyleManager* manager, QWidget* parent)
    : QTreeView(parent), m_manager(manager)
{
}

void MaterialReportView::startDrag(Qt::DropActions) { StartMaterialDrag(this, m_manager); }
