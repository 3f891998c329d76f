// A tree that takes materials dragged from the material manager: the drag events over its
// viewport, handled the same way by every tree that accepts them.
#pragma once

#include <QPoint>
#include <functional>

class QEvent;

// For a drag of a material: entering is accepted (so the moves are seen), a move is accepted
// over a drop target only, and a drop on a target calls drop(pos, materialId) and is accepted.
// Returns false for events that are not drags of a material, which the caller handles as usual.
bool HandleMaterialDragEvent(QEvent* event, const std::function<bool(const QPoint&)>& isTarget,
                             const std::function<void(const QPoint&, int)>& drop);
