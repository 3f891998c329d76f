// Giving a node's model type another material (menu, context menu, a material dropped from the
// material manager) and editing a node's material, with the reminder and the picker answered.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QUndoStack>

#include "HistoryResources.h"
#include "MaterialResources.h"
#include "ReminderResources.h"
#include "SceneFixture.h"
#include "SceneResources.h"
#include "dialogs/CDlgMltChangeReminder.h"
#include "frame/ModuleHistory.h"
#include "frame/WindowSlots.h"
#include "material/CDlgFaceStyleManager.h"
#include "material/CDlgObjectSetting_Material.h"
#include "material/MaterialListModel.h"
#include "platform/MessageBox.h"
#include "scene/SceneLabels.h"
#include "scene/SceneUsingNodes.h"
#include "support/TestSupport.h"

namespace {
// Stands in for the scheme manager in its slot and counts the reloads it is sent.
class SchemeSink : public CModuleDialog {
public:
    SchemeSink() : CModuleDialog(kTemplate) {}
    intptr_t OnModuleMessage(unsigned message, const ModulePayload&) override
    {
        // Other messages also reach the slot, so just the reload request is counted. Every message
        // is answered with 0.
        if (message == WM_RELOAD_SCHEMES) ++reloads;
        return 0;
    }
    static const DialogTemplate kTemplate;
    // Static, because the slot creates the sink through a factory and the tests hold no pointer to
    // it. The count therefore outlives each instance, and SetUp has to zero it.
    static int reloads;
};
const DialogTemplate SchemeSink::kTemplate = {1, "schemes", 50, 30, nullptr, 0, 0};
int SchemeSink::reloads = 0;

// Answers the node list reminder, noting what it showed.
std::function<void(QWidget*)> AnswerReminder(bool confirm, bool noRemind, std::vector<std::string>* lines,
                                             std::string* title = nullptr, std::string* prompt = nullptr)
{
    // The lambda copies the pointers, not the strings behind them, and runs only when the dialog
    // opens. What they point to must therefore outlive the command that opens it. The ASSERT
    // leaves just the lambda, not the test that scripted it.
    return [=](QWidget* w) {
        auto* r = qobject_cast<CDlgMltChangeReminder*>(w);
        ASSERT_TRUE(r);
        // Everything shown is copied out before a button is clicked, since the click ends the
        // dialog.
        if (lines) *lines = r->m_lines;
        if (title) *title = Gbk(r->windowTitle());
        if (prompt) *prompt = Gbk(r->findChild<QLabel*>(IdName(IDC_REMINDER_PROMPT))->text());
        // The tick has to be set before the click, because the dialog is finished once a button is
        // pressed. It can be combined with Cancel, which is how the cancelled "do not remind" case
        // is made.
        if (noRemind) r->findChild<QCheckBox*>(IdName(IDC_REMINDER_NO_REMIND))->setChecked(true);
        r->findChild<QPushButton*>(IdName(confirm ? IDOK : IDCANCEL))->click();
    };
}

// Picks the material of that id in the picker by selecting it and closing the window.
std::function<void(QWidget*)> PickMaterial(int id, std::string* title = nullptr,
                                           std::vector<int>* preselected = nullptr)
{
    return [=](QWidget* w) {
        auto* picker = qobject_cast<CDlgFaceStyleManager*>(w);
        ASSERT_TRUE(picker);
        if (title) *title = Gbk(picker->windowTitle());
        // Read before clearSelection() below, which would otherwise leave nothing of what the
        // picker had selected on opening.
        if (preselected)
            for (int row : picker->SelectedItems()) preselected->push_back(picker->ListModel()->Row(row).id);
        QItemSelectionModel* s = picker->CurrentView()->selectionModel();
        s->clearSelection();
        // Rows are matched by material id, not by position: in the fixture's library id 2 sits in
        // row 1. If no row has the id, the picker is closed with an empty selection.
        for (int row = 0; row < picker->ListModel()->Count(); ++row)
            if (picker->ListModel()->Row(row).id == id)
                s->select(picker->ListModel()->index(row, 0), QItemSelectionModel::Select);
        // Closing with a row selected is what makes the choice here. Rejecting the dialog, as the
        // Escape test does, gives none.
        picker->close();
    };
}
}  // namespace

