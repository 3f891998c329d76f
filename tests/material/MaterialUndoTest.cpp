// Undo and redo of the material manager's edits, driven as a user does: the command from the menu
// with its dialogs answered, then Ctrl+Z and Ctrl+Shift+Z on the window. Deleted texture files go
// to a trash of the test's own (XDG_DATA_HOME).
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "HistoryResources.h"
#include "MaterialFixture.h"
#include "MaterialResources.h"
#include "frame/ModuleHistory.h"
#include "material/CDlgFaceManagerMltDeL.h"
#include "material/CDlgObjectSetting_Material.h"
#include "material/MaterialListModel.h"
#include "platform/FileOps.h"
#include "platform/MenuTable.h"
#include "support/HostRecords.h"
#include "support/TestSupport.h"

namespace {
// Plays one edit of the material manager's window at a time, then undoes and redoes it, and
// compares four traces: the recorded host calls, the list's labels, the texture folder's files and
// the text of the history entries. MaterialUndoTest sets up two materials, the pictures to choose
// from and the window; the rows of kEditCases supply the commands with their expected traces, and
// the parameterised test runs them. The single tests after it cover new ids, a file in the way,
// refused steps, an unusable trash and scene updates. Answers to dialogs are queued in a
// ModalScript before the command that opens them, and the recorded calls are cleared before a key
// press so that the comparison covers that step alone.
std::string CaseName(std::string what)
{
    // GoogleTest accepts letters, digits and underscores in a case name, so "rename in place"
    // becomes "rename_in_place". The cast keeps isalnum defined for bytes above 127.
    for (char& ch : what)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return what;
}

// The editor: name typed (unless null), picture chosen (unless empty), OK pressed.
std::function<void(QWidget*)> Editor(const char* name, QString picture = QString())
{
    // Captured by value, since the function runs later, when the dialog opens. The name is copied
    // as a pointer, so its text must live until then; the callers pass literals.
    return [=](QWidget* w) {
        auto* editor = qobject_cast<CDlgObjectSetting_Material*>(w);
        ASSERT_TRUE(editor);
        if (name) editor->findChild<QLineEdit*>(IdName(IDC_EDIT_NAME))->setText(FromGbk(name));
        // Setting the field stands in for the file chooser; the path goes in as GBK bytes.
        if (!picture.isEmpty()) editor->m_strNewTexturePath = ToGbk(picture);
        editor->findChild<QPushButton*>(IdName(IDOK))->click();
    };
}
std::function<void(QWidget*)> ConfirmReminder()
{
    return [](QWidget* w) {
        ASSERT_TRUE(qobject_cast<CDlgFaceManagerMltDeL*>(w));
        w->findChild<QPushButton*>(IdName(IDOK))->click();
    };
}

// The host calls that change the library or the schemes, as text.
std::vector<std::string> EditCalls(const RecordingHost& host)
{
    std::vector<std::string> out;
    // Reads such as GetTextureFolder are left out, so the expected lists hold writes and stay
    // valid when a command merely asks the host more questions.
    for (const HostCall& c : host.calls)
        if (c.op == "AddMaterial" || c.op == "UpdateMaterial" || c.op == "DeleteMaterial" ||
            c.op == "AddSchemeModel" || c.op == "SetSchemeModelMaterial" || c.op == "UpdateScene")
            out.push_back(c.Text());
    return out;
}
}  // namespace

// The members are public because the table's lambdas reach the fixture from outside, through a
// reference; the using-declaration opens ChosenPath to them as well.
class MaterialUndoTest : public MaterialFixture {
public:
    using MaterialFixture::ChosenPath;

