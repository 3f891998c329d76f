// The scene tree's logic without a window: labels, pictures, filter, order, paths, lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "platform/GbkText.h"
#include "scene/SceneLabels.h"
#include "scene/ScenePaths.h"
#include "scene/SceneTreeFilter.h"
#include "scene/SceneTreePlan.h"
#include "support/HostRecords.h"
#include "support/RecordingHost.h"

namespace {
// One scheme S with one model type T of material M. Any other scheme or type used in the cases is
// therefore unknown.
SchemeMap Schemes()
{
    SchemeMap m;
    m["S"].m_modelMaterials["T"] = "M";
    return m;
}
}  // namespace

TEST(SceneLabels, LabelsAndPictures)
{
    const SchemeMap schemes = Schemes();
    // The flags stand for the scheme, model type and material postfix, in that order.
    const LabelPostfixes all{true, true, true}, none{false, false, false};
    const SchemeModelPairs noChanges;
    struct Case {
        const char* what;
        int kind;
        // The last three arguments of NodeInfoOf are the node type, whether the scheme is
        // inherited and whether the material is inherited. A model node's picture depends on the
        // last one, a scheme node's on the one before.
        NodeInfo info;
        LabelPostfixes postfixes;
        std::string label;
        int picture;
    } cases[] = {
        {"own material", ModelNode, NodeInfoOf("S", "T", "M", 1, false, false), all, "N[类型： T] [材质：M]",
         PictureOwnMaterial},
        {"inherited material", ModelNode, NodeInfoOf("S", "T", "M", 1, false, true), all,
         "N[类型： T] [材质：继承-M]", PictureInheritedMaterial},
        {"material postfix off", ModelNode, NodeInfoOf("S", "T", "M", 1, false, false),
         LabelPostfixes{true, true, false}, "N[类型： T]", PictureOwnMaterial},
        {"unknown type", ModelNode, NodeInfoOf("S", "X", "", 1, false, false), all, "N[未知类型： X]",
         PictureNoMaterial},
        {"unknown scheme is not an unknown type", ModelNode, NodeInfoOf("Q", "X", "", 1, false, false), all,
         "N[类型： X]", PictureNoMaterial},
        {"node type 0 shows no material", ModelNode, NodeInfoOf("S", "T", "M", 0, false, false), all,
         "N[类型： T]", PictureOtherNode},
        {"no info (host failed)", ModelNode, NodeInfo(), all, "N[类型： ]", PictureOtherNode},
        {"inherited scheme", SchemeNode, NodeInfoOf("S", "", "", 0, true, true), all, "N[配材方案：继承-S]",
         PictureInheritedScheme},
        {"own scheme", SchemeNode, NodeInfoOf("S", "", "", 0, false, true), all, "N[配材方案：S]",
         PictureOwnScheme},
        {"no scheme", SchemeNode, NodeInfo(), all, "N", PictureNoScheme},
        {"postfixes off", SchemeNode, NodeInfoOf("S", "", "", 0, false, true), none, "N", PictureOwnScheme},
        {"another kind", 7, NodeInfoOf("S", "T", "M", 1, false, false), all, "N", PictureOtherNode},
    };
    // Label and picture are checked on the same input because they part ways: with the material
    // postfix off the label loses its material, yet the picture is still the one for an own
    // material.
    for (const Case& c : cases) {
        const SceneNodeRecord node = RecordingHost::Node(1, "N", c.kind);
        EXPECT_EQ(BuildNodeLabel(node, c.info, schemes, c.postfixes), c.label) << c.what;
        EXPECT_EQ(ChooseNodeImage(node, c.info, noChanges), c.picture) << c.what;
    }
    // A changed (scheme, model type) pair overrides every picture.
    const SchemeModelPairs changed{{"S", "T"}};
    EXPECT_EQ(ChooseNodeImage(RecordingHost::Node(1, "N", ModelNode), NodeInfoOf("S", "T", "M", 1, false, false),
                              changed),
              PictureChangedType);
    // Without the changed pair this node would show the own scheme picture, so the override holds
    // for scheme nodes as well as model nodes.
    EXPECT_EQ(ChooseNodeImage(RecordingHost::Node(1, "N", SchemeNode), NodeInfoOf("S", "T", "", 0, false, false),
                              changed),
              PictureChangedType);
}

TEST(SceneLabels, UnknownModelTypeNeedsAllFourConditions)
{
    // The first expectation meets all the conditions: S is known, X is not among its types, and
    // there is no material. Each line after it breaks one of them.
    const SchemeMap schemes = Schemes();
    EXPECT_TRUE(IsUnknownModelType(schemes, "S", "X", ""));
    EXPECT_FALSE(IsUnknownModelType(schemes, "S", "T", ""));   // known type
    EXPECT_FALSE(IsUnknownModelType(schemes, "S", "X", "M"));  // has a material
    EXPECT_FALSE(IsUnknownModelType(schemes, "", "X", ""));
    EXPECT_FALSE(IsUnknownModelType(schemes, "S", "", ""));
    EXPECT_FALSE(IsUnknownModelType(schemes, "Q", "X", ""));  // scheme not known
}

