// The scene manager's tree rebuild beside its floor: a bare QTreeWidget given the same labels in
// the same shape and order, measured in the same run. SceneTreeRebuild/N and
// SceneTreeRebuildFloor/N without a filter, SceneTreeFiltered/N and SceneTreeFilteredFloor/N with
// one. Each rebuild also reports the median ratio to floors built beside it in every iteration:
// "ratio" against labels ready to show, "ratio_gbk" against the same bare build making its
// labels from the GBK text, as any build of these labels has to.
#include <benchmark/benchmark.h>

#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"
#include "platform/GbkText.h"
#include "NullSceneHost.h"
#include "qorvexa/SceneHost.h"
#include "controls/CStateTreeCtrl.h"
#include "scene/CDlgSceneManager.h"

namespace {
// A host that knows nodes and their details and nothing else, answering as fast as it can.
class BenchHost : public NullSceneHost {
public:
    SceneNodeRecord root;
    std::vector<NodeInfo> infos;  // by the id's first word

    bool PollSceneChanges(SceneSnapshot* s, int) override { s->root = root; return false; }
    bool CenterOnNode(QorVexa::ID, double) override { return true; }
    bool GetNodeInfo(QorVexa::ID id, NodeInfo* info) override
    {
        if (id.part[0] >= infos.size()) return false;
        *info = infos[id.part[0]];
        return true;
    }
    bool ShowBoundingBox(QorVexa::ID, int) override { return true; }
    void GetMaterialSchemes(SchemeMap* schemes, int) override { (*schemes)["方案A"].m_modelMaterials["类型1"] = "材质1"; }
};

const char* const kCategories[] = {"CAD图形", "标志标线", "道路", "地形", "建筑", "路灯", "模型", "水域", "植物"};
const char* const kFilter = "模型_1";  // about a tenth of the models, spread over every group

// A road scene of about n nodes: 9 categories, groups of 50 models in an unsorted host order.
void MakeScene(BenchHost& host, int n)
{
    uint32_t nextId = 1;
    uint64_t seed = 12345;
    auto random = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>(seed >> 33);
    };
    auto node = [&](const std::string& name, int kind, NodeInfo info) {
        SceneNodeRecord r;
        r.id = QorVexa::ID{{nextId++, 0, 0, 0}};
        r.name = name;
        r.kind = kind;
        host.infos.resize(nextId);
        host.infos[r.id.part[0]] = std::move(info);
        return r;
    };
    NodeInfo scheme;
    scheme.scheme = "方案A";
    scheme.schemeInherited = false;
    host.root = node("场景", 0, NodeInfo());
    const int groups = std::max(1, (n - 10) / 51);
    for (const char* category : kCategories) host.root.children.push_back(node(category, 0, scheme));
    char name[64];
    for (int g = 0; g < groups; ++g) {
        SceneNodeRecord& category = host.root.children[static_cast<size_t>(g % 9)];
        std::snprintf(name, sizeof name, "分组%05u", random() % 100000);
        category.children.push_back(node(name, 0, scheme));
        SceneNodeRecord& group = category.children.back();
        group.children.reserve(50);
        for (int m = 0; m < 50; ++m) {
            NodeInfo model;
            model.nodeType = 1;
            model.scheme = "方案A";
            model.modelType = "类型" + std::to_string(m % 7);
            model.material = "材质" + std::to_string(m % 5);
            std::snprintf(name, sizeof name, "模型_%06u", random() % 1000000);
            group.children.push_back(node(name, 1, model));
        }
    }
}

// The shape of a built tree: labels (ready to show, and as the module's GBK text), children in
// order, expanded items.
struct Shape {
    QString label;
    std::string gbk;
    bool expanded = false;
    std::vector<Shape> children;
};

Shape ShapeOf(const QTreeView& tree, const QModelIndex& item)
{
    const QString label = item.data().toString();
    Shape s{label, ToGbk(label), tree.isExpanded(item), {}};
    const int count = tree.model()->rowCount(item);
    s.children.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) s.children.push_back(ShapeOf(tree, tree.model()->index(i, 0, item)));
    return s;
}

