// Undo and redo of the water manager's edits, driven as a user does: the command from the menu
// with its dialogs answered, then Ctrl+Z and Ctrl+Shift+Z on the window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QUndoStack>

#include "HistoryResources.h"
#include "WaterResources.h"
#include "WaterWindowFixture.h"
#include "frame/ModuleHistory.h"
#include "frame/SceneWatcher.h"
#include "platform/MenuTable.h"
#include "platform/MessageBox.h"
#include "qorvexa/SceneCenter.h"
#include "scheme/CDlgRenderStyleManager.h"
#include "support/ModalScript.h"
#include "support/TestSupport.h"
#include "water/CDlgObjectSetting_Water.h"
#include "water/WaterLiveSlot.h"

namespace {
// A test name of a case's description.
std::string CaseName(std::string what)
{
    // Test names may hold only letters, digits and underscores, so "change a model's style"
    // becomes change_a_model_s_style. Two descriptions must not become the same name. The cast is
    // needed because isalnum is undefined for negative char values.
    for (char& ch : what)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return what;
}

// Every label of the tree, depth first.
void CollectLabels(const QTreeWidgetItem* item, std::vector<std::string>* out)
{
    // The parent goes in before its children, so two lists are equal only if the order of the
    // labels is equal too.
    out->push_back(Label(item));
    for (int i = 0; i < item->childCount(); ++i) CollectLabels(item->child(i), out);
}
std::vector<std::string> AllLabels(const QTreeWidget* tree)
{
    std::vector<std::string> out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) CollectLabels(tree->topLevelItem(i), &out);
    return out;
}

// The host calls that change something (no reads, no polls).
std::vector<std::string> EditCalls(const RecordingHost& host)
{
    std::vector<std::string> out;
    // The search is tied to position 0: GetWaterStyles() is dropped, while a call with Get further
    // inside its text would stay.
    for (const std::string& call : WaterCalls(host))
        if (call.rfind("Get", 0) != 0) out.push_back(call);
    return out;
}

// The name dialog: types name (unless null), picks entry pick (unless -1), presses OK.
std::function<void(QWidget*)> NameDialog(const char* name, int pick = -1)
{
    // The closure runs later, when the dialog is open, so it copies its arguments. The name is
    // copied as a pointer and must outlive the call, as a literal does. With null and -1 the
    // dialog's own proposals are accepted.
    return [=](QWidget* w) {
        if (pick >= 0) w->findChild<QComboBox*>(IdName(IDC_WATER_SOURCE_COMBO))->setCurrentIndex(pick);
        if (name) w->findChild<QLineEdit*>(IdName(IDC_WATER_STYLE_NAME))->setText(FromGbk(name));
        w->findChild<QPushButton*>(IdName(IDOK))->click();
    };
}
std::function<void(QWidget*)> PressOk()
{
    return [](QWidget* w) { w->findChild<QPushButton*>(IdName(IDOK))->click(); };
}

