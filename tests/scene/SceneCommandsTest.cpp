// The scene manager's commands on a tree of plain records: the rebuild, the checks, host calls,
// reminder, pickers and notices of the scheme and material commands, and the relabelling.
#include <gtest/gtest.h>

#include "SceneFakes.h"
#include "frame/ModuleState.h"

namespace {
using Strings = std::vector<std::string>;

// The constructor calls Open, so a test body starts with the road scene already in the tree.
// Commands run against three recorders: host keeps the calls made to it, ui keeps the dialogs and
// notices asked for and supplies their answers, and tree keeps the items, selection and repaints.
// The helpers below flatten these records into strings, so that one comparison checks content,
// order and count together.
class SceneCommandsTest : public ::testing::Test, public SceneLogicFixture {
protected:
    SceneCommandsTest() { Open(); }
    // Host operations that change something, with their arguments.
    Strings Changes() const
    {
        // Just these three operations are picked out. An empty result therefore says nothing about
        // queries such as GetNodeInfo, or about SetNodeHidden, which tests count on their own.
        Strings out;
        for (const HostCall& c : host.calls)
            if (c.op == "AddSchemeModel" || c.op == "SetSchemeModelMaterial" || c.op == "UpdateScene")
                out.push_back(c.Text());
        return out;
    }
    Strings Notices() const
    {
        Strings out;
        // The order is scheme, old type, new type, material name. The two types are equal when a
        // type merely gets another material, as in 方案A|沥青|沥青|灰色.
        for (const MaterialAssignment& a : ui.changes)
            out.push_back(a.scheme + "|" + a.fromType + "|" + a.toType + "|" + a.material);
        return out;
    }
    std::string Label(const std::string& name) const
    {
        const FakeSceneNode* n = tree.Find(name);
        return n ? n->label : "<no item>";
    }
    // The node must be in the tree now: unlike Label, this has no fallback for a name that a
    // filter removed.
    int Picture(const std::string& name) const { return tree.Find(name)->picture; }
    // "更新场景" on the node named name remembers its path for the next rebuild; then nothing
    // is selected, so that only the remembered path can select it again.
    void RememberPath(const std::string& name)
    {
        tree.Select(Item(name));
        commands.UpdateScene();
        tree.Select(nullptr);
    }
};
}  // namespace

TEST_F(SceneCommandsTest, ARebuildFillsTheTreeInOneCallAndSelectsTheRememberedPathAgain)
{
    EXPECT_EQ(tree.populated, 1);
    EXPECT_EQ(tree.Labels(), (Strings{"场景", "  CAD图形", "  道路", "    路面", "    路缘", "  地形",
                                      "    道路边坡", "  建筑", "    楼"}));
    EXPECT_TRUE(tree.root->expanded);
    EXPECT_EQ(Picture("路面"), PictureOwnMaterial);
    EXPECT_EQ(tree.Find("路面")->data.material, "黑色");
    EXPECT_FALSE(commands.IsNoData());

    RememberPath("路缘");
    // Taken before the rebuild on purpose, so that it is out of date when ItemAfterNestedLoop
    // receives it below.
    const unsigned generation = commands.TreeGeneration();
    // A match keeps its ancestors and its whole branch. 道路 matches, so 路面 and 路缘 stay although
    // their names lack 道; 地形 stays for its child 道路边坡; CAD图形 and 建筑 with 楼 go.
    commands.RebuildTree("道");
    EXPECT_EQ(tree.populated, 2);
    EXPECT_EQ(tree.Labels(), (Strings{"场景", "  道路", "    路面", "    路缘", "  地形", "    道路边坡"}));
    EXPECT_EQ(tree.selected, tree.Find("路缘"));
    // With an outdated generation the path decides, not the item handed in. The next call passes
    // the same live item with the path of 楼, which the filter removed, and gets null.
    EXPECT_EQ(commands.ItemPath(commands.ItemAfterNestedLoop(Item("路缘"), "场景.道路.路缘", generation)),
              "场景.道路.路缘");
    EXPECT_EQ(commands.ItemAfterNestedLoop(Item("路缘"), "场景.建筑.楼", generation), nullptr);  // filtered out
}