TEST(SceneTreeFilter, MatchesAtTheStartIgnoringLatinCaseOnly)
{
    // Text is compared byte by byte from the start, folding only single-byte Latin letters. In the
    // last case the shared pair B5 41 matches as it is, and only the x after it is folded.
    struct Case {
        std::string label, filter;
        bool matches;
    } cases[] = {
        {"CAD图形", "cad", true},
        {"CAD图形", "CAD图", true},
        {"CAD图形", "图形", false},  // at the start only
        {"道路标线", "道路", true},
        {"道", "道路", false},
        {"anything", "", true},
        // 0xB5 0x41 is one double-byte character whose second byte is 'A': never folded.
        {"\xB5\x41x", "\xB5\x61", false},
        {"\xB5\x41x", "\xB5\x41X", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelMatchesFilter(c.label, c.filter), c.matches) << c.label << " / " << c.filter;
}

TEST(SceneTreeFilter, SplitList)
{
    // A separator ends a piece and does not open a new one, so "a;;b;" gives three pieces, with an
    // empty one in the middle, and ";" gives a single empty piece. Empty text gives none.
    struct Case {
        std::string text;
        char separator;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a;b;cd", ';', {"a", "b", "cd"}},
        {"a;;b;", ';', {"a", "", "b"}},
        {";", ';', {""}},
        {"abc", ';', {"abc"}},
        {"", ';', {}},
        {"a b", ' ', {}},
        // "\x95\x5C" is one character whose second byte is a backslash: it does not split.
        {"\x95\x5C\\x", '\\', {"\x95\x5C", "x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitList(c.text, c.separator), c.pieces) << c.text;
    // Nine names, each closed by a semicolon, make nine pieces and not ten.
    EXPECT_EQ(SplitList("CAD图形;标志标线;道路;地形;建筑;路灯;模型;水域;植物;", ';').size(), 9u);
}

namespace {
// A scene and the plan of it, with names as labels (no postfixes).
struct Planned {
    // The plan's items point at the records in here, so root must not be changed or moved while
    // the plan is in use.
    SceneNodeRecord root;
    SchemeMap schemes;
    SchemeModelPairs changed;
    SceneTreePlan plan;

    void Make(const std::string& filter)
    {
        // Every node gets an empty NodeInfo and the postfixes are left at their defaults, so
        // labels are plain names and the expectations can be written as names.
        plan = PlanSceneTree(
            root, filter, [](const SceneNodeRecord&) { return NodeInfo(); },
            SceneLabelContext{schemes, changed, LabelPostfixes{}});
    }
    // The kept children of item i, as labels in tree order.
    std::vector<std::string> Children(int i) const
    {
        std::vector<std::string> out;
        const StateTreeShape& shape = plan.shape;
        // The run starts at firstChild and is childCount long; its entries are item numbers and
        // have to be looked up in plan.items for a label.
        const auto n = static_cast<size_t>(i);
        for (int c = shape.firstChild[n]; c < shape.firstChild[n] + shape.childCount[n]; ++c)
            out.push_back(plan.items[static_cast<size_t>(shape.children[static_cast<size_t>(c)])].label);
        return out;
    }
    // Gives the first item with that label, kept or not, and -1 if there is none. The tests pass
    // the result straight on as an index, so the label has to exist in the scene.
    int Index(const std::string& label) const
    {
        for (size_t i = 0; i < plan.items.size(); ++i)
            if (plan.items[i].label == label) return static_cast<int>(i);
        return -1;
    }
};

SceneNodeRecord N(uint32_t id, const char* name, std::vector<SceneNodeRecord> children = {})
{
    return RecordingHost::Node(id, name, SchemeNode, std::move(children));
}
}  // namespace

TEST(SceneTreePlan, FilterKeepsMatchesWithTheirSubtreesAndTheWayToThem)
{
    Planned p;
    // 道路 matches by itself and so keeps 路面 and 沥青, which do not match. 地形 stays only as the way to
    // 道路边坡, and its other child 山 goes.
    p.root = N(1, "场景",
               {N(2, "建筑", {N(20, "楼")}), N(3, "道路", {N(30, "路面", {N(31, "沥青")})}),
                N(4, "地形", {N(40, "山"), N(41, "道路边坡")}), N(5, "CAD图形")});
    p.Make("道路");
    EXPECT_TRUE(p.plan.Kept(0));
    EXPECT_TRUE(p.plan.Expands(0));
    EXPECT_EQ(p.Children(0), (std::vector<std::string>{"道路", "地形"}));  // 建筑 and CAD图形 dropped
    EXPECT_EQ(p.Children(p.Index("道路")), (std::vector<std::string>{"路面"}));
    EXPECT_EQ(p.Children(p.Index("路面")), (std::vector<std::string>{"沥青"}));  // the whole subtree
    EXPECT_FALSE(p.plan.Expands(p.Index("道路")));                               // a match is not expanded
    EXPECT_TRUE(p.plan.Expands(p.Index("地形")));                                // an ancestor of a match is
    EXPECT_EQ(p.Children(p.Index("地形")), (std::vector<std::string>{"道路边坡"}));

    p.Make("cad");
    EXPECT_EQ(p.Children(0), (std::vector<std::string>{"CAD图形"}));
    p.Make("图形");
    // 图形 occurs only at the end of CAD图形, and a filter matches at the start, so no child is left.
    EXPECT_TRUE(p.Children(0).empty());
    EXPECT_TRUE(p.plan.Kept(0));  // the root always stays
}

TEST(SceneTreePlan, SiblingsAreSortedAlphabeticallyAndEqualLabelsKeepHostOrder)
{
    Planned p;
    // Both a nodes compare equal, as do b and B, which differ only in case. Host order settles
    // them: id 4 before 7, and 2 before 5.
    p.root = N(1, "r", {N(2, "b"), N(3, "C"), N(4, "a"), N(5, "B"), N(6, "道路"), N(7, "a")});
    p.Make("");
    EXPECT_EQ(p.Children(0), (std::vector<std::string>{"a", "a", "b", "B", "C", "道路"}));
    // The root is item 0 and its run of children comes first in the list, so entry 0 is its first
    // child.
    const PlannedItem& first = p.plan.items[static_cast<size_t>(p.plan.shape.children[0])];
    EXPECT_EQ(first.node->id.part[0], 4u);
    // The sort's first key never disagrees with the full comparison.
    const std::vector<std::string> labels = {"",
                                             "a",
                                             "A",
                                             "ab",
                                             "aB",
                                             "abcdefghij",
                                             "ABCDEFGHIK",
                                             "b",
                                             "Z",
                                             "道路",
                                             "道路1",
                                             "CAD图形",
                                             "cad图形",
                                             "\xB5\x41x",
                                             "\xB5\x61x",
                                             std::string("ab\0c", 4),
                                             "模型_123456",
                                             "模型_123457",
                                             "模型_12345"};
    for (const std::string& x : labels)
        for (const std::string& y : labels) {
            // Equal keys prove nothing, as the full comparison then decides. Only when the keys
            // differ must their order match it, or a sort by key would misplace labels.
            if (SortKey(x) != SortKey(y)) {
                EXPECT_EQ(SortKey(x) < SortKey(y), SceneLabelLess(x, y)) << x << " / " << y;
            }
        }
    // Case does not count, so a comes before B and B is not less than b; a label that is the
    // beginning of another comes first.
    EXPECT_TRUE(SceneLabelLess("a", "B"));
    EXPECT_FALSE(SceneLabelLess("B", "b"));
    EXPECT_TRUE(SceneLabelLess("ab", "abc"));
}

namespace {
// Comparisons may return any positive or negative number; this brings them to 1, 0 or -1 so that
// they can be checked for equality.
int Sign(int v) { return (v > 0) - (v < 0); }

// Natural order written plainly: each name as a list of pieces (a digit run by its value, or one
// byte, Latin letters folded outside double-byte characters), compared piece by piece.
struct Piece {
    bool number;
    std::string digits;  // significant digits of a number
    unsigned char byte;  // otherwise
};
// Splits a name from left to right, so that two names can be compared one piece at a time. "a010"
// becomes the byte a and the number "10".
std::vector<Piece> Pieces(const std::string& s)
{
    std::vector<Piece> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Tested first, so that the second byte of a character is not taken for a letter. Both
        // bytes go in unfolded, which keeps B5 41 and B5 61 apart although 41 and 61 are the codes
        // of A and a.
        if (IsGbkLeadByte(s, i)) {
            out.push_back(Piece{false, {}, c});
            out.push_back(Piece{false, {}, static_cast<unsigned char>(s[i + 1])});
            i += 2;
        } else if (c >= '0' && c <= '9') {
            size_t e = i;
            while (e < s.size() && s[e] >= '0' && s[e] <= '9') ++e;
            std::string digits = s.substr(i, e - i);
            // Drops leading zeros: "010" leaves "10". For "00" the search finds nothing, and the
            // min turns that into erasing the whole run, so zero is an empty string, shorter than
            // any other number.
            digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
            out.push_back(Piece{true, digits, 0});
            i = e;
        } else {
            // Adding 32 turns a capital Latin letter into its small one, as 65 for A becomes 97
            // for a.
            out.push_back(Piece{false, {}, static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c)});
            ++i;
        }
    }
    return out;
}
int ReferenceCompare(const std::string& a, const std::string& b)
{
    const std::vector<Piece> x = Pieces(a), y = Pieces(b);
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
        const Piece &p = x[i], &q = y[i];
        if (p.number && q.number) {
            // Without leading zeros the longer run is the larger number. This avoids converting to
            // an integer, so runs of 20 digits and more cannot overflow.
            if (p.digits.size() != q.digits.size()) return p.digits.size() < q.digits.size() ? -1 : 1;
            // At equal length, comparing the digits as text gives their numeric order.
            if (const int c = p.digits.compare(q.digits)) return Sign(c);
        } else {
            // A number facing a byte counts as the character 0, which puts it after "!" and before
            // "a".
            const unsigned char u = p.number ? '0' : p.byte, v = q.number ? '0' : q.byte;
            if (u != v) return u < v ? -1 : 1;
        }
    }
    // All shared pieces are equal here, so the name with fewer pieces comes first. "a01" and "a1"
    // have the same pieces and compare equal.
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}
}  // namespace

TEST(SceneTreePlan, NamesCompareInNaturalOrder)
{
    // Take "a010" and "a9": the digits become "10" and "9", and the longer run wins, giving 1. The
    // literals "\xB5" "1" are written in two parts because a hex escape would otherwise swallow
    // the digit after it. Names with a zero byte are given a length, as the text would end there
    // without one.
    struct Case {
        std::string a, b;
        int order;
    } cases[] = {
        {"街区_2", "街区_10", -1},
        {"a9", "a10", -1},
        {"a010", "a9", 1},
        {"a01", "a1", 0},
        {"a02b", "a2c", -1},  // equal numbers: what follows decides
        {"x", "x1", -1},
        {"1", "a", -1},
        {"!", "1", -1},
        {"", "0", -1},
        {"A2", "a10", -1},  // Latin letters folded, as before
        {"b2", "A10", 1},
        {"道路2", "道路10", -1},
        {"道路10", "地形1", -1},  // the characters decide first
        {"模型_000123", "模型_99", 1},
        {"模型_123456", "模型_123457", -1},
        {"a99999999999999999999", "a100000000000000000000", -1},
        {"a123456789", "a123456788", 1},
        {"\xB5\x41", "\xB5\x61", -1},  // the second byte of a character is never folded
        {"\xB5"
         "1",
         "\xB5"
         "02",
         -1},  // a digit never ends a character
        {std::string("a\0"
                     "2",
                     3),
         std::string("a\0"
                     "10",
                     4),
         -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareNodeNames(c.a, c.b)), c.order) << c.a << " / " << c.b;
        // Swapping the names must flip the sign; a sort depends on the comparison being consistent
        // in both directions.
        EXPECT_EQ(Sign(CompareNodeNames(c.b, c.a)), -c.order) << c.b << " / " << c.a;
        EXPECT_EQ(ReferenceCompare(c.a, c.b), c.order) << c.a << " / " << c.b;  // the reference agrees
        const uint64_t ka = NameSortKey(c.a), kb = NameSortKey(c.b);
        if (ka != kb) {
            EXPECT_EQ(ka < kb ? -1 : 1, c.order) << c.a << " / " << c.b;
        }
    }
}