// Adds the history's menu entries and keys to the window fixture. The using lines make the helpers
// public, because the edit table's lambdas are no members and call them on a reference to the
// test.
class WaterUndoTest : public WaterManagerTest {
public:
    using WaterManagerTest::PointAway;
    using WaterManagerTest::RunMenu;
    using WaterManagerTest::Select;

protected:
    void SetUp() override
    {
        WaterManagerTest::SetUp();
        ASSERT_NE(StartSceneWatcher(), nullptr);
        // The tick and the cleared log put the opening behind the test, so later call lists hold
        // only what the test itself caused.
        SceneWatcherTick();
        host.ClearCalls();
    }
    // The entry's parent object is the menu that holds it.
    QMenu* Popup() { return qobject_cast<QMenu*>(FindMenuAction(dlg, ID_WATER_ADD)->parent()); }
    std::string EntryText(int id)
    {
        // The texts are brought up to date when the menu is about to show. It isn't opened here,
        // so the signal is sent by hand before the text is read.
        emit Popup()->aboutToShow();
        return Gbk(FindMenuAction(dlg, id)->text());
    }
    bool EntryEnabled(int id) { return FindMenuAction(dlg, id)->isEnabled(); }
    // The standard keys, typed where the focus is in window: Ctrl+Z, Ctrl+Shift+Z.
    static void Press(QWidget* window, bool undo)
    {
        // Keys go to the focused widget of the active window. If activation fails, the ASSERT
        // leaves only this helper, and the test goes on.
        ASSERT_TRUE(ActivateWindow(window));
        PressKey(Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    }
    void Undo() { Press(dlg, true); }
    void Redo() { Press(dlg, false); }

public:
    // Renames the style item in place: the menu's rename opens the editor, Enter commits.
    void RenameInPlace(const std::string& label, const char* name)
    {
        Select(label);
        RunMenu(ID_WATER_RENAME);
        // The tree puts the editor in its viewport, and only while a label is being edited, so
        // null means that the rename didn't start.
        auto* editor = tree->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(FromGbk(name));  // typed through the input method
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();  // the editor closes after the key
    }
};

// One command with what it must leave behind: the menu text of its step and the exact host calls
// of undo and redo. The run function gets the script so that it can queue the answers before a
// modal dialog opens.
struct EditCase {
    const char* what;
    std::function<void(WaterUndoTest&, ModalScript&)> run;
    const char* step;  // the step's text in the menu
    std::vector<std::string> undoCalls, redoCalls;
};

class WaterUndoTable : public WaterUndoTest, public ::testing::WithParamInterface<EditCase> {};

// An edit of styles or models ends with these two calls, while a parameter edit ends with a single
// CommitWaterChanges(0). The constant must stand above the table, since globals of one file are
// initialised from top to bottom.
const std::vector<std::string> kCommitted = {"CommitWaterChanges(1)", "UpdateScene(0)"};
std::vector<std::string> Then(std::vector<std::string> calls, const std::vector<std::string>& more = kCommitted)
{
    // The list comes by value and is extended: one DeleteWaterStyle call becomes three calls, with
    // the commit and the scene update behind it.
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

const EditCase kEditCases[] = {
    {"add",
     [](WaterUndoTest& t, ModalScript& s) {
         // With the pointer off the items the new style is copied from the first one, 清水, as the
         // redo call shows.
         t.PointAway();
         s.OnModal(NameDialog("新风格"));
         t.RunMenu(ID_WATER_ADD);
     },
     "添加水域风格“新风格”", Then({"DeleteWaterStyle(新风格)"}), Then({"AddWaterStyle(新风格, 清水)"})},
    {"copy",
     [](WaterUndoTest& t, ModalScript& s) {
         t.Select("浑水");
         // Null keeps the name the dialog proposes, here 浑水(0).
         s.OnModal(NameDialog(nullptr));
         t.RunMenu(ID_WATER_COPY);
     },
     "复制水域风格“浑水(0)”", Then({"DeleteWaterStyle(浑水(0))"}), Then({"AddWaterStyle(浑水(0), 浑水)"})},
    {"rename in place", [](WaterUndoTest& t, ModalScript&) { t.RenameInPlace("空风格", "新名"); },
     "修改水域风格名“空风格”为“新名”", Then({"RenameWaterStyle(新名, 空风格)"}),
     Then({"RenameWaterStyle(空风格, 新名)"})},
    {"rename from a model",
     [](WaterUndoTest& t, ModalScript& s) {
         // On a model item the rename applies to the model's style, W2, and asks in a dialog
         // instead of in the tree.
         t.Select("a[风格：W2]");
         s.OnModal(NameDialog("W3"));
         t.RunMenu(ID_WATER_RENAME);
     },
     "修改水域风格名“W2”为“W3”", Then({"RenameWaterStyle(W3, W2)"}), Then({"RenameWaterStyle(W2, W3)"})},
    {"delete",
     [](WaterUndoTest& t, ModalScript&) {
         t.Select("空风格");
         t.RunMenu(ID_WATER_DELETE);
     },
     // Made again as a copy of a style of the same parameters (none here).
     "删除水域风格“空风格”", Then({"AddWaterStyle(空风格, W2)"}), Then({"DeleteWaterStyle(空风格)"})},
    {"change a model's style",
     [](WaterUndoTest& t, ModalScript& s) {
         t.Select("a[风格：W2]");
         s.OnModal(NameDialog(nullptr, 1));  // the second style of the list
         t.RunMenu(ID_WATER_CHANGE_STYLE);
     },
     "更换水域模型“a”的风格为“浑水”", Then({"SetWaterModelStyle(a, W2)"}), Then({"SetWaterModelStyle(a, 浑水)"})},
    {"parameters",
     [](WaterUndoTest& t, ModalScript& s) {
         t.Select("清水");
         // Dialogs are answered in the order queued: first the reminder, then the parameter
         // dialog.
         s.OnModal(PressOk());  // the reminder: 湖泊 uses the style
         s.OnModal([](QWidget* w) {
             auto* slider = w->findChild<QSlider*>(IdName(IDC_WATER_PARAMETER_SLIDER_0));
             slider->setFocus();
             // End takes the slider to its maximum, so the value goes from 0.5 to 1. These are the
             // values in the undo and the redo call.
             QTest::keyClick(slider, Qt::Key_End);
             w->findChild<QPushButton*>(IdName(IDOK))->click();
         });
         t.RunMenu(ID_WATER_MODIFY);
     },
     "修改水域风格参数“清水”",
     {"SetWaterStyleParameter(清水, 透明度, 0, 0.5)", "CommitWaterChanges(0)"},
     {"SetWaterStyleParameter(清水, 透明度, 0, 1)", "CommitWaterChanges(0)"}},
};
}  // namespace

TEST_P(WaterUndoTable, TheStepUndoesAndRedoesThroughTheHostAndTheTreeFollows)
{
    const EditCase& c = GetParam();
    // The labels are taken before and after the edit, since undo must bring back the first list
    // and redo the second. This holds for the deletion too, though a style made again lands at the
    // end: 空风格 was last already.
    const std::vector<std::string> before = AllLabels(tree);
    {
        ModalScript script;
        c.run(*this, script);
        EXPECT_TRUE(script.Finished());
        // No message box may have appeared during the command.
        EXPECT_EQ(MessageTexts(script), std::vector<std::string>{});
    }
    const std::vector<std::string> after = AllLabels(tree);
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), std::string("撤销 ") + c.step);
    EXPECT_TRUE(EntryEnabled(ID_HISTORY_UNDO));
    // Without a step to redo, the entry shows its bare text and is disabled; a new edit leaves
    // nothing to redo.
    EXPECT_EQ(EntryText(ID_HISTORY_REDO), "重做");
    EXPECT_FALSE(EntryEnabled(ID_HISTORY_REDO));

    // Cleared so that the comparison covers the calls of the undo alone.
    host.ClearCalls();
    Undo();
    EXPECT_EQ(EditCalls(host), c.undoCalls);
    EXPECT_EQ(AllLabels(tree), before);
    EXPECT_EQ(EntryText(ID_HISTORY_REDO), std::string("重做 ") + c.step);
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销");
    EXPECT_FALSE(EntryEnabled(ID_HISTORY_UNDO));

    host.ClearCalls();
    Redo();
    EXPECT_EQ(EditCalls(host), c.redoCalls);
    EXPECT_EQ(AllLabels(tree), after);
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), std::string("撤销 ") + c.step);
}

