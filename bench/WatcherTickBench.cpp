// The scene watcher's tick with nothing changed, at 1,000,000 nodes with the demo's MemoryHost,
// beside its floor: the same tick with a host that answers at once without looking at any
// scene. Ticks alternate between the two hosts and each drains pending events. "tree_copy_ms"
// is what copying the whole tree into the snapshot costs, as a poll that always copies would.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"
#include "host/MemoryHost.h"

namespace {
// Ready at once and never a change, without looking at any scene.
class ReadyHost : public MemoryHost {
public:
    bool IsSceneReady() override { return true; }
    bool PollSceneChanges(SceneSnapshot*, int) override { return false; }
};

// A document of about n nodes: nine categories, groups of 50 models.
QByteArray SceneJson(int n)
{
    QByteArray json = R"({"format":"qorvexa-scene","root":{"name":"root","kind":0,"children":[)";
    const int groups = std::max(1, (n - 10) / 51);
    for (int c = 0; c < 9; ++c) {
        json += c ? "," : "";
        json += R"({"name":"c)" + QByteArray::number(c) + R"(","kind":0,"children":[)";
        for (int g = c; g < groups; g += 9) {
            json += g == c ? "" : ",";
            json += R"({"name":"g)" + QByteArray::number(g) + R"(","kind":0,"children":[)";
            for (int m = 0; m < 50; ++m) {
                json += m ? "," : "";
                json += R"({"name":"m)" + QByteArray::number(g * 50 + m) + R"(","kind":1})";
            }
            json += "]}";
        }
        json += "]}";
    }
    json += "]}}";
    return json;
}

using Clock = std::chrono::steady_clock;

double TimedTick()
{
    const auto t0 = Clock::now();
    SceneWatcherTick();
    QApplication::processEvents();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_WatcherTickUnchanged(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    MemoryHost host;
    QString error;
    if (!host.LoadJson(SceneJson(n), QString(), QString(), &error)) {
        state.SkipWithError("the scene did not load");
        return;
    }
    ReadyHost floorHost;
    SceneHost* saved = GetSceneHost();
    SetSceneHost(&host);
    SceneSnapshot* snapshot = StartSceneWatcher();  // the first fill
    if (!snapshot) {
        state.SkipWithError("no watcher");
        return;
    }
    SceneWatcherTick();  // takes the load's change
    std::vector<double> ticks, floors;
    for (auto _ : state) {
        double tick = 0, floor = 0;
        for (int k = 0; k < 2; ++k) {
            const bool floorNow = (k == 0) == (ticks.size() % 2 == 0);
            SetSceneHost(floorNow ? static_cast<SceneHost*>(&floorHost) : &host);
            (floorNow ? floor : tick) = TimedTick();
        }
        state.SetIterationTime(tick);
        ticks.push_back(tick);
        floors.push_back(floor);
    }
    const auto c0 = Clock::now();
    {
        SceneSnapshot copy;
        copy.root = snapshot->root;
        benchmark::DoNotOptimize(copy);
    }
    state.counters["tree_copy_ms"] = std::chrono::duration<double>(Clock::now() - c0).count() * 1e3;
    state.counters["nodes"] = host.NodeCount();
    state.counters["tick_us"] = Median(ticks) * 1e6;
    state.counters["floor_us"] = Median(floors) * 1e6;
    state.counters["ratio"] = Median(floors) > 0 ? Median(ticks) / Median(floors) : 0;
    StopSceneWatcher();  // lets the snapshot of this scene go with it
    SetSceneHost(saved);
}
}  // namespace

BENCHMARK(BM_WatcherTickUnchanged)->Arg(1000000)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(200);