class SceneMaterialCommands : public SceneManagerFixture {
protected:
    // Library, settings and scheme sink are all in place before Open(), so the window under test
    // starts with them. The current factory is saved before the sink's takes its place, and the
    // sink is created at once so that a reload message has a receiver from the first command on.
    void SetUp() override
    {
        SceneManagerFixture::SetUp();
        host.library = {Material(1, "黑色"), Material(2, "红色"), Material(3, "灰色")};
        WriteSetting(kSceneSettingsSection, "AdvanceSetting", "1");
        WriteSetting(kSceneSettingsSection, "m_bPostfixMltType", "1");
        savedSchemeFactory = GetWindowFactory(WindowSlot::SchemeManager);
        WindowSlotRegistrar sink(WindowSlot::SchemeManager,
                                 [] { return static_cast<CModuleDialog*>(new SchemeSink); });
        // The count is static and still holds the previous test's reloads. Each test can then
        // compare it with a plain number such as 1 or 2.
        SchemeSink::reloads = 0;
        SlotInstance(WindowSlot::SchemeManager, false, false, nullptr);
        Open();
    }
    void TearDown() override
    {
        // The sink instance is destroyed first, then the saved factory goes back, so that later
        // tests get the slot as it was before SetUp. The base fixture is taken down last,
        // mirroring SetUp.
        SlotInstance(WindowSlot::SchemeManager, true, false, nullptr);
        WindowSlotRegistrar restore(WindowSlot::SchemeManager, savedSchemeFactory);
        SceneManagerFixture::TearDown();
    }
    void Select(const std::string& name) { Tree()->SelectItem(Item(name)); }
    // A drag of material id arriving over point of the tree's viewport.
    bool SendDrag(QEvent::Type type, int id, QPoint at)
    {
        // The payload is the id as decimal text, so id 2 travels as "2". The events keep only a
        // pointer to this local object, which is enough because sendEvent() delivers before it
        // returns.
        QMimeData data;
        data.setData(QLatin1String(kMaterialIdMimeType), QByteArray::number(id));
        if (type == QEvent::Drop) {
            // A drop goes to the widget that took the drag's enter, as in a real drag.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Tree()->viewport(), &enter);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Tree()->viewport(), &drop);
            // Runs whatever the drop left on the event loop while the caller's ModalScript is
            // still alive to answer dialogs. Callers can check host calls and labels as soon as
            // this function returns.
            QApplication::processEvents();
            return drop.isAccepted();
        }
        // One event class serves both DragEnter and DragMove, told apart by the type passed in. Qt
        // routes a move to the widget that accepted the enter, so a test sends DragEnter before
        // its first DragMove.
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier, type);
        QApplication::sendEvent(Tree()->viewport(), &move);
        return move.isAccepted();
    }
    WindowFactory savedSchemeFactory = nullptr;
};

