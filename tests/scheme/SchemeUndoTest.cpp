// Undo and redo of the scheme manager's changes, driven as a user does: the command from the
// menu with its label edit typed and its questions answered, then Ctrl+Z and Ctrl+Shift+Z on the
// window.
#include <QMenu>
#include <QUndoStack>

#include "HistoryResources.h"
#include "SchemeMaterialFixture.h"
#include "SchemeResources.h"
#include "support/TestSupport.h"

namespace {
// Runs scheme, model type and material commands in an open scheme manager and checks that undo and
// redo send the expected calls to the recording host and keep tree, host data and menu entries in
// agreement. Settings are written first, then OpenWindow fills w and tree, which the other helpers
// use. Case tables pair a command with its expected calls in both directions. Further tables
// change the host between a step and its undo, to check the message shown and the emptied history.
// Answers to modal windows are queued before the action that opens them.
class SchemeUndoTest : public SchemeMaterialTest {
public:
    void SetUp() override
    {
        // The base set-up goes first because the fixture chain starts from a reset settings file,
        // which would wipe the value written next. With that value at 1, labels carry their
        // material, as in "路面[名字：沥青]", and the tests find items by that full text.
        SchemeMaterialTest::SetUp();
        WriteSetting(kSection, "m_bDisplayMltName", "1");
    }
    // Opens the window (the settings as the test wrote them) and forgets the calls so far.
    void OpenWindow()
    {
        // Open also clears the recorded calls, so HostChanges starts empty for the test's first
        // command.
        w = Open();
        tree = TreeOf(w);
    }

