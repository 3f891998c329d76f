// The scene manager's edits in the module's history, on a tree of plain records: each tick,
// untick and material given to a model type done, undone and redone, with the host calls each
// makes and the check boxes and notices after it.
#include <gtest/gtest.h>

#include <QUndoStack>
#include <functional>
#include <map>

#include "SceneFakes.h"
#include "frame/ModuleHistory.h"
#include "frame/ModuleMessages.h"
#include "platform/GbkText.h"
#include "support/ModalScript.h"

namespace {
using Strings = std::vector<std::string>;

const char* const kCheckNames[] = {"场景", "道路", "路面", "路缘", "建筑", "楼"};

// The road scene opened in the commands, with an empty history.
class SceneUndoScene : public SceneLogicFixture {
public:
    SceneUndoScene()
    {
        History().Clear();
        Open();
    }
    ~SceneUndoScene() { History().Clear(); }

    // A click on the item's check box: the tree ticks or unticks it, then tells the commands.
    void Click(const std::string& name)
    {
        const SceneItem item = Item(name);
        const bool check = ToggleChecks(tree.CheckState(item));
        tree.SetCheckQuiet(item, check);
        commands.CheckChanged(item, check);
    }
    std::map<std::string, int> States() const
    {
        std::map<std::string, int> out;
        for (const char* name : kCheckNames) out[name] = tree.Find(name)->state;
        return out;
    }
    // The calls that change the host, with their arguments, since the last look.
    Strings TakeChanges()
    {
        Strings out;
        for (const HostCall& c : host.calls)
            if (c.op == "SetNodeHidden" || c.op == "AddSchemeModel" || c.op == "SetSchemeModelMaterial" ||
                c.op == "DeleteSchemeModel")
                out.push_back(c.Text());
        host.ClearCalls();
        return out;
    }
    Strings TakeNotices()
    {
        Strings out;
        for (const MaterialAssignment& a : ui.changes)
            out.push_back(a.scheme + "|" + a.fromType + "|" + a.toType + "|" + a.material);
        ui.changes.clear();
        return out;
    }
    static std::string UndoText() { return ToGbk(History().Stack().undoText()); }
};

class SceneUndoTest : public ::testing::Test, public SceneUndoScene {};

TEST(SceneUndo, EachCommandIsOneStepThatUndoesAndRedoesThroughTheHost)
{
    using T = SceneUndoScene;
    struct Case {
        const char* what;
        std::function<void(T&)> before;  // not part of the step
        std::function<void(T&)> command;
        const char* text;
        Strings done, undone, redone;
        Strings undoneNotices;
    } cases[] = {
        {"untick a model",
         nullptr,
         [](T& t) { t.Click("路面"); },
         "隐藏“路面”",
         {"SetNodeHidden(id:10, true, 1)"},
         {"SetNodeHidden(id:10, false, 1)"},
         {"SetNodeHidden(id:10, true, 1)"},
         {}},
        // The category's subtree goes at once; undone, the model hidden on purpose stays hidden.
        {"untick a category with a model hidden before",
         [](T& t) { t.Click("路缘"); },
         [](T& t) { t.Click("道路"); },
         "隐藏“道路”",
         {"SetNodeHidden(id:3, true, 1)"},
         {"SetNodeHidden(id:3, false, 1)"},
         {"SetNodeHidden(id:3, true, 1)"},
         {}},
        // Unticked as its models were, the category itself was never hidden: the undo of its
        // tick has nothing to tell the host.
        {"tick a category whose models are all hidden",
         [](T& t) {
             t.Click("路面");
             t.Click("路缘");
         },
         [](T& t) { t.Click("道路"); },
         "显示“道路”",
         {"SetNodeHidden(id:3, false, 1)"},
         {},
         {},
         {}},
        {"tick the whole scene again",
         [](T& t) { t.Click("场景"); },
         [](T& t) { t.Click("场景"); },
         "显示“场景”",
         {"SetNodeHidden(id:1, false, 1)"},
         {"SetNodeHidden(id:1, true, 1)"},
         {"SetNodeHidden(id:1, false, 1)"},
         {}},
        {"a material for a type of the scheme",
         nullptr,
         [](T& t) { t.commands.AssignNodeMaterial(t.Item("路面"), 2); },
         "修改关联材质“沥青”为“灰色”",
         {"SetSchemeModelMaterial(方案A, 沥青, 2, 0)"},
         {"SetSchemeModelMaterial(方案A, 沥青, 1, 0)"},
         {"SetSchemeModelMaterial(方案A, 沥青, 2, 0)"},
         {"方案A|沥青|沥青|黑色"}},
        {"a material for a type the scheme lacks",
         [](T& t) {
             t.host.SetInfo(11, "方案A", "石材", "白色", 1, true, false);
             t.PublishScene();
             t.Open();
         },
         [](T& t) { t.commands.AssignNodeMaterial(t.Item("路缘"), 2); },
         "修改关联材质“石材”为“灰色”",
         {"AddSchemeModel(方案A, 石材, 2, 0)"},
         {"DeleteSchemeModel(方案A, 石材, 0)"},
         {"AddSchemeModel(方案A, 石材, 2, 0)"},
         {"方案A|石材|石材|白色"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        T t;
        if (c.before) c.before(t);
        const int stepsBefore = History().Stack().count();
        const std::map<std::string, int> statesBefore = t.States();
        t.TakeChanges();
        t.TakeNotices();

        c.command(t);
        EXPECT_EQ(History().Stack().count(), stepsBefore + 1);
        EXPECT_EQ(T::UndoText(), c.text);
        EXPECT_EQ(t.TakeChanges(), c.done);
        const std::map<std::string, int> statesAfter = t.States();
        const Strings doneNotices = t.TakeNotices();

        History().Undo(nullptr);
        EXPECT_EQ(t.TakeChanges(), c.undone);
        EXPECT_EQ(t.States(), statesBefore);
        EXPECT_EQ(t.TakeNotices(), c.undoneNotices);
        EXPECT_EQ(ToGbk(History().Stack().redoText()), c.text);

        History().Redo(nullptr);
        EXPECT_EQ(t.TakeChanges(), c.redone);
        EXPECT_EQ(t.States(), statesAfter);
        EXPECT_EQ(t.TakeNotices(), doneNotices);
    }
}

TEST_F(SceneUndoTest, AnUndoneTickLeavesEveryNodeAsItWasAndTheRebuildsShowItSo)
{
    // 路缘 hidden on purpose, then the whole road category, then the scene.
    Click("路缘");
    Click("道路");
    Click("场景");
    const std::map<std::string, int> roadHidden = States();
    Click("场景");
    EXPECT_EQ(tree.Find("路缘")->state, StateChecked);

    History().Undo(nullptr);
    EXPECT_EQ(States(), roadHidden);
    History().Undo(nullptr);
    History().Undo(nullptr);
    EXPECT_EQ(tree.Find("路缘")->state, StateUnchecked);
    EXPECT_EQ(tree.Find("路面")->state, StateChecked);
    EXPECT_EQ(tree.Find("道路")->state, StatePartlyChecked);
    const std::map<std::string, int> onlyKerbHidden = States();

    // A rebuild shows the clicks the undo left, not the ones it took back.
    PublishScene();
    EXPECT_EQ(States(), onlyKerbHidden);
    // Redone after the rebuild: the clicks again, on the new items.
    host.ClearCalls();
    History().Redo(nullptr);
    EXPECT_EQ(host.CallsOf("SetNodeHidden").size(), 1u);
    EXPECT_EQ(tree.Find("道路")->state, StateUnchecked);
    EXPECT_EQ(tree.Find("路面")->state, StateUnchecked);
    EXPECT_EQ(tree.Selected(), Item("道路"));
}

// The material manager renamed the type's material after the tree was built: the host bound
// the type under the new name, and the window only relabelled. The undo gives that name back.
TEST_F(SceneUndoTest, AMaterialRenamedSinceTheTreeWasBuiltComesBackUnderItsNewName)
{
    MaterialRecord black = host.library.front();
    ASSERT_EQ(black.m_strName, "黑色");
    black.m_strName = "墨黑";
    ASSERT_TRUE(host.UpdateMaterial(&black, 0));
    host.SetInfo(10, "方案A", "沥青", "墨黑", 1, true, false);
    host.SetInfo(12, "方案A", "沥青", "墨黑", 1, true, true);
    commands.OnMaterialRenamed(MaterialRename{"黑色", "墨黑"});
    TakeChanges();
    TakeNotices();

    commands.AssignNodeMaterial(Item("路面"), 2);
    ASSERT_EQ(TakeChanges(), Strings{"SetSchemeModelMaterial(方案A, 沥青, 2, 0)"});
    TakeNotices();
    ModalScript script;  // a refused undo would show its message here
    History().Undo(nullptr);
    EXPECT_EQ(MessageTexts(script), Strings{});
    EXPECT_EQ(TakeChanges(), Strings{"SetSchemeModelMaterial(方案A, 沥青, 1, 0)"});
    EXPECT_EQ(TakeNotices(), Strings{"方案A|沥青|沥青|墨黑"});
    EXPECT_EQ(host.schemes["方案A"].m_modelMaterials["沥青"], "墨黑");
    History().Redo(nullptr);
    EXPECT_EQ(TakeChanges(), Strings{"SetSchemeModelMaterial(方案A, 沥青, 2, 0)"});
}

TEST_F(SceneUndoTest, NoStepWhereTheHostTookNothing)
{
    // The no-data item stands for no node; a material the host refused is not given.
    host.Fail("SetSchemeModelMaterial");
    commands.AssignNodeMaterial(Item("路面"), 2);
    EXPECT_EQ(History().Stack().count(), 0);
    host.root.children.clear();
    PublishScene();
    Open();
    const SceneItem noData = tree.Root();
    tree.SetCheckQuiet(noData, true);
    commands.CheckChanged(noData, true);
    EXPECT_EQ(History().Stack().count(), 0);
}
}  // namespace
