// The water data's lookups, checked edits, node search, labels and tree plan, without windows.
#include <gtest/gtest.h>

#include "WaterFixture.h"
#include "frame/SceneWatcher.h"
#include "support/SceneHostScope.h"
#include "water/WaterAreaModel.h"
#include "water/WaterTreeLabels.h"

namespace {
using R = WaterEditResult;

// Loads the model straight from the host's lists, so a test starts with four styles and six models
// without any fetch being recorded.
class WaterModelTest : public WaterTest {
protected:
    WaterAreaModel data;
    void SetUp() override
    {
        // Must come first, because the base SetUp fills the lists copied below.
        WaterTest::SetUp();
        data.SetStyles(host.waterStyles);
        data.SetModels(host.waterModels);
    }
    // The shared snapshot as the host has it now.
    void RefreshSnapshot()
    {
        // Tests that change host.root call this afterwards, so that node search sees the new
        // nodes.
        StartSceneWatcher();
        SceneWatcherTick();
    }
};
}  // namespace

TEST_F(WaterModelTest, FindStyleTakesTheFirstOfTheNameAndCopiesEveryField)
{
    std::vector<WaterStyle> styles = data.Styles();
    // The twin has the same name but no parameters and goes to the end. Finding nine parameters
    // therefore proves that the earlier entry was taken.
    WaterStyle twin = styles[1];
    twin.m_params.clear();
    styles.push_back(twin);
    WaterStyle found;
    ASSERT_TRUE(WaterAreaModel::FindStyle("浑水", &found, styles));
    EXPECT_EQ(found.m_params.size(), 9u);
    EXPECT_EQ(found.m_modelNames, (std::set<std::string>{"池塘", "河流"}));
    EXPECT_FALSE(WaterAreaModel::FindStyle("", &found, styles));
    EXPECT_FALSE(WaterAreaModel::FindStyle("浑", &found, styles));  // exact names only
}

TEST_F(WaterModelTest, StyleKindAndModelCollection)
{
    EXPECT_EQ(data.StyleKind(""), WaterStyleKind::Unknown);
    EXPECT_EQ(data.StyleKind("无此风格"), WaterStyleKind::Unknown);
    EXPECT_EQ(data.StyleKind("清水"), WaterStyleKind::SystemDefault);
    EXPECT_EQ(data.StyleKind("浑水"), WaterStyleKind::Ordinary);

    std::vector<WaterStyle> styles = data.Styles();
    // The style now names three models but only two exist, so the count expected below stays 2.
    styles[1].m_modelNames.insert("已删除的模型");
    data.SetStyles(styles);
    std::vector<std::string> names;
    EXPECT_EQ(data.CollectStyleModels("浑水", &names), 2);         // only models that exist count
    EXPECT_EQ(names, (std::vector<std::string>{"池塘", "河流"}));  // ascending bytes
    EXPECT_EQ(data.CollectStyleModels("空风格", &names), 0);
    // -1 means there is no such style, which differs from the 0 of a style that exists but has no
    // models.
    EXPECT_EQ(data.CollectStyleModels("", &names), -1);
    EXPECT_EQ(data.CollectStyleModels("无此风格", &names), -1);
}

TEST_F(WaterModelTest, TheNameIndexAnswersAsTheLinearLookups)
{
    // Duplicates of both kinds: the first in host order wins either way.
    std::vector<WaterStyle> styles = data.Styles();
    // A second W2 with one model instead of three, so the sizes tell which of the two was used.
    WaterStyle second = styles[2];
    second.m_modelNames = {"湖泊"};
    styles.push_back(second);
    data.SetStyles(styles);
    std::vector<WaterModel> models = data.Models();
    // A second model "a" at another path; the index must still give 场景.水域.a.
    models.push_back({"别处", "a", "清水"});
    data.SetModels(models);
    const WaterNameIndex index(data.Styles(), data.Models());
    // Covers a duplicated name, an ordinary one, a style without models, an empty name and an
    // unknown one. Both the return value and the collected names must match.
    for (const char* style : {"W2", "浑水", "空风格", "", "无"}) {
        std::vector<std::string> linear, indexed;
        EXPECT_EQ(data.CollectStyleModels(style, &linear), data.CollectStyleModels(style, &indexed, &index))
            << style;
        EXPECT_EQ(linear, indexed) << style;
    }
    ASSERT_NE(index.Model("a"), nullptr);
    EXPECT_EQ(index.Model("a")->m_strNodePath, "场景.水域.a");
    EXPECT_EQ(index.Style("W2")->m_modelNames.size(), 3u);
}

