// The material manager window's commands through its menus, with every dialog they open answered.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "MaterialFixture.h"
#include "MaterialResources.h"
#include "frame/Settings.h"
#include "material/CDlgFaceManagerMltDeL.h"
#include "material/CDlgObjectSetting_Material.h"
#include "material/MaterialListModel.h"
#include "platform/FileOps.h"
#include "platform/MenuTable.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"

namespace {
// Runs the material manager's commands by menu id, key, click and context menu, and checks
// messages, host calls, files, list rows and thumbnails. A test fills the host's library and
// texture folder before OpenManager, so that the window opens on those materials, then sets the
// selection, queues the dialog answers in a ModalScript and issues the command. The helpers before
// the fixture answer the delete reminder and drive the label editor; the fixture adds six
// materials told apart by colour. The host is a recording fake that can be told to fail a call, so
// a test can also show that a refused or cancelled command stored nothing.
QLineEdit* NameBox(QWidget* editor) { return editor->findChild<QLineEdit*>(IdName(IDC_EDIT_NAME)); }

// Answers the delete reminder: ticks "不再提醒" when asked, then OK or Cancel; notes its text.
std::function<void(QWidget*)> AnswerReminder(bool confirm, bool dontRemind, std::string* text = nullptr)
{
    // The function runs when the dialog opens, so its settings are copied. Through text it writes
    // into the caller's string, which must still exist then.
    return [=](QWidget* w) {
        auto* d = qobject_cast<CDlgFaceManagerMltDeL*>(w);
        ASSERT_TRUE(d);
        if (text) *text = Gbk(d->findChild<QLabel*>(IdName(IDC_DELETE_TEXT))->text());
        // Ticked before the button is pressed, since the click ends the dialog. The tick is
        // independent of the answer: a cancelled reminder can switch itself off too.
        if (dontRemind) d->findChild<QCheckBox*>(IdName(IDC_DELETE_NO_REMIND))->setChecked(true);
        (confirm ? d->findChild<QPushButton*>(IdName(IDOK)) : d->findChild<QPushButton*>(IdName(IDCANCEL)))
            ->click();
    };
}

QLineEdit* OpenLabelEditor(CDlgFaceStyleManager& m, int row)
{
    QAbstractItemView* view = m.CurrentView();
    // Qt deletes a finished label editor later, through the event loop. Without this flush
    // findChild could return the previous box instead of the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the last edit's box
    view->edit(view->model()->index(row, 0));
    return view->viewport()->findChild<QLineEdit*>();
}

// Types text into a label editor opened anew on row; the editor, or nullptr when none opened.
QLineEdit* TypeLabel(CDlgFaceStyleManager& m, int row, const QString& text)
{
    QLineEdit* e = OpenLabelEditor(m, row);
    // The text is set but not committed; the edit stays open until a key or the window's end
    // closes it.
    if (e) e->setText(text);
    return e;
}

// Types text as the label of row and ends the edit with key.
void RenameRow(CDlgFaceStyleManager& m, int row, const QString& text, Qt::Key key = Qt::Key_Return)
{
    QLineEdit* e = TypeLabel(m, row, text);
    ASSERT_TRUE(e);
    // The key goes straight to the editor, so the window need not be active.
    QTest::keyClick(e, key);
}
}  // namespace

