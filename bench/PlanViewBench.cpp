// One full redraw of the demo's plan view at 1600x1000 on generated scenes of 10,000, 100,000 and
// 1,000,000 nodes, fitted to everything and zoomed in on one block, beside its floor: the same
// visible footprints filled with one flat colour each in a plain QImage, no shadows, patterns or
// level of detail. PlanRedraw/<nodes>/<zoomed> reports the frame time and "ratio", the median of
// paired redraw/floor times taken in alternating order in every iteration.
// PlanRescale/<nodes>/0 draws each frame at a new scale, from fitted to one block across and
// back; /1 zooms out from fitted by half a power of two a frame, a new density every other frame; PlanHideShow/<nodes> hides a block (or, /all, the root) before one frame and shows it
// before the next, fitted. Both report the longest frame ("max_ms"), the refresh of the hidden
// flags included in the second.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "host/MemoryHost.h"
#include "host/SampleScene.h"
#include "host/SceneDocument.h"
#include "host/SceneGenerator.h"
#include "view/PlanPainter.h"
#include "view/PlanScene.h"

namespace {
const QSize kFrame(1600, 1000);

struct Loaded {
    QTemporaryDir dir;
    MemoryHost host;
    QorVexaDemo::PlanScene scene;
};

Loaded& SceneOf(int nodes)
{
    static std::map<int, std::unique_ptr<Loaded>> cache;
    auto& slot = cache[nodes];
    if (!slot) {
        slot = std::make_unique<Loaded>();
        QString error;
        const QString textures = QorVexaDemo::SampleTextureFolder(slot->dir.path());
        QorVexaDemo::PrepareTextureFolder(textures, nullptr, &error);
        slot->host.LoadJson(QorVexaDemo::GenerateSceneJson(nodes), slot->dir.path(), QString(), &error);
        slot->host.SetTextureFolder(textures);
        slot->scene.Rebuild(slot->host);
    }
    return *slot;
}

// Fitted to everything, or about one 100 m block across the width.
QTransform Camera(const QorVexaDemo::PlanScene& scene, bool zoomed)
{
    const QRectF all = scene.Extent();
    if (!zoomed) {
        const double scale = std::min(kFrame.width() / all.width(), kFrame.height() / all.height());
        return QorVexaDemo::PlanTransform(all.center(), scale, kFrame);
    }
    const QPointF corner(all.right() - 150, all.top() + 150);  // a block of the grid, not its edge
    return QorVexaDemo::PlanTransform(corner, kFrame.width() / 110.0, kFrame);
}

void Floor(QImage& image, const QorVexaDemo::PlanScene& scene, const QTransform& camera)
{
    QPainter p(&image);
    p.fillRect(image.rect(), Qt::white);
    p.setWorldTransform(camera);
    p.setPen(Qt::NoPen);
    const QRectF seen = camera.inverted().mapRect(QRectF(QPointF(0, 0), QSizeF(kFrame)));
    for (const QorVexaDemo::PlanItem& item : scene.Items())
        if (item.bounds.intersects(seen)) p.fillPath(item.outline, scene.Fills()[size_t(item.fill)].flat);
}

double Seconds(const std::chrono::steady_clock::time_point& from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void PlanRedraw(benchmark::State& state)
{
    Loaded& loaded = SceneOf(static_cast<int>(state.range(0)));
    const QTransform camera = Camera(loaded.scene, state.range(1) != 0);
    QImage frame(kFrame, QImage::Format_ARGB32_Premultiplied), floor(kFrame, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ratios;
    double total = 0;
    bool floorFirst = false;
    for (auto _ : state) {
        double view = 0, plain = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const auto start = std::chrono::steady_clock::now();
            if ((pass == 0) == floorFirst) {
                Floor(floor, loaded.scene, camera);
                plain = Seconds(start);
            } else {
                QPainter p(&frame);
                QorVexaDemo::PaintPlan(p, loaded.scene, camera, kFrame, {});
                view = Seconds(start);
            }
        }
        floorFirst = !floorFirst;
        total += view;
        ratios.push_back(view / plain);
        state.SetIterationTime(view);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
    state.counters["frame_ms"] = state.iterations() ? 1000 * total / double(state.iterations()) : 0;
}
}  // namespace

BENCHMARK(PlanRedraw)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->ArgNames({"nodes", "zoomed"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// A million nodes: the floor alone takes most of a second a frame, so a fixed count of frames
// (the first lays the density of its scale, the rest draw from it).
BENCHMARK(PlanRedraw)
    ->ArgsProduct({{1000000}, {0, 1}})
    ->ArgNames({"nodes", "zoomed"})
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

namespace {
void PlanRescale(benchmark::State& state)
{
    Loaded& loaded = SceneOf(static_cast<int>(state.range(0)));
    const QRectF all = loaded.scene.Extent();
    const double fitted = std::min(kFrame.width() / all.width(), kFrame.height() / all.height());
    const double zoomed = kFrame.width() / 110.0;
    constexpr int kSteps = 40;  // a wheel's turn takes about as many frames
    QImage frame(kFrame, QImage::Format_ARGB32_Premultiplied);
    double longest = 0, total = 0;
    int step = 0;
    for (auto _ : state) {
        // There and back: every frame at a scale the one before did not have.
        const int at = step % (2 * kSteps), k = at < kSteps ? at : 2 * kSteps - at;
        ++step;
        const double scale = state.range(1) != 0 ? fitted * std::pow(2.0, -0.5 * k)
                                                 : fitted * std::pow(zoomed / fitted, double(k) / kSteps);
        const auto start = std::chrono::steady_clock::now();
        {
            QPainter p(&frame);
            QorVexaDemo::PaintPlan(p, loaded.scene, QorVexaDemo::PlanTransform(all.center(), scale, kFrame),
                                   kFrame, {});
        }
        const double view = Seconds(start);
        longest = std::max(longest, view);
        total += view;
        state.SetIterationTime(view);
    }
    state.counters["max_ms"] = 1000 * longest;
    state.counters["frame_ms"] = state.iterations() ? 1000 * total / double(state.iterations()) : 0;
}

void PlanHideShow(benchmark::State& state)
{
    Loaded& loaded = SceneOf(static_cast<int>(state.range(0)));
    const QorVexaDemo::SceneDocument& doc = *loaded.host.Document();
    const QorVexa::ID id = state.range(1) != 0 ? doc.root.id : doc.root.children.back().id;
    const QTransform camera = Camera(loaded.scene, false);
    QImage frame(kFrame, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&frame);  // the scale's density, as a view shown before
        QorVexaDemo::PaintPlan(p, loaded.scene, camera, kFrame, {});
    }
    double longest = 0, total = 0;
    bool hide = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        loaded.host.SetNodeHidden(id, hide, 0);
        loaded.scene.RefreshHidden(loaded.host);
        {
            QPainter p(&frame);
            QorVexaDemo::PaintPlan(p, loaded.scene, camera, kFrame, {});
        }
        const double view = Seconds(start);
        hide = !hide;
        longest = std::max(longest, view);
        total += view;
        state.SetIterationTime(view);
    }
    if (!hide) {  // shown again for the cases after
        loaded.host.SetNodeHidden(id, false, 0);
        loaded.scene.RefreshHidden(loaded.host);
    }
    state.counters["max_ms"] = 1000 * longest;
    state.counters["frame_ms"] = state.iterations() ? 1000 * total / double(state.iterations()) : 0;
}
}  // namespace

BENCHMARK(PlanRescale)
    ->ArgsProduct({{1000000}, {0, 1}})
    ->ArgNames({"nodes", "out"})
    ->UseManualTime()
    ->Iterations(80)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PlanHideShow)
    ->ArgsProduct({{1000000}, {0, 1}})
    ->ArgNames({"nodes", "all"})
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