    // A click on the item's label.
    void Select(const std::string& label)
    {
        // Find wants the exact label at any depth and takes the first match. The suffix belongs to
        // the label, but the two leading spaces in the expected lists come from Labels and must
        // not be passed here. A failed ASSERT leaves this helper, not the test that called it.
        QTreeWidgetItem* item = Find(tree, label);
        ASSERT_NE(item, nullptr) << label;
        ClickWhereDrawn(tree->viewport(), OnItem(tree, item));
        ASSERT_EQ(tree->currentItem(), item);
    }
    // Trigger fires the menu action synchronously, so a modal window opened by the command runs
    // inside this call.
    void Run(int id) { Trigger(w, id); }
    // The label editor the command opened: text in place of its proposal, then Enter.
    void Type(const char* text)
    {
        // Only a visible line edit in the tree's viewport counts, so a command that opened no
        // editor stops here.
        QLineEdit* editor = Editor(tree);
        ASSERT_NE(editor, nullptr);
        editor->setText(FromGbk(text));  // typed through the input method
        // Press also processes pending events. The commit is queued by the view, and without that
        // the host call would not have been made when the test looks for it.
        Press(editor, Qt::Key_Return);
    }
    // The standard keys, typed where the focus is in the window.
    void Key(bool undo)
    {
        // The key goes wherever the focus is, so the tree is focused first. This would pull the
        // focus out of an open label editor, which is why the label editor test sends its key
        // directly.
        ASSERT_TRUE(ActivateWindow(w, tree));
        PressKey(Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    }
    void Undo() { Key(true); }
    void Redo() { Key(false); }
    std::string EntryText(int id)
    {
        // Reads the entry as a user would see it: the signal that its menu is about to open is
        // sent first, so whatever refreshes the entries on opening has run before the text is
        // read. The entry must have its QMenu as parent.
        QAction* entry = FindMenuAction(w, id);
        EXPECT_NE(entry, nullptr) << id;
        if (!entry) return std::string();
        emit qobject_cast<QMenu*>(entry->parent())->aboutToShow();
        return Gbk(entry->text());
    }
    // Sends no opening signal itself; the tests call it right after EntryText for the same entry.
    // The id has to exist in the menu, as the result is used unchecked.
    bool EntryEnabled(int id) { return FindMenuAction(w, id)->isEnabled(); }
    void DropMaterial(int id, const std::string& label)
    {
        // The drop has to be accepted even when the item already has the material, since that case
        // answers with a message instead of refusing the drop.
        ASSERT_TRUE(Drop(tree, id, OnItem(tree, Find(tree, label))));
    }

    // Both pointers are null until OpenWindow and belong to the window it opened. A test that
    // destroys the window must call OpenWindow again before using them.
    CDlgRenderStyleManager* w = nullptr;
    QTreeWidget* tree = nullptr;
};

// The host's schemes, one line per model type: "scheme: type=material".
Strings SchemeLines(const SchemeMap& schemes)
{
    Strings out;
    for (const auto& [name, entry] : schemes) {
        // The bare line keeps a scheme without types visible, so an emptied scheme and a deleted
        // one compare as different. Scheme "A" gives "A:", "A: 路面=沥青" and "A: 绿化=草地".
        out.push_back(name + ":");
        for (const auto& [type, material] : entry.m_modelMaterials)
            out.push_back(name + ": " + type + "=" + material);
    }
    return out;
}

// The starting tree, which is also what the table test expects after each undo.
const Strings kShown = {"A", "  路面[名字：沥青]", "  绿化[名字：草地]", "渲染风格(默认)", "  墙体[名字：砖墙]"};

// One command with what it must do in both directions. The calls in undone are the inverses of
// those in done, in reverse order: a copy that adds the scheme, 路面 and 绿化 is undone by deleting
// 绿化, 路面 and then the scheme.
struct UndoCase {
    const char* what;
    std::function<void(SchemeUndoTest&, ModalScript&)> run;
    const char* step;      // the step as the edit menu names it
    Strings done, undone;  // the host's changes: the command (and each redo), each undo
    Strings shown;         // the tree after the command and after each redo
};

// Adds the parameter to the shared fixture in a class of its own, so that SchemeUndoTest itself
// stays usable with TEST_F.
class SchemeUndoTable : public SchemeUndoTest, public ::testing::WithParamInterface<UndoCase> {};

// The text becomes part of the test's name, so it must be unique in its table and made of ASCII
// letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<UndoCase>& param) { return param.param.what; }

// The lambdas capture nothing and get the running fixture as t, because the table is built before
// any fixture exists. The number after a type in a call is its material: 1 is 沥青 and 2 is 草地.
const UndoCase kCases[] = {
    {"add_a_scheme",
     [](SchemeUndoTest& t, ModalScript&) {
         t.Run(ID_SCHEME_ADD);
         // The host hears of the scheme once the label edit ends, so the call carries the typed
         // name and not the proposed one.
         t.Type("鑫");
     },
     "添加方案“鑫”",
     {"AddScheme(鑫, 0)"},
     {"DeleteScheme(鑫, 0)"},
     {"A", "  路面[名字：沥青]", "  绿化[名字：草地]", "渲染风格(默认)", "  墙体[名字：砖墙]", "鑫"}},
    {"rename_a_scheme",
     [](SchemeUndoTest& t, ModalScript&) {
         t.Select("A");
         t.Run(ID_SCHEME_RENAME);
         t.Type("B");
     },
     "修改方案“A”为“B”",
     {"RenameScheme(A, B, 0)"},
     {"RenameScheme(B, A, 0)"},
     {"B", "  路面[名字：沥青]", "  绿化[名字：草地]", "渲染风格(默认)", "  墙体[名字：砖墙]"}},
    {"copy_a_scheme",
     [](SchemeUndoTest& t, ModalScript&) {
         // The copy takes over the types with their materials, hence one AddSchemeModel for each
         // type of "A" after the AddScheme.
         t.Select("A");
         t.Run(ID_SCHEME_COPY);
         t.Type("鑫");
     },
     "复制方案“鑫”",
     {"AddScheme(鑫, 0)", "AddSchemeModel(鑫, 路面, 1, 0)", "AddSchemeModel(鑫, 绿化, 2, 0)"},
     {"DeleteSchemeModel(鑫, 绿化, 0)", "DeleteSchemeModel(鑫, 路面, 0)", "DeleteScheme(鑫, 0)"},
     {"A", "  路面[名字：沥青]", "  绿化[名字：草地]", "渲染风格(默认)", "  墙体[名字：砖墙]", "鑫",
      "  路面[名字：沥青]", "  绿化[名字：草地]"}},
    {"delete_a_scheme",
     [](SchemeUndoTest& t, ModalScript& s) {
         t.Select("A");
         // Queued before Run, because the question is answered while the command is still
         // executing.
         s.AcceptMessage();  // every model type of the scheme goes with it
         t.Run(ID_SCHEME_DELETE);
     },
     "删除方案“A”",
     {"DeleteSchemeModel(A, 路面, 0)", "DeleteSchemeModel(A, 绿化, 0)", "DeleteScheme(A, 0)"},
     {"AddScheme(A, 0)", "AddSchemeModel(A, 绿化, 2, 0)", "AddSchemeModel(A, 路面, 1, 0)"},
     {"渲染风格(默认)", "  墙体[名字：砖墙]"}},
    {"add_a_model_type",
     [](SchemeUndoTest& t, ModalScript&) {
         // The new type starts with material 1, so its label ends as "鑫[名字：沥青]" and it is listed
         // after the types already there.
         t.Select("A");
         t.Run(ID_SCHEME_MODEL_ADD);
         t.Type("鑫");
     },
     "添加模型材质类型“鑫”",
     {"AddSchemeModel(A, 鑫, 1, 0)"},
     {"DeleteSchemeModel(A, 鑫, 0)"},
     {"A", "  路面[名字：沥青]", "  绿化[名字：草地]", "  鑫[名字：沥青]", "渲染风格(默认)",
      "  墙体[名字：砖墙]"}},
    {"rename_a_model_type",
     [](SchemeUndoTest& t, ModalScript&) {
         t.Select("路面[名字：沥青]");
         t.Run(ID_SCHEME_MODEL_RENAME);
         // The bare name is typed, without the suffix. The host gets a rename of a type as a
         // delete and an add with the same material, so undo has to take back both calls as one
         // step.
         t.Type("道路");
     },
     "模型重命名“路面”为“道路”",
     {"DeleteSchemeModel(A, 路面, 0)", "AddSchemeModel(A, 道路, 1, 0)"},
     {"DeleteSchemeModel(A, 道路, 0)", "AddSchemeModel(A, 路面, 1, 0)"},
     {"A", "  道路[名字：沥青]", "  绿化[名字：草地]", "渲染风格(默认)", "  墙体[名字：砖墙]"}},
    {"delete_a_model_type",
     [](SchemeUndoTest& t, ModalScript&) {
         // Deleting this single type asks no question, so no answer is queued; a leftover answer
         // would make script.Finished fail.
         t.Select("绿化[名字：草地]");
         t.Run(ID_SCHEME_MODEL_DELETE);
     },
     "删除模型材质类型“绿化”",
     {"DeleteSchemeModel(A, 绿化, 0)"},
     {"AddSchemeModel(A, 绿化, 2, 0)"},
     {"A", "  路面[名字：沥青]", "渲染风格(默认)", "  墙体[名字：砖墙]"}},
    {"delete_every_model_type_of_a_scheme",
     [](SchemeUndoTest& t, ModalScript& s) {
         // The same command id as for one type, but with the scheme selected it removes all its
         // types and leaves "A" itself in the tree.
         t.Select("A");
         s.AcceptMessage();
         t.Run(ID_SCHEME_MODEL_DELETE);
     },
     "删除“A”的全部模型材质类型",
     {"DeleteSchemeModel(A, 路面, 0)", "DeleteSchemeModel(A, 绿化, 0)"},
     {"AddSchemeModel(A, 绿化, 2, 0)", "AddSchemeModel(A, 路面, 1, 0)"},
     {"A", "渲染风格(默认)", "  墙体[名字：砖墙]"}},
    {"choose_a_material",
     [](SchemeUndoTest& t, ModalScript& s) {
         t.Select("路面[名字：沥青]");
         // The handler runs when the picker opens inside Run. Selecting the row of material 2 and
         // closing the window is the whole choice; no confirming button is pressed.
         s.OnModal([](QWidget* m) {
             auto* picker = qobject_cast<CDlgFaceStyleManager*>(m);
             ASSERT_NE(picker, nullptr);
             SelectRows(picker, {RowOf(picker, 2)});
             picker->close();
         });
         t.Run(ID_SCHEME_MODEL_MATERIAL);
     },
     "修改关联材质“路面”为“草地”",
     {"SetSchemeModelMaterial(A, 路面, 2, 0)"},
     {"SetSchemeModelMaterial(A, 路面, 1, 0)"},
     {"A", "  路面[名字：草地]", "  绿化[名字：草地]", "渲染风格(默认)", "  墙体[名字：砖墙]"}},
    {"drop_a_material",
     [](SchemeUndoTest& t, ModalScript&) { t.DropMaterial(1, "绿化[名字：草地]"); },
     "修改关联材质“绿化”为“沥青”",
     {"SetSchemeModelMaterial(A, 绿化, 1, 0)"},
     {"SetSchemeModelMaterial(A, 绿化, 2, 0)"},
     {"A", "  路面[名字：沥青]", "  绿化[名字：沥青]", "渲染风格(默认)", "  墙体[名字：砖墙]"}},
};
}  // namespace

// Checks four things after the command and after each undo and redo: the calls made, the tree, the
// host's data and the menu texts.
TEST_P(SchemeUndoTable, TheStepUndoesAndRedoesThroughTheHostAndTheTreeFollows)
{
    const UndoCase& c = GetParam();
    OpenWindow();
    ASSERT_EQ(Labels(tree), kShown);
    // Taken from the host and not from the tree, so a type that came back with another material is
    // noticed.
    const Strings before = SchemeLines(host.schemes);
    {
        // This script ends with its block, so questions answered for the command are not counted
        // among the messages of the undo and redo below.
        ModalScript script;
        c.run(*this, script);
        EXPECT_TRUE(script.Finished());
    }
    EXPECT_EQ(HostChanges(), c.done);
    EXPECT_EQ(Labels(tree), c.shown);
    const Strings after = SchemeLines(host.schemes);
    // The entry is the word for undo, a space and the step, as in "撤销 添加方案“鑫”". With nothing to
    // undo it is the bare word.
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), std::string("撤销 ") + c.step);
    EXPECT_TRUE(EntryEnabled(ID_HISTORY_UNDO));
    EXPECT_EQ(EntryText(ID_HISTORY_REDO), "重做");
    EXPECT_FALSE(EntryEnabled(ID_HISTORY_REDO));

    ModalScript script;  // a refusal would show its message here
    // The second round shows that a redo leaves the history in a state from which the same step
    // can be undone again.
    for (int round = 0; round < 2; ++round) {
        // Without clearing, the calls of the previous step would still be in the list compared
        // below.
        host.ClearCalls();
        Undo();
        EXPECT_EQ(HostChanges(), c.undone) << round;
        EXPECT_EQ(Labels(tree), kShown) << round;
        EXPECT_EQ(SchemeLines(host.schemes), before) << round;  // every model type back with its material
        EXPECT_EQ(EntryText(ID_HISTORY_REDO), std::string("重做 ") + c.step);
        EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销");

        host.ClearCalls();
        Redo();
        EXPECT_EQ(HostChanges(), c.done) << round;
        EXPECT_EQ(Labels(tree), c.shown) << round;
        EXPECT_EQ(SchemeLines(host.schemes), after) << round;
        EXPECT_EQ(EntryText(ID_HISTORY_UNDO), std::string("撤销 ") + c.step);
    }
    EXPECT_EQ(MessageTexts(script), Strings{});
    EXPECT_EQ(script.unexpected, 0);
}

