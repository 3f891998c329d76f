// The water manager's command rules on a tree of plain records, without a window: guards and
// their messages, the failure message of each menu, the name dialog's requests, the in-place
// rename, the reminder and the live window.
#include <gtest/gtest.h>

#include "WaterFakes.h"
#include "WaterFixture.h"
#include "WaterResources.h"
#include "frame/SceneWatcher.h"
#include "platform/MessageBox.h"

namespace {
// Runs the real WaterCommands and WaterAreaModel against a recording host, a fake tree and a fake
// user interface. A test selects an item, sets the answers of the dialogs, runs a command and then
// reads the messages, requests and host calls that were recorded.
class WaterRulesOnRecords : public WaterTest {
protected:
    HostHandle hostHandle{&host};
    WaterAreaModel model{hostHandle};
    FakeWaterTree tree;
    FakeWaterUi ui;
    // Members are built in the order they are declared, so commands has to stay below the handle,
    // model, tree and ui it is given.
    WaterCommands commands{hostHandle, model, tree, ui};

    void SetUp() override
    {
        WaterTest::SetUp();
        // A rebuild requested by a command runs the same steps as the direct calls here, but only
        // the requested ones count in ui.rebuilds. The counter and the host's calls are cleared
        // last, so each test starts from zero.
        ui.onRebuild = [this] { Rebuild(); };
        Rebuild();
        ui.rebuilds = 0;
        host.ClearCalls();
    }
    // What the window's rebuild does: fetch, then the planned items.
    void Rebuild()
    {
        // The rename is disarmed first because Populate replaces the items, and an armed rename
        // would refer to one that is gone. The fetch precedes Populate, which plans its items from
        // the model.
        commands.DisarmRename();
        model.FetchFromHost();
        tree.Populate(model, ui.IsMenuChecked(ID_WATER_SHOW_MODELS));
    }
    void ShowModelsUnderStyles()
    {
        ui.checked.insert(ID_WATER_SHOW_MODELS);
        Rebuild();
    }
    // The label must be complete, as in 河流[风格：浑水] for an entry of the model list. An empty label
    // clears the selection.
    void Select(const std::string& label) { tree.selected = label.empty() ? nullptr : tree.Find(label); }
    std::vector<std::string> EditCalls() const
    {
        std::vector<std::string> out;
        for (const std::string& c : WaterCalls(host))
            if (c.rfind("GetWater", 0) != 0) out.push_back(c);
        return out;
    }
};

using Strings = std::vector<std::string>;
WaterItem I(FakeWaterNode* n) { return FakeWaterTree::I(n); }
}  // namespace

TEST_F(WaterRulesOnRecords, GuardsRefuseWithTheirOwnMessageBeforeAnyDialogOrEdit)
{
    // A selected model can stand for its style, but not for every command: renaming on 湖泊[风格：清水]
    // is refused because 清水 is a default style, while copying on 河流[风格：浑水] finds no style
    // selected.
    struct Case {
        int id;
        const char* selected;
        const char* message;
    } cases[] = {
        {ID_WATER_COPY, "", "没有选中的项"},
        {ID_WATER_COPY, "河流[风格：浑水]", "没有选中任何水域风格！"},
        {ID_WATER_DELETE, "水域风格", "没有选中任何水域风格！"},
        {ID_WATER_DELETE, "清水", "水域风格为系统默认风格，无法删除！"},
        {ID_WATER_DELETE, "浑水", "水域风格关联了水域模型，无法删除！"},
        {ID_WATER_RENAME, "水域模型", "没有选中任何水域风格！"},
        {ID_WATER_RENAME, "湖泊[风格：清水]", "水域风格为系统默认风格，无法重命名！"},
        {ID_WATER_CTX_CHANGE_STYLE, "浑水", "没有选中任何水域模型！"},
        {ID_WATER_LOCATE, "W2", "没有选中任何水域模型！"},
        {ID_WATER_MODIFY, "", "没有选中的项"},
        {ID_WATER_CTX_ADJUST_LIVE, "水域风格", "没有选中任何水域风格！"},
    };
    for (const Case& c : cases) {
        ui.informs.clear();
        Select(c.selected);
        // The second argument tells whether the command came from the context menu, here derived
        // from the id. The result is true even for a refusal, since it means that the id was
        // handled.
        EXPECT_TRUE(commands.RunCommand(c.id, c.id < 2000));
        EXPECT_EQ(ui.informs, Strings{c.message}) << c.id << " " << c.selected;
    }
    // Checked once for the whole table: nothing clears these records between the cases, so a
    // dialog, edit or rebuild in a single case would show here.
    EXPECT_TRUE(ui.nameRequests.empty());
    EXPECT_TRUE(ui.reminders.empty());
    EXPECT_EQ(EditCalls(), Strings{});
    EXPECT_EQ(ui.rebuilds, 0);
}

