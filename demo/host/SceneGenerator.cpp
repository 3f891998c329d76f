#include "host/SceneGenerator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "host/SampleScene.h"

namespace QorVexaDemo {
namespace {
constexpr double kBlock = 100;  // metres between road centre lines
constexpr double kRoadWidth = 12;
constexpr double kGridLeft = 400;  // east of the sample's water
constexpr int kNodesPerBlock = 35;
constexpr int kBytesPerNode = 110;  // of text, a little more than a block takes

// The blocks are written straight into the document's text, as the compact text QJsonDocument
// gives for them: members in the order of their keys, numbers as it writes them. As QJsonObject
// trees first, a million nodes take several times the time and memory of their text.
class Writer {
public:
    explicit Writer(QByteArray& out) : m_out(out) {}
    Writer& operator<<(const char* text) { return m_out += text, *this; }
    Writer& operator<<(const QByteArray& text) { return m_out += text, *this; }
    Writer& operator<<(double v)
    {
        return m_out += QByteArray::number(v, 'g', QLocale::FloatingPointShortest), *this;
    }
    Writer& Point(double x, double y) { return *this << "[" << x << "," << y << "]"; }
    Writer& Rect(double x0, double y0, double x1, double y1)
    {
        *this << "[";
        Point(x0, y0) << ",";
        Point(x1, y0) << ",";
        Point(x1, y1) << ",";
        return Point(x0, y1) << "]";
    }
    QByteArray& Out() { return m_out; }

private:
    QByteArray& m_out;
};

// A name or type as JSON text: these need no escapes.
QByteArray Text(const char16_t* s) { return '"' + QString::fromUtf16(s).toUtf8() + '"'; }
QByteArray Text(const char16_t* prefix, int n)
{
    return '"' + QString::fromUtf16(prefix).toUtf8() + QByteArray::number(n) + '"';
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

// A group under which every child is taken from the budget, written as its children come:
// open, leaves and subgroups, Close. A group the budget has no node for is left out, and one
// without children has no "children" member.
class Group {
public:
    Group(Budget& budget, Writer& w, Group* parent, const QByteArray& name, const QByteArray& scheme = {})
        : m_budget(budget), m_w(w), m_ok(budget.Take()), m_name(name), m_scheme(scheme)
    {
        if (!m_ok) return;
        if (parent) parent->NextChild();
        m_start = w.Out().size();
        w << "{\"children\":[";
    }
    // A leaf: its shape's members are written by shape, in the order of their keys.
    template <typename Shape>
    void Leaf(const QByteArray& name, const QByteArray& type, Shape shape)
    {
        if (!m_ok || !m_budget.Take()) return;
        NextChild();
        m_w << "{\"kind\":1,\"modelType\":" << type << ",\"name\":" << name << ",\"shape\":{";
        shape(m_w);
        m_w << "}}";
    }
    void Close()
    {
        if (!m_ok) return;
        if (m_children == 0) {
            m_w.Out().truncate(m_start);
            m_w << "{";
        } else {
            m_w << "],";
        }
        m_w << "\"kind\":0,\"name\":" << m_name;
        if (!m_scheme.isEmpty()) m_w << ",\"scheme\":" << m_scheme;
        m_w << "}";
    }

private:
    void NextChild()
    {
        if (m_children++ > 0) m_w << ",";
    }

    Budget& m_budget;
    Writer& m_w;
    bool m_ok;
    QByteArray m_name, m_scheme;
    qsizetype m_start = 0;
    int m_children = 0;
};

void Block(Budget& budget, Writer& w, int index, double x, double y)
{
    static const QByteArray kAsphalt = Text(u"沥青路面"), kLamp = Text(u"路灯杆"), kWall = Text(u"墙体"),
                            kRoof = Text(u"屋顶"), kLawn = Text(u"草坪"), kTree = Text(u"乔木");
    Group block(budget, w, nullptr, Text(u"街区_", index));
    Group roads(budget, w, &block, Text(u"道路"), Text(u"城市道路方案"));
    const double e = 0.05;
    for (int i = 0; i < 2; ++i)
        roads.Leaf(Text(u"路面_", i + 1), kAsphalt, [&](Writer& s) {
            s << "\"elevation\":" << e << ",\"polyline\":[";
            s.Point(x, y) << ",";
            (i == 0 ? s.Point(x + kBlock, y) : s.Point(x, y + kBlock)) << "],\"width\":" << kRoadWidth;
        });
    for (int i = 0; i < 2; ++i)
        roads.Leaf(Text(u"路灯_", i + 1), kLamp, [&](Writer& s) {
            s << "\"height\":" << 9.0 << ",\"point\":";
            s.Point(x + 25 + 50 * i, y + kRoadWidth / 2 + 1) << ",\"radius\":" << 0.6;
        });
    roads.Close();

    Group buildings(budget, w, &block, Text(u"建筑"), Text(u"城市建筑方案"));
    const double inner = x + kRoadWidth / 2 + 4, base = y + kRoadWidth / 2 + 4;
    for (int i = 0; i < 6; ++i) {
        const double bx = inner + (i % 3) * 29, by = base + (i / 3) * 52, h = 12 + (index * 7 + i * 5) % 30;
        Group house(budget, w, &buildings, Text(u"楼_", i + 1));
        house.Leaf(kWall, kWall, [&](Writer& s) {
            s << "\"height\":" << h << ",\"polygon\":";
            s.Rect(bx, by, bx + 24, by + 22);
        });
        house.Leaf(kRoof, kRoof, [&](Writer& s) {
            s << "\"elevation\":" << h << ",\"height\":" << 0.8 << ",\"polygon\":";
            s.Rect(bx + 0.8, by + 0.8, bx + 23.2, by + 21.2);
        });
        house.Close();
    }
    buildings.Close();

    Group plants(budget, w, &block, Text(u"植物"), Text(u"植物方案"));
    plants.Leaf(Text(u"草坪_", 1), kLawn, [&](Writer& s) {
        s << "\"polygon\":";
        s.Rect(inner, base + 24, inner + 82, base + 48);
    });
    for (int i = 0; i < 8; ++i)
        plants.Leaf(Text(u"树_", i + 1), kTree, [&](Writer& s) {
            s << "\"height\":" << 8.0 << ",\"point\":";
            s.Point(inner + 6 + i * 10, base + 36) << ",\"radius\":" << 3.0;
        });
    plants.Close();
    block.Close();
}

// Counts the node itself and everything below it.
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
    blockText.reserve(qsizetype(budget.Left()) * kBytesPerNode);
    Writer w(blockText);
    for (int i = 0; budget.Left() > 0; ++i) {
        if (i > 0) w << ",";
        Block(budget, w, i + 1, kGridLeft + (i % side) * kBlock, -(i / side) * kBlock);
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