// The cases run under names such as
// Commands/SchemeUndoTable.TheStepUndoesAndRedoesThroughTheHostAndTheTreeFollows/add_a_scheme.
INSTANTIATE_TEST_SUITE_P(Commands, SchemeUndoTable, ::testing::ValuesIn(kCases), CaseName);

namespace {
// An undo that must not go through. Empty calls mean that the step was turned down before the host
// was asked; a listed call was made and refused.
struct RefusalCase {
    const char* what;
    std::function<void(RecordingHost&)> meanwhile;  // between the delete and its undo
    const char* message;
    Strings calls;  // the host's changes the undo makes
    Strings shown;  // the tree after the refusal: the host's schemes
};

class SchemeRefusalTable : public SchemeUndoTest, public ::testing::WithParamInterface<RefusalCase> {};

// Shared by both refusal suites.
std::string RefusalName(const ::testing::TestParamInfo<RefusalCase>& param) { return param.param.what; }

// The message has three lines: the step, the reason and the note that the history was cleared. The
// two constants differ in the reason alone.
const char* const kHostRefused = "无法撤销：删除模型材质类型“绿化”\n场景没有接受这一步的操作。\n撤销记录已清空。";
const char* const kSceneChanged =
    "无法撤销：删除模型材质类型“绿化”\n场景已改变，这一步涉及的内容已不同于当时。\n撤销记录已清空。";

// Each case is the undo of deleting 绿化 from "A". The first lets the host refuse the add; the
// others change the host's data so that the type exists again, its scheme is gone or a library
// record is gone, and there no call is made.
const RefusalCase kRefusals[] = {
    {"the_host_refuses",
     [](RecordingHost& h) { h.Fail("AddSchemeModel"); },
     kHostRefused,
     {"AddSchemeModel(A, 绿化, 2, 0)"},
     {"A", "  路面[名字：沥青]", "渲染风格(默认)", "  墙体[名字：砖墙]"}},
    {"the_type_came_back_meanwhile",
     [](RecordingHost& h) { h.schemes["A"].m_modelMaterials["绿化"] = "沥青"; },
     kSceneChanged,
     {},
     {"A", "  路面[名字：沥青]", "  绿化[名字：沥青]", "渲染风格(默认)", "  墙体[名字：砖墙]"}},
    {"the_scheme_went_meanwhile",
     [](RecordingHost& h) { h.schemes.erase("A"); },
     kSceneChanged,
     {},
     {"渲染风格(默认)", "  墙体[名字：砖墙]"}},
    {"the_material_went_meanwhile",
     [](RecordingHost& h) { h.library.pop_back(); },
     kSceneChanged,
     {},
     {"A", "  路面[名字：沥青]", "渲染风格(默认)", "  墙体[名字：砖墙]"}},
};
}  // namespace