// The collector is checked on plain structs, without a window. A node that does not match still
// has its children searched, so "A . a1 . x" is found below the unmatched a1. The root is left out
// both as a result and as a path prefix, although it matches here.
TEST(SceneUsingNodes, PathsBelowTheRootInTreeOrder)
{
    struct N {
        std::string name;
        bool match;
        std::vector<N> children;
    };
    // The access type the collector is templated on: a Node handle plus Name, ChildCount and
    // Child. Handles are pointers into the children vectors, so the tree must not change during
    // the walk; root is const for its whole life.
    struct T {
        using Node = const N*;
        std::string Name(Node n) const { return n->name; }
        int ChildCount(Node n) const { return static_cast<int>(n->children.size()); }
        Node Child(Node n, int i) const { return &n->children[static_cast<size_t>(i)]; }
    };
    const N root{"root",
                 true,
                 {N{"A", true, {N{"a1", false, {N{"x", true, {}}}}, N{"a2", true, {}}}}, N{"B", false, {}},
                  N{"C", false, {N{"c1", true, {}}}}}};
    const auto paths = CollectUsingNodePaths(T{}, &root, [](const N* n) { return n->match; });
    EXPECT_EQ(paths, (std::vector<std::string>{"A", "A . a1 . x", "A . a2", "C . c1"}));
    // Two pairs with an empty scheme or an empty type are never the same, even when they are equal
    // text, so nodes lacking either are not grouped together. The comparison is case sensitive.
    EXPECT_FALSE(IsSameSchemeModel("", "t", "", "t"));
    EXPECT_FALSE(IsSameSchemeModel("s", "", "s", ""));
    EXPECT_TRUE(IsSameSchemeModel("s", "t", "s", "t"));
    EXPECT_FALSE(IsSameSchemeModel("s", "t", "s", "T"));
}

// Each call is stopped by a different check: no node, a node that is not a model, a model without
// a material, and a material equal to the present one. An id of -1 means that none was given and
// the picker would have to supply it; the 1 in the last call is the id of 黑色, which 路面 has.
TEST_F(SceneMaterialCommands, TheChecksBeforeAnyChange)
{
    ModalScript script;
    // One answer for each refused call. No reminder or picker is scripted, as the checks come
    // before both.
    script.AcceptMessage().AcceptMessage().AcceptMessage().AcceptMessage();
    Commands().AssignNodeMaterial(nullptr, -1);
    Commands().AssignNodeMaterial(H(Item("道路")), -1);
    Commands().AssignNodeMaterial(H(Item("路缘")), -1);  // no material
    Commands().AssignNodeMaterial(H(Item("路面")), 1);   // the one it has
    EXPECT_EQ(MessageTexts(script),
              (std::vector<std::string>{"没有选择任何节点！", "此节点不是模型节点", "没有材质，无法进行设置",
                                        "节点已经应用了此材质！"}));
    for (const SeenMessage& m : script.messages) EXPECT_EQ(m.title, Gbk(QApplication::applicationDisplayName()));
    // The host has two ways to take a new material, one for a type the scheme has and one for a
    // type it lacks. The sum is 0 only if neither was used.
    EXPECT_EQ(host.Count("SetSchemeModelMaterial") + host.Count("AddSchemeModel"), 0);
    EXPECT_TRUE(script.Finished());
}

// Follows one change all the way through: reminder, picker, host call, labels and pictures, then
// the reload sent to the scheme manager. The script answers the dialogs in that order.
TEST_F(SceneMaterialCommands, ChangingTheMaterialOfATypeThroughTheMenu)
{
    Select("路面");
    std::vector<std::string> lines;
    std::string title, prompt, pickerTitle;
    std::vector<int> preselected;
    ModalScript script;
    script.OnModal(AnswerReminder(true, false, &lines, &title, &prompt))
        .OnModal(PickMaterial(2, &pickerTitle, &preselected));
    host.ClearCalls();
    Trigger(ID_SCENE_ASSIGN_MATERIAL);
    EXPECT_TRUE(script.Finished());
    // Both nodes resolve to type 沥青 in 方案A, so changing the material for one changes it for the
    // other. 道路边坡 belongs to another scheme and is not listed.
    EXPECT_EQ(lines, (std::vector<std::string>{"道路 . 路面", "建筑 . 楼"}));
    EXPECT_EQ(Commands().UsingNodes(), lines);
    EXPECT_EQ(title, "模型节点列表");
    EXPECT_EQ(prompt, "以上节点都使用了此模型类型，修改材质会影响这些节点，确认修改吗？");
    EXPECT_EQ(pickerTitle, "选择关联材质（双击进行选择）");
    EXPECT_EQ(preselected, std::vector<int>{1});  // the node's current material
    EXPECT_EQ(Commands().PickerPreselection(), 1);
    EXPECT_EQ(CallTexts("SetSchemeModelMaterial"),
              std::vector<std::string>{"SetSchemeModelMaterial(方案A, 沥青, 2, 0)"});
    // 方案A has an entry for 沥青 already, so the entry is changed and none is added.
    EXPECT_EQ(host.Count("AddSchemeModel"), 0);
    EXPECT_EQ(Label("路面"), "路面 [材质：红色]");
    // 楼 was not the selected node. Its label follows because the change is made to the type, and
    // the prefix 继承 stays since its material is still an inherited one.
    EXPECT_EQ(Label("楼"), "楼 [材质：继承-红色]");
    EXPECT_EQ(Label("道路边坡"), "道路边坡 [材质：灰色]");
    EXPECT_EQ(Picture("路面"), PictureChangedType);
    EXPECT_EQ(Picture("楼"), PictureChangedType);
    EXPECT_EQ(Picture("道路边坡"), PictureOwnMaterial);
    EXPECT_EQ(SchemeSink::reloads, 1);
    EXPECT_EQ(host.Count("UpdateScene"), 0);  // automatic update is off
}