// Fixture for the window's commands. Expected pictures are looked up in ids and colours by a
// material's original position, because neither vector follows deletions.
class MaterialWindowCommands : public MaterialFixture {
protected:
    // Six materials with their own colours, pictures 0-5.
    void SixMaterials()
    {
        // Six clearly different colours, so a thumbnail at the wrong index shows up as a wrong
        // colour.
        const QColor shades[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
        for (int i = 0; i < 6; ++i) {
            const std::string file = "t" + std::to_string(i) + ".png";
            WritePicture(file, shades[i]);
            ids.push_back(AddLibraryMaterial("M" + std::to_string(i), file));
            colours.push_back(shades[i]);
        }
    }
    // Deletes the material of row from the menu, answering its reminder; the reminder's text
    // ("" when none was shown).
    static std::string DeleteAnswering(CDlgFaceStyleManager& m, int row, bool confirm, bool dontRemind)
    {
        Select(m, {row});
        ModalScript script;
        std::string text;
        script.OnModal(AnswerReminder(confirm, dontRemind, &text));
        // Returns after the reminder has closed, so the text is complete when it is handed back.
        m.OnCommand(ID_MTL_DELETE);
        return text;
    }
    std::vector<int> ids;
    std::vector<QColor> colours;
};

// With no row or with two rows selected, the three commands show a message and stop.
TEST_F(MaterialWindowCommands, CopyModifyDeleteNeedExactlyOneSelectedItem)
{
    SixMaterials();
    auto m = OpenManager();
    for (int command : {ID_MTL_COPY, ID_MTL_MODIFY, ID_MTL_DELETE}) {
        ModalScript script;
        // One answer for the empty selection and one for the double selection. The first message
        // is accepted, the second cancelled, and the command goes no further in either case.
        script.AcceptMessage().CancelMessage();
        Select(*m, {});
        m->OnCommand(command);
        Select(*m, {1, 2});
        m->OnCommand(command);
        ASSERT_EQ(script.messages.size(), 2u) << command;
        EXPECT_EQ(script.messages[0].title, "Qor提示");
        EXPECT_EQ(script.messages[0].text, "当前没有选中的项");
        EXPECT_EQ(script.messages[1].text, "只能选择一项");
        EXPECT_EQ(script.unexpected, 0);
    }
    EXPECT_EQ(host.Count("DeleteMaterial"), 0);
}

TEST_F(MaterialWindowCommands, AddProposesTheFirstFreeNewNameWhateverIsSelected)
{
    SixMaterials();
    // Takes number 0, so the first free proposal is 新建材质_1. The two selected rows do not matter,
    // as add works on no existing item.
    host.library[0].m_strName = "新建材质_0";
    auto m = OpenManager();
    Select(*m, {1, 2});
    std::string proposed;
    const char* className = nullptr;
    ModalScript script;
    script.OnModal([&](QWidget* w) {
        className = w->metaObject()->className();
        proposed = Gbk(NameBox(w)->text());
        // Leaves the editor without OK, after its proposed name has been noted.
        static_cast<QDialog*>(w)->reject();
    });
    m->OnCommand(ID_MTL_ADD);
    EXPECT_STREQ(className, "CDlgObjectSetting_Material");
    EXPECT_EQ(proposed, "新建材质_1");
    EXPECT_EQ(host.Count("AddMaterial"), 0);  // closed without OK: nothing stored
    EXPECT_EQ(m->ListModel()->Count(), 6);
}

TEST_F(MaterialWindowCommands, CopyProposesTheBaseWithTheFirstFreeNumber)
{
    WritePicture("brick.png", Qt::red);
    AddLibraryMaterial("Brick", "brick.png");
    // Number 0 is taken for this base name, so copying Brick must propose Brick_1.
    AddLibraryMaterial("Brick_0", "");
    auto m = OpenManager();
    Select(*m, {0});
    std::string proposed;
    ModalScript script;
    script.OnModal([&](QWidget* w) {
        proposed = Gbk(NameBox(w)->text());
        w->findChild<QPushButton*>(IdName(IDOK))->click();
    });
    // The context menu's id; it must do the same as the edit menu's copy.
    m->OnCommand(ID_MTLCTX_COPY);
    EXPECT_EQ(proposed, "Brick_1");
    ASSERT_EQ(host.Count("AddMaterial"), 1);
    // The copy has its own copy of the picture and its own item with that picture.
    EXPECT_EQ(host.CallsOf("AddMaterial")[0].args, (std::vector<std::string>{"Brick_1", "User_0.png", "0"}));
    EXPECT_TRUE(FileExists(TexturePath("User_0.png")));
    ASSERT_EQ(m->ListModel()->Count(), 3);
    EXPECT_EQ(m->ListModel()->Row(2).name, "Brick_1");
    // The new row carries the id the host gave, not one made up by the window, so later commands
    // on it reach the right material.
    EXPECT_EQ(m->ListModel()->Row(2).id, host.library.back().m_nId);
    EXPECT_TRUE(Near(BigPictureColour(*m, m->ListModel()->Row(2).image), Qt::red));
    EXPECT_EQ(m->Commands().Library().size(), 3u);
}

TEST_F(MaterialWindowCommands, ModifyThroughTheEditorRedrawsTheItem)
{
    WritePicture("old.png", Qt::red);
    WritePicture("new.png", Qt::blue);
    AddLibraryMaterial("Wall", "old.png");
    // The scene is said to use the new name, not the old one. The scene counts as behind
    // afterwards only if the use check goes by the name after the edit.
    host.usedMaterialNames = {"Wall2"};
    auto m = OpenManager();
    Select(*m, {0});
    ModalScript script;
    script.OnModal([&](QWidget* w) {
        auto* editor = qobject_cast<CDlgObjectSetting_Material*>(w);
        NameBox(editor)->setText("Wall2");
        // This picture is in the texture folder already and is still copied to User_0.png, which
        // the updated record then names.
        editor->m_strNewTexturePath = TexturePath("new.png");
        editor->findChild<QPushButton*>(IdName(IDOK))->click();
    });
    m->OnCommand(ID_MTL_MODIFY);
    ASSERT_EQ(host.Count("UpdateMaterial"), 1);
    EXPECT_EQ(host.library[0].m_strName, "Wall2");
    EXPECT_EQ(host.library[0].m_strTexture, "User_0.png");
    EXPECT_FALSE(FileExists(TexturePath("old.png")));  // replaced once the new one was in place
    EXPECT_EQ(m->ListModel()->Row(0).name, "Wall2");
    EXPECT_TRUE(Near(BigPictureColour(*m, 0), Qt::blue));
    // Column 2 shows the picture's file type, here taken from User_0.png.
    EXPECT_EQ(Gbk(m->ListModel()->index(0, 2).data().toString()), "png");
    // The material is used by the scene: without automatic update the scene is now behind.
    EXPECT_TRUE(m->Commands().SceneDirty());
    EXPECT_EQ(host.Count("UpdateScene"), 0);
}

// A row refers to its picture by index. When picture 3 is removed from both image lists, indices
// above 3 must drop by one, or the later rows would show their neighbour's picture.
TEST_F(MaterialWindowCommands, DeletingPictureThreeOfSixShiftsTheLaterPictures)
{
    SixMaterials();
    auto m = OpenManager();
    EXPECT_EQ(DeleteAnswering(*m, 3, true, false), "确定删除此材质吗？");
    EXPECT_EQ(host.CallsOf("DeleteMaterial").at(0).args, (std::vector<std::string>{std::to_string(ids[3]), "0"}));
    EXPECT_FALSE(FileExists(TexturePath("t3.png")));
    ASSERT_EQ(m->ListModel()->Count(), 5);
    ASSERT_EQ(m->Commands().Library().size(), 5u);
    ASSERT_EQ(m->BigImages().Count(), 5);
    ASSERT_EQ(m->SmallImages().Count(), 5);
    // Rows 3 and 4 are the former M4 and M5, whose indices were 4 and 5 before.
    EXPECT_EQ(m->ListModel()->Row(3).image, 3);
    EXPECT_EQ(m->ListModel()->Row(4).image, 4);
    for (int row = 0; row < 5; ++row) {
        // Maps a row to its place before the deletion: row 2 is still material 2, row 3 is former
        // material 4.
        const int original = row < 3 ? row : row + 1;
        EXPECT_TRUE(Near(BigPictureColour(*m, m->ListModel()->Row(row).image), colours[original])) << row;
        EXPECT_TRUE(Near(SmallPictureColour(*m, m->ListModel()->Row(row).image), colours[original])) << row;
    }
    // The filter and the report still show the right pictures.
    host.usedMaterialNames = {"M4", "M5"};
    // The filter rebuilds the rows and the report uses the small pictures, so this checks that the
    // moved indices survive both. Row 0 must be M4 and row 1 M5.
    m->OnCommand(ID_MTL_DISPLAY_USED);
    m->OnCommand(ID_MTL_REPORT);
    ASSERT_EQ(m->ListModel()->Count(), 2);
    EXPECT_TRUE(Near(SmallPictureColour(*m, m->ListModel()->Row(0).image), colours[4]));
    EXPECT_TRUE(Near(SmallPictureColour(*m, m->ListModel()->Row(1).image), colours[5]));
}

// The lower edge of the index shift: no picture comes before the deleted one, so all five others
// move down by one.
TEST_F(MaterialWindowCommands, DeletingPictureZeroKeepsEveryOtherPicture)
{
    SixMaterials();
    auto m = OpenManager();
    // Switches the reminder off beforehand, so the delete runs without a dialog to answer.
    m->Commands().SetReminds(false, false);
    Select(*m, {0});
    m->OnCommand(ID_MTL_DELETE);
    ASSERT_EQ(m->ListModel()->Count(), 5);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(m->ListModel()->Row(row).image, row);
        EXPECT_TRUE(Near(BigPictureColour(*m, row), colours[row + 1]));
    }
}