TEST_P(SchemeRefusalTable, ARefusedUndoSaysWhyKeepsWhatTheHostHasAndClearsTheHistory)
{
    const RefusalCase& c = GetParam();
    OpenWindow();
    // Renaming to "B" and back leaves two older steps while the scheme is called "A" again, as the
    // expected calls need.
    Select("A");
    Run(ID_SCHEME_RENAME);
    Type("B");  // an older step
    Select("B");
    Run(ID_SCHEME_RENAME);
    Type("A");
    Select("绿化[名字：草地]");
    Run(ID_SCHEME_MODEL_DELETE);
    // Changes the host directly, so the undo meets a scene that differs from the one its step was
    // made in.
    c.meanwhile(host);
    host.ClearCalls();
    ModalScript script;
    script.AcceptMessage();
    Undo();
    EXPECT_EQ(MessageTexts(script), Strings{c.message});
    EXPECT_EQ(HostChanges(), c.calls);
    // Lifts the refusal, or the type added at the end would be refused as well and leave no step.
    host.failing.clear();
    EXPECT_EQ(Labels(tree), c.shown);
    // Nothing older can be undone against this scene, nothing redone.
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销");
    EXPECT_FALSE(EntryEnabled(ID_HISTORY_UNDO));
    EXPECT_EQ(EntryText(ID_HISTORY_REDO), "重做");
    EXPECT_FALSE(EntryEnabled(ID_HISTORY_REDO));
    host.ClearCalls();
    // Pressing the key with an empty history must not reach the host.
    Undo();
    EXPECT_EQ(HostChanges(), Strings{});
    // The history works on from here.
    Select("渲染风格(默认)");
    // The default scheme is used because it is present in all the cases, while "A" is gone in one.
    Run(ID_SCHEME_MODEL_ADD);
    Type("鑫");
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销 添加模型材质类型“鑫”");
}

