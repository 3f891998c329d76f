// The three-state check rules of the state tree, apart from any window: a new state is carried
// down to the descendants and the ancestors are recomputed from their children.
#pragma once

#include <vector>

// The state image index of an item (0-5).
enum StateIndex : int {
    StateNone = 0,  // never shown; counts as unchecked for its parent
    StateUnchecked = 1,
    StateChecked = 2,
    StatePartlyChecked = 3,
    StateLocked = 4,  // never changed; propagation passes over it and its subtree
    StateFixed = 5,   // not changed by a click or from above, but its children are; stops upward
};
constexpr int kStateImageCount = 6;

// A click or the space bar checks an item in these states and unchecks it in the others.
inline bool ToggleChecks(int state) { return state == StateNone || state == StateUnchecked; }
// A click on the check box of an item in these states does nothing at all.
inline bool IgnoresClicks(int state) { return state == StateLocked || state == StateFixed; }

// Tree is any tree view of nodes:
//   using Node = ...;          (a handle; Node{} is no node)
//   int State(Node) const;     void SetState(Node, int);
//   int ChildCount(Node) const; Node Child(Node, int) const; Node Parent(Node) const;
// Works without recursion, so a deep tree cannot exhaust the stack.
template <class Tree>
void ApplyCheckState(Tree& tree, typename Tree::Node item, bool check)
{
    using Node = typename Tree::Node;
    if (item == Node{}) return;
    const int target = check ? StateChecked : StateUnchecked;
    if (tree.State(item) == StateLocked) return;
    tree.SetState(item, target);

    // Downward, in tree order. A child already in the target state keeps its subtree untouched.
    std::vector<Node> pending{item};
    while (!pending.empty()) {
        const Node node = pending.back();
        pending.pop_back();
        for (int i = tree.ChildCount(node) - 1; i >= 0; --i) {
            const Node child = tree.Child(node, i);
            const int state = tree.State(child);
            if (state == target || state == StateLocked) continue;
            if (state != StateFixed) tree.SetState(child, target);
            pending.push_back(child);
        }
    }

    // Upward: each ancestor from its direct children, until one does not change.
    for (Node a = tree.Parent(item); !(a == Node{}); a = tree.Parent(a)) {
        int unticked = 0, ticked = 0;
        const int count = tree.ChildCount(a);
        for (int i = 0; i < count; ++i) {
            const int s = tree.State(tree.Child(a, i));
            if (s == StateNone || s == StateUnchecked || s == StatePartlyChecked) ++unticked;
            if (s == StateChecked || s == StatePartlyChecked) ++ticked;
        }
        const int current = tree.State(a);
        if (current == StateFixed) break;
        const int next = ticked == 0 ? StateUnchecked : (unticked > 0 ? StatePartlyChecked : StateChecked);
        if (current == next) break;
        tree.SetState(a, next);
    }
}
