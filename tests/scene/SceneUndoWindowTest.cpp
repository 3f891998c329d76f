// The scene manager window's check boxes in the module's history, driven as a person does: a
// click where the box is drawn, then Ctrl+Z and Ctrl+Shift+Z to the window.
#include <QUndoStack>
#include <functional>

#include "HistoryResources.h"
#include "SceneFixture.h"
#include "frame/ModuleHistory.h"

namespace {
// Drives the real window with mouse and keys and reads back the calls the host received, the box
// states and the text of the undo and redo entries. The history is shared beyond one window, so it
// is emptied on both sides of every test.
class SceneUndoWindow : public SceneManagerFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the steps below use what it sets up. The history is
        // emptied before the window opens, so a test starts with no step to undo.
        SceneManagerFixture::SetUp();
        History().Clear();
        Open();
        // A box can only be clicked where it is drawn, so every branch is opened. The window is
        // then made active because the undo and redo keys are sent without naming a widget.
        Tree()->expandAll();
        ASSERT_TRUE(ActivateWindow(dlg, Tree()));
    }
    void TearDown() override
    {
        // Reverses the order of SetUp: the steps go first, then the fixture they were recorded
        // under.
        History().Clear();
        SceneManagerFixture::TearDown();
    }
    void ClickBox(const std::string& name)
    {
        ClickWhereDrawn(Tree()->viewport(), PartPoint(name, StateTreeHit::StateImage));
    }
    std::vector<int> States() const
    {
        // The six states come in this fixed order: root, road category, its two models, building
        // category, its model. A vector of six StateChecked values therefore means that everything
        // is ticked.
        std::vector<int> out;
        for (const char* name : {"场景", "道路", "路面", "路缘", "建筑", "楼"})
            out.push_back(CStateTreeCtrl::StateOf(Item(name)));
        return out;
    }
    std::string EntryText(int id) const
    {
        DropMenus();
        QAction* a = Action(id);
        // A missing entry gives a text that no expectation uses, so the comparison fails readably
        // and no null action is read.
        return a ? Gbk(a->text()) : std::string("<no entry>");
    }
    static void Undo() { PressKey(Qt::Key_Z, Qt::ControlModifier); }
    static void Redo() { PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
};
}  // namespace

TEST_F(SceneUndoWindow, ACategoryHiddenByItsBoxComesBackWithCtrlZAsItWas)
{
    ClickBox("路缘");  // hidden on purpose first
    // Here 路缘 is unticked and 道路 and the root are partly ticked. The undo further down must return
    // to this mix and not simply tick the whole category.
    const std::vector<int> before = States();
    host.ClearCalls();
    ClickBox("道路");
    ASSERT_EQ(CallTexts("SetNodeHidden"), std::vector<std::string>{"SetNodeHidden(id:3, true, 1)"});
    const std::vector<int> after = States();
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销 隐藏“道路”");

    host.ClearCalls();
    // Moves the selection away from 道路, so that finding 道路 selected after the undo shows that the
    // undo itself selected it.
    Tree()->SelectItem(Item("楼"));
    Undo();
    EXPECT_EQ(CallTexts("SetNodeHidden"), std::vector<std::string>{"SetNodeHidden(id:3, false, 1)"});
    EXPECT_EQ(States(), before);
    EXPECT_EQ(CStateTreeCtrl::StateOf(Item("路缘")), StateUnchecked);
    EXPECT_EQ(Tree()->SelectedItem(), Item("道路"));  // as after the click
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销 隐藏“路缘”");
    EXPECT_EQ(EntryText(ID_HISTORY_REDO), "重做 隐藏“道路”");

    host.ClearCalls();
    Redo();
    EXPECT_EQ(CallTexts("SetNodeHidden"), std::vector<std::string>{"SetNodeHidden(id:3, true, 1)"});
    EXPECT_EQ(States(), after);

    // Both undone: every box ticked again, and a rebuild shows them so.
    Undo();
    // The second undo takes back the first click, the one on 路缘, which is the oldest step.
    Undo();
    EXPECT_EQ(States(), std::vector<int>(6, StateChecked));
    PublishScene();
    EXPECT_EQ(States(), std::vector<int>(6, StateChecked));
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销");
}

