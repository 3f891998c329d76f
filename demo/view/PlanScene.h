// What the plan view draws, taken from MemoryHost's document: every node with a footprint as a
// filled outline in scene metres, its fill (its material's texture, a flat colour, or its water
// style), whether it is hidden, and a grid index for culling. The host's own data stays in
// MemoryHost; this is rebuilt or refreshed from it when host calls change it.
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <unordered_map>
#include <vector>

#include "host/NodeId.h"
#include "qorvexa/SceneHost.h"

class MemoryHost;

namespace QorVexaDemo {
// How a footprint is filled. A texture pattern when the material has a picture that shows, else
// the flat colour (the picture's average, or the default). Opacity from the material's
// transparency or the water style's.
struct PlanFill {
    QImage texture;      // null: flat
    QTransform pattern;  // picture pixels to scene metres (texture width/length, X/Y offsets)
    QColor flat;         // used without a picture, and when zoomed out too far for one
    qreal opacity = 1.0;
    qreal tileMetres = 0;  // the smaller side of one pattern tile
    bool water = false;
};

struct PlanItem {
    QorVexa::ID id{};
    QPainterPath outline;  // filled; polylines and points already widened
    QRectF bounds;
    double top = 0;       // elevation + height: the draw order
    double height = 0;    // the shadow's length (a roof on its walls adds none of its own)
    int fill = 0;         // into PlanScene::Fills()
    bool hidden = false;  // the node or one of its ancestors
};

// Water without the colour parameters in its style is drawn in this colour and transparency.
const QColor kDefaultWaterColour(40, 90, 140);
constexpr double kDefaultWaterTransparency = 0.3;
// A material without a picture.
const QColor kDefaultFlatColour(190, 190, 182);

class PlanScene {
public:
    // Everything from the host's document (a new scene, or one loaded again).
    void Rebuild(const MemoryHost& host);
    // Hidden flags after SetNodeHidden.
    void RefreshHidden(const MemoryHost& host);
    // Fills after a material, scheme or water-style change.
    void RefreshLooks(const MemoryHost& host);

    const std::vector<PlanItem>& Items() const { return m_items; }  // in the document's tree order
    const std::vector<PlanFill>& Fills() const { return m_fills; }
    const std::vector<int>& DrawOrder() const { return m_drawOrder; }  // low to high
    QRectF Extent() const { return m_extent; }                         // of every item, hidden or not
    // The union of the node's own footprint and its descendants'; empty when none has one.
    QRectF BoundsOf(const QorVexa::ID& id) const;
    // The item of a node, or -1 when it has no footprint.
    int ItemOf(const QorVexa::ID& id) const;
    // Positions in DrawOrder() of the items whose bounds meet rect, ascending.
    std::vector<int> Visible(const QRectF& rect) const;
    // The topmost visible item at a scene point, or -1.
    int ItemAt(const QPointF& point) const;

private:
    struct Range {
        int first = 0, end = 0;  // items of the node's subtree, in tree order
    };
    void Collect(const MemoryHost& host, const SceneNodeRecord& node, bool hiddenAbove);
    void BuildIndex();
    int FillFor(const MemoryHost& host, const QorVexa::ID& id);

    std::vector<PlanItem> m_items;
    std::vector<PlanFill> m_fills;
    std::unordered_map<std::string, int> m_fillByKey;
    std::vector<int> m_drawOrder;
    std::unordered_map<QorVexa::ID, Range, IdHash, IdEqual> m_ranges;
    QRectF m_extent;
    // A uniform grid over the extent; each cell lists draw positions of the items meeting it.
    std::vector<std::vector<int>> m_cells;
    int m_columns = 0, m_rows = 0;
    double m_cellSize = 1;
    mutable std::vector<unsigned> m_seen;
    mutable unsigned m_stamp = 0;
};
}  // namespace QorVexaDemo