INSTANTIATE_TEST_SUITE_P(Refusals, SchemeRefusalTable, ::testing::ValuesIn(kRefusals), RefusalName);

// The refused step goes the other way here. The tree stays as the undo left it, and both entries
// lose their step.
TEST_F(SchemeUndoTest, ARefusedRedoSaysSoAndLosesNothing)
{
    OpenWindow();
    Select("A");
    Run(ID_SCHEME_RENAME);
    Type("B");
    Undo();
    ASSERT_EQ(Labels(tree), kShown);
    // Set after the undo, which calls RenameScheme too and has to succeed.
    host.Fail("RenameScheme");
    ModalScript script;
    script.AcceptMessage();
    Redo();
    EXPECT_EQ(MessageTexts(script),
              Strings{"无法重做：修改方案“A”为“B”\n场景没有接受这一步的操作。\n撤销记录已清空。"});
    EXPECT_EQ(Labels(tree), kShown);
    EXPECT_EQ(EntryText(ID_HISTORY_REDO), "重做");
    EXPECT_FALSE(EntryEnabled(ID_HISTORY_REDO));
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销");
    EXPECT_FALSE(EntryEnabled(ID_HISTORY_UNDO));
}

// Goes through commands that ask, warn or call the host without producing a step, and looks at the
// history once at the end.
TEST_F(SchemeUndoTest, CommandsThatChangeNothingInTheHostAreNoSteps)
{
    OpenWindow();
    ModalScript script;
    Select("A");
    Run(ID_SCHEME_RENAME);
    Type("A");  // the name it had
    Select("路面[名字：沥青]");
    Run(ID_SCHEME_MODEL_RENAME);
    Type("路面");
    // The script's answers are used in the order queued: this picker, then the warning of the
    // drop, then that of the protected scheme.
    script.OnModal([](QWidget* m) {
        auto* picker = qobject_cast<CDlgFaceStyleManager*>(m);
        ASSERT_NE(picker, nullptr);
        SelectRows(picker, {RowOf(picker, 1)});  // the material it has
        picker->close();
    });
    Select("路面[名字：沥青]");
    Run(ID_SCHEME_MODEL_MATERIAL);
    script.AcceptMessage();
    // Material 2 is what 绿化 already has, so a message appears and no call is made.
    DropMaterial(2, "绿化[名字：草地]");
    script.AcceptMessage();
    Select("渲染风格(默认)");
    Run(ID_SCHEME_RENAME);
    // Reaches the host but is not something undo could reverse.
    Run(ID_SCHEME_UPDATE_SCENE);
    // Refused by the host: nothing to take back either.
    host.Fail("AddScheme");
    Run(ID_SCHEME_ADD);
    Type("鑫");
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(MessageTexts(script), (Strings{"节点已经应用了此材质！", "系统默认方案，不允许修改！"}));
    // The refused AddScheme is listed because the host records a call before its outcome matters
    // here. The two renames, the picker and the drop left nothing.
    EXPECT_EQ(HostChanges(), (Strings{"UpdateScene(0)", "AddScheme(鑫, 0)"}));
    EXPECT_FALSE(History().Stack().canUndo());
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销");
    EXPECT_FALSE(EntryEnabled(ID_HISTORY_UNDO));
}

