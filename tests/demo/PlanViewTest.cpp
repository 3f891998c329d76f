// The demo's plan view: what the host calls of the tool windows change in what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "host/MemoryHost.h"
#include "host/SceneDocument.h"
#include "host/SceneGenerator.h"
#include "platform/GbkText.h"
#include "support/TestSupport.h"
#include "view/PlanPainter.h"
#include "view/PlanView.h"

using QorVexaDemo::kDefaultFlatColour;
using QorVexaDemo::kDefaultWaterColour;
using QorVexaDemo::PlaceBoxLabels;

namespace {
//   root (scheme S)
//     block               id 2, a group: no footprint of its own
//       house  wall       id 3, 40 x 40 m at the origin, red picture (2 x 2 m tiles)
//       road   road       id 4, 8 m wide, north to south at x = 50
//     lake   water        id 5, style "blue"
//     pond   water        id 6, no water model: the default water colour
const char kScene[] =
    u8R"json({
  "textureFolder": "textures",
  "root": {"id": "1-0-0-0", "name": "root", "kind": 0, "scheme": "S", "children": [
    {"id": "2-0-0-0", "name": "block", "kind": 0, "children": [
      {"id": "3-0-0-0", "name": "house", "kind": 1, "modelType": "wall",
       "shape": {"polygon": [[0,0],[40,0],[40,40],[0,40]], "height": 10}},
      {"id": "4-0-0-0", "name": "road", "kind": 1, "modelType": "road",
       "shape": {"polyline": [[50,-10],[50,60]], "width": 8}}]},
    {"id": "5-0-0-0", "name": "lake", "kind": 1, "nodeType": 3,
     "shape": {"polygon": [[60,0],[100,0],[100,40],[60,40]]}},
    {"id": "6-0-0-0", "name": "pond", "kind": 1, "nodeType": 3,
     "shape": {"polygon": [[0,-40],[20,-40],[20,-30],[0,-30]]}}]},
  "materials": [{"id": 1, "name": "grey"},
                {"id": 2, "name": "red", "texture": "red.png", "textureWidth": 2, "textureLength": 2, "lighting": false}],
  "schemes": [{"name": "S", "models": {"wall": "red", "road": "grey"}}],
  "waterStyles": [{"name": "blue", "parameters": [
    {"name": "水体颜色R", "index": 0, "value": 0}, {"name": "水体颜色G", "index": 1, "value": 0},
    {"name": "水体颜色B", "index": 2, "value": 255}, {"name": "透明度", "index": 3, "value": 0}]}],
  "waterModels": [{"name": "lake", "nodePath": "root.lake", "style": "blue"}]
})json";

// Puts n in the first of the four words, so Id(3) is the node written as "3-0-0-0" in kScene.
QorVexa::ID Id(uint32_t n) { return QorVexa::ID{{n, 0, 0, 0}}; }

// Joins a host and a view the way the tests need them: calls on the host reach the view through
// the observer, and the tests then read the view's scene, overlay or pixels. The view keeps
// working on the host, so it is declared after it and destroyed before it.
class PlanViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The picture has to be on disk before the document is loaded and drawn. The document's
        // relative "textures" is meant to be found under the directory given to LoadJson.
        QDir(dir.path()).mkpath(QStringLiteral("textures"));
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(QColor(200, 0, 0));
        ASSERT_TRUE(red.save(QDir(dir.path()).filePath(QStringLiteral("textures/red.png"))));
        QString error;
        ASSERT_TRUE(host.LoadJson(QByteArray(kScene), dir.path(), QString(), &error)) << error.toStdString();
        view = std::make_unique<PlanView>(host);
        // Without this link the view would not hear of later calls on the host and would go on
        // showing the state it was built with.
        host.SetObserver([this](const QorVexaDemo::HostCallNote& note) { view->OnHostCall(note); });
        // The size comes before the fit, because the scale that shows the whole scene depends on
        // it.
        view->resize(400, 300);
        view->FitAll();
    }
    // The observer calls into the view, so it is taken off before the members are destroyed.
    void TearDown() override { host.SetObserver(nullptr); }

    // For nodes with a footprint only, here 3 to 6. ItemOf answers -1 for others, which the cast
    // would turn into a huge index.
    const QorVexaDemo::PlanItem& Item(uint32_t n) const
    {
        return view->Scene().Items()[size_t(view->Scene().ItemOf(Id(n)))];
    }
    // Items refer to their fill by index, so the fill is looked up anew on each call and follows a
    // refresh that rebuilt the list.
    const QorVexaDemo::PlanFill& FillOf(uint32_t n) const { return view->Scene().Fills()[size_t(Item(n).fill)]; }
    // The colour drawn in the middle of a node's footprint.
    QColor PixelAt(uint32_t n)
    {
        QCoreApplication::processEvents();  // queued refreshes
        const QImage picture = view->grab().toImage();
        // The middle of the bounds lies inside the shape because the footprints of this scene are
        // rectangles and one straight road. For the house it is the point (20, 20) in metres.
        return picture.pixelColor(view->SceneToView().map(Item(n).bounds.center()).toPoint());
    }

    QTemporaryDir dir;
    MemoryHost host;
    std::unique_ptr<PlanView> view;
};

