/*
 * Sorts drag events into material drags, which it answers itself, and everything else, which it
 * leaves to the caller by returning false.
 */
#include "material/MaterialDropTarget.h"

#include <QDragMoveEvent>
#include <QDropEvent>

#include "material/MaterialListModel.h"

bool HandleMaterialDragEvent(QEvent* event, const std::function<bool(const QPoint&)>& isTarget,
                             const std::function<void(const QPoint&, int)>& drop)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both types.
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (MaterialIdFromMime(e->mimeData()) == -1) return false;
        if (event->type() == QEvent::DragEnter || isTarget(e->position().toPoint())) {
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else {
            e->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        const int id = MaterialIdFromMime(e->mimeData());
        if (id == -1) return false;
        const QPoint pos = e->position().toPoint();
        if (!isTarget(pos)) {
            // Refused but still reported as handled, so the caller does not process the drop
            // again.
            e->ignore();
            return true;
        }
        e->setDropAction(Qt::CopyAction);
        e->accept();
        // Runs after the event is accepted, with the position in the coordinates isTarget was
        // given.
        drop(pos, id);
        return true;
    }
    default: return false;
    }
}
