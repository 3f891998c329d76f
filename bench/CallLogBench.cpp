// Opening the scene manager on a generated scene of 1,000,000 nodes from the demo's window, with
// the window following the host's calls (its call log folds the million GetNodeInfo into one
// line) beside the floor: the same opening with the window not listening to the host. The
// demo window is shown in both; the order alternates at every iteration; "ratio" is the median
// of the per-iteration ratios, "log_s" and "floor_s" the medians of each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <vector>

#include "app/CallLogModel.h"
#include "app/DemoMainWindow.h"
#include "frame/WindowSlots.h"
#include "host/MemoryHost.h"
#include "host/SceneGenerator.h"
#include "qorvexa/SceneCenter.h"

namespace {
void Drain()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

double Median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// From the export to the tree drawn and the log's next update shown.
double OpenSceneManager(DemoMainWindow& window)
{
    const auto t0 = std::chrono::steady_clock::now();
    std::string unused;
    QorVexaSceneCenter::ShowSceneCenter(&window, nullptr, unused);
    Drain();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    SlotInstance(WindowSlot::SceneManager, true, false, nullptr);  // closed for the next opening
    Drain();
    return seconds;
}

void BM_SceneManagerOpenWithLog(benchmark::State& state)
{
    MemoryHost host;
    QString error;
    if (!host.LoadJson(QorVexaDemo::GenerateSceneJson(int(state.range(0))), QString(), QString(), &error)) {
        state.SkipWithError("the scene did not load");
        return;
    }
    DemoMainWindow window(host, QStringLiteral("bench"), QString());
    window.SetAskBeforeClosing(false);
    window.show();
    Drain();
    QorVexaSceneCenter::Init(&host, nullptr);
    Drain();
    std::vector<double> logged, bare, ratios;
    bool logFirst = true;
    for (auto _ : state) {
        double withLog = 0, without = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const bool log = (pass == 0) == logFirst;
            window.FollowHost(log);
            (log ? withLog : without) = OpenSceneManager(window);
        }
        logFirst = !logFirst;
        logged.push_back(withLog);
        bare.push_back(without);
        ratios.push_back(withLog / without);
    }
    window.FollowHost(true);
    QorVexaSceneCenter::Init(nullptr, nullptr);
    Drain();
    state.counters["log_s"] = Median(logged);
    state.counters["floor_s"] = Median(bare);
    state.counters["ratio"] = Median(ratios);
    qint64 folded = 0;  // the longest run in one line: the million GetNodeInfo of an opening
    for (int row = 0; row < window.Log()->rowCount(); ++row)
        folded = std::max(folded, window.Log()->index(row).data(CallLogModel::CountRole).toLongLong());
    state.counters["log_rows"] = window.Log()->rowCount();
    state.counters["longest_run"] = double(folded);
}
BENCHMARK(BM_SceneManagerOpenWithLog)->Arg(1000000)->Iterations(4)->Unit(benchmark::kSecond);
}  // namespace
