// Water styles, their parameters and the water models.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "HostFixture.h"

namespace {
// Runs the host's water calls on the fixture scene: reading styles and models, setting a
// parameter, editing styles and committing. The tests edit through MemoryHost and then read the
// lists again, so they compare the host's state and not a local copy. Styles fetches such a fresh
// list and expects the read to succeed, so it needs a loaded scene; Find then looks up one style
// in it by name. Refused calls are checked together with the state they must leave behind.
std::vector<WaterStyle> Styles(MemoryHost& host)
{
    std::vector<WaterStyle> styles;
    EXPECT_TRUE(host.GetWaterStyles(&styles));
    return styles;
}
// The result points into the given vector, or is null when no name matches. With a temporary, as
// in Find(Styles(host), ...), it is valid only to the end of that full expression; keep the vector
// in a variable to use the pointer longer.
const WaterStyle* Find(const std::vector<WaterStyle>& styles, const std::string& name)
{
    for (const WaterStyle& s : styles)
        if (s.m_strName == name) return &s;
    return nullptr;
}
}  // namespace

TEST(MemoryHostWater, StylesCarryTheNamesOfTheModelsUsingThem)
{
    MemoryHost host;
    std::vector<WaterStyle> styles;
    EXPECT_FALSE(host.GetWaterStyles(&styles));
    LoadFixture(host);
    styles = Styles(host);
    ASSERT_EQ(styles.size(), 3u);
    EXPECT_EQ(styles[0].m_bSystemDefault, 1);
    EXPECT_EQ(styles[1].m_bSystemDefault, 0);
    EXPECT_TRUE(styles[0].m_modelNames.empty());
    EXPECT_EQ(styles[1].m_modelNames, std::set<std::string>{"湖面模型"});
    ASSERT_EQ(styles[1].m_params.size(), 2u);
    // List position and m_nIndex are separate: position 0 holds index 1.
    EXPECT_EQ(styles[1].m_params[0].m_strName, "second");
    EXPECT_EQ(styles[1].m_params[0].m_nIndex, 1);
    EXPECT_EQ(styles[1].m_params[0].m_fMax, 10.0f);

    // Four blank entries go in and one must come out, so the call has to replace the contents, not
    // append to them.
    std::vector<WaterModel> models(4);
    ASSERT_TRUE(host.GetWaterModels(&models));
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].m_strNodePath, "R.B.湖面");
    EXPECT_EQ(models[0].m_strStyleName, "湖");
    // The model's node path leads to its node, a water model's node.
    QorVexa::ID node{};
    ASSERT_TRUE(host.FindNode(models[0].m_strNodePath, &node));
    NodeInfo info;
    ASSERT_TRUE(host.GetNodeInfo(node, &info));
    EXPECT_EQ(info.nodeType, 3);
    EXPECT_FALSE(host.FindNode("R.B.none", &node));
    EXPECT_FALSE(host.FindNode("B.湖面", &node));
}

TEST(MemoryHostWater, AParameterIsFoundByItsDisplayIndex)
{
    MemoryHost host;
    LoadFixture(host);
    WaterStyleParameter p;
    // Matches neither stored name, so the call can only succeed through the index; the stored name
    // is still "first" afterwards.
    p.m_strName = "ignored";
    p.m_nIndex = 0;
    p.m_fValue = 7.5f;
    ASSERT_TRUE(host.SetWaterStyleParameter("湖", &p));
    const std::vector<WaterStyle> styles = Styles(host);
    const WaterStyle* lake = Find(styles, "湖");
    ASSERT_NE(lake, nullptr);
    EXPECT_EQ(lake->m_params[1].m_strName, "first");  // index 0 sits second in the list
    EXPECT_EQ(lake->m_params[1].m_fValue, 7.5f);
    EXPECT_EQ(lake->m_params[0].m_fValue, 2.0f);

    WaterStyleParameter bad = p;
    // The lake's two parameters have the indexes 0 and 1, so 2 is the first one past the end.
    bad.m_nIndex = 2;
    EXPECT_FALSE(host.SetWaterStyleParameter("湖", &bad));
    EXPECT_FALSE(host.SetWaterStyleParameter("海", &p));
    EXPECT_FALSE(host.SetWaterStyleParameter("湖", nullptr));
    bad = p;
    // NaN compares false with any bound, so a check like value < min || value > max would let it
    // through.
    bad.m_fValue = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(host.SetWaterStyleParameter("湖", &bad));
    EXPECT_EQ(Find(Styles(host), "湖")->m_params[1].m_fValue, 7.5f);
}

