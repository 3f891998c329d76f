// The check rules of the state tree over a plain tree, no window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/StateCheckLogic.h"

namespace {
// Nodes by index; 0 is "no node", so real nodes start at 1.
struct PlainTree {
    using Node = int;
    // A parent of 0 marks a root. The children keep the order in which they were added.
    struct Entry {
        int state = StateChecked;
        int parent = 0;
        std::vector<int> children;
    };
    // The first entry only occupies index 0, so the first Add returns 1.
    std::vector<Entry> nodes{Entry{}};
    std::vector<int> visited;  // every node whose state was read, in order

    // The parent must have been added before its children, or be 0 for a root. States are stored
    // as given, with no propagation, so a test can start from any mixture.
    int Add(int parent, int state)
    {
        nodes.push_back(Entry{state, parent, {}});
        const int id = static_cast<int>(nodes.size()) - 1;
        // The parent is looked up after the push_back, which may have moved all entries to new
        // memory.
        if (parent) nodes[static_cast<size_t>(parent)].children.push_back(id);
        return id;
    }
    // The check logic reads states through this method, so each read leaves a trace in visited.
    int State(Node n) const
    {
        // Logging from a const method needs the cast; it is allowed because the trees in these
        // tests are not const objects.
        const_cast<PlainTree*>(this)->visited.push_back(n);
        return nodes[static_cast<size_t>(n)].state;
    }
    void SetState(Node n, int s) { nodes[static_cast<size_t>(n)].state = s; }
    int ChildCount(Node n) const { return static_cast<int>(nodes[static_cast<size_t>(n)].children.size()); }
    Node Child(Node n, int i) const { return nodes[static_cast<size_t>(n)].children[static_cast<size_t>(i)]; }
    Node Parent(Node n) const { return nodes[static_cast<size_t>(n)].parent; }
    // For the tests' own expectations: reads the state without adding to visited.
    int S(int n) const { return nodes[static_cast<size_t>(n)].state; }
};
}  // namespace

TEST(StateCheckLogic, CheckingLeavesMakesTheParentPartlyThenFullyCheckedUpToTheRoot)
{
    PlainTree t;
    const int root = t.Add(0, StateUnchecked);
    const int group = t.Add(root, StateUnchecked);
    const int other = t.Add(root, StateChecked);
    const int a = t.Add(group, StateUnchecked);
    const int b = t.Add(group, StateUnchecked);

    // With a checked and b not, group is partly checked. That alone makes root partly checked,
    // although its other child is fully checked.
    ApplyCheckState(t, a, true);
    EXPECT_EQ(t.S(a), StateChecked);
    EXPECT_EQ(t.S(group), StatePartlyChecked);
    EXPECT_EQ(t.S(root), StatePartlyChecked);

    // Now both of group's children are checked, so group becomes checked, and the change climbs
    // one more level to root.
    ApplyCheckState(t, b, true);
    EXPECT_EQ(t.S(group), StateChecked);
    EXPECT_EQ(t.S(root), StateChecked);  // other was already checked
    EXPECT_EQ(t.S(other), StateChecked);
}

TEST(StateCheckLogic, UncheckingAParentUnchecksItsSubtreeAndRecomputesAncestors)
{
    PlainTree t;
    const int root = t.Add(0, StateChecked);
    const int g1 = t.Add(root, StateChecked);
    const int g2 = t.Add(root, StateChecked);
    const int leaf = t.Add(g1, StateChecked);
    const int deep = t.Add(leaf, StateChecked);

    // Goes down two levels, to leaf and deep, and one up: root still has g2 checked and so becomes
    // partly checked.
    ApplyCheckState(t, g1, false);
    EXPECT_EQ(t.S(g1), StateUnchecked);
    EXPECT_EQ(t.S(leaf), StateUnchecked);
    EXPECT_EQ(t.S(deep), StateUnchecked);
    EXPECT_EQ(t.S(root), StatePartlyChecked);

    // The last checked child is gone, so root ends unchecked and not partly checked.
    ApplyCheckState(t, g2, false);
    EXPECT_EQ(t.S(root), StateUnchecked);
}