    // The base's SetUp comes first, since the steps below need its folder and host. The trash is
    // redirected before any command can delete a file.
    void SetUp() override
    {
        MaterialFixture::SetUp();
        m_oldData = qgetenv("XDG_DATA_HOME");
        QDir().mkpath(m_dir.path() + "/data");
        qputenv("XDG_DATA_HOME", (m_dir.path() + "/data").toLocal8Bit());
        // The history is reached through a global function and not owned by the fixture, so steps
        // from an earlier test must go before this one starts.
        History().Clear();
        WritePicture("brick.png", Qt::red);
        WritePicture("grass.png", Qt::green);
        // A file without extension that bears a material's name. An in-place rename moves it
        // along, while the editor's modify and the delete leave it; the table's file lists show
        // the difference.
        WriteBytes("砖墙", "named after the material");
        // In the expected calls these two appear as ids 1 and 2, and materials the host makes
        // later count up from 1000.
        brick = AddLibraryMaterial("砖墙", "brick.png");
        grass = AddLibraryMaterial("草地", "grass.png");
        // These go outside the texture folder, so a command that uses them has to copy them in;
        // neither name is in kStartFiles.
        WriteChosenPicture("stone.png", Qt::blue);
        WriteChosenPicture("sky.png", Qt::cyan);
        // The window in the material manager's slot, where the other windows find it.
        manager = CDlgFaceStyleManager::Instance(false, false, nullptr);
        ASSERT_NE(manager, nullptr);
        // Drops the calls recorded while the library was filled and the window opened.
        host.ClearCalls();
    }
    void TearDown() override
    {
        CDlgFaceStyleManager::Instance(true, false, nullptr);
        History().Clear();
        qputenv("XDG_DATA_HOME", m_oldData);
    }

