// The scene manager's tree beside its floor at 1k, 10k, 100k and 1M nodes, with the window shown
// and every pending event (layout, paint) drained after each build:
//   SceneTreeRebuild/N   the whole tree from the watcher's snapshot;
//   SceneTreeFiltered/N  the same with a filter that keeps about a tenth of the models;
//   SceneTreeSearch/N    a query from the whole tree and clearing it, the scene unchanged, beside
//                        a full rebuild of the same window;
//   SceneTreeHideUndo    a click on the check box of a category of 100,000 nodes, which hides
//                        it, beside the undo of that hiding through the module's history (as
//                        Ctrl+Z runs it); each iteration hides and then undoes, so the two
//                        alternate, each starting from what the other left.
// The limit is the work no rebuild can skip, done plainly without a window: every node's
// NodeInfo from the host and its label, then each node's children in the tree's order by a plain
// stable sort; limit_copy_ms adds the copy of the watcher's snapshot a rebuild takes. A limit is
// measured after each pair, and per_limit is the median of the per-iteration ratios.
// The floor is a bare QTreeWidget, shown at the tree's size with its column as wide as its
// widest label, built from the same GBK labels in the same shape and expansion. Floor and product swap their order at every iteration; ratios
// are medians of the per-iteration ratios. Peak heap per node: the highest heap in use during a
// first build and a rebuild, above the heap in use with no tree (the scene and the labels
// themselves are in both bases).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "HeapCounter.h"
#include "controls/CStateTreeCtrl.h"
#include "frame/ModuleHistory.h"
#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"
#include "host/MemoryHost.h"
#include "platform/GbkText.h"
#include "qorvexa/SceneHost.h"
#include "scene/CDlgSceneManager.h"
#include "scene/SceneLabels.h"
#include "scene/SceneTreePlan.h"
#include "frame/ModuleUsage.h"

namespace {
// The demo's host, answering the nodes and their details from prepared data as fast as it can.
class BenchHost : public MemoryHost {
public:
    SceneNodeRecord root;
    std::vector<NodeInfo> infos;  // by the id's first word

    bool GetNodeInfo(QorVexa::ID id, NodeInfo* info) override
    {
        if (id.part[0] >= infos.size()) return false;
        *info = infos[id.part[0]];
        return true;
    }
    void GetMaterialSchemes(SchemeMap* schemes, int) override
    {
        (*schemes)["方案A"].m_modelMaterials["类型1"] = "材质1";
    }
};

const char* const kCategories[] = {"CAD图形", "标志标线", "道路", "地形", "建筑", "路灯", "模型", "水域", "植物"};
const char* const kFilter = "模型_1";  // about a tenth of the models, spread over every group

// A road scene of about n nodes: 9 categories, groups of 50 models in an unsorted host order,
// the groups spread over the first spread categories.
void MakeScene(BenchHost& host, int n, int spread = 9)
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
        SceneNodeRecord& category = host.root.children[static_cast<size_t>(g % spread)];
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

// The shape of a tree as the window shows it: GBK labels, children in order, expanded items.
struct Shape {
    std::string gbk;
    bool expanded = false;
    std::vector<Shape> children;
};

Shape ShapeOf(const QTreeView& tree, const QModelIndex& item)
{
    Shape s{ToGbk(item.data().toString()), tree.isExpanded(item), {}};
    const int count = tree.model()->rowCount(item);
    s.children.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) s.children.push_back(ShapeOf(tree, tree.model()->index(i, 0, item)));
    return s;
}

// The floor: the same items made from the GBK labels and handed over the fastest plain way a
// QTreeWidget offers.
void BuildBare(QTreeWidget& tree, const Shape& shape)
{
    tree.clear();
    std::vector<std::pair<QTreeWidgetItem*, const Shape*>> pending;
    std::vector<QTreeWidgetItem*> expand;
    auto* root = new QTreeWidgetItem(QStringList{FromGbk(shape.gbk)});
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
            auto* child = new QTreeWidgetItem(QStringList{FromGbk(c.gbk)});
            children.append(child);
            pending.push_back({child, &c});
        }
        item->addChildren(children);
    }
    tree.addTopLevelItem(root);
    for (QTreeWidgetItem* item : expand) item->setExpanded(true);
}