TEST_F(SceneMaterialCommands, DoNotRemindHoldsEvenWhenThatChangeWasCancelled)
{
    Select("路面");
    {
        ModalScript script;
        // Cancel and the tick together: the change is dropped, but the wish not to be reminded is
        // kept.
        script.OnModal(AnswerReminder(false, true, nullptr));
        Trigger(ID_SCENE_ASSIGN_MATERIAL);
        EXPECT_TRUE(script.Finished());
    }
    EXPECT_FALSE(Commands().RemindsBeforeMaterialChange());
    EXPECT_EQ(host.Count("SetSchemeModelMaterial"), 0);
    EXPECT_EQ(Label("路面"), "路面 [材质：黑色]");
    {
        ModalScript script;
        std::string pickerTitle;
        // The picker's answer is the only one scripted. Were the reminder still shown, it would
        // receive this answer and fail the cast in PickMaterial.
        script.OnModal(PickMaterial(3, &pickerTitle));  // straight to the picker
        Trigger(ID_SCENE_ASSIGN_MATERIAL);
        EXPECT_EQ(pickerTitle, "选择关联材质（双击进行选择）");
        EXPECT_EQ(script.unexpected, 0);
    }
    EXPECT_EQ(CallTexts("SetSchemeModelMaterial"),
              std::vector<std::string>{"SetSchemeModelMaterial(方案A, 沥青, 3, 0)"});
}

TEST_F(SceneMaterialCommands, LeavingThePickerWithoutAChoiceChangesNothing)
{
    Select("路面");
    ModalScript script;
    // reject() and not close(), because the picker opens with the current material selected and
    // closing it would count as choosing. The reminder before it was confirmed, so the picker
    // alone stops the change.
    script.OnModal(AnswerReminder(true, false, nullptr)).OnModal([](QWidget* w) {
        static_cast<QDialog*>(w)->reject();  // Escape
    });
    host.ClearCalls();
    Trigger(ID_SCENE_ASSIGN_MATERIAL);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(host.Count("SetSchemeModelMaterial") + host.Count("AddSchemeModel"), 0);
    EXPECT_EQ(Label("路面"), "路面 [材质：黑色]");
    EXPECT_EQ(SchemeSink::reloads, 0);
    EXPECT_TRUE(Commands().ChangedTypes().empty());
}