TEST(SceneTreePlan, NaturalOrderAgreesWithAPlainReferenceOnRandomNames)
{
    // The parts are picked to collide: zeros in front, digit runs of eight and nine, both letter
    // cases, lead bytes on their own that may join with what follows, and a zero byte.
    const std::vector<std::string> parts = {
        "0", "00", "1", "2",  "9",  "10", "12345678", "123456789", "a",        "A",        "b",
        "Z", "_",  "[", "道", "路", "区", "\xB5",     "\x81",      "\xB5\x41", "\xB5\x61", std::string(1, '\0'),
        "~"};
    // The fixed seed makes each run use the same names, so a failure can be repeated.
    std::mt19937 random(17);
    auto name = [&] {
        std::string s;
        // Joins zero to six parts, so empty names occur too.
        for (int n = static_cast<int>(random() % 7); n > 0; --n) s += parts[random() % parts.size()];
        return s;
    };
    for (int i = 0; i < 20000; ++i) {
        const std::string a = name(), b = name();
        const int expected = ReferenceCompare(a, b);
        // ASSERT ends the test at the first wrong pair instead of reporting up to 20000 of them.
        ASSERT_EQ(Sign(CompareNodeNames(a, b)), expected) << a << " / " << b;
        const uint64_t ka = NameSortKey(a), kb = NameSortKey(b);
        if (ka != kb) {
            ASSERT_EQ(ka < kb ? -1 : 1, expected) << a << " / " << b;
        }
    }
    // A plan orders siblings as the reference does, equal names by their bytes, then host order.
    Planned p;
    p.root = RecordingHost::Node(1, "r", SchemeNode);
    std::vector<std::pair<std::string, uint32_t>> expected;
    for (uint32_t i = 0; i < 3000; ++i) {
        p.root.children.push_back(RecordingHost::Node(i + 2, name().c_str(), SchemeNode));
        // The name is read back from the record because the text handed over with c_str() ends at
        // its first zero byte and may be shorter than what was generated.
        expected.push_back({p.root.children.back().name, i + 2});
    }
    // Names such as "a01" and "a1" are equal to the reference, and the folded bytes then put "a01"
    // first. Names still equal after that keep host order, which is why the sort has to be stable.
    std::stable_sort(expected.begin(), expected.end(), [](const auto& x, const auto& y) {
        if (const int c = ReferenceCompare(x.first, y.first)) return c < 0;
        return FoldLatinCase(x.first) < FoldLatinCase(y.first);
    });
    p.Make("");
    const StateTreeShape& shape = p.plan.shape;
    // Has to hold before the loop, which reads 3000 entries from the root's run of children.
    ASSERT_EQ(shape.childCount[0], 3000);
    for (size_t r = 0; r < expected.size(); ++r) {
        const PlannedItem& item =
            p.plan.items[static_cast<size_t>(shape.children[static_cast<size_t>(shape.firstChild[0]) + r])];
        ASSERT_EQ(item.node->id.part[0], expected[r].second) << r << ": " << expected[r].first;
    }
}

