// The water manager's commands from the menu bar, the context menu, double clicks and the
// label editor, with the dialogs they open answered by the script.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <map>

#include "ReminderResources.h"
#include "WaterResources.h"
#include "WaterWindowFixture.h"
#include "dialogs/CDlgMltChangeReminder.h"
#include "frame/SceneWatcher.h"
#include "platform/MenuTable.h"
#include "platform/MessageBox.h"
#include "qorvexa/SceneCenter.h"
#include "support/ModalScript.h"
#include "support/SceneHostScope.h"
#include "support/TestSupport.h"
#include "water/CDlgObjectSetting_Water.h"
#include "water/WaterCommands.h"
#include "water/WaterLiveSlot.h"

namespace {
// What the name dialog showed when it opened, filled in by the handler while the dialog is up and
// checked by the test after the command returns. Texts go through Gbk first, so they compare
// directly with the literals in the tests.
struct NameDialogSeen {
    std::string className, title, name, source, sourceLabel;
    int entries = 0;
    bool readOnly = false;
};

// Reads the name dialog, optionally types a name and picks an entry, then presses OK or Cancel.
std::function<void(QWidget*)> AnswerNameDialog(NameDialogSeen* seen, const char* type = nullptr, int pick = -1,
                                               bool ok = true)
{
    // The handler runs later, from the script, so it copies its arguments. The copies of seen and
    // type are still pointers: what they point to has to live until the dialog has been answered.
    return [=](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>(IdName(IDC_WATER_STYLE_NAME));
        auto* combo = w->findChild<QComboBox*>(IdName(IDC_WATER_SOURCE_COMBO));
        // All the reading comes before any change, so seen keeps the dialog's presets even when
        // the same handler then types another name.
        seen->className = w->metaObject()->className();
        seen->title = Gbk(w->windowTitle());
        seen->name = Gbk(edit->text());
        seen->source = Gbk(combo->currentText());
        seen->sourceLabel = Gbk(w->findChild<QLabel*>(IdName(IDC_WATER_SOURCE_LABEL))->text());
        seen->entries = combo->count();
        seen->readOnly = edit->isReadOnly();
        // The pick comes before the typing because a choice in the combo can rewrite the name
        // field; done the other way round, the typed name could be lost. Entry 0 is a valid pick,
        // so -1 stands for leaving the preset.
        if (pick >= 0) combo->setCurrentIndex(pick);
        if (type) edit->setText(FromGbk(type));
        w->findChild<QPushButton*>(IdName(ok ? IDOK : IDCANCEL))->click();
    };
}

// Narrows the recorded calls to one operation, in text form such as "RenameWaterStyle(浑水, 泥水)", so
// a test can check names and arguments without listing the other calls a command makes.
std::vector<std::string> Only(const RecordingHost& host, const std::string& op)
{
    std::vector<std::string> out;
    for (const HostCall& c : host.CallsOf(op)) out.push_back(c.Text());
    return out;
}

// Adds a running scene watcher to the manager fixture. The tests share its dlg, tree and host, and
// they provoke a rebuild by setting host.changed and ticking the watcher.
class WaterCommandsTest : public WaterManagerTest {
protected:
    void SetUp() override
    {
        WaterManagerTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its watcher.
        ASSERT_NE(StartSceneWatcher(), nullptr);
        SceneWatcherTick();  // the snapshot holds this test's scene
        // Cleared last, so the counts and call lists in the tests leave out whatever the setup and
        // the first tick asked of the host.
        host.ClearCalls();
    }
    // Found by position, as the second menu of the bar; a menu put in before it would make the
    // tests look at the wrong one.
    QMenu* EditMenu() { return dlg->findChild<QMenuBar*>()->actions().at(1)->menu(); }
    // Runs the menu bar's rename on the style item; the label editor it opened, or null.
    QLineEdit* RenameInPlace(const std::string& label)
    {
        Select(label);
        RunMenu(ID_WATER_RENAME);
        return tree->viewport()->findChild<QLineEdit*>();
    }
};
}  // namespace

TEST_F(WaterCommandsTest, EditEntriesNeedAStyleOrAModelSelected)
{
    // A null select clears the selection. The two root items, 水域风格 and 水域模型, count as neither a
    // style nor a model, so they expect the same as no selection.
    struct Case {
        const char* select;
        bool enabled;
    } cases[] = {
        {nullptr, false}, {"水域风格", false}, {"浑水", true}, {"a[风格：W2]", true}, {"水域模型", false}};
    for (const Case& c : cases) {
        if (c.select) Select(c.select);
        else tree->clearSelection();
        // Stands in for the user opening the menu: the entries are checked in the state they have
        // once this signal has been handled.
        emit EditMenu()->aboutToShow();
        for (int id : {ID_WATER_RENAME, ID_WATER_MODIFY, ID_WATER_ADJUST_LIVE})
            EXPECT_EQ(FindMenuAction(dlg, id)->isEnabled(), c.enabled)
                << (c.select ? c.select : "none") << " " << id;
        // Copy stays enabled whatever is selected, even nothing; its refusal comes as a message
        // when it runs.
        EXPECT_TRUE(FindMenuAction(dlg, ID_WATER_COPY)->isEnabled());
    }
}

