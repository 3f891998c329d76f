/*
 * Converts a node's footprint between its JSON form and NodeShape. ReadNodeShape decides which of
 * the three kinds is present, then reads coordinates through ReadPoints or ReadPoint and sizes
 * through ReadMeasure, and refuses the whole shape at the first bad value. NodeShapeToJson goes
 * the other way and leaves out what reading would restore by default. The functions share no
 * state.
 */
#include "host/NodeShape.h"

#include <QJsonArray>
#include <cmath>

#include "app/DemoText.h"
#include "platform/GbkText.h"

namespace QorVexaDemo {
namespace {
QString Text(const char* gbk) { return T(gbk); }

bool ReadPoint(const QJsonValue& v, QPointF* p)
{
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != 2 || !a.at(0).isDouble() || !a.at(1).isDouble()) return false;
    const double x = a.at(0).toDouble(), y = a.at(1).toDouble();
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    *p = QPointF(x, y);
    return true;
}

// Accepts exactly two finite numbers; *p is untouched on failure.
bool ReadPoints(const QJsonValue& v, size_t least, std::vector<QPointF>* out)
{
    if (!v.isArray()) return false;
    for (const QJsonValue& item : v.toArray()) {
        QPointF p;
        if (!ReadPoint(item, &p)) return false;
        out->push_back(p);
    }
    // Counts everything in out, so out has to be empty on entry for the minimum to hold.
    return out->size() >= least;
}

// An optional number that must be finite and at least min (or above it when strict).
bool ReadMeasure(const QJsonObject& o, const char* key, bool required, bool strict, double* out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // Only a missing key counts as absent, and *out then keeps its default. An explicit null is
    // not a number and is refused below.
    if (v.isUndefined()) return !required;
    if (!v.isDouble() || !std::isfinite(v.toDouble())) return false;
    *out = v.toDouble();
    // *out is already overwritten when the range check fails, so callers must drop the target on
    // false.
    return strict ? *out > 0 : *out >= 0;
}

QJsonArray PointJson(const QPointF& p) { return QJsonArray{p.x(), p.y()}; }
}  // namespace

bool ReadNodeShape(const QJsonValue& value, NodeShape* shape, QString* why)
{
    *shape = NodeShape();
    if (value.isUndefined() || value.isNull()) return true;
    // Clears the shape again and hands over the reason; why may be null.
    auto fail = [&](const char* reason) {
        *shape = NodeShape();
        if (why) *why = Text(reason);
        return false;
    };
    if (!value.isObject()) return fail("形状必须是 JSON 对象");
    const QJsonObject o = value.toObject();
    const bool polygon = o.contains(QLatin1String("polygon")), polyline = o.contains(QLatin1String("polyline")),
               point = o.contains(QLatin1String("point"));
    // An object with both polygon and point adds up to 2, one with only a height to 0; both are
    // refused.
    if (int(polygon) + int(polyline) + int(point) != 1)
        return fail("形状必须且只能是 polygon、polyline、point 之一");
    // Filled apart from *shape, so a failure halfway leaves no partly read shape with the caller.
    NodeShape s;
    if (polygon) {
        s.kind = NodeShape::Kind::Polygon;
        if (!ReadPoints(o.value(QLatin1String("polygon")), 3, &s.points))
            return fail("polygon 须有至少三个 [x, y] 坐标");
    } else if (polyline) {
        s.kind = NodeShape::Kind::Polyline;
        if (!ReadPoints(o.value(QLatin1String("polyline")), 2, &s.points))
            return fail("polyline 须有至少两个 [x, y] 坐标");
        if (!ReadMeasure(o, "width", true, true, &s.width)) return fail("polyline 须有大于 0 的 width");
    } else {
        s.kind = NodeShape::Kind::Point;
        s.points.resize(1);
        if (!ReadPoint(o.value(QLatin1String("point")), &s.points[0])) return fail("point 须是一个 [x, y] 坐标");
        if (!ReadMeasure(o, "radius", true, true, &s.radius)) return fail("point 须有大于 0 的 radius");
    }
    if (!ReadMeasure(o, "height", false, false, &s.height)) return fail("height 须是不小于 0 的数");
    if (!ReadMeasure(o, "elevation", false, false, &s.elevation)) return fail("elevation 须是不小于 0 的数");
    *shape = std::move(s);
    return true;
}

QJsonObject NodeShapeToJson(const NodeShape& shape)
{
    QJsonObject o;
    QJsonArray points;
    for (const QPointF& p : shape.points) points.append(PointJson(p));
    switch (shape.kind) {
    case NodeShape::Kind::None: return o;
    case NodeShape::Kind::Polygon: o.insert(QLatin1String("polygon"), points); break;
    case NodeShape::Kind::Polyline:
        o.insert(QLatin1String("polyline"), points);
        o.insert(QLatin1String("width"), shape.width);
        break;
    case NodeShape::Kind::Point:
        // Relies on a Point shape holding at least one point, as ReadNodeShape ensures; front() on
        // an empty vector is undefined.
        o.insert(QLatin1String("point"), PointJson(shape.points.front()));
        o.insert(QLatin1String("radius"), shape.radius);
        break;
    }
    // Zero is the default on reading, so leaving it out loses nothing.
    if (shape.height > 0) o.insert(QLatin1String("height"), shape.height);
    if (shape.elevation > 0) o.insert(QLatin1String("elevation"), shape.elevation);
    return o;
}
}  // namespace QorVexaDemo