TEST(SceneTreePlan, SiblingsAreOrderedByNameWhateverTheirPostfixes)
{
    Planned p;
    // Scheme postfixes that would put 街区_10 and a! first if labels decided.
    p.root = RecordingHost::Node(
        1, "r", SchemeNode,
        {RecordingHost::Node(2, "街区_10", SchemeNode), RecordingHost::Node(3, "a!", SchemeNode),
         RecordingHost::Node(4, "街区_2", SchemeNode), RecordingHost::Node(5, "a", SchemeNode),
         RecordingHost::Node(6, "街区_02", SchemeNode)});
    // Keyed by node id. 街区_02 and 街区_10 get A and the others Z, so that an order by scheme would
    // differ from the order by name.
    const std::map<uint32_t, std::string> schemes = {{2, "A"}, {3, "Z"}, {4, "Z"}, {5, "Z"}, {6, "A"}};
    p.plan = PlanSceneTree(
        p.root, "",
        [&](const SceneNodeRecord& node) {
            NodeInfo info;
            auto it = schemes.find(node.id.part[0]);
            if (it != schemes.end()) info.scheme = it->second;
            // Otherwise the label could carry the 继承- mark, which the expected labels do not have.
            info.schemeInherited = false;
            return info;
        },
        SceneLabelContext{p.schemes, p.changed, LabelPostfixes{true, false, false}});
    // By label, "a!" would come before "a[", since ! is the smaller byte. By name, "a" is the
    // beginning of "a!" and comes first. 街区_02 and 街区_2 are equal as names, so their labels
    // decide.
    EXPECT_EQ(p.Children(0), (std::vector<std::string>{"a[配材方案：Z]", "a![配材方案：Z]", "街区_02[配材方案：A]",
                                                       "街区_2[配材方案：Z]", "街区_10[配材方案：A]"}));
}