TEST_F(SchemeUndoTest, UndoUpdatesTheSceneOrLeavesItToUpdateAsTheCommandDoes)
{
    // Automatic update: each undo and redo updates the scene after its changes.
    WriteSetting(kSection, "m_bAutoReloadScene", "1");
    OpenWindow();
    Select("绿化[名字：草地]");
    Run(ID_SCHEME_MODEL_DELETE);
    // One update follows the change, and undo and redo below must keep that order.
    EXPECT_EQ(HostChanges(), (Strings{"DeleteSchemeModel(A, 绿化, 0)", "UpdateScene(0)"}));
    host.ClearCalls();
    Undo();
    EXPECT_EQ(HostChanges(), (Strings{"AddSchemeModel(A, 绿化, 2, 0)", "UpdateScene(0)"}));
    host.ClearCalls();
    Redo();
    EXPECT_EQ(HostChanges(), (Strings{"DeleteSchemeModel(A, 绿化, 0)", "UpdateScene(0)"}));
    CDlgRenderStyleManager::Instance(true, false, nullptr);  // the history outlives the window

    // Without it, an undo after the scene was updated leaves the scene to update on closing.
    WriteSetting(kSection, "m_bAutoReloadScene", "0");
    // The new window reads the changed setting, and its history still ends with the redone
    // deletion.
    OpenWindow();
    // Brings the scene up to date first, so that the question on closing can be put down to the
    // undo.
    Run(ID_SCHEME_UPDATE_SCENE);
    host.ClearCalls();
    Undo();
    EXPECT_EQ(HostChanges(), (Strings{"AddSchemeModel(A, 绿化, 2, 0)"}));
    ModalScript script;
    script.AcceptMessage();
    w->close();
    EXPECT_EQ(MessageTexts(script), Strings{"配材已经更改，是否更新场景？"});
    // The calls were last cleared before the undo, so its add is still listed ahead of the update
    // made on closing.
    EXPECT_EQ(HostChanges(), (Strings{"AddSchemeModel(A, 绿化, 2, 0)", "UpdateScene(0)"}));
}

