// The scheme manager with the material windows: choosing a model type's material in the material
// picker, editing it in the material editor, and materials dropped from the material manager.
#include <QPushButton>

#include "MaterialResources.h"
#include "SchemeMaterialFixture.h"
#include "SchemeResources.h"
#include "material/CDlgObjectSetting_Material.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"

namespace stand_in {
// Carries the class name that makes a scheme manager it owns a scheme picker.
class CDlgSceneManager : public QDialog {
    Q_OBJECT
};
}  // namespace stand_in

TEST_F(SchemeMaterialTest, ThePickerPreselectsTheTypesMaterialAndItsChoiceIsSent)
{
    // Written before the window opens, so that its labels carry the material suffix this test
    // searches for.
    WriteSetting(kSection, "m_bDisplayMltName", "1");
    CDlgRenderStyleManager* w = Open();
    std::string title;
    std::vector<int> preselected;
    ChooseMaterialOf(w, "路面[名字：沥青]", [&](CDlgFaceStyleManager* picker) {
        title = Gbk(picker->windowTitle());
        preselected = picker->SelectedItems();
        // Selecting the row is enough: the helper then closes the picker, and the single selected
        // row counts as the choice.
        SelectRows(picker, {RowOf(picker, 2)});
    });
    EXPECT_EQ(title, "材质/贴图管理器(双击选择材质)");
    // Material 1 is the first in the library, hence row 0.
    EXPECT_EQ(preselected, (std::vector<int>{0}));
    EXPECT_EQ(HostChanges(), (Strings{"SetSchemeModelMaterial(A, 路面, 2, 0)"}));
    EXPECT_NE(Find(TreeOf(w), "路面[名字：草地]"), nullptr);
    // The id stored on the item has to follow the label, from 1 to 2.
    EXPECT_EQ(Find(TreeOf(w), "路面[名字：草地]")->data(0, Qt::UserRole).toInt(), 2);
}

// Closing the picker is a choice only when exactly one material is selected and it differs from
// the current one. All cases share one window, which works because none of them changes the tree.
TEST_F(SchemeMaterialTest, LeavingThePickerWithoutAChoiceChangesNothing)
{
    CDlgRenderStyleManager* w = Open();
    struct Case {
        const char* what;
        std::vector<int> ids;  // selected when the picker closes
    } cases[] = {{"nothing selected", {}}, {"two selected", {1, 2}}, {"the same material", {1}}};
    for (const Case& c : cases) {
        int fallback = -1;
        ChooseMaterialOf(w, "路面", [&](CDlgFaceStyleManager* picker) {
            std::vector<int> rows;
            for (int id : c.ids) rows.push_back(RowOf(picker, id));
            SelectRows(picker, rows);
            // Closed inside the step because the fallback is read after closing, while the picker
            // still exists. With none or two selected it is 1; with one selected it stays -1.
            picker->close();
            fallback = picker->PickResult().fallbackId;
        });
        EXPECT_EQ(HostChanges(), Strings{}) << c.what;
        EXPECT_EQ(fallback, c.ids.size() == 1 ? -1 : 1) << c.what;  // set by the picker, not taken
    }
}

TEST_F(SchemeMaterialTest, EnterInThePickerAsksWhenNotExactlyOneIsSelected)
{
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    tree->setCurrentItem(Find(tree, "路面"));
    bool stayed = false;
    int fallback = 0;
    std::vector<SeenMessage> seen;
    ModalScript script;
    // The picker; inside it, Enter with nothing selected asks, and Cancel stays in the picker. A
    // script's step does not see the dialogs its own step opens: a second script answers those.
    script.OnModal([&](QWidget* m) {
        auto* picker = qobject_cast<CDlgFaceStyleManager*>(m);
        ASSERT_NE(picker, nullptr);
        SelectRows(picker, {});
        ModalScript inner;
        inner.CancelMessage();
        QTest::keyClick(picker, Qt::Key_Return);
        seen = inner.messages;
        stayed = picker->isVisible();
        fallback = picker->PickResult().fallbackId;
        QTest::keyClick(picker, Qt::Key_Escape);
    });
    Trigger(w, ID_SCHEME_MODEL_MATERIAL);
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "没有选择任何材质！是否进行返回进行选择？");
    EXPECT_EQ(seen[0].title, "Qor提示");
    EXPECT_TRUE(stayed);
    EXPECT_EQ(fallback, 1);
    EXPECT_EQ(HostChanges(), Strings{});  // the fallback is not taken
}

// Asks for a reload in two ways while the command is still waiting for the picker: by a window
// message and by a scene watcher tick. The choice must still reach the model type it was opened
// for.
TEST_F(SchemeMaterialTest, AReloadWhileThePickerIsOpenWaitsAndTheChoiceStillLands)
{
    CDlgRenderStyleManager* w = Open();
    ChooseMaterialOf(w, "路面", [&](CDlgFaceStyleManager* picker) {
        // Added to the host only, so scheme B can appear in the tree only through a reload.
        host.schemes["B"].m_modelMaterials["x"] = "沥青";
        SendModuleMessage(w, WM_RELOAD_SCHEMES);
        StartSceneWatcher();
        host.changed = true;
        SceneWatcherTick();
        SelectRows(picker, {RowOf(picker, 2)});
    });
    EXPECT_EQ(HostChanges(), (Strings{"SetSchemeModelMaterial(A, 路面, 2, 0)"}));
    // The reload came afterwards and shows the host's state.
    EXPECT_EQ(Labels(TreeOf(w)), (Strings{"A", "  路面", "  绿化", "B", "  x", "渲染风格(默认)", "  墙体"}));
    // The tree was rebuilt by then, so the 2 shows that the choice had reached the host before the
    // reload read it.
    EXPECT_EQ(Find(TreeOf(w), "路面")->data(0, Qt::UserRole).toInt(), 2);
}

