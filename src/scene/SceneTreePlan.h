// The scene tree as plain data before any item exists: every node labelled and pictured once,
// the category filter applied, and each item's children in sorted order. The window then hands
// whole child lists to the tree control.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "scene/SceneLabels.h"

struct PlannedItem {
    const SceneNodeRecord* node = nullptr;
    std::string label;
    int picture = 0;
    // The node's strings as read for its label (the window's cached view of the node).
    std::string scheme, modelType, material;
    int parent = -1;
    bool kept = false;    // stays in the tree under the filter
    bool expand = false;  // the root, and every ancestor kept only for a match below it
    // The kept children, sorted: plan.children[firstChild .. firstChild + childCount).
    int firstChild = 0;
    int childCount = 0;
};

struct SceneTreePlan {
    // items[0] is the root; breadth first, so parents come before their children.
    std::vector<PlannedItem> items;
    std::vector<int> children;
};

struct SceneLabelContext {
    const SchemeMap& schemes;
    const SchemeModelPairs& changedTypes;
    LabelPostfixes postfixes;
};

// The NodeInfo of a node (the initial values when the host has none). Asked at most once per
// node: for every node whose label shows a postfix, and for every other node that stays.
using NodeInfoSource = std::function<NodeInfo(const SceneNodeRecord&)>;

// Plans the tree of root and all its descendants. With a filter, a node stays when its label
// begins with the filter (it keeps all its descendants) or when a descendant does (it is then
// expanded); the root always stays.
SceneTreePlan PlanSceneTree(const SceneNodeRecord& root, const std::string& filter,
                            const NodeInfoSource& infoOf, const SceneLabelContext& context);

// The order of siblings: the label text with Latin letters folded, byte by byte; equal labels
// keep the host's order.
bool SceneLabelLess(const std::string& a, const std::string& b);
// The first eight bytes of a label as SceneLabelLess sees them, as one number: labels whose keys
// differ compare as their keys do (the sort compares keys first).
uint64_t SortKey(const std::string& label);

// The number of records in the tree of root (root included).
size_t CountSceneNodes(const SceneNodeRecord& root);
