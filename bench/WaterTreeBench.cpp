// The water tree rebuild with models shown under styles (500 styles, 10,000 models), beside
// its floor: a bare Qt tree of the same items built in the same run. Prints the ratio.
#include <benchmark/benchmark.h>

#include "host/MemoryHost.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "frame/ModuleState.h"
#include "frame/Settings.h"
#include "platform/GbkText.h"
#include "platform/MenuTable.h"
#include "water/CDlgWaterAreaManager.h"
#include "water/WaterTreeLabels.h"

namespace {
constexpr int kStyles = 500;
constexpr int kModels = 10000;

// The demo's host, answering the water queries from fixed lists (nothing else is asked during a
// rebuild).
class WaterBenchHost : public MemoryHost {
public:
    std::vector<WaterStyle> styles;
    std::vector<WaterModel> models;
    bool GetWaterStyles(std::vector<WaterStyle>* out) override { return *out = styles, true; }
    bool GetWaterModels(std::vector<WaterModel>* out) override { return *out = models, true; }

    std::string GetTempImagePath(std::string) override { return {}; }
    std::string RelayTextQuery() override { return {}; }
};

WaterBenchHost& Host()
{
    static WaterBenchHost* host = [] {
        auto* h = new WaterBenchHost;
        char buf[64];
        for (int s = 0; s < kStyles; ++s) {
            WaterStyle style;
            std::snprintf(buf, sizeof buf, "水域风格%03d", s);
            style.m_strName = buf;
            for (int p = 0; p < 9; ++p) style.m_params.push_back({"参数", 0, 1, p, 0.5f});
            h->styles.push_back(style);
        }
        for (int m = 0; m < kModels; ++m) {
            WaterModel model;
            std::snprintf(buf, sizeof buf, "水面%05d", m);
            model.m_strModelName = buf;
            model.m_strStyleName = h->styles[static_cast<size_t>(m % kStyles)].m_strName;
            model.m_strNodePath = "场景.水域." + model.m_strModelName;
            h->styles[static_cast<size_t>(m % kStyles)].m_modelNames.insert(model.m_strModelName);
            h->models.push_back(model);
        }
        return h;
    }();
    return *host;
}

// The bare tree of the same items: labels ready as QStrings, no data roles, no lookups.
class BareTree {
public:
    BareTree()
    {
        WaterAreaModel data;
        data.SetStyles(Host().styles);
        data.SetModels(Host().models);
        const WaterTreePlan plan = PlanWaterTree(data, true);
        for (const WaterStylePlan& s : plan.styles) {
            std::vector<QString> children;
            for (const std::string* m : s.models) children.push_back(FromGbk(*m));
            m_styles.emplace_back(FromGbk(s.label), children);
        }
        for (const std::string& m : plan.modelLabels) m_models.push_back(FromGbk(m));
        m_tree.setHeaderHidden(true);
        m_tree.setUniformRowHeights(true);
        m_tree.resize(280, 520);
        m_tree.show();
    }
    void Rebuild()
    {
        m_tree.clear();
        auto* stylesRoot = new QTreeWidgetItem(QStringList{QStringLiteral("styles")});
        auto* modelsRoot = new QTreeWidgetItem(QStringList{QStringLiteral("models")});
        QList<QTreeWidgetItem*> styleItems;
        std::vector<QTreeWidgetItem*> expand;
        for (const auto& s : m_styles) {
            auto* item = new QTreeWidgetItem(QStringList{s.first});
            QList<QTreeWidgetItem*> children;
            for (const QString& c : s.second) children.append(new QTreeWidgetItem(QStringList{c}));
            item->addChildren(children);
            styleItems.append(item);
            expand.push_back(item);
        }
        stylesRoot->addChildren(styleItems);
        QList<QTreeWidgetItem*> modelItems;
        for (const QString& m : m_models) modelItems.append(new QTreeWidgetItem(QStringList{m}));
        modelsRoot->addChildren(modelItems);
        m_tree.addTopLevelItems({stylesRoot, modelsRoot});
        for (QTreeWidgetItem* item : expand) item->setExpanded(true);
        stylesRoot->setExpanded(true);
        modelsRoot->setExpanded(true);
        QCoreApplication::processEvents();  // the view lays the rows out
    }

private:
    std::vector<std::pair<QString, std::vector<QString>>> m_styles;
    std::vector<QString> m_models;
    QTreeWidget m_tree;
};

// The water manager showing models under styles, over the bench host.
class WaterTree {
public:
    WaterTree()
    {
        SetSceneHost(&Host());
        m_dlg.Create(nullptr);
        SetMenuChecked(&m_dlg, 32888, true);
        m_dlg.show();
    }
    ~WaterTree() { SetSceneHost(nullptr); }
    void Rebuild()
    {
        m_dlg.RebuildTree();
        QCoreApplication::processEvents();
    }

private:
    CDlgWaterAreaManager m_dlg;
};

void BM_BareTreeFloor(benchmark::State& state)
{
    BareTree tree;
    for (auto _ : state) tree.Rebuild();
}

void BM_WaterTreeRebuild(benchmark::State& state)
{
    WaterTree tree;
    for (auto _ : state) tree.Rebuild();
    state.counters["items"] = static_cast<double>(kModels * 2 + kStyles + 2);
}

double g_pairedRatio = 0;

// Floor and rebuild one after the other in each iteration, so both see the same machine; the
// time reported is the rebuild's, the ratio the median of the pairs'.
void BM_WaterTreeRebuildPairedWithFloor(benchmark::State& state)
{
    BareTree floor;
    WaterTree water;
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        floor.Rebuild();
        const auto t1 = std::chrono::steady_clock::now();
        water.Rebuild();
        const auto t2 = std::chrono::steady_clock::now();
        const double f = std::chrono::duration<double>(t1 - t0).count();
        const double w = std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(w);
        ratios.push_back(w / f);
    }
    std::sort(ratios.begin(), ratios.end());
    g_pairedRatio = ratios.empty() ? 0 : ratios[ratios.size() / 2];
    state.counters["ratio"] = g_pairedRatio;
}

// Repeated, and compared by their medians: one run is at the mercy of the allocator and the machine.
BENCHMARK(BM_BareTreeFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WaterTreeRebuild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WaterTreeRebuildPairedWithFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// Keeps each benchmark's time per iteration so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                times[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    SetModuleFolderOverride(ToGbk(settings.path()));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floor = reporter.times["BM_BareTreeFloor"];
    const double rebuild = reporter.times["BM_WaterTreeRebuild"];
    if (floor > 0 && rebuild > 0)
        std::printf("water tree rebuild / bare tree floor (medians of separate runs) = %.1f ms / %.1f ms = %.2f\n",
                    rebuild, floor, rebuild / floor);
    if (g_pairedRatio > 0)
        std::printf("water tree rebuild / bare tree floor (median of paired iterations) = %.2f (target <= 2)\n",
                    g_pairedRatio);
    benchmark::Shutdown();
    return 0;
}