TEST_F(SceneCommandsTest, AnEmptySceneGivesTheNoDataItemThatNoCommandActsOn)
{
    // A root without children counts as an empty scene: the root's own name is not shown, and the
    // single item carries the no-data label and picture instead.
    host.root = RecordingHost::Node(1, "场景", SchemeNode);
    PublishScene();
    commands.RebuildTree(std::string());
    EXPECT_TRUE(commands.IsNoData());
    EXPECT_EQ(tree.Labels(), Strings{"<no data>"});
    EXPECT_EQ(tree.root->picture, PictureNoData);
    const SceneItem root = tree.Root();
    SceneContextTarget target;
    EXPECT_FALSE(commands.ContextTargetOf(root, &target));
    EXPECT_FALSE(commands.IsCommandTarget(root));
    host.ClearCalls();
    commands.CheckChanged(root, false);
    EXPECT_EQ(host.Count("SetNodeHidden"), 0);
    EXPECT_EQ(commands.SelectionState().noData, true);
}

TEST_F(SceneCommandsTest, TheChecksBeforeAnyMaterialChange)
{
    // A materialId of -1 leaves the choice to the picker, while another value names the material
    // directly. 路面 already has material 1, so the last row is turned down. The rows stop before
    // the reminder, the picker and the host call.
    struct Case {
        const char* node;  // nullptr: no item
        int materialId;
        const char* message;
    } cases[] = {
        {nullptr, -1, "没有选择任何节点！"},
        {"道路", -1, "此节点不是模型节点"},
        {"路缘", -1, "没有材质，无法进行设置"},
        {"路面", 1, "节点已经应用了此材质！"},
    };
    // Only the messages are cleared per row. The other records add up over the loop, so the checks
    // after it cover all four rows at once.
    for (const Case& c : cases) {
        ui.informs.clear();
        commands.AssignNodeMaterial(c.node ? Item(c.node) : nullptr, c.materialId);
        EXPECT_EQ(ui.informs, Strings{c.message}) << (c.node ? c.node : "none");
    }
    EXPECT_TRUE(Changes().empty());
    EXPECT_TRUE(ui.reminders.empty());
    EXPECT_TRUE(ui.preselected.empty());
    EXPECT_TRUE(ui.changes.empty());

    hostHandle.Set(nullptr);  // without a host nothing is said either
    ui.informs.clear();
    // This same call gets as far as the reminder and the picker when a host is set, so the silence
    // here comes from the missing host and not from one of the checks above.
    commands.AssignNodeMaterial(Item("路面"), -1);
    EXPECT_TRUE(ui.informs.empty());
}

TEST_F(SceneCommandsTest, ChangingATypesMaterialThroughTheReminderAndThePicker)
{
    // Material 2 is 灰色. The steps run in this order: reminder, picker opened on the current
    // material, host call, notice, reload of the scheme side.
    ui.picked = 2;
    commands.AssignNodeMaterial(Item("路面"), -1);
    ASSERT_EQ(ui.reminders.size(), 1u);
    // Nodes are gathered by scheme and type together. 路面 and 楼 share 沥青 of 方案A; 道路边坡 also has a
    // type 沥青, but in 方案B, so the change does not reach it and it is not listed.
    EXPECT_EQ(ui.reminders[0].lines, (Strings{"道路 . 路面", "建筑 . 楼"}));
    EXPECT_EQ(commands.UsingNodes(), ui.reminders[0].lines);
    EXPECT_EQ(ui.reminders[0].title, "模型节点列表");
    EXPECT_EQ(ui.reminders[0].prompt, "以上节点都使用了此模型类型，修改材质会影响这些节点，确认修改吗？");
    EXPECT_EQ(ui.preselected, std::vector<int>{1});  // the node's current material
    EXPECT_EQ(Changes(), Strings{"SetSchemeModelMaterial(方案A, 沥青, 2, 0)"});
    EXPECT_EQ(Notices(), Strings{"方案A|沥青|沥青|灰色"});
    EXPECT_EQ(ui.schemeReloads, 1);
    EXPECT_EQ(ui.materialReloads, 0);
    EXPECT_EQ(commands.ChangedTypes(), (SchemeModelPairs{{"方案A", "沥青"}}));
}

