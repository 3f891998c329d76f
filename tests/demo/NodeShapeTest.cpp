// Footprints in the scene document: what is read, what is refused, old documents.
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "HostFixture.h"
#include "host/MemoryHost.h"
#include "host/NodeShape.h"
#include "host/SceneDocument.h"

using QorVexaDemo::NodeShape;
using QorVexaDemo::ReadNodeShape;

namespace {
// Checks footprints at two levels: ReadNodeShape on single JSON values, and whole documents loaded
// through MemoryHost. Json wraps its text in an object, because a bare value such as 5 is no
// document for QJsonDocument, and takes the value out again. WithShapes puts footprints into the
// fixture document for the load and save tests. A bad shape makes the reader fail with a reason,
// while a document holding one still loads, with a warning and an empty footprint on that node.
QJsonValue Json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray("{\"v\":") + text + "}").object().value(QLatin1String("v"));
}

// Works by text replacement, so the search strings must match FixtureJson to the space; without a
// match the node silently stays without a shape. The argument goes to m1, which the tests read as
// Id(3).
QByteArray WithShapes(const char* houseShape)
{
    QByteArray json = FixtureJson();
    json.replace("\"name\": \"m1\", \"kind\": 1, \"modelType\": \"T1\"",
                 QByteArray("\"name\": \"m1\", \"kind\": 1, \"modelType\": \"T1\", \"shape\": ") + houseShape);
    // m4, read as Id(8), gets the same valid point each time, as a control beside whatever m1 is
    // given.
    json.replace(
        "\"name\": \"m4\", \"kind\": 1, \"modelType\": \"T2\"",
        "\"name\": \"m4\", \"kind\": 1, \"modelType\": \"T2\", \"shape\": {\"point\": [5, 6], \"radius\": 2}");
    return json;
}
}  // namespace

TEST(NodeShapeReader, ReadsPolygonsPolylinesAndPoints)
{
    // Measures missing from the JSON are expected as 0, as with the polygon's width, radius and
    // elevation.
    struct Case {
        const char* json;
        NodeShape::Kind kind;
        size_t points;
        double width, radius, height, elevation;
    } cases[] = {
        {R"({"polygon": [[0,0],[10,0],[10,8]], "height": 12})", NodeShape::Kind::Polygon, 3, 0, 0, 12, 0},
        {R"({"polyline": [[0,0],[100,0],[100,50]], "width": 7.5})", NodeShape::Kind::Polyline, 3, 7.5, 0, 0, 0},
        {R"({"point": [3,4], "radius": 0.5, "height": 9, "elevation": 5})", NodeShape::Kind::Point, 1, 0, 0.5, 9,
         5},
    };
    for (const Case& c : cases) {
        NodeShape s;
        QString why;
        ASSERT_TRUE(ReadNodeShape(Json(c.json), &s, &why)) << c.json << ": " << why.toStdString();
        EXPECT_EQ(s.kind, c.kind) << c.json;
        EXPECT_EQ(s.points.size(), c.points) << c.json;
        EXPECT_DOUBLE_EQ(s.width, c.width) << c.json;
        EXPECT_DOUBLE_EQ(s.radius, c.radius) << c.json;
        EXPECT_DOUBLE_EQ(s.height, c.height) << c.json;
        // Elevation lifts the whole shape: the point with height 9 and elevation 5 has its top at
        // 14.
        EXPECT_DOUBLE_EQ(s.Top(), c.height + c.elevation) << c.json;
        // Written back, it reads the same.
        NodeShape again;
        ASSERT_TRUE(ReadNodeShape(QorVexaDemo::NodeShapeToJson(s), &again, &why)) << c.json;
        EXPECT_EQ(again.points, s.points) << c.json;
        EXPECT_DOUBLE_EQ(again.Top(), s.Top()) << c.json;
    }
    NodeShape none;
    // A null value means no shape was given: it is accepted, leaves the shape empty and needs no
    // place for a reason.
    EXPECT_TRUE(ReadNodeShape(QJsonValue(), &none, nullptr));
    EXPECT_TRUE(none.IsEmpty());
}