TEST_F(WaterRulesOnRecords, StyleEntriesAreEnabledOnAStyleOrAModelOnly)
{
    // With models shown under them, styles carry their number of models in the label: 浑水 with its
    // two models reads 浑水2, and W2 reads W23.
    ShowModelsUnderStyles();
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"水域风格", false}, {"水域模型", false}, {"W23", true}, {"a", true}, {"a[风格：W2]", true},
    };
    for (const auto& c : cases) {
        Select(c.first);
        EXPECT_EQ(commands.StyleEntriesEnabled(), c.second) << c.first;
    }
}

TEST_F(WaterRulesOnRecords, AFailedCommandShowsTheMessageOfTheMenuItCameFrom)
{
    // A model whose style is not in the list (its style's models cannot be collected) and whose
    // node path leads nowhere.
    host.waterModels.push_back({"场景.水域.无", "孤", "无此风格"});
    // The added model gets its tree item only through a rebuild.
    Rebuild();
    struct Case {
        // A contextId of 0 means that the command has no context menu entry. The loop then skips
        // that run, so the null message is never turned into a string.
        int menuId, contextId;
        const char* selected;
        std::function<void()> setUp;
        const char* fromMenuBar;
        const char* fromContextMenu;
    } cases[] = {
        {ID_WATER_ADD, ID_WATER_CTX_ADD, "",
         [&] {
             // A result of 0 is neither OK nor Cancel and is treated as a failure of the dialog. A
             // cancelled dialog shows no message.
             ui.nameAnswers = {{0, "", ""}};
         },
         "添加水域风格失败", "添加水域风格失败"},
        {ID_WATER_COPY, ID_WATER_CTX_COPY, "浑水",
         [&] {
             ui.nameAnswers = {{0, "", ""}};
         },
         "复制水域风格失败", "复制水域风格失败"},
        {ID_WATER_RENAME, ID_WATER_CTX_RENAME, "河流[风格：浑水]",
         [&] {
             ui.nameAnswers = {{0, "", ""}};
         },
         "修改水域风格名称失败", "修改水域风格名称失败"},
        {ID_WATER_MODIFY, ID_WATER_CTX_MODIFY, "孤[风格：无此风格]", [] {}, "修改水域风格参数失败!",
         "修改风格参数失败"},
        {ID_WATER_MODIFY, ID_WATER_CTX_MODIFY, "空风格", [&] { ui.parameterResult = 0; }, "修改水域风格参数失败!",
         "修改风格参数失败"},
        {ID_WATER_ADJUST_LIVE, ID_WATER_CTX_ADJUST_LIVE, "孤[风格：无此风格]", [] {}, "动态调整水域风格参数失败!",
         "动态调整风格参数失败"},
        {ID_WATER_DELETE, ID_WATER_CTX_DELETE, "空风格", [&] { host.Fail("DeleteWaterStyle"); },
         "删除水域风格失败", "删除水域风格失败"},
        {ID_WATER_CHANGE_STYLE, ID_WATER_CTX_CHANGE_STYLE, "a[风格：W2]",
         [&] {
             ui.nameAnswers = {{0, "", ""}};
         },
         "更换水域风格失败", "更换水域风格失败"},
        {ID_WATER_LOCATE, ID_WATER_CTX_LOCATE, "孤[风格：无此风格]", [] {}, "居中定位失败", "居中定位失败"},
        {ID_WATER_UPDATE_SCENE, 0, "", [&] { host.Fail("UpdateScene"); }, "更新场景失败", nullptr},
    };
    for (const Case& c : cases) {
        for (bool fromContext : {false, true}) {
            if (fromContext && !c.contextId) continue;
            ui.informs.clear();
            // Prepared anew for each of the two menus, so the second run does not depend on what
            // the first one used up.
            c.setUp();
            Select(c.selected);
            EXPECT_TRUE(commands.RunCommand(fromContext ? c.contextId : c.menuId, fromContext));
            EXPECT_EQ(ui.informs, Strings{fromContext ? c.fromContextMenu : c.fromMenuBar})
                << c.menuId << (fromContext ? " context" : " menu bar");
        }
        // Injected failures are lifted after each case, or a failing DeleteWaterStyle or
        // UpdateScene would carry over into the cases below.
        host.Heal("DeleteWaterStyle");
        host.Heal("UpdateScene");
        ui.parameterResult = IDCANCEL;
    }
    EXPECT_FALSE(commands.RunCommand(ID_WATER_SHOW_MODELS, false));  // the window's own toggle
}