TEST_F(WaterModelTest, ModelLookups)
{
    std::string text;
    EXPECT_TRUE(data.GetModelStyleName("河流", &text));
    EXPECT_EQ(text, "浑水");
    EXPECT_TRUE(data.GetModelNodePath("河流", &text));
    EXPECT_EQ(text, "场景.水域.河流");
    EXPECT_FALSE(data.GetModelStyleName("", &text));
    // The name is only the first character of 河流, so this shows that model names must match in
    // full too.
    EXPECT_FALSE(data.FindModel("河", nullptr));
}

TEST_F(WaterModelTest, EditChecksGiveTheirCodesBeforeAnyHostCall)
{
    // Several rows break two rules at once and so fix the order of the checks. Add looks for an
    // empty new name, then a taken one, then a missing source style. Rename looks for an empty old
    // name, an empty new name, an unknown style, a system default and last a taken name. Change
    // looks for an empty model name, then a missing style, then a missing model.
    struct Case {
        const char* op;
        std::string a, b;
        WaterEditResult code;
    } cases[] = {
        {"add", "", "清水", R::NewNameEmpty},
        {"add", "", "", R::NewNameEmpty},
        {"add", "新", "", R::NoSuchStyle},
        {"add", "浑水", "清水", R::NameTaken},
        {"add", "清水", "清水", R::NameTaken},
        {"add", "新", "无", R::NoSuchStyle},
        {"add", "浑水", "无", R::NameTaken},
        {"rename", "", "新", R::NoSuchStyle},
        {"rename", "", "", R::NoSuchStyle},
        {"rename", "浑水", "", R::NewNameEmpty},
        {"rename", "无", "", R::NewNameEmpty},
        {"rename", "无", "新", R::NoSuchStyle},
        {"rename", "清水", "新", R::SystemDefault},
        {"rename", "清水", "浑水", R::SystemDefault},
        {"rename", "浑水", "W2", R::NameTaken},
        {"rename", "浑水", "浑水", R::NameTaken},
        {"delete", "", "", R::NoSuchStyle},
        {"delete", "无", "", R::NoSuchStyle},
        {"delete", "清水", "", R::SystemDefault},
        {"change", "", "浑水", R::NoSuchModel},
        {"change", "", "", R::NoSuchModel},
        {"change", "河流", "", R::NoSuchStyle},
        {"change", "河流", "无", R::NoSuchStyle},
        {"change", "无此模型", "无", R::NoSuchStyle},
        {"change", "无此模型", "浑水", R::NoSuchModel},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the check at the end of the loop sees only this case's calls.
        host.ClearCalls();
        WaterEditResult code = R::Done;
        if (std::string(c.op) == "add") code = data.AddStyle(c.a, c.b);
        else if (std::string(c.op) == "rename") code = data.RenameStyle(c.a, c.b);
        else if (std::string(c.op) == "delete") code = data.DeleteStyle(c.a);
        else code = data.ChangeModelStyle(c.a, c.b);
        EXPECT_EQ(code, c.code) << c.op << " " << c.a << " " << c.b;
        // A rejected edit must leave the host untouched, with not even a commit or an update.
        EXPECT_EQ(WaterCalls(host), std::vector<std::string>{}) << c.op << " " << c.a;
    }
}

TEST_F(WaterModelTest, PassingEditsCallTheHostThenCommitAndUpdate)
{
    EXPECT_EQ(data.AddStyle("新风格", "浑水"), R::Done);
    EXPECT_EQ(data.RenameStyle("浑水", "泥水"), R::Done);
    EXPECT_EQ(data.DeleteStyle("空风格"), R::Done);
    EXPECT_EQ(data.ChangeModelStyle("湖泊", "W2"), R::Done);
    // Each edit gives the same three calls in this order: the change itself, the commit, then the
    // scene update.
    EXPECT_EQ(WaterCalls(host), (std::vector<std::string>{
                                    "AddWaterStyle(新风格, 浑水)", "CommitWaterChanges(1)", "UpdateScene(0)",
                                    "RenameWaterStyle(浑水, 泥水)", "CommitWaterChanges(1)", "UpdateScene(0)",
                                    "DeleteWaterStyle(空风格)", "CommitWaterChanges(1)", "UpdateScene(0)",
                                    "SetWaterModelStyle(湖泊, W2)", "CommitWaterChanges(1)", "UpdateScene(0)"}));
}

