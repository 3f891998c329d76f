#include "scene/SceneTreePlan.h"

#include <algorithm>

#include "platform/GbkText.h"
#include "scene/SceneTreeFilter.h"

namespace {
inline unsigned char FoldAt(const std::string& s, size_t i, bool trail)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    return (!trail && c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

void Describe(PlannedItem& item, const SceneNodeRecord& node, NodeInfo info, const SceneLabelContext& c)
{
    item.node = &node;
    item.label = BuildNodeLabel(node, info, c.schemes, c.postfixes);
    item.picture = ChooseNodeImage(node, info, c.changedTypes);
    item.scheme = std::move(info.scheme);
    item.modelType = std::move(info.modelType);
    item.material = std::move(info.material);
}
}  // namespace

bool SceneLabelLess(const std::string& a, const std::string& b)
{
    // Both strings share their double-byte structure up to the first difference, so one flag
    // tells whether the current byte is the second byte of a character in both.
    const size_t n = std::min(a.size(), b.size());
    bool trail = false;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = FoldAt(a, i, trail), y = FoldAt(b, i, trail);
        if (x != y) return x < y;
        trail = !trail && IsGbkLeadByte(a, i);
    }
    return a.size() < b.size();
}

size_t CountSceneNodes(const SceneNodeRecord& root)
{
    size_t count = 0;
    std::vector<const SceneNodeRecord*> pending{&root};
    while (!pending.empty()) {
        const SceneNodeRecord* r = pending.back();
        pending.pop_back();
        ++count;
        for (const SceneNodeRecord& c : r->children) pending.push_back(&c);
    }
    return count;
}

SceneTreePlan PlanSceneTree(const SceneNodeRecord& root, const std::string& filter,
                            const NodeInfoSource& infoOf, const SceneLabelContext& context)
{
    SceneTreePlan plan;
    std::vector<PlannedItem>& items = plan.items;
    const size_t total = CountSceneNodes(root);
    items.reserve(total);
    // Per item: whether the filter applies to its children, and where its children are.
    std::vector<char> filterBelow;
    std::vector<int> rawFirst, rawCount;
    filterBelow.reserve(total);
    rawFirst.reserve(total);
    rawCount.reserve(total);

    items.emplace_back();
    Describe(items[0], root, infoOf(root), context);
    items[0].kept = true;
    items[0].expand = true;
    filterBelow.push_back(!filter.empty());

    // Breadth first: each item's children are made together, right after all earlier items.
    for (size_t i = 0; i < items.size(); ++i) {
        const SceneNodeRecord& record = *items[i].node;
        const bool applies = filterBelow[i] != 0;
        rawFirst.push_back(static_cast<int>(items.size()));
        rawCount.push_back(static_cast<int>(record.children.size()));
        for (const SceneNodeRecord& child : record.children) {
            items.emplace_back();
            PlannedItem& item = items.back();
            Describe(item, child, infoOf(child), context);
            item.parent = static_cast<int>(i);
            const bool matched = applies && LabelMatchesFilter(item.label, filter);
            item.kept = !applies || matched;
            filterBelow.push_back(applies && !matched);
        }
    }

    // Children come after their parents, so walking backwards settles every subtree first.
    for (size_t i = items.size(); i-- > 1;) {
        if (!items[i].kept) continue;
        PlannedItem& parent = items[static_cast<size_t>(items[i].parent)];
        if (!parent.kept) {
            parent.kept = true;
            parent.expand = true;
        }
    }

    plan.children.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        PlannedItem& item = items[i];
        if (!item.kept) continue;
        item.firstChild = static_cast<int>(plan.children.size());
        const int first = rawFirst[i], end = first + rawCount[i];
        for (int c = first; c < end; ++c)
            if (items[static_cast<size_t>(c)].kept) plan.children.push_back(c);
        item.childCount = static_cast<int>(plan.children.size()) - item.firstChild;
        std::stable_sort(plan.children.begin() + item.firstChild, plan.children.end(),
                         [&items](int a, int b) {
                             return SceneLabelLess(items[static_cast<size_t>(a)].label,
                                                   items[static_cast<size_t>(b)].label);
                         });
    }
    return plan;
}