TEST_F(SceneCommandsTest, TheRemindersAnswerDecidesTheChangeAndWhetherItIsAskedAgain)
{
    struct Case {
        bool confirmed, noRemind;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const Case& c : cases) {
        // A previous row may have switched the reminder off, and the setting lives in commands, so
        // it has to be turned on again for each row.
        commands.SetRemindBeforeMaterialChange(true);
        ui.reminders.clear();
        host.ClearCalls();
        ui.reminderAnswer = ReminderAnswer{c.confirmed, c.noRemind};
        commands.AssignNodeMaterial(Item("路面"), 3);
        EXPECT_EQ(Changes().size(), c.confirmed ? 1u : 0u) << c.confirmed << c.noRemind;
        // The "do not ask again" tick counts even when the change is refused. With {false, true}
        // the first call changes nothing but turns the reminder off, so the second call adds no
        // reminder and the count stays at 1.
        EXPECT_EQ(commands.RemindsBeforeMaterialChange(), !c.noRemind);
        commands.AssignNodeMaterial(Item("路面"), 2);
        EXPECT_EQ(ui.reminders.size(), c.noRemind ? 1u : 2u);
    }
    EXPECT_TRUE(ui.preselected.empty());  // a dropped material needs no picker
}

TEST_F(SceneCommandsTest, LeavingThePickerWithoutAChoiceChangesNothing)
{
    // -1 stands for no choice. The reminder has been confirmed by then, so the commands must still
    // hold back the host call, the notice and the changed-type mark until the picker returns a
    // material.
    ui.picked = -1;
    commands.AssignNodeMaterial(Item("路面"), -1);
    EXPECT_EQ(ui.preselected.size(), 1u);
    EXPECT_TRUE(Changes().empty());
    EXPECT_TRUE(ui.changes.empty());
    EXPECT_EQ(ui.schemeReloads, 0);
    EXPECT_TRUE(commands.ChangedTypes().empty());
}

TEST_F(SceneCommandsTest, ATypeTheSchemeLacksIsAddedWithAMaterialMadeWhileThePickerWasOpen)
{
    // 路缘 now has type 石材, which 方案A does not contain. That is why the host call expected below is
    // AddSchemeModel and not SetSchemeModelMaterial. Publishing and opening again make the
    // commands read the new information.
    host.SetInfo(11, "方案A", "石材", "白色", 1, true, false);
    PublishScene();
    Open();
    ui.picked = 9;
    // Material 9 enters the library only while the picker is open. Its name can reach the notice
    // only if the library is read after the picker returns; a list fetched beforehand would not
    // contain it.
    ui.duringModal = [this] { host.library.push_back(Material(9, "新材质")); };
    commands.AssignNodeMaterial(Item("路缘"), -1);
    EXPECT_EQ(Changes(), Strings{"AddSchemeModel(方案A, 石材, 9, 0)"});
    EXPECT_EQ(Notices(), Strings{"方案A|石材|石材|新材质"});
}

TEST_F(SceneCommandsTest, ATreeRebuiltWhileTheDialogsAreOpenLeavesTheCommandsStringsAlone)
{
    ui.picked = 2;
    // The rebuild replaces the items while a command is still waiting for its dialog. Scheme, type
    // and material must be held as copies by then, since strings read from the old item afterwards
    // would be gone.
    ui.duringModal = [this] { commands.RebuildTree(std::string()); };
    commands.AssignNodeMaterial(Item("路面"), -1);
    EXPECT_EQ(Changes(), Strings{"SetSchemeModelMaterial(方案A, 沥青, 2, 0)"});
    EXPECT_EQ(Notices(), Strings{"方案A|沥青|沥青|灰色"});

    // duringModal stays set, so the material editor below goes through the same rebuild as the
    // picker did.
    ui.changes.clear();
    ui.editorResult = Material(1, "黑色2");
    commands.EditNodeMaterial(Item("楼"));
    EXPECT_EQ(Notices(), Strings{"方案A|沥青|沥青|黑色2"});
}

