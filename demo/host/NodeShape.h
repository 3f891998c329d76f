// A node's footprint on the ground plan, in scene coordinates (metres, x east, y north): a
// polygon (buildings, water, terrain, zones), a polyline with a width (roads, markings, kerbs)
// or a point with a radius (lamps, signs, trees). Groups carry none; their extent is the union
// of their descendants'.
//
// JSON (a node's "shape"; exactly one of polygon, polyline, point):
//   { "polygon":  [[x, y], [x, y], [x, y], ...],   at least three corners
//     "polyline": [[x, y], [x, y], ...],            at least two points, with "width" > 0
//     "point":    [x, y],                           with "radius" > 0
//     "height": 12,        optional, >= 0: how far it stands up (buildings, lamps, trees)
//     "elevation": 5 }     optional, >= 0: the height of its base (a bridge deck, a roof)
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QPointF>
#include <QString>
#include <vector>

namespace QorVexaDemo {
struct NodeShape {
    enum class Kind { None, Polygon, Polyline, Point };
    Kind kind = Kind::None;
    std::vector<QPointF> points;  // one for a point
    double width = 0;             // polyline
    double radius = 0;            // point
    double height = 0;
    double elevation = 0;

    bool IsEmpty() const { return kind == Kind::None; }
    double Top() const { return elevation + height; }
};

// Reads a "shape" value. An absent or null value is no shape (true); anything malformed answers
// false with the reason in why and leaves shape empty.
bool ReadNodeShape(const QJsonValue& value, NodeShape* shape, QString* why);
// The JSON of a shape that is not empty, as ReadNodeShape reads it.
QJsonObject NodeShapeToJson(const NodeShape& shape);
}  // namespace QorVexaDemo