// A tick whose node is gone is refused with a message, and the whole history goes with it. An
// isolating step behaves differently and only skips such nodes.
TEST_F(SceneUndoWindow, AnUndoOfANodeTheSceneNoLongerHasIsRefusedAndClearsTheHistory)
{
    // The order of the clicks matters: 路缘 becomes the older step, so the first undo still meets an
    // existing node and only the second one meets the missing one.
    ClickBox("路缘");
    ClickBox("路面");
    host.root.children[0].children.pop_back();  // 路缘 is gone
    PublishScene();
    host.ClearCalls();

    ModalScript script;
    // The answer is queued before the keys are pressed, because the message is modal and the key
    // press does not return until it is closed.
    script.AcceptMessage();
    Undo();  // 路面 is still there
    EXPECT_EQ(CallTexts("SetNodeHidden"), std::vector<std::string>{"SetNodeHidden(id:10, false, 1)"});
    EXPECT_EQ(CStateTreeCtrl::StateOf(Item("路面")), StateChecked);
    Undo();
    EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"无法撤销：隐藏“路缘”\n"
                                                             "场景已改变，这一步涉及的内容已不同于当时。\n"
                                                             "撤销记录已清空。"});
    EXPECT_TRUE(script.Finished());
    // The calls were not cleared between the two undos, so the same single entry shows that the
    // refused undo sent the host nothing.
    EXPECT_EQ(CallTexts("SetNodeHidden"), std::vector<std::string>{"SetNodeHidden(id:10, false, 1)"});
    // The count of a QUndoStack includes undone steps, so zero means that the step for 路面, waiting
    // to be redone, is gone as well.
    EXPECT_EQ(History().Stack().count(), 0);
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销");
    EXPECT_EQ(EntryText(ID_HISTORY_REDO), "重做");
    EXPECT_FALSE(Action(ID_HISTORY_UNDO)->isEnabled());
    // The window goes on as before: a click is a step again.
    ClickBox("路面");
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销 隐藏“路面”");
}

TEST_F(SceneUndoWindow, IsolatingABranchAndRestoringAreOneStepEachThatUndoAndRedoWithTheirCalls)
{
    // The script must exist before the right click, since the menu runs its own event loop inside
    // that click.
    const auto choose = [this](int id) {
        ModalScript script;
        script.ChoosePopup(id);
        RightClick("路面", StateTreeHit::Label);
    };
    // Opens the menu only to read whether restoring is enabled, then closes it without a choice.
    // An entry that is not found counts as not offered.
    const auto restoreOffered = [this] {
        bool enabled = false;
        ModalScript script;
        script.OnPopup([&enabled](QWidget* popup) {
            QAction* restore = popup->findChild<QAction*>(IdName(ID_SCENECTX_RESTORE));
            enabled = restore && restore->isEnabled();
            popup->close();
        });
        RightClick("路面", StateTreeHit::Label);
        return enabled;
    };
    // Isolating 路面 (id 10) hides what lies beside its path, from the inside out: first its sibling
    // 11, then the other children of the root, 2, 4 and 5. The path itself, ids 1, 3 and 10, gets
    // no call.
    const std::vector<std::string> hideCalls{"SetNodeHidden(id:11, true, 1)", "SetNodeHidden(id:2, true, 1)",
                                             "SetNodeHidden(id:4, true, 1)", "SetNodeHidden(id:5, true, 1)"};
    const std::vector<std::string> showCalls{"SetNodeHidden(id:11, false, 1)", "SetNodeHidden(id:2, false, 1)",
                                             "SetNodeHidden(id:4, false, 1)", "SetNodeHidden(id:5, false, 1)"};
    ClickBox("楼");  // hidden on purpose, before and after everything here
    // Taken after 楼 was unticked, so going back to this state also means leaving 楼 hidden.
    const std::vector<int> whole = States();
    host.ClearCalls();
    choose(ID_SCENECTX_ISOLATE);
    ASSERT_EQ(CallTexts("SetNodeHidden"), hideCalls);
    const std::vector<int> isolated = States();
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销 仅显示此分支“路面”");

    // The rows are one continuous sequence, not separate cases: each starts from the state and
    // history the row before it left, so they can't be reordered.
    struct Move {
        const char* what;
        std::function<void()> run;
        const std::vector<std::string>* calls;
        const std::vector<int>* states;
        bool restoreOffered;
        const char* undoText;
    } moves[] = {
        {"the isolating undone", Undo, &showCalls, &whole, false, "撤销 隐藏“楼”"},
        {"and redone", Redo, &hideCalls, &isolated, true, "撤销 仅显示此分支“路面”"},
        {"restored", [&] { choose(ID_SCENECTX_RESTORE); }, &showCalls, &whole, false, "撤销 恢复显示"},
        {"the restoring undone", Undo, &hideCalls, &isolated, true, "撤销 仅显示此分支“路面”"},
        {"and redone", Redo, &showCalls, &whole, false, "撤销 恢复显示"},
    };
    // Restoring is a step of its own and sends the same calls as undoing the isolating. Undoing
    // the restoring therefore isolates again and makes the restore entry available once more.
    for (const Move& m : moves) {
        host.ClearCalls();
        m.run();
        EXPECT_EQ(CallTexts("SetNodeHidden"), *m.calls) << m.what;
        EXPECT_EQ(States(), *m.states) << m.what;
        EXPECT_EQ(CStateTreeCtrl::StateOf(Item("楼")), StateUnchecked) << m.what;
        // Asked after the calls and states are compared, because it opens a context menu of its
        // own.
        EXPECT_EQ(restoreOffered(), m.restoreOffered) << m.what;
        EXPECT_EQ(EntryText(ID_HISTORY_UNDO), m.undoText) << m.what;
    }
}