// Layout and paint happen here, for the product and the floor alike.
void Drain()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Counts the paint events of a viewport, to show that drawing was part of what was measured.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

template <class Work>
double Seconds(Work work)
{
    const auto t0 = std::chrono::steady_clock::now();
    work();
    Drain();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double Median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Limit {
    double seconds = 0;   // host calls, labels, sort
    double withCopy = 0;  // and the snapshot's copy
};

Limit MeasureLimit(const SceneNodeRecord& scene, size_t nodes, const SchemeMap& schemes)
{
    const auto t0 = std::chrono::steady_clock::now();
    const SceneNodeRecord copy = scene;
    const auto t1 = std::chrono::steady_clock::now();
    SceneHost* host = GetSceneHost();
    // Breadth first, so that each node's children are neighbours: order[childStart[i]..).
    std::vector<const SceneNodeRecord*> order{&copy};
    std::vector<size_t> childStart;
    std::vector<std::string> labels;
    order.reserve(nodes);
    childStart.reserve(nodes + 1);
    labels.reserve(nodes);
    for (size_t i = 0; i < order.size(); ++i) {
        const SceneNodeRecord& node = *order[i];
        NodeInfo info;
        if (!host->GetNodeInfo(node.id, &info)) info = NodeInfo();
        labels.push_back(BuildNodeLabel(node, info, schemes, LabelPostfixes{}));
        childStart.push_back(order.size());
        for (const SceneNodeRecord& child : node.children) order.push_back(&child);
    }
    childStart.push_back(order.size());
    std::vector<size_t> sorted(order.size());
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = i;
    for (size_t i = 0; i + 1 < childStart.size(); ++i)
        std::stable_sort(sorted.begin() + static_cast<std::ptrdiff_t>(childStart[i]),
                         sorted.begin() + static_cast<std::ptrdiff_t>(childStart[i + 1]), [&](size_t a, size_t b) {
                             if (const int c = CompareNodeNames(order[a]->name, order[b]->name)) return c < 0;
                             return SceneLabelLess(labels[a], labels[b]);
                         });
    benchmark::DoNotOptimize(sorted.data());
    const auto t2 = std::chrono::steady_clock::now();
    return Limit{std::chrono::duration<double>(t2 - t1).count(), std::chrono::duration<double>(t2 - t0).count()};
}

struct Fixture {
    int size = 0;
    size_t nodes = 0;
    BenchHost host;
    std::unique_ptr<CDlgSceneManager> window;
    std::unique_ptr<QTreeWidget> bare;
    PaintCounter windowPaints, barePaints;
    Shape whole, filtered;
    double peakPerNode = 0, floorPeakPerNode = 0;

    CStateTreeCtrl& Tree() const { return *window->Tree(); }

    void MeasurePeaks()
    {
        // The window's tree from nothing to the whole scene and once more.
        StartSceneWatcher()->root = SceneNodeRecord();
        window->Commands().RebuildTree(std::string());
        Drain();
        StartSceneWatcher()->root = host.root;
        size_t base = HeapInUse();
        ResetHeapPeak();
        window->Commands().RebuildTree(std::string());
        Drain();
        window->Commands().RebuildTree(std::string());
        Drain();
        peakPerNode = static_cast<double>(HeapPeak() - base) / static_cast<double>(nodes);

        bare->clear();
        Drain();
        base = HeapInUse();
        ResetHeapPeak();
        BuildBare(*bare, whole);
        Drain();
        BuildBare(*bare, whole);
        Drain();
        floorPeakPerNode = static_cast<double>(HeapPeak() - base) / static_cast<double>(nodes);
    }
};

// One scene at a time (a million nodes take their room), kept while its size is measured.
Fixture& FixtureFor(int size)
{
    // Never destroyed at exit: windows cannot outlive the application object, which goes first.
    static auto& current = *new std::unique_ptr<Fixture>;
    if (current && current->size == size) {
        SetSceneHost(&current->host);
        return *current;
    }
    current.reset();
    auto f = std::make_unique<Fixture>();
    f->size = size;
    MakeScene(f->host, size);
    f->nodes = CountSceneNodes(f->host.root);
    SetSceneHost(&f->host);
    StartSceneWatcher()->root = f->host.root;
    f->window = std::make_unique<CDlgSceneManager>();
    f->window->Create(nullptr);
    f->window->show();
    f->Tree().viewport()->installEventFilter(&f->windowPaints);
    Drain();
    f->window->Commands().RebuildTree(kFilter);
    Drain();
    f->filtered = ShapeOf(f->Tree(), f->Tree().model()->index(0, 0));
    f->window->Commands().RebuildTree(std::string());
    Drain();
    f->whole = ShapeOf(f->Tree(), f->Tree().model()->index(0, 0));
    f->bare = std::make_unique<QTreeWidget>();
    // The same visible work as the window's tree: one column as wide as its widest label.
    f->bare->setHeaderHidden(true);
    f->bare->setUniformRowHeights(true);
    f->bare->header()->setStretchLastSection(false);
    f->bare->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    f->bare->resize(f->Tree().size());
    f->bare->show();
    f->bare->viewport()->installEventFilter(&f->barePaints);
    f->MeasurePeaks();
    current = std::move(f);
    return *current;
}

void Rebuild(benchmark::State& state, bool filtered)
{
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)));
    const std::string filter = filtered ? kFilter : "";
    const Shape& shape = filtered ? f.filtered : f.whole;
    std::vector<double> ours, floors, ratios, limits, limitsWithCopy, limitRatios, limitCopyRatios;
    SchemeMap schemes;
    f.host.GetMaterialSchemes(&schemes, 0);
    const int paintsBefore = f.windowPaints.paints, barePaintsBefore = f.barePaints.paints;
    bool floorFirst = false;
    for (auto _ : state) {
        floorFirst = !floorFirst;
        double floor = 0;
        if (floorFirst) floor = Seconds([&] { BuildBare(*f.bare, shape); });
        const double mine = Seconds([&] { f.window->Commands().RebuildTree(filter); });
        if (!floorFirst) floor = Seconds([&] { BuildBare(*f.bare, shape); });
        state.SetIterationTime(mine);
        ours.push_back(mine);
        floors.push_back(floor);
        ratios.push_back(mine / floor);
        if (!filtered) {
            const Limit limit = MeasureLimit(f.host.root, f.nodes, schemes);
            limits.push_back(limit.seconds);
            limitsWithCopy.push_back(limit.withCopy);
            limitRatios.push_back(mine / limit.seconds);
            limitCopyRatios.push_back(mine / limit.withCopy);
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["nodes"] = static_cast<double>(f.nodes);
    state.counters["ms"] = Median(ours) * 1e3;
    state.counters["floor_ms"] = Median(floors) * 1e3;
    state.counters["ratio"] = Median(ratios);
    state.counters["ns_per_node"] = Median(ours) * 1e9 / static_cast<double>(f.nodes);
    state.counters["paints"] = (f.windowPaints.paints - paintsBefore) / iterations;
    state.counters["floor_paints"] = (f.barePaints.paints - barePaintsBefore) / iterations;
    if (!filtered) {
        state.counters["peak_B_per_node"] = f.peakPerNode;
        state.counters["floor_peak_B_per_node"] = f.floorPeakPerNode;
        state.counters["peak_ratio"] = f.peakPerNode / f.floorPeakPerNode;
        state.counters["limit_ms"] = Median(limits) * 1e3;
        state.counters["limit_copy_ms"] = Median(limitsWithCopy) * 1e3;
        state.counters["per_limit"] = Median(limitRatios);
        state.counters["per_limit_copy"] = Median(limitCopyRatios);
    }
}

void SceneTreeRebuild(benchmark::State& state) { Rebuild(state, false); }
void SceneTreeFiltered(benchmark::State& state) { Rebuild(state, true); }

// From the whole tree: the query, then clearing it, each beside a bare build of what it shows,
// and a full rebuild of the window, which also leaves the whole tree for the next iteration.
void SceneTreeSearch(benchmark::State& state)
{
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)));
    std::vector<double> queries, clears, rebuilds, queryRatios, clearRatios, queryFloorRatios, clearFloorRatios;
    bool floorFirst = false;
    for (auto _ : state) {
        floorFirst = !floorFirst;
        double queryFloor = 0, clearFloor = 0;
        if (floorFirst) queryFloor = Seconds([&] { BuildBare(*f.bare, f.filtered); });
        const double query = Seconds([&] { f.window->Commands().Search(kFilter); });
        if (!floorFirst) queryFloor = Seconds([&] { BuildBare(*f.bare, f.filtered); });
        if (floorFirst) clearFloor = Seconds([&] { BuildBare(*f.bare, f.whole); });
        const double clear = Seconds([&] { f.window->Commands().Search(std::string()); });
        if (!floorFirst) clearFloor = Seconds([&] { BuildBare(*f.bare, f.whole); });
        const double rebuild = Seconds([&] { f.window->Commands().RebuildTree(std::string()); });
        state.SetIterationTime(query + clear);
        queries.push_back(query);
        clears.push_back(clear);
        rebuilds.push_back(rebuild);
        queryRatios.push_back(query / rebuild);
        clearRatios.push_back(clear / rebuild);
        queryFloorRatios.push_back(query / queryFloor);
        clearFloorRatios.push_back(clear / clearFloor);
    }
    state.counters["nodes"] = static_cast<double>(f.nodes);
    state.counters["query_ms"] = Median(queries) * 1e3;
    state.counters["clear_ms"] = Median(clears) * 1e3;
    state.counters["rebuild_ms"] = Median(rebuilds) * 1e3;
    state.counters["query_per_rebuild"] = Median(queryRatios);
    state.counters["clear_per_rebuild"] = Median(clearRatios);
    state.counters["query_per_floor"] = Median(queryFloorRatios);
    state.counters["clear_per_floor"] = Median(clearFloorRatios);
}