TEST_F(MaterialWindowCommands, AMaterialNamedByAModelTypeIsNeverDeleted)
{
    SixMaterials();
    // A model type of a scheme names M2. The reference goes by the material's name, not by its id.
    host.schemes["方案"].m_modelMaterials["路灯"] = "M2";
    auto m = OpenManager();
    Select(*m, {2});
    ModalScript script;
    script.AcceptMessage();
    m->OnCommand(ID_MTLCTX_DELETE);
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text, "材质被模型类型引用，无法删除此材质！");
    // This message carries the application's display name as its title, unlike the selection
    // messages.
    EXPECT_EQ(script.messages[0].title, Gbk(QApplication::applicationDisplayName()));
    // The reference check comes before the use check; a material it blocks costs no question to
    // the host and no reminder.
    EXPECT_EQ(host.Count("GetUsedMaterialNames"), 0);  // no reminder, no in-use check
    EXPECT_EQ(host.Count("DeleteMaterial"), 0);
    EXPECT_EQ(m->ListModel()->Count(), 6);
    EXPECT_TRUE(FileExists(TexturePath("t2.png")));
}

// There are two reminders, one for materials the scene uses and one for the others, and each has
// its own switch. Ticking the box in one must leave the other on.
TEST_F(MaterialWindowCommands, InUseReminderAndItsDoNotRemindSwitch)
{
    SixMaterials();
    host.usedMaterialNames = {"M1", "M2"};
    auto m = OpenManager();
    // In use, "不再提醒" ticked, Cancel: nothing deleted, and no more in-use reminders.
    EXPECT_EQ(DeleteAnswering(*m, 1, false, true),
              "材质正在漫游场景中使用，删除将会造成显示不全等问题，\n\n确定删除此材质吗？");
    EXPECT_EQ(host.Count("DeleteMaterial"), 0);
    // The tick counts although the answer was Cancel.
    EXPECT_FALSE(m->Commands().Reminds(true));
    EXPECT_TRUE(m->Commands().Reminds(false));
    {
        ModalScript script;  // no dialog expected
        Select(*m, {1});
        // M1 is in use, but its reminder is off now, so the delete goes through without asking.
        m->OnCommand(ID_MTL_DELETE);
        EXPECT_EQ(script.unexpected, 0);
    }
    EXPECT_EQ(host.Count("DeleteMaterial"), 1);
    // Automatic update off: the scene is behind, and closing offers the update.
    EXPECT_TRUE(m->Commands().SceneDirty());
    // A material not in use still asks.
    EXPECT_EQ(DeleteAnswering(*m, 3, false, false), "确定删除此材质吗？");
    EXPECT_EQ(host.Count("DeleteMaterial"), 1);
    {
        ModalScript script;
        script.AcceptMessage();
        // Closing with the scene behind asks once; accepting sends a single update and clears the
        // mark.
        m->close();
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_EQ(script.messages[0].text, "材质已经有了改动,是否更新场景!");
        EXPECT_EQ(script.messages[0].title, "Qor提示");
    }
    EXPECT_EQ(host.CallsOf("UpdateScene").at(0).args, std::vector<std::string>{"0"});
    EXPECT_FALSE(m->Commands().SceneDirty());
}

