// The usage index on plain records, and the module's index over the watcher's snapshot.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/SceneWatcher.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"
#include "frame/ModuleUsage.h"
#include "frame/UsageIndex.h"

namespace {
using Node = SceneNodeRecord;

Node Make(uint32_t id, const std::string& name, int kind, std::vector<Node> children = {})
{
    return RecordingHost::Node(id, name, kind, std::move(children));
}

NodeInfo Info(const std::string& scheme, const std::string& type, const std::string& material, int nodeType = 1)
{
    NodeInfo info;
    info.scheme = scheme;
    info.modelType = type;
    info.material = material;
    info.nodeType = nodeType;
    return info;
}

// 场景 (1) with 道路 (2: 方案A) holding 路面1 (3), 路面2 (4), 路牌 (5, nodeType 0), and 水域 (6)
// holding 东湖 (7, a water model's node) and 西湖 (8).
struct Scene {
    Node root = Make(1, "场景", 0,
                     {Make(2, "道路", 0, {Make(3, "路面1", 1), Make(4, "路面2", 1), Make(5, "路牌", 1)}),
                      Make(6, "水域", 0, {Make(7, "东湖", 1), Make(8, "西湖", 1)})});
    std::map<uint32_t, NodeInfo> infos{
        {2, Info("方案A", "", "沥青", 0)},   // a scheme node: its material is not shown
        {3, Info("方案A", "路面", "沥青")},  // shown through its scheme and type
        {4, Info("方案A", "路面", "沥青")},        {5, Info("方案A", "标牌", "铁皮", 0)},  // not a material node
        {7, Info("", "", "", kWaterNodeInfoType)}, {8, Info("", "", "", kWaterNodeInfoType)},
    };
    std::vector<WaterModel> water{{"场景.水域.东湖", "东湖模型", "湖水"},
                                  {"场景.水域.西湖", "西湖模型", "河水"},
                                  {"场景.水域.无此节点", "外部模型", "湖水"}};
    UsageIndex index;
    int asked = 0;