TEST_F(WaterRulesOnRecords, AddAndCopyAskForANameAndEndTheSameWay)
{
    ShowModelsUnderStyles();
    // The preset style of an addition comes from the item under the pointer: W23 and the model b
    // both give W2, and no item gives an empty preset. Copying takes the selected style instead,
    // and its preset is 浑水 without the count.
    tree.pointer = tree.Find("W23");
    commands.AddStyle();
    tree.pointer = tree.Find("b");  // a model under its style
    commands.AddStyle();
    tree.pointer = nullptr;
    commands.AddStyle();
    Select("浑水2");
    commands.CopyStyle();
    ASSERT_EQ(ui.nameRequests.size(), 4u);
    const std::pair<const char*, const char*> expected[] = {
        {"添加水域风格", "W2"}, {"添加水域风格", "W2"}, {"添加水域风格", ""}, {"复制水域风格", "浑水"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ui.nameRequests[i].mode, WaterNameMode::Add) << i;
        EXPECT_EQ(ui.nameRequests[i].title, expected[i].first) << i;
        EXPECT_EQ(ui.nameRequests[i].preset, expected[i].second) << i;
    }
    EXPECT_EQ(ui.rebuilds, 0);  // every one cancelled

    for (bool copy : {false, true}) {
        host.ClearCalls();
        ui.rebuilds = 0;
        Select("浑水2");
        // A taken name (the dialog would have refused it) ends silently with a rebuilt tree.
        ui.nameAnswers = {{IDOK, "W2", "浑水"}};
        EXPECT_TRUE(copy ? commands.CopyStyle() : commands.AddStyle());
        EXPECT_EQ(EditCalls(), Strings{});
        EXPECT_EQ(ui.rebuilds, 1);
        // The rebuild replaced the items, so the style has to be selected again before each
        // command.
        Select("浑水2");
        ui.nameAnswers = {{IDOK, copy ? "复本" : "新风格", "浑水"}};
        EXPECT_TRUE(copy ? commands.CopyStyle() : commands.AddStyle());
        const std::string name = copy ? "复本" : "新风格";
        // A successful edit is three calls in this order: the change, the commit and the update of
        // the scene.
        EXPECT_EQ(EditCalls(),
                  (Strings{"AddWaterStyle(" + name + ", 浑水)", "CommitWaterChanges(1)", "UpdateScene(0)"}));
        EXPECT_EQ(ui.rebuilds, 2);
        host.Fail("AddWaterStyle");
        Select("浑水2");
        ui.nameAnswers = {{IDOK, "再一个", "浑水"}};
        // Called directly, the command only returns false, without a rebuild or a message. The
        // message belongs to RunCommand, which knows which menu was used.
        EXPECT_FALSE(copy ? commands.CopyStyle() : commands.AddStyle());
        EXPECT_EQ(ui.rebuilds, 2);
        host.Heal("AddWaterStyle");
    }
    EXPECT_TRUE(ui.informs.empty());
}

