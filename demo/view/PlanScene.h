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
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/NodeId.h"
#include "qorvexa/SceneHost.h"
#include "view/MarkLayer.h"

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
    size_t node = 0;       // the node's place in the document's list of nodes
    QPainterPath outline;  // filled; polylines and points already widened
    QRectF bounds;
    double top = 0;       // elevation + height: the draw order
    double height = 0;    // the shadow's length (a roof on its walls adds none of its own)
    int fill = 0;         // into PlanScene::Fills()
    bool hidden = false;  // the node or one of its ancestors
    float cover = 1;      // the share of bounds the outline fills
};

// An item as a view far out draws it, where it is smaller than a few pixels: its bounds, filled
// to the item's share in its fill's flat colour. Kept in draw order, beside each other, so that
// a million of them are read in one sweep.
struct PlanMark {
    float left = 0, bottom = 0, right = 0, top = 0;  // scene metres
    float cover = 1;
    // The item is drawn as a mark while this is below kPlanMarkPx pixels: its larger side, or
    // the smaller one of a bar that fills its bounds (a road seen from far out).
    float size = 0;
    int fill = 0;
    bool hidden = false;
};
constexpr double kPlanMarkPx = 5;
constexpr float kPlanBarCover = 0.9f;

// The marks of a crowded scene laid once for a range of scales: every item whose mark size is
// below kPlanMarkPx texels, on a picture of the extent (row 0 to the north).
struct PlanDensity {
    QImage picture;
    QRectF area;       // scene metres the picture covers
    double texel = 0;  // metres per texel
    // The picture averaged down to the size a view last drew it at (a plain smooth scale would
    // skip texels and alias): kept while the scale stays.
    mutable QImage shown;
    // Scene metres where marks were hidden or shown since it was laid, and the hidden flags
    // it was laid for (PlanScene's key of them).
    QRectF changed;
    uint64_t key = 0;
    // The picture laid before the last large change, for the flags it was laid for.
    QImage earlier;
    uint64_t earlierKey = 0;
};

// Water without the colour parameters in its style is drawn in this colour and transparency.
const QColor kDefaultWaterColour(40, 90, 140);
constexpr double kDefaultWaterTransparency = 0.3;
// A material without a picture.
const QColor kDefaultFlatColour(190, 190, 182);

class SceneDocument;
struct NodeEntry;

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
    const std::vector<PlanMark>& Marks() const { return m_marks; }     // one per DrawOrder() place
    // Draw positions, the largest mark size first.
    const std::vector<int>& BySize() const { return m_bySize; }
    // For a crowded scene seen at metresPerPixel, the coarsest laid density whose texel is at
    // most a pixel (laid on first use, and after hides and shows again only where they were);
    // null when the items are few or seen too close.
    const PlanDensity* Density(double metresPerPixel) const;
    QRectF Extent() const { return m_extent; }  // of every item, hidden or not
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
    void Collect(const SceneDocument& doc, const SceneNodeRecord& node, size_t* next, bool hiddenAbove);
    void BuildIndex();
    void UpdateMarks();
    // The texels of d (row 0 to the north), laid from the marks small enough for it.
    QImage Lay(const PlanDensity& d, const QRect& texels) const;
    int FillFor(const MemoryHost& host, const NodeEntry& node);
    // The range of a node of the document the scene was built from, or null.
    const Range* RangeOf(const QorVexa::ID& id) const;

    std::vector<PlanItem> m_items;
    std::vector<PlanFill> m_fills;
    std::unordered_map<std::string, int> m_fillByKey;
    std::vector<int> m_drawOrder;
    std::vector<PlanMark> m_marks;
    std::vector<int> m_bySize;
    // Beside each other for a sweep over a million: each item's hidden flag and draw position.
    std::vector<char> m_itemHidden;
    std::vector<int> m_positionOf;
    uint64_t m_hiddenKey = 0;                      // the hidden items' keys combined
    mutable std::vector<MarkLayer> m_layers;       // laying's work space, kept for the next
    mutable std::vector<PlanDensity> m_densities;  // by level, laid on demand (null picture: not yet)
    const MemoryHost* m_host = nullptr;
    const SceneDocument* m_doc = nullptr;  // the host's document the items were taken from
    std::vector<Range> m_ranges;           // by the node's place in m_doc's list of nodes
    QRectF m_extent;
    // A uniform grid over the extent; each cell lists draw positions of the items meeting it.
    std::vector<std::vector<int>> m_cells;
    int m_columns = 0, m_rows = 0;
    double m_cellSize = 1;
    mutable std::vector<unsigned> m_seen;
    mutable unsigned m_stamp = 0;
};
}  // namespace QorVexaDemo