// The groups of one category: 1 + 1961 * 51 = 100,012 nodes under its check box.
constexpr int kHideSceneSize = 10 + 1961 * 51;

void SceneTreeHideUndo(benchmark::State& state)
{
    // Never destroyed at exit, as the other fixtures.
    static auto& host = *new BenchHost;
    static auto& window = *new std::unique_ptr<CDlgSceneManager>;
    if (!window) {
        MakeScene(host, kHideSceneSize, 1);
        SetSceneHost(&host);
        StartSceneWatcher()->root = host.root;
        window = std::make_unique<CDlgSceneManager>();
        window->Create(nullptr);
        window->show();
        Drain();
        window->Commands().RebuildTree(std::string());
        Drain();
    }
    SetSceneHost(&host);
    History().Clear();
    CStateTreeCtrl& tree = *window->Tree();
    const QModelIndex category = tree.model()->index(0, 0, tree.model()->index(0, 0));
    tree.scrollTo(category);
    Drain();
    const QPointF box = tree.StateImageRect(category).center();
    const auto click = [&] {
        QMouseEvent press(QEvent::MouseButtonPress, box, tree.viewport()->mapToGlobal(box), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, box, tree.viewport()->mapToGlobal(box), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &release);
    };
    std::vector<double> hides, undos, ratios;
    size_t changed = 0;
    bool right = true;
    for (auto _ : state) {
        const double hide = Seconds(click);
        right = right && CStateTreeCtrl::StateOf(category) == StateUnchecked;
        changed = tree.LastCheckChanges().size();
        const double undo = Seconds([&] { History().Undo(window.get()); });
        right = right && CStateTreeCtrl::StateOf(category) == StateChecked;
        state.SetIterationTime(undo);
        hides.push_back(hide);
        undos.push_back(undo);
        ratios.push_back(undo / hide);
    }
    if (!right) state.SkipWithError("the click or its undo did not leave the category as expected");
    History().Clear();
    state.counters["subtree_nodes"] = static_cast<double>(CountSceneNodes(host.root.children[0]));
    state.counters["items_changed"] = static_cast<double>(changed);
    state.counters["hide_ms"] = Median(hides) * 1e3;
    state.counters["undo_ms"] = Median(undos) * 1e3;
    state.counters["undo_per_hide"] = Median(ratios);
}

