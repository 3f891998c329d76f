/*
 * Works out which nodes must change between hidden and shown to isolate a branch of the scene
 * tree, and which to put back afterwards. A node's own state comes from the list of check box
 * clicks, where a node without a click counts as shown. The results are lists of changes holding
 * just the nodes whose state differs, and AddClicks then writes such a list into the clicks. The
 * memo for restoring has to be taken before that, or it would hold the isolated state.
 */
#include "scene/SceneIsolate.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "frame/NodeIdHash.h"

namespace {
bool IdLess(const QorVexa::ID& a, const QorVexa::ID& b) { return std::memcmp(a.part, b.part, sizeof a.part) < 0; }

using OwnStates = std::unordered_map<QorVexa::ID, bool, NodeIdHash>;  // hidden, by node

// A later click on the same node overwrites an earlier one, so the order of the list matters.
OwnStates HiddenOf(const CheckClicks& clicks)
{
    OwnStates hidden;
    for (const auto& [id, ticked] : clicks) hidden[id] = !ticked;
    return hidden;
}

bool IsHidden(const OwnStates& hidden, const QorVexa::ID& id)
{
    const auto it = hidden.find(id);
    return it != hidden.end() && it->second;
}

// Each node of the tree once, parents first; no recursion.
template <class Visit>
void Walk(const SceneNodeRecord& root, Visit visit)
{
    std::vector<const SceneNodeRecord*> pending{&root};
    while (!pending.empty()) {
        const SceneNodeRecord* node = pending.back();
        pending.pop_back();
        visit(*node);
        // Pushed in reverse so that the first child is popped, and so visited, first.
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) pending.push_back(&*it);
    }
}

// The records from root down to target, or nothing when target is not below root.
std::vector<const SceneNodeRecord*> WayTo(const SceneNodeRecord& root, const SceneNodeRecord* target)
{
    struct Frame {
        const SceneNodeRecord* node;
        size_t next;
    };
    std::vector<Frame> stack{{&root, 0}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        // Records are compared by address, so target must point into this very tree; a copy with
        // the same id gives an empty way. The stack holds the way to the current node at every
        // moment.
        if (top.node == target) {
            std::vector<const SceneNodeRecord*> way;
            for (const Frame& f : stack) way.push_back(f.node);
            return way;
        }
        if (top.next < top.node->children.size()) {
            const SceneNodeRecord* child = &top.node->children[top.next++];
            stack.push_back({child, 0});
        } else {
            stack.pop_back();
        }
    }
    return {};
}
}  // namespace

// Nodes below branch, and below a hidden sibling, keep their own state. With children a, b, c
// under the root, branch b and a already hidden, the result is just c to hide; were b hidden too,
// it would be b to show, then c to hide.
std::vector<HiddenChange> IsolateChanges(const SceneNodeRecord& root, const SceneNodeRecord* branch,
                                         const CheckClicks& clicks)
{
    std::vector<HiddenChange> changes;
    const std::vector<const SceneNodeRecord*> way = WayTo(root, branch);
    if (way.empty()) return changes;
    const OwnStates hidden = HiddenOf(clicks);
    if (IsHidden(hidden, root.id)) changes.push_back({root.id, false});
    // In tree order: at each level the children before the way's next node, that node and what
    // lies below it, then the children after it.
    std::vector<std::pair<size_t, size_t>> levels{{0, 0}};  // (level on the way, next child)
    while (!levels.empty()) {
        auto& [level, next] = levels.back();
        const SceneNodeRecord* node = way[level];
        if (level + 1 == way.size() || next == node->children.size()) {
            levels.pop_back();
            continue;
        }
        const SceneNodeRecord& child = node->children[next++];
        if (&child == way[level + 1]) {
            if (IsHidden(hidden, child.id)) changes.push_back({child.id, false});
            // This may move the vector's storage, so level and next must not be used after it;
            // next was already advanced for the return to this level.
            levels.emplace_back(level + 1, 0);
        } else if (!IsHidden(hidden, child.id)) {
            changes.push_back({child.id, true});
        }
    }
    return changes;
}

IsolateMemo RememberBeforeIsolating(const SceneNodeRecord& root, const CheckClicks& clicks)
{
    IsolateMemo memo;
    memo.active = true;
    memo.clicksBefore = clicks;
    Walk(root, [&](const SceneNodeRecord& node) { memo.sceneBefore.push_back(node.id); });
    // The binary search in WasInScene needs this order, made with the same IdLess.
    std::sort(memo.sceneBefore.begin(), memo.sceneBefore.end(), IdLess);
    return memo;
}

namespace {
bool WasInScene(const IsolateMemo& memo, const QorVexa::ID& id)
{
    return std::binary_search(memo.sceneBefore.begin(), memo.sceneBefore.end(), id, IdLess);
}
}  // namespace

std::vector<HiddenChange> RestoreChanges(const SceneNodeRecord& root, const IsolateMemo& memo,
                                         const CheckClicks& clicks)
{
    std::vector<HiddenChange> changes;
    if (!memo.active) return changes;
    const OwnStates before = HiddenOf(memo.clicksBefore), now = HiddenOf(clicks);
    // Only the nodes clicked before or since can differ.
    Walk(root, [&](const SceneNodeRecord& node) {
        const bool was = IsHidden(before, node.id), is = IsHidden(now, node.id);
        if (was != is && WasInScene(memo, node.id)) changes.push_back({node.id, was});
    });
    return changes;
}

// Nodes in the memo get their old clicks back, while clicks on nodes added since are kept behind
// them.
CheckClicks RestoredClicks(const IsolateMemo& memo, const CheckClicks& clicks)
{
    CheckClicks restored = memo.clicksBefore;
    for (const auto& click : clicks)
        if (!WasInScene(memo, click.first)) restored.push_back(click);
    return restored;
}

// Replaces the older clicks of the changed nodes: a ticked, b unticked and a change hiding a give
// b unticked, a unticked.
void AddClicks(CheckClicks& clicks, const std::vector<HiddenChange>& changes)
{
    if (changes.empty()) return;
    OwnStates changed;
    for (const HiddenChange& c : changes) changed[c.id] = c.hidden;
    clicks.erase(
        std::remove_if(clicks.begin(), clicks.end(), [&](const auto& c) { return changed.count(c.first) > 0; }),
        clicks.end());
    for (const HiddenChange& c : changes) clicks.emplace_back(c.id, !c.hidden);
}