// Each channel has to be within the tolerance by itself. With the default of 12, a red of 200
// matches 212 but not 213.
bool Near(const QColor& a, const QColor& b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
}  // namespace

TEST_F(PlanViewTest, DrawsEachFootprintWithItsMaterialOrWaterStyle)
{
    EXPECT_EQ(view->Scene().Items().size(), 4u);
    EXPECT_EQ(view->Scene().ItemOf(Id(2)), -1);  // a group has no footprint
    // A group's bounds are the union of those below it. Here they run in x from the house's edge
    // at 0 to the road's at 54, half its width of 8 m beyond x = 50.
    EXPECT_EQ(view->Scene().BoundsOf(Id(2)), Item(3).bounds.united(Item(4).bounds));
    EXPECT_TRUE(Near(PixelAt(3), QColor(200, 0, 0))) << PixelAt(3).name().toStdString();
    // The style gives 0, 0, 255 with a transparency of 0, so pure blue is expected with no ground
    // showing through.
    EXPECT_TRUE(Near(PixelAt(5), QColor(0, 0, 255))) << PixelAt(5).name().toStdString();
    EXPECT_TRUE(Near(PixelAt(6), kDefaultWaterColour, 40)) << PixelAt(6).name().toStdString();
    EXPECT_EQ(FillOf(4).flat, kDefaultFlatColour);  // a material without a picture
    EXPECT_TRUE(FillOf(4).texture.isNull());
}

TEST_F(PlanViewTest, AHiddenGroupLeavesTheViewWithWhatIsUnderItAndComesBack)
{
    const QColor before = PixelAt(3);
    host.SetNodeHidden(Id(2), true, 0);
    // Read without running the event loop first, so the flags must have changed within the host
    // call itself. The lake is a child of the root, not of the block, and stays.
    EXPECT_TRUE(Item(3).hidden);
    EXPECT_TRUE(Item(4).hidden);
    EXPECT_FALSE(Item(5).hidden);
    EXPECT_FALSE(Near(PixelAt(3), before)) << "the hidden house is still drawn";
    host.SetNodeHidden(Id(2), false, 0);
    EXPECT_FALSE(Item(3).hidden);
    EXPECT_TRUE(Near(PixelAt(3), before));
}

TEST_F(PlanViewTest, CentringMovesTheViewOntoTheNodeAndHighlightsIt)
{
    const double fitted = view->PixelsPerMetre();
    ASSERT_TRUE(host.CenterOnNode(Id(4), 1.0));
    // Runs the event loop for the length of the animation and a margin. Reading the camera right
    // after the call would find it still on its way.
    QTest::qWait(PlanView::kCentreAnimationMs + 150);
    // The inverse transform turns the widget's rectangle into metres, the unit of the item bounds
    // it is compared with.
    const QRectF seen = view->SceneToView().inverted().mapRect(QRectF(view->rect()));
    EXPECT_TRUE(seen.contains(Item(4).bounds)) << "the road is not in view";
    EXPECT_GT(view->PixelsPerMetre(), fitted * 1.2) << "the view did not zoom in";
    EXPECT_NEAR(view->Centre().x(), Item(4).bounds.center().x(), 1.0);
    EXPECT_EQ(view->Overlay().highlight, Item(4).bounds);
    // The highlight has to outlast the camera's movement, or it would be gone by the time the node
    // is in view. The second wait then sees it fade out.
    EXPECT_GT(view->Overlay().highlightStrength, 0);
    QTest::qWait(PlanView::kHighlightMs + 200);
    EXPECT_LE(view->Overlay().highlightStrength, 0);  // brief
}

