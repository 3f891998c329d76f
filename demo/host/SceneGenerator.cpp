/*
 * Builds a large scene of a chosen size by adding generated city blocks to the sample scene's
 * materials, schemes and water. One Budget is shared by all groups and counts down with each node,
 * so generation stops exactly at the requested number, even in the middle of a block. Nodes are
 * taken depth first, in the order Block creates them. Generated nodes carry no ids;
 * SceneDocument::FromJson assigns them on load.
 */
#include "host/SceneGenerator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "host/SampleScene.h"

namespace QorVexaDemo {
namespace {
constexpr double kBlock = 100;  // metres between road centre lines
constexpr double kRoadWidth = 12;
constexpr double kGridLeft = 400;  // east of the sample's water
constexpr int kNodesPerBlock = 35;

// Ground coordinates as a two-element array, the form used for the points of the shapes below.
QJsonArray Point(double x, double y) { return QJsonArray{x, y}; }

// Corners in order around the rectangle, without repeating the first.
QJsonArray Rect(double x0, double y0, double x1, double y1)
{
    return QJsonArray{Point(x0, y0), Point(x1, y0), Point(x1, y1), Point(x0, y1)};
}

// Hands out nodes until the budget is spent.
class Budget {
public:
    explicit Budget(int nodes) : m_left(nodes) {}
    bool Take() { return m_left > 0 ? (--m_left, true) : false; }
    int Left() const { return m_left; }

private:
    int m_left;
};

// Empty modelType and shape are left out, so a group node holds just its name and kind.
QJsonObject Node(const QString& name, int kind, const QString& modelType = QString(),
                 const QJsonObject& shape = {})
{
    QJsonObject o{{QStringLiteral("name"), name}, {QStringLiteral("kind"), kind}};
    if (!modelType.isEmpty()) o.insert(QStringLiteral("modelType"), modelType);
    if (!shape.isEmpty()) o.insert(QStringLiteral("shape"), shape);
    return o;
}

// value() returns a copy of the array, so the longer array has to be inserted again or the child
// would be lost.
void Add(QJsonObject& parent, const QJsonObject& child)
{
    QJsonArray children = parent.value(QStringLiteral("children")).toArray();
    children.append(child);
    parent.insert(QStringLiteral("children"), children);
}

// A group under which every child is taken from the budget; empty groups are left out.
class Group {
public:
    // Takes its own node on construction, so the order in which Block declares its groups decides
    // which still get one when the budget runs low.
    Group(Budget& budget, const QString& name, const QString& scheme = QString())
        : m_budget(budget), m_ok(budget.Take()), m_node(Node(name, 0))
    {
        if (!scheme.isEmpty()) m_node.insert(QStringLiteral("scheme"), scheme);
    }
    bool Ok() const { return m_ok; }
    void Leaf(const QString& name, const QString& type, const QJsonObject& shape)
    {
        if (m_ok && m_budget.Take()) Add(m_node, Node(name, 1, type, shape));
    }
    // Copies g as it is now, so call this after g has received its own children; later additions
    // to g would not appear in the parent.
    void Child(const Group& g)
    {
        if (g.m_ok) Add(m_node, g.m_node);
    }
    const QJsonObject& Json() const { return m_node; }

private:
    Budget& m_budget;
    bool m_ok;
    QJsonObject m_node;
};

// One block with its lower left road crossing at (x, y). A full one takes 35 nodes: 1 for itself,
// 5 for roads, 19 for buildings (a group and six houses of 3) and 10 for plants. kNodesPerBlock
// must follow changes here.
QJsonObject Block(Budget& budget, int index, double x, double y)
{
    Group block(budget, QString::fromUtf16(u"街区_%1").arg(index));
    Group roads(budget, QString::fromUtf16(u"道路"), QString::fromUtf16(u"城市道路方案"));
    const double e = 0.05;
    // Only the lower and left roads are drawn; neighbouring blocks supply the other two sides, so
    // no road is laid twice.
    roads.Leaf(
        QString::fromUtf16(u"路面_1"), QString::fromUtf16(u"沥青路面"),
        {{"polyline", QJsonArray{Point(x, y), Point(x + kBlock, y)}}, {"width", kRoadWidth}, {"elevation", e}});
    roads.Leaf(
        QString::fromUtf16(u"路面_2"), QString::fromUtf16(u"沥青路面"),
        {{"polyline", QJsonArray{Point(x, y), Point(x, y + kBlock)}}, {"width", kRoadWidth}, {"elevation", e}});
    for (int i = 0; i < 2; ++i)
        roads.Leaf(QString::fromUtf16(u"路灯_%1").arg(i + 1), QString::fromUtf16(u"路灯杆"),
                   {{"point", Point(x + 25 + 50 * i, y + kRoadWidth / 2 + 1)}, {"radius", 0.6}, {"height", 9}});
    block.Child(roads);

    Group buildings(budget, QString::fromUtf16(u"建筑"), QString::fromUtf16(u"城市建筑方案"));
    // Half the road plus a 4 metre margin, so building starts at x + 10. Three columns 29 apart
    // and 24 wide end at x + 92, short of the next road's edge at x + 94.
    const double inner = x + kRoadWidth / 2 + 4, base = y + kRoadWidth / 2 + 4;
    for (int i = 0; i < 6; ++i) {
        // Heights run from 12 to 41 and are computed, not random, so the same call gives the same
        // scene. Block 1 starts with 12 + 7 = 19.
        const double bx = inner + (i % 3) * 29, by = base + (i / 3) * 52, h = 12 + (index * 7 + i * 5) % 30;
        Group house(budget, QString::fromUtf16(u"楼_%1").arg(i + 1));
        house.Leaf(QString::fromUtf16(u"墙体"), QString::fromUtf16(u"墙体"),
                   {{"polygon", Rect(bx, by, bx + 24, by + 22)}, {"height", h}});
        house.Leaf(
            QString::fromUtf16(u"屋顶"), QString::fromUtf16(u"屋顶"),
            {{"polygon", Rect(bx + 0.8, by + 0.8, bx + 23.2, by + 21.2)}, {"height", 0.8}, {"elevation", h}});
        buildings.Child(house);
    }
    block.Child(buildings);

    Group plants(budget, QString::fromUtf16(u"植物"), QString::fromUtf16(u"植物方案"));
    // The lawn fills the gap between the two house rows, which end at base + 22 and resume at base
    // + 52; the trees stand along its middle.
    plants.Leaf(QString::fromUtf16(u"草坪_1"), QString::fromUtf16(u"草坪"),
                {{"polygon", Rect(inner, base + 24, inner + 82, base + 48)}});
    for (int i = 0; i < 8; ++i)
        plants.Leaf(QString::fromUtf16(u"树_%1").arg(i + 1), QString::fromUtf16(u"乔木"),
                    {{"point", Point(inner + 6 + i * 10, base + 36)}, {"radius", 3}, {"height", 8}});
    block.Child(plants);
    return block.Json();
}

// Counts the node itself and everything below it.
int Count(const QJsonObject& node)
{
    int n = 1;
    for (const QJsonValue& c : node.value(QStringLiteral("children")).toArray()) n += Count(c.toObject());
    return n;
}
}  // namespace

// The root is always written, so nodes of 1 or less gives the root alone; otherwise the result has
// exactly nodes nodes.
QByteArray GenerateSceneJson(int nodes)
{
    QJsonObject top = QJsonDocument::fromJson(SampleSceneJson()).object();
    const QJsonObject sampleRoot = top.value(QStringLiteral("root")).toObject();
    QJsonObject root = sampleRoot;
    root.remove(QStringLiteral("children"));
    root.remove(QStringLiteral("id"));
    // One node is set aside for the root.
    Budget budget(nodes - 1);
    // The sample's water, so the water models keep their nodes.
    for (const QJsonValue& c : sampleRoot.value(QStringLiteral("children")).toArray())
        if (c.toObject().value(QStringLiteral("name")).toString() == QString::fromUtf16(u"水域") &&
            Count(c.toObject()) <= budget.Left()) {
            // The water is taken whole or not at all, and its nodes are then deducted from the
            // budget.
            Add(root, c.toObject());
            for (int i = Count(c.toObject()); i > 0; --i) budget.Take();
        }
    // Rounds up: 100 nodes left give 134 / 35 = 3 blocks and a grid 2 wide, at (400, 0), (500, 0)
    // and (400, -100). The third block gets the last 30 nodes. These numbers only shape the grid;
    // the budget ends the loop.
    const int blocks = std::max(1, (budget.Left() + kNodesPerBlock - 1) / kNodesPerBlock);
    const int side = static_cast<int>(std::ceil(std::sqrt(double(blocks))));
    for (int i = 0; budget.Left() > 0; ++i)
        Add(root, Block(budget, i + 1, kGridLeft + (i % side) * kBlock, -(i / side) * kBlock));
    top.insert(QStringLiteral("root"), root);
    // No folder of its own: the demo paints the sample's pictures into its working folder.
    top.insert(QStringLiteral("textureFolder"), QString());
    return QJsonDocument(top).toJson(QJsonDocument::Compact);
}
}  // namespace QorVexaDemo