    // Checks that the action is enabled first, because trigger() on a disabled action does nothing
    // and the test would fail later for no visible reason.
    void RunMenu(int id)
    {
        QAction* a = FindMenuAction(manager, id);
        ASSERT_NE(a, nullptr) << id;
        ASSERT_TRUE(a->isEnabled()) << id;
        a->trigger();
    }
    void SelectLabel(const std::string& label)
    {
        // Takes the first row with that label. Without a match the test fails here, instead of
        // running the command on an old selection.
        for (int i = 0; i < manager->ListModel()->Count(); ++i)
            if (Labels()[static_cast<size_t>(i)] == label) return Select(*manager, {i});
        ADD_FAILURE() << label;
    }
    std::vector<std::string> Labels() const
    {
        // Reads column 0 through the view's model, so the comparison covers what the window shows,
        // in its order, and not what the host holds.
        std::vector<std::string> out;
        QAbstractItemModel* model = manager->CurrentView()->model();
        for (int i = 0; i < model->rowCount(); ++i) out.push_back(Gbk(model->index(i, 0).data().toString()));
        return out;
    }
    // The texture folder's files.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> out;
        for (const QString& f : QDir(NativePath(m_folder)).entryList(QDir::Files, QDir::Name))
            out.push_back(Gbk(f));
        return out;
    }
    // The desktop trash keeps its files under Trash/files in the data folder. Before the first
    // deletion the folder is missing and the list is empty.
    QStringList InTrash() const { return QDir(m_dir.path() + "/data/Trash/files").entryList(QDir::Files); }
    // The standard keys, typed where the focus is in the window.
    void Press(bool undo)
    {
        // A key sequence reaches the window's shortcuts only while it is active. The events are
        // processed afterwards so that updates queued by the step are done before the checks.
        ASSERT_TRUE(ActivateWindow(manager));
        PressKey(Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::processEvents();
    }
    std::string EntryText(int id)
    {
        QAction* a = FindMenuAction(manager, id);
        // Sends the signal that opening the menu would send, so that an entry whose text is set at
        // that moment is current when read. The action's parent must be a QMenu.
        emit qobject_cast<QMenu*>(a->parent())->aboutToShow();
        return Gbk(a->text());
    }
    // Renames the item in place: F2 opens the label editor, Enter commits.
    void RenameInPlace(const std::string& label, const char* name)
    {
        SelectLabel(label);
        ASSERT_TRUE(ActivateWindow(manager, manager->CurrentView()));
        PressKey(Qt::Key_F2);
        // Item views create their label editor as a child of the viewport, so it is looked for
        // there and not in the window.
        auto* editor = manager->CurrentView()->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(FromGbk(name));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

    CDlgFaceStyleManager* manager = nullptr;
    int brick = 0, grass = 0;
    QByteArray m_oldData;
};

// A row of the table. The field what gives the test its name and also picks the exceptions for
// "modify" and "delete" in the test body, so renaming such a row changes what is checked; step is
// the history text without its leading undo or redo word.
struct EditCase {
    const char* what;
    std::function<void(MaterialUndoTest&, ModalScript&)> run;
    const char* step;
    std::vector<std::string> labels, files;  // after the command (the redo leaves the same)
    std::vector<std::string> undoCalls, redoCalls;
};

// GoogleTest finds this by argument type and prints the row's name in a failure; otherwise it
// would dump the struct's raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.what; }

class MaterialUndoTable : public MaterialUndoTest, public ::testing::WithParamInterface<EditCase> {};

const std::vector<std::string> kStartLabels = {"砖墙", "草地"};
// SetUp above does not write default.jpg; it is already there from the base fixture.
const std::vector<std::string> kStartFiles = {"default.jpg", "brick.png", "grass.png", "砖墙"};

std::vector<std::string> Sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

const EditCase kEditCases[] = {
    {"add",
     [](MaterialUndoTest& t, ModalScript& s) {
         // The chosen stone.png is stored as User_0.png, and the redo has to bring it back under
         // that same name.
         s.OnModal(Editor("石材", t.ChosenPath("stone.png")));
         t.RunMenu(ID_MTL_ADD);
     },
     "添加材质“石材”",
     {"砖墙", "草地", "石材"},
     {"default.jpg", "brick.png", "grass.png", "砖墙", "User_0.png"},
     {"DeleteMaterial(1000, 0)"},
     {"AddMaterial(石材, User_0.png, 0)"}},
    {"copy",
     [](MaterialUndoTest& t, ModalScript& s) {
         t.SelectLabel("砖墙");
         // Null keeps the proposed name 砖墙_0. The copy gets a picture of its own, User_0.png, so
         // undoing it leaves brick.png alone.
         s.OnModal(Editor(nullptr));
         t.RunMenu(ID_MTL_COPY);
     },
     "复制材质“砖墙_0”",
     {"砖墙", "草地", "砖墙_0"},
     {"default.jpg", "brick.png", "grass.png", "砖墙", "User_0.png"},
     {"DeleteMaterial(1000, 0)"},
     {"AddMaterial(砖墙_0, User_0.png, 0)"}},
    {"modify",
     [](MaterialUndoTest& t, ModalScript& s) {
         t.SelectLabel("砖墙");
         // The material keeps id 1, so undo and redo are both updates. User_0.png takes the place
         // of brick.png, which leaves the folder and has to return with the undo.
         s.OnModal(Editor("红砖", t.ChosenPath("stone.png")));
         t.RunMenu(ID_MTL_MODIFY);
     },
     "修改材质“红砖”",
     {"红砖", "草地"},
     {"default.jpg", "grass.png", "砖墙", "User_0.png"},
     {"UpdateMaterial(1, 砖墙, brick.png, 0)"},
     {"UpdateMaterial(1, 红砖, User_0.png, 0)"}},
    {"rename in place",
     [](MaterialUndoTest& t, ModalScript&) { t.RenameInPlace("砖墙", "石墙"); },
     "修改材质名“砖墙”为“石墙”",
     {"石墙", "草地"},
     {"default.jpg", "brick.png", "grass.png", "石墙"},
     {"UpdateMaterial(1, 砖墙, brick.png, 0)"},
     {"UpdateMaterial(1, 石墙, brick.png, 0)"}},
    {"delete",
     [](MaterialUndoTest& t, ModalScript& s) {
         t.SelectLabel("砖墙");
         // The command deletes id 1, but the redo deletes id 1000, because the undo has made the
         // material anew in between.
         s.OnModal(ConfirmReminder());
         t.RunMenu(ID_MTL_DELETE);
     },
     "删除材质“砖墙”",
     {"草地"},
     {"default.jpg", "grass.png", "砖墙"},
     // The host makes it again under a new id, at the end of the library.
     {"AddMaterial(砖墙, brick.png, 0)"},
     {"DeleteMaterial(1000, 0)"}},
    {"pictures dropped",
     [](MaterialUndoTest& t, ModalScript&) {
         QAbstractItemView* list = t.manager->CurrentView();
         // Two files in one drop make one step, named after the first new material with a count of
         // 2. The undo takes them away in reverse order, 1001 before 1000.
         DropFiles(list, {t.ChosenPath("stone.png"), t.ChosenPath("sky.png")},
                   list->visualRect(list->model()->index(0, 0)).center());
         // The pictures may be added after the drop call has returned, so this waits for two old
         // and two new rows.
         WaitUntil([&] { return t.manager->ListModel()->Count() == 4; });
     },
     "添加材质“新建材质_0”等2种",
     {"砖墙", "草地", "新建材质_0", "新建材质_1"},
     {"default.jpg", "brick.png", "grass.png", "砖墙", "User_0.png", "User_1.png"},
     {"DeleteMaterial(1001, 0)", "DeleteMaterial(1000, 0)"},
     {"AddMaterial(新建材质_0, User_0.png, 0)", "AddMaterial(新建材质_1, User_1.png, 0)"}},
};

// Runs a row as command, undo and redo. The state after the redo must equal the state after the
// command, and the undo must restore the start apart from the order after a delete.
TEST_P(MaterialUndoTable, UndoneAndRedoneThroughTheHostWithTheListAndTheFiles)
{
    const EditCase& c = GetParam();
    {
        ModalScript script;
        c.run(*this, script);
        // Checks that the queued answers were used up and that no dialog came without one.
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(script.unexpected, 0);
    }
    EXPECT_EQ(Labels(), c.labels);
    EXPECT_EQ(Files(), Sorted(c.files));
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), std::string("撤销 ") + c.step);

    host.ClearCalls();
    Press(true);
    EXPECT_EQ(EditCalls(host), c.undoCalls);
    std::vector<std::string> undoneLabels = kStartLabels;
    // The material made again goes to the end of the library, so here the undo brings back both
    // labels in swapped order.
    if (std::string(c.what) == "delete") undoneLabels = {"草地", "砖墙"};
    EXPECT_EQ(Labels(), undoneLabels);
    EXPECT_EQ(Files(), Sorted(kStartFiles));
    EXPECT_EQ(EntryText(ID_HISTORY_REDO), std::string("重做 ") + c.step);

    host.ClearCalls();
    Press(false);
    EXPECT_EQ(EditCalls(host), c.redoCalls);
    EXPECT_EQ(Labels(), c.labels);
    EXPECT_EQ(Files(), Sorted(c.files));
    // For add, copy and drop, the redo takes the pictures back out of the trash, which leaves it
    // empty. Modify and delete may leave brick.png there, since their redo removes it again.
    EXPECT_TRUE(InTrash().isEmpty() || std::string(c.what) == "modify" || std::string(c.what) == "delete");
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), std::string("撤销 ") + c.step);
}