TEST_F(SchemeMaterialTest, EditingTheMaterialNotifiesOnlyAfterAChange)
{
    WriteSetting(kSection, "m_bDisplayMltName", "1");
    // Like a real host, a renamed material is renamed in the schemes that bind it.
    host.hooks["UpdateMaterial"] = [this] {
        for (auto& [name, entry] : host.schemes)
            for (auto& [type, material] : entry.m_modelMaterials)
                if (material == "沥青") material = "新沥青";
    };
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    for (bool rename : {false, true}) {
        tree->setCurrentItem(Find(tree, "路面[名字：沥青]"));
        int editedId = 0;
        ModalScript script;
        script.OnModal([&](QWidget* d) {
            auto* editor = qobject_cast<CDlgObjectSetting_Material*>(d);
            ASSERT_NE(editor, nullptr);
            editedId = editor->m_nMaterialId;
            if (!rename) {
                editor->close();
                return;
            }
            d->findChild<QLineEdit*>(IdName(IDC_EDIT_NAME))->setText(FromGbk("新沥青"));
            d->findChild<QPushButton*>(IdName(IDOK))->click();
        });
        host.ClearCalls();
        Trigger(w, ID_SCHEME_MODEL_EDIT_MATERIAL);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(editedId, 1);
        if (!rename) {
            EXPECT_EQ(HostChanges(), Strings{});
            EXPECT_FALSE(w->Commands().State().m_bSceneDirty);
        } else {
            EXPECT_EQ(host.Count("UpdateMaterial"), 1);
            EXPECT_TRUE(w->Commands().State().m_bSceneDirty);
            // The editor's reload waited for the command and shows the new name.
            EXPECT_NE(Find(tree, "路面[名字：新沥青]"), nullptr);
        }
    }
}

TEST_F(SchemeMaterialTest, EditingAModelTypeWithoutAMaterialIsRefused)
{
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    tree->setCurrentItem(Find(tree, "墙体"));  // 砖墙 is not in the library
    ModalScript script;
    script.AcceptMessage();
    Trigger(w, ID_SCHEME_MODEL_EDIT_MATERIAL);
    EXPECT_EQ(MessageTexts(script), (Strings{"没有材质，无法进行设置"}));
    EXPECT_EQ(script.unexpected, 0);
}

// Goes through a drop on empty space, on a model type with another material, on one that already
// has the material, and on a scheme. Only the second reaches the host, changing 绿化 from material 2
// to 1.
TEST_F(SchemeMaterialTest, MaterialsDroppedOnAnItemAreTaken)
{
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    EXPECT_FALSE(Drop(tree, 1, QPoint(5, tree->viewport()->height() - 5)));  // empty space
    EXPECT_TRUE(Drop(tree, 1, OnItem(tree, Find(tree, "绿化"))));
    EXPECT_EQ(HostChanges(), (Strings{"SetSchemeModelMaterial(A, 绿化, 1, 0)"}));
    {
        ModalScript script;
        // Both answers are queued ahead because each message blocks inside its drop. The texts are
        // then compared in the order of the drops.
        script.AcceptMessage().AcceptMessage();
        EXPECT_TRUE(Drop(tree, 1, OnItem(tree, Find(tree, "绿化"))));
        EXPECT_TRUE(Drop(tree, 2, OnItem(tree, Find(tree, "A"))));
        EXPECT_EQ(MessageTexts(script), (Strings{"节点已经应用了此材质！", "没有选中的模型！"}));
    }
    // Other drags are not taken.
    QMimeData text;
    text.setText("hello");
    QDragEnterEvent enter(OnItem(tree, Find(tree, "绿化")), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Starts the event as refused, so it can end up accepted only if a handler takes it.
    enter.ignore();
    QApplication::sendEvent(tree->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(SchemeMaterialTest, ThePickerOfAPickerHasThePickerTitle)
{
    // The scheme manager as a scene manager's picker; a double click on a model type opens the
    // material picker.
    stand_in::CDlgSceneManager sceneManager;
    CDlgRenderStyleManager schemePicker(&sceneManager, SchemePickerRequest{{{"A", "路面"}}, "", ""});
    schemePicker.Create(&sceneManager);
    schemePicker.show();
    QApplication::processEvents();
    ASSERT_TRUE(schemePicker.Commands().State().m_bPickerMode);
    QTreeWidget* tree = TreeOf(&schemePicker);
    QTreeWidgetItem* road = Find(tree, "路面[名字：沥青]");
    ASSERT_NE(road, nullptr);
    std::string title;
    ModalScript script;
    script.OnModal([&](QWidget* m) {
        auto* picker = qobject_cast<CDlgFaceStyleManager*>(m);
        ASSERT_NE(picker, nullptr);
        title = Gbk(picker->windowTitle());
        picker->close();
    });
    const QPoint at = OnItem(tree, road);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(script.unexpected, 0);
    EXPECT_EQ(title, "选择关联材质（双击进行选择）");
    schemePicker.close();
}

#include "SchemeMaterialTest.moc"