TEST(StateCheckLogic, APartlyCheckedItemClickedBecomesUncheckedWithItsSubtree)
{
    PlainTree t;
    const int root = t.Add(0, StatePartlyChecked);
    const int a = t.Add(root, StateChecked);
    const int b = t.Add(root, StateUnchecked);
    // A mixed state is cleared by a click, not filled.
    EXPECT_FALSE(ToggleChecks(t.S(root)));
    ApplyCheckState(t, root, ToggleChecks(t.S(root)));
    EXPECT_EQ(t.S(root), StateUnchecked);
    EXPECT_EQ(t.S(a), StateUnchecked);
    EXPECT_EQ(t.S(b), StateUnchecked);
}

TEST(StateCheckLogic, AChildAlreadyInTheTargetStateKeepsItsSubtreeUntouched)
{
    PlainTree t;
    const int root = t.Add(0, StateUnchecked);
    const int done = t.Add(root, StateChecked);
    const int below = t.Add(done, StateUnchecked);  // inconsistent on purpose: must not be visited
    const int todo = t.Add(root, StateUnchecked);
    // From here on the list holds only the reads made by the call below.
    t.visited.clear();
    ApplyCheckState(t, root, true);
    EXPECT_EQ(t.S(todo), StateChecked);
    EXPECT_EQ(t.S(below), StateUnchecked);
    // The unchanged state alone would not prove that the node was skipped; the missing read does.
    // This is what lets a large subtree that is already right be passed over.
    EXPECT_EQ(std::count(t.visited.begin(), t.visited.end(), below), 0);
}

TEST(StateCheckLogic, LockedAndFixedItems)
{
    PlainTree t;
    // Both special items get an unchecked child, because the difference between them shows below
    // them: Locked shields its subtree, Fixed lets the change through.
    const int root = t.Add(0, StateUnchecked);
    const int locked = t.Add(root, StateLocked);
    const int underLocked = t.Add(locked, StateUnchecked);
    const int fixed = t.Add(root, StateFixed);
    const int underFixed = t.Add(fixed, StateUnchecked);
    const int plain = t.Add(root, StateUnchecked);

    ApplyCheckState(t, root, true);
    EXPECT_EQ(t.S(locked), StateLocked);
    EXPECT_EQ(t.S(underLocked), StateUnchecked);  // propagation passes over a locked subtree
    EXPECT_EQ(t.S(fixed), StateFixed);            // left alone, but its children follow
    EXPECT_EQ(t.S(underFixed), StateChecked);
    EXPECT_EQ(t.S(plain), StateChecked);

    // Locked and Fixed children count in neither total: the root sees only plain.
    ApplyCheckState(t, plain, false);
    // If the Locked or Fixed child counted as checked, root would be partly checked here.
    EXPECT_EQ(t.S(root), StateUnchecked);

    // Upward propagation stops at a Fixed ancestor.
    ApplyCheckState(t, underFixed, false);
    EXPECT_EQ(t.S(fixed), StateFixed);

    // A locked item itself never changes.
    ApplyCheckState(t, locked, false);
    EXPECT_EQ(t.S(locked), StateLocked);

    EXPECT_TRUE(IgnoresClicks(StateLocked));
    EXPECT_TRUE(IgnoresClicks(StateFixed));
    EXPECT_FALSE(IgnoresClicks(StatePartlyChecked));
}

TEST(StateCheckLogic, AChildWithoutStateCountsAsUnchecked)
{
    PlainTree t;
    const int root = t.Add(0, StateUnchecked);
    // The child without a state counts in the total but not among the checked ones: one of two
    // gives partly checked. Were it left out, root would be checked.
    t.Add(root, StateNone);
    const int a = t.Add(root, StateUnchecked);
    ApplyCheckState(t, a, true);
    EXPECT_EQ(t.S(root), StatePartlyChecked);
}

TEST(StateCheckLogic, AVeryDeepChainNeedsNoRecursion)
{
    PlainTree t;
    int node = t.Add(0, StateUnchecked);
    const int root = node;
    // Builds 100001 nodes in one line, a depth at which a call per level could exhaust the stack.
    for (int i = 0; i < 100000; ++i) node = t.Add(node, StateUnchecked);
    // Each node has a single child, so checking the deepest one makes every ancestor fully
    // checked. This tests the way up, and unchecking root then tests the way down.
    ApplyCheckState(t, node, true);
    EXPECT_EQ(t.S(root), StateChecked);
    ApplyCheckState(t, root, false);
    EXPECT_EQ(t.S(node), StateUnchecked);
}