TEST_F(SchemeUndoTest, UndoingASchemeDeleteBringsBackTheTypesTheTreeDidNotShow)
{
    WriteSetting(kSection, "m_bDisplayUsedInScene", "1");
    // Set before the window opens, because the tree is filtered while it is built. 绿化 and the
    // default scheme are not in use and so are not shown.
    host.usedSchemeModels = {{"A", "路面"}};
    OpenWindow();
    ASSERT_EQ(Labels(tree), (Strings{"A", "  路面[名字：沥青]"}));
    const Strings before = SchemeLines(host.schemes);
    ModalScript script;
    script.AcceptMessage();  // in use: asked with an empty caption
    Select("A");
    Run(ID_SCHEME_DELETE);
    // The hidden 绿化 gets no delete call of its own; it disappears with its scheme.
    ASSERT_EQ(HostChanges(), (Strings{"DeleteSchemeModel(A, 路面, 0)", "DeleteScheme(A, 0)"}));
    host.ClearCalls();
    Undo();
    // Undo must restore from what the host held, not from the tree: 绿化 returns with material 2
    // although the command never named it.
    EXPECT_EQ(HostChanges(),
              (Strings{"AddScheme(A, 0)", "AddSchemeModel(A, 绿化, 2, 0)", "AddSchemeModel(A, 路面, 1, 0)"}));
    EXPECT_EQ(SchemeLines(host.schemes), before);
    EXPECT_EQ(Labels(tree), (Strings{"A", "  路面[名字：沥青]"}));
    host.ClearCalls();
    Redo();
    // The type the tree did not show goes with the scheme, as it did.
    EXPECT_EQ(HostChanges(), (Strings{"DeleteSchemeModel(A, 路面, 0)", "DeleteScheme(A, 0)"}));
    EXPECT_EQ(Labels(tree), Strings{});
}