TEST_F(SceneCommandsTest, EditingANodesMaterialNotifiesOnlyAfterAChange)
{
    struct Case {
        MaterialRecord result;
        Strings notices;
        int reloads;
    } cases[] = {
        {host.library[0], {}, 0},                              // left as it was
        {Material(1, "黑色2"), {"方案A|沥青|沥青|黑色2"}, 1},  // renamed in the editor
    };
    for (const Case& c : cases) {
        // A fresh ui drops the notices, edited ids and reload counts of the previous row, so the
        // expected numbers are per row. A rename reloads both the scheme and the material side,
        // whereas assigning another material reloads the scheme side alone.
        ui = FakeSceneUi();
        ui.editorResult = c.result;
        commands.EditNodeMaterial(Item("路面"));
        EXPECT_EQ(ui.editedIds, std::vector<int>{1});
        EXPECT_EQ(Notices(), c.notices);
        EXPECT_EQ(ui.schemeReloads, c.reloads);
        EXPECT_EQ(ui.materialReloads, c.reloads);
    }
}

TEST_F(SceneCommandsTest, SetNodeSchemeAsksThePickerForTheNodesSchemeOnly)
{
    // Indexing creates 方案C with no types in it. 地形 is then given this scheme, which leads to the
    // third message of the table.
    host.schemes["方案C"];
    host.SetInfo(5, "方案C", "", "", 0, false);
    struct Case {
        const char* node;
        const char* message;  // nullptr: the picker runs
    } cases[] = {
        {nullptr, "没有选择任何节点！"},
        {"CAD图形", "节点没有配置任何配材方案！"},
        {"地形", "方案中没有任何模型类型，无法进行设置！"},
        {"道路", nullptr},
    };
    for (const Case& c : cases) {
        // Leaves the pair of 方案B behind in the commands. The request for 道路 must then hold the
        // pair of 方案A alone, which shows that each run starts its pairs afresh.
        commands.SetNodeScheme(Item("道路边坡"));  // a picker run for another node first
        ASSERT_EQ(commands.PickerPairs(), (SchemeModelPairs{{"方案B", "沥青"}}));
        ui.informs.clear();
        ui.schemeRequests.clear();
        commands.SetNodeScheme(c.node ? Item(c.node) : nullptr);
        EXPECT_EQ(ui.informs, c.message ? Strings{c.message} : Strings{}) << (c.node ? c.node : "none");
        EXPECT_EQ(ui.schemeRequests.size(), c.message ? 0u : 1u);
    }
    ASSERT_EQ(ui.schemeRequests.size(), 1u);
    EXPECT_EQ(ui.schemeRequests[0].pairs, (UsedModelSet{{"方案A", "沥青"}}));
    EXPECT_EQ(ui.schemeRequests[0].typeToAdd, "");
}

TEST_F(SceneCommandsTest, AddAsKnownTypeHandsThePickerTheTypeAndKeepsThePairsItShowed)
{
    // The picker returns one pair more than it was given. PickerPairs must afterwards hold these
    // two, not the single pair of the request.
    ui.schemeResult.pairs = {{"方案A", "沥青"}, {"方案A", "石材"}};
    std::string typeDuringPicker;
    // The type is readable from commands only for the time the picker is open, so it is captured
    // from inside the modal call; after the command returns, both the type and its scheme are
    // empty again.
    ui.duringModal = [&] { typeDuringPicker = commands.TypeToAdd(); };
    commands.AddAsKnownType(Item("路缘"));
    ASSERT_EQ(ui.schemeRequests.size(), 1u);
    EXPECT_EQ(ui.schemeRequests[0].pairs, (UsedModelSet{{"方案A", "沥青"}}));
    EXPECT_EQ(ui.schemeRequests[0].typeToAdd, "石材");
    EXPECT_EQ(ui.schemeRequests[0].schemeOfType, "方案A");
    EXPECT_EQ(typeDuringPicker, "石材");
    EXPECT_TRUE(commands.TypeToAdd().empty());
    EXPECT_TRUE(commands.SchemeOfTypeToAdd().empty());
    EXPECT_EQ(commands.PickerPairs(), ui.schemeResult.pairs);
}

