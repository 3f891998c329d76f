/*
 * Changes the loaded scene through host calls and saves pictures of the plan view. The helpers
 * choose their subjects from the document and the plan's items by shape, size and use, so no node
 * has to be named: a building to hide, a road to box and centre, a water style to recolour. The
 * walk doesn't undo its changes, so the whole picture must be taken before it to show the scene
 * untouched.
 */
#include "app/PlanViewScreenshots.h"

#include "app/DemoMainWindow.h"
#include "app/DemoText.h"
#include "app/ScreenshotSession.h"
#include "host/SceneDocument.h"
#include "view/PlanView.h"

using QorVexaDemo::NodeEntry;
using QorVexaDemo::NodeShape;
using QorVexaDemo::PlanItem;
using QorVexaDemo::SceneDocument;

namespace {
constexpr int kRedrawMs = 300;
constexpr int kAfterCentreMs = PlanView::kCentreAnimationMs + 400;  // the highlight still shows
constexpr double kLeastRoadWidth = 6;  // narrower polylines are pavements, kerbs, markings
// Compared with the parameter names in the document, so the literals must keep the same encoding
// as those.
const char kWaterRed[] = "水体颜色R";
const char kWaterGreen[] = "水体颜色G";
const char kWaterBlue[] = "水体颜色B";

double Area(const QRectF& r) { return r.width() * r.height(); }

// The node an item belongs to when that is a whole object: its parent group when the group is
// the item and little more (a building of walls and a roof, a road of segments), else the item.
QorVexa::ID ObjectOf(const SceneDocument& doc, const PlanView& view, const PlanItem& item, double grow)
{
    const NodeEntry* e = doc.Find(item.id);
    const NodeEntry* parent = e ? e->parent : nullptr;
    // A parent with no parent of its own is the top of the scene and not an object, so the item
    // stands for itself.
    if (!parent || !parent->parent || parent->record->kind != 0) return item.id;
    const QRectF group = view.Scene().BoundsOf(parent->record->id);
    // With grow 1.5, an item of area 100 gives way to a group of up to 150; a larger group is
    // taken to hold other things too.
    return Area(group) <= Area(item.bounds) * grow ? parent->record->id : item.id;
}

const NodeShape* ShapeOf(const SceneDocument& doc, const PlanItem& item)
{
    const NodeEntry* e = doc.Find(item.id);
    return e ? &e->shape : nullptr;
}

// The biggest standing footprint: a building.
const PlanItem* Building(const SceneDocument& doc, const PlanView& view)
{
    const PlanItem* best = nullptr;
    for (const PlanItem& item : view.Scene().Items()) {
        const NodeShape* s = ShapeOf(doc, item);
        // A null shape means the document has no such node; anything lower than 3 is too flat to
        // count as a building.
        if (item.hidden || !s || s->kind != NodeShape::Kind::Polygon || s->height < 3) continue;
        // Footprint times height decides: 10 x 10 at height 30 (3000) beats 40 x 20 at height 3
        // (2400). The shape of *best isn't null, as it passed the check above.
        if (!best || Area(item.bounds) * s->height > Area(best->bounds) * ShapeOf(doc, *best)->height)
            best = &item;
    }
    return best;
}

// A road of several segments that is not the longest: the wide polyline whose group is smallest.
const PlanItem* Road(const SceneDocument& doc, const PlanView& view, QorVexa::ID* road)
{
    const PlanItem* best = nullptr;
    double bestArea = 0;
    for (const PlanItem& item : view.Scene().Items()) {
        const NodeShape* s = ShapeOf(doc, item);
        const NodeEntry* e = doc.Find(item.id);
        // s comes from the same lookup as e, so once s is known to be set, e can be read.
        // Polylines with a material of their own are passed over, as GiveAnotherMaterial changes
        // the scheme and not the node.
        if (item.hidden || !s || s->kind != NodeShape::Kind::Polyline || s->width < kLeastRoadWidth ||
            !e->material.empty())
            continue;
        // 8 is far looser than the 1.5 used for buildings, because all the segments of a road
        // cover much more than one of them.
        const QorVexa::ID object = ObjectOf(doc, view, item, 8);
        const double area = Area(view.Scene().BoundsOf(object));
        // road is written only together with best, so it keeps the caller's value when null is
        // returned.
        if (!best || area < bestArea) {
            best = &item;
            bestArea = area;
            *road = object;
        }
    }
    return best;
}

// Another material with a picture for the road's type in its scheme.
bool GiveAnotherMaterial(MemoryHost& host, const QorVexa::ID& segment)
{
    // The caller must have checked that a document is loaded.
    const SceneDocument& doc = *host.Document();
    bool inherited = false;
    const std::string scheme = host.ResolveScheme(segment, &inherited);
    const std::string current = host.ResolveMaterial(segment, &inherited);
    const NodeEntry* e = doc.Find(segment);
    if (scheme.empty() || !e || e->modelType.empty()) return false;
    // The first match is used: not the current material, with a picture switched on, and a
    // transparency of 0. Returning at once means the list isn't walked further after the host has
    // changed the scheme.
    for (const MaterialRecord& m : doc.materials)
        if (m.m_strName != current && !m.m_strTexture.empty() && m.m_bTexture && m.m_dTransparency == 0 &&
            m.m_strName != "沥青路面")
            return host.SetSchemeModelMaterial(scheme, e->modelType, m.m_nId, 0);
    return false;
}

// A water model drawn in the view gets a different colour in its style (or another style).
bool ChangeWaterStyle(MemoryHost& host, const PlanView& view)
{
    const SceneDocument& doc = *host.Document();
    for (const WaterModel& model : doc.waterModels) {
        QorVexa::ID node{};
        // Models whose node isn't found or isn't in the plan are skipped, as a change to them
        // wouldn't show in the picture.
        if (!host.FindNode(model.m_strNodePath, &node) || view.Scene().ItemOf(node) < 0) continue;
        for (const WaterStyle& style : doc.waterStyles) {
            if (style.m_strName != model.m_strStyleName) continue;
            bool changed = false;
            for (const auto& [name, value] :
                 {std::pair<const char*, float>{kWaterRed, 40.f}, {kWaterGreen, 170.f}, {kWaterBlue, 90.f}})
                for (const WaterStyleParameter& p : style.m_params)
                    if (p.m_strName == name) {
                        // A copy is edited because the document is const here; the change has to
                        // go through the host.
                        WaterStyleParameter edited = p;
                        edited.m_fValue = value;
                        // The call stands left of || so that the other colours are still set once
                        // changed is true.
                        changed = host.SetWaterStyleParameter(style.m_strName, &edited) || changed;
                    }
            if (changed) return true;
        }
        // Reached when the model's style isn't in the document or no colour could be set.
        for (const WaterStyle& other : doc.waterStyles)
            if (other.m_strName != model.m_strStyleName)
                return host.SetWaterModelStyle(model.m_strModelName, other.m_strName);
    }
    return false;
}
}  // namespace

