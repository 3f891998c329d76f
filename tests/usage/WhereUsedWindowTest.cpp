// "查找使用的节点" through the windows: the entry in a manager's context menu, the scene manager's
// tree showing the using nodes, the bar above it, and clearing it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>

#include "MaterialResources.h"
#include "material/CDlgFaceStyleManager.h"
#include "material/MaterialListModel.h"
#include "scene/SceneFixture.h"
#include "usage/ModuleUsage.h"

namespace {
// The tree as shown: each item's label, its shown children in brackets, "+" when expanded.
std::string Shown(const QTreeView& tree, const QModelIndex& item)
{
    std::string text = Gbk(item.data().toString());
    const int count = tree.model()->rowCount(item);
    if (count == 0) return text;
    text += tree.isExpanded(item) ? "+(" : "(";
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + Shown(tree, tree.model()->index(i, 0, item));
    return text + ")";
}

// A right click where the user points, as the window system delivers it.
void RightClickAt(QWidget* viewport, const QPoint& pos)
{
    QTest::mouseClick(viewport, Qt::RightButton, {}, pos);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
    QApplication::sendEvent(viewport, &menu);
}

// The widget of a window at the centre of one of its children, as a click there reaches it.
QWidget* DrawnAt(QWidget* window, QWidget* child)
{
    return window->childAt(child->mapTo(window, child->rect().center()));
}

class WhereUsedWindows : public SceneManagerFixture {
protected:
    void SetUp() override
    {
        SceneManagerFixture::SetUp();
        for (auto [id, name] : {std::pair{1, "黑色"}, std::pair{2, "灰色"}, std::pair{3, "未用"}}) {
            MaterialRecord m;
            m.m_nId = id;
            m.m_strName = name;
            host.library.push_back(m);
        }
    }
    void TearDown() override
    {
        if (CDlgFaceStyleManager::Instance(false, true, nullptr))
            CDlgFaceStyleManager::Instance(true, false, nullptr);
        SceneManagerFixture::TearDown();
    }
    CDlgFaceStyleManager* OpenMaterials()
    {
        auto* m = CDlgFaceStyleManager::Instance(false, false, nullptr);
        QApplication::processEvents();
        return m;
    }
    // Right-clicks the material's item (selecting it first, as a left click does) and chooses
    // the entry with commandId; the popup's entries in popupIds.
    std::vector<int> ChooseOnMaterial(CDlgFaceStyleManager* m, const std::string& name, int commandId)
    {
        QAbstractItemView* view = m->CurrentView();
        QModelIndex item;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (Gbk(view->model()->index(r, 0).data().toString()) == name) item = view->model()->index(r, 0);
        EXPECT_TRUE(item.isValid()) << name;
        const QPoint at = view->visualRect(item).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        ModalScript script;
        script.ChoosePopup(commandId);
        RightClickAt(view->viewport(), at);
        QApplication::processEvents();
        return script.popupIds.empty() ? std::vector<int>() : script.popupIds.back();
    }
    std::string Tree() const
    {
        return Shown(*SceneManagerFixture::Tree(), SceneManagerFixture::Tree()->model()->index(0, 0));
    }
    QLabel* BarText() const { return dlg ? dlg->findChild<QLabel*>(IdName(IDC_SCENE_WHERE_USED_TEXT)) : nullptr; }
    QPushButton* BarClear() const
    {
        return dlg ? dlg->findChild<QPushButton*>(IdName(IDC_SCENE_WHERE_USED_CLEAR)) : nullptr;
    }
};

TEST_F(WhereUsedWindows, AMaterialsEntryOpensTheSceneManagerOnItsNodesAndClearingGivesTheTreeBack)
{
    CDlgFaceStyleManager* m = OpenMaterials();
    ASSERT_EQ(CDlgSceneManager::Instance(false, true, nullptr), nullptr);
    const std::vector<int> entries = ChooseOnMaterial(m, "黑色", ID_MTLCTX_FIND_USING);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back(), ID_MTLCTX_FIND_USING);  // behind every entry of its own
    dlg = CDlgSceneManager::Instance(false, true, nullptr);
    ASSERT_NE(dlg, nullptr);  // opened for it
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(Tree(), "场景+(道路+(路面),建筑+(楼))");
    ASSERT_TRUE(BarText() && BarClear());
    EXPECT_TRUE(BarText()->isVisible());
    EXPECT_EQ(Gbk(BarText()->text()), "显示使用“黑色”的 2 个节点");

    // The scene changes under it: the view follows.
    host.SetInfo(13, "方案B", "沥青", "黑色", 1, true, false);
    host.changed = true;
    SceneWatcherTick();
    QApplication::processEvents();
    EXPECT_EQ(Tree(), "场景+(道路+(路面),地形+(道路边坡),建筑+(楼))");
    EXPECT_EQ(Gbk(BarText()->text()), "显示使用“黑色”的 3 个节点");

    // The clear button, clicked where it is drawn.
    ASSERT_EQ(DrawnAt(dlg, BarClear()), BarClear());
    QTest::mouseClick(BarClear(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(BarText()->isVisible());
    EXPECT_EQ(Tree(), "场景+(CAD图形,道路(路面,路缘),地形(道路边坡),建筑(楼))");
}

TEST_F(WhereUsedWindows, ClearingRestoresTheExpansionAndSelectionAndLeavesTheSearchFieldAlone)
{
    Open();
    SceneManagerFixture::Tree()->expand(Item("地形"));
    QTest::mouseClick(SceneManagerFixture::Tree()->viewport(), Qt::LeftButton, {},
                      PartPoint("道路边坡", StateTreeHit::Label));
    auto* search = dlg->findChild<QComboBox*>(IdName(IDC_SCENE_SEARCH));
    ASSERT_NE(search, nullptr);
    search->setEditText(FromGbk("路"));
    const std::string before = Tree();

    CDlgFaceStyleManager* m = OpenMaterials();
    ChooseOnMaterial(m, "灰色", ID_MTLCTX_FIND_USING);
    EXPECT_EQ(Tree(), "场景+(地形+(道路边坡))");
    EXPECT_EQ(Gbk(BarText()->text()), "显示使用“灰色”的 1 个节点");
    EXPECT_EQ(Gbk(search->currentText()), "路");

    // Another material replaces the view; clearing still goes back to the tree before both.
    ChooseOnMaterial(m, "未用", ID_MTLCTX_FIND_USING);
    EXPECT_EQ(Tree(), "场景");
    EXPECT_EQ(Gbk(BarText()->text()), "显示使用“未用”的 0 个节点");
    QTest::mouseClick(BarClear(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Tree(), before);
    EXPECT_EQ(dlg->GetItemNodeName(SceneManagerFixture::Tree()->SelectedItem()), "道路边坡");
    EXPECT_EQ(Gbk(search->currentText()), "路");
}
}  // namespace