TEST_F(WaterCommandsTest, ContextMenusOfferTheEntriesOfTheItemUnderThePointer)
{
    ModalScript script;
    // One answer for each right click below. The answer 0 runs no command, so the menus can be
    // inspected without side effects, as the empty call list at the end confirms.
    script.ChoosePopup(0).ChoosePopup(0).ChoosePopup(0).ChoosePopup(0);
    RightClick("浑水");
    EXPECT_EQ(Label(tree->currentItem()), "浑水");  // the item is selected first
    RightClick("河流[风格：浑水]");
    RightClick("水域风格");
    RightClick("");
    // Has to be fatal, because the checks below index all four recorded menus.
    ASSERT_EQ(script.popupIds.size(), 4u);
    EXPECT_EQ(
        script.popupIds[0],
        (std::vector<int>{ID_WATER_CTX_RENAME, ID_WATER_CTX_MODIFY, ID_WATER_CTX_ADJUST_LIVE, ID_WATER_CTX_COPY,
                          ID_WATER_CTX_DELETE, ID_WATER_CTX_ADD, ID_WATER_CTX_FIND_USING}));
    EXPECT_EQ(script.popupIds[1],
              (std::vector<int>{ID_WATER_CTX_CHANGE_STYLE, ID_WATER_CTX_LOCATE, ID_WATER_CTX_RENAME,
                                ID_WATER_CTX_MODIFY, ID_WATER_CTX_ADJUST_LIVE, ID_WATER_CTX_ADD}));
    EXPECT_EQ(script.popupIds[2], (std::vector<int>{ID_WATER_CTX_ADD}));
    EXPECT_EQ(script.popupIds[3], (std::vector<int>{ID_WATER_CTX_ADD}));
    EXPECT_EQ(WaterCalls(host), std::vector<std::string>{});
}

TEST_F(WaterCommandsTest, AddFromTheMenuBarSelectsTheFirstSource)
{
    Select("W2");  // the selection does not matter
    PointAway();
    NameDialogSeen seen;
    ModalScript script;
    // The handler records the preset 清水(0) before it types 新风格, so the name seen and the name sent
    // to the host differ below.
    script.OnModal(AnswerNameDialog(&seen, "新风格"));
    RunMenu(ID_WATER_ADD);
    EXPECT_EQ(seen.className, "CDlgWaterAearCopy");
    EXPECT_EQ(seen.title, "添加水域风格");
    EXPECT_EQ(seen.source, "清水");
    EXPECT_EQ(seen.name, "清水(0)");
    EXPECT_EQ(seen.sourceLabel, "复制风格来源:");
    // The new name comes first and the style it is copied from second.
    EXPECT_EQ(Only(host, "AddWaterStyle"), (std::vector<std::string>{"AddWaterStyle(新风格, 清水)"}));
    EXPECT_EQ(Only(host, "CommitWaterChanges"), (std::vector<std::string>{"CommitWaterChanges(1)"}));
    EXPECT_NE(Item("新风格"), nullptr);  // rebuilt
    EXPECT_TRUE(script.Finished());
}

TEST_F(WaterCommandsTest, AddFromTheContextMenuPresetsTheStyleOfTheItemUnderThePointer)
{
    NameDialogSeen seen;
    {
        // The block ends this script before the next one is made, so each right click is answered
        // by its own script.
        ModalScript script;
        script.ChoosePopup(ID_WATER_CTX_ADD).OnModal(AnswerNameDialog(&seen));
        RightClick("河流[风格：浑水]");
        EXPECT_EQ(seen.source, "浑水");
        EXPECT_EQ(seen.name, "浑水(0)");
        // Nothing was typed, so the preset goes through unchanged: the source 浑水 with (0) added
        // gives 浑水(0).
        EXPECT_EQ(Only(host, "AddWaterStyle"), (std::vector<std::string>{"AddWaterStyle(浑水(0), 浑水)"}));
    }

    ModalScript again;
    again.ChoosePopup(ID_WATER_CTX_ADD).OnModal(AnswerNameDialog(&seen, nullptr, -1, false));
    RightClick("W2");
    EXPECT_EQ(seen.source, "W2");
    // The one call is the add from the block above; pressing Cancel here adds no second one.
    EXPECT_EQ(host.Count("AddWaterStyle"), 1);  // cancelled
    EXPECT_TRUE(again.messages.empty());
}

TEST_F(WaterCommandsTest, AddAndCopyReportAHostThatRefuses)
{
    // Add and copy both reach the host as AddWaterStyle, so one refusal serves both commands, and
    // only their titles and messages tell them apart.
    host.Fail("AddWaterStyle");
    PointAway();
    NameDialogSeen seen;
    ModalScript script;
    // Answers are used in the order they are queued: first the name dialog, then the message that
    // follows the host's refusal.
    script.OnModal(AnswerNameDialog(&seen, "新风格")).AcceptMessage();
    RunMenu(ID_WATER_ADD);
    Select("浑水");
    script.OnModal(AnswerNameDialog(&seen)).AcceptMessage();
    RunMenu(ID_WATER_COPY);
    EXPECT_EQ(seen.title, "复制水域风格");
    EXPECT_EQ(seen.source, "浑水");
    EXPECT_EQ(MessageTexts(script), (std::vector<std::string>{"添加水域风格失败", "复制水域风格失败"}));
    EXPECT_EQ(script.messages[0].title, "QorVexaTestHost");
}