bool PlanViewWholePicture(ScreenshotSession& s)
{
    PlanView* view = s.MainWindow().Plan();
    view->FitAll();
    s.Settle(kRedrawMs);
    return s.Save(view, QStringLiteral("PlanView_whole"));
}

bool PlanViewWalkPictures(ScreenshotSession& s)
{
    PlanView* view = s.MainWindow().Plan();
    MemoryHost& host = s.MainWindow().Host();
    const SceneDocument* doc = host.Document();
    if (!doc || view->Scene().Items().empty()) return true;  // a scene without footprints shows nothing to walk
    bool ok = true;
    if (const PlanItem* building = Building(*doc, *view))
        host.SetNodeHidden(ObjectOf(*doc, *view, *building, 1.5), true, 0);
    QorVexa::ID road{};
    const PlanItem* segment = Road(*doc, *view, &road);
    // Copied now because the host calls below may rebuild the plan's items; after this, segment is
    // only tested for null.
    const QorVexa::ID segmentId = segment ? segment->id : QorVexa::ID{};
    if (segment) {
        ok = host.ShowBoundingBox(road, 1) && ok;
        ok = GiveAnotherMaterial(host, segmentId) && ok;
    }
    ok = ChangeWaterStyle(host, *view) && ok;
    s.Settle(kRedrawMs);
    view->FitAll();
    s.Settle(kRedrawMs);
    ok = s.Save(view, QStringLiteral("PlanView_after_walk")) && ok;
    if (segment) {
        ok = host.CenterOnNode(road, 1.0) && ok;
        s.Settle(kAfterCentreMs);
        // The difference is 400 ms, the part of the wait that lies past the centring animation.
        view->HoldAnimations(kAfterCentreMs - PlanView::kCentreAnimationMs);
        s.Settle(0);
        ok = s.Save(view, QStringLiteral("PlanView_road_centred")) && ok;
    }
    // A scene without a building or road is no failure, but one without a water model to change
    // is.
    if (!ok) s.problems << T("平面图的截图步骤有宿主调用未成功");
    return ok;
}