TEST(SceneTreePlan, EachNodeIsAskedAtMostOnceAndDroppedNamesNotAtAll)
{
    SceneNodeRecord root = N(1, "r");
    // Pointing into the vectors is sound here because each one receives a single element and so
    // does not move it afterwards.
    SceneNodeRecord* tip = &root;
    for (uint32_t i = 0; i < 10000; ++i) {  // deep: no recursion
        // Only the deepest node is called x; all the others below the root are called n.
        tip->children.push_back(N(i + 2, i == 9999 ? "x" : "n"));
        tip = &tip->children.back();
    }
    SchemeMap schemes;
    SchemeModelPairs changed;
    // The chain has 10000 nodes and a root, so 10001 is every node asked once. With q and no
    // postfixes the names alone rule out everything below the root, which leaves one question.
    struct Case {
        const char* filter;
        LabelPostfixes postfixes;
        int asked;
    } cases[] = {
        {"", LabelPostfixes{}, 10001},
        {"x", LabelPostfixes{}, 10001},                    // the match is deepest: every node stays
        {"n", LabelPostfixes{}, 10001},                    // a match keeps its whole subtree
        {"q", LabelPostfixes{}, 1},                        // only the root stays
        {"q", LabelPostfixes{true, false, false}, 10001},  // scheme labels need every NodeInfo
    };
    for (const Case& c : cases) {
        std::map<uint32_t, int> asked;
        const SceneTreePlan plan = PlanSceneTree(
            root, c.filter,
            [&](const SceneNodeRecord& n) {
                ++asked[n.id.part[0]];
                return NodeInfo();
            },
            SceneLabelContext{schemes, changed, c.postfixes});
        // The check in the loop catches a node asked twice, and the sum catches nodes asked
        // needlessly or left out.
        int total = 0;
        for (const auto& [id, count] : asked) {
            EXPECT_EQ(count, 1) << id;
            total += count;
        }
        EXPECT_EQ(total, c.asked) << c.filter;
    }
}

namespace {
struct PathNode {
    std::string name;
    std::vector<PathNode> children;
};
// The search is written against these three functions and not against a node type, so plain
// records can take the place of tree items.
struct PathTree {
    using Node = const PathNode*;
    std::string Name(Node n) const { return n->name; }
    int ChildCount(Node n) const { return static_cast<int>(n->children.size()); }
    Node Child(Node n, int i) const { return &n->children[static_cast<size_t>(i)]; }
};
}  // namespace

TEST(ScenePaths, FindsTheItemOrTheDeepestOneThatStillMatches)
{
    // 路面 stands before 路面.旧 on purpose. It also fits the beginning of the path 场景.道路.路面.旧, so a
    // search that settled for the first fitting child would stop too early.
    const PathNode root{"场景", {{"G", {{"K", {}}}}, {"道路", {{"路面", {}}, {"路面.旧", {}}}}}};
    const PathTree tree;
    auto find = [&](const std::string& path) {
        const PathNode* n = FindNodeByPath(tree, &root, path);
        return n ? n->name : std::string("<none>");
    };
    EXPECT_EQ(find("场景.道路.路面"), "路面");
    EXPECT_EQ(find("场景.G.L"), "G");                 // L was deleted: its parent
    EXPECT_EQ(find("场景.Gx"), "G");                  // a sibling whose name is a prefix of the next part
    EXPECT_EQ(find("场景.道路.路面.旧"), "路面.旧");  // a dot inside a name still finds it
    EXPECT_EQ(find("场景"), "场景");
    // The root's own name has to match first; if it does not, there is no deepest match to fall
    // back on.
    EXPECT_EQ(find("别的.道路"), "<none>");
    EXPECT_EQ(find(""), "<none>");
    EXPECT_EQ(JoinItemPath({"场景", "道路", "路面"}), "场景.道路.路面");
}

