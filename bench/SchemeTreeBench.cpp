// The scheme tree build for 1,000 schemes of 100 model types each (a library of 1,000
// materials), with and without "只显示在用材质", beside its floor: a bare Qt tree of the same
// items built in the same run. Each run reports ours, the floor and their ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <memory>

#include "frame/ModuleState.h"
#include "host/MemoryHost.h"
#include "platform/GbkText.h"
#include "scheme/CDlgRenderStyleManager.h"
#include "scheme/SchemeLabels.h"

namespace {
constexpr int kSchemes = 1000;
constexpr int kTypesPerScheme = 100;
constexpr int kMaterials = 1000;

// The demo's host, answering the three queries a tree build makes from prepared data.
class SchemeBenchHost : public MemoryHost {
public:
    SchemeMap schemes;
    UsedModelSet used;
    std::vector<MaterialRecord> library;

    void GetMaterialSchemes(SchemeMap* out, int) override { *out = schemes; }
    bool GetUsedSchemeModels(UsedModelSet* out, int) override
    {
        *out = used;
        return true;
    }
    bool GetMaterialLibrary(std::vector<MaterialRecord>* out, int) override
    {
        *out = library;
        return true;
    }
};

std::string Numbered(const char* prefix, int n, int width)
{
    std::string digits = std::to_string(n);
    return prefix + std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(digits.size()))), '0') +
           digits;
}

struct BenchData {
    SchemeBenchHost host;
    std::unique_ptr<CDlgRenderStyleManager> window;

    // The benchmarks' main keeps the settings file in a folder of the run.
    BenchData()
    {
        for (int m = 0; m < kMaterials; ++m) {
            MaterialRecord r;
            r.m_nId = m + 1;
            r.m_strName = Numbered("材质_", m, 4);
            host.library.push_back(r);
        }
        for (int s = 0; s < kSchemes; ++s) {
            const std::string scheme = Numbered("配材方案_", s, 4);
            SchemeEntry& entry = host.schemes[scheme];
            for (int t = 0; t < kTypesPerScheme; ++t) {
                const std::string type = Numbered("模型类型_", t, 3);
                entry.m_modelMaterials[type] =
                    host.library[static_cast<size_t>((s * kTypesPerScheme + t) % kMaterials)].m_strName;
                if (t % 2 == 0) host.used.insert({scheme, type});
            }
        }
        SetSceneHost(&host);
        window = std::make_unique<CDlgRenderStyleManager>();
        window->Create(nullptr);
        window->show();
    }
};

// Kept for the whole run: its window must outlive no application object.
BenchData& Data()
{
    static BenchData* data = new BenchData;
    return *data;
}

// The floor: the same labels into a bare tree the cheapest way Qt offers (children attached to
// their parent before it joins the tree, one insertion of every top-level item, everything
// expanded). Labels are GBK like ours and are converted the same way.
struct FloorItems {
    std::vector<std::pair<std::string, std::vector<std::string>>> schemes;
};

FloorItems FloorFor(const SchemeMap& schemes, const UsedModelSet* used, bool suffix)
{
    FloorItems items;
    for (const auto& [name, entry] : schemes) {
        std::vector<std::string> children;
        for (const auto& [type, material] : entry.m_modelMaterials)
            if (!used || used->count({name, type})) children.push_back(ModelTypeLabel(type, material, suffix));
        if (used && children.empty()) continue;
        items.schemes.emplace_back(name, std::move(children));
    }
    return items;
}

void BuildFloor(QTreeWidget& tree, const FloorItems& items)
{
    tree.clear();
    QList<QTreeWidgetItem*> top;
    top.reserve(static_cast<qsizetype>(items.schemes.size()));
    for (const auto& [name, children] : items.schemes) {
        auto* scheme = new QTreeWidgetItem(QStringList{FromGbk(name)});
        QList<QTreeWidgetItem*> kids;
        kids.reserve(static_cast<qsizetype>(children.size()));
        for (const std::string& label : children) kids.append(new QTreeWidgetItem(QStringList{FromGbk(label)}));
        scheme->addChildren(kids);
        top.append(scheme);
    }
    tree.addTopLevelItems(top);
    tree.expandAll();
}

// range(0): "只显示在用材质" off or on. Both builds run in every iteration, in turns.
void BM_SchemeTreeBuild(benchmark::State& state)
{
    BenchData& data = Data();
    CDlgRenderStyleManager& window = *data.window;
    const bool onlyUsed = state.range(0) != 0;
    window.Commands().SetDisplayUsedInScene(onlyUsed);
    window.Commands().SetDisplayMaterialNames(true);
    const FloorItems floorItems = FloorFor(data.host.schemes, onlyUsed ? &data.host.used : nullptr, true);
    QTreeWidget floor;
    floor.setHeaderHidden(true);
    floor.resize(window.size());
    floor.show();

    double oursMs = 0, floorMs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        window.BuildSchemeTree();
        QCoreApplication::processEvents();  // the view lays out what it was given
        oursMs += t.nsecsElapsed() / 1e6;
        t.restart();
        BuildFloor(floor, floorItems);
        QCoreApplication::processEvents();
        floorMs += t.nsecsElapsed() / 1e6;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursMs / n;
    state.counters["floor_ms"] = floorMs / n;
    state.counters["ratio"] = floorMs > 0 ? oursMs / floorMs : 0;
    state.counters["items"] = static_cast<double>(floor.topLevelItemCount());
}
BENCHMARK(BM_SchemeTreeBuild)->ArgName("onlyUsed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