TEST_F(MaterialWindowCommands, ClosingTheReminderWindowCountsAsCancel)
{
    SixMaterials();
    auto m = OpenManager();
    Select(*m, {0});
    ModalScript script;
    // Closes the dialog by its window and not by a button, which must not count as consent.
    script.OnModal([](QWidget* w) { w->close(); });
    m->OnCommand(ID_MTL_DELETE);
    EXPECT_EQ(host.Count("DeleteMaterial"), 0);
    EXPECT_TRUE(m->Commands().Reminds(false));  // and it asks again next time
    EXPECT_EQ(m->ListModel()->Count(), 6);
}

TEST_F(MaterialWindowCommands, DeletingAUsedMaterialWithAutomaticUpdateUpdatesAtOnce)
{
    SixMaterials();
    host.usedMaterialNames = {"M0"};
    auto m = OpenManager();
    // Turns automatic update on; the other tests show it is off when the window opens.
    m->OnCommand(ID_MTL_AUTO_RELOAD);
    m->Commands().SetReminds(true, false);
    Select(*m, {0});
    m->OnCommand(ID_MTL_DELETE);
    // The update runs within the delete, so no pending change is left for the close prompt.
    EXPECT_EQ(host.Count("UpdateScene"), 1);
    EXPECT_FALSE(m->Commands().SceneDirty());
}

