/*
 * Turns the host's document into flat plan items and answers what lies in a rectangle, under a
 * point or in a node's subtree. Rebuild comes first: it walks the node tree, sorts the items by
 * height, builds the grid of cells and ends in the looks and marks; RefreshLooks and RefreshHidden
 * then update that result as long as the document is the same one. Two numberings run through the
 * code: an item's index follows the tree, while a position is its place in the draw order and
 * indexes the marks, the cells' entries and the results of Visible. Density and Visible are const
 * but write to work space kept in the scene, so calls on one scene must not overlap.
 */
#include "view/PlanScene.h"

#include <QDir>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <map>

#include "host/MemoryHost.h"
#include "host/SceneDocument.h"
#include "platform/GbkText.h"
#include "view/MarkLayer.h"

namespace QorVexaDemo {
namespace {
constexpr int kWaterNodeType = 3;

// A number of its own for each item: the hidden items' numbers combined tell the flags apart.
uint64_t KeyOf(size_t item)
{
    // The added constant keeps item 0 from mapping to 0, which would vanish when combined. Keys
    // are combined by XOR, so the order of changes does not matter and flipping the same item
    // twice restores the former key.
    uint64_t z = uint64_t(item) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
// An average to aim for, not a limit: 100000 items ask for 25000 cells, and a crowded cell simply
// holds more.
constexpr int kItemsPerCell = 4;
constexpr int kMaxCells = 1 << 20;
// Below this many items a frame lays its own marks; above, the densities are laid once.
constexpr size_t kDensityItems = 50000;
// An extent whose longer side is 4096 m gets a finest texel of 2 m; each further level doubles it.
constexpr double kDensityTexels = 2048;  // across the extent at the finest density
// The style parameters the water fill uses, by name.
const char kWaterRed[] = "水体颜色R";
const char kWaterGreen[] = "水体颜色G";
const char kWaterBlue[] = "水体颜色B";
const char kWaterTransparency[] = "透明度";
// Even the clearest water keeps some colour.
constexpr double kWaterOpacityLoss = 0.6;

// Polyline and Point read points.front(), so they need at least one point; Collect passes only
// shapes that do not report themselves empty. Kind::None gives an empty path.
QPainterPath OutlineOf(const NodeShape& s)
{
    QPainterPath path;
    switch (s.kind) {
    case NodeShape::Kind::None: break;
    case NodeShape::Kind::Polygon:
        path.addPolygon(QPolygonF(QVector<QPointF>(s.points.begin(), s.points.end())));
        path.closeSubpath();
        break;
    case NodeShape::Kind::Polyline: {
        QPainterPath line(s.points.front());
        for (size_t i = 1; i < s.points.size(); ++i) line.lineTo(s.points[i]);
        QPainterPathStroker stroker;
        // The full width, half to each side of the line. Flat caps end the outline at the end
        // points, which keeps it in step with the length times width that CoverOf counts.
        stroker.setWidth(s.width);
        stroker.setCapStyle(Qt::FlatCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        path = stroker.createStroke(line);
        break;
    }
    case NodeShape::Kind::Point: path.addEllipse(s.points.front(), s.radius, s.radius); break;
    }
    return path;
}

// How much of its bounds a shape covers (polygons by their area, lines by width times length).
float CoverOf(const NodeShape& s, const QRectF& bounds)
{
    // A shape without area in its bounds counts as fully covered, which also avoids dividing by
    // zero below.
    const double box = bounds.width() * bounds.height();
    if (box <= 0) return 1;
    double area = 0;
    switch (s.kind) {
    case NodeShape::Kind::None: return 1;
    case NodeShape::Kind::Polygon:
        for (size_t i = 0; i < s.points.size(); ++i) {
            const QPointF& a = s.points[i];
            const QPointF& b = s.points[(i + 1) % s.points.size()];
            // The shoelace sum: twice the area, signed by the winding, hence abs and the half
            // below. A 10 by 4 m rectangle sums to 80 or -80, so its area is 40 and its cover 1; a
            // right triangle in the same bounds has cover 0.5.
            area += a.x() * b.y() - b.x() * a.y();
        }
        area = std::abs(area) / 2;
        break;
    case NodeShape::Kind::Polyline:
        for (size_t i = 1; i < s.points.size(); ++i) {
            const QPointF d = s.points[i] - s.points[i - 1];
            // Where segments meet or cross, the overlap is counted twice; the clamp at the end
            // keeps the share from passing 1.
            area += std::hypot(d.x(), d.y()) * s.width;
        }
        break;
    case NodeShape::Kind::Point: area = M_PI * s.radius * s.radius; break;
    }
    return float(std::clamp(area / box, 0.0, 1.0));
}

QColor AverageColour(const QImage& picture)
{
    // Smooth scaling to a single pixel blends the whole picture into it; a null picture stays null
    // and gives the default colour.
    const QImage one = picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return one.isNull() ? kDefaultFlatColour : QColor(one.pixel(0, 0));
}

// Lighting on: the picture as the ambient and diffuse terms light it from straight above.
QImage Lit(const QImage& picture, const MaterialRecord& m)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!m.m_bLighting) return out;
    // Multiplying by a grey scales each channel by level / 255: ambient 0.2 and diffuse 0.4 give
    // 0.6, level 153. The lower bound of 0.4 keeps badly lit materials from going darker than
    // level 102.
    const double light = std::clamp(m.m_dAmbient + m.m_dDiffuse, 0.4, 1.0);
    const int level = static_cast<int>(std::lround(255 * light));
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillRect(out.rect(), QColor(level, level, level));
    return out;
}

// The first parameter of that name, or null, on which FillFor uses its default. The pointer is
// into the style and lasts no longer than its parameter list.
const WaterStyleParameter* Parameter(const WaterStyle& style, const char* name)
{
    for (const WaterStyleParameter& p : style.m_params)
        if (p.m_strName == name) return &p;
    return nullptr;
}
}  // namespace

// The order of steps matters: the extent and draw order need the items, BuildIndex needs both, and
// the marks need the fills. The host and document are kept as plain pointers, so the host must
// outlive its use here; the document pointer is later compared to notice that another was loaded.
void PlanScene::Rebuild(const MemoryHost& host)
{
    m_items.clear();
    m_ranges.clear();
    m_extent = QRectF();
    m_host = &host;
    m_doc = host.Document();
    if (m_doc) {
        m_ranges.resize(m_doc->nodes.size());
        size_t next = 0;
        Collect(*m_doc, m_doc->root, &next, false);
    }
    for (const PlanItem& item : m_items) m_extent = m_extent.united(item.bounds);
    m_drawOrder.resize(m_items.size());
    for (size_t i = 0; i < m_items.size(); ++i) m_drawOrder[i] = static_cast<int>(i);
    // Stable, so items with equal tops keep their tree order and a later node is painted over an
    // earlier one.
    std::stable_sort(m_drawOrder.begin(), m_drawOrder.end(),
                     [this](int a, int b) { return m_items[size_t(a)].top < m_items[size_t(b)].top; });
    BuildIndex();
    m_itemHidden.resize(m_items.size());
    m_positionOf.resize(m_items.size());
    m_hiddenKey = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        m_itemHidden[i] = m_items[i].hidden;
        if (m_items[i].hidden) m_hiddenKey ^= KeyOf(i);
        // The inverse of the draw order: with m_drawOrder {2, 0, 1}, m_positionOf becomes {1, 2,
        // 0}. RefreshHidden uses it to get from an item to its mark.
        m_positionOf[size_t(m_drawOrder[i])] = int(i);
    }
    // UpdateMarks sorts again only when the count differs, so without this a new scene with as
    // many items as the last would keep the old order.
    m_bySize.clear();
    RefreshLooks(host);  // and the marks
}

