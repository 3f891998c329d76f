#include "host/SceneGenerator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "host/SampleScene.h"

namespace QorVexaDemo {
namespace {
constexpr double kBlock = 100;  // metres between road centre lines
constexpr double kRoadWidth = 12;
constexpr double kGridLeft = 400;  // east of the sample's water
constexpr int kNodesPerBlock = 35;

// The blocks are written straight as the compact text QJsonDocument gives for them (members in
// the order of their keys, numbers written as it writes them): as QJsonObject trees first, a
// million nodes take several times the time and memory of their text.
QByteArray Number(double v) { return QByteArray::number(v, 'g', QLocale::FloatingPointShortest); }

// Names and types here are plain text that needs no escapes.
QByteArray Text(const QString& s) { return '"' + s.toUtf8() + '"'; }

using Member = std::pair<const char*, QByteArray>;

QByteArray Object(std::vector<Member> members)
{
    std::sort(members.begin(), members.end(),
              [](const Member& a, const Member& b) { return std::strcmp(a.first, b.first) < 0; });
    QByteArray out = "{";
    for (const Member& m : members) {
        if (out.size() > 1) out += ',';
        out += '"' + QByteArray(m.first) + "\":" + m.second;
    }
    return out + '}';
}

QByteArray Point(double x, double y) { return '[' + Number(x) + ',' + Number(y) + ']'; }

QByteArray Rect(double x0, double y0, double x1, double y1)
{
    return '[' + Point(x0, y0) + ',' + Point(x1, y0) + ',' + Point(x1, y1) + ',' + Point(x0, y1) + ']';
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

// A group under which every child is taken from the budget; empty groups are left out, and a
// group without children has no "children" member.
class Group {
public:
    Group(Budget& budget, const QString& name, const QString& scheme = QString())
        : m_budget(budget), m_ok(budget.Take()), m_name(name), m_scheme(scheme)
    {
    }
    bool Ok() const { return m_ok; }
    void Leaf(const QString& name, const QString& type, const QByteArray& shape)
    {
        if (m_ok && m_budget.Take())
            Append(Object({{"name", Text(name)}, {"kind", "1"}, {"modelType", Text(type)}, {"shape", shape}}));
    }
    void Child(const Group& g)
    {
        if (g.m_ok) Append(g.Json());
    }
    QByteArray Json() const
    {
        std::vector<Member> members{{"name", Text(m_name)}, {"kind", "0"}};
        if (!m_scheme.isEmpty()) members.push_back({"scheme", Text(m_scheme)});
        if (!m_children.isEmpty()) members.push_back({"children", '[' + m_children + ']'});
        return Object(std::move(members));
    }

private:
    void Append(const QByteArray& child)
    {
        if (!m_children.isEmpty()) m_children += ',';
        m_children += child;
    }

    Budget& m_budget;
    bool m_ok;
    QString m_name, m_scheme;
    QByteArray m_children;
};

QByteArray Block(Budget& budget, int index, double x, double y)
{
    Group block(budget, QString::fromUtf16(u"街区_%1").arg(index));
    Group roads(budget, QString::fromUtf16(u"道路"), QString::fromUtf16(u"城市道路方案"));
    const double e = 0.05;
    roads.Leaf(QString::fromUtf16(u"路面_1"), QString::fromUtf16(u"沥青路面"),
               Object({{"polyline", '[' + Point(x, y) + ',' + Point(x + kBlock, y) + ']'},
                       {"width", Number(kRoadWidth)},
                       {"elevation", Number(e)}}));
    roads.Leaf(QString::fromUtf16(u"路面_2"), QString::fromUtf16(u"沥青路面"),
               Object({{"polyline", '[' + Point(x, y) + ',' + Point(x, y + kBlock) + ']'},
                       {"width", Number(kRoadWidth)},
                       {"elevation", Number(e)}}));
    for (int i = 0; i < 2; ++i)
        roads.Leaf(QString::fromUtf16(u"路灯_%1").arg(i + 1), QString::fromUtf16(u"路灯杆"),
                   Object({{"point", Point(x + 25 + 50 * i, y + kRoadWidth / 2 + 1)},
                           {"radius", Number(0.6)},
                           {"height", Number(9)}}));
    block.Child(roads);

    Group buildings(budget, QString::fromUtf16(u"建筑"), QString::fromUtf16(u"城市建筑方案"));
    const double inner = x + kRoadWidth / 2 + 4, base = y + kRoadWidth / 2 + 4;
    for (int i = 0; i < 6; ++i) {
        const double bx = inner + (i % 3) * 29, by = base + (i / 3) * 52, h = 12 + (index * 7 + i * 5) % 30;
        Group house(budget, QString::fromUtf16(u"楼_%1").arg(i + 1));
        house.Leaf(QString::fromUtf16(u"墙体"), QString::fromUtf16(u"墙体"),
                   Object({{"polygon", Rect(bx, by, bx + 24, by + 22)}, {"height", Number(h)}}));
        house.Leaf(QString::fromUtf16(u"屋顶"), QString::fromUtf16(u"屋顶"),
                   Object({{"polygon", Rect(bx + 0.8, by + 0.8, bx + 23.2, by + 21.2)},
                           {"height", Number(0.8)},
                           {"elevation", Number(h)}}));
        buildings.Child(house);
    }
    block.Child(buildings);

    Group plants(budget, QString::fromUtf16(u"植物"), QString::fromUtf16(u"植物方案"));
    plants.Leaf(QString::fromUtf16(u"草坪_1"), QString::fromUtf16(u"草坪"),
                Object({{"polygon", Rect(inner, base + 24, inner + 82, base + 48)}}));
    for (int i = 0; i < 8; ++i)
        plants.Leaf(
            QString::fromUtf16(u"树_%1").arg(i + 1), QString::fromUtf16(u"乔木"),
            Object(
                {{"point", Point(inner + 6 + i * 10, base + 36)}, {"radius", Number(3)}, {"height", Number(8)}}));
    block.Child(plants);
    return block.Json();
}

int Count(const QJsonObject& node)
{
    int n = 1;
    for (const QJsonValue& c : node.value(QStringLiteral("children")).toArray()) n += Count(c.toObject());
    return n;
}
}  // namespace

QByteArray GenerateSceneJson(int nodes)
{
    QJsonObject top = QJsonDocument::fromJson(SampleSceneJson()).object();
    const QJsonObject sampleRoot = top.value(QStringLiteral("root")).toObject();
    QJsonObject root = sampleRoot;
    root.remove(QStringLiteral("children"));
    root.remove(QStringLiteral("id"));
    Budget budget(nodes - 1);
    QJsonArray children;
    // The sample's water, so the water models keep their nodes.
    for (const QJsonValue& c : sampleRoot.value(QStringLiteral("children")).toArray())
        if (c.toObject().value(QStringLiteral("name")).toString() == QString::fromUtf16(u"水域") &&
            Count(c.toObject()) <= budget.Left()) {
            children.append(c.toObject());
            for (int i = Count(c.toObject()); i > 0; --i) budget.Take();
        }
    // The blocks' text takes the place of a marker in the text of the rest.
    const QString marker = QStringLiteral("\u0001blocks");
    QByteArray blockText;
    const int blocks = std::max(1, (budget.Left() + kNodesPerBlock - 1) / kNodesPerBlock);
    const int side = static_cast<int>(std::ceil(std::sqrt(double(blocks))));
    if (budget.Left() > 0) children.append(marker);
    for (int i = 0; budget.Left() > 0; ++i) {
        if (i > 0) blockText += ',';
        blockText += Block(budget, i + 1, kGridLeft + (i % side) * kBlock, -(i / side) * kBlock);
    }
    if (!children.isEmpty()) root.insert(QStringLiteral("children"), children);
    top.insert(QStringLiteral("root"), root);
    // No folder of its own: the demo paints the sample's pictures into its working folder.
    top.insert(QStringLiteral("textureFolder"), QString());
    QByteArray json = QJsonDocument(top).toJson(QJsonDocument::Compact);
    if (!blockText.isEmpty()) {
        // The marker as QJsonDocument writes it: ["..."] without the brackets.
        const QByteArray written = QJsonDocument(QJsonArray{marker}).toJson(QJsonDocument::Compact);
        const QByteArray markerText = written.mid(1, written.size() - 2);
        json.replace(json.indexOf(markerText), markerText.size(), blockText);
    }
    return json;
}
}  // namespace QorVexaDemo