INSTANTIATE_TEST_SUITE_P(Commands, MaterialUndoTable, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& p) { return CaseName(p.param.what); });

// Two steps on one material, a modify and then a delete. Undoing the delete gives it id 1000, and
// the modify recorded for id 1 must then work on 1000 in both directions.
TEST_F(MaterialUndoTest, ADeletedMaterialComesBackWithItsBindingsAndEveryStepFollowsItsNewId)
{
    host.schemes["道路方案"].m_strText = "道路方案";
    // The host takes the bindings with the material, and someone binds it while the reminder is open.
    host.hooks["DeleteMaterial"] = [&] { host.schemes["道路方案"].m_modelMaterials.erase("路面"); };
    {
        ModalScript script;
        SelectLabel("砖墙");
        // Keeps the name and changes the picture, so the delete's undo must restore User_0.png,
        // and brick.png returns with the modify's undo.
        script.OnModal(Editor(nullptr, ChosenPath("stone.png")));
        RunMenu(ID_MTL_MODIFY);
        SelectLabel("砖墙");
        script.OnModal([&](QWidget* w) {
            // Bound after the command has started but before it is confirmed. The undo can restore
            // this binding only if the command reads the bindings after the reminder closes.
            host.schemes["道路方案"].m_modelMaterials["路面"] = "砖墙";
            ConfirmReminder()(w);
        });
        RunMenu(ID_MTL_DELETE);
        EXPECT_TRUE(script.Finished());
    }
    EXPECT_TRUE(host.schemes["道路方案"].m_modelMaterials.empty());
    host.ClearCalls();
    Press(true);  // the delete
    Press(true);  // the modify, on the material as the host made it again
    EXPECT_EQ(EditCalls(host), (std::vector<std::string>{"AddMaterial(砖墙, User_0.png, 0)",
                                                         "AddSchemeModel(道路方案, 路面, 1000, 0)",
                                                         "UpdateMaterial(1000, 砖墙, brick.png, 0)"}));
    EXPECT_EQ(host.schemes["道路方案"].m_modelMaterials["路面"], "砖墙");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"草地", "砖墙"}));
    EXPECT_EQ(Files(), Sorted(kStartFiles));
    host.ClearCalls();
    // Without the hook the host no longer drops bindings by itself during the redo.
    host.hooks.clear();
    Press(false);
    Press(false);
    EXPECT_EQ(EditCalls(host),
              (std::vector<std::string>{"UpdateMaterial(1000, 砖墙, User_0.png, 0)", "DeleteMaterial(1000, 0)"}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"草地"}));
}