// The floor: the same items made and handed over the fastest plain way a QTreeWidget offers,
// from labels ready to show. With convert, the labels are first made from the GBK text, as any
// build of these labels has to.
void BuildBare(QTreeWidget& tree, const Shape& shape, bool convert = false)
{
    tree.clear();
    std::vector<std::pair<QTreeWidgetItem*, const Shape*>> pending;
    std::vector<QTreeWidgetItem*> expand;
    auto label = [convert](const Shape& s) { return convert ? FromGbk(s.gbk) : s.label; };
    auto* root = new QTreeWidgetItem(QStringList{label(shape)});
    pending.push_back({root, &shape});
    QList<QTreeWidgetItem*> children;
    while (!pending.empty()) {
        auto [item, s] = pending.back();
        pending.pop_back();
        if (s->expanded) expand.push_back(item);
        if (s->children.empty()) continue;
        children.clear();
        children.reserve(static_cast<qsizetype>(s->children.size()));
        for (const Shape& c : s->children) {
            auto* child = new QTreeWidgetItem(QStringList{label(c)});
            children.append(child);
            pending.push_back({child, &c});
        }
        item->addChildren(children);
    }
    tree.addTopLevelItem(root);
    for (QTreeWidgetItem* item : expand) item->setExpanded(true);
}

struct Fixture {
    BenchHost host;
    std::unique_ptr<CDlgSceneManager> window;
    Shape shape;
    QTreeWidget bare;
};

// One scene per size and filter, kept for the whole run.
Fixture& FixtureFor(int n, bool filtered)
{
    // Never destroyed: windows cannot outlive the application object, which goes first.
    static auto& fixtures = *new std::map<std::pair<int, bool>, std::unique_ptr<Fixture>>;
    std::unique_ptr<Fixture>& f = fixtures[{n, filtered}];
    if (!f) {
        f = std::make_unique<Fixture>();
        MakeScene(f->host, n);
        SetSceneHost(&f->host);
        f->window = std::make_unique<CDlgSceneManager>();
        f->window->Create(nullptr);
    }
    SetSceneHost(&f->host);
    if (SceneSnapshot* s = StartSceneWatcher()) s->root = f->host.root;
    if (f->shape.label.isEmpty()) {
        f->window->RebuildTree(filtered ? kFilter : "");
        f->shape = ShapeOf(*f->window->Tree(), f->window->Tree()->model()->index(0, 0));
    }
    return *f;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Rebuild(benchmark::State& state, bool filtered)
{
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)), filtered);
    const std::string filter = filtered ? kFilter : "";
    std::vector<double> ratios, gbkRatios;
    double floorTotal = 0;
    for (auto _ : state) {
        // Both floors are built beside each rebuild, in the same state of the machine and the
        // heap, off the clock; the ratios are the medians of these pairs.
        state.PauseTiming();
        auto t0 = std::chrono::steady_clock::now();
        BuildBare(f.bare, f.shape);
        auto t1 = std::chrono::steady_clock::now();
        BuildBare(f.bare, f.shape, true);
        auto t2 = std::chrono::steady_clock::now();
        state.ResumeTiming();
        auto t3 = std::chrono::steady_clock::now();
        f.window->RebuildTree(filter);
        const double ours = Seconds(std::chrono::steady_clock::now() - t3);
        floorTotal += Seconds(t1 - t0);
        ratios.push_back(ours / Seconds(t1 - t0));
        gbkRatios.push_back(ours / Seconds(t2 - t1));
    }
    state.counters["items"] = static_cast<double>(f.window->CollectItems().size());
    state.counters["floor_ms"] = floorTotal / static_cast<double>(state.iterations()) * 1e3;
    state.counters["ratio"] = Median(ratios);
    state.counters["ratio_gbk"] = Median(gbkRatios);
}

void Floor(benchmark::State& state, bool filtered)
{
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)), filtered);
    for (auto _ : state) BuildBare(f.bare, f.shape);
}

void SceneTreeRebuild(benchmark::State& state) { Rebuild(state, false); }

void SceneTreeRebuildFloor(benchmark::State& state) { Floor(state, false); }
void SceneTreeFiltered(benchmark::State& state) { Rebuild(state, true); }
void SceneTreeFilteredFloor(benchmark::State& state) { Floor(state, true); }
}  // namespace

BENCHMARK(SceneTreeRebuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(SceneTreeRebuildFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneTreeFiltered)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(SceneTreeFilteredFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