TEST_F(SceneMaterialCommands, ATypeTheSchemeLacksIsAdded)
{
    // Gives 路缘 a type and a material, as without a material the command would refuse it. 方案A
    // itself gets no entry for 石材, which is the case under test.
    host.SetInfo(11, "方案A", "石材", "白色", 1, true, false);
    host.library.push_back(Material(4, "白色"));
    // The changed flag and the watcher tick together make the window read the new node info.
    // Without them the tree would still hold 路缘 without a material.
    host.changed = true;
    SceneWatcherTick();  // the tree reads the node again
    Commands().SetRemindBeforeMaterialChange(false);
    ModalScript script;
    script.OnModal(PickMaterial(2));
    Commands().AssignNodeMaterial(H(Item("路缘")), -1);
    // The same four arguments as a change of an existing type, but sent through the call that adds
    // an entry.
    EXPECT_EQ(CallTexts("AddSchemeModel"), std::vector<std::string>{"AddSchemeModel(方案A, 石材, 2, 0)"});
    EXPECT_EQ(Label("路缘"), "路缘 [材质：红色]");
}

TEST_F(SceneMaterialCommands, AMaterialDroppedOnANodeIsAssignedToItsType)
{
    // Both points lie in the row of 路面. Only the label takes a drop; the space to its right
    // refuses it, so hitting the row is not enough.
    const QPoint onLabel = PartPoint("路面", StateTreeHit::Label);
    const QPoint empty = PartPoint("路面", StateTreeHit::Right);
    EXPECT_TRUE(SendDrag(QEvent::DragEnter, 2, onLabel));
    EXPECT_TRUE(SendDrag(QEvent::DragMove, 2, onLabel));
    EXPECT_FALSE(SendDrag(QEvent::DragMove, 2, empty));
    // A drop on empty space does nothing.
    EXPECT_FALSE(SendDrag(QEvent::Drop, 2, empty));
    // The refused drop did not even look up the dropped material: the library has not been asked
    // for since the test began.
    EXPECT_EQ(host.Count("GetMaterialLibrary"), 0);

    {
        ModalScript script;
        std::vector<std::string> lines;
        // Only the reminder is answered. The dropped id takes the place of the picker's choice, so
        // no picker opens.
        script.OnModal(AnswerReminder(true, false, &lines));
        EXPECT_TRUE(SendDrag(QEvent::Drop, 2, onLabel));
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(lines.size(), 2u);
    }
    EXPECT_EQ(CallTexts("SetSchemeModelMaterial"),
              std::vector<std::string>{"SetSchemeModelMaterial(方案A, 沥青, 2, 0)"});
    EXPECT_EQ(Label("楼"), "楼 [材质：继承-红色]");

    // Dropping the material the node has now.
    ModalScript again;
    // The check uses the node's changed material, 红色 with id 2, and not the 黑色 it started with. It
    // comes before the reminder, so a single message is all there is to answer.
    again.AcceptMessage();
    SendDrag(QEvent::Drop, 2, PartPoint("路面", StateTreeHit::Label));
    EXPECT_EQ(MessageTexts(again), std::vector<std::string>{"节点已经应用了此材质！"});
}