INSTANTIATE_TEST_SUITE_P(Commands, WaterUndoTable, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& p) { return CaseName(p.param.what); });

TEST_F(WaterUndoTest, TheEntriesComeLastInTheEditMenuBehindASeparator)
{
    std::vector<int> ids;
    // An entry's object name is its command id as text; a separator is written as 0.
    for (QAction* a : Popup()->actions()) ids.push_back(a->isSeparator() ? 0 : a->objectName().toInt());
    EXPECT_EQ(ids, (std::vector<int>{ID_WATER_ADD, ID_WATER_RENAME, ID_WATER_MODIFY, ID_WATER_ADJUST_LIVE,
                                     ID_WATER_COPY, ID_WATER_DELETE, 0, ID_WATER_CHANGE_STYLE, ID_WATER_LOCATE, 0,
                                     ID_HISTORY_UNDO, ID_HISTORY_REDO}));
    // Nothing to take back yet.
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销");
    EXPECT_FALSE(EntryEnabled(ID_HISTORY_UNDO));
    EXPECT_FALSE(EntryEnabled(ID_HISTORY_REDO));
    EXPECT_EQ(FindMenuAction(dlg, ID_HISTORY_UNDO)->shortcut(), QKeySequence(QKeySequence::Undo));
    EXPECT_EQ(FindMenuAction(dlg, ID_HISTORY_REDO)->shortcut(), QKeySequence(QKeySequence::Redo));
}

