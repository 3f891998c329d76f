// The parameter dialog's arithmetic and the name dialog's rules, without windows.
#include <gtest/gtest.h>
#include <clocale>
#include <cmath>
#include <limits>

#include "WaterFixture.h"
#include "water/WaterNameRules.h"
#include "water/WaterParameters.h"

// The expected counts follow count / 7 + 1, so 6 parameters give one page, and 7 already give a
// second. Page numbers start at 0, while the label counts from 1: page 1 of 2 reads 2/2.
TEST(WaterParameterPages, SevenRowsAPageAndWrappingPageButtons)
{
    struct Case {
        size_t count;
        int pages;
    } cases[] = {{0, 1}, {6, 1}, {7, 2}, {9, 2}, {14, 3}};
    for (const Case& c : cases) EXPECT_EQ(ParameterPageCount(c.count), c.pages) << c.count;
    EXPECT_EQ(NextParameterPage(1, 2), 0);
    EXPECT_EQ(NextParameterPage(0, 2), 1);
    EXPECT_EQ(PreviousParameterPage(0, 2), 1);
    // With a single page, wrapping backwards from page 0 ends on page 0 again.
    EXPECT_EQ(PreviousParameterPage(0, 1), 0);
    EXPECT_EQ(ParameterPageLabel(1, 2), "2/2");
}

TEST(WaterParameterPages, ParametersAreFoundByTheirDisplayIndexNotTheirPosition)
{
    WaterStyle s;
    // The fourth argument of Param is the display index and the last its value. The vector's order
    // is deliberately not the display order, and index 0 occurs twice.
    s.m_params = {Param("b", 0, 1, 1, 0), Param("a", 0, 1, 0, 0), Param("a2", 0, 1, 0, 0)};
    ASSERT_NE(FindParameter(s, 0), nullptr);
    EXPECT_EQ(FindParameter(s, 0)->m_strName, "a");  // the first with the index
    EXPECT_EQ(FindParameter(s, 1)->m_strName, "b");
    EXPECT_EQ(FindParameter(s, 2), nullptr);  // within the count, but no parameter has it
    EXPECT_EQ(FindParameter(s, 3), nullptr);
    EXPECT_EQ(FindParameter(s, -1), nullptr);
}

TEST(WaterParameterLabels, TrailingZerosAndALastPointGo)
{
    // Zeros go only from a fraction: 0.50000 loses four zeros, 12.00000 loses its zeros and then
    // the bare point, and 100 stays whole because it has no point. In a.5.00000 the last point is
    // the one that counts, so the name's own point survives.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"高度0.50000", "高度0.5"}, {"x12.00000", "x12"}, {"100", "100"},    {"", ""},
                 {"a.5.00000", "a.5"},       {"v0.00000", "v0"},   {"1.nan", "1.nan"}};
    for (const Case& c : cases) EXPECT_EQ(TrimTrailingZeros(c.in), c.out) << c.in;
    EXPECT_EQ(FormatParameterLabel(Param("波高", 0, 2, 0, 1.2f)), "波高1.2");
    EXPECT_EQ(FormatParameterLabel(Param("速度", 0, 100, 0, 100.0f)), "速度100");
    const float big = std::numeric_limits<float>::max();
    // The largest float has 39 digits before the point. With an empty name and the fraction
    // trimmed away, the label is exactly those digits.
    EXPECT_EQ(FormatParameterLabel(Param("", -big, big, 0, big)).size(), 39u);  // no truncation
}

TEST(WaterSliders, PositionsAndValuesInFloats)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float min, max, value;
        int position;
    } cases[] = {
        {0, 2, 0.5f, 250}, {0, 2, 5, 1000},   {0, 2, -1, 0},   {1, 1, 1, 0},      {1, 1, 3, 0},
        {0, 2, nan, 0},    {0, 2, inf, 1000}, {0, 2, -inf, 0}, {-inf, inf, 0, 0}, {0, 0.3f, 0.1f, 333},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SliderPosition(Param("p", c.min, c.max, 0, c.value)), c.position)
            << c.min << " " << c.max << " " << c.value;
    const WaterStyleParameter p = Param("p", 0, 2, 0, 0.5f);
    // The way back is min + position / 1000 * (max - min), here 0 + 0.6 * 2 = 1.2. The comparison
    // has no tolerance, so a change in the order or precision of the arithmetic can break it.
    EXPECT_EQ(SliderValue(p, 600), 1.2f);
    EXPECT_EQ(SliderValue(p, 0), 0.0f);
    EXPECT_EQ(SliderValue(Param("p", -1, 1, 0, 0), 1000), 1.0f);
}