    UsageIndex::Describe Describe()
    {
        return [this](const Node& node, NodeInfo* info, NodeUse*) {
            ++asked;
            const auto it = infos.find(node.id.part[0]);
            if (it != infos.end()) *info = it->second;
        };
    }
    void Build() { index.Build(root, Describe(), water); }
    // The nodes by the first word of their ids.
    std::vector<uint32_t> Using(const UsageKey& key) const
    {
        std::vector<uint32_t> ids;
        for (uint32_t n : index.NodesUsing(key)) ids.push_back(index.IdOf(n).part[0]);
        return ids;
    }
};

UsageKey Material(const std::string& name) { return UsageKey{UsageKind::Material, name, {}}; }
UsageKey Scheme(const std::string& name) { return UsageKey{UsageKind::Scheme, name, {}}; }
UsageKey Type(const std::string& scheme, const std::string& type)
{
    return UsageKey{UsageKind::ModelType, scheme, type};
}
UsageKey Style(const std::string& name) { return UsageKey{UsageKind::WaterStyle, name, {}}; }

TEST(UsageIndex, CountsAndNodesOfEachKindAsTheSceneTreeShowsThem)
{
    Scene s;
    s.Build();
    EXPECT_EQ(s.asked, 8);  // every node once
    struct Case {
        UsageKey key;
        int count;
        std::vector<uint32_t> nodes;
    } cases[] = {
        {Material("沥青"), 2, {3, 4}},  // the scheme node's material is no label's
        {Material("铁皮"), 0, {}},      // nodeType 0 shows no material
        {Material("无此材质"), 0, {}},
        {Material(""), 0, {}},
        {Scheme("方案A"), 4, {2, 3, 4, 5}},  // every node naming it
        {Type("方案A", "路面"), 2, {3, 4}},
        {Type("方案A", "标牌"), 1, {5}},
        {Type("方案A", ""), 0, {}},
        {Type("方案B", "路面"), 0, {}},
        {Style("湖水"), 2, {7}},  // two models, one of them on a node of the scene
        {Style("河水"), 1, {8}},
        {Style("海水"), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.name + "/" + c.key.modelType);
        EXPECT_EQ(s.index.Count(c.key), c.count);
        EXPECT_EQ(s.Using(c.key), c.nodes);
    }
    // Parents lead to the root.
    const std::vector<uint32_t> nodes = s.index.NodesUsing(Material("沥青"));
    ASSERT_FALSE(nodes.empty());
    const uint32_t parent = s.index.Parent(nodes[0]);
    EXPECT_EQ(s.index.IdOf(parent).part[0], 2u);
    EXPECT_EQ(s.index.Parent(s.index.Parent(parent)), UsageIndex::kNoNode);
}

TEST(UsageIndex, UpdatesMoveNodesBetweenTheirUses)
{
    Scene s;
    s.Build();
    // One node given another type and material by the host.
    EXPECT_TRUE(s.index.UpdateNode(RecordingHost::MakeId(4), Info("方案A", "人行道", "砖")));
    EXPECT_FALSE(s.index.UpdateNode(RecordingHost::MakeId(99), Info("方案A", "人行道", "砖")));
    EXPECT_EQ(s.Using(Material("沥青")), std::vector<uint32_t>{3});
    EXPECT_EQ(s.Using(Material("砖")), std::vector<uint32_t>{4});
    EXPECT_EQ(s.index.Count(Type("方案A", "路面")), 1);
    EXPECT_EQ(s.index.Count(Type("方案A", "人行道")), 1);
    EXPECT_EQ(s.index.Count(Scheme("方案A")), 4);

    // Many single changes in a row find their nodes as the first few do.
    for (const char* material : {"砖", "沥青", "砖", "沥青", "砖", "沥青", "砖"})
        EXPECT_TRUE(s.index.UpdateNode(RecordingHost::MakeId(3), Info("方案A", "路面", material)));
    EXPECT_EQ(s.Using(Material("砖")), (std::vector<uint32_t>{3, 4}));
    EXPECT_FALSE(s.index.UpdateNode(RecordingHost::MakeId(99), Info("方案A", "路面", "砖")));
    EXPECT_TRUE(s.index.UpdateNode(RecordingHost::MakeId(3), Info("方案A", "路面", "沥青")));

    // A model type's material changed: its nodes show the new one.
    s.index.SetModelTypeMaterial("方案A", "路面", "混凝土");
    EXPECT_EQ(s.Using(Material("混凝土")), std::vector<uint32_t>{3});
    EXPECT_EQ(s.index.Count(Material("沥青")), 0);
    s.index.SetModelTypeMaterial("方案A", "标牌", "混凝土");  // nodeType 0: still no material shown
    EXPECT_EQ(s.index.Count(Material("混凝土")), 1);

    // A material renamed.
    s.index.RenameMaterial("混凝土", "水泥");
    EXPECT_EQ(s.Using(Material("水泥")), std::vector<uint32_t>{3});
    EXPECT_EQ(s.index.Count(Material("混凝土")), 0);

    // Water models moved to another style.
    s.water[0].m_strStyleName = "河水";
    s.index.SetWaterModels(s.water);
    EXPECT_EQ(s.Using(Style("河水")), (std::vector<uint32_t>{7, 8}));
    EXPECT_EQ(s.index.Count(Style("湖水")), 1);
    EXPECT_TRUE(s.Using(Style("湖水")).empty());
}

TEST(ModuleUsage, IsBuiltOncePerSnapshotFromTheHostAndFollowsChanges)
{
    RecordingHost host;
    SceneHostScope scope(&host);
    Scene s;
    host.root = s.root;
    for (const auto& [id, info] : s.infos) host.nodeInfo[id] = info;
    for (uint32_t id : {1u, 6u}) host.nodeInfo[id] = NodeInfo();
    host.waterModels = s.water;
    StartSceneWatcher();
    host.changed = true;
    SceneWatcherTick();
    int notices = 0;
    const int listener = AddUsageListener([&] { ++notices; });

    host.ClearCalls();
    const UsageIndex* index = CurrentUsage();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(host.Count("GetNodeInfo"), 8);
    EXPECT_EQ(host.Count("GetWaterModels"), 1);
    EXPECT_EQ(index->Count(Material("沥青")), 2);
    host.ClearCalls();
    CurrentUsage();
    EXPECT_TRUE(host.calls.empty());  // nothing changed, nothing asked

    // A command changed one node: the host is asked about it alone.
    host.SetInfo(3, "方案A", "路面", "砖");
    UsageNodeChanged(RecordingHost::MakeId(3));
    EXPECT_EQ(host.Ops(), std::vector<std::string>{"GetNodeInfo"});
    EXPECT_EQ(CurrentUsage()->Count(Material("砖")), 1);
    EXPECT_EQ(notices, 1);

    // The watcher finds a new scene: the next use builds again, and listeners hear of it.
    host.root.children.pop_back();
    host.changed = true;
    SceneWatcherTick();
    EXPECT_EQ(notices, 2);
    host.ClearCalls();
    EXPECT_EQ(CurrentUsage()->NodeCount(), 5u);
    EXPECT_EQ(host.Count("GetNodeInfo"), 5);
    RemoveUsageListener(listener);
}
TEST(ModuleUsage, TheCommandsChangesAreTakenWithoutAskingTheHostAgain)
{
    RecordingHost host;
    SceneHostScope scope(&host);
    Scene s;
    host.root = s.root;
    for (const auto& [id, info] : s.infos) host.nodeInfo[id] = info;
    StartSceneWatcher();
    host.changed = true;
    SceneWatcherTick();
    ASSERT_NE(CurrentUsage(), nullptr);
    host.ClearCalls();
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::pair<std::string, int>> materials;
    } steps[] = {
        {"a model type given another material",
         [] { UsageModelTypeAssigned("方案A", "路面", "路面", "砖"); },
         {{"沥青", 0}, {"砖", 2}}},
        {"the material renamed", [] { UsageMaterialRenamed("砖", "红砖"); }, {{"砖", 0}, {"红砖", 2}}},
        {"the model type renamed, keeping its material",
         [] { UsageModelTypeAssigned("方案A", "路面", "路", "红砖"); },
         {{"红砖", 0}}},
    };
    for (const Step& step : steps) {
        step.change();
        for (const auto& [material, count] : step.materials)
            EXPECT_EQ(CurrentUsage()->Count(Material(material)), count) << step.what << " " << material;
    }
    EXPECT_TRUE(host.calls.empty());
}
}  // namespace