TEST_F(WaterRulesOnRecords, InPlaceRenameRefusesATakenNameAndReopensOnTheSameItem)
{
    Select("浑水");
    FakeWaterNode* muddy = tree.selected;
    EXPECT_TRUE(commands.RenameStyle());
    // A label can be edited only while a rename is armed, which RenameStyle does before it opens
    // the editor.
    EXPECT_TRUE(commands.CanBeginLabelEdit());
    EXPECT_EQ(tree.editing, muddy);
    EXPECT_EQ(tree.scrolledTo, muddy);

    // Both are reset so that the checks below can tell a reopened editor from the first one.
    tree.editing = nullptr;
    tree.selected = nullptr;
    commands.EndLabelEdit(I(muddy), "W2");
    EXPECT_EQ(ui.informs, Strings{"风格名称不可以重命名！"});
    EXPECT_TRUE(commands.CanBeginLabelEdit());
    EXPECT_EQ(tree.editing, nullptr);  // not before the editor has closed
    // The refusal only schedules the reopening. It happens when the old editor closes, and the
    // item is then selected and edited again.
    tree.CloseEditor();
    EXPECT_EQ(tree.editing, muddy);
    EXPECT_EQ(tree.selected, muddy);

    // An unchanged name and an empty one both end the rename without a host call or a message, and
    // the label can no longer be edited.
    commands.EndLabelEdit(I(muddy), "浑水");  // unchanged: nothing
    commands.EndLabelEdit(I(muddy), "");
    EXPECT_FALSE(commands.CanBeginLabelEdit());
    EXPECT_EQ(EditCalls(), Strings{});
    commands.EndLabelEdit(I(muddy), "泥水");
    EXPECT_EQ(EditCalls(), (Strings{"RenameWaterStyle(浑水, 泥水)", "CommitWaterChanges(1)", "UpdateScene(0)"}));
    EXPECT_EQ(ui.rebuilds, 1);
}

TEST_F(WaterRulesOnRecords, AReopenAfterARebuildTookTheItemOpensNoEditor)
{
    // The watcher rebuilds the tree while the refusal is on screen.
    Select("浑水");
    commands.RenameStyle();
    FakeWaterNode* muddy = tree.selected;
    // The hook runs while the message is up, between the refusal and the closing of the editor.
    // The rebuild disarms the rename, so the scheduled reopening finds nothing left to edit.
    ui.duringInform = [this] { Rebuild(); };
    commands.EndLabelEdit(I(muddy), "W2");
    tree.CloseEditor();
    EXPECT_EQ(tree.editing, nullptr);
    EXPECT_FALSE(commands.CanBeginLabelEdit());
}

TEST_F(WaterRulesOnRecords, RenamingAStyleWithModelsShownUnderItIsRefused)
{
    ShowModelsUnderStyles();
    Select("W23");
    // True although nothing was renamed: the refusal has been shown, so the caller must not add a
    // failure message.
    EXPECT_TRUE(commands.RenameStyle());
    EXPECT_EQ(ui.informs, Strings{"请在非显示风格下的水域模型的情况下进行重命名！"});
    EXPECT_FALSE(commands.CanBeginLabelEdit());
    Select("空风格");  // no children: edited in place
    EXPECT_TRUE(commands.RenameStyle());
    EXPECT_TRUE(commands.CanBeginLabelEdit());
}

