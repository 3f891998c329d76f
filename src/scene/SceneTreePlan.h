// The scene tree as plain data: every node labelled and pictured once, each item's children in
// sorted order, and the category filter applied. The window's tree keeps the plan as its items,
// so a new filter is applied to it in place, without asking the host again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/StateTreeShape.h"
#include "scene/SceneItemData.h"
#include "scene/SceneLabels.h"
#include "scene/SceneStringPool.h"

struct PlannedItem {
    const SceneNodeRecord* node = nullptr;
    std::string label;
    int picture = 0;
    // The node's strings as read for its label (the window's cached view of the node), in
    // plan.strings.
    uint32_t scheme = 0, modelType = 0, material = 0;
};

struct SceneTreePlan {
    // items[0] is the root; breadth first, so parents come before their children.
    std::vector<PlannedItem> items;
    // Every child of item i, in the host's order: the items [childStart[i] .. childStart[i + 1]);
    // sorted: plan.sorted[childStart[i] .. childStart[i + 1]).
    std::vector<int> childStart;
    std::vector<int> sorted;
    std::vector<int> expanded;        // the kept items to expand, in item order
    bool everyParentExpands = false;  // every kept item with kept children is in expanded
    // Per item, one byte each so that the filter's passes need not touch the items themselves:
    // as the filter left it, kKept (it stays in the tree) and kExpand (the root, and every
    // ancestor kept only for a match below it); kDescribed once its NodeInfo was read.
    static constexpr uint8_t kKept = 1, kExpand = 2, kDescribed = 8;
    std::vector<uint8_t> marks;
    bool Kept(size_t item) const { return marks[item] & kKept; }
    bool Expands(size_t item) const { return marks[item] & kExpand; }
    SceneStringPool strings;
    // Per item, packed for the filter's passes over every item: the first bytes of its label as
    // SortKey folds them.
    std::vector<uint64_t> keys;
    // Where each kept item is shown and the kept children it shows, sorted, as the filter left
    // it; shape.parent holds every item's parent (-1 for the root), kept or not.
    StateTreeShape shape;

    // Changes an item's label and what the plan keeps of it.
    void SetLabel(size_t item, std::string label);

    SceneItemData DataOf(const PlannedItem& item) const
    {
        return SceneItemData{strings[item.scheme], strings[item.modelType], strings[item.material], item.node};
    }
};

struct SceneLabelContext {
    const SchemeMap& schemes;
    const SchemeModelPairs& changedTypes;
    LabelPostfixes postfixes;
};

// The NodeInfo of a node (the initial values when the host has none). Asked at most once per
// node and plan: for every node whose label shows a postfix, and for every other node once it
// stays under some filter.
using NodeInfoSource = std::function<NodeInfo(const SceneNodeRecord&)>;

// Plans the tree of root and all its descendants. With a filter, a node stays when its label
// begins with the filter (it keeps all its descendants) or when a descendant does (it is then
// expanded); the root always stays.
SceneTreePlan PlanSceneTree(const SceneNodeRecord& root, const std::string& filter, const NodeInfoSource& infoOf,
                            const SceneLabelContext& context);
// Applies another filter to a plan: the same kept items, order and expansion as a new plan of the
// same scene and NodeInfo would have; only items never described before are asked for theirs.
void FilterSceneTree(SceneTreePlan& plan, const std::string& filter, const NodeInfoSource& infoOf,
                     const SceneLabelContext& context);

// The order of siblings: by name in natural order (CompareNodeNames), names that compare equal by
// label (SceneLabelLess), equal labels in the host's order. The postfixes never move a node.
// Natural order: runs of ASCII digits compare by their value (fewer significant digits first),
// everything else as SceneLabelLess does; <0, 0 or >0.
int CompareNodeNames(const std::string& a, const std::string& b);
// The label text with Latin letters folded, byte by byte.
bool SceneLabelLess(const std::string& a, const std::string& b);
// The first eight bytes of a name as CompareNodeNames sees it, as one number: names whose keys
// differ compare as their keys do. A digit run takes one byte for its count of significant
// digits (up to 8; 9 and more end the key), then its significant digits, two to a byte.
uint64_t NameSortKey(const std::string& name);
// The first eight bytes of a label as SceneLabelLess sees them, as one number: labels whose keys
// differ compare as their keys do (the sort compares keys first).
uint64_t SortKey(const std::string& label);

// The number of records in the tree of root (root included).
size_t CountSceneNodes(const SceneNodeRecord& root);