// A picture file is deleted only when no remaining material names it, and the shared placeholder
// default.jpg stays even without users.
TEST_F(MaterialWindowCommands, AFileOtherMaterialsStillUseIsNotDeleted)
{
    WritePicture("shared.png", Qt::red);
    AddLibraryMaterial("A", "shared.png");
    AddLibraryMaterial("B", "shared.png");
    AddLibraryMaterial("C", "default.jpg");
    auto m = OpenManager();
    m->Commands().SetReminds(false, false);
    Select(*m, {0});
    m->OnCommand(ID_MTL_DELETE);
    // A is gone, so row 1 is now C, the material with the placeholder.
    Select(*m, {1});
    m->OnCommand(ID_MTL_DELETE);
    EXPECT_EQ(host.Count("DeleteMaterial"), 2);
    EXPECT_TRUE(FileExists(TexturePath("shared.png")));
    EXPECT_TRUE(FileExists(TexturePath("default.jpg")));  // the placeholder stays
}

TEST_F(MaterialWindowCommands, WithoutATextureFolderTheMaterialIsStillDeleted)
{
    SixMaterials();
    auto m = OpenManager();
    m->Commands().SetReminds(false, false);
    // Set after the window has opened, so its pictures are loaded and only the delete lacks the
    // folder.
    host.Fail("GetTextureFolder");
    Select(*m, {2});
    m->OnCommand(ID_MTL_DELETE);
    EXPECT_EQ(host.Count("DeleteMaterial"), 1);
    EXPECT_EQ(m->ListModel()->Count(), 5);
    EXPECT_EQ(m->BigImages().Count(), 5);
    // Without a folder the file cannot be found and stays, while the material, its row and its
    // thumbnail go.
    EXPECT_TRUE(FileExists(TexturePath("t2.png")));
}

// Three edits of one label in turn: an empty name, a taken name and a free one. The first two must
// leave the host untouched and put the old label back.
TEST_F(MaterialWindowCommands, InPlaceRename)
{
    WritePicture("b.png", Qt::red);
    AddLibraryMaterial("Brick", "b.png");
    AddLibraryMaterial("Stone", "");
    // Bears the material's name without an extension. This file follows a rename, while the
    // picture b.png keeps its name.
    WriteBytes("Brick", "host data");  // the file named like the material
    auto m = OpenManager();

    // Empty text: the old name comes back, the host is not asked.
    RenameRow(*m, 0, QString());
    EXPECT_EQ(Gbk(m->ListModel()->index(0, 0).data().toString()), "Brick");
    EXPECT_EQ(host.Count("UpdateMaterial"), 0);

    // Another material's name: refused with a message.
    {
        ModalScript script;
        script.AcceptMessage();
        // Refused in the window by comparing names, before the host is called.
        RenameRow(*m, 0, QStringLiteral("Stone"));
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_EQ(script.messages[0].text, "已经存在同名的材质名称");
        EXPECT_EQ(script.messages[0].title, "Qor提示");
    }
    EXPECT_EQ(Gbk(m->ListModel()->index(0, 0).data().toString()), "Brick");
    EXPECT_EQ(host.Count("UpdateMaterial"), 0);

    // A new name: the host renames, the file named like the material moves with it.
    RenameRow(*m, 0, QString::fromUtf16(u"红砖"));
    ASSERT_EQ(host.Count("UpdateMaterial"), 1);
    // The update sends the whole record, so the unchanged picture name goes along with the new
    // label.
    EXPECT_EQ(host.CallsOf("UpdateMaterial")[0].args,
              (std::vector<std::string>{std::to_string(host.library[0].m_nId), "红砖", "b.png", "0"}));
    EXPECT_EQ(host.library[0].m_strName, "红砖");
    EXPECT_EQ(Gbk(m->ListModel()->index(0, 0).data().toString()), "红砖");
    EXPECT_TRUE(FileExists(TexturePath("红砖")));
    EXPECT_FALSE(FileExists(TexturePath("Brick")));
    // The command logic keeps its own copy of the library, which must follow the host's, or the
    // next command would work with the old name.
    EXPECT_EQ(m->Commands().Library()[0].m_strName, "红砖");
}