TEST(ScenePaths, DeepPathsNeedNoRecursion)
{
    PathNode root{"r", {}};
    PathNode* tip = &root;
    std::string path = "r";
    for (int i = 0; i < 10000; ++i) {
        tip->children.push_back(PathNode{"n", {}});
        tip = &tip->children.back();
        path += ".n";
    }
    // Compares addresses, because every node below the root has the same name and a name could not
    // tell whether the search got to the end.
    EXPECT_EQ(FindNodeByPath(PathTree(), &root, path), tip);
}

TEST(SceneStringPool, KeepsEachTextOnceWhateverItsSize)
{
    SceneStringPool pool;
    // In a new pool the empty text gets number 0.
    EXPECT_EQ(pool.Intern(""), 0u);
    std::vector<uint32_t> ids;
    for (int i = 0; i < 5000; ++i) ids.push_back(pool.Intern("材质" + std::to_string(i)));
    // A second pass, made once all 5000 texts are in, shows that the early numbers still lead to
    // their texts after the pool has grown and that a repeated text gets its old number.
    for (int i = 0; i < 5000; ++i) {
        const std::string text = "材质" + std::to_string(i);
        EXPECT_EQ(pool[ids[static_cast<size_t>(i)]], text);
        EXPECT_EQ(pool.Intern(text), ids[static_cast<size_t>(i)]) << text;
    }
    // The whole length counts: cut at the zero byte, the three-byte text would be the same as "a".
    EXPECT_EQ(pool.Intern(std::string("a\0b", 3)), pool.Intern(std::string("a\0b", 3)));
    EXPECT_NE(pool.Intern(std::string("a\0b", 3)), pool.Intern("a"));
}

TEST(SceneTreePlan, AnotherFilterOnAPlanGivesWhatANewPlanGivesAndAsksOnlyTheNodesNeverAsked)
{
    // Both plans are made from fresh.root. In reused only the plan is used, and its own root stays
    // empty.
    Planned fresh, reused;
    fresh.root = N(1, "场景",
                   {N(2, "建筑", {N(20, "楼"), N(21, "道路灯")}), N(3, "道路", {N(30, "路面", {N(31, "沥青")})}),
                    N(4, "地形", {N(40, "山"), N(41, "道路边坡")}), N(5, "CAD图形")});
    std::map<uint32_t, int> asked;
    // Counts the questions for the reused plan alone; the new plans below use a copy of this rule
    // without the counter, so they do not disturb the numbers.
    const auto infoOf = [&asked](const SceneNodeRecord& n) {
        ++asked[n.id.part[0]];
        NodeInfo info;
        info.scheme = "方案" + std::to_string(n.id.part[0]);  // a picture and strings of its own
        return info;
    };
    const SceneLabelContext context{fresh.schemes, fresh.changed, LabelPostfixes{}};
    reused.plan = PlanSceneTree(fresh.root, "道路", infoOf, context);
    // The filters go wide, narrow and wide again and some come back, so items dropped by one
    // filter have to return complete under a later one. The x matches nothing but the root's kept
    // place.
    for (const char* filter : {"", "cad", "道路", "山", "x", "", "楼"}) {
        FilterSceneTree(reused.plan, filter, infoOf, context);
        fresh.plan = PlanSceneTree(
            fresh.root, filter,
            [](const SceneNodeRecord& n) {
                NodeInfo info;
                info.scheme = "方案" + std::to_string(n.id.part[0]);
                return info;
            },
            context);
        ASSERT_EQ(reused.plan.items.size(), fresh.plan.items.size());
        // Items can be compared by index because both plans list every node, dropped ones too, and
        // Kept tells them apart.
        for (size_t i = 0; i < fresh.plan.items.size(); ++i) {
            const PlannedItem& a = reused.plan.items[i];
            const PlannedItem& b = fresh.plan.items[i];
            EXPECT_EQ(reused.plan.Kept(i), fresh.plan.Kept(i)) << filter << " " << b.label;
            // The remaining values are compared for kept items only, as a dropped one may not have
            // been filled in.
            if (!fresh.plan.Kept(i)) continue;
            EXPECT_EQ(reused.plan.Expands(i), fresh.plan.Expands(i)) << filter << " " << b.label;
            EXPECT_EQ(a.picture, b.picture) << filter << " " << b.label;
            // Compared as text, since the two plans have separate string pools and may number the
            // same scheme differently.
            EXPECT_EQ(reused.plan.strings[a.scheme], fresh.plan.strings[b.scheme]) << filter << " " << b.label;
            EXPECT_EQ(reused.Children(static_cast<int>(i)), fresh.Children(static_cast<int>(i)))
                << filter << " " << b.label;
        }
    }
    for (const auto& [id, count] : asked) EXPECT_EQ(count, 1) << id;
    // The scene has eleven nodes, and the empty filter shows them all, so each must have been
    // asked by the end.
    EXPECT_EQ(asked.size(), 11u);  // every node, once, over all the filters
}