// Copies what painting needs from each item into an array in draw order. It must run after any
// change of fills, since the marks hold their own copy of the fill index.
void PlanScene::UpdateMarks()
{
    m_marks.resize(m_drawOrder.size());
    for (size_t pos = 0; pos < m_drawOrder.size(); ++pos) {
        const PlanItem& item = m_items[size_t(m_drawOrder[pos])];
        PlanMark& mark = m_marks[pos];
        mark.left = float(item.bounds.left());
        mark.bottom = float(item.bounds.top());  // y north: the rectangle's "top" is its south edge
        mark.right = float(item.bounds.right());
        mark.top = float(item.bounds.bottom());
        mark.cover = item.cover;
        const float w = mark.right - mark.left, h = mark.top - mark.bottom;
        mark.size = mark.cover >= kPlanBarCover ? std::min(w, h) : std::max(w, h);
        mark.fill = item.fill;
        mark.hidden = item.hidden;
    }
    if (m_bySize.size() != m_marks.size()) {  // sizes change only with a rebuild, which clears it
        m_bySize.resize(m_marks.size());
        for (size_t i = 0; i < m_bySize.size(); ++i) m_bySize[i] = int(i);
        // Largest first, so that PaintPlan can stop at the first mark below its limit. Ties go by
        // position, which makes the order the same on each run although std::sort is not stable.
        std::sort(m_bySize.begin(), m_bySize.end(), [this](int a, int b) {
            return m_marks[size_t(a)].size > m_marks[size_t(b)].size ||
                   (m_marks[size_t(a)].size == m_marks[size_t(b)].size && a < b);
        });
    }
    m_densities.clear();  // hidden flags or fills changed
}