// The module's usage index: building it from the host's answers beside a rebuild of the window's
// tree in the same iteration (build_per_rebuild), and bringing it up to date after a command
// changed one node: the first change after a build also makes the index's table of node ids
// (first_update_ms), later ones find the node in it (update_ms).
void UsageIndexBuild(benchmark::State& state)
{
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)));
    std::vector<double> builds, rebuilds, ratios, firstUpdates, updates;
    uint32_t changed = 1;
    auto change = [&] {
        changed = changed % static_cast<uint32_t>(f.nodes) + 1;
        NodeInfo& info = f.host.infos[changed];
        info.material = info.material == "材质1" ? "材质2" : "材质1";
        return Seconds([&] { UsageNodeChanged(QorVexa::ID{{changed, 0, 0, 0}}); });
    };
    for (auto _ : state) {
        ForgetUsage();
        const double build = Seconds([] { benchmark::DoNotOptimize(CurrentUsage()); });
        const double rebuild = Seconds([&] { f.window->Commands().RebuildTree(std::string()); });
        firstUpdates.push_back(change());
        const double update = change();
        state.SetIterationTime(build);
        builds.push_back(build);
        rebuilds.push_back(rebuild);
        ratios.push_back(build / rebuild);
        updates.push_back(update);
    }
    state.counters["nodes"] = static_cast<double>(f.nodes);
    state.counters["build_ms"] = Median(builds) * 1e3;
    state.counters["rebuild_ms"] = Median(rebuilds) * 1e3;
    state.counters["build_per_rebuild"] = Median(ratios);
    state.counters["first_update_ms"] = Median(firstUpdates) * 1e3;
    state.counters["update_ms"] = Median(updates) * 1e3;
}