TEST_F(WaterCommandsTest, SelectionGuardsShowTheirMessage)
{
    // Each row is a selection, a command and the one message it must give. The last row shows that
    // a rename through a model is judged by the model's style: 湖泊 uses the default style 清水, so it
    // is refused as 清水 itself is.
    struct Case {
        const char* select;
        int id;
        const char* message;
    } cases[] = {
        {nullptr, ID_WATER_COPY, "没有选中的项"},
        {nullptr, ID_WATER_LOCATE, "没有选中的项"},
        {"a[风格：W2]", ID_WATER_COPY, "没有选中任何水域风格！"},
        {"水域模型", ID_WATER_DELETE, "没有选中任何水域风格！"},
        {"浑水", ID_WATER_CHANGE_STYLE, "没有选中任何水域模型！"},
        {"浑水", ID_WATER_LOCATE, "没有选中任何水域模型！"},
        {"清水", ID_WATER_DELETE, "水域风格为系统默认风格，无法删除！"},
        {"浑水", ID_WATER_DELETE, "水域风格关联了水域模型，无法删除！"},
        {"清水", ID_WATER_RENAME, "水域风格为系统默认风格，无法重命名！"},
        {"湖泊[风格：清水]", ID_WATER_RENAME, "水域风格为系统默认风格，无法重命名！"},
    };
    for (const Case& c : cases) {
        if (c.select) Select(c.select);
        else tree->clearSelection();
        // A new script for each row keeps its messages apart, so a row that shows none or a wrong
        // one fails under its own label.
        ModalScript script;
        script.AcceptMessage();
        FindMenuAction(dlg, c.id)->trigger();
        EXPECT_EQ(MessageTexts(script), std::vector<std::string>{c.message})
            << c.id << " " << (c.select ? c.select : "");
    }
    // Every guard has to stop its command before the host hears of it, so the whole table leaves
    // no water call behind.
    EXPECT_EQ(WaterCalls(host), std::vector<std::string>{});
}

TEST_F(WaterCommandsTest, DeleteGoesAheadForAStyleWhoseModelsAreGone)
{
    // The style's own list names a model that the scene does not have. Such a leftover name must
    // not block the delete, unlike the real models that hold 浑水 in the guard test.
    host.waterStyles[3].m_modelNames = {"早已删除"};
    dlg->RebuildTree();
    Select("空风格");
    RunMenu(ID_WATER_DELETE);
    EXPECT_EQ(Only(host, "DeleteWaterStyle"), (std::vector<std::string>{"DeleteWaterStyle(空风格)"}));
    EXPECT_EQ(Item("空风格"), nullptr);
    // Set only now, after the first delete has succeeded, so that the second one passes the guards
    // and fails at the host.
    host.Fail("DeleteWaterStyle");
    Select("W2");
    host.waterModels.resize(3);  // W2's models are gone from the scene
    // The rebuild replaces the items, so the selection made before it cannot be relied on and W2
    // is selected again.
    dlg->RebuildTree();
    Select("W2");
    ModalScript script;
    script.ChoosePopup(ID_WATER_CTX_DELETE).AcceptMessage();
    RightClick("W2");
    EXPECT_EQ(MessageTexts(script), (std::vector<std::string>{"删除水域风格失败"}));
}