TEST(NodeShapeReader, RefusesMalformedShapesWithAReason)
{
    // The short lists sit one below the minimum: two points for a polygon, one for a polyline. A
    // polyline also needs a width above zero and a point needs a radius; two kinds in one shape
    // are refused as well.
    const char* cases[] = {
        "5",
        R"({})",
        R"({"polygon": [[0,0],[1,1]]})",
        R"({"polygon": [[0,0],[1,1],["a",2]]})",
        R"({"polygon": [[0,0],[1,1],[2]]})",
        R"({"polyline": [[0,0],[1,1]]})",
        R"({"polyline": [[0,0],[1,1]], "width": 0})",
        R"({"polyline": [[0,0]], "width": 3})",
        R"({"point": [0,0]})",
        R"({"point": [0,0], "radius": -1})",
        R"({"point": [0,0,0], "radius": 1})",
        R"({"point": [0,0], "radius": 1, "height": -2})",
        R"({"point": [0,0], "radius": 1, "elevation": "high"})",
        R"({"point": [0,0], "radius": 1, "polygon": [[0,0],[1,0],[1,1]]})",
    };
    for (const char* c : cases) {
        NodeShape s;
        QString why;
        EXPECT_FALSE(ReadNodeShape(Json(c), &s, &why)) << c;
        EXPECT_FALSE(why.isEmpty()) << c;
        // A refusal must not leave a half-read shape, for instance the two good points before
        // ["a",2].
        EXPECT_TRUE(s.IsEmpty()) << c;
    }
}

TEST(NodeShapeDocument, AMalformedShapeIsReportedWithItsNodePathAndTheRestLoads)
{
    MemoryHost host;
    QString error;
    ASSERT_TRUE(host.LoadJson(WithShapes(R"({"polygon": [[0,0],[1,1]]})"), QString(), QString(), &error))
        << error.toStdString();
    const QStringList warnings = host.LoadWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("R.A.m1"))) << warnings.first().toStdString();
    // The node is there for the host interface, only without a footprint; the others keep theirs.
    NodeInfo info;
    EXPECT_TRUE(host.GetNodeInfo(Id(3), &info));
    EXPECT_TRUE(host.Document()->Find(Id(3))->shape.IsEmpty());
    EXPECT_EQ(host.Document()->Find(Id(8))->shape.kind, NodeShape::Kind::Point);
}

TEST(NodeShapeDocument, OldDocumentsLoadWithoutShapesAndShapesSurviveASave)
{
    MemoryHost old;
    LoadFixture(old);
    EXPECT_TRUE(old.LoadWarnings().isEmpty());
    // Covers nodes with and without a model: a missing shape is neither an error nor a warning.
    for (uint32_t n = 1; n <= 9; ++n) EXPECT_TRUE(old.Document()->Find(Id(n))->shape.IsEmpty()) << n;

    MemoryHost shaped;
    QString error;
    ASSERT_TRUE(shaped.LoadJson(WithShapes(R"({"polyline": [[0,0],[20,0]], "width": 4, "height": 1})"), QString(),
                                QString(), &error));
    MemoryHost again;
    // Loading the saved text into a second host shows that the shapes were really written, since
    // this host has no other source for them.
    ASSERT_TRUE(again.LoadJson(shaped.ToJson(), QString(), QString(), &error)) << error.toStdString();
    const NodeShape& road = again.Document()->Find(Id(3))->shape;
    EXPECT_EQ(road.kind, NodeShape::Kind::Polyline);
    EXPECT_DOUBLE_EQ(road.width, 4);
    // The last point also shows that the order of the points is kept.
    EXPECT_EQ(road.points.back(), QPointF(20, 0));
    EXPECT_DOUBLE_EQ(again.Document()->Find(Id(8))->shape.radius, 2);
}
