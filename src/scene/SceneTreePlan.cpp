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
void TakeInfo(SceneTreePlan& plan, size_t i, const NodeInfo& info, const SceneLabelContext& c)
{
    PlannedItem& item = plan.items[i];
    item.picture = ChooseNodeImage(*item.node, info, c.changedTypes);
    item.scheme = plan.strings.Intern(info.scheme, &plan.lastStrings[0]);
    item.modelType = plan.strings.Intern(info.modelType, &plan.lastStrings[1]);
    item.material = plan.strings.Intern(info.material, &plan.lastStrings[2]);
    plan.marks[i] |= SceneTreePlan::kDescribed;
    if (item.node->kind == ModelNode && info.nodeType == 1) plan.marks[i] |= SceneTreePlan::kShowsMaterial;
    if (info.nodeType == 3) plan.marks[i] |= SceneTreePlan::kWaterNode;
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
            else return i + static_cast<size_t>(__builtin_clzll(diff) / 8);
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

namespace {
inline bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// Whether byte i of text opens a double-byte character, as IsGbkLeadByte says.
inline bool OpensCharacter(const unsigned char* p, size_t i, size_t n)
{
    if (p[i] < 0x81 || p[i] > 0xFE || i + 1 >= n) return false;
    const unsigned char t = p[i + 1];
    return t >= 0x40 && t <= 0xFE && t != 0x7F;
}
// The digit run of p starting at i: where its significant digits start and where it ends.
inline void DigitRun(const unsigned char* p, size_t i, size_t n, size_t* significant, size_t* end)
{
    size_t e = i;
    while (e < n && IsDigit(p[e])) ++e;
    size_t s = i;
    while (s < e && p[s] == '0') ++s;
    *significant = s;
    *end = e;
}
}  // namespace

namespace {
// A digit is never the second byte of a character, so a run of digits needs no look back.
int CompareNames(const unsigned char* x, size_t nx, const unsigned char* y, size_t ny)
{
    size_t i = 0, j = 0;
    bool tx = false, ty = false;  // whether byte i (j) ends a double-byte character
    while (i < nx && j < ny) {
        const unsigned char cx = x[i], cy = y[j];
        if (IsDigit(cx) && IsDigit(cy)) {
            size_t sx, ex, sy, ey;
            DigitRun(x, i, nx, &sx, &ex);
            DigitRun(y, j, ny, &sy, &ey);
            if (ex - sx != ey - sy) return ex - sx < ey - sy ? -1 : 1;
            if (const int c = std::memcmp(x + sx, y + sy, ex - sx)) return c < 0 ? -1 : 1;
            i = ex;
            j = ey;
            tx = ty = false;
            continue;
        }
        const unsigned char fx = tx ? cx : Fold(cx), fy = ty ? cy : Fold(cy);
        if (fx != fy) return fx < fy ? -1 : 1;
        tx = !tx && OpensCharacter(x, i, nx);
        ty = !ty && OpensCharacter(y, j, ny);
        ++i;
        ++j;
    }
    if (i < nx) return 1;
    return j < ny ? -1 : 0;
}

inline const unsigned char* Bytes(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

uint64_t NameKey(const unsigned char* p, size_t n)
{
    uint64_t key = 0;
    int room = 8;  // bytes of the key still free
    size_t i = 0;
    bool trail = false;
    while (room > 0 && i < n) {
        unsigned c = p[i];
        if (c - '0' > 9u) {
            if (trail) {
                trail = false;
            } else {
                if (c - 'A' < 26u) c += 'a' - 'A';
                trail = OpensCharacter(p, i, n);
            }
            key = key << 8 | c;
            --room;
            ++i;
            continue;
        }
        // A digit run: its count of significant digits, then those digits. Every count is a
        // digit, so a run orders against other bytes as its first digit would.
        while (i < n && p[i] == '0') ++i;
        const size_t s = i;
        while (i < n && IsDigit(p[i])) ++i;
        const size_t digits = i - s;
        --room;
        if (digits > 8) {
            key = key << 8 | '9';
            break;
        }
        key = key << 8 | ('0' + digits);
        for (size_t d = s; d < i && room > 0; d += 2, --room) {
            const unsigned high = p[d] - '0', low = d + 1 < i ? p[d + 1] - '0' : 0u;
            key = key << 8 | (high << 4 | low);
        }
        trail = false;
    }
    return room == 8 ? 0 : key << (8 * room);
}
}  // namespace

int CompareNodeNames(const std::string& a, const std::string& b)
{
    return CompareNames(Bytes(a), a.size(), Bytes(b), b.size());
}

uint64_t NameSortKey(const std::string& name) { return NameKey(Bytes(name), name.size()); }

uint64_t NameSortKeyAfter(const std::string& name, size_t from)
{
    return NameKey(Bytes(name) + from, name.size() - from);
}

// The bytes shared by every name, then cut back to the last place where CompareNames stands
// between two of its steps with the same state for each name: after a digit run that a shared
// non-digit ends, after a character whose bytes are all shared.
size_t SharedNamePrefix(const std::vector<SceneNodeRecord>& nodes)
{
    if (nodes.size() < 2) return 0;
    const std::string& first = nodes.front().name;
    const unsigned char* p = Bytes(first);
    size_t shared = first.size();
    for (size_t k = 1; k < nodes.size() && shared > 0; ++k) {
        const std::string& other = nodes[k].name;
        shared = Mismatch(p, Bytes(other), 0, std::min(shared, other.size()));
    }
    size_t i = 0, safe = 0;
    while (i < shared) {
        if (IsDigit(p[i])) {
            while (i < shared && IsDigit(p[i])) ++i;
            if (i == shared) break;  // the run may go on in another name
        } else if (p[i] >= 0x81 && p[i] <= 0xFE) {
            if (i + 1 == shared) break;  // whether it opens a character depends on the next byte
            i += OpensCharacter(p, i, first.size()) ? 2 : 1;
        } else {
            ++i;
        }
        safe = i;
    }
    return safe;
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

namespace {
void Reserve(SceneTreePlan& plan, size_t total)
{
    plan.items.reserve(total);
    plan.shape.parent.reserve(total);
    plan.marks.reserve(total);
    plan.keys.reserve(total);
    plan.sorted.reserve(total);
    plan.childStart.reserve(total + 1);
}

// Room for every node when the items made so far and the descendants of those from `next` on
// do not fit in the storage kept from the last plan.
void ReserveRest(SceneTreePlan& plan, size_t next)
{
    size_t total = plan.items.size();
    for (size_t k = next; k < plan.items.size(); ++k) total += CountSceneNodes(*plan.items[k].node) - 1;
    Reserve(plan, total);
}

// Every node labelled (asking for the NodeInfo of those whose label shows a postfix) and every
// node's children sorted, whatever the filter. A parent's children are labelled and sorted
// together, while they are at hand.
void DescribeSceneTree(SceneTreePlan& plan, const SceneNodeRecord& root, const NodeInfoSource& infoOf,
                       const SceneLabelContext& context)
{
    plan.Empty();
    std::vector<PlannedItem>& items = plan.items;
    std::vector<int>& parents = plan.shape.parent;
    // A first plan counts the nodes; later ones reuse the room of the last.
    if (items.capacity() == 0) Reserve(plan, CountSceneNodes(root));
    // The first eight bytes of each label settle most filters.
    std::vector<uint64_t>& keys = plan.keys;
    {
        PlannedItem& top = items.emplace_back();
        parents.push_back(-1);
        plan.marks.push_back(0);
        top.node = &root;
        NodeInfo info = infoOf(root);
        plan.SetLabel(0, BuildNodeLabel(root, info, context.schemes, context.postfixes));
        TakeInfo(plan, 0, info, context);
        keys.push_back(SortKey(top.label));
        plan.sorted.push_back(0);
    }
    // Siblings by their names' keys past the bytes they all share; the full order settles ties.
    struct Sibling {
        uint64_t key;
        int item;
    };
    std::vector<Sibling> siblings;
    // Breadth first: each item's children are made together, right after all earlier items'.
    for (size_t i = 0; i < items.size(); ++i) {
        plan.childStart.push_back(static_cast<int>(items.size()));
        const std::vector<SceneNodeRecord>& children = items[i].node->children;
        if (children.empty()) continue;
        if (items.size() + children.size() > items.capacity()) ReserveRest(plan, i);
        const size_t shared = SharedNamePrefix(children);
        siblings.clear();
        for (const SceneNodeRecord& child : children) {
            const size_t c = items.size();
            PlannedItem& item = items.emplace_back();
            parents.push_back(static_cast<int>(i));
            plan.marks.push_back(0);
            item.node = &child;
            if (LabelNeedsInfo(child, context.postfixes)) {
                NodeInfo info = infoOf(child);
                plan.SetLabel(c, BuildNodeLabel(child, info, context.schemes, context.postfixes));
                TakeInfo(plan, c, info, context);
            } else {
                plan.NameAsLabel(c);
            }
            keys.push_back(SortKey(item.label));
            siblings.push_back(Sibling{NameSortKeyAfter(child.name, shared), static_cast<int>(c)});
        }
        std::sort(siblings.begin(), siblings.end(), [&items, shared](const Sibling& a, const Sibling& b) {
            if (a.key != b.key) return a.key < b.key;
            const PlannedItem& x = items[static_cast<size_t>(a.item)];
            const PlannedItem& y = items[static_cast<size_t>(b.item)];
            const std::string &nx = x.node->name, &ny = y.node->name;
            if (const int c =
                    CompareNames(Bytes(nx) + shared, nx.size() - shared, Bytes(ny) + shared, ny.size() - shared))
                return c < 0;
            if (SceneLabelLess(x.label, y.label)) return true;
            if (SceneLabelLess(y.label, x.label)) return false;
            return a.item < b.item;
        });
        for (const Sibling& s : siblings) plan.sorted.push_back(s.item);
    }
    plan.childStart.push_back(static_cast<int>(items.size()));
}
}  // namespace

namespace {
// Whether a label begins with a filter, Latin letters folded, as LabelMatchesFilter says; the
// label's key settles it alone when the filter is at most eight bytes without a zero byte
// (a key is zero past the label's end).
class FilterMatch {
public:
    explicit FilterMatch(const std::string& filter)
        : m_filter(filter), m_mask(filter.size() >= 8 ? ~uint64_t{0} : ~(~uint64_t{0} >> (8 * filter.size()))),
          m_key(SortKey(filter) & m_mask),
          m_keySettles(filter.size() <= 8 && filter.find('\0') == std::string::npos)
    {
    }
    // Up to the first difference label and filter share their characters, so both are folded
    // alike: equal keys mean equal folded bytes.
    bool operator()(uint64_t key, const std::string& label) const
    {
        if ((key & m_mask) != m_key) return false;
        return m_keySettles || LabelMatchesFilter(label, m_filter);
    }
    bool KeySettles() const { return m_keySettles; }
    bool KeyMatches(uint64_t key) const { return (key & m_mask) == m_key; }

private:
    const std::string& m_filter;
    uint64_t m_mask, m_key;
    bool m_keySettles;
};
}  // namespace

const std::string& PlannedLabel::None()
{
    static const std::string none;
    return none;
}

// The root's label is always its own: the tree shows it for the scene in hand, which need not
// be the record it was planned from.
void SceneTreePlan::SetLabel(size_t item, std::string label)
{
    PlannedItem& it = items[item];
    const std::string* name = item > 0 && it.node ? &it.node->name : nullptr;
    const std::string*& text = it.label.m_text;
    if (name && label == *name) text = name;
    else if (text != name && text != &PlannedLabel::None()) *const_cast<std::string*>(text) = std::move(label);
    else text = &ownLabels.emplace_back(std::move(label));
    if (item < keys.size()) keys[item] = SortKey(*text);
}

void SceneTreePlan::NameAsLabel(size_t item) { items[item].label.m_text = &items[item].node->name; }

void SceneTreePlan::Empty()
{
    items.clear();
    childStart.clear();
    sorted.clear();
    expanded.clear();
    everyParentExpands = false;
    marks.clear();
    strings = SceneStringPool();
    std::fill(std::begin(lastStrings), std::end(lastStrings), 0);
    keys.clear();
    for (std::vector<int>* v :
         {&shape.parent, &shape.row, &shape.firstChild, &shape.childCount, &shape.children, &shape.top})
        v->clear();
    shape.hasChildren.clear();
    ownLabels.clear();
}

namespace {
void ShapeKeptItems(SceneTreePlan& plan, const NodeInfoSource& infoOf, const SceneLabelContext& context);
}

void FilterSceneTree(SceneTreePlan& plan, const std::string& filter, const NodeInfoSource& infoOf,
                     const SceneLabelContext& context)
{
    std::vector<PlannedItem>& items = plan.items;
    plan.expanded.clear();
    if (items.empty()) return;
    const size_t count = items.size();
    constexpr uint8_t Kept = SceneTreePlan::kKept, Expand = SceneTreePlan::kExpand;
    constexpr uint8_t FilterBelow = 4;  // below a match the filter no longer applies
    constexpr uint8_t Lasting = SceneTreePlan::kLasting;
    std::vector<uint8_t>& marks = plan.marks;
    const std::vector<int>& parents = plan.shape.parent;
    if (filter.empty()) {
        for (uint8_t& m : marks) m = (m & Lasting) | Kept;
    } else {
        const FilterMatch matches(filter);
        const uint64_t* const keys = plan.keys.data();
        uint8_t* const mark = marks.data();
        mark[0] = (mark[0] & Lasting) | FilterBelow;
        // Parent by parent, parents before their children: below a match every child stays;
        // elsewhere each child is matched, and a match opens the way to it up to the first
        // ancestor already kept, so that each item is opened once.
        for (size_t p = 0; p < count; ++p) {
            const auto start = static_cast<size_t>(plan.childStart[p]),
                       end = static_cast<size_t>(plan.childStart[p + 1]);
            if (start == end) continue;
            if (!(mark[p] & FilterBelow)) {
                for (size_t c = start; c < end; ++c) mark[c] = (mark[c] & Lasting) | Kept;
                continue;
            }
            // The key alone settles most filters: that loop reads no label.
            auto markChildren = [&](auto matchesItem) {
                uint8_t any = 0;
                for (size_t c = start; c < end; ++c) {
                    const uint8_t kept = matchesItem(c);
                    mark[c] = static_cast<uint8_t>((mark[c] & Lasting) | (kept ? Kept : FilterBelow));
                    any |= kept;
                }
                return any;
            };
            const uint8_t any = matches.KeySettles()
                                    ? markChildren([&](size_t c) { return matches.KeyMatches(keys[c]); })
                                    : markChildren([&](size_t c) { return matches(keys[c], items[c].label); });
            if (!any) continue;
            for (size_t a = p; !(mark[a] & Kept); a = static_cast<size_t>(parents[a])) {
                mark[a] |= Kept | Expand;
                if (a == 0) break;
            }
        }
    }
    marks[0] |= Kept | Expand;
    ShapeKeptItems(plan, infoOf, context);
}

namespace {
void ShapeKeptItems(SceneTreePlan& plan, const NodeInfoSource& infoOf, const SceneLabelContext& context)
{
    std::vector<PlannedItem>& items = plan.items;
    const size_t count = items.size();
    constexpr uint8_t Kept = SceneTreePlan::kKept, Expand = SceneTreePlan::kExpand,
                      Described = SceneTreePlan::kDescribed;
    std::vector<uint8_t>& marks = plan.marks;
    // In item order, the kept items only: the NodeInfo of one never described, its kept
    // children in the order of all its children, and where each is shown. A leaf is shown with
    // the count of children it was first given, none.
    StateTreeShape& shape = plan.shape;
    shape.row.resize(count);
    shape.firstChild.resize(count);
    shape.childCount.resize(count);
    shape.hasChildren.resize(count);
    shape.children.clear();
    shape.children.reserve(count);
    shape.top.assign(1, 0);
    shape.row[0] = 0;
    const int* const sorted = plan.sorted.data();
    const int* const childStart = plan.childStart.data();
    plan.everyParentExpands = true;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t mark = marks[i];
        if (!(mark & Kept)) continue;
        if (!(mark & Described)) TakeInfo(plan, i, infoOf(*items[i].node), context);
        if (mark & Expand) plan.expanded.push_back(static_cast<int>(i));
        const int start = childStart[i], end = childStart[i + 1];
        if (start == end) continue;
        shape.firstChild[i] = static_cast<int>(shape.children.size());
        int row = 0;
        for (int s = start; s < end; ++s) {
            const auto c = static_cast<size_t>(sorted[s]);
            if (!(marks[c] & Kept)) continue;
            shape.children.push_back(static_cast<int>(c));
            shape.row[c] = row++;
        }
        shape.childCount[i] = row;
        shape.hasChildren[i] = row > 0;
        if (row > 0 && !(mark & Expand)) plan.everyParentExpands = false;
    }
}
}  // namespace

void KeepSceneItems(SceneTreePlan& plan, const std::vector<uint32_t>& kept, const NodeInfoSource& infoOf,
                    const SceneLabelContext& context)
{
    plan.expanded.clear();
    if (plan.items.empty()) return;
    constexpr uint8_t Kept = SceneTreePlan::kKept, Expand = SceneTreePlan::kExpand;
    uint8_t* const mark = plan.marks.data();
    for (uint8_t& m : plan.marks) m &= SceneTreePlan::kLasting;
    const std::vector<int>& parents = plan.shape.parent;
    for (uint32_t item : kept) {
        if (item >= plan.items.size()) continue;
        mark[item] |= Kept;
        // The way up to the first ancestor already opened, so that each item is opened once.
        for (int a = parents[item]; a >= 0 && !(mark[a] & Expand); a = parents[static_cast<size_t>(a)])
            mark[a] |= Kept | Expand;
    }
    mark[0] |= Kept | Expand;
    ShapeKeptItems(plan, infoOf, context);
}

void PlanSceneTree(SceneTreePlan& plan, const SceneNodeRecord& root, const std::string& filter,
                   const NodeInfoSource& infoOf, const SceneLabelContext& context)
{
    DescribeSceneTree(plan, root, infoOf, context);
    FilterSceneTree(plan, filter, infoOf, context);
    // The room of a much larger scene is not kept for this one.
    const size_t count = plan.items.size();
    auto fit = [count](auto& v) {
        if (v.capacity() > 2 * count + 64) v.shrink_to_fit();
    };
    fit(plan.items);
    fit(plan.childStart);
    fit(plan.sorted);
    fit(plan.marks);
    fit(plan.keys);
    StateTreeShape& shape = plan.shape;
    for (std::vector<int>* v : {&shape.parent, &shape.row, &shape.firstChild, &shape.childCount, &shape.children})
        fit(*v);
    fit(shape.hasChildren);
}

SceneTreePlan PlanSceneTree(const SceneNodeRecord& root, const std::string& filter, const NodeInfoSource& infoOf,
                            const SceneLabelContext& context)
{
    SceneTreePlan plan;
    PlanSceneTree(plan, root, filter, infoOf, context);
    return plan;
}