TEST_F(WaterCommandsTest, InPlaceRenameCommitsWithEnter)
{
    auto* editor = RenameInPlace("空风格");
    // The flag is 1 while a rename started by the command is being edited and goes back to 0 when
    // the editing ends.
    EXPECT_EQ(dlg->Commands().m_bRenameArmed, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Gbk(editor->text()), "空风格");
    editor->setText(FromGbk("平静"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets queued events run, so anything the commit put off is done before the tree and the flag
    // are checked.
    QApplication::processEvents();
    EXPECT_EQ(Only(host, "RenameWaterStyle"), (std::vector<std::string>{"RenameWaterStyle(空风格, 平静)"}));
    EXPECT_NE(Item("平静"), nullptr);
    EXPECT_EQ(dlg->Commands().m_bRenameArmed, 0);
}

TEST_F(WaterCommandsTest, InPlaceRenameToAnotherStylesNameReopensTheEditor)
{
    auto* editor = RenameInPlace("空风格");
    ASSERT_NE(editor, nullptr);
    editor->setText(FromGbk("浑水"));
    // Made before Return is pressed, so the script is already there when the refusal message
    // opens.
    ModalScript script;
    script.AcceptMessage();
    QTest::keyClick(editor, Qt::Key_Return);
    // The message may open after the key press has been handled, so wait in steps of 10 ms, at
    // most 20 times or about 200 ms, and stop as soon as it is recorded. The further 20 ms leave
    // time for the editor to open again.
    for (int i = 0; i < 20 && script.messages.empty(); ++i) QTest::qWait(10);
    QTest::qWait(20);
    EXPECT_EQ(MessageTexts(script), (std::vector<std::string>{"风格名称不可以重命名！"}));
    EXPECT_EQ(host.Count("RenameWaterStyle"), 0);
    // Still armed, because the refused name leads back into editing rather than ending the rename.
    EXPECT_EQ(dlg->Commands().m_bRenameArmed, 1);
    // The first editor can still be a hidden child of the viewport while it waits to be deleted.
    // Picking the visible one avoids testing the old editor by mistake.
    QLineEdit* reopened = nullptr;
    for (QLineEdit* e : tree->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) reopened = e;
    ASSERT_NE(reopened, nullptr);
    // The editor starts over from the style's present name, not from the refused 浑水.
    EXPECT_EQ(Gbk(reopened->text()), "空风格");
    EXPECT_EQ(Label(tree->currentItem()), "空风格");
    // Escape ends it without a rename; the label never took the typed text.
    QTest::keyClick(reopened, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(dlg->Commands().m_bRenameArmed, 0);
    EXPECT_EQ(host.Count("RenameWaterStyle"), 0);
    EXPECT_NE(Item("空风格"), nullptr);
}

TEST_F(WaterCommandsTest, LabelEditingOnlyStartsThroughRename)
{
    QTreeWidgetItem* item = Item("W2");
    // Asks the tree for an editor directly, without the rename command. The flag is not armed, so
    // no editor may appear.
    tree->editItem(item);
    EXPECT_EQ(tree->viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(tree->currentItem(), item);  // selected instead
}

TEST_F(WaterCommandsTest, RenameRefusesAStyleShownWithItsModels)
{
    // With the models shown, the style's item reads 浑水2 instead of 浑水. The label is then no longer
    // the bare name that an in-place editor would have to offer, and the command refuses.
    RunMenu(ID_WATER_SHOW_MODELS);
    Select("浑水2");
    ModalScript script;
    script.AcceptMessage();
    RunMenu(ID_WATER_RENAME);
    EXPECT_EQ(MessageTexts(script), (std::vector<std::string>{"请在非显示风格下的水域模型的情况下进行重命名！"}));
    EXPECT_EQ(dlg->Commands().m_bRenameArmed, 0);
}

TEST_F(WaterCommandsTest, RenameThroughAModelAsksForTheName)
{
    NameDialogSeen seen;
    ModalScript script;
    Select("河流[风格：浑水]");
    script.OnModal(AnswerNameDialog(&seen));  // unchanged
    RunMenu(ID_WATER_RENAME);
    EXPECT_EQ(seen.title, "修改水域风格名称");
    // The combo holds just the style being renamed, so there is no other source to pick.
    EXPECT_EQ(seen.entries, 1);
    EXPECT_EQ(seen.source, "浑水");
    EXPECT_EQ(seen.sourceLabel, "原有风格名称");
    EXPECT_EQ(seen.name, "浑水");
    // OK with the name unchanged counts as nothing to do: neither a rename nor a commit reaches
    // the host.
    EXPECT_EQ(WaterCalls(host), std::vector<std::string>{});

    script.OnModal(AnswerNameDialog(&seen, "W2"));  // another style's name: the edit's check gives -1
    RunMenu(ID_WATER_RENAME);
    EXPECT_EQ(host.Count("RenameWaterStyle"), 0);
    EXPECT_TRUE(script.messages.empty());

    Select("河流[风格：浑水]");
    script.OnModal(AnswerNameDialog(&seen, "泥水"));
    RunMenu(ID_WATER_RENAME);
    EXPECT_EQ(Only(host, "RenameWaterStyle"), (std::vector<std::string>{"RenameWaterStyle(浑水, 泥水)"}));
    // The rename was asked for through the model but applies to its style, so the model's label
    // shows the new style name after the rebuild.
    EXPECT_NE(Item("河流[风格：泥水]"), nullptr);

    host.Fail("RenameWaterStyle");
    Select("河流[风格：泥水]");
    // A refused rename gives two messages, one about the rename itself and one from the command,
    // and each needs its own answer.
    script.OnModal(AnswerNameDialog(&seen, "再改")).AcceptMessage().AcceptMessage();
    RunMenu(ID_WATER_RENAME);
    EXPECT_EQ(MessageTexts(script), (std::vector<std::string>{"水域风格重命名出错！", "修改水域风格名称失败"}));
}

TEST_F(WaterCommandsTest, ChangeStylePicksAnotherStyle)
{
    NameDialogSeen seen;
    ModalScript script;
    Select("河流[风格：浑水]");
    // Written out here because AnswerNameDialog reads the name before it picks, while this test
    // needs the name as it stands after the pick.
    script.OnModal([&](QWidget* w) {
        auto* combo = w->findChild<QComboBox*>(IdName(IDC_WATER_SOURCE_COMBO));
        auto* edit = w->findChild<QLineEdit*>(IdName(IDC_WATER_STYLE_NAME));
        seen.title = Gbk(w->windowTitle());
        seen.source = Gbk(combo->currentText());
        seen.readOnly = edit->isReadOnly();
        seen.sourceLabel = Gbk(w->findChild<QLabel*>(IdName(IDC_WATER_SOURCE_LABEL))->text());
        combo->setCurrentIndex(2);
        seen.name = Gbk(edit->text());  // the name field follows the choice
        w->findChild<QPushButton*>(IdName(IDOK))->click();
    });
    RunMenu(ID_WATER_CHANGE_STYLE);
    EXPECT_EQ(seen.title, "更换水域风格");
    EXPECT_EQ(seen.source, "浑水");
    EXPECT_TRUE(seen.readOnly);
    EXPECT_EQ(seen.sourceLabel, "更换风格名称");
    EXPECT_EQ(seen.name, "W2");
    EXPECT_EQ(Only(host, "SetWaterModelStyle"), (std::vector<std::string>{"SetWaterModelStyle(河流, W2)"}));
    EXPECT_NE(Item("河流[风格：W2]"), nullptr);

    Select("河流[风格：W2]");
    // No pick leaves the combo on the model's present style W2, so OK sends no second call and the
    // count stays at 1.
    script.OnModal(AnswerNameDialog(&seen));  // the same style: nothing to do
    RunMenu(ID_WATER_CHANGE_STYLE);
    EXPECT_EQ(host.Count("SetWaterModelStyle"), 1);

    host.Fail("SetWaterModelStyle");
    // Entry 0 is a style other than the present W2, so the change really reaches the host and is
    // refused there; picking W2 again would end without a call or a message.
    script.ChoosePopup(ID_WATER_CTX_CHANGE_STYLE)
        .OnModal(AnswerNameDialog(&seen, nullptr, 0))
        .AcceptMessage()
        .AcceptMessage();
    RightClick("河流[风格：W2]");
    EXPECT_EQ(MessageTexts(script), (std::vector<std::string>{"更换水域风格出错！", "更换水域风格失败"}));
}

TEST_F(WaterCommandsTest, LocateCentresAndBoxesAndClearTakesTheBoxesAway)
{
    RunMenu(ID_WATER_SHOW_BOX);
    Select("河流[风格：浑水]");
    RunMenu(ID_WATER_LOCATE);
    // The same model is located twice on purpose: the second run must box and centre it again and
    // not treat it as done.
    Select("河流[风格：浑水]");
    RunMenu(ID_WATER_LOCATE);
    EXPECT_EQ(Only(host, "CenterOnNode"),
              (std::vector<std::string>{"CenterOnNode(id:4, 0)", "CenterOnNode(id:4, 0)"}));
    EXPECT_EQ(Only(host, "ShowBoundingBox"),
              (std::vector<std::string>{"ShowBoundingBox(id:4, 1)", "ShowBoundingBox(id:4, 1)"}));
    // The list keeps duplicates. Node 4 was boxed twice, so it holds two entries, and clearing
    // sends two calls to take the box away.
    EXPECT_EQ(dlg->Commands().m_boxedNodes.size(), 2u);
    host.ClearCalls();
    RunMenu(ID_WATER_CLEAR_BOXES);
    EXPECT_EQ(WaterCalls(host),
              (std::vector<std::string>{"ShowBoundingBox(id:4, 0)", "ShowBoundingBox(id:4, 0)"}));
    EXPECT_TRUE(dlg->Commands().m_boxedNodes.empty());

    RunMenu(ID_WATER_SHOW_BOX);  // off: centring only
    Select("a[风格：W2]");
    RunMenu(ID_WATER_LOCATE);
    // The two calls are those of the clear command, counted since ClearCalls; locating with the
    // option off has added none.
    EXPECT_EQ(host.Count("ShowBoundingBox"), 2);
    EXPECT_TRUE(dlg->Commands().m_boxedNodes.empty());
}

TEST_F(WaterCommandsTest, LocateFailsForPathsThatDoNotLeadToAWaterModel)
{
    // Three ways for a path to fail, with its parts split at the dots: a last part that names no
    // node, an empty part between two dots, and a node that exists but is not a water model.
    host.waterModels.push_back({"场景.水域.无", "断路", "浑水"});
    host.waterModels.push_back({"场景..湖泊", "空段", "浑水"});
    host.waterModels.push_back({"场景.道路", "道路", "浑水"});  // a node of another kind
    dlg->RebuildTree();
    for (const char* model : {"断路[风格：浑水]", "空段[风格：浑水]", "道路[风格：浑水]"}) {
        Select(model);
        ModalScript script;
        script.AcceptMessage();
        RunMenu(ID_WATER_LOCATE);
        EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"居中定位失败"}) << model;
    }
    // A bad path is found out before the host is asked to centre. From here on the path is good
    // and the host refuses, which gives the same message.
    EXPECT_EQ(host.Count("CenterOnNode"), 0);
    host.Fail("CenterOnNode");
    ModalScript script;
    script.ChoosePopup(ID_WATER_CTX_LOCATE).AcceptMessage();
    RightClick("湖泊[风格：清水]");
    EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"居中定位失败"});
}