TEST_F(WaterModelTest, ARefusingHostOrCommitIsNotTakenAndAFailedUpdateStillDone)
{
    host.Fail("RenameWaterStyle");
    EXPECT_EQ(data.RenameStyle("浑水", "泥水"), R::NotTaken);
    // A refused change stops the edit before the commit.
    EXPECT_EQ(host.Count("CommitWaterChanges"), 0);
    host.Heal("RenameWaterStyle");
    host.Fail("CommitWaterChanges");
    EXPECT_EQ(data.DeleteStyle("空风格"), R::NotTaken);
    // A refused commit stops the edit before the scene update. Nothing has cleared the calls so
    // far, so this covers both failed edits.
    EXPECT_EQ(host.Count("UpdateScene"), 0);
    host.Heal("CommitWaterChanges");
    host.Fail("UpdateScene");
    // By the time the update runs the change is already committed, so its failure does not alter
    // the result.
    EXPECT_EQ(data.AddStyle("新风格", "浑水"), R::Done);
    // Leaves no host installed for the rest of the test, so an edit that passes its checks ends as
    // NotTaken.
    SceneHostScope noHost(nullptr);
    EXPECT_EQ(data.ChangeModelStyle("湖泊", "W2"), R::NotTaken);
    EXPECT_EQ(data.AddStyle("", "浑水"), R::NewNameEmpty);  // the checks still come first
}

TEST_F(WaterModelTest, FetchKeepsStylesWhenModelsFail)
{
    WaterAreaModel fresh;
    // Starts with a single style, so that keeping the old list (1) can be told from taking the
    // host's list (4).
    fresh.SetStyles({data.Styles()[0]});
    host.Fail("GetWaterModels");
    fresh.FetchFromHost();
    // Models are asked for first; when that fails, styles are not requested at all and the old
    // ones stay.
    EXPECT_EQ(host.Count("GetWaterStyles"), 0);
    EXPECT_EQ(fresh.Styles().size(), 1u);
    host.Heal("GetWaterModels");
    fresh.FetchFromHost();
    EXPECT_EQ(fresh.Styles().size(), 4u);
    EXPECT_EQ(fresh.Models().size(), 6u);
}

TEST_F(WaterModelTest, NodePathsResolveFromTheRootThroughTheFirstChildOfEachName)
{
    // A node with an empty name, reachable only through an empty path segment: 场景.水域..深处 finds
    // node 21, while 场景.水域.深处 does not.
    host.root.children[0].children.push_back(RecordingHost::Node(20, "", 0, {RecordingHost::Node(21, "深处", 1)}));
    host.root.children[0].children.push_back(RecordingHost::Node(22, "湖泊", 1));  // a second 湖泊: never reached
    host.nodeInfo[21].nodeType = 3;
    // Makes the root count as a water model, so that the one-segment path 场景 can resolve to id 1.
    host.nodeInfo[1].nodeType = 3;
    // Has to follow the changes to the node tree above, or the added nodes would not be in the
    // snapshot.
    RefreshSnapshot();
    // The other failing rows: 水域.湖泊 does not start at the root, the trailing dot asks for a
    // nameless child that 湖泊 lacks, and 场景.道路 exists but has the wrong type.
    struct Case {
        const char* path;
        bool found;
        uint32_t id;
    } cases[] = {
        {"场景.水域.湖泊", true, 3},  {"场景", true, 1},
        {"水域.湖泊", false, 0},      {"场景.水域..深处", true, 21},
        {"场景.水域.深处", false, 0}, {"场景.水域.湖泊.", false, 0},
        {"场景.道路", false, 0},      {"", false, 0},
    };
    for (const Case& c : cases) {
        // Replaces the whole model list, so the one name 模型 leads to a different path in each
        // round.
        data.SetModels({{c.path, "模型", "浑水"}});
        QorVexa::ID id{};
        EXPECT_EQ(data.FindModelNode("模型", &id), c.found) << c.path;
        if (c.found) {
            EXPECT_EQ(id.part[0], c.id) << c.path;
        }
    }
    // A node the host does not call a water model, or cannot describe.
    data.SetModels({{"场景.水域.河流", "模型", "浑水"}});
    // The snapshot is not refreshed after this, so the result shows that the type is asked of the
    // host at lookup time.
    host.nodeInfo[4].nodeType = 1;
    // A null id is accepted when the caller only wants to know whether the node exists.
    EXPECT_FALSE(data.FindModelNode("模型", nullptr));
    host.nodeInfo[4].nodeType = 3;
    host.Fail("GetNodeInfo");
    EXPECT_FALSE(data.FindModelNode("模型", nullptr));
    host.Heal("GetNodeInfo");
    EXPECT_TRUE(data.FindModelNode("模型", nullptr));
    EXPECT_FALSE(data.FindModelNode("", nullptr));
    // Node 4 resolved just above; without a host its type cannot be asked, so the same lookup now
    // fails.
    SceneHostScope noHost(nullptr);
    EXPECT_FALSE(data.FindModelNode("模型", nullptr));
}

