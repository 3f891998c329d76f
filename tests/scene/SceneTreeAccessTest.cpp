// The plain-record tree the command tests use and the adapter on the window's tree control answer
// the command logic alike: each case runs over both.
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneFakes.h"
#include "controls/CStateTreeCtrl.h"
#include "scene/SceneTreeAdapter.h"
#include "support/RecordingHost.h"

namespace {

// Supplies the plain-record tree. The fixture sees either side only through Tree(), so a case
// cannot depend on which one it runs over.
struct FakeSide {
    ISceneTree& Tree() { return fake; }
    FakeSceneTree fake;
};

// Supplies the real control behind its adapter. The widget is declared first because the adapter
// takes its address when it is built, and it is destroyed after the adapter.
struct WidgetSide {
    ISceneTree& Tree() { return adapter; }
    CStateTreeCtrl widget;
    SceneTreeAdapter adapter{&widget};
};

// Builds each node's info from its record alone, with a scheme of its own: node 7 gets "S7". Only
// model nodes get a material, which is why scheme nodes show an empty one in Walk().
NodeInfo InfoOf(const SceneNodeRecord& node)
{
    NodeInfo info;
    info.scheme = "S" + std::to_string(node.id.part[0]);
    info.modelType = "T";
    info.material = node.kind == ModelNode ? "砖墙" : "";
    return info;
}

// Holds one small scene and shows it through whichever side the test is typed on. The records must
// stay alive and in place while shown, since tree items point back into root.
template <class Side>
class SceneTreeAccess : public ::testing::Test {
protected:
    SceneTreeAccess()
        : root(RecordingHost::Node(
              1, "场景", SchemeNode,
              {RecordingHost::Node(
                   2, "道路", SchemeNode,
                   {RecordingHost::Node(3, "道路_2", ModelNode), RecordingHost::Node(4, "道路_10", ModelNode)}),
               RecordingHost::Node(
                   5, "建筑", SchemeNode,
                   {RecordingHost::Node(6, "楼", ModelNode, {RecordingHost::Node(7, "窗", ModelNode)})}),
               RecordingHost::Node(8, "a", ModelNode)})),
          context{schemes, changed, LabelPostfixes{true, false, true}}
    {
    }
    void Show(const std::string& filter = "")
    {
        tree.Populate(PlanSceneTree(root, filter, InfoOf, context), root);
    }
    // Every item depth first, indented by depth: node name, check state, material, planned item.
    std::vector<std::string> Walk()
    {
        std::vector<std::string> out;
        if (SceneItem r = tree.Root()) WalkFrom(r, 0, out);
        return out;
    }
    // Also checks the way back up: every child reached must name this item as its parent.
    void WalkFrom(SceneItem item, int depth, std::vector<std::string>& out)
    {
        const SceneItemData data = tree.Data(item);
        out.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') +
                      (tree.Node(item) ? tree.Node(item)->name : "?") + "|" +
                      std::to_string(tree.CheckState(item)) + "|" + data.material + "|" +
                      std::to_string(tree.PlannedOf(item)));
        for (int i = 0; i < tree.ChildCount(item); ++i) {
            SceneItem child = tree.Child(item, i);
            EXPECT_EQ(tree.Parent(child), item);
            WalkFrom(child, depth + 1, out);
        }
    }
    // Searches through the plan, as item handles differ between the two sides. A planned entry
    // without an item, such as one filtered out, is skipped; a missing name fails the test and
    // returns null.
    SceneItem ByName(const std::string& name)
    {
        for (int p = 0; Plan() && p < static_cast<int>(Plan()->items.size()); ++p)
            if (SceneItem item = tree.ItemOfPlanned(p); item && tree.Node(item)->name == name) return item;
        ADD_FAILURE() << name;
        return nullptr;
    }
    SceneTreePlan* Plan() { return tree.Plan(); }

    SceneNodeRecord root;
    SchemeMap schemes;
    SchemeModelPairs changed;
    SceneLabelContext context;
    Side side;
    // Bound to the side's tree, so it must be declared after side.
    ISceneTree& tree = side.Tree();
};