TEST_F(SceneCommandsTest, AMaterialChangeRelabelsTheTypesNodesAndMarksThem)
{
    commands.SetPostfixMaterial(true);
    EXPECT_EQ(Label("楼"), "楼 [材质：继承-黑色]");
    const int repaints = tree.repaints;
    // Items are matched by scheme and type, and a node that inherits its material keeps the 继承-
    // prefix before the new name. The labels and cached data change without a call to the host.
    commands.OnTypeMaterialChanged(MaterialAssignment{"方案A", "沥青", "沥青", "红色"});
    EXPECT_EQ(Label("路面"), "路面 [材质：红色]");
    EXPECT_EQ(Label("楼"), "楼 [材质：继承-红色]");
    EXPECT_EQ(Label("道路边坡"), "道路边坡 [材质：灰色]");  // another scheme
    EXPECT_EQ(Picture("路面"), PictureChangedType);
    EXPECT_EQ(Picture("道路边坡"), PictureOwnMaterial);
    EXPECT_GT(tree.repaints, repaints);
    EXPECT_TRUE(Changes().empty());  // automatic update is off

    // Moving the material to another type clears the old type's nodes.
    commands.OnTypeMaterialChanged(MaterialAssignment{"方案A", "沥青", "石材", "白色"});
    EXPECT_EQ(tree.Find("路面")->data.material, "");
    EXPECT_EQ(tree.Find("路缘")->data.material, "白色");
    // 沥青 was marked by the first change and is involved again in the second, yet it appears once.
    EXPECT_EQ(commands.ChangedTypes(), (SchemeModelPairs{{"方案A", "沥青"}, {"方案A", "石材"}}));
}

TEST_F(SceneCommandsTest, ARenamedMaterialIsRelabelledAndWithAutomaticUpdateTheSceneUpdated)
{
    commands.SetPostfixMaterial(true);
    commands.SetAutoReloadScene(true);
    // The selected item is what the automatic update remembers, so its path is expected in
    // ReselectPath below.
    tree.Select(Item("楼"));
    commands.OnMaterialRenamed(MaterialRename{"黑色", "墨色"});
    EXPECT_EQ(Label("路面"), "路面 [材质：墨色]");
    EXPECT_EQ(Label("楼"), "楼 [材质：继承-墨色]");
    EXPECT_EQ(Changes(), Strings{"UpdateScene(0)"});
    EXPECT_EQ(commands.ReselectPath(), "场景.建筑.楼");

    host.ClearCalls();
    commands.OnMaterialRenamed(MaterialRename{"没有的", "新的"});  // nothing to relabel
    EXPECT_TRUE(Changes().empty());
}

namespace {
// Every item shown, indented by depth, with its picture and cached strings.
Strings Shown(const FakeSceneTree& tree)
{
    Strings out;
    struct Entry {
        const FakeSceneNode* node;
        std::string indent;
    };
    std::vector<Entry> stack;
    if (tree.root) stack.push_back(Entry{tree.root.get(), ""});
    while (!stack.empty()) {
        // A copy, because the entry is removed from the stack on the next line and is still needed
        // for its children.
        const Entry e = stack.back();
        stack.pop_back();
        const SceneItemData& d = e.node->data;
        out.push_back(e.indent + e.node->label + " " + std::to_string(e.node->picture) +
                      (e.node->expanded ? "+" : "") + " " + d.scheme + "|" + d.modelType + "|" + d.material +
                      (e.node->state == StateChecked         ? ""
                       : e.node->state == StatePartlyChecked ? " partly"
                                                             : " unticked"));
        // Children are pushed in reverse, so the first child is popped first and the lines come
        // out in tree order, a parent before its branch.
        for (auto it = e.node->children.rbegin(); it != e.node->children.rend(); ++it)
            stack.push_back(Entry{it->get(), e.indent + "  "});
    }
    return out;
}
}  // namespace