TEST(MemoryHostWater, StyleEditsWithTheirRefusals)
{
    MemoryHost host;
    LoadFixture(host);
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain pointer, so the host comes in as an
        // argument. The cases share one host, and the checks after the loop show that none of them
        // changed it.
        bool (*run)(MemoryHost&);
        bool expected;
    } cases[] = {
        {"add: empty name", [](MemoryHost& h) { return h.AddWaterStyle("", "湖"); }, false},
        {"add: taken name", [](MemoryHost& h) { return h.AddWaterStyle("空", "湖"); }, false},
        {"add: unknown source", [](MemoryHost& h) { return h.AddWaterStyle("新", "海"); }, false},
        {"rename: unknown", [](MemoryHost& h) { return h.RenameWaterStyle("海", "新"); }, false},
        {"rename: empty new name", [](MemoryHost& h) { return h.RenameWaterStyle("湖", ""); }, false},
        {"rename: taken", [](MemoryHost& h) { return h.RenameWaterStyle("湖", "空"); }, false},
        {"rename: system default", [](MemoryHost& h) { return h.RenameWaterStyle("默认", "新"); }, false},
        {"rename: own name", [](MemoryHost& h) { return h.RenameWaterStyle("湖", "湖"); }, true},
        {"delete: unknown", [](MemoryHost& h) { return h.DeleteWaterStyle("海"); }, false},
        {"delete: system default", [](MemoryHost& h) { return h.DeleteWaterStyle("默认"); }, false},
        {"delete: in use", [](MemoryHost& h) { return h.DeleteWaterStyle("湖"); }, false},
        {"model: unknown model", [](MemoryHost& h) { return h.SetWaterModelStyle("海面", "空"); }, false},
        {"model: unknown style", [](MemoryHost& h) { return h.SetWaterModelStyle("湖面模型", "海"); }, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.run(host), c.expected) << c.what;
    EXPECT_EQ(Styles(host).size(), 3u);
    // Covers the one accepted case too: a rename to the same name returns true but is no
    // modification.
    EXPECT_FALSE(host.IsModified());

    ASSERT_TRUE(host.AddWaterStyle("湖_0", "湖"));
    std::vector<WaterStyle> styles = Styles(host);
    ASSERT_EQ(styles.size(), 4u);
    EXPECT_EQ(styles[3].m_params.size(), 2u);  // the source's parameters
    EXPECT_EQ(styles[3].m_params[0].m_fValue, 2.0f);
    EXPECT_EQ(styles[3].m_bSystemDefault, 0);  // a copy of any style is an ordinary one
    ASSERT_TRUE(host.AddWaterStyle("默认_0", "默认"));
    EXPECT_EQ(Find(Styles(host), "默认_0")->m_bSystemDefault, 0);

    ASSERT_TRUE(host.RenameWaterStyle("湖", "大湖"));  // its models follow
    std::vector<WaterModel> models;
    host.GetWaterModels(&models);
    EXPECT_EQ(models[0].m_strStyleName, "大湖");
    EXPECT_EQ(Find(Styles(host), "大湖")->m_modelNames, std::set<std::string>{"湖面模型"});

    // A style in use cannot be deleted, so its model moves to the copy first.
    ASSERT_TRUE(host.SetWaterModelStyle("湖面模型", "湖_0"));
    ASSERT_TRUE(host.DeleteWaterStyle("大湖"));  // no longer in use
    EXPECT_EQ(Find(Styles(host), "大湖"), nullptr);
    EXPECT_TRUE(host.IsModified());
}

TEST(MemoryHostWater, CommitHandsTheEditsToTheScene)
{
    MemoryHost host;
    EXPECT_FALSE(host.CommitWaterChanges(1));
    LoadFixture(host);
    SceneSnapshot snap;
    // Polled once with the result ignored, so that the polls below are measured from the state
    // after the load.
    host.PollSceneChanges(&snap, 0);
    ASSERT_TRUE(host.AddWaterStyle("新", "空"));
    // The new style is already in the host, but a poll reports it only after the commit, and then
    // once.
    EXPECT_FALSE(host.PollSceneChanges(&snap, 0));
    ASSERT_TRUE(host.CommitWaterChanges(1));
    EXPECT_TRUE(host.PollSceneChanges(&snap, 0));
    EXPECT_FALSE(host.PollSceneChanges(&snap, 0));
    EXPECT_FALSE(host.AddWaterStyle("新", "空"));  // a refusal leaves nothing to commit
    // Commit returns true even with nothing to hand over; only the poll tells the difference.
    ASSERT_TRUE(host.CommitWaterChanges(1));
    EXPECT_FALSE(host.PollSceneChanges(&snap, 0));
}