TEST_F(MaterialUndoTest, AFileOfTheNameAppearedSinceRefusesTheUndoAndKeepsBoth)
{
    {
        ModalScript script;
        SelectLabel("砖墙");
        script.OnModal(ConfirmReminder());
        RunMenu(ID_MTL_DELETE);
    }
    // The delete has moved the old brick.png to the trash; this one now occupies the name that the
    // undo needs.
    WriteBytes("brick.png", "a new file of that name");
    host.ClearCalls();
    // A new script for the refusal message; the one for the reminder has ended with its block.
    ModalScript script;
    script.AcceptMessage();
    Press(true);
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text, "无法撤销：删除材质“砖墙”\n无法恢复文件“" + TexturePath("brick.png") +
                                           "”：已有同名文件。\n撤销记录已清空。");
    // The refusal comes before the host is asked to change anything, so the material does not
    // return without its picture.
    EXPECT_EQ(EditCalls(host), std::vector<std::string>{});
    EXPECT_EQ(InTrash().size(), 1);  // the old picture waits there
    QFile kept(NativePath(TexturePath("brick.png")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "a new file of that name");
    // A refused step empties the history in both directions, and the undo entry falls back to its
    // bare word.
    EXPECT_FALSE(History().Stack().canUndo());
    EXPECT_FALSE(History().Stack().canRedo());
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"草地"}));
}