TEST_F(WaterUndoTest, ChoosingTheMenuEntryUndoesAsTheKeyDoes)
{
    Select("空风格");
    RunMenu(ID_WATER_DELETE);
    ASSERT_EQ(Item("空风格"), nullptr);
    RunMenu(ID_HISTORY_UNDO);
    EXPECT_NE(Item("空风格"), nullptr);
    RunMenu(ID_HISTORY_REDO);
    EXPECT_EQ(Item("空风格"), nullptr);
}

TEST_F(WaterUndoTest, CommandsThatChangeNothingAreNoSteps)
{
    ModalScript script;
    Select("a[风格：W2]");
    // The dialog opens on the model's present style, so a plain OK asks for no change.
    script.OnModal(NameDialog(nullptr));  // the style it has
    RunMenu(ID_WATER_CHANGE_STYLE);
    Select("a[风格：W2]");
    RunMenu(ID_WATER_LOCATE);
    RunMenu(ID_WATER_UPDATE_SCENE);
    Select("空风格");
    // 空风格 has no models, so no reminder comes first and the one queued answer goes to the
    // parameter dialog.
    script.OnModal(PressOk());  // the parameters as they are
    RunMenu(ID_WATER_MODIFY);
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(History().Stack().canUndo());
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销");
}

TEST_F(WaterUndoTest, CtrlZInAnotherManagerWindowUndoesTheNewestStepOfTheModule)
{
    Select("空风格");
    RunMenu(ID_WATER_DELETE);
    std::string unused;
    // The last parameter takes a string by reference, so a named variable has to be passed.
    QorVexaSceneCenter::ShowRenderStyleManager(nullptr, nullptr, unused);
    auto* scheme = CDlgRenderStyleManager::Instance(false, true, nullptr);
    ASSERT_NE(scheme, nullptr);
    // The scheme manager's menu shows the water step too.
    QAction* undo = FindMenuAction(scheme, ID_HISTORY_UNDO);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(Gbk(undo->text()), "撤销 删除水域风格“空风格”");
    // The history is shared by the module, so the key in the scheme window takes back the water
    // step, and the water tree is rebuilt with it.
    Press(scheme, true);
    EXPECT_NE(Item("空风格"), nullptr);  // the water tree follows
    EXPECT_EQ(Gbk(FindMenuAction(scheme, ID_HISTORY_REDO)->text()), "重做 删除水域风格“空风格”");
    Press(scheme, false);
    EXPECT_EQ(Item("空风格"), nullptr);
}

TEST_F(WaterUndoTest, TheKeysLeaveALabelEditorToItsOwnUndo)
{
    Select("空风格");
    RunMenu(ID_WATER_DELETE);
    Select("W2");
    RunMenu(ID_WATER_RENAME);
    auto* editor = tree->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The focus must be in the editor, or the key would reach the window's shortcut and bring the
    // deleted style back.
    ASSERT_TRUE(ActivateWindow(dlg, editor));
    QTest::keyClicks(editor, QStringLiteral("x"));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Item("空风格"), nullptr);  // the deletion stays
    // Escape closes the editor without a rename.
    QTest::keyClick(editor, Qt::Key_Escape);
}

