// Undo and redo of a scheme change with the scene manager open: the scene manager hears of the
// model type's material as after the command, and its own Ctrl+Z takes the scheme step back.
#include "HistoryResources.h"
#include "SchemeMaterialFixture.h"
#include "frame/ModuleHistory.h"
#include "scene/SceneFixture.h"

namespace {
class SchemeUndoWithSceneManager : public SceneManagerFixture {
protected:
    void SetUp() override
    {
        SceneManagerFixture::SetUp();
        History().Clear();
        host.library = {Material(1, "黑色"), Material(2, "红色")};
        WriteSetting(kSceneSettingsSection, "m_bPostfixMltType", "1");
        Open();
        std::string unused;
        QorVexaSceneCenter::ShowRenderStyleManager(nullptr, nullptr, unused);
        schemes = qobject_cast<CDlgRenderStyleManager*>(SlotWindow(WindowSlot::SchemeManager));
        ASSERT_NE(schemes, nullptr);
    }
    void TearDown() override
    {
        if (SlotWindow(WindowSlot::SchemeManager)) CDlgRenderStyleManager::Instance(true, false, nullptr);
        History().Clear();
        SceneManagerFixture::TearDown();
    }
    static void Key(QWidget* window, QWidget* focus, bool undo)
    {
        ASSERT_TRUE(ActivateWindow(window, focus));
        PressKey(Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    }
    QTreeWidget* SchemeTree() const { return schemes->findChild<QTreeWidget*>(IdName(IDC_SCHEME_TREE)); }
    QTreeWidgetItem* SchemeItem(const std::string& label) const
    {
        const auto found = SchemeTree()->findItems(FromGbk(label), Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    // The material of the scheme manager's item for a model type (its item data).
    int SchemeItemMaterial(const std::string& label) const
    {
        QTreeWidgetItem* item = SchemeItem(label);
        return item ? item->data(0, Qt::UserRole).toInt() : -2;
    }

    CDlgRenderStyleManager* schemes = nullptr;
};
}  // namespace

TEST_F(SchemeUndoWithSceneManager, TheSceneManagerFollowsAndItsCtrlZUndoesTheSchemeStep)
{
    ASSERT_EQ(Label("路面"), "路面 [材质：黑色]");
    QTreeWidget* tree = SchemeTree();
    QTreeWidgetItem* asphalt = SchemeItem("沥青");
    ASSERT_NE(asphalt, nullptr);
    const QRect drawn = tree->visualItemRect(asphalt);
    ClickWhereDrawn(tree->viewport(), QPoint(drawn.left() + 8, drawn.center().y()));
    {
        ModalScript script;
        script.OnModal([](QWidget* m) {
            auto* picker = qobject_cast<CDlgFaceStyleManager*>(m);
            ASSERT_NE(picker, nullptr);
            SelectRows(picker, {RowOf(picker, 2)});
            picker->close();
        });
        FindMenuAction(schemes, ID_SCHEME_MODEL_MATERIAL)->trigger();
        ASSERT_TRUE(script.Finished());
    }
    ASSERT_EQ(Label("路面"), "路面 [材质：红色]");
    ASSERT_EQ(Label("楼"), "楼 [材质：继承-红色]");

    // The scene manager's menu names the scheme step; its Ctrl+Z takes it back.
    DropMenus();
    EXPECT_EQ(Gbk(Action(ID_HISTORY_UNDO)->text()), "撤销 修改关联材质“沥青”为“红色”");
    host.ClearCalls();
    Key(dlg, Tree(), true);
    EXPECT_EQ(CallTexts("SetSchemeModelMaterial"),
              (std::vector<std::string>{"SetSchemeModelMaterial(方案A, 沥青, 1, 0)"}));
    EXPECT_EQ(Label("路面"), "路面 [材质：黑色]");
    EXPECT_EQ(Label("楼"), "楼 [材质：继承-黑色]");
    EXPECT_EQ(Label("道路边坡"), "道路边坡 [材质：灰色]");  // another scheme
    EXPECT_EQ(SchemeItemMaterial("沥青"), 1);

    // Redone from the scheme manager: both windows show the command's result again.
    Key(schemes, tree, false);
    EXPECT_EQ(Label("路面"), "路面 [材质：红色]");
    EXPECT_EQ(Label("楼"), "楼 [材质：继承-红色]");
    EXPECT_EQ(SchemeItemMaterial("沥青"), 2);
}
