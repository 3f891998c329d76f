// The material manager as the scheme manager's picker (a stand-in scheme manager owns it).
#include <QAbstractItemView>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "MaterialFixture.h"
#include "MaterialResources.h"
#include "PickerOwners.h"
#include "frame/Settings.h"
#include "material/MaterialListModel.h"
#include "material/MaterialPickerOwner.h"
#include "support/TestSupport.h"

// Tests the manager as a dialog in which a scheme manager chooses one material. Passing the
// owner's request to the constructor turns on picker mode: no menu, cleared flags and an optional
// preselected item. The outcome is read from PickResult, where -1 means nothing. One selected item
// at closing or Enter becomes the pick, while the first library material serves as the fallback in
// other cases. Set the owner's fields before opening the picker, because the request is taken from
// them at that moment.
class MaterialPicker : public MaterialFixture {
protected:
    void SetUp() override
    {
        MaterialFixture::SetUp();
        // Ids are stored in the order the materials are added, so ids[i] belongs to row i of the
        // list.
        for (const char* n : {"A", "B", "C"}) ids.push_back(AddLibraryMaterial(n, ""));
    }
    // The picker, built (not run) so that every dialog it opens is answered from the test.
    std::unique_ptr<CDlgFaceStyleManager> OpenPicker()
    {
        auto p = std::make_unique<CDlgFaceStyleManager>(&owner, owner.Request());
        p->Create(&owner);
        p->show();
        return p;
    }
    // The pickers keep a plain pointer to this owner. As a member of the fixture it outlives them,
    // since they are locals of the tests.
    stand_in::CDlgRenderStyleManager owner;
    std::vector<int> ids;
};

TEST_F(MaterialPicker, TheOwnerIsRecognisedByItsClass)
{
    EXPECT_EQ(PickerOwnerKindOf(&owner), PickerOwnerKind::SchemeManager);
    QDialog other;
    EXPECT_EQ(PickerOwnerKindOf(&other), PickerOwnerKind::None);
}

TEST_F(MaterialPicker, OpensWithoutMenuWithClearedFlagsAndThePreselection)
{
    // Each stored flag is the opposite of what the picker should show, so a value taken over from
    // the file would be noticed.
    for (const char* key : {"m_bAutoReload", "m_bDragToSceneManager", "m_bDisplayUsed", "m_bReport"})
        WriteSetting("FaceStyleManager", key, "1");
    WriteSetting("FaceStyleManager", "m_bBigIcon", "0");
    owner.m_nPreselectId = ids[2];
    auto p = OpenPicker();
    EXPECT_TRUE(p->Commands().IsPicker());
    EXPECT_FALSE(p->MenuBar());
    EXPECT_FALSE(p->findChild<QMenuBar*>());
    EXPECT_FALSE(p->Commands().Flags().autoReload);
    EXPECT_FALSE(p->Commands().Flags().dragToSceneManager);
    EXPECT_FALSE(p->Commands().Flags().displayUsed);
    EXPECT_TRUE(p->Commands().Flags().bigIcon);
    EXPECT_FALSE(p->Commands().Flags().report);
    QAbstractItemView* view = p->findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST));
    EXPECT_EQ(view->property("viewMode").toInt(), 0);
    EXPECT_EQ(p->SelectedItems(), std::vector<int>{2});
    EXPECT_FALSE(view->model()->flags(view->model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(view->dragEnabled());
    EXPECT_EQ(Gbk(p->windowTitle()), "材质/贴图管理器(双击选择材质)");
    // Closing keeps the stored flags as they were, but stores the size.
    p->resize(620, 400);
    p->close();
    // The picker runs with cleared flags. Writing them on closing would wipe the settings of the
    // ordinary manager, so only the size may change.
    EXPECT_EQ(ReadSetting("FaceStyleManager", "m_bAutoReload", "", false), "1");
    EXPECT_EQ(ReadSetting("FaceStyleManager", "m_bBigIcon", "", false), "0");
    EXPECT_EQ(ReadIntSetting("FaceStyleManager", "DlgWidth", "0"), p->frameGeometry().width());
}

TEST_F(MaterialPicker, TitleWhenTheSchemeManagerIsItselfAPicker)
{
    owner.m_bPickerMode = true;
    owner.m_nPreselectId = 777;  // no such material: nothing selected
    auto p = OpenPicker();
    EXPECT_EQ(Gbk(p->windowTitle()), "选择关联材质（双击进行选择）");
    EXPECT_TRUE(p->SelectedItems().empty());
}

TEST_F(MaterialPicker, DoubleClickOnASelectedItemPicksIt)
{
    auto p = OpenPicker();
    QAbstractItemView* view = p->CurrentView();
    const QPoint onB = view->visualRect(view->model()->index(1, 0)).center();
    // Not selected: nothing is picked and the window stays.
    Select(*p, {0});
    // Sent as a single event, because QTest's double click also sends presses and releases, and
    // those would change the selection this test depends on.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, onB, view->viewport()->mapToGlobal(onB), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &dbl);
    // Gives a delayed close the chance to run, so the visibility check below means something.
    QApplication::processEvents();
    EXPECT_EQ(p->PickResult().pickedId, -1);
    EXPECT_TRUE(p->isVisible());
    // Selected: picked, and the window closes.
    Select(*p, {1});
    QApplication::sendEvent(view->viewport(), &dbl);
    // The pick is available as soon as the event returns; the window is checked after events have
    // run.
    EXPECT_EQ(p->PickResult().pickedId, ids[1]);
    QApplication::processEvents();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->PickResult().fallbackId, -1);
}

