// Every manager window's edit menu ends with the undo and redo entries, behind a separator, and
// Ctrl+Z in any of them takes back the module's newest step.
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>
#include <QWidget>
#include <functional>

#include "HistoryResources.h"
#include "MaterialResources.h"
#include "SceneResources.h"
#include "SchemeResources.h"
#include "WaterResources.h"
#include "frame/ModuleHistory.h"
#include "frame/WindowSlots.h"
#include "platform/MenuTable.h"
#include "platform/ModuleDialog.h"
#include "qorvexa/SceneCenter.h"
#include "support/ModalScript.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"
#include "support/TestSupport.h"

namespace {
using ShowFunction = bool (*)(QWidget*, void*, std::string&);

// One manager window as a test parameter. The name ends up in the test's name, so it must be
// unique and made of letters, digits or underscores. The edit menu is found through editEntry,
// which therefore has to be an entry of that menu itself and not of a submenu.
struct Window {
    const char* name;
    ShowFunction show;
    WindowSlot slot;
    int editEntry;             // an entry of the edit menu
    std::vector<int> entries;  // the edit menu's entries before the history's (0: separator)
};

// The lists leave out the history's separator and two entries; the test appends them to each list.
// A 0 here matches the 0 that EditMenuIds gives for a separator.
const Window kWindows[] = {
    {"scene",
     QorVexaSceneCenter::ShowSceneCenter,
     WindowSlot::SceneManager,
     ID_SCENE_LOCATE,
     {ID_SCENE_LOCATE, ID_SCENE_SET_SCHEME, ID_SCENE_ASSIGN_MATERIAL, ID_SCENE_EDIT_MATERIAL}},
    {"material",
     QorVexaSceneCenter::ShowMaterialManager,
     WindowSlot::MaterialManager,
     ID_MTL_ADD,
     {ID_MTL_ADD, ID_MTL_COPY, ID_MTL_MODIFY, ID_MTL_DELETE}},
    {"scheme",
     QorVexaSceneCenter::ShowRenderStyleManager,
     WindowSlot::SchemeManager,
     ID_SCHEME_ADD,
     {ID_SCHEME_ADD, ID_SCHEME_RENAME, ID_SCHEME_COPY, ID_SCHEME_DELETE, 0, ID_SCHEME_MODEL_RENAME,
      ID_SCHEME_MODEL_ADD, ID_SCHEME_MODEL_DELETE, ID_SCHEME_MODEL_MATERIAL, ID_SCHEME_MODEL_EDIT_MATERIAL}},
    {"water",
     QorVexaSceneCenter::ShowWaterAreaManager,
     WindowSlot::WaterManager,
     ID_WATER_ADD,
     {ID_WATER_ADD, ID_WATER_RENAME, ID_WATER_MODIFY, ID_WATER_ADJUST_LIVE, ID_WATER_COPY, ID_WATER_DELETE, 0,
      ID_WATER_CHANGE_STYLE, ID_WATER_LOCATE}},
};

// A step that notes its undo and redo.
class NotingStep : public ModuleStep {
public:
    // The test looks for this text after the undo or redo word in the menu, so the two must change
    // together.
    NotingStep(SceneHost* host, std::vector<std::string>* log) : ModuleStep(host, "删除材质“砖墙”"), m_log(log) {}

protected:
    // The comma runs push_back, which returns nothing, and then yields Done as the step's answer.
    StepResult Back(SceneHost&) override { return m_log->push_back("back"), StepResult::Done; }
    StepResult Forth(SceneHost&) override { return m_log->push_back("forth"), StepResult::Done; }

private:
    std::vector<std::string>* m_log;
};

// Opens the parameter's window over a recording host with an empty history, so that the only step
// a test sees is the one it pushes.
class HistoryEntriesTest : public ::testing::TestWithParam<Window> {
protected:
    void SetUp() override
    {
        ResetSettingsFile();
        History().Clear();
        scope.Install(&host);
        // Neither this message nor the result of show is checked here; the test itself asserts
        // that the slot holds a window.
        std::string unused;
        ModalScript script;  // whatever a window asks as it opens is answered
        GetParam().show(nullptr, nullptr, unused);
        window = SlotWindow(GetParam().slot);
    }
    void TearDown() override
    {
        QorVexaSceneCenter::Init(nullptr, nullptr);
        // The steps hold pointers to host and log, members of this fixture, so they must be gone
        // from the module-wide history before the fixture is.
        History().Clear();
    }
    // Reads the menu as it stands, in order. The entry's parent is the QMenu holding it, and each
    // action carries its id in decimal as its objectName. When the known entry is missing the list
    // is empty.
    std::vector<int> EditMenuIds()
    {
        std::vector<int> ids;
        QAction* entry = FindMenuAction(window, GetParam().editEntry);
        if (!entry) return ids;
        for (QAction* a : qobject_cast<QMenu*>(entry->parent())->actions())
            ids.push_back(a->isSeparator() ? 0 : a->objectName().toInt());
        return ids;
    }
    // Declared before scope and so destroyed after it: the previous host is put back while this
    // one still exists.
    RecordingHost host;
    SceneHostScope scope;
    CModuleDialog* window = nullptr;
    std::vector<std::string> log;
};
}  // namespace