TEST_F(WaterRulesOnRecords, TheReminderListsTheOtherModelsOfTheStyleUntilSwitchedOff)
{
    struct Case {
        const char* selected;
        bool reminds;
    } cases[] = {
        {"浑水", true},
        {"空风格", false},
        {"湖泊[风格：清水]", false},
        {"河流[风格：浑水]", true},
    };
    for (const Case& c : cases) {
        ui.reminders.clear();
        ui.edited.clear();
        Select(c.selected);
        // False opens the ordinary parameter dialog, recorded in ui.edited, and true the live
        // window, recorded in ui.opened. By default the reminder is answered so that editing goes
        // on.
        EXPECT_TRUE(commands.ModifyParameters(false));
        EXPECT_EQ(ui.reminders.size(), c.reminds ? 1u : 0u) << c.selected;
        EXPECT_EQ(ui.edited.size(), 1u) << c.selected;
    }
    ASSERT_EQ(ui.reminders.size(), 1u);
    // This is the reminder of the last case, with 河流 selected. The list names every model of 浑水,
    // including the selected one.
    EXPECT_EQ(ui.reminders[0].lines, (Strings{"池塘", "河流"}));
    EXPECT_EQ(ui.reminders[0].title, "水域模型列表");
    EXPECT_EQ(ui.reminders[0].prompt, "以上这些水域模型正在使用此风格，确认进行修改吗？");
    EXPECT_EQ(ui.edited.back(), "浑水|修改水域风格参数");

    // "不再提醒" with Cancel: the command stops, and no reminder comes again.
    ui.reminderAnswer = {false, true};
    ui.edited.clear();
    Select("W2");
    // Cancelling the reminder is no failure, so the result is true, but neither window opens. The
    // choice not to be reminded holds all the same.
    EXPECT_TRUE(commands.ModifyParameters(true));
    EXPECT_TRUE(ui.edited.empty());
    EXPECT_TRUE(ui.opened.empty());
    EXPECT_EQ(commands.m_bRemindBeforeEdit, 0);
    ui.reminders.clear();
    EXPECT_TRUE(commands.ModifyParameters(true));
    EXPECT_TRUE(ui.reminders.empty());
    EXPECT_EQ(ui.opened, Strings{"W2|动态调整水域风格参数"});
}

TEST_F(WaterRulesOnRecords, TheLiveWindowGuardsItsStyle)
{
    ui.liveOpen = true;
    // 空风格 is not a default style and has no models, so the guards for those cannot refuse first
    // and the messages below come from the live window's guard.
    ui.liveStyle = "空风格";
    Select("浑水");
    EXPECT_TRUE(commands.ModifyParameters(true));  // another style: only brought to the front
    EXPECT_EQ(ui.broughtToFront, 1);
    struct Case {
        int id;
        const char* message;
    } cases[] = {
        {ID_WATER_MODIFY, "正在动态调整此水域风格，无法再进行编辑!"},
        {ID_WATER_DELETE, "正在动态调整此水域风格，无法删除!"},
        {ID_WATER_RENAME, "正在动态调整此水域风格，无法重命名!"},
    };
    for (const Case& c : cases) {
        ui.informs.clear();
        Select("空风格");
        EXPECT_TRUE(commands.RunCommand(c.id, false));
        EXPECT_EQ(ui.informs, Strings{c.message}) << c.id;
    }
    // Once for the other style above and once for each of the three refusals.
    EXPECT_EQ(ui.broughtToFront, 4);
    EXPECT_TRUE(ui.opened.empty());
    EXPECT_TRUE(ui.edited.empty());
    EXPECT_FALSE(commands.CanBeginLabelEdit());
    EXPECT_EQ(EditCalls(), Strings{});
}