TEST(SceneTreePlan, AFilterKeepsExactlyTheLabelsThatBeginWithIt)
{
    // Many of these share a long beginning and differ in case or in one late character, so a
    // comparison that stops early or folds too much keeps the wrong ones.
    const char* const labels[] = {"CAD图形",       "cad",           "Cadastre",      "模型_1",   "模型_123456",
                                  "模型_12345678", "模型_1234567X", "模型_1234567x", "ABCDEFGH", "abcdefghij",
                                  "abcdefg",       "\xB5\x41x",     "\xB5\x61x",     "a",        ""};
    // The filter made of a and a zero byte is two bytes long and so must not match the label "a".
    const std::string filters[] = {
        "cad",       "CAD图",   "模型_1",   "模型_1234", "模型_12345", "模型_1234567x",       "abcdefgh",
        "ABCDEFGHI", "abcdefg", "\xB5\x41", "\xB5\x61",  "\xB5",       std::string("a\0", 2), "aa",
        "模"};
    Planned p;
    std::vector<SceneNodeRecord> children;
    uint32_t id = 2;
    for (const char* label : labels) children.push_back(N(id++, label));
    // All labels are direct children of the root and have no children, so each one's own label
    // decides. A filter that began 场景 would spoil this by keeping the whole subtree.
    p.root = N(1, "场景", std::move(children));
    for (const std::string& filter : filters) {
        p.Make(filter);
        // Starts at 1 because the root stays whatever the filter is.
        for (size_t i = 1; i < p.plan.items.size(); ++i) {
            const std::string& label = p.plan.items[i].label;
            EXPECT_EQ(p.plan.Kept(i), LabelMatchesFilter(label, filter)) << label << " / " << filter;
        }
    }
}

TEST(SceneTreePlan, AFilterSeesALabelChangedInThePlan)
{
    Planned p;
    p.root = N(1, "场景", {N(2, "道路"), N(3, "建筑")});
    p.Make("");
    // Changes the label in the plan only; the record is still called 建筑. The filter must therefore
    // look at the plan's label to find 道路2.
    p.plan.SetLabel(static_cast<size_t>(p.Index("建筑")), "道路2");
    FilterSceneTree(
        p.plan, "道路", [](const SceneNodeRecord&) { return NodeInfo(); },
        SceneLabelContext{p.schemes, p.changed, LabelPostfixes{}});
    EXPECT_EQ(p.Children(0), (std::vector<std::string>{"道路", "道路2"}));
}

namespace {
// Random groups of siblings that share long beginnings: characters, digit runs, lead bytes
// without their second byte, so that the shared bytes end anywhere.
struct SharedBeginnings {
    std::vector<std::string> parts = {
        "0", "00", "01", "1",  "7",    "10",   "12345678", "9",        "a",         "A",
        "-", "_",  "道", "路", "\xB5", "\x81", "\xB5\x41", "\xB5\x61", "123456789", std::string(1, '\0')};
    std::mt19937 random{23};

    std::string Parts(int most)
    {
        std::string s;
        // The modulus is most + 1, so Parts(3) joins zero to three parts.
        for (int n = static_cast<int>(random() % static_cast<unsigned>(most + 1)); n > 0; --n)
            s += parts[random() % parts.size()];
        return s;
    }
    // A root whose children each hold siblings with a beginning of their own.
    SceneNodeRecord Scene(int groups, int siblings)
    {
        // Ids are given out in order, and a group takes its own before its siblings get theirs.
        // Siblings therefore have consecutive ids, which the test below uses to get from an id
        // back to a record.
        uint32_t id = 1;
        SceneNodeRecord root = RecordingHost::Node(id++, "r", SchemeNode);
        for (int g = 0; g < groups; ++g) {
            root.children.push_back(RecordingHost::Node(id++, Parts(3).c_str(), SchemeNode));
            const std::string shared = Parts(6);
            for (int s = 0; s < siblings; ++s) {
                // The tail may be empty or repeat, so groups contain equal names and names that
                // are the beginning of others.
                const std::string name = shared + Parts(2);
                root.children.back().children.push_back(RecordingHost::Node(id++, name.data(), SchemeNode));
                root.children.back().children.back().name = name;  // names may hold a zero byte
            }
        }
        return root;
    }
};

// Some nodes show a scheme postfix, so that equal names are ordered by their labels.
NodeInfo SchemeOfEveryThird(const SceneNodeRecord& node)
{
    NodeInfo info;
    // Id 3 gets A, id 6 gets Z and id 4 gets none.
    if (node.id.part[0] % 3 == 0) info.scheme = node.id.part[0] % 2 ? "A" : "Z";
    info.schemeInherited = false;
    return info;
}
}  // namespace