// Checks the order of the menu first, then follows one step through push, undo and redo by the
// entries' labels and the keyboard.
TEST_P(HistoryEntriesTest, TheEditMenuEndsWithUndoAndRedoThatShowTheStep)
{
    ASSERT_NE(window, nullptr);
    std::vector<int> expected = GetParam().entries;
    // For the material window this gives add, copy, modify, delete, 0, undo, redo. The casts give
    // the braced list the single element type that the loop needs.
    for (int id : {0, static_cast<int>(ID_HISTORY_UNDO), static_cast<int>(ID_HISTORY_REDO)})
        expected.push_back(id);
    std::vector<int> shown;
    for (int id : EditMenuIds())  // entries a setting removes are not asked about here
        if (id == 0 || FindMenuAction(window, id)) shown.push_back(id);
    // The expected ids pass the same filter as the shown ones. An id that the window has in some
    // other menu stays in this list but is absent from shown, so the comparison still fails for
    // it.
    std::vector<int> kept;
    for (int id : expected)
        if (id == 0 || FindMenuAction(window, id)) kept.push_back(id);
    EXPECT_EQ(shown, kept);

    QAction* undo = FindMenuAction(window, ID_HISTORY_UNDO);
    QAction* redo = FindMenuAction(window, ID_HISTORY_REDO);
    EXPECT_EQ(Gbk(undo->text()), "撤销");
    EXPECT_FALSE(undo->isEnabled());
    // The two actions were looked up before the push, so the checks below also require the history
    // to update the existing entries and not replace them.
    History().Push(std::make_unique<NotingStep>(&host, &log));
    EXPECT_EQ(Gbk(undo->text()), "撤销 删除材质“砖墙”");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    // Qt matches shortcuts against the active window, so the keys below need this to have
    // succeeded.
    ASSERT_TRUE(ActivateWindow(window));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    // The single entry shows that the push called neither direction and that the key press undid
    // exactly once. The step's text then moves from the undo entry to the redo entry.
    EXPECT_EQ(log, std::vector<std::string>{"back"});
    EXPECT_EQ(Gbk(redo->text()), "重做 删除材质“砖墙”");
    EXPECT_EQ(Gbk(undo->text()), "撤销");
    PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(log, (std::vector<std::string>{"back", "forth"}));
}

// The last argument names each instance by its window, as in "/water", where gtest would otherwise
// append the row's number.
INSTANTIATE_TEST_SUITE_P(Managers, HistoryEntriesTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& p) { return std::string(p.param.name); });

// A menu with entries of its own table, additions and the history: the table's entries, then
// each addition behind its own separator in the order it was made, the history last, whichever
// was added first.
TEST(MenuAdditions, ComeAfterTheTablesEntriesAndBeforeTheHistory)
{
    // A step left over from another test would add its text to the undo or redo entry, while the
    // list below expects the bare words.
    History().Clear();
    const MenuEntry table[] = {{"编辑", 100, "居中定位", false}, {"编辑", 101, "设置配材方案", false}};
    const MenuEntry first[] = {{nullptr, 200, "仅显示此分支", false}, {nullptr, 201, "恢复显示", false}};
    const MenuEntry second[] = {{nullptr, 300, "查找使用的节点", false}};
    // Ten places: two table entries, then three groups of two, one and two entries, each led by
    // its separator.
    const std::vector<std::string> expected{"居中定位", "设置配材方案",   "-", "仅显示此分支", "恢复显示",
                                            "-",        "查找使用的节点", "-", "撤销",         "重做"};
    // With the history added first, an addition has to go in ahead of the history's separator and
    // not at the menu's end; with it added last, plain appending would already give this order.
    // Running both tells the two apart.
    for (bool historyFirst : {true, false}) {
        // A new window each round, so the second order starts from a menu with nothing added.
        QWidget window;
        const MenuTemplate menuTable{1, table, 2};
        QMenuBar* bar = BuildMenuBar(menuTable, &window);
        QMenu* menu = qobject_cast<QMenu*>(FindMenuAction(bar, 100)->parent());
        ASSERT_NE(menu, nullptr);
        if (historyFirst) AddHistoryEntries(&window, bar, 100, kHistoryMenuEntries);
        // The last argument is the length of the array and has to follow it when entries are
        // added.
        AddMenuAddition(menu, first, 2);
        AddMenuAddition(menu, second, 1);
        if (!historyFirst) AddHistoryEntries(&window, bar, 100, kHistoryMenuEntries);
        std::vector<std::string> shown;
        for (QAction* a : menu->actions()) shown.push_back(a->isSeparator() ? "-" : Gbk(a->text()));
        EXPECT_EQ(shown, expected) << (historyFirst ? "history first" : "history last");
    }
}