TEST_F(PlanViewTest, BoundingBoxesAreDrawnWithTheNodeNameUntilRemoved)
{
    // The block has no footprint of its own, so its box must come from what lies under it.
    ASSERT_TRUE(host.ShowBoundingBox(Id(2), 1));
    ASSERT_EQ(view->Overlay().boxes.size(), 1u);
    EXPECT_EQ(view->Overlay().boxes[0].bounds, view->Scene().BoundsOf(Id(2)));
    EXPECT_EQ(view->Overlay().boxes[0].name, QStringLiteral("block"));
    const QImage boxed = view->grab().toImage();
    ASSERT_TRUE(host.ShowBoundingBox(Id(2), 0));
    EXPECT_TRUE(view->Overlay().boxes.empty());
    // An empty list of boxes does not prove that the view was drawn again; the changed picture
    // does.
    EXPECT_NE(view->grab().toImage(), boxed);
}

TEST_F(PlanViewTest, MaterialAndWaterStyleChangesRedrawTheirNodes)
{
    ASSERT_TRUE(host.SetSchemeModelMaterial("S", "wall", 1, 0));  // the house becomes plain grey
    EXPECT_TRUE(Near(PixelAt(3), kDefaultFlatColour)) << PixelAt(3).name().toStdString();

    // The index picks the parameter. Only green changes and blue keeps its 255, hence the cyan of
    // 0, 255, 255. No CommitWaterChanges follows, so the view has to react to the setting itself.
    WaterStyleParameter green;
    green.m_strName = "水体颜色G";
    green.m_nIndex = 1;
    green.m_fValue = 255;
    ASSERT_TRUE(host.SetWaterStyleParameter("blue", &green));
    EXPECT_TRUE(Near(PixelAt(5), QColor(0, 255, 255))) << PixelAt(5).name().toStdString();

    MaterialRecord grey;
    std::vector<MaterialRecord> library;
    host.GetMaterialLibrary(&library, 0);
    // The whole record is copied from the library, so that the update changes the transparency and
    // hands back the other fields as they were.
    grey = library[0];
    grey.m_dTransparency = 1;  // fully transparent: the ground shows through
    ASSERT_TRUE(host.UpdateMaterial(&grey, 0));
    // The fill is read directly and not through PixelAt, which would have run the queued refresh
    // on its way.
    QCoreApplication::processEvents();
    // Opacity is the reverse of transparency: 1 in the record gives 0 in the fill.
    EXPECT_DOUBLE_EQ(FillOf(4).opacity, 0.0);
}