// Lays or mends the picture for this scale on demand. Null means the caller should draw the marks
// itself: too few items, an empty extent, or a view closer than the finest texel. The pointer is
// into m_densities, so a later call that adds levels, or UpdateMarks, makes it invalid.
const PlanDensity* PlanScene::Density(double metresPerPixel) const
{
    if (m_marks.size() < kDensityItems || m_extent.isEmpty()) return nullptr;
    const double finest = std::max(m_extent.width(), m_extent.height()) / kDensityTexels;
    if (metresPerPixel < finest) return nullptr;
    // Rounds down to a texel no larger than a pixel. With a finest texel of 2 m and 10 m per pixel
    // the ratio is 5, its log2 about 2.3, so level 2 with texels of 8 m. The check above keeps the
    // logarithm from going negative.
    const int level = std::min(30, int(std::floor(std::log2(metresPerPixel / finest))));
    if (m_densities.size() <= size_t(level)) m_densities.resize(size_t(level) + 1);
    PlanDensity& d = m_densities[size_t(level)];
    if (d.picture.isNull()) {
        d.texel = finest * std::pow(2.0, level);
        const QSize size(std::max(1, int(std::ceil(m_extent.width() / d.texel))),
                         std::max(1, int(std::ceil(m_extent.height() / d.texel))));
        // With y to the north, bottom() is the north edge: row 0 starts exactly there, and the
        // rounding up to whole texels spills over to the south and east.
        d.area = QRectF(m_extent.left(), m_extent.bottom() - size.height() * d.texel, size.width() * d.texel,
                        size.height() * d.texel);
        d.picture = Lay(d, QRect(QPoint(0, 0), size));
        d.shown = QImage();
    } else if (d.changed.isEmpty() || d.key == m_hiddenKey) {
        // As laid: nothing changed, or what did came back.
    } else if (d.earlierKey == m_hiddenKey && !d.earlier.isNull()) {
        // Back to the flags the picture before was laid for (a group hidden and shown again).
        std::swap(d.picture, d.earlier);
        // The keys move with their pictures, so hiding and showing the same group can go back and
        // forth without laying anything.
        std::swap(d.key, d.earlierKey);
        d.shown = QImage();
    } else {
        // Only the texels the changed marks reach: each texel is its own marks over each other.
        const QRectF changed((d.changed.left() - d.area.left()) / d.texel,
                             (d.area.bottom() - d.changed.bottom()) / d.texel, d.changed.width() / d.texel,
                             d.changed.height() / d.texel);
        // Widened to whole texels, because a texel that is only partly reached has to be laid
        // again from all its marks.
        const QRect texels = changed.toAlignedRect().intersected(d.picture.rect());
        if (texels.width() * texels.height() * 4 > d.picture.width() * d.picture.height()) {
            // Much of it: laid whole, this one kept for the flags it was laid for.
            d.earlier = std::move(d.picture);
            // More than a quarter of the texels changed: in a picture of 2048 by 1024, a patch of
            // over 524288. The key must be saved here, before it is overwritten at the end.
            d.earlierKey = d.key;
            d.picture = Lay(d, d.earlier.rect());
        } else if (!texels.isEmpty()) {
            const QImage part = Lay(d, texels);
            QPainter p(&d.picture);
            // The patch replaces the old texels. Blended over them, marks that are now hidden
            // would stay visible wherever the patch is transparent.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(texels.topLeft(), part);
        }
        // PaintPlan rescales only when the size differs, so a changed picture has to drop its
        // scaled copy or the old one would go on being shown.
        d.shown = QImage();
    }
    // RefreshHidden gathers changes here until this level is next asked for; from now on the
    // picture stands for the current flags.
    d.changed = QRectF();
    d.key = m_hiddenKey;
    return &d;
}