TEST_F(MaterialWindowCommands, ARenameThatCouldLeaveTheFolderMovesNoFile)
{
    AddLibraryMaterial("Brick", "");
    WriteBytes("Brick", "host data");
    auto m = OpenManager();
    // Far longer than the 255 bytes that common file systems allow for a file name.
    const std::string longName(5000, 'L');
    // The names hold path separators, a parent folder, a drive or too many characters. As material
    // names they are accepted, but no file may move to them. The loop renames one material
    // throughout: the second round goes from "../Brick" to "a/b".
    for (const char* name : {"../Brick", "a/b", "..", "C:\\x", longName.c_str()}) {
        RenameRow(*m, 0, QString::fromLatin1(name));
        EXPECT_EQ(host.library[0].m_strName, name);  // the host takes the name
    }
    EXPECT_TRUE(FileExists(TexturePath("Brick")));
    EXPECT_FALSE(FileExists(m_folder + "/../Brick"));
}

TEST_F(MaterialWindowCommands, EscapeEndsTheEditWithTheBoxText)
{
    AddLibraryMaterial("Brick", "");
    auto m = OpenManager();
    // Escape commits the typed text instead of dropping it, unlike the usual behaviour of an item
    // view.
    RenameRow(*m, 0, QStringLiteral("Clay"), Qt::Key_Escape);
    EXPECT_EQ(host.library[0].m_strName, "Clay");
    EXPECT_TRUE(m->isVisible());  // the Escape was the editor's, not the window's
}

TEST_F(MaterialWindowCommands, AHostThatRefusesTheRenameKeepsTheOldName)
{
    AddLibraryMaterial("Brick", "");
    // The name is free, so the refusal comes from the host. The new label may then be kept neither
    // in the list nor in the logic's copy of the library.
    host.Fail("UpdateMaterial");
    auto m = OpenManager();
    ModalScript script;
    script.AcceptMessage();
    RenameRow(*m, 0, QStringLiteral("Clay"));
    EXPECT_EQ(Gbk(m->ListModel()->index(0, 0).data().toString()), "Brick");
    EXPECT_EQ(m->Commands().Library()[0].m_strName, "Brick");
    EXPECT_EQ(script.messages.size(), 1u);
}

TEST_F(MaterialWindowCommands, AnUntouchedNameWithBytesThatAreNotGbkStaysAsItWas)
{
    // FF cannot start a GBK character, so these bytes would not survive the way to display text
    // and back. An edit that changes nothing must not write the converted form.
    const std::string odd = std::string("Bad\xFF\xFE") + "name";
    AddLibraryMaterial(odd, "");
    auto m = OpenManager();
    QLineEdit* e = OpenLabelEditor(*m, 0);
    // Enter without typing: the edit ends, and the host must not be asked to rename.
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(host.Count("UpdateMaterial"), 0);
    EXPECT_EQ(m->ListModel()->Row(0).name, odd);
}

// The entries for a single material appear when the click hits an item that is also selected.
// Otherwise the menu offers add and update scene.
TEST_F(MaterialWindowCommands, ContextMenuEntriesDependOnTheItemUnderTheClick)
{
    SixMaterials();
    auto m = OpenManager();
    QAbstractItemView* view = m->CurrentView();
    Select(*m, {0});
    const QPoint onItem = view->visualRect(view->model()->index(0, 0)).center();
    {
        ModalScript script;
        script.ChoosePopup(0);
        emit view->customContextMenuRequested(
            QPoint(view->viewport()->width() - 2, view->viewport()->height() - 2));
        ASSERT_EQ(script.popupIds.size(), 1u);
        EXPECT_EQ(script.popupIds[0], (std::vector<int>{ID_MTLCTX_ADD, ID_MTLCTX_UPDATE_SCENE}));
    }
    {
        ModalScript script;
        // Here an entry is chosen as well, and the UpdateScene call checked after the block shows
        // that the choice was carried out.
        script.ChoosePopup(ID_MTLCTX_UPDATE_SCENE);
        emit view->customContextMenuRequested(onItem);
        ASSERT_EQ(script.popupIds.size(), 1u);
        EXPECT_EQ(script.popupIds[0],
                  (std::vector<int>{ID_MTLCTX_ADD, ID_MTLCTX_COPY, ID_MTLCTX_MODIFY, ID_MTLCTX_DELETE,
                                    ID_MTLCTX_UPDATE_SCENE, ID_MTLCTX_FIND_USING}));
    }
    EXPECT_EQ(host.CallsOf("UpdateScene").size(), 1u);
    // An item that is not selected counts as no item.
    Select(*m, {1});
    {
        ModalScript script;
        script.ChoosePopup(0);
        emit view->customContextMenuRequested(onItem);
        EXPECT_EQ(script.popupIds.at(0), (std::vector<int>{ID_MTLCTX_ADD, ID_MTLCTX_UPDATE_SCENE}));
    }
    // Written before a second window is opened, which picks the setting up and adds the dynamic
    // preview entry. The first window has been opened without it.
    WriteSetting("FaceStyleManager", "AdvanceSetting", "1");
    auto advanced = OpenManager();
    QAbstractItemView* v2 = advanced->CurrentView();
    Select(*advanced, {0});
    ModalScript script;
    script.ChoosePopup(0);
    emit v2->customContextMenuRequested(v2->visualRect(v2->model()->index(0, 0)).center());
    EXPECT_EQ(script.popupIds.at(0),
              (std::vector<int>{ID_MTLCTX_ADD, ID_MTLCTX_COPY, ID_MTLCTX_MODIFY, ID_MTLCTX_DELETE,
                                ID_MTLCTX_DYNAMIC_PREVIEW, ID_MTLCTX_UPDATE_SCENE, ID_MTLCTX_FIND_USING}));
}