TEST_F(SchemeUndoTest, TheKeysLeaveALabelEditorToItsOwnUndo)
{
    OpenWindow();
    // Puts a step in the history that a stray Ctrl+Z would take back.
    Select("绿化[名字：草地]");
    Run(ID_SCHEME_MODEL_DELETE);
    Select("A");
    Run(ID_SCHEME_RENAME);
    QLineEdit* editor = Editor(tree);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ActivateWindow(w, editor));
    // Gives the editor a change of its own to undo.
    QTest::keyClicks(editor, QStringLiteral("x"));
    host.ClearCalls();
    // Sent straight to the editor, since the Undo helper would focus the tree first.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(HostChanges(), Strings{});  // the deletion stays
    EXPECT_EQ(Editor(tree), editor);
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销 删除模型材质类型“绿化”");
    // Ends the edit without the typed text before the fixture tears the window down.
    Press(editor, Qt::Key_Escape);
}

namespace {
const char* const kCopyRefusedByHost = "无法撤销：复制方案“鑫”\n场景没有接受这一步的操作。\n撤销记录已清空。";
const char* const kCopySceneChanged =
    "无法撤销：复制方案“鑫”\n场景已改变，这一步涉及的内容已不同于当时。\n撤销记录已清空。";

// A step of several changes: undoing a copy takes its types away, then the scheme.
const RefusalCase kCopyRefusals[] = {
    // Checked before the first call: the types that still hold are not taken either.
    {"a_type_of_the_copy_was_renamed_meanwhile",
     [](RecordingHost& h) {
         // Gives the copy 道路 in place of 路面 with the same material. 绿化 could still be deleted, yet
         // no call may be made.
         h.schemes["鑫"].m_modelMaterials.erase("路面");
         h.schemes["鑫"].m_modelMaterials["道路"] = "沥青";
     },
     kCopySceneChanged,
     {},
     {"A", "  路面[名字：沥青]", "  绿化[名字：草地]", "渲染风格(默认)", "  墙体[名字：砖墙]", "鑫",
      "  道路[名字：沥青]", "  绿化[名字：草地]"}},
    // Refused half way: what the host took stays taken, and the tree shows it.
    {"the_host_refuses_the_scheme",
     [](RecordingHost& h) { h.Fail("DeleteScheme"); },
     kCopyRefusedByHost,
     {"DeleteSchemeModel(鑫, 绿化, 0)", "DeleteSchemeModel(鑫, 路面, 0)", "DeleteScheme(鑫, 0)"},
     {"A", "  路面[名字：沥青]", "  绿化[名字：草地]", "渲染风格(默认)", "  墙体[名字：砖墙]", "鑫"}},
};

// A class of its own gives this suite its own test body, while the case type and the name function
// are reused.
class SchemeCopyRefusalTable : public SchemeUndoTest, public ::testing::WithParamInterface<RefusalCase> {};
}  // namespace

TEST_P(SchemeCopyRefusalTable, AStepOfSeveralChangesIsCheckedWholeAndStopsAtTheFirstRefusal)
{
    const RefusalCase& c = GetParam();
    OpenWindow();
    Select("A");
    Run(ID_SCHEME_COPY);
    Type("鑫");
    c.meanwhile(host);
    host.ClearCalls();
    ModalScript script;
    script.AcceptMessage();
    Undo();
    EXPECT_EQ(MessageTexts(script), Strings{c.message});
    // When the host refuses the scheme, three calls are listed: two that took effect and the
    // refused one, after which nothing further is sent.
    EXPECT_EQ(HostChanges(), c.calls);
    EXPECT_EQ(Labels(tree), c.shown);
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销");
    EXPECT_EQ(EntryText(ID_HISTORY_REDO), "重做");
}

INSTANTIATE_TEST_SUITE_P(Refusals, SchemeCopyRefusalTable, ::testing::ValuesIn(kCopyRefusals), RefusalName);