TEST_F(WaterTest, PushParametersSendsEachAndStopsAtTheFirstRefusal)
{
    // This style has nine parameters, and each set is followed by its own commit, hence nine of
    // both.
    WaterStyle copy = host.waterStyles[1];
    EXPECT_TRUE(PushParameters(&host, "浑水", copy));
    EXPECT_EQ(host.Count("SetWaterStyleParameter"), 9);
    EXPECT_EQ(host.Count("CommitWaterChanges"), 9);
    host.ClearCalls();
    int sets = 0;
    // The hook runs before the host decides on the call, so the third set is itself refused. The
    // two parameters before it are already committed and are not rolled back.
    host.hooks["SetWaterStyleParameter"] = [&] {
        if (++sets == 3) host.Fail("SetWaterStyleParameter");
    };
    EXPECT_FALSE(PushParameters(&host, "浑水", copy));
    EXPECT_EQ(WaterCalls(host).size(), 5u);  // set, commit, set, commit, refused set
    WaterStyle none;
    // A style without parameters has nothing that could be refused and counts as success, whereas
    // a null host is a failure.
    EXPECT_TRUE(PushParameters(&host, "空风格", none));
    EXPECT_FALSE(PushParameters(nullptr, "浑水", copy));
}

TEST(WaterNameRules, DefaultNamesCountUpFromZero)
{
    // The number is the first one free for that base name: 0 and 1 are taken for 浑水, so it gets 2.
    // 清水 gets (0) even though no style has the bare name.
    std::vector<WaterStyle> styles(3);
    styles[0].m_strName = "浑水";
    styles[1].m_strName = "浑水(0)";
    styles[2].m_strName = "浑水(1)";
    EXPECT_EQ(MakeDefaultName("浑水", styles), "浑水(2)");
    EXPECT_EQ(MakeDefaultName("清水", styles), "清水(0)");
    EXPECT_EQ(MakeDefaultName("--", {}), "--(0)");
}

TEST(WaterNameRules, PresetIgnoresLatinCaseAndFallsBackToTheFirstEntry)
{
    // The first match wins even if a later entry fits exactly: RIVER stops at river, index 1, and
    // not at index 2. An empty or unknown preset selects entry 0.
    const std::vector<std::string> entries = {"Lake", "river", "RIVER", "河流"};
    EXPECT_EQ(PresetEntryIndex(entries, "RIVER"), 1);
    EXPECT_EQ(PresetEntryIndex(entries, "河流"), 3);
    EXPECT_EQ(PresetEntryIndex(entries, ""), 0);
    EXPECT_EQ(PresetEntryIndex(entries, "sea"), 0);
}

// Several rows break more than one rule, which fixes the order of the checks: Add looks at an
// empty name, a duplicate, the chosen source and then the source list. Pick ignores the name, so
// River passes on to the missing choice. Rename ignores the choice and the sources.
TEST(WaterNameRules, RefusalsInTheirOrderForEachMode)
{
    std::vector<WaterStyle> styles(1);
    styles[0].m_strName = "River";
    struct Case {
        WaterNameMode mode;
        std::string name;
        int selected;
        bool sourcesEmpty;
        WaterNameRefusal refusal;
    } cases[] = {
        {WaterNameMode::Add, "", -1, true, WaterNameRefusal::EmptyName},
        {WaterNameMode::Add, "River", 0, false, WaterNameRefusal::DuplicateName},
        {WaterNameMode::Add, "river", 0, false, WaterNameRefusal::None},  // case counts for duplicates
        {WaterNameMode::Add, "新", -1, false, WaterNameRefusal::NoSourceChosen},
        {WaterNameMode::Add, "新", 0, true, WaterNameRefusal::NoSourceStyles},
        {WaterNameMode::Pick, "", 0, false, WaterNameRefusal::None},
        {WaterNameMode::Pick, "River", -1, true, WaterNameRefusal::NoSourceChosen},
        {WaterNameMode::Pick, "--", 0, true, WaterNameRefusal::NoSourceStyles},
        {WaterNameMode::Rename, "", 0, true, WaterNameRefusal::EmptyName},
        {WaterNameMode::Rename, "任何", -1, true, WaterNameRefusal::None},
    };
    for (const Case& c : cases) {
        WaterNameAnswer a;
        a.mode = c.mode;
        a.name = c.name;
        // The answer holds a pointer to the styles, so the vector has to outlive the check.
        a.styles = &styles;
        a.selectedEntry = c.selected;
        a.sourcesEmpty = c.sourcesEmpty;
        EXPECT_EQ(CheckWaterNameAnswer(a), c.refusal) << static_cast<int>(c.mode) << " " << c.name;
    }
    EXPECT_STREQ(WaterNameRefusalText(WaterNameRefusal::NoSourceStyles), "无法添加，因为没有任何可以复制的风格源");
}

TEST(WaterParameterLabels, ThePointStaysAPointUnderAnyLocale)
{
    // The string returned by setlocale may be overwritten by the next call, so it is copied before
    // the locale changes. The locale belongs to the whole process and is put back at the end for
    // the tests that follow.
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    const std::string restore = saved ? saved : "C";
    // Any installed locale with a decimal comma shows the fault; without one this checks "C".
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "C"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    EXPECT_EQ(FormatParameterLabel(Param("波高", 0, 2, 0, 0.5f)), "波高0.5");
    // NaN has neither point nor zeros to trim, so the label is the name n followed by nan.
    EXPECT_EQ(FormatParameterLabel(Param("n", 0, 2, 0, std::numeric_limits<float>::quiet_NaN())), "nnan");
    std::setlocale(LC_NUMERIC, restore.c_str());
}