// The context menu's add, copy and modify open the editor as the edit menu's entries do: on a new
// material, on a copy of the material under the click, on that material.
TEST_F(MaterialWindowCommands, TheContextMenusEditorEntriesOpenTheEditor)
{
    SixMaterials();
    auto m = OpenManager();
    QAbstractItemView* view = m->CurrentView();
    Select(*m, {1});
    const QPoint onItem = view->visualRect(view->model()->index(1, 0)).center();
    struct Case {
        int id;
        const char* proposed;
    } cases[] = {{ID_MTLCTX_ADD, "新建材质_0"}, {ID_MTLCTX_COPY, "M1_0"}, {ID_MTLCTX_MODIFY, "M1"}};
    for (const Case& c : cases) {
        std::string proposed;
        ModalScript script;
        // Two answers in a row: the popup's choice first, then the editor that the choice opens.
        script.ChoosePopup(c.id).OnModal([&](QWidget* w) {
            proposed = Gbk(NameBox(w)->text());
            // Rejecting stores nothing, so all three cases start from the same library and M1_0
            // stays free.
            static_cast<QDialog*>(w)->reject();
        });
        // A real context menu event sent to the viewport, so the way from the mouse to the menu is
        // covered too, not just the view's signal.
        QContextMenuEvent click(QContextMenuEvent::Mouse, onItem, view->viewport()->mapToGlobal(onItem));
        QApplication::sendEvent(view->viewport(), &click);
        EXPECT_TRUE(script.Finished()) << c.id;
        EXPECT_EQ(proposed, c.proposed) << c.id;
    }
    EXPECT_EQ(host.Count("AddMaterial") + host.Count("UpdateMaterial"), 0);  // closed without OK
}

TEST_F(MaterialWindowCommands, DoubleClickOnAnItemModifiesIt)
{
    SixMaterials();
    auto m = OpenManager();
    QAbstractItemView* view = m->CurrentView();
    // Selected first, since the modify needs exactly one selected item.
    Select(*m, {2});
    std::string name;
    ModalScript script;
    script.OnModal([&](QWidget* w) {
        name = Gbk(NameBox(w)->text());
        static_cast<QDialog*>(w)->reject();
    });
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                       view->visualRect(view->model()->index(2, 0)).center());
    EXPECT_EQ(name, "M2");
    // The proposed name M2 and the edit mode together show that the double click started a modify
    // and not a copy, which would propose M2_0.
    EXPECT_EQ(m->Commands().EditMode(), MaterialModify);
}

TEST_F(MaterialWindowCommands, UpdateSceneAndThePromptOnEnter)
{
    // Deleting a material the scene uses leaves the scene behind.
    AddLibraryMaterial("Used", "");
    AddLibraryMaterial("Other", "");
    host.usedMaterialNames = {"Used"};
    auto m = OpenManager();
    // The material is in use, and no script is there to answer, so its reminder is switched off.
    m->Commands().SetReminds(true, false);
    Select(*m, {0});
    m->OnCommand(ID_MTL_DELETE);
    ASSERT_TRUE(m->Commands().SceneDirty());
    {
        ModalScript script;
        script.CancelMessage();
        // Enter on the window itself, with the scene behind, brings the same question as closing
        // does. Cancel must keep the mark, so that the question can come again.
        QTest::keyClick(m.get(), Qt::Key_Return);
        EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"材质已经有了改动,是否更新场景!"});
    }
    EXPECT_TRUE(m->Commands().SceneDirty());
    EXPECT_EQ(host.Count("UpdateScene"), 0);
    // The explicit command updates without asking and clears the mark.
    m->OnCommand(ID_MTL_UPDATE_SCENE);
    EXPECT_EQ(host.Count("UpdateScene"), 1);
    EXPECT_FALSE(m->Commands().SceneDirty());
}

