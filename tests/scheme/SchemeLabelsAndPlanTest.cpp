// Labels, suffix stripping and the tree plan, without a window.
#include <gtest/gtest.h>

#include "scheme/MaterialLookup.h"
#include "scheme/SchemeLabels.h"
#include "scheme/SchemeTreePlan.h"
#include "support/HostRecords.h"

// The cut is made at the last opening bracket and needs no closing one: "a[b[c" gives "a[b". A
// label that starts with its only bracket becomes empty.
TEST(SchemeLabels, StripMaterialSuffixKeepsTheTextBeforeTheLastBracket)
{
    struct Case {
        std::string label, stripped;
    } cases[] = {
        {"路面[名字：沥青]", "路面"},
        {"路面", "路面"},
        {"", ""},
        {"a[b[c", "a[b"},
        {"abc[", "abc"},
        {"[名字：x]", ""},
        // A double-byte character whose second byte is "[" is not a bracket.
        {"\x81\x5B", "\x81\x5B"},
        {"\x81\x5B"
         "x[名字：m]",
         "\x81\x5B"
         "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(StripMaterialSuffix(c.label), c.stripped) << c.label;
}

// An empty material name still gets its brackets when the suffix is shown; only the flag leaves
// them out.
TEST(SchemeLabels, ModelTypeLabelAppendsTheSuffixWhenShown)
{
    EXPECT_EQ(ModelTypeLabel("路面", "沥青", true), "路面[名字：沥青]");
    EXPECT_EQ(ModelTypeLabel("路面", "", true), "路面[名字：]");
    EXPECT_EQ(ModelTypeLabel("路面", "沥青", false), "路面");
}

namespace {
// Flattens a plan into one line per scheme and an indented "label #id" line per model type, so
// order, nesting and ids are compared in one go.
std::vector<std::string> Lines(const std::vector<PlannedScheme>& plan)
{
    std::vector<std::string> out;
    for (const PlannedScheme& s : plan) {
        out.push_back(s.name);
        for (const PlannedModelType& m : s.modelTypes)
            out.push_back("  " + m.label + " #" + std::to_string(m.materialId));
    }
    return out;
}

SchemeMap Sample()
{
    SchemeMap s;
    s["A"].m_modelMaterials = {{"路面", "沥青"}, {"绿化", "草地"}};
    s["B"].m_modelMaterials = {{"墙体", "没有的材质"}};
    // Indexing alone creates the entry, which gives a scheme with no model types.
    s["空方案"];
    return s;
}
}  // namespace

// The suffix takes its name from the scheme, not the library, so an unknown material still shows
// its name while its id becomes -1.
TEST(SchemeTreePlan, ShowsEverySchemeInMapOrderWithIdsFromTheFirstRecordOfAName)
{
    // Two records named 沥青: the first one's id wins.
    const std::vector<MaterialRecord> library = {Material(7, "沥青"), Material(8, "草地"), Material(9, "沥青")};
    SchemeTreeFilter filter;
    filter.showMaterialSuffix = true;
    EXPECT_EQ(Lines(PlanSchemeTree(Sample(), filter, MaterialNameIndex(library))),
              (std::vector<std::string>{"A", "  路面[名字：沥青] #7", "  绿化[名字：草地] #8", "B",
                                        "  墙体[名字：没有的材质] #-1", "空方案"}));
}

TEST(SchemeTreePlan, FiltersDropSchemesLeftWithoutModelTypes)
{
    const std::vector<MaterialRecord> library = {Material(7, "沥青")};
    // Only the pair A and 路面 matches the sample. The pair for 空方案 names a model type it doesn't
    // have, so it can't keep that scheme, and the one for C doesn't add a scheme.
    const UsedModelSet used = {{"A", "路面"}, {"空方案", "x"}, {"C", "y"}};
    struct Case {
        const char* what;
        bool byUse, byPicker;
        std::vector<std::string> lines;
    } cases[] = {
        {"in use only", true, false, {"A", "  路面 #7"}},
        {"picker pairs", false, true, {"A", "  路面 #7"}},
        {"no filter", false, false, {"A", "  路面 #7", "  绿化 #-1", "B", "  墙体 #-1", "空方案"}},
    };
    for (const Case& c : cases) {
        SchemeTreeFilter filter;
        // A null set turns a filter off. Without either filter even the empty scheme stays in the
        // plan.
        filter.usedInScene = c.byUse ? &used : nullptr;
        filter.pickerPairs = c.byPicker ? &used : nullptr;
        EXPECT_EQ(Lines(PlanSchemeTree(Sample(), filter, MaterialNameIndex(library))), c.lines) << c.what;
    }
}

// A name that isn't found gives -1 and an id that isn't found gives an empty string. With two
// records of id 7, the first one's name is returned.
TEST(MaterialLookup, NamesAndIdsMissFailSoftly)
{
    const std::vector<MaterialRecord> library = {Material(7, "沥青"), Material(7, "第二个七")};
    EXPECT_EQ(MaterialNameIndex(library).IdOfName("没有"), -1);
    EXPECT_EQ(MaterialNameOfId(library, 7), "沥青");
    EXPECT_EQ(MaterialNameOfId(library, 8), "");
}