TEST_F(SceneCommandsTest, ASearchShowsWhatARebuildWouldWithoutAskingTheHostAgain)
{
    // Open rebuilt the whole tree, so every node's NodeInfo is in hand.
    for (const char* filter : {"道", "cad", "路", "x", "", "道路边"}) {
        commands.RebuildTree(filter);
        const Strings rebuilt = Shown(tree);
        // Refills the information of the nodes that the filtered rebuild left out. Without it the
        // search would have to ask the host about them, and the check for no calls would fail.
        commands.RebuildTree(std::string());
        host.ClearCalls();
        // A selection and a cleared tick are planted here. The search must drop both, as a rebuild
        // would, and no path was remembered that could select the node again.
        tree.Select(Item("路面"));
        tree.Find("路面")->state = StateUnchecked;
        commands.Search(filter);
        EXPECT_EQ(Shown(tree), rebuilt) << filter;
        EXPECT_TRUE(host.calls.empty()) << filter << ": " << (host.calls.empty() ? "" : host.calls[0].Text());
        EXPECT_EQ(tree.selected, nullptr) << filter;
    }
}

TEST_F(SceneCommandsTest, ClearingASearchAsksOnlyAboutTheNodesTheFilteredRebuildLeftOut)
{
    const Strings whole = Shown(tree);
    commands.RebuildTree("cad");  // asks about the root and CAD图形 only
    EXPECT_EQ(host.Count("GetNodeInfo"), 2);
    host.ClearCalls();
    commands.Search(std::string());
    EXPECT_EQ(Shown(tree), whole);
    // The filtered rebuild threw away what was known and asked about 2 of the 9 nodes, which
    // leaves 7 for the cleared search.
    EXPECT_EQ(host.Count("GetNodeInfo"), 7);
    host.ClearCalls();
    // Unlike a rebuild, a search keeps the information of the nodes it hides, so clearing it again
    // costs no call.
    commands.Search("道");
    commands.Search(std::string());
    EXPECT_EQ(host.Count("GetNodeInfo"), 0);
    // The remembered path is selected again, as after a rebuild.
    RememberPath("路缘");
    const unsigned generation = commands.TreeGeneration();
    commands.Search("道");
    EXPECT_EQ(tree.selected, tree.Find("路缘"));
    // A search replaces the items too. The generation has to move on so that an item held across a
    // nested loop is recognised as outdated.
    EXPECT_NE(commands.TreeGeneration(), generation);
}

TEST_F(SceneCommandsTest, ASearchAsksTheHostAgainOnceTheSceneOrACommandChangedWhatItSaid)
{
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"postfixes", [this] { commands.SetPostfixMaterial(true); }},
        {"material renamed",
         [this] {
             commands.OnMaterialRenamed(MaterialRename{"黑色", "乌黑"});
         }},
        {"type material",
         [this] {
             commands.OnTypeMaterialChanged(MaterialAssignment{"方案A", "沥青", "沥青", "白色"});
         }},
        {"pictures", [this] { commands.RefreshImages(); }},
        {"scene",
         [this] {
             host.root.children.push_back(RecordingHost::Node(6, "道路2", SchemeNode));
             PublishScene();
             commands.OnSceneChanged(std::string());
         }},
    };
    // Until then the host is not asked: what it says meanwhile is not seen.
    host.SetInfo(10, "方案A", "沥青", "红色", 1, true, false);
    // The host was changed without telling the commands, so the search still works from the
    // information it holds and shows 黑色.
    commands.Search("道");
    EXPECT_EQ(tree.Find("路面")->data.material, "黑色");
    for (const Case& c : cases) {
        Open();
        host.SetInfo(10, "方案A", "沥青", "红色", 1, true, false);
        c.change();
        // After the change the held information no longer counts and the host is asked. In the
        // type material row the notice says 白色 but the host says 红色, and the host's answer is the
        // one expected.
        commands.Search("道");
        const Strings searched = Shown(tree);
        commands.RebuildTree("道");
        EXPECT_EQ(searched, Shown(tree)) << c.what;
        EXPECT_EQ(tree.Find("路面")->data.material, "红色") << c.what;
        // The postfix setting, the added node 道路2 and the red material would carry over into the
        // next row, so they are undone here before Open reads the scene again.
        commands.SetPostfixMaterial(false);
        SetUpRoadScene(host);
        PublishScene();
    }
}