using Sides = ::testing::Types<FakeSide, WidgetSide>;
TYPED_TEST_SUITE(SceneTreeAccess, Sides);

// The last number is the planned index. It follows the records level by level (道路 1, 建筑 2, a 3,
// then their children), while the items are shown sorted: a comes first, and 道路_2 stands before
// 道路_10 because digits compare as numbers.
TYPED_TEST(SceneTreeAccess, PopulateShowsThePlanTickedInOrderWithNothingSelected)
{
    ISceneTree& t = this->tree;
    this->Show();
    EXPECT_EQ(this->Walk(), (std::vector<std::string>{"场景|2||0", "  a|2|砖墙|3", "  道路|2||1",
                                                      "    道路_2|2|砖墙|4", "    道路_10|2|砖墙|5", "  建筑|2||2",
                                                      "    楼|2|砖墙|6", "      窗|2|砖墙|7"}));
    EXPECT_EQ(t.Node(t.Root()), &this->root);
    EXPECT_EQ(t.Parent(t.Root()), nullptr);
    EXPECT_EQ(t.Selected(), nullptr);
    ASSERT_NE(this->Plan(), nullptr);
    EXPECT_EQ(this->Plan()->items.size(), 8u);
}

// Even with nothing planned there is one unticked item that stands for the root record, but Plan()
// is null, so callers have to check it.
TYPED_TEST(SceneTreeAccess, AnEmptyPlanShowsTheOneNoDataItem)
{
    ISceneTree& t = this->tree;
    t.Populate(SceneTreePlan(), this->root);
    ASSERT_NE(t.Root(), nullptr);
    EXPECT_EQ(t.Node(t.Root()), &this->root);
    EXPECT_EQ(t.ChildCount(t.Root()), 0);
    EXPECT_EQ(t.CheckState(t.Root()), StateUnchecked);
    EXPECT_EQ(this->Plan(), nullptr);
}

TYPED_TEST(SceneTreeAccess, UntickingCarriesToDescendantsAndAncestors)
{
    ISceneTree& t = this->tree;
    this->Show();
    // 建筑 has 楼 as its only child and becomes unticked (1) with it. 场景 still has ticked children
    // and becomes mixed (3).
    t.SetCheckQuiet(this->ByName("楼"), false);
    EXPECT_EQ(this->Walk(), (std::vector<std::string>{"场景|3||0", "  a|2|砖墙|3", "  道路|2||1",
                                                      "    道路_2|2|砖墙|4", "    道路_10|2|砖墙|5", "  建筑|1||2",
                                                      "    楼|1|砖墙|6", "      窗|1|砖墙|7"}));
    t.SetCheckQuiet(this->ByName("建筑"), true);
    EXPECT_EQ(t.CheckState(t.Root()), StateChecked);
    EXPECT_EQ(t.CheckState(this->ByName("窗")), StateChecked);
}

// Only items whose state really changed are listed: five of the eight, since 建筑, 楼 and 窗 were
// unticked before.
TYPED_TEST(SceneTreeAccess, AnUntickNamesEveryItemItChangedAndTheirStatesComeBackExactly)
{
    ISceneTree& t = this->tree;
    this->Show();
    t.SetCheckQuiet(this->ByName("窗"), false);
    const std::vector<std::string> windowHidden = this->Walk();
    t.SetCheckQuiet(t.Root(), false);
    // 建筑 was unticked with 窗 already: the untick of the whole tree passed it by.
    std::vector<std::string> names;
    for (const SceneCheckChange& c : t.LastCheckChanges())
        names.push_back(t.Node(c.item)->name + "|" + std::to_string(c.before) + ">" + std::to_string(c.after));
    // Sorted because the two sides need not report the changes in the same order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a|2>1", "场景|3>1", "道路_10|2>1", "道路_2|2>1", "道路|2>1"}));

    std::vector<std::pair<SceneItem, int>> back;
    for (const SceneCheckChange& c : t.LastCheckChanges()) back.emplace_back(c.item, c.before);
    // Sets each state as given, without carrying it to parents or children. A normal tick would
    // turn the mixed 场景 (3) into a full one and tick 窗 again.
    t.SetStatesExactly(back);
    EXPECT_EQ(this->Walk(), windowHidden);
}