TEST(SceneTreePlan, SiblingsSortedPastTheirSharedBeginningAgreeWithTheFullComparison)
{
    SharedBeginnings make;
    const SchemeMap schemes;
    const SchemeModelPairs changed;
    const LabelPostfixes postfixes{true, false, false};
    const SceneNodeRecord root = make.Scene(300, 40);
    const SceneTreePlan plan =
        PlanSceneTree(root, "", SchemeOfEveryThird, SceneLabelContext{schemes, changed, postfixes});
    const StateTreeShape& shape = plan.shape;
    for (size_t g = 0; g < root.children.size(); ++g) {
        const std::vector<SceneNodeRecord>& siblings = root.children[g].children;
        // The keys past the shared bytes never disagree with the full comparison.
        const size_t shared = SharedNamePrefix(siblings);
        // Each pair is taken in both orders, 1600 for a group of 40.
        for (const SceneNodeRecord& x : siblings)
            for (const SceneNodeRecord& y : siblings) {
                // The shared bytes may end within a digit run, where the rest alone could mislead:
                // in 19 and 110 the shared 1 leaves 9 and 10. Keys taken from there must still
                // agree with the order of the whole names or be equal.
                const uint64_t kx = NameSortKeyAfter(x.name, shared), ky = NameSortKeyAfter(y.name, shared);
                if (kx != ky) {
                    ASSERT_EQ(kx < ky ? -1 : 1, ReferenceCompare(x.name, y.name)) << x.name << " / " << y.name;
                }
            }
        // The plan's order: names as the reference compares them, then labels, then host order.
        std::vector<std::pair<std::string, uint32_t>> expected;
        for (const SceneNodeRecord& s : siblings)
            expected.push_back({BuildNodeLabel(s, SchemeOfEveryThird(s), schemes, postfixes), s.id.part[0]});
        std::stable_sort(expected.begin(), expected.end(), [&](const auto& x, const auto& y) {
            // The sorted pairs carry the label, so the name is looked up through the id: its
            // distance from the first sibling's id is the position in the group.
            const std::string& nx = siblings[x.second - siblings.front().id.part[0]].name;
            const std::string& ny = siblings[y.second - siblings.front().id.part[0]].name;
            if (const int c = ReferenceCompare(nx, ny)) return c < 0;
            return FoldLatinCase(x.first) < FoldLatinCase(y.first);
        });
        // Looked up by the record's address, because random group names may repeat and sorting
        // moves the groups out of host order.
        int parent = -1;
        for (size_t i = 0; i < plan.items.size(); ++i)
            if (plan.items[i].node == &root.children[g]) parent = static_cast<int>(i);
        // Stops before the cast below would turn -1 into a huge index.
        ASSERT_GE(parent, 0);
        const auto p = static_cast<size_t>(parent);
        ASSERT_EQ(shape.childCount[p], static_cast<int>(siblings.size()));
        for (size_t r = 0; r < expected.size(); ++r) {
            const PlannedItem& item =
                plan.items[static_cast<size_t>(shape.children[static_cast<size_t>(shape.firstChild[p]) + r])];
            ASSERT_EQ(item.node->id.part[0], expected[r].second) << g << "/" << r << ": " << expected[r].first;
            // Checks the label as well, since a right order with a wrong postfix would otherwise
            // pass.
            ASSERT_EQ(item.label, expected[r].first);
        }
    }
}

TEST(SceneTreePlan, APlanMadeInTheRoomOfAnotherIsANewPlan)
{
    SharedBeginnings make;
    const SchemeMap schemes;
    const SchemeModelPairs changed;
    const SceneLabelContext context{schemes, changed, LabelPostfixes{true, false, false}};
    // Filled again in each round, so that leftovers from a round before would show up as a
    // difference from the new plan.
    SceneTreePlan reused;
    // Smaller, then larger than the room the last plan left.
    for (auto [groups, siblings] : {std::pair{30, 20}, std::pair{10, 5}, std::pair{60, 30}, std::pair{60, 30}}) {
        // The scene of the last round is gone by now and reused still points into it, so the next
        // call must replace every item before any of them is read.
        const SceneNodeRecord root = make.Scene(groups, siblings);
        // Only the small scene is filtered, so the plan goes from unfiltered to filtered and back
        // in the same room.
        const std::string filter = groups == 10 ? "道" : "";
        PlanSceneTree(reused, root, filter, SchemeOfEveryThird, context);
        const SceneTreePlan fresh = PlanSceneTree(root, filter, SchemeOfEveryThird, context);
        ASSERT_EQ(reused.items.size(), fresh.items.size());
        for (size_t i = 0; i < fresh.items.size(); ++i) {
            const PlannedItem& a = reused.items[i];
            const PlannedItem& b = fresh.items[i];
            // Both plans are made from the same root, so equal items point at the very same
            // record.
            ASSERT_EQ(a.node, b.node);
            EXPECT_EQ(a.label, b.label.Text());
            EXPECT_EQ(reused.Kept(i), fresh.Kept(i)) << b.label;
            EXPECT_EQ(reused.Expands(i), fresh.Expands(i)) << b.label;
            EXPECT_EQ(a.picture, b.picture) << b.label;
            EXPECT_EQ(reused.strings[a.scheme], fresh.strings[b.scheme]) << b.label;
        }
        EXPECT_EQ(reused.shape.children, fresh.shape.children);
        EXPECT_EQ(reused.expanded, fresh.expanded);
        // The first scene has 1 + 30 + 600 = 631 items and the second 1 + 10 + 50 = 61. In the
        // second round the capacity may be 186 at most, so the room for 631 has to be given back.
        EXPECT_LE(reused.items.capacity(), 2 * reused.items.size() + 64);  // no room kept for a larger scene
    }
}