// Reads only the texel size and area of d, which must be set before the call; its picture may be
// null or already moved away.
QImage PlanScene::Lay(const PlanDensity& d, const QRect& texels) const
{
    std::vector<QRgb> flats(m_fills.size());
    std::vector<float> opacities(m_fills.size());
    for (size_t i = 0; i < m_fills.size(); ++i) {
        flats[i] = m_fills[i].flat.rgb();
        opacities[i] = float(m_fills[i].opacity);
    }
    // PaintPlan draws the shapes from this size up on its own, using the same product. The two
    // limits must stay alike, or shapes would be drawn twice or not at all.
    const double least = kPlanMarkPx * d.texel;
    // The marks of the texels, in parts of the draw order on threads of their own, then one after
    // the other: the order they are laid in is the draw order.
    const QRectF reach(d.area.left() + texels.left() * d.texel, d.area.bottom() - (texels.bottom() + 1) * d.texel,
                       texels.width() * d.texel, texels.height() * d.texel);
    const bool all = texels.size() == QSize(int(std::lround(d.area.width() / d.texel)),
                                            int(std::lround(d.area.height() / d.texel)));
    const size_t parts = PartsFor(m_marks.size());
    const size_t perPart = (m_marks.size() + parts - 1) / parts;
    std::vector<MarkLayer>& layers = m_layers;
    layers.resize(parts, MarkLayer(texels.size()));
    // The layers are kept between calls for their memory, so marks from the last picture must be
    // cleared before any thread adds to them.
    for (MarkLayer& layer : layers) layer.Reset(texels.size());
    InParallel(parts, [&](size_t part) {
        MarkLayer& layer = layers[part];
        const size_t end = std::min(m_marks.size(), (part + 1) * perPart);
        if (all) layer.Reserve(end - part * perPart);
        // Texels from the corner of the ones laid.
        const double left = reach.left(), top = reach.bottom();
        for (size_t i = part * perPart; i < end; ++i) {
            const PlanMark& m = m_marks[i];
            if (m.hidden || m.size >= least) continue;
            if (!all && (m.right <= reach.left() || m.left >= reach.right() || m.top <= reach.top() ||
                         m.bottom >= reach.bottom()))
                continue;
            // Rows count down from the north edge: with texels of 8 m and that edge at 1000, a
            // mark from 980 to 984 covers rows 2 to 2.5.
            const QRectF r(QPointF((m.left - left) / d.texel, (top - m.top) / d.texel),
                           QPointF((m.right - left) / d.texel, (top - m.bottom) / d.texel));
            layer.Add(r, flats[size_t(m.fill)], opacities[size_t(m.fill)] * m.cover);
        }
    });
    // The marks' picture starts where the first of them reaches: placed in one of the texels' size.
    const QRect bounds = MarkLayer::BoundsOf(layers);
    // Marks that reach the whole patch already make a picture of the right size, and the copy
    // below is spared.
    if (bounds == QRect(QPoint(0, 0), texels.size())) return MarkLayer::PictureOf(layers);
    QImage out(texels.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (!bounds.isEmpty()) {
        QPainter p(&out);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(bounds.topLeft(), MarkLayer::PictureOf(layers));
    }
    return out;
}

// The document lists its nodes in tree order, as this walk meets them.
void PlanScene::Collect(const SceneDocument& doc, const SceneNodeRecord& node, size_t* next, bool hiddenAbove)
{
    // Counts every node, with or without a shape, before its children. Skipping one would pair all
    // later records with the wrong entry of doc.nodes.
    const size_t at = (*next)++;
    const NodeEntry& e = doc.nodes[at];
    // Hiding passes down to the whole subtree. Hidden items are still collected, so that
    // RefreshHidden can show them again without a rebuild.
    const bool hidden = hiddenAbove || e.hidden;
    m_ranges[at].first = static_cast<int>(m_items.size());
    if (!e.shape.IsEmpty()) {
        PlanItem item;
        item.id = node.id;
        item.node = at;
        item.outline = OutlineOf(e.shape);
        item.bounds = item.outline.boundingRect();
        item.top = e.shape.Top();
        item.height = e.shape.height;
        item.hidden = hidden;
        item.cover = CoverOf(e.shape, item.bounds);
        m_items.push_back(std::move(item));
    }
    for (const SceneNodeRecord& c : node.children) Collect(doc, c, next, hidden);
    // The range is half open and spans the subtree: if a node and its two leaf children each have
    // a shape, it gets [0, 3) and the children [1, 2) and [2, 3).
    m_ranges[at].end = static_cast<int>(m_items.size());
}

// Changes flags only. With a different document than at the last Rebuild it does nothing, since
// the ranges would not fit its nodes.
void PlanScene::RefreshHidden(const MemoryHost& host)
{
    const SceneDocument* doc = host.Document();
    if (!doc || doc != m_doc) return;
    // An item is hidden when a node whose subtree holds it is: the items of a subtree lie
    // together. The nodes are looked through, and the items gone through, in parts at once.
    const size_t nodes = std::min(doc->nodes.size(), m_ranges.size()), items = m_items.size();
    // Rounded up so that the parts reach the last node: 10 nodes in 4 parts go as 3, 3, 3 and 1.
    const size_t nodeParts = PartsFor(nodes), perNodes = (nodes + nodeParts - 1) / nodeParts;
    std::vector<std::vector<size_t>> hiddenNodes(nodeParts);
    InParallel(nodeParts, [&](size_t part) {
        for (size_t i = part * perNodes, end = std::min(nodes, i + perNodes); i < end; ++i)
            if (doc->nodes[i].hidden && m_ranges[i].first < m_ranges[i].end) hiddenNodes[part].push_back(i);
    });
    // One entry more than there are items, because a range may end right after the last. For 5
    // items with [1, 4) and [2, 3) hidden, the running sum below gives 0, 1, 2, 1, 0: items 1 to 3
    // are hidden, and nesting does no harm.
    std::vector<int> depth(items + 1, 0);  // how many hidden subtrees begin, less end, before an item
    for (const std::vector<size_t>& part : hiddenNodes)
        for (size_t i : part) ++depth[size_t(m_ranges[i].first)], --depth[size_t(m_ranges[i].end)];
    for (size_t i = 1; i < items; ++i) depth[i] += depth[i - 1];
    // Only the items whose flag changed are touched; the densities are laid again only where they lie.
    struct Reach {
        // Starts inside out, so the first changed mark sets all four edges and a part without
        // changes is recognised by left > right.
        float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
        uint64_t key = 0;  // of the items that changed
    };
    const size_t parts = PartsFor(items), perPart = (items + parts - 1) / parts;
    std::vector<Reach> reaches(parts);
    InParallel(parts, [&](size_t part) {
        Reach& r = reaches[part];
        for (size_t i = part * perPart, end = std::min(items, i + perPart); i < end; ++i) {
            const bool now = depth[i] > 0;
            if (bool(m_itemHidden[i]) == now) continue;
            m_itemHidden[i] = now;
            m_items[i].hidden = now;
            r.key ^= KeyOf(i);
            // Each item has a position of its own, so the threads never write to the same mark.
            PlanMark& mark = m_marks[size_t(m_positionOf[i])];
            mark.hidden = now;
            r.left = std::min(r.left, mark.left), r.bottom = std::min(r.bottom, mark.bottom);
            r.right = std::max(r.right, mark.right), r.top = std::max(r.top, mark.top);
        }
    });
    QRectF changed;
    for (const Reach& r : reaches) m_hiddenKey ^= r.key;
    for (const Reach& r : reaches)
        if (r.left <= r.right)
            changed = changed.united(
                QRectF(QPointF(double(r.left), double(r.bottom)), QPointF(double(r.right), double(r.top))));
    // Only noted here: each level is mended when Density is next asked for it, so levels out of
    // use cost nothing.
    for (PlanDensity& d : m_densities) d.changed = d.changed.united(changed);
}

// Fill 0 is the default, and the others are numbered anew as items ask for them. Every item's
// index therefore has to be set again, and UpdateMarks must follow to copy it and drop the
// densities laid in the old colours.
void PlanScene::RefreshLooks(const MemoryHost& host)
{
    m_fills.assign(1, PlanFill());
    m_fills[0].flat = kDefaultFlatColour;
    m_fillByKey.clear();
    const SceneDocument* doc = host.Document();
    for (PlanItem& item : m_items)  // a document loaded since the rebuild: the default fill
        item.fill = doc && doc == m_doc ? FillFor(host, doc->nodes[item.node]) : 0;
    UpdateMarks();
}

// Returns an index into m_fills, shared by all nodes with the same material or water style, so a
// texture is loaded once per refresh. A node whose material is not in the document gets fill 0.
int PlanScene::FillFor(const MemoryHost& host, const NodeEntry& node)
{
    const SceneDocument& doc = *host.Document();
    const NodeEntry* e = &node;
    const QorVexa::ID& id = node.record->id;
    std::string key;
    const WaterStyle* style = nullptr;
    const MaterialRecord* material = nullptr;
    if (e->nodeType == kWaterNodeType) {
        const std::string path = doc.NodePath(id);
        std::string styleName;
        for (const WaterModel& m : doc.waterModels)
            if (m.m_strNodePath == path) styleName = m.m_strStyleName;
        for (const WaterStyle& s : doc.waterStyles)
            if (s.m_strName == styleName) style = &s;
        // The prefixes keep a water style and a material of the same name apart.
        key = "w:" + styleName;
    } else {
        bool inherited = false;
        const std::string name = host.ResolveMaterial(node, &inherited);
        for (const MaterialRecord& m : doc.materials)
            if (m.m_strName == name) material = &m;
        if (!material) return 0;
        key = "m:" + name;
    }
    auto known = m_fillByKey.find(key);
    if (known != m_fillByKey.end()) return known->second;

    PlanFill fill;
    if (material) {
        fill.opacity = 1.0 - std::clamp(material->m_dTransparency, 0.0, 1.0);
        fill.flat = kDefaultFlatColour;
        QImage picture;
        if (!material->m_strTexture.empty())
            picture.load(QDir(host.TextureFolder()).filePath(FromGbk(material->m_strTexture)));
        if (!picture.isNull()) {
            const QImage lit = Lit(picture, *material);
            // Averaged after lighting, so the flat colour used far out agrees with the pattern
            // seen close up. If the picture cannot be loaded, the default colour stays.
            fill.flat = AverageColour(lit);
            if (material->m_bTexture) {
                fill.texture = lit;
                // A size of zero or less would collapse the pattern's transform, so 1 m is taken
                // instead.
                const double width = material->m_dTextureWidth > 0 ? material->m_dTextureWidth : 1.0;
                const double length = material->m_dTextureLength > 0 ? material->m_dTextureLength : 1.0;
                // Transforms apply to a point in reverse order: a picture pixel is scaled to
                // metres first, then moved by the offset. A tile 2 m wide from 512 pixels makes
                // each 1/256 m.
                fill.pattern.translate(material->m_dOffsetX, material->m_dOffsetY);
                // Rows of the picture run north to south, as it looks on the ground from above.
                fill.pattern.scale(width / lit.width(), -length / lit.height());
                // The shorter side decides, as PaintPlan drops the pattern once that becomes too
                // small on screen.
                fill.tileMetres = std::min(width, length);
            }
        }
    } else {
        fill.water = true;
        // Each parameter falls back by itself, so a style that only sets red keeps the default
        // green, blue and transparency.
        const WaterStyleParameter *r = style ? Parameter(*style, kWaterRed) : nullptr,
                                  *g = style ? Parameter(*style, kWaterGreen) : nullptr,
                                  *b = style ? Parameter(*style, kWaterBlue) : nullptr,
                                  *t = style ? Parameter(*style, kWaterTransparency) : nullptr;
        auto channel = [](const WaterStyleParameter* p, int def) {
            return p ? std::clamp(static_cast<int>(std::lround(p->m_fValue)), 0, 255) : def;
        };
        fill.flat = QColor(channel(r, kDefaultWaterColour.red()), channel(g, kDefaultWaterColour.green()),
                           channel(b, kDefaultWaterColour.blue()));
        const double transparency =
            t ? std::clamp(static_cast<double>(t->m_fValue), 0.0, 1.0) : kDefaultWaterTransparency;
        // Transparency 0.5 gives opacity 0.7, and 1 gives 0.4.
        fill.opacity = 1.0 - kWaterOpacityLoss * transparency;
    }
    m_fills.push_back(std::move(fill));
    const int index = static_cast<int>(m_fills.size() - 1);
    m_fillByKey.emplace(key, index);
    return index;
}

void PlanScene::BuildIndex()
{
    m_cells.clear();
    m_columns = m_rows = 0;
    // Zero means never seen; Visible steps its stamp before comparing and skips 0, so fresh
    // entries cannot match.
    m_seen.assign(m_items.size(), 0);
    if (m_items.empty() || m_extent.isEmpty()) return;
    const double cells = std::clamp<double>(double(m_items.size()) / kItemsPerCell, 1, kMaxCells);
    // 40000 items over 2000 by 1000 m ask for 10000 cells, which gives sides of about 14.1 m and a
    // grid of 142 by 71. Rounding up can pass the number asked for.
    m_cellSize = std::max(std::sqrt(m_extent.width() * m_extent.height() / cells), 1e-3);
    m_columns = std::max(1, static_cast<int>(std::ceil(m_extent.width() / m_cellSize)));
    m_rows = std::max(1, static_cast<int>(std::ceil(m_extent.height() / m_cellSize)));
    m_cells.resize(size_t(m_columns) * size_t(m_rows));
    for (size_t pos = 0; pos < m_drawOrder.size(); ++pos) {
        const QRectF& b = m_items[size_t(m_drawOrder[pos])].bounds;
        // An item is entered in every cell its bounds touch. The clamp matters at the far edges,
        // where the division can give m_columns or m_rows itself.
        const int c0 = std::clamp(int((b.left() - m_extent.left()) / m_cellSize), 0, m_columns - 1);
        const int c1 = std::clamp(int((b.right() - m_extent.left()) / m_cellSize), 0, m_columns - 1);
        const int r0 = std::clamp(int((b.top() - m_extent.top()) / m_cellSize), 0, m_rows - 1);
        const int r1 = std::clamp(int((b.bottom() - m_extent.top()) / m_cellSize), 0, m_rows - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) m_cells[size_t(r) * size_t(m_columns) + size_t(c)].push_back(int(pos));
    }
}

// Returns positions in draw order, hidden items included; callers check the flag themselves.
std::vector<int> PlanScene::Visible(const QRectF& rect) const
{
    std::vector<int> out;
    if (m_cells.empty() || !rect.intersects(m_extent)) return out;
    if (rect.contains(m_extent)) {
        out.resize(m_drawOrder.size());
        for (size_t i = 0; i < out.size(); ++i) out[i] = int(i);
        return out;
    }
    if (++m_stamp == 0) {  // wrapped: start the marks afresh
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_stamp = 1;
    }
    const QRectF r = rect.intersected(m_extent);
    const int c0 = std::clamp(int((r.left() - m_extent.left()) / m_cellSize), 0, m_columns - 1);
    const int c1 = std::clamp(int((r.right() - m_extent.left()) / m_cellSize), 0, m_columns - 1);
    const int r0 = std::clamp(int((r.top() - m_extent.top()) / m_cellSize), 0, m_rows - 1);
    const int r1 = std::clamp(int((r.bottom() - m_extent.top()) / m_cellSize), 0, m_rows - 1);
    for (int row = r0; row <= r1; ++row)
        for (int c = c0; c <= c1; ++c)
            for (int pos : m_cells[size_t(row) * size_t(m_columns) + size_t(c)]) {
                // An item spanning several cells is met several times but reported once.
                if (m_seen[size_t(pos)] == m_stamp) continue;
                m_seen[size_t(pos)] = m_stamp;
                // Sharing a cell is not enough, as a cell may reach well beyond the rectangle.
                if (m_items[size_t(m_drawOrder[size_t(pos)])].bounds.intersects(rect)) out.push_back(pos);
            }
    // The cells were walked row by row, so the draw order has to be restored.
    std::sort(out.begin(), out.end());
    return out;
}

int PlanScene::ItemAt(const QPointF& point) const
{
    // A small square about the point, because an empty rectangle intersects nothing.
    const std::vector<int> near = Visible(QRectF(point - QPointF(0.01, 0.01), QSizeF(0.02, 0.02)));
    // Backwards through the draw order, so the topmost visible shape wins. The result is an item
    // index, not a position.
    for (auto it = near.rbegin(); it != near.rend(); ++it) {
        const int item = m_drawOrder[size_t(*it)];
        const PlanItem& candidate = m_items[size_t(item)];
        if (!candidate.hidden && candidate.outline.contains(point)) return item;
    }
    return -1;
}

const PlanScene::Range* PlanScene::RangeOf(const QorVexa::ID& id) const
{
    // A document loaded since the rebuild is not the one the ranges describe.
    if (!m_doc || m_host->Document() != m_doc) return nullptr;
    // Find's result is used as a pointer into nodes, so its distance from the start is the node's
    // index, the same one Collect gave its range.
    const NodeEntry* e = m_doc->Find(id);
    const size_t at = e ? size_t(e - m_doc->nodes.data()) : m_ranges.size();
    return at < m_ranges.size() ? &m_ranges[at] : nullptr;
}

// Covers the whole subtree, hidden items too; an unknown node or one without shapes gives an empty
// rectangle.
QRectF PlanScene::BoundsOf(const QorVexa::ID& id) const
{
    const Range* range = RangeOf(id);
    QRectF out;
    if (!range) return out;
    for (int i = range->first; i < range->end; ++i) out = out.united(m_items[size_t(i)].bounds);
    return out;
}

int PlanScene::ItemOf(const QorVexa::ID& id) const
{
    const Range* range = RangeOf(id);
    if (!range || range->first == range->end) return -1;
    const PlanItem& first = m_items[size_t(range->first)];
    // Collect adds a node's own item before those of its children. If the node has no shape, the
    // first item in its range belongs to a descendant, and the answer is -1.
    return SameId(first.id, id) ? range->first : -1;
}
}  // namespace QorVexaDemo