TEST_F(WaterUndoTest, InitWithAnotherHostOrNoneClearsTheHistoryAndTheSameHostKeepsIt)
{
    Select("空风格");
    RunMenu(ID_WATER_DELETE);
    ASSERT_TRUE(History().Stack().canUndo());
    // The same host again means the same scene, so the recorded steps still apply to it.
    ASSERT_TRUE(QorVexaSceneCenter::Init(&host, nullptr));
    EXPECT_TRUE(History().Stack().canUndo());
    RecordingHost other;
    ASSERT_TRUE(QorVexaSceneCenter::Init(&other, nullptr));
    EXPECT_FALSE(History().Stack().canUndo());
    ASSERT_TRUE(QorVexaSceneCenter::Init(&host, nullptr));
    Open();
    // The history is empty after the change of host, so a new step is made for the last Init to
    // clear.
    Select("W2");
    ModalScript script;
    script.OnModal(NameDialog(nullptr));
    RunMenu(ID_WATER_COPY);
    ASSERT_TRUE(History().Stack().canUndo());
    QorVexaSceneCenter::Init(nullptr, nullptr);
    EXPECT_FALSE(History().Stack().canUndo());
}

struct RefusalCase {
    const char* what;
    std::function<void(RecordingHost&)> meanwhile;  // between the edit and the undo
    const char* message;
};

class WaterRefusalTable : public WaterUndoTest, public ::testing::WithParamInterface<RefusalCase> {};

// The first row makes the host reject the call. In the other two the scene no longer fits the
// step: the old name 空风格 is taken again, or 新名, the style to rename back, is gone. Those changes
// go straight to the host, so the history has no step for them, and the message gives a different
// reason.
const RefusalCase kRefusals[] = {
    {"the host refuses", [](RecordingHost& h) { h.Fail("RenameWaterStyle"); },
     "无法撤销：修改水域风格名“空风格”为“新名”\n场景没有接受这一步的操作。\n撤销记录已清空。"},
    {"the name came back meanwhile", [](RecordingHost& h) { h.AddWaterStyle("空风格", "W2"); },
     "无法撤销：修改水域风格名“空风格”为“新名”\n场景已改变，这一步涉及的内容已不同于当时。\n撤销记录已清空。"},
    {"the style was renamed meanwhile", [](RecordingHost& h) { h.RenameWaterStyle("新名", "别名"); },
     "无法撤销：修改水域风格名“空风格”为“新名”\n场景已改变，这一步涉及的内容已不同于当时。\n撤销记录已清空。"},
};

TEST_P(WaterRefusalTable, ARefusedUndoSaysWhyKeepsTheSceneAndClearsTheHistory)
{
    const RefusalCase& c = GetParam();
    Select("W2");
    {
        ModalScript script;
        script.OnModal(NameDialog(nullptr));
        // This step could still be undone by itself. It is there to show that a refusal clears the
        // whole history, not just the step that failed.
        RunMenu(ID_WATER_COPY);  // an older step
    }
    RenameInPlace("空风格", "新名");
    ASSERT_NE(Item("新名"), nullptr);
    c.meanwhile(host);
    // The tree takes in the change made meanwhile, so that the labels kept here are what the host
    // holds just before the undo.
    dlg->RebuildTree();
    const std::vector<std::string> shown = AllLabels(tree);
    ModalScript script;
    script.AcceptMessage();
    Undo();
    ASSERT_EQ(MessageTexts(script), std::vector<std::string>{c.message});
    // Ends the failure set up by the first row, so the host accepts calls again for the rest of
    // the test.
    host.Heal("RenameWaterStyle");
    // The style keeps the name the host has; nothing older can be undone against this scene.
    EXPECT_EQ(AllLabels(tree), shown);
    EXPECT_FALSE(EntryEnabled(ID_HISTORY_UNDO));
    EXPECT_FALSE(EntryEnabled(ID_HISTORY_REDO));
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销");
    // The history works on from here.
    Select("W2(0)");
    RunMenu(ID_WATER_DELETE);
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销 删除水域风格“W2(0)”");
}