TEST(WaterLabels, StyleLabelsCarryTheirModelCountAndGiveTheNameBack)
{
    // The count follows the name with no separator, and a count of 0 adds nothing.
    EXPECT_EQ(StyleItemLabel("W2", 3), "W23");
    EXPECT_EQ(StyleItemLabel("W2", 0), "W2");
    // Taking the name back needs the count: the digits of 3 are cut from "W23", and both digits of
    // 12 from "浑水12".
    EXPECT_EQ(StyleNameFromLabel("W23", 3, true), "W2");
    EXPECT_EQ(StyleNameFromLabel("浑水12", 12, true), "浑水");
    // With the flag off the label is taken as a bare name, so its last digit stays.
    EXPECT_EQ(StyleNameFromLabel("W23", 3, false), "W23");
    // Labels with no models carry no count, so the 2 belongs to the name and must not be cut.
    EXPECT_EQ(StyleNameFromLabel("W2", 0, true), "W2");
}

TEST(WaterLabels, ModelLabelsAndTheNameBeforeTheirOneBracket)
{
    EXPECT_EQ(ModelItemLabel("湖泊", "清水"), "湖泊[风格：清水]");
    // Under a style the whole label is the name, so "a[b" is accepted as it is. Elsewhere exactly
    // one bracket must follow the name: "湖泊" has none and "a[b[风格：清水]" has two, and both are
    // refused.
    struct Case {
        std::string label;
        bool underStyle;
        bool ok;
        std::string name;
    } cases[] = {
        {"湖泊[风格：清水]", false, true, "湖泊"},
        {"a[b[风格：清水]", false, false, ""},
        {"湖泊", false, false, ""},
        {"a[b", true, true, "a[b"},
        // 0x81 0x5B is one double-byte character whose second byte is "[".
        {std::string("\x81\x5B") + "[风格：s]", false, true, "\x81\x5B"},
    };
    for (const Case& c : cases) {
        std::string name;
        EXPECT_EQ(ModelNameFromLabel(c.label, c.underStyle, &name), c.ok) << c.label;
        // The output name is checked only on success; nothing is promised about it after a
        // refusal.
        if (c.ok) {
            EXPECT_EQ(name, c.name) << c.label;
        }
    }
}

TEST_F(WaterModelTest, PlanListsStylesAndModelsInHostOrder)
{
    // Without models shown, a style's label is its bare name and it has no children; the separate
    // model list is filled all the same.
    WaterTreePlan plain = PlanWaterTree(data, false);
    ASSERT_EQ(plain.styles.size(), 4u);
    EXPECT_EQ(plain.styles[2].label, "W2");
    EXPECT_TRUE(plain.styles[2].models.empty());
    EXPECT_EQ(plain.modelLabels.front(), "湖泊[风格：清水]");
    EXPECT_EQ(plain.modelLabels.size(), 6u);

    std::vector<WaterStyle> styles = data.Styles();
    styles[3].m_modelNames = {"不存在"};
    WaterStyle nameless;
    // Put in at position 1 to show that skipping it leaves no gap: 浑水 still comes second in the
    // plan.
    styles.insert(styles.begin() + 1, nameless);
    data.SetStyles(styles);
    WaterTreePlan shown = PlanWaterTree(data, true);
    EXPECT_EQ(shown.loadFailures, 1);  // the style without a name is left out
    ASSERT_EQ(shown.styles.size(), 4u);
    // One model gives 清水1, two give 浑水2 and three give W23.
    EXPECT_EQ(shown.styles[0].label, "清水1");
    EXPECT_EQ(shown.styles[1].label, "浑水2");
    ASSERT_EQ(shown.styles[1].models.size(), 2u);
    // Children follow the sorted order of the style's name set, so 池塘 comes before 河流 although the
    // host lists the models the other way round.
    EXPECT_EQ(*shown.styles[1].models[0], "池塘");
    EXPECT_EQ(*shown.styles[1].models[1], "河流");
    EXPECT_EQ(shown.styles[2].label, "W23");
    EXPECT_EQ(shown.styles[3].label, "空风格");  // models that do not exist: bare name, no children
    EXPECT_TRUE(shown.styles[3].models.empty());
}
