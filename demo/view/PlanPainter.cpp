#include "view/PlanPainter.h"

#include <QPainter>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <vector>

#include "view/MarkLayer.h"
#include "view/PlanScene.h"

namespace QorVexaDemo {
namespace {
const QColor kGround(233, 230, 220);
const QColor kBoxColour(220, 60, 20);
const QColor kHighlightColour(255, 200, 0);
const QColor kFoundColour(200, 0, 200);
// The sun stands in the north-west: shadows fall to the south-east, this long per metre of height.
constexpr double kShadowPerMetre = 0.35;
constexpr double kMinPatternTilePx = 6;
constexpr int kMaxScaledTilePx = 1024;
constexpr double kMinShadowPx = 1.5;

// The fill's pattern for this scale. Up to a size, the picture is scaled to whole pixels per
// tile first, so the pattern reaches the view only moved, the painter's fast tiling case.
QBrush PatternAt(const PlanFill& fill, double pixelsPerMetre)
{
    const QRectF tile = fill.pattern.mapRect(QRectF(QPointF(0, 0), QSizeF(fill.texture.size())));
    const int w = qRound(tile.width() * pixelsPerMetre), h = qRound(tile.height() * pixelsPerMetre);
    // A tile that rounds to nothing or exceeds 1024 pixels a side uses the original picture, and
    // the painter does the scaling. This bounds the memory a scaled copy takes when zoomed in.
    if (w < 1 || h < 1 || w > kMaxScaledTilePx || h > kMaxScaledTilePx) {
        QBrush brush(fill.texture);
        brush.setTransform(fill.pattern);
        return brush;
    }
    QBrush brush(fill.texture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QTransform t;
    t.translate(fill.pattern.dx(), fill.pattern.dy());
    // One pixel of the scaled picture covers 1 / pixelsPerMetre metres, which the view's scale
    // turns back into one pixel. Rounding changes the repeat slightly: 1.03 m at 30 pixels per
    // metre is 30.9, so 31 pixels, repeating every 1.033 m.
    t.scale(1 / pixelsPerMetre, -1 / pixelsPerMetre);
    brush.setTransform(t);
    return brush;
}

void PaintShadow(QPainter& p, const PlanItem& item, const QTransform& base, double pixelsPerMetre)
{
    const double length = item.height * kShadowPerMetre;
    if (length * pixelsPerMetre < kMinShadowPx) return;
    // Two layers, the shorter one darker: a soft edge rather than a hard cut-out, so the edges
    // need no antialiasing (which would cost most of a frame when zoomed in).
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& [share, alpha] : {std::pair<double, int>{1.0, 34}, std::pair<double, int>{0.55, 40}}) {
        // The shift is applied before the base transform, so it is in scene metres, where minus y
        // is south. A height of 10 m gives layers shifted by 3.5 m and 1.925 m.
        p.setWorldTransform(QTransform::fromTranslate(length * share, -length * share) * base);
        p.fillPath(item.outline, QColor(0, 0, 0, alpha));
    }
    p.setWorldTransform(base);
    p.setRenderHint(QPainter::Antialiasing, smooth);
}

// The marks so far, in view pixels; the layer is empty after.
void LayDown(QPainter& p, MarkLayer& marks)
{
    if (marks.IsEmpty()) return;
    p.save();
    p.resetTransform();
    p.setOpacity(1.0);
    p.drawImage(marks.Bounds().topLeft(), marks.Picture());
    p.restore();
    marks.Clear();
}

// Each found node outlined, at least a few pixels across so that far out each still shows.
void PaintFound(QPainter& p, const QTransform& sceneToView, const PlanOverlay& overlay, const QSize& size)
{
    if (overlay.found.empty()) return;
    QColor fill = kFoundColour;
    fill.setAlpha(60);
    p.setPen(QPen(kFoundColour, 2));
    p.setBrush(fill);
    const QRectF view(QPointF(0, 0), QSizeF(size));
    for (const QRectF& bounds : overlay.found) {
        QRectF r = sceneToView.mapRect(bounds);
        if (r.width() < 6) r.adjust(-(6 - r.width()) / 2, 0, (6 - r.width()) / 2, 0);
        if (r.height() < 6) r.adjust(0, -(6 - r.height()) / 2, 0, (6 - r.height()) / 2);
        if (r.intersects(view)) p.drawRect(r);
    }
}

void PaintBoxes(QPainter& p, const QTransform& sceneToView, const PlanOverlay& overlay)
{
    QPen dashed(kBoxColour, 1.6, Qt::DashLine);
    std::vector<QRectF> boxes;
    std::vector<QSizeF> sizes;
    for (const PlanBox& box : overlay.boxes) {
        boxes.push_back(sceneToView.mapRect(box.bounds));
        sizes.push_back(p.fontMetrics().boundingRect(box.name).adjusted(-3, -1, 3, 1).size());
        p.setPen(dashed);
        p.setBrush(Qt::NoBrush);
        p.drawRect(boxes.back());
    }
    // The names after every box, so that no dashed line crosses a name.
    const std::vector<QRectF> labels = PlaceBoxLabels(boxes, sizes);
    for (size_t i = 0; i < labels.size(); ++i) {
        p.setPen(kBoxColour);
        p.setBrush(Qt::white);
        p.drawRect(labels[i]);
        p.drawText(labels[i], Qt::AlignCenter, overlay.boxes[i].name);
    }
    if (!overlay.highlight.isEmpty() && overlay.highlightStrength > 0) {
        QColor c = kHighlightColour;
        c.setAlphaF(float(overlay.highlightStrength));
        p.setPen(QPen(c, 4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(sceneToView.mapRect(overlay.highlight).adjusted(-4, -4, 4, 4));
    }
}
}  // namespace

std::vector<QRectF> PlaceBoxLabels(const std::vector<QRectF>& boxes, const std::vector<QSizeF>& labelSizes)
{
    std::vector<QRectF> placed;
    const auto clear = [&placed](const QRectF& r) {
        for (const QRectF& other : placed)
            if (other.intersects(r)) return false;
        return true;
    };
    for (size_t i = 0; i < boxes.size() && i < labelSizes.size(); ++i) {
        const QSizeF size = labelSizes[i];
        const QRectF above(QPointF(boxes[i].left(), boxes[i].top() - size.height()), size);
        QRectF at = above;
        if (!clear(at)) at = QRectF(boxes[i].bottomLeft(), size);
        // Up a label's height at a time: clear after at most as many steps as there are labels.
        for (size_t step = 1; !clear(at) && step <= placed.size() + 1; ++step)
            at = above.translated(0, -double(step) * size.height());
        placed.push_back(at);
    }
    return placed;
}

QTransform PlanTransform(const QPointF& centre, double pixelsPerMetre, const QSize& size)
{
    QTransform t;
    // Qt applies the last call first. With centre (100, 50), 2 pixels per metre and a view of 800
    // by 600, the point (110, 60) becomes (10, 10), then (20, -20), then (420, 280).
    t.translate(size.width() / 2.0, size.height() / 2.0);
    t.scale(pixelsPerMetre, -pixelsPerMetre);
    t.translate(-centre.x(), -centre.y());
    return t;
}

void PaintPlan(QPainter& p, const PlanScene& scene, const QTransform& sceneToView, const QSize& size,
               const PlanOverlay& overlay)
{
    p.save();
    p.fillRect(QRect(QPoint(0, 0), size), kGround);
    const double pixelsPerMetre = std::sqrt(std::abs(sceneToView.determinant()));
    const QRectF visible = sceneToView.inverted().mapRect(QRectF(QPointF(0, 0), QSizeF(size)));
    const std::vector<PlanItem>& items = scene.Items();
    const std::vector<PlanFill>& fills = scene.Fills();
    const std::vector<int>& order = scene.DrawOrder();
    std::vector<QBrush> patterns(fills.size());
    for (size_t i = 0; i < fills.size(); ++i)
        if (!fills[i].texture.isNull() && fills[i].tileMetres * pixelsPerMetre >= kMinPatternTilePx)
            patterns[i] = PatternAt(fills[i], pixelsPerMetre);
    p.setRenderHint(QPainter::Antialiasing, pixelsPerMetre >= 1.0);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setWorldTransform(sceneToView);
    p.setPen(Qt::NoPen);
    const std::vector<PlanMark>& marks = scene.Marks();
    MarkLayer dots(size);
    // A crowded scene seen from far out: what is small is in a density laid beforehand, and
    // only the larger items are gone through.
    const PlanDensity* density = scene.Density(1 / pixelsPerMetre);
    std::vector<int> positions;
    if (density) {
        const float least = float(kPlanMarkPx * density->texel);
        for (int pos : scene.BySize()) {
            const PlanMark& m = marks[size_t(pos)];
            if (m.size < least) break;
            if (!m.hidden && items[size_t(order[size_t(pos)])].bounds.intersects(visible))
                positions.push_back(pos);
        }
        std::sort(positions.begin(), positions.end());
    } else {
        positions = scene.Visible(visible);
    }
    std::vector<QRgb> flats(fills.size());
    for (size_t i = 0; i < fills.size(); ++i) flats[i] = fills[i].flat.rgb();
    // The plan's transform only scales and moves: a mark's corners map on their own.
    const bool plain = sceneToView.type() <= QTransform::TxScale;
    const double sx = sceneToView.m11(), sy = sceneToView.m22(), dx = sceneToView.dx(), dy = sceneToView.dy();
    for (int pos : positions) {
        const PlanMark& mark = marks[size_t(pos)];
        if (mark.hidden) continue;
        const PlanFill& fill = fills[size_t(mark.fill)];
        // Below a dot, or a thin bar along an axis (a road seen from far out), the marks are exact
        // enough and cannot alias.
        if (double(mark.size) * pixelsPerMetre < kPlanMarkPx) {
            const QRectF area(QPointF(double(mark.left), double(mark.bottom)),
                              QPointF(double(mark.right), double(mark.top)));
            const QRectF r = plain ? QRectF(QPointF(area.left() * sx + dx, area.top() * sy + dy),
                                            QPointF(area.right() * sx + dx, area.bottom() * sy + dy))
                                         .normalized()
                                   : sceneToView.mapRect(area);
            dots.Add(r, flats[size_t(mark.fill)], float(fill.opacity) * mark.cover);
            continue;
        }
        const PlanItem& item = items[size_t(order[size_t(pos)])];
        // Marks drawn so far that this shape lies over go down first: the draw order holds.
        if (!dots.IsEmpty() && dots.Bounds().intersects(sceneToView.mapRect(item.bounds).toAlignedRect()))
            LayDown(p, dots);
        p.setOpacity(fill.opacity);
        PaintShadow(p, item, sceneToView, pixelsPerMetre);
        const QBrush& pattern = patterns[size_t(item.fill)];
        if (pattern.style() != Qt::NoBrush) p.fillPath(item.outline, pattern);
        else p.fillPath(item.outline, fill.flat);
    }
    p.setOpacity(1.0);
    p.resetTransform();
    if (density) {
        const QRectF target = sceneToView.mapRect(density->area);
        const QSize wanted = target.size().toSize();
        if (density->shown.size() != wanted)
            density->shown = density->picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawImage(target.topLeft().toPoint(), density->shown);
    }
    LayDown(p, dots);
    p.setRenderHint(QPainter::Antialiasing, true);
    PaintFound(p, sceneToView, overlay, size);
    PaintBoxes(p, sceneToView, overlay);
    p.restore();
}
}  // namespace QorVexaDemo