TEST_F(MaterialUndoTest, AStepTheSceneOrTheHostNoLongerAllowsIsRefusedAndTheHistoryCleared)
{
    struct Case {
        const char* what;
        // Runs between the command and its undo, to make the undo impossible in one particular
        // way.
        std::function<void()> meanwhile;
        const char* reason;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"renamed behind the manager",
         [&] { host.library.back().m_strName = "别名"; },
         "场景已改变，这一步涉及的内容已不同于当时。",
         {}},
        {"refused by the host", [&] { host.Fail("DeleteMaterial"); }, "场景没有接受这一步的操作。", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            ModalScript script;
            script.OnModal(Editor("石材"));
            RunMenu(ID_MTL_ADD);
        }
        c.meanwhile();
        const std::vector<MaterialRecord> before = host.library;
        host.ClearCalls();
        ModalScript script;
        script.AcceptMessage();
        Press(true);
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_EQ(script.messages[0].text,
                  std::string("无法撤销：添加材质“石材”\n") + c.reason + "\n撤销记录已清空。");
        EXPECT_EQ(host.library.size(), before.size());  // nothing the user has is lost
        EXPECT_FALSE(History().Stack().canUndo());
        EXPECT_FALSE(History().Stack().canRedo());
        // Back to the two starting materials, with the host accepting deletions again, so that the
        // next case starts alike.
        host.Heal("DeleteMaterial");
        host.library.resize(2);
        manager->ReloadMaterialList();
    }
}

TEST_F(MaterialUndoTest, WithoutAUsableTrashTheDeleteSaysSoAndItsUndoBringsTheMaterialBack)
{
    // A plain file where the path needs a folder: nothing can be created below it, so the trash
    // cannot be set up.
    QFile blocker(m_dir.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", (m_dir.path() + "/blocker/data").toLocal8Bit());
    {
        ModalScript script;
        SelectLabel("砖墙");
        script.OnModal(ConfirmReminder());
        RunMenu(ID_MTL_DELETE);
    }
    EXPECT_FALSE(FileExists(TexturePath("brick.png")));
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "撤销 删除材质“砖墙”（贴图文件已彻底删除，无法恢复）");
    host.ClearCalls();
    Press(true);
    // The material returns even though its picture is gone for good; the note in the entry's text
    // has told the user so beforehand.
    EXPECT_EQ(EditCalls(host), std::vector<std::string>{"AddMaterial(砖墙, brick.png, 0)"});
    EXPECT_EQ(Labels(), (std::vector<std::string>{"草地", "砖墙"}));

    // The picture an add copied in, deleted by its undo: the redo says it cannot bring it back.
    {
        ModalScript script;
        script.OnModal(Editor("石材", ChosenPath("stone.png")));
        RunMenu(ID_MTL_ADD);
    }
    EXPECT_TRUE(FileExists(TexturePath("User_0.png")));
    // Here the undo is what deletes a picture for good, so the note moves to the redo entry.
    Press(true);
    EXPECT_FALSE(FileExists(TexturePath("User_0.png")));
    EXPECT_EQ(EntryText(ID_HISTORY_REDO), "重做 添加材质“石材”（贴图文件已彻底删除，无法恢复）");
}

TEST_F(MaterialUndoTest, TheSceneFollowsAnUndoAndARedoAsItFollowedTheCommand)
{
    // The scene uses 砖墙 but not 草地. With automatic update on, steps on the first must update the
    // scene and steps on the second must not.
    host.usedMaterialNames = {"砖墙"};
    RunMenu(ID_MTL_AUTO_RELOAD);
    {
        ModalScript script;
        SelectLabel("砖墙");
        script.OnModal(ConfirmReminder());
        RunMenu(ID_MTL_DELETE);
        SelectLabel("草地");
        RenameInPlace("草地", "草坪");
    }
    EXPECT_EQ(host.Count("UpdateScene"), 1);  // the delete of a material the scene uses
    host.ClearCalls();
    Press(true);  // the rename: the scene does not use the material
    Press(true);
    // Undoing the rename of id 2 sends one update and leaves the scene alone; undoing the delete
    // adds the material and then updates the scene once.
    EXPECT_EQ(EditCalls(host), (std::vector<std::string>{"UpdateMaterial(2, 草地, grass.png, 0)",
                                                         "AddMaterial(砖墙, brick.png, 0)", "UpdateScene(0)"}));
    host.ClearCalls();
    Press(false);
    EXPECT_EQ(EditCalls(host), (std::vector<std::string>{"DeleteMaterial(1000, 0)", "UpdateScene(0)"}));
}