TEST_F(MaterialPicker, ClosingPicksTheOneSelectedItemOrFallsBack)
{
    auto one = OpenPicker();
    Select(*one, {2});
    one->close();
    EXPECT_EQ(one->PickResult().pickedId, ids[2]);
    auto two = OpenPicker();
    // Two selected items are no clear choice, so nothing is picked and the first library material
    // becomes the fallback.
    Select(*two, {0, 1});
    two->close();
    EXPECT_EQ(two->PickResult().pickedId, -1);
    EXPECT_EQ(two->PickResult().fallbackId, ids[0]);
    // With no materials there is nothing to fall back on either, so both results stay at -1.
    host.library.clear();
    auto empty = OpenPicker();
    empty->close();
    EXPECT_EQ(empty->PickResult().pickedId, -1);
    EXPECT_EQ(empty->PickResult().fallbackId, -1);
}

TEST_F(MaterialPicker, EnterAsksUnlessExactlyOneIsSelected)
{
    auto p = OpenPicker();
    Select(*p, {});
    {
        // Must exist before the key is pressed: the message box is modal, and without a prepared
        // answer the key click would not return.
        ModalScript script;
        script.AcceptMessage();  // OK: back to the list, nothing changes
        QTest::keyClick(p.get(), Qt::Key_Return);
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_EQ(script.messages[0].text, "没有选择任何材质！是否进行返回进行选择？");
        EXPECT_EQ(script.messages[0].title, "Qor提示");
    }
    EXPECT_EQ(p->PickResult().pickedId, -1);
    EXPECT_EQ(p->PickResult().fallbackId, -1);
    EXPECT_TRUE(p->isVisible());
    Select(*p, {0, 2});
    {
        ModalScript script;
        script.CancelMessage();  // Cancel: the first material is the fallback
        QTest::keyClick(p.get(), Qt::Key_Return);
        EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"只需要选择一项材质！是否进行返回进行选择？"});
    }
    EXPECT_EQ(p->PickResult().fallbackId, ids[0]);
    Select(*p, {1});
    QTest::keyClick(p.get(), Qt::Key_Return);
    EXPECT_EQ(p->PickResult().pickedId, ids[1]);
    // Enter records the pick but leaves the window open, unlike a double click.
    EXPECT_TRUE(p->isVisible());
}

TEST_F(MaterialPicker, EscapeLeavesTheResultsAlone)
{
    auto p = OpenPicker();
    // One item is selected, which an ordinary close would turn into a pick. Escape must skip that
    // step.
    Select(*p, {1});
    QTest::keyClick(p.get(), Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->PickResult().pickedId, -1);
    EXPECT_EQ(p->PickResult().fallbackId, -1);
}

TEST_F(MaterialPicker, NoContextMenu)
{
    auto p = OpenPicker();
    QAbstractItemView* view = p->CurrentView();
    Select(*p, {0});
    ModalScript script;
    // Emits the view's signal directly, as a right click on the first item would; the script would
    // record any popup that followed.
    emit view->customContextMenuRequested(view->visualRect(view->model()->index(0, 0)).center());
    QApplication::processEvents();
    EXPECT_TRUE(script.popupIds.empty());
    EXPECT_EQ(script.unexpected, 0);
}

TEST_F(MaterialPicker, ExtensionSoftwareTitleReplacesThePickerTitle)
{
    qputenv("QORVEXA_SOFTWARE_TYPE", "1");
    auto p = OpenPicker();
    // Removed before the check, so a failure cannot carry it into later tests. The title was
    // already set when the picker opened.
    qunsetenv("QORVEXA_SOFTWARE_TYPE");
    EXPECT_EQ(Gbk(p->windowTitle()), "扩展模型材质/贴图管理器");
}

TEST_F(MaterialPicker, RunsModallyAndHandsBackThePick)
{
    owner.m_nPreselectId = ids[1];
    ModalScript script;
    // Registered before the call below, which blocks until the dialog is closed.
    script.OnModal([](QWidget* w) { w->close(); });
    const MaterialPickResult result = RunMaterialPicker(&owner, owner.Request());
    // Shows that the dialog really appeared and was closed by the script, so the result comes from
    // a modal run.
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(result.pickedId, ids[1]);  // the preselected item was the one selected
    EXPECT_EQ(result.fallbackId, -1);
}