TEST_F(PlanViewTest, TooltipNamesThePathSchemeModelTypeAndMaterial)
{
    const QPoint house = view->SceneToView().map(Item(3).bounds.center()).toPoint();
    const QString text = view->TextAt(house);
    for (const char* part : {"root.block.house", "S", "wall", "red"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << " in " << text.toStdString();
    // The footprints span x from 0 to 100, so there is nothing at x = -200 for a tooltip to name.
    EXPECT_TRUE(view->TextAt(view->SceneToView().map(QPointF(-200, 200)).toPoint()).isEmpty());
}

TEST_F(PlanViewTest, WheelZoomKeepsThePointUnderThePointer)
{
    // Away from the middle of the 400 x 300 view, (200, 150), where a zoom that ignored the
    // pointer would pass as well.
    const QPointF at(120, 90);
    const QPointF before = view->SceneToView().inverted().map(at);
    const double scale = view->PixelsPerMetre();
    // An angle delta of 240 is two notches of a common wheel; the positive sign zooms in.
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.get(), &wheel);
    EXPECT_GT(view->PixelsPerMetre(), scale);
    const QPointF after = view->SceneToView().inverted().map(at);
    EXPECT_NEAR(after.x(), before.x(), 1e-6);
    EXPECT_NEAR(after.y(), before.y(), 1e-6);
    QTest::keyClick(view.get(), Qt::Key_F);  // fit all again
    // The key must lead back to the very scale that FitAll() gave in SetUp.
    EXPECT_DOUBLE_EQ(view->PixelsPerMetre(), scale);
}

TEST(SceneGenerator, WritesExactlyTheNodesAskedForWithTheSampleWater)
{
    // A count of 1 leaves room for the root alone, and even then the water models are expected and
    // must load without a warning.
    for (int nodes : {1, 20, 5000}) {
        MemoryHost host;
        QString error;
        ASSERT_TRUE(host.LoadJson(QorVexaDemo::GenerateSceneJson(nodes), QString(), QString(), &error))
            << nodes << ": " << error.toStdString();
        EXPECT_EQ(host.NodeCount(), nodes);
        EXPECT_TRUE(host.LoadWarnings().isEmpty());
        std::vector<WaterModel> models;
        ASSERT_TRUE(host.GetWaterModels(&models));
        EXPECT_FALSE(models.empty());
        // Smaller scenes are not held to having a node for each water model; from 100 nodes on
        // every model's path must lead to one.
        if (nodes >= 100)
            for (const WaterModel& m : models) {
                QorVexa::ID id{};
                EXPECT_TRUE(host.FindNode(m.m_strNodePath, &id)) << m.m_strNodePath;
            }
    }
}

TEST(PlanBoxLabels, EveryNameLiesClearOfTheOthers)
{
    const QSizeF label(60, 14);
    const struct Case {
        const char* what;
        std::vector<QRectF> boxes;
    } cases[] = {
        {"apart", {QRectF(0, 100, 50, 50), QRectF(300, 100, 50, 50)}},
        {"a building and its wall share the corner",
         {QRectF(0, 100, 80, 80), QRectF(0, 100, 40, 40), QRectF(0, 100, 20, 20)}},
        {"a row of close boxes",
         {QRectF(0, 100, 10, 10), QRectF(20, 100, 10, 10), QRectF(40, 100, 10, 10), QRectF(60, 100, 10, 10),
          QRectF(80, 100, 10, 10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All labels are 60 wide, while the boxes in the row start 20 apart. Left on their boxes,
        // the first would cover 0 to 60 and the second 20 to 80, so most of that row has to be
        // moved.
        const std::vector<QRectF> at = PlaceBoxLabels(c.boxes, std::vector<QSizeF>(c.boxes.size(), label));
        ASSERT_EQ(at.size(), c.boxes.size());
        // The first name keeps its natural place, standing on the top left corner of its box: a
        // box at (0, 100) puts the 14 high label at (0, 86).
        EXPECT_EQ(at[0], QRectF(QPointF(c.boxes[0].left(), c.boxes[0].top() - label.height()), label));
        for (size_t i = 0; i < at.size(); ++i) {
            EXPECT_EQ(at[i].size(), label);
            // Labels that merely touch along an edge do not count as intersecting.
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(at[i].intersects(at[j])) << i << " and " << j;
        }
    }
    // Labels of boxes far apart stay on their boxes.
    const std::vector<QRectF> apart = PlaceBoxLabels(cases[0].boxes, {label, label});
    EXPECT_EQ(apart[1].topLeft(), QPointF(300, 100 - label.height()));
}

namespace {
// The mean difference per channel between the plan of a generated city drawn fitted into a small
// view and its density: every footprint filled flat, smoothly, at four times the size, averaged
// down. Shapes far below a pixel are what the city is made of at this scale.
double DifferenceFromDensity(int nodes)
{
    MemoryHost host;
    QString error;
    // EXPECT and not ASSERT, since a fatal check returns without a value and this function has to
    // give one.
    EXPECT_TRUE(host.LoadJson(QorVexaDemo::GenerateSceneJson(nodes), QString(), QString(), &error));
    QorVexaDemo::PlanScene scene;
    scene.Rebuild(host);
    const QSize size(320, 240);
    const QRectF all = scene.Extent();
    // The tighter side sets the scale, and a tenth of it stays free around the city, which the
    // reading of the ground colour below relies on.
    const double scale = 0.9 * std::min(size.width() / all.width(), size.height() / all.height());
    const QTransform camera = QorVexaDemo::PlanTransform(all.center(), scale, size);
    QImage drawn(size, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&drawn);
        QorVexaDemo::PaintPlan(p, scene, camera, size, {});
    }
    constexpr int kFine = 4;
    QImage fine(size * kFine, QImage::Format_RGB32);
    // The corner lies in the free margin: at 0.9 of a fit at least 16 of the 320 columns and 12 of
    // the 240 rows are left on each side.
    fine.fill(drawn.pixel(0, 0));  // the ground
    {
        QPainter p(&fine);
        p.setRenderHint(QPainter::Antialiasing);
        // The camera is applied first and its result enlarged, so a pixel of the plan becomes 4 x
        // 4 fine ones at the same place.
        p.setWorldTransform(camera * QTransform::fromScale(kFine, kFine));
        for (int item : scene.DrawOrder()) {
            const QorVexaDemo::PlanItem& it = scene.Items()[size_t(item)];
            const QorVexaDemo::PlanFill& fill = scene.Fills()[size_t(it.fill)];
            p.setOpacity(fill.opacity);
            // Same order and opacity as the scene gives, but the flat colour instead of a texture,
            // so the reference is made of plain areas.
            p.fillPath(it.outline, fill.flat);
        }
    }
    const QImage density = fine.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = density.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    // The mean is over three channels of 76800 pixels, on the scale of 0 to 255.
    return sum / (3.0 * size.width() * size.height());
}
}  // namespace

// A few thousand nodes are laid mark by mark in each frame; beyond tens of thousands, from a
// density laid once for the scale.
TEST(PlanLevelOfDetail, AFittedCityShowsTheDensityOfItsFootprintsNotASamplingPattern)
{
    // One size for each way of drawing, held to the same limit, so that passing from one to the
    // other shows no jump in tone.
    for (int nodes : {20000, 90000}) {
        const double difference = DifferenceFromDensity(nodes);
        EXPECT_LT(difference, 3.0) << nodes << " nodes";
    }
}

TEST(PlanLevelOfDetail, HidingAGroupTakesItsBlocksOutOfTheDensity)
{
    MemoryHost host;
    QString error;
    ASSERT_TRUE(host.LoadJson(QorVexaDemo::GenerateSceneJson(90000), QString(), QString(), &error));
    PlanView view(host);
    host.SetObserver([&view](const QorVexaDemo::HostCallNote& note) { view.OnHostCall(note); });
    view.resize(320, 240);
    view.FitAll();
    const QorVexaDemo::SceneDocument& doc = *host.Document();
    // The reference goes into the host's own document; hiding the node changes its state but loads
    // no other document, so it stays valid.
    const SceneNodeRecord& block = doc.root.children.back();  // a block of the grid
    const QRectF bounds = view.Scene().BoundsOf(block.id);
    ASSERT_FALSE(bounds.isEmpty());
    const QPoint at = view.SceneToView().map(bounds.center()).toPoint();
    const QColor shown = view.grab().toImage().pixelColor(at);
    host.SetNodeHidden(block.id, true, 0);
    const QColor hidden = view.grab().toImage().pixelColor(at);
    host.SetNodeHidden(block.id, false, 0);
    EXPECT_NE(shown, hidden);
    // Exact equality, unlike the tolerance used elsewhere: showing the block again has to restore
    // the density at that spot and leave no trace of the removal.
    EXPECT_EQ(view.grab().toImage().pixelColor(at), shown);
    // The observer holds a reference to the local view, which is destroyed before the host.
    host.SetObserver(nullptr);
}

namespace {
double Milliseconds(const std::chrono::steady_clock::time_point& from)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

// Takes a copy, so the caller's order survives the sort. The list must not be empty. For an even
// count it gives the upper of the two middle values: the third smallest of four.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

// A frame at a scale not drawn before, and the frame after a block is hidden or shown again,
// take a few milliseconds on a crowded scene: the density is laid at once, or again only where
// the block lies. What is drawn after hiding and showing again is what was drawn before.
TEST(PlanLevelOfDetail, NewScalesAndHiddenBlocksDrawAtOnce)
{
    MemoryHost host;
    QString error;
    ASSERT_TRUE(host.LoadJson(QorVexaDemo::GenerateSceneJson(150000), QString(), QString(), &error));
    auto scene = std::make_unique<QorVexaDemo::PlanScene>();
    scene->Rebuild(host);
    const QSize size(1600, 1000);
    const QRectF all = scene->Extent();
    const double fitted = std::min(size.width() / all.width(), size.height() / all.height());
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    const auto draw = [&](double scale) {
        const auto start = std::chrono::steady_clock::now();
        QPainter p(&frame);
        QorVexaDemo::PaintPlan(p, *scene, QorVexaDemo::PlanTransform(all.center(), scale, size), size, {});
        // Ended before the clock is read, so that the painter's closing work is part of the time.
        p.end();
        return Milliseconds(start);
    };
    // Beyond a frame drawn again at the same scale, what the first one takes.
    const auto beyond = [&](double scale, double first) { return first - std::min(draw(scale), draw(scale)); };
    // A loaded machine slows any one run: each measure takes the best of up to three runs.
    const double newScaleLimit = 12 * kSanitizerSlowdown;  // laid whole each time: about 20
    // Starts far above the limit so that the first run takes place; the loop ends as soon as one
    // run is within it.
    double newScaleMs = 1e9;
    for (int run = 0; run < 3 && !(newScaleMs < newScaleLimit); ++run) {
        if (run > 0) {  // a scene of its own, where every scale is new again
            scene = std::make_unique<QorVexaDemo::PlanScene>();
            scene->Rebuild(host);
        }
        std::vector<double> newScales;
        // Each zoom is less than half the one before, so none can do with what was laid for its
        // neighbour.
        for (double zoom : {1.0, 0.45, 0.2, 0.09}) {  // a level each
            const double first = draw(fitted * zoom);
            newScales.push_back(beyond(fitted * zoom, first));
        }
        newScaleMs = std::min(newScaleMs, Median(newScales));
    }
    EXPECT_LT(newScaleMs, newScaleLimit);

    draw(fitted);
    // A copy, because each later draw paints over the same frame.
    const QImage before = frame.copy();
    const std::vector<SceneNodeRecord>& blocks = host.Document()->root.children;
    const double changeLimit = 14 * kSanitizerSlowdown;  // laid whole each time: about 25
    double changeMs = 1e9;
    for (int run = 0; run < 3 && !(changeMs < changeLimit); ++run) {
        std::vector<double> changes;
        for (size_t i = 0; i < 6; ++i) {
            // Steps back 40 blocks at a time, from the last to the 201st from the end. The root
            // needs at least that many children, or the unsigned index would wrap.
            const QorVexa::ID id = blocks[blocks.size() - 1 - 40 * i].id;
            // Hiding comes first and showing second, so each block is back before the next is
            // tried and a further run starts from the same scene.
            for (bool hidden : {true, false}) {
                const auto start = std::chrono::steady_clock::now();
                host.SetNodeHidden(id, hidden, 0);
                // No view listens to the host here, so the scene is told by hand, after the host
                // has changed and before the draw. All three steps fall within the measured time.
                scene->RefreshHidden(host);
                draw(fitted);
                const double first = Milliseconds(start);
                if (hidden) {
                    // Checked before beyond() draws into the frame again. It guards the timing
                    // too: a hide that changed nothing would be quick for the wrong reason.
                    EXPECT_NE(frame, before);
                    changes.push_back(beyond(fitted, first));
                }
            }
        }
        changeMs = std::min(changeMs, Median(changes));
    }
    EXPECT_LT(changeMs, changeLimit);
    draw(fitted);
    int most = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = frame.pixel(x, y), b = before.pixel(x, y);
            most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b))});
        }
    // After all the hiding and showing, the largest difference in any channel of any pixel may be
    // one step, which leaves room for rounding but not for a block laid twice or left out.
    EXPECT_LE(most, 1);
}

TEST(PlanFound, TheNodesOfAWhereUsedViewAreOutlinedUntilItEnds)
{
    MemoryHost host;
    QString error;
    ASSERT_TRUE(host.LoadJson(QorVexaDemo::GenerateSceneJson(2000), QString(), QString(), &error));
    PlanView view(host);
    view.resize(320, 240);
    view.FitAll();
    const SceneNodeRecord& block = host.Document()->root.children.back();
    const QRectF bounds = view.Scene().BoundsOf(block.id);
    ASSERT_FALSE(bounds.isEmpty());
    const QRect drawn = view.SceneToView().mapRect(bounds).toAlignedRect();
    const QImage before = view.grab().toImage();
    // Called on the view directly, with no host call involved, so this test sets no observer.
    view.SetFound({block.id});
    EXPECT_EQ(view.Overlay().found, std::vector<QRectF>{bounds});
    const QImage found = view.grab().toImage();
    // The outline runs along the block's edge.
    const QPoint edge(drawn.center().x(), drawn.top());
    EXPECT_NE(found.pixelColor(edge), before.pixelColor(edge));
    // An empty list ends the view of what was found, and the whole picture must then equal the one
    // from before.
    view.SetFound({});
    EXPECT_EQ(view.grab().toImage(), before);
}
