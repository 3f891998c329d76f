// The scene tree as plain data: every node labelled and pictured once, each item's children in
// sorted order, and the category filter applied. The window's tree keeps the plan as its items,
// so a new filter is applied to it in place, without asking the host again.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "controls/StateTreeShape.h"
#include "scene/SceneItemData.h"
#include "scene/SceneLabels.h"
#include "frame/SceneStringPool.h"

// An item's label: most labels are their node's name alone and refer to it; the others are
// texts of the plan's own (SceneTreePlan::SetLabel). Read as a string.
class PlannedLabel {
public:
    operator const std::string&() const { return *m_text; }
    const std::string& Text() const { return *m_text; }
    friend bool operator==(const PlannedLabel& a, const std::string& b) { return *a.m_text == b; }
    friend bool operator==(const std::string& a, const PlannedLabel& b) { return a == *b.m_text; }
    friend bool operator!=(const PlannedLabel& a, const std::string& b) { return *a.m_text != b; }
    friend std::ostream& operator<<(std::ostream& out, const PlannedLabel& label) { return out << *label.m_text; }

private:
    friend struct SceneTreePlan;
    static const std::string& None();
    const std::string* m_text = &None();
};

struct PlannedItem {
    const SceneNodeRecord* node = nullptr;
    PlannedLabel label;
    int picture = 0;
    // The node's strings as read for its label (the window's cached view of the node), in
    // plan.strings.
    uint32_t scheme = 0, modelType = 0, material = 0;
};

struct SceneTreePlan {
    SceneTreePlan() = default;
    // Labels refer to the plan's own texts, which stay where they are when the plan moves.
    SceneTreePlan(const SceneTreePlan&) = delete;
    SceneTreePlan& operator=(const SceneTreePlan&) = delete;
    SceneTreePlan(SceneTreePlan&&) = default;
    SceneTreePlan& operator=(SceneTreePlan&&) = default;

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
    // Of a described item: its label may show a material (a model node of node type 1), it
    // stands for a water model (node type 3). These and kDescribed outlast every filter.
    static constexpr uint8_t kShowsMaterial = 16, kWaterNode = 32;
    static constexpr uint8_t kLasting = kDescribed | kShowsMaterial | kWaterNode;
    std::vector<uint8_t> marks;
    bool Kept(size_t item) const { return marks[item] & kKept; }
    bool Expands(size_t item) const { return marks[item] & kExpand; }
    SceneStringPool strings;
    // The last scheme, model type and material interned for an item, in strings.
    uint32_t lastStrings[3] = {0, 0, 0};
    // Per item, packed for the filter's passes over every item: the first bytes of its label as
    // SortKey folds them.
    std::vector<uint64_t> keys;
    // Where each kept item is shown and the kept children it shows, sorted, as the filter left
    // it; shape.parent holds every item's parent (-1 for the root), kept or not.
    StateTreeShape shape;

    // Changes an item's label and what the plan keeps of it.
    void SetLabel(size_t item, std::string label);
    // No item at all, the storage kept for the next plan (so that a rebuild of a scene of the
    // same size allocates nothing).
    void Empty();
    // Makes an item's label its node's name.
    void NameAsLabel(size_t item);

    // The labels that are not a node's name; each item's, once made, is reused by its next
    // label.
    std::deque<std::string> ownLabels;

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
// The same into plan, emptied first, in the storage it already has.
void PlanSceneTree(SceneTreePlan& plan, const SceneNodeRecord& root, const std::string& filter,
                   const NodeInfoSource& infoOf, const SceneLabelContext& context);
// Applies another filter to a plan: the same kept items, order and expansion as a new plan of the
// same scene and NodeInfo would have; only items never described before are asked for theirs.
void FilterSceneTree(SceneTreePlan& plan, const std::string& filter, const NodeInfoSource& infoOf,
                     const SceneLabelContext& context);

// Keeps only the items numbered in kept and their ancestors, every ancestor expanded (the root
// always stays): the "where used" view of a plan, applied in place like a filter.
void KeepSceneItems(SceneTreePlan& plan, const std::vector<uint32_t>& kept, const NodeInfoSource& infoOf,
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
// How many of the first bytes all names share such that CompareNodeNames of any two is that of
// the rest of each: a digit run or a double-byte character that reaches past the shared bytes
// is left out. Siblings' keys are taken after it.
size_t SharedNamePrefix(const std::vector<SceneNodeRecord>& nodes);
// NameSortKey of the name past its first `from` bytes.
uint64_t NameSortKeyAfter(const std::string& name, size_t from);
// The first eight bytes of a label as SceneLabelLess sees them, as one number: labels whose keys
// differ compare as their keys do (the sort compares keys first).
uint64_t SortKey(const std::string& label);

// The number of records in the tree of root (root included).
size_t CountSceneNodes(const SceneNodeRecord& root);