TEST_F(WaterCommandsTest, ClearWithoutAHostStillForgetsTheBoxes)
{
    RunMenu(ID_WATER_SHOW_BOX);
    Select("湖泊[风格：清水]");
    RunMenu(ID_WATER_LOCATE);
    ASSERT_EQ(dlg->Commands().m_boxedNodes.size(), 1u);
    // Takes the host away for the rest of the test, after the box has been recorded. The clear
    // command can then reach nobody but still has to empty its list.
    SceneHostScope noHost(nullptr);
    host.ClearCalls();
    RunMenu(ID_WATER_CLEAR_BOXES);
    EXPECT_TRUE(dlg->Commands().m_boxedNodes.empty());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(WaterCommandsTest, UpdateSceneReportsARefusal)
{
    RunMenu(ID_WATER_UPDATE_SCENE);
    EXPECT_EQ(Only(host, "UpdateScene"), (std::vector<std::string>{"UpdateScene(0)"}));
    // The first update succeeded without a message; only a refusal is reported.
    host.Fail("UpdateScene");
    ModalScript script;
    script.AcceptMessage();
    RunMenu(ID_WATER_UPDATE_SCENE);
    EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"更新场景失败"});
}

TEST_F(WaterCommandsTest, TheReminderListsTheModelsAndCanBeSwitchedOff)
{
    std::vector<std::string> lines;
    std::string title, prompt;
    ModalScript script;
    script.OnModal([&](QWidget* w) {
        auto* reminder = qobject_cast<CDlgMltChangeReminder*>(w);
        // A failed ASSERT inside a lambda leaves only the lambda, not the test, so no button would
        // be pressed on the dialog.
        ASSERT_NE(reminder, nullptr);
        lines = reminder->m_lines;
        title = Gbk(w->windowTitle());
        prompt = Gbk(w->findChild<QLabel*>(IdName(IDC_REMINDER_PROMPT))->text());
        w->findChild<QPushButton*>(IdName(IDCANCEL))->click();
    });
    Select("浑水");
    RunMenu(ID_WATER_MODIFY);
    EXPECT_EQ(lines, (std::vector<std::string>{"池塘", "河流"}));
    EXPECT_EQ(title, "水域模型列表");
    EXPECT_EQ(prompt, "以上这些水域模型正在使用此风格，确认进行修改吗？");
    EXPECT_TRUE(script.Finished());  // cancelled: no parameter dialog
    EXPECT_EQ(dlg->Commands().m_bRemindBeforeEdit, 1);

    // A model's own item: the reminder only when another model shares the style.
    std::string opened;
    script.OnModal([&](QWidget* w) {
        opened = w->metaObject()->className();
        w->findChild<QPushButton*>(IdName(IDCANCEL))->click();
    });
    // 湖泊 is the only model that uses 清水, so no reminder is due and the first dialog to open has to
    // be the one with the parameters.
    Select("湖泊[风格：清水]");
    RunMenu(ID_WATER_MODIFY);
    EXPECT_EQ(opened, "CDlgObjectSetting_Water");

    script.OnModal([&](QWidget* w) {
        // The tick counts even though the dialog is then cancelled: the flag is 0 afterwards,
        // while the modify command itself still stops.
        w->findChild<QCheckBox*>(IdName(IDC_REMINDER_NO_REMIND))->setChecked(true);
        w->findChild<QPushButton*>(IdName(IDCANCEL))->click();
    });
    Select("河流[风格：浑水]");
    RunMenu(ID_WATER_MODIFY);
    EXPECT_EQ(dlg->Commands().m_bRemindBeforeEdit, 0);
    EXPECT_TRUE(script.Finished());
    // Emptied so that the class name left by the earlier dialog cannot satisfy the check below.
    opened.clear();
    script.OnModal([&](QWidget* w) {
        opened = w->metaObject()->className();
        w->findChild<QPushButton*>(IdName(IDCANCEL))->click();
    });
    Select("浑水");
    RunMenu(ID_WATER_MODIFY);
    EXPECT_EQ(opened, "CDlgObjectSetting_Water");  // straight to the parameters
    EXPECT_EQ(host.Count("SetWaterStyleParameter"), 0);
}