INSTANTIATE_TEST_SUITE_P(Refusals, WaterRefusalTable, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RefusalCase>& p) { return CaseName(p.param.what); });

TEST_F(WaterUndoTest, ARefusedRedoSaysSoAndLosesNothing)
{
    Select("空风格");
    RunMenu(ID_WATER_DELETE);
    Undo();
    ASSERT_NE(Item("空风格"), nullptr);
    // The failure is set after the undo, so it hits only the redo's deletion, and the style that
    // came back must stay.
    host.Fail("DeleteWaterStyle");
    ModalScript script;
    script.AcceptMessage();
    Redo();
    EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"无法重做：删除水域风格“空风格”\n场景没有接受这一步的"
                                                             "操作。\n撤销记录已清空。"});
    EXPECT_NE(Item("空风格"), nullptr);
    EXPECT_FALSE(EntryEnabled(ID_HISTORY_REDO));
}

TEST_F(WaterUndoTest, LiveValuesKeptWithOkAreOneStepAndAStyleUnderAdjustmentIsNotTakenBack)
{
    // The live window is not modal: the menu command returns while it is still open, so the
    // reminder is the one answer the script needs.
    const auto adjustLive = [this] {
        Select("清水");
        ModalScript script;
        script.OnModal(PressOk());  // the reminder: 湖泊 uses the style
        RunMenu(ID_WATER_ADJUST_LIVE);
        EXPECT_TRUE(script.Finished());
        return LiveWaterWindow();
    };
    CDlgObjectSetting_Water* live = adjustLive();
    ASSERT_NE(live, nullptr);
    auto* slider = live->findChild<QSlider*>(IdName(IDC_WATER_PARAMETER_SLIDER_0));
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    // The value goes to the maximum, the minimum and back to the maximum. OK must record one step
    // for the whole way, not one for each key.
    QTest::keyClick(slider, Qt::Key_Home);
    QTest::keyClick(slider, Qt::Key_End);
    live->findChild<QPushButton*>(IdName(IDOK))->click();
    // The closed window is deleted later, so the pending deletion is carried out here, before the
    // next one is opened.
    FlushDeletes();
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销 修改水域风格参数“清水”");
    EXPECT_EQ(History().Stack().count(), 1);  // one step for every move

    live = adjustLive();
    ASSERT_NE(live, nullptr);
    host.ClearCalls();
    ModalScript script;
    script.AcceptMessage();
    // The newest step changed 清水, which the open live window is adjusting again. The undo is
    // refused as for a changed scene, and the count below shows that no parameter was sent.
    Undo();
    EXPECT_EQ(MessageTexts(script),
              std::vector<std::string>{"无法撤销：修改水域风格参数“清水”\n场景已改变，这一步涉及的"
                                       "内容已不同于当时。\n撤销记录已清空。"});
    EXPECT_EQ(host.Count("SetWaterStyleParameter"), 0);
    // The live window is closed and deleted here so that it doesn't outlast the test.
    live->findChild<QPushButton*>(IdName(IDCANCEL))->click();
    FlushDeletes();
}

TEST_F(WaterUndoTest, LiveValuesCancelledAreNoStep)
{
    Select("清水");
    ModalScript script;
    script.OnModal(PressOk());
    RunMenu(ID_WATER_ADJUST_LIVE);
    CDlgObjectSetting_Water* live = LiveWaterWindow();
    ASSERT_NE(live, nullptr);
    auto* slider = live->findChild<QSlider*>(IdName(IDC_WATER_PARAMETER_SLIDER_0));
    slider->setFocus();
    // The slider really moves, so the empty history afterwards comes from Cancel and not from a
    // missing change.
    QTest::keyClick(slider, Qt::Key_End);
    live->findChild<QPushButton*>(IdName(IDCANCEL))->click();
    FlushDeletes();
    EXPECT_FALSE(History().Stack().canUndo());
}