TYPED_TEST(SceneTreeAccess, SelectionMaterialAndLabelChangesReadBack)
{
    ISceneTree& t = this->tree;
    this->Show();
    SceneItem window = this->ByName("窗");
    t.Select(window);
    EXPECT_EQ(t.Selected(), window);
    t.SetMaterial(window, "玻璃");
    t.SetLabel(window, "窗[玻璃]");
    t.SetPicture(window, 5);
    t.ItemsChanged();
    EXPECT_EQ(t.Data(window).material, "玻璃");
    EXPECT_EQ(t.Data(window).scheme, "S7");
    // The item leads to the record itself, reached in record order: children[1] is 建筑, although it
    // is shown third.
    EXPECT_EQ(t.Data(window).node, &this->root.children[1].children[0].children[0]);
    const PlannedItem& planned = this->Plan()->items[static_cast<size_t>(t.PlannedOf(window))];
    EXPECT_EQ(planned.label, std::string("窗[玻璃]"));
    EXPECT_EQ(planned.picture, 5);
    EXPECT_EQ(this->Plan()->DataOf(planned).material, "玻璃");
    // Showing the tree again does not keep the selection.
    this->Show();
    EXPECT_EQ(t.Selected(), nullptr);
}

TYPED_TEST(SceneTreeAccess, ExpandOnlyLeavesExactlyThoseExpanded)
{
    ISceneTree& t = this->tree;
    this->Show();
    // Turns handles into sorted planned indexes, so the results compare alike on both sides.
    auto planned = [&t](std::vector<SceneItem> items) {
        std::vector<int> out;
        for (SceneItem i : items) out.push_back(t.PlannedOf(i));
        std::sort(out.begin(), out.end());
        return out;
    };
    // A freshly shown tree has just the root expanded.
    EXPECT_EQ(planned(t.ExpandedItems()), (std::vector<int>{0}));
    t.ExpandOnly({t.Root(), this->ByName("建筑"), this->ByName("楼")});
    EXPECT_EQ(planned(t.ExpandedItems()), (std::vector<int>{0, 2, 6}));
    this->Show();
    // An empty list collapses the root as well, which Show() had expanded.
    t.ExpandOnly({});
    EXPECT_TRUE(t.ExpandedItems().empty());
}

TYPED_TEST(SceneTreeAccess, AFilteredPlanReshowsOnlyTheKeptItems)
{
    ISceneTree& t = this->tree;
    this->Show();
    // The filter works on the tree's own plan, and Reshow() rebuilds the items from it. 道路 does
    // not match "道路_" but stays as the parent of two matches, and planned indexes keep their
    // values.
    FilterSceneTree(*this->Plan(), "道路_", InfoOf, this->context);
    t.Reshow();
    EXPECT_EQ(this->Walk(), (std::vector<std::string>{"场景|2||0", "  道路|2||1", "    道路_2|2|砖墙|4",
                                                      "    道路_10|2|砖墙|5"}));
    EXPECT_EQ(t.ItemOfPlanned(6), nullptr);
    EXPECT_EQ(t.ItemOfPlanned(4), t.Child(t.Child(t.Root(), 0), 0));
}

TYPED_TEST(SceneTreeAccess, ClearShowsNothing)
{
    ISceneTree& t = this->tree;
    this->Show();
    t.Clear();
    EXPECT_EQ(t.Root(), nullptr);
    this->Show();
    // Hands the plan back with no items in it, and the tree is left as empty as after Clear().
    SceneTreePlan storage = t.ClearKeepingStorage();
    EXPECT_TRUE(storage.items.empty());
    EXPECT_EQ(t.Root(), nullptr);
}

}  // namespace