TEST_F(WaterCommandsTest, ParameterCommandsFailForAModelWithoutItsStyle)
{
    // The model names a style that is not among the host's styles, so the commands can find the
    // model but not the parameters to show.
    host.waterModels.push_back({"场景.水域.湖泊", "孤", "无此风格"});
    dlg->RebuildTree();
    ModalScript script;
    Select("孤[风格：无此风格]");
    script.AcceptMessage().AcceptMessage();
    RunMenu(ID_WATER_MODIFY);
    RunMenu(ID_WATER_ADJUST_LIVE);
    // Each right click uses up a menu choice and then a message, so the answers alternate. The
    // same failure is worded differently from the context menu than from the menu bar.
    script.ChoosePopup(ID_WATER_CTX_MODIFY).AcceptMessage().ChoosePopup(ID_WATER_CTX_ADJUST_LIVE).AcceptMessage();
    RightClick("孤[风格：无此风格]");
    RightClick("孤[风格：无此风格]");
    EXPECT_EQ(MessageTexts(script), (std::vector<std::string>{"修改水域风格参数失败!", "动态调整水域风格参数失败!",
                                                              "修改风格参数失败", "动态调整风格参数失败"}));
}

TEST_F(WaterCommandsTest, TheLiveWindowGuardsItsStyleAndIsTheOnlyOne)
{
    // No model uses this style, so the live window opens without a reminder that would need an
    // answer.
    Select("空风格");
    RunMenu(ID_WATER_ADJUST_LIVE);
    CDlgObjectSetting_Water* live = LiveWaterWindow();
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->isVisible());
    EXPECT_EQ(Gbk(live->windowTitle()), "动态调整水域风格参数");
    EXPECT_EQ(live->m_strStyle, "空风格");
    EXPECT_EQ(live->m_bLive, 1);
    std::string adjusting;
    EXPECT_TRUE(dlg->GetAdjustingStyleName(&adjusting));
    EXPECT_EQ(adjusting, "空风格");

    Select("W2");
    {
        // W2 is in use by a model and would normally bring up the reminder. The empty script
        // counts any dialog it was not told about, which shows that the command went straight to
        // the open window.
        ModalScript none;
        RunMenu(ID_WATER_ADJUST_LIVE);  // brought to the front, no reminder, no second window
        EXPECT_EQ(LiveWaterWindow(), live);
        EXPECT_EQ(none.unexpected, 0);
    }

    ModalScript script;
    script.AcceptMessage().AcceptMessage().AcceptMessage();
    Select("空风格");
    RunMenu(ID_WATER_MODIFY);
    RunMenu(ID_WATER_DELETE);
    // Hidden so that the check after the rename can tell that the refusal brings the window back;
    // it would pass trivially if the window had stayed visible.
    live->hide();
    RunMenu(ID_WATER_RENAME);
    EXPECT_TRUE(live->isVisible());
    EXPECT_EQ(MessageTexts(script), (std::vector<std::string>{"正在动态调整此水域风格，无法再进行编辑!",
                                                              "正在动态调整此水域风格，无法删除!",
                                                              "正在动态调整此水域风格，无法重命名!"}));
    EXPECT_EQ(dlg->Commands().m_bRenameArmed, 0);
}

