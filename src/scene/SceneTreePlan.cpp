#include "scene/SceneTreePlan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/GbkText.h"
#include "scene/SceneTreeFilter.h"

namespace {
inline bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsLetter(unsigned char c) { return IsUpper(c) || (c >= 'a' && c <= 'z'); }
inline unsigned char Fold(unsigned char c) { return IsUpper(c) ? static_cast<unsigned char>(c - 'A' + 'a') : c; }

// Whether a node's label shows anything of its NodeInfo under these postfixes.
bool LabelNeedsInfo(const SceneNodeRecord& node, LabelPostfixes p)
{
    return (node.kind == SchemeNode && p.scheme) || (node.kind == ModelNode && (p.modelType || p.material));
}

// The picture and the cached strings of an item from its NodeInfo.
void TakeInfo(PlannedItem& item, NodeInfo&& info, const SceneLabelContext& c)
{
    item.picture = ChooseNodeImage(*item.node, info, c.changedTypes);
    item.scheme = std::move(info.scheme);
    item.modelType = std::move(info.modelType);
    item.material = std::move(info.material);
}
}  // namespace

namespace {
// The first index from i on where x and y differ, or n; eight bytes at a time.
size_t Mismatch(const unsigned char* x, const unsigned char* y, size_t i, size_t n)
{
    while (i + 8 <= n) {
        uint64_t a, b;
        std::memcpy(&a, x + i, 8);
        std::memcpy(&b, y + i, 8);
        if (a != b) {
            const uint64_t diff = a ^ b;
            if constexpr (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__)
                return i + static_cast<size_t>(__builtin_ctzll(diff) / 8);
            else
                return i + static_cast<size_t>(__builtin_clzll(diff) / 8);
        }
        i += 8;
    }
    while (i < n && x[i] == y[i]) ++i;
    return i;
}
}  // namespace

// The first eight bytes of a label as SceneLabelLess sees them (letters folded, absent bytes
// zero), as one big-endian number: two labels with different keys compare as their keys do.
uint64_t SortKey(const std::string& label)
{
    const size_t n = std::min<size_t>(label.size(), 8);
    const auto* p = reinterpret_cast<const unsigned char*>(label.data());
    uint64_t key = 0;
    bool trail = false;
    for (size_t i = 0; i < 8; ++i) {
        unsigned char c = 0;
        if (i < n) {
            c = p[i];
            if (!trail && c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
            // The same test as IsGbkLeadByte, on the whole label.
            trail = !trail && c >= 0x81 && c <= 0xFE && i + 1 < label.size();
        }
        key = (key << 8) | c;
    }
    return key;
}

bool SceneLabelLess(const std::string& a, const std::string& b)
{
    // Bytes are compared as they are up to the first difference; only a difference that
    // involves a Latin letter needs to know whether that byte opens a character or ends one
    // (a second byte is never folded). Both strings share the same characters up to there.
    const size_t n = std::min(a.size(), b.size());
    const auto* x = reinterpret_cast<const unsigned char*>(a.data());
    const auto* y = reinterpret_cast<const unsigned char*>(b.data());
    size_t scanned = 0;  // the character structure is known up to here
    bool trail = false;  // whether byte `scanned` is the second byte of a character
    for (size_t i = 0;; ++i) {
        i = Mismatch(x, y, i, n);
        if (i == n) return a.size() < b.size();
        if (!IsLetter(x[i]) && !IsLetter(y[i])) return x[i] < y[i];
        for (; scanned < i; ++scanned) trail = !trail && IsGbkLeadByte(a, scanned);
        if (trail) return x[i] < y[i];
        const unsigned char fx = Fold(x[i]), fy = Fold(y[i]);
        if (fx != fy) return fx < fy;
    }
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
    // Per item: whether the filter applies to its children, whether its NodeInfo was read, and
    // where its children are.
    std::vector<char> filterBelow, described;
    filterBelow.reserve(total);
    described.reserve(total);
    std::vector<int> rawFirst, rawCount;
    rawFirst.reserve(total);
    rawCount.reserve(total);

    {
        PlannedItem& top = items.emplace_back();
        top.node = &root;
        NodeInfo info = infoOf(root);
        top.label = BuildNodeLabel(root, info, context.schemes, context.postfixes);
        TakeInfo(top, std::move(info), context);
        top.kept = true;
        top.expand = true;
        filterBelow.push_back(!filter.empty());
        described.push_back(1);
    }

    // Breadth first: each item's children are made together, right after all earlier items. A
    // node whose label shows a postfix is asked for its NodeInfo at once; any other node only
    // once it is known to stay, so a filter does not ask the host about every node it drops.
    for (size_t i = 0; i < items.size(); ++i) {
        const SceneNodeRecord& record = *items[i].node;
        const bool applies = filterBelow[i] != 0;
        rawFirst.push_back(static_cast<int>(items.size()));
        rawCount.push_back(static_cast<int>(record.children.size()));
        for (const SceneNodeRecord& child : record.children) {
            PlannedItem& item = items.emplace_back();
            item.node = &child;
            item.parent = static_cast<int>(i);
            const bool now = LabelNeedsInfo(child, context.postfixes);
            if (now) {
                NodeInfo info = infoOf(child);
                item.label = BuildNodeLabel(child, info, context.schemes, context.postfixes);
                TakeInfo(item, std::move(info), context);
            } else {
                item.label = child.name;
            }
            const bool matched = applies && LabelMatchesFilter(item.label, filter);
            item.kept = !applies || matched;
            filterBelow.push_back(applies && !matched);
            described.push_back(now ? 1 : 0);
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

    for (size_t i = 1; i < items.size(); ++i)
        if (items[i].kept && !described[i]) TakeInfo(items[i], infoOf(*items[i].node), context);

    // The kept children of each kept item, sorted; the first eight bytes of each label settle
    // most comparisons.
    plan.children.reserve(items.size());
    std::vector<uint64_t> keys(items.size(), 0);
    for (size_t i = 1; i < items.size(); ++i)
        if (items[i].kept) keys[i] = SortKey(items[i].label);
    for (size_t i = 0; i < items.size(); ++i) {
        PlannedItem& item = items[i];
        if (!item.kept) continue;
        item.firstChild = static_cast<int>(plan.children.size());
        const int first = rawFirst[i], end = first + rawCount[i];
        for (int c = first; c < end; ++c)
            if (items[static_cast<size_t>(c)].kept) plan.children.push_back(c);
        item.childCount = static_cast<int>(plan.children.size()) - item.firstChild;
        std::stable_sort(plan.children.begin() + item.firstChild, plan.children.end(),
                         [&items, &keys](int a, int b) {
                             const uint64_t ka = keys[static_cast<size_t>(a)], kb = keys[static_cast<size_t>(b)];
                             if (ka != kb) return ka < kb;
                             return SceneLabelLess(items[static_cast<size_t>(a)].label,
                                                   items[static_cast<size_t>(b)].label);
                         });
    }
    return plan;
}