// The step covers several nodes, so one that has gone doesn't block the rest: the undo shows the
// remaining ones and no refusal is expected.
TEST_F(SceneUndoWindow, AnUndoneIsolatingSkipsNodesTheSceneNoLongerHas)
{
    host.ClearCalls();
    {
        // The script lives in its own block so that it has ended before the scene changes and the
        // undo keys are pressed.
        ModalScript script;
        script.ChoosePopup(ID_SCENECTX_ISOLATE);
        RightClick("路面", StateTreeHit::Label);
    }
    ASSERT_FALSE(CallTexts("SetNodeHidden").empty());
    // CAD图形 (id 4) goes meanwhile.
    host.root.children.erase(host.root.children.begin() + 2);
    PublishScene();
    host.ClearCalls();
    Undo();
    // Id 4 is left out and the others keep the order in which they were hidden.
    EXPECT_EQ(CallTexts("SetNodeHidden"),
              (std::vector<std::string>{"SetNodeHidden(id:11, false, 1)", "SetNodeHidden(id:2, false, 1)",
                                        "SetNodeHidden(id:5, false, 1)"}));
    EXPECT_EQ(States(), std::vector<int>(6, StateChecked));
}

TEST_F(SceneUndoWindow, ATickAfterIsolatingUndoesToTheStateTheIsolatingLeft)
{
    {
        ModalScript script;
        script.ChoosePopup(ID_SCENECTX_ISOLATE);
        RightClick("路面", StateTreeHit::Label);
    }
    // The isolating must have unticked 路缘 first, otherwise the click below would hide it instead
    // of showing it.
    ASSERT_EQ(CStateTreeCtrl::StateOf(Item("路缘")), StateUnchecked);
    ClickBox("路缘");  // shown again by hand
    ASSERT_EQ(CStateTreeCtrl::StateOf(Item("路缘")), StateChecked);
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销 显示“路缘”");
    host.ClearCalls();
    Undo();
    // Only the click on 路缘 is taken back, so the host hides id 11 again. The isolating stays in
    // force and is the next step to undo.
    EXPECT_EQ(CallTexts("SetNodeHidden"), std::vector<std::string>{"SetNodeHidden(id:11, true, 1)"});
    EXPECT_EQ(CStateTreeCtrl::StateOf(Item("路缘")), StateUnchecked);
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销 仅显示此分支“路面”");
}