TEST_F(WaterCommandsTest, TheLiveWindowOutlivesTheManager)
{
    Select("浑水");
    ModalScript script;
    script.OnModal([](QWidget* w) { w->findChild<QPushButton*>(IdName(IDOK))->click(); });  // the reminder
    RunMenu(ID_WATER_ADJUST_LIVE);
    // A QPointer turns null when its object is deleted, so these two can be asked about the
    // windows' lifetime where a plain pointer would dangle.
    QPointer<CDlgObjectSetting_Water> live = LiveWaterWindow();
    ASSERT_NE(live, nullptr);
    QPointer<CDlgWaterAreaManager> manager = dlg;
    // Closes the module and with it the manager. From here on dlg must not be used; only the live
    // window and the host are.
    QorVexaSceneCenter::Init(nullptr, nullptr);
    EXPECT_TRUE(manager.isNull());
    ASSERT_FALSE(live.isNull());
    QSlider* slider = live->findChild<QSlider*>(IdName(IDC_WATER_PARAMETER_SLIDER_0));
    // Press, move and release as a drag would. The three steps must give a single call to the
    // host, with the slider's 600 arriving as 1.2.
    slider->setSliderDown(true);
    slider->setValue(600);
    slider->setSliderDown(false);
    EXPECT_EQ(Only(host, "SetWaterStyleParameter"),
              (std::vector<std::string>{"SetWaterStyleParameter(浑水, 参数0, 0, 1.2)"}));
    // Drops the call made by the slider, so that the nine counted below are all due to Cancel.
    host.ClearCalls();
    live->findChild<QPushButton*>(IdName(IDCANCEL))->click();
    EXPECT_EQ(host.Count("SetWaterStyleParameter"), 9);  // the saved values go back
    EXPECT_EQ(LiveWaterWindow(), nullptr);
    // The window is no longer the live one as soon as it is cancelled, but the object itself goes
    // only when the deferred deletes run.
    FlushDeletes();
    EXPECT_TRUE(live.isNull());
}

TEST_F(WaterCommandsTest, DoubleClickLocatesModelsAndOpensStyles)
{
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, CentreOf("河流[风格：浑水]"));
    EXPECT_EQ(Only(host, "CenterOnNode"), (std::vector<std::string>{"CenterOnNode(id:4, 0)"}));

    std::string opened;
    ModalScript script;
    script.OnModal([&](QWidget* w) {
        opened = w->metaObject()->className();
        w->findChild<QPushButton*>(IdName(IDCANCEL))->click();
    });
    // A style without models is used so that no reminder comes first and the parameter dialog is
    // what opens.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, CentreOf("空风格"));
    EXPECT_EQ(opened, "CDlgObjectSetting_Water");

    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, CentreOf("水域风格"));
    // By default Qt opens or closes an item with children on a double click, so the root staying
    // open shows that the manager prevents it.
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());  // a root neither opens nor closes

    // A failing locate shows nothing on a double click.
    host.Fail("CenterOnNode");
    ModalScript quiet;
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, CentreOf("河流[风格：浑水]"));
    // Gives a message that opens late the time to show up before the script is found empty.
    QTest::qWait(20);
    EXPECT_TRUE(quiet.messages.empty());
}

TEST_F(WaterCommandsTest, ARebuildWhileADialogIsOpenLeavesTheCommandWithItsNames)
{
    // Each command's dialog sees the watcher rebuild the tree (every item replaced) first.
    auto rebuildThen = [this](std::function<void(QWidget*)> answer) {
        // Wraps an answer so that the tree is rebuilt first, while the command still waits for its
        // dialog. A command that kept a tree item across the dialog would then use a deleted one;
        // it has to carry on with names taken beforehand.
        return [this, answer](QWidget* w) {
            host.changed = true;
            SceneWatcherTick();
            answer(w);
        };
    };
    NameDialogSeen seen;
    ModalScript script;
    Select("浑水");
    script.OnModal(rebuildThen(AnswerNameDialog(&seen, "复制品")));
    RunMenu(ID_WATER_COPY);
    Select("河流[风格：浑水]");
    script.OnModal(rebuildThen(AnswerNameDialog(&seen, nullptr, 2)));
    RunMenu(ID_WATER_CHANGE_STYLE);
    Select("池塘[风格：浑水]");
    script.OnModal(rebuildThen(AnswerNameDialog(&seen, "泥水")));
    RunMenu(ID_WATER_RENAME);
    Select("W2");
    // Modify opens two dialogs for a style in use. The rebuild happens under the reminder, so the
    // parameter dialog has to find W2 again by its name.
    script.OnModal(rebuildThen([](QWidget* w) { w->findChild<QPushButton*>(IdName(IDOK))->click(); }))
        .OnModal([](QWidget* w) { w->findChild<QPushButton*>(IdName(IDCANCEL))->click(); });
    RunMenu(ID_WATER_MODIFY);
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(script.messages.empty());
    EXPECT_EQ(Only(host, "AddWaterStyle"), (std::vector<std::string>{"AddWaterStyle(复制品, 浑水)"}));
    EXPECT_EQ(Only(host, "SetWaterModelStyle"), (std::vector<std::string>{"SetWaterModelStyle(河流, W2)"}));
    EXPECT_EQ(Only(host, "RenameWaterStyle"), (std::vector<std::string>{"RenameWaterStyle(浑水, 泥水)"}));
}

TEST_F(WaterCommandsTest, ARebuildEndsAnInPlaceRename)
{
    Select("空风格");
    RunMenu(ID_WATER_RENAME);
    ASSERT_NE(tree->viewport()->findChild<QLineEdit*>(), nullptr);
    // The rebuild replaces the very item being edited, so the edit must end without a rename and
    // disarm the flag.
    host.changed = true;
    SceneWatcherTick();
    QApplication::processEvents();
    EXPECT_EQ(dlg->Commands().m_bRenameArmed, 0);
    // A click on the selected label now only selects it.
    QTreeWidgetItem* item = Item("空风格");
    // The item is the one from the rebuilt tree; an item pointer from before the rebuild would be
    // stale.
    tree->setCurrentItem(item);
    tree->editItem(item);
    QLineEdit* open = nullptr;
    for (QLineEdit* e : tree->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) open = e;
    EXPECT_EQ(open, nullptr);
    EXPECT_EQ(host.Count("RenameWaterStyle"), 0);
}