TEST_F(SceneMaterialCommands, OtherDragsAreNotTaken)
{
    QMimeData text;
    text.setText("hello");
    QDragEnterEvent enter(PartPoint("路面", StateTreeHit::Label), Qt::CopyAction, &text, Qt::LeftButton,
                          Qt::NoModifier);
    // Clears the accepted flag first, so that it can be set afterwards only by a handler that
    // takes the drag.
    enter.ignore();
    QApplication::sendEvent(Tree()->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(SceneMaterialCommands, TheContextMenuOffersBothMaterialCommandsOnAModelNode)
{
    ModalScript script;
    // A choice of 0 runs no command. The popups are opened just to record which entries they
    // offer.
    script.ChoosePopup(0).ChoosePopup(0);
    RightClick("路面", StateTreeHit::Label);
    RightClick("路缘", StateTreeHit::Label);  // no material: no editing of it; its type is unknown
    // Stops the test here if a popup did not open, since both entries are indexed below.
    ASSERT_EQ(script.popupIds.size(), 2u);
    EXPECT_EQ(script.popupIds[0],
              (std::vector<int>{ID_SCENECTX_LOCATE, ID_SCENECTX_ASSIGN_MATERIAL, ID_SCENECTX_EDIT_MATERIAL,
                                ID_SCENECTX_ISOLATE, ID_SCENECTX_RESTORE}));
    EXPECT_EQ(script.popupIds[1],
              (std::vector<int>{ID_SCENECTX_LOCATE, ID_SCENECTX_ASSIGN_MATERIAL, ID_SCENECTX_ADD_KNOWN_TYPE,
                                ID_SCENECTX_ISOLATE, ID_SCENECTX_RESTORE}));
}

TEST_F(SceneMaterialCommands, TheContextMenusSchemeAndMaterialEntriesActOnTheClickedNode)
{
    {
        ModalScript script;
        std::string className, title;
        // Capturing by reference is fine here because the dialog opens and closes inside
        // RightClick(), while the locals are alive. The dialog must be closed by the answer, or
        // the modal call would not return.
        script.ChoosePopup(ID_SCENECTX_SET_SCHEME).OnModal([&](QWidget* w) {
            className = w->metaObject()->className();
            title = Gbk(w->windowTitle());
            w->close();
        });
        RightClick("道路", StateTreeHit::Label);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(className, "CDlgRenderStyleManager");
        EXPECT_EQ(title, "设置节点的配材方案");
    }
    {
        ModalScript script;
        std::vector<std::string> lines;
        script.ChoosePopup(ID_SCENECTX_ASSIGN_MATERIAL)
            .OnModal(AnswerReminder(true, false, &lines))
            .OnModal(PickMaterial(2));
        host.ClearCalls();
        RightClick("路面", StateTreeHit::Label);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(lines, (std::vector<std::string>{"道路 . 路面", "建筑 . 楼"}));
        EXPECT_EQ(CallTexts("SetSchemeModelMaterial"),
                  std::vector<std::string>{"SetSchemeModelMaterial(方案A, 沥青, 2, 0)"});
        EXPECT_EQ(Label("楼"), "楼 [材质：继承-红色]");
    }
    // The commands got their node from the click itself. They do not go through the selection,
    // unlike the menu commands, which the other tests precede with Select().
    EXPECT_FALSE(Tree()->SelectedItem().isValid());  // the right-clicked items are not selected
}

TEST_F(SceneMaterialCommands, EditingTheMaterialOfANode)
{
    host.library[0].m_dTextureWidth = 2.0;
    // Opened before the edit so that it has loaded the old name. Showing the new name at the end
    // then proves that it was told to reload.
    static_cast<void>(CDlgFaceStyleManager::Instance(false, false, nullptr));  // the material window is open
    ModalScript script;
    script.ChoosePopup(ID_SCENECTX_EDIT_MATERIAL).OnModal([](QWidget* w) {
        auto* editor = qobject_cast<CDlgObjectSetting_Material*>(w);
        ASSERT_TRUE(editor);
        // The editor is given the node's own material: 路面 uses 黑色, which is id 1 and library[0].
        EXPECT_EQ(editor->m_material.m_nId, 1);
        editor->findChild<QLineEdit*>(IdName(IDC_EDIT_NAME))->setText(QString::fromUtf16(u"乌黑"));
        editor->findChild<QPushButton*>(IdName(IDOK))->click();
    });
    host.ClearCalls();
    RightClick("路面", StateTreeHit::Label);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(host.library[0].m_strName, "乌黑");
    EXPECT_EQ(Label("路面"), "路面 [材质：乌黑]");
    // The rename reaches 楼 too, as it inherits the same material. The picture marks the type as
    // changed although it still points to the same material id.
    EXPECT_EQ(Label("楼"), "楼 [材质：继承-乌黑]");
    EXPECT_EQ(Picture("路面"), PictureChangedType);
    EXPECT_EQ(SchemeSink::reloads, 2);  // the editor's, then the command's
    // The material window was told to reload: it shows the new name.
    CDlgFaceStyleManager* materials = CDlgFaceStyleManager::Instance(false, true, nullptr);
    ASSERT_TRUE(materials);
    EXPECT_EQ(materials->ListModel()->Row(0).name, "乌黑");
    // The test opened this window itself, so it also destroys it instead of leaving it to the next
    // test.
    CDlgFaceStyleManager::Instance(true, false, nullptr);
}

TEST_F(SceneMaterialCommands, AnEditLeftWithoutOkChangesNothing)
{
    Select("路面");
    ModalScript script;
    // The editor is left with the library untouched, so there is no host update, no reload for the
    // scheme manager and no type marked as changed.
    script.OnModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    host.ClearCalls();
    Trigger(ID_SCENE_EDIT_MATERIAL);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(host.Count("UpdateMaterial"), 0);
    EXPECT_EQ(SchemeSink::reloads, 0);
    EXPECT_TRUE(Commands().ChangedTypes().empty());
}

TEST_F(SceneMaterialCommands, AMaterialDroppedOnANodeUndoesAndRedoesWithItsLabels)
{
    // Empties the history so that the drop below is the only step the undo key can reach.
    History().Clear();
    {
        ModalScript script;
        script.OnModal(AnswerReminder(true, false, nullptr));
        ASSERT_TRUE(SendDrag(QEvent::Drop, 2, PartPoint("路面", StateTreeHit::Label)));
        ASSERT_TRUE(script.Finished());
    }
    ASSERT_EQ(Label("楼"), "楼 [材质：继承-红色]");
    // The steps are made with real key presses, which go to the active window, so the tree needs
    // the focus first.
    ASSERT_TRUE(ActivateWindow(dlg, Tree()));
    // The rows depend on their order: undo takes 红色 (2) back to 黑色 (1), and redo then starts from
    // that state and sets 2 again.
    struct Case {
        const char* what;
        Qt::KeyboardModifiers keys;
        const char* call;
        const char* road;
        const char* building;
    } cases[] = {
        {"undo", Qt::ControlModifier, "SetSchemeModelMaterial(方案A, 沥青, 1, 0)", "路面 [材质：黑色]",
         "楼 [材质：继承-黑色]"},
        {"redo", Qt::ControlModifier | Qt::ShiftModifier, "SetSchemeModelMaterial(方案A, 沥青, 2, 0)",
         "路面 [材质：红色]", "楼 [材质：继承-红色]"},
    };
    for (const Case& c : cases) {
        host.ClearCalls();
        // The count has grown since the drop, so each step is measured against its value just
        // before the key press: one reload per step.
        const int reloads = SchemeSink::reloads;
        PressKey(Qt::Key_Z, c.keys);
        EXPECT_EQ(CallTexts("SetSchemeModelMaterial"), std::vector<std::string>{c.call}) << c.what;
        EXPECT_EQ(Label("路面"), c.road) << c.what;
        EXPECT_EQ(Label("楼"), c.building) << c.what;
        EXPECT_EQ(Label("道路边坡"), "道路边坡 [材质：灰色]") << c.what;
        // Undoing gives the type its first material again, yet the picture still marks it as
        // changed.
        EXPECT_EQ(Picture("楼"), PictureChangedType) << c.what;
        EXPECT_EQ(SchemeSink::reloads, reloads + 1) << c.what;
    }

    // The host refuses the undo: it says so, the labels stay, nothing is left to undo.
    host.Fail("SetSchemeModelMaterial");
    ModalScript script;
    script.AcceptMessage();
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"无法撤销：修改关联材质“沥青”为“红色”\n"
                                                             "场景没有接受这一步的操作。\n"
                                                             "撤销记录已清空。"});
    EXPECT_EQ(Label("路面"), "路面 [材质：红色]");
    EXPECT_EQ(History().Stack().count(), 0);
    EXPECT_FALSE(Action(ID_HISTORY_UNDO)->isEnabled());
    History().Clear();
}