// The scene manager's "where used" view of a model type (about a seventh of the models, spread
// over every group) shown over the whole tree and cleared, beside the search for kFilter and its
// clearing in the same iteration; the index is built before.
void SceneTreeWhereUsed(benchmark::State& state)
{
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)));
    f.window->Commands().RebuildTree(std::string());
    Drain();
    CurrentUsage();
    const UsageKey key{UsageKind::ModelType, "方案A", "类型1"};
    std::vector<double> shows, clears, searches, searchClears, showRatios, clearRatios;
    size_t searchItems = 0, showItems = 0;  // the items each view shows, counted outside the timing
    for (auto _ : state) {
        const double search = Seconds([&] { f.window->Commands().Search(kFilter); });
        searchItems = f.window->Commands().CollectItems().size();
        const double searchClear = Seconds([&] { f.window->Commands().Search(std::string()); });
        const double show = Seconds([&] { f.window->Commands().ShowWhereUsed(key); });
        showItems = f.window->Commands().CollectItems().size();
        const double clear = Seconds([&] { f.window->Commands().ClearWhereUsed(); });
        state.SetIterationTime(show + clear);
        shows.push_back(show);
        clears.push_back(clear);
        searches.push_back(search);
        searchClears.push_back(searchClear);
        showRatios.push_back(show / search);
        clearRatios.push_back(clear / searchClear);
    }
    state.counters["nodes"] = static_cast<double>(f.nodes);
    state.counters["show_ms"] = Median(shows) * 1e3;
    state.counters["clear_ms"] = Median(clears) * 1e3;
    state.counters["search_ms"] = Median(searches) * 1e3;
    state.counters["search_clear_ms"] = Median(searchClears) * 1e3;
    state.counters["show_per_search"] = Median(showRatios);
    state.counters["clear_per_search_clear"] = Median(clearRatios);
    state.counters["search_items"] = static_cast<double>(searchItems);
    state.counters["show_items"] = static_cast<double>(showItems);
    // The two views differ in size: the time per item shown, where used over search.
    state.counters["show_per_search_per_item"] =
        searchItems && showItems
            ? Median(showRatios) * static_cast<double>(searchItems) / static_cast<double>(showItems)
            : 0.0;
}

// Each size's rebuild, filtered rebuild and search run one after the other, while its scene is
// in hand.
const bool g_registered = [] {
    for (int n : {1000, 10000, 100000, 1000000}) {
        for (auto [name, run] :
             {std::pair{"SceneTreeRebuild", &SceneTreeRebuild}, std::pair{"SceneTreeFiltered", &SceneTreeFiltered},
              std::pair{"SceneTreeSearch", &SceneTreeSearch}, std::pair{"UsageIndexBuild", &UsageIndexBuild},
              std::pair{"SceneTreeWhereUsed", &SceneTreeWhereUsed}})
            benchmark::RegisterBenchmark(name, run)
                ->Arg(n)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->MinTime(1.0);
    }
    benchmark::RegisterBenchmark("SceneTreeHideUndo", &SceneTreeHideUndo)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->MinTime(1.0);
    return true;
}();
}  // namespace