TEST_F(WaterCommandsTest, ClosingTheModuleWhileALabelIsEditedMakesNoRename)
{
    auto* editor = RenameInPlace("空风格");
    ASSERT_NE(editor, nullptr);
    // The typed name differs from the old one, so if closing were to commit the editor's text, a
    // rename call would show up.
    editor->setText(FromGbk("平静"));
    host.ClearCalls();
    QPointer<CDlgWaterAreaManager> manager = dlg;
    QorVexaSceneCenter::Init(nullptr, nullptr);
    // Runs the deferred deletes, so an editor or manager that goes late is gone before the rename
    // count is read.
    FlushDeletes();
    EXPECT_TRUE(manager.isNull());
    EXPECT_EQ(host.Count("RenameWaterStyle"), 0);
}

TEST_F(WaterCommandsTest, EntriesShowTheKeysThatRunThem)
{
    EXPECT_EQ(FindMenuAction(dlg, ID_WATER_RENAME)->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(FindMenuAction(dlg, ID_WATER_DELETE)->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(FindMenuAction(dlg, ID_WATER_ADD)->shortcut(), QKeySequence());
    // One map per popup, from command id to key. Looking up an id that was not shown gives an
    // empty key sequence, so the comparison fails cleanly.
    std::vector<std::map<int, QKeySequence>> shown;
    ModalScript script;
    RecordPopupShortcuts(script, 2, &shown);
    RightClick("空风格");
    RightClick("河流[风格：浑水]");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0][ID_WATER_CTX_RENAME], QKeySequence(Qt::Key_F2));
    EXPECT_EQ(shown[0][ID_WATER_CTX_DELETE], QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(shown[1][ID_WATER_CTX_RENAME], QKeySequence(Qt::Key_F2));
}

TEST_F(WaterCommandsTest, TheDeleteKeyDeletesTheSelectedStyleAsItsEntryDoes)
{
    // Two empty lists mean that the key does nothing at all. The row that really deletes 空风格 comes
    // last, so the rows before it see the scene unchanged.
    const struct {
        const char* select;  // null: nothing selected
        std::vector<std::string> messages;
        std::vector<std::string> deletes;
    } cases[] = {
        {nullptr, {}, {}},
        {"水域风格", {}, {}},
        {"河流[风格：浑水]", {}, {}},  // a model's menu offers no delete
        {"浑水", {"水域风格关联了水域模型，无法删除！"}, {}},
        {"空风格", {}, {"DeleteWaterStyle(空风格)"}},
    };
    for (const auto& c : cases) {
        const std::string name = c.select ? c.select : "none";
        ASSERT_TRUE(ActivateWindow(dlg, tree));  // as the user leaves it after the last message
        if (c.select) Select(c.select);
        else tree->clearSelection();
        host.ClearCalls();
        ModalScript script;
        // Queues just as many answers as messages expected; a box beyond those is counted as
        // unexpected and fails the row.
        for (size_t i = 0; i < c.messages.size(); ++i) script.AcceptMessage();
        PressKey(Qt::Key_Delete);
        EXPECT_EQ(MessageTexts(script), c.messages) << name;
        EXPECT_EQ(Only(host, "DeleteWaterStyle"), c.deletes) << name;
        EXPECT_EQ(script.unexpected, 0) << name;
    }
    EXPECT_EQ(Item("空风格"), nullptr);
}

TEST_F(WaterCommandsTest, F2RenamesTheSelectedStyleWhereDeleteEditsTheName)
{
    ASSERT_TRUE(ActivateWindow(dlg, tree));
    ModalScript script;
    // F2 has to do nothing on either root, and likewise with nothing selected, so the one check
    // after these presses covers all three.
    for (const char* select : {"水域风格", "水域模型"}) {
        Select(select);
        PressKey(Qt::Key_F2);
    }
    tree->clearSelection();
    PressKey(Qt::Key_F2);
    EXPECT_EQ(tree->viewport()->findChild<QLineEdit*>(), nullptr);

    Select("空风格");
    PressKey(Qt::Key_F2);
    // Taken from the focus, not from the viewport's children, because the key presses that follow
    // go to whatever holds the focus.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Home drops the selection and puts the cursor before the first character, so Delete removes
    // only 空 and 空风格 becomes 风格. With the editor focused, the key must edit the text and not
    // delete the style.
    PressKey(Qt::Key_Home);
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(Gbk(editor->text()), "风格");
    PressKey(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Only(host, "RenameWaterStyle"), (std::vector<std::string>{"RenameWaterStyle(空风格, 风格)"}));
    EXPECT_EQ(host.Count("DeleteWaterStyle"), 0);

    // A model's style is renamed through the name dialog, as its entry does.
    NameDialogSeen seen;
    script.OnModal(AnswerNameDialog(&seen, "泥水"));
    Select("河流[风格：浑水]");
    PressKey(Qt::Key_F2);
    EXPECT_EQ(seen.title, "修改水域风格名称");
    // The calls were not cleared in between, so the list holds the in-place rename first and the
    // one through the dialog second.
    EXPECT_EQ(Only(host, "RenameWaterStyle"),
              (std::vector<std::string>{"RenameWaterStyle(空风格, 风格)", "RenameWaterStyle(浑水, 泥水)"}));
    EXPECT_TRUE(script.messages.empty());
    EXPECT_EQ(script.unexpected, 0);
}