TEST_F(MaterialWindowCommands, AWindowDestroyedDuringAnEditRenamesNothing)
{
    AddLibraryMaterial("Brick", "");
    auto m = OpenManager();
    ASSERT_TRUE(TypeLabel(*m, 0, QStringLiteral("Clay")));
    // The window goes while its label editor is still open with changed text. Tearing down the
    // editor must not pass for the end of an edit.
    m.reset();
    EXPECT_EQ(host.Count("UpdateMaterial"), 0);
    EXPECT_EQ(host.library[0].m_strName, "Brick");
}

// The keys a user expects: Delete runs "删除材质" as its entries do, F2 edits the label, and
// neither acts on nothing or reaches past a label editor.
TEST_F(MaterialWindowCommands, TheDeleteKeyDeletesTheSelectedMaterialAsTheMenuEntryDoes)
{
    SixMaterials();
    auto m = OpenManager();
    QAbstractItemView* view = m->CurrentView();
    // The key is bound as a shortcut, so the window has to be active and the view focused.
    ASSERT_TRUE(ActivateWindow(m.get(), view));
    EXPECT_EQ(FindMenuAction(m.get(), ID_MTL_DELETE)->shortcut(), QKeySequence(Qt::Key_Delete));

    {  // nothing selected: nothing happens, not even a message
        ModalScript script;
        // The menu command reports an empty selection with a message; the key stays silent
        // instead.
        Select(*m, {});
        PressKey(Qt::Key_Delete);
        EXPECT_TRUE(script.messages.empty());
        EXPECT_EQ(script.unexpected, 0);
    }
    Select(*m, {2});
    ModalScript script;
    std::string reminder;
    // With a row selected the key takes the same way as the menu entry, reminder included.
    script.OnModal(AnswerReminder(true, false, &reminder));
    PressKey(Qt::Key_Delete);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(reminder, "确定删除此材质吗？");
    EXPECT_EQ(host.CallsOf("DeleteMaterial").at(0).args, (std::vector<std::string>{std::to_string(ids[2]), "0"}));
    EXPECT_EQ(m->ListModel()->Count(), 5);
}

TEST_F(MaterialWindowCommands, TheContextMenuShowsTheDeleteKey)
{
    SixMaterials();
    auto m = OpenManager();
    Select(*m, {1});
    QAbstractItemView* view = m->CurrentView();
    const QPoint onItem = view->visualRect(view->model()->index(1, 0)).center();
    QKeySequence shown;
    ModalScript script;
    script.OnPopup([&](QWidget* menu) {
        // Popup actions are found by the object name made from their id. The shortcut is copied
        // out here, because the menu may be gone once it closes.
        if (QAction* a = menu->findChild<QAction*>(IdName(ID_MTLCTX_DELETE))) shown = a->shortcut();
        // Closing the popup lets the event sent below return without a command being run.
        static_cast<QMenu*>(menu)->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, onItem, view->viewport()->mapToGlobal(onItem));
    QApplication::sendEvent(view->viewport(), &click);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(shown, QKeySequence(Qt::Key_Delete));
}

TEST_F(MaterialWindowCommands, F2EditsTheLabelWhereDeleteDeletesACharacterAndNoMaterial)
{
    AddLibraryMaterial("Brick", "");
    AddLibraryMaterial("Clay", "");
    auto m = OpenManager();
    ASSERT_TRUE(ActivateWindow(m.get(), m->CurrentView()));
    Select(*m, {1});
    PressKey(Qt::Key_F2);
    // Taken from the focus, not from the view's children, because the keys that follow go to the
    // focused widget.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Clay"));
    ModalScript script;
    PressKey(Qt::Key_Home);
    // Home has put the cursor before the C, so the key removes that letter and leaves "lay". The
    // window's Delete shortcut must not take the key while the editor has the focus.
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(editor->text(), QStringLiteral("lay"));
    EXPECT_EQ(host.Count("DeleteMaterial"), 0);
    EXPECT_TRUE(script.messages.empty());
    // Enter commits the shortened label as a normal rename, and both materials are still there.
    PressKey(Qt::Key_Return);
    EXPECT_EQ(host.library[1].m_strName, "lay");
    EXPECT_EQ(host.Count("DeleteMaterial"), 0);
}
