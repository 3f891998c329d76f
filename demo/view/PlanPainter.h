// Paints a PlanScene: the visible footprints in draw order with their fills and soft shadows,
// then the bounding boxes (dashed, with the node's name) and the highlight of a centred node.
// Level of detail: a pattern only where its tiles are big enough to see, a flat colour below
// that; shapes of a few pixels or less, and bars thinner than that along an axis, become the
// coverage they make, pixel by pixel, in draw order, so a city seen whole shows its blocks and
// roads rather than a moire.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <vector>

class QPainter;
class QSize;

namespace QorVexaDemo {
class PlanScene;

struct PlanBox {
    QRectF bounds;  // scene metres
    QString name;
};

struct PlanOverlay {
    std::vector<PlanBox> boxes;
    QRectF highlight;             // scene metres; empty: none
    qreal highlightStrength = 0;  // 1 just centred, fading to 0
    std::vector<QRectF> found;    // scene metres: the nodes a "where used" view of the module shows
};

// The transform from scene metres (y north) to view pixels (y down) that shows centre in the
// middle of a view of size at pixelsPerMetre.
QTransform PlanTransform(const QPointF& centre, double pixelsPerMetre, const QSize& size);

// Where the name labels of boxes (view pixels) go: each of the given size above its box's
// top-left corner, or below its bottom-left one, or moved further up, whichever first lies clear
// of the labels placed before it; boxes are taken in order.
std::vector<QRectF> PlaceBoxLabels(const std::vector<QRectF>& boxes, const std::vector<QSizeF>& labelSizes);

void PaintPlan(QPainter& painter, const PlanScene& scene, const QTransform& sceneToView, const QSize& size,
               const PlanOverlay& overlay);
}  // namespace QorVexaDemo
