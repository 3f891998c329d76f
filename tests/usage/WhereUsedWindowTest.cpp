// "查找使用的节点" through the windows: the entry in a manager's context menu, the scene manager's
// tree showing the using nodes, the bar above it, and clearing it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>

#include "MaterialResources.h"
#include "SchemeResources.h"
#include "WaterResources.h"
#include "controls/TrailingTextDelegate.h"
#include "dialogs/CDlgMltChangeReminder.h"
#include "frame/ModuleHistory.h"
#include "material/CDlgFaceStyleManager.h"
#include "material/MaterialListModel.h"
#include "scene/SceneFixture.h"
#include "scheme/CDlgRenderStyleManager.h"
#include "frame/ModuleUsage.h"
#include "water/CDlgWaterAreaManager.h"

namespace {
// The tree as shown: each item's label, its shown children in brackets, "+" when expanded.
std::string Shown(const QTreeView& tree, const QModelIndex& item)
{
    // The text, rows and children are read from the model, so an item counts as shown when the
    // model still has it. The result reads like 场景+(地形+(道路边坡)).
    std::string text = Gbk(item.data().toString());
    const int count = tree.model()->rowCount(item);
    // A leaf returns before the expansion test, so it has no "+" or brackets even if the view
    // holds it expanded. A root left without children is therefore just 场景.
    if (count == 0) return text;
    text += tree.isExpanded(item) ? "+(" : "(";
    // The children of a collapsed item are still written, without the "+": 地形(道路边坡) is a closed 地形
    // with one child. A comparison thus covers both which nodes are there and which are open.
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + Shown(tree, tree.model()->index(i, 0, item));
    return text + ")";
}

// A right click where the user points, as the window system delivers it.
void RightClickAt(QWidget* viewport, const QPoint& pos)
{
    // QTest sends only the press and the release, so the context menu event has to be sent
    // separately.
    QTest::mouseClick(viewport, Qt::RightButton, {}, pos);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
    // sendEvent delivers the event before it returns, so the answer to the popup has to be
    // scripted before this function is called.
    QApplication::sendEvent(viewport, &menu);
}

// The widget of a window at the centre of one of its children, as a click there reaches it.
QWidget* DrawnAt(QWidget* window, QWidget* child)
{
    // childAt gives the visible widget on top at that point, or null where there is none. The
    // result equals child only if nothing covers its centre.
    return window->childAt(child->mapTo(window, child->rect().center()));
}

// The fixture adds three materials, water data and access to the where-used bar to the scene
// manager's fixture. Its own Tree() returns a string and hides the base's Tree(), which is why the
// tests write SceneManagerFixture::Tree() when they need the widget.
class WhereUsedWindows : public SceneManagerFixture {
protected:
    void SetUp() override
    {
        // The base comes first, and the materials are then added to its host before a test opens a
        // window. Ids and order both matter: the report test expects the rows as 黑色, 灰色, 未用, and
        // the assignment test picks 未用 by its id 3.
        SceneManagerFixture::SetUp();
        for (auto [id, name] : {std::pair{1, "黑色"}, std::pair{2, "灰色"}, std::pair{3, "未用"}}) {
            MaterialRecord m;
            m.m_nId = id;
            m.m_strName = name;
            host.library.push_back(m);
        }
    }
    // The call with (false, true) only looks for an open window and gives null when there is none,
    // so a test that never opened a manager does not create one here. The managers go before the
    // base fixture is torn down.
    void TearDown() override
    {
        // Every window a case opened goes with it.
        if (CDlgFaceStyleManager::Instance(false, true, nullptr))
            CDlgFaceStyleManager::Instance(true, false, nullptr);
        if (CDlgRenderStyleManager::Instance(false, true, nullptr))
            CDlgRenderStyleManager::Instance(true, false, nullptr);
        if (CDlgWaterAreaManager::Instance(false, true, nullptr))
            CDlgWaterAreaManager::Instance(true, false, nullptr);
        SceneManagerFixture::TearDown();
    }
    // A category 水域 with a node for each water model (name, style), and the styles.
    void AddWater(const std::vector<std::string>& styles,
                  const std::vector<std::pair<std::string, std::string>>& models)
    {
        // The category is filled completely before it is appended to the root, because push_back
        // stores a copy and children added afterwards would not reach the scene.
        SceneNodeRecord water = RecordingHost::Node(6, "水域", SchemeNode);
        host.SetInfo(6, "", "", "", 0);
        uint32_t id = 20;
        for (const auto& [name, style] : models) {
            water.children.push_back(RecordingHost::Node(id, name, ModelNode));
            // The node above and its info must share one id, so id moves on only here: the first
            // model gets 20, the second 21.
            host.SetInfo(id++, "", "", "", kWaterNodeInfoType);
            // The path is what ties a model to its node. It has to spell the node names from the
            // root down, as in 场景.水域.东湖, or the style would have a model but no node to show.
            host.waterModels.push_back(WaterModel{"场景.水域." + name, name + "模型", style});
        }
        host.root.children.push_back(water);
        for (const std::string& name : styles) {
            WaterStyle style;
            style.m_strName = name;
            host.waterStyles.push_back(style);
        }
        // Published last, so that the snapshot holds the nodes, models and styles together.
        PublishScene();
    }
    CDlgFaceStyleManager* OpenMaterials()
    {
        // Gives the window already open or opens one. The last test relies on this when its second
        // case asks again with the first case's window still there.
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
        // The check records a failure but does not stop the helper, so with an unknown name the
        // clicks below still happen, on no item.
        EXPECT_TRUE(item.isValid()) << name;
        const QPoint at = view->visualRect(item).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        ModalScript script;
        // The choice is scripted before the right click, since the popup comes up while that click
        // is being delivered.
        script.ChoosePopup(commandId);
        RightClickAt(view->viewport(), at);
        QApplication::processEvents();
        // An empty list means that no popup appeared. Tests that use the result assert that it is
        // not empty before they look at its last entry.
        return script.popupIds.empty() ? std::vector<int>() : script.popupIds.back();
    }
    std::string Tree() const
    {
        return Shown(*SceneManagerFixture::Tree(), SceneManagerFixture::Tree()->model()->index(0, 0));
    }
    // Both bar accessors search under dlg and give null while it is null, so a test must set dlg
    // first, through Open() or by fetching the window a command opened.
    QLabel* BarText() const { return dlg ? dlg->findChild<QLabel*>(IdName(IDC_SCENE_WHERE_USED_TEXT)) : nullptr; }
    QPushButton* BarClear() const
    {
        return dlg ? dlg->findChild<QPushButton*>(IdName(IDC_SCENE_WHERE_USED_CLEAR)) : nullptr;
    }
};

TEST_F(WhereUsedWindows, AMaterialsEntryOpensTheSceneManagerOnItsNodesAndClearingGivesTheTreeBack)
{
    CDlgFaceStyleManager* m = OpenMaterials();
    // Without this, the window found below could be one that was open all along, and the test
    // would not show that the entry opens it.
    ASSERT_EQ(CDlgSceneManager::Instance(false, true, nullptr), nullptr);
    const std::vector<int> entries = ChooseOnMaterial(m, "黑色", ID_MTLCTX_FIND_USING);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back(), ID_MTLCTX_FIND_USING);  // behind every entry of its own
    // The command opened this window, not Open(), so dlg is set by hand for the bar accessors that
    // read it.
    dlg = CDlgSceneManager::Instance(false, true, nullptr);
    ASSERT_NE(dlg, nullptr);  // opened for it
    EXPECT_TRUE(dlg->isVisible());
    // Only 路面 and 楼 use 黑色. Their categories stay as the way to them and are expanded, while 路缘
    // and the CAD图形 node drop out. The bar counts the two users and not the categories.
    EXPECT_EQ(Tree(), "场景+(道路+(路面),建筑+(楼))");
    ASSERT_TRUE(BarText() && BarClear());
    EXPECT_TRUE(BarText()->isVisible());
    EXPECT_EQ(Gbk(BarText()->text()), "显示使用“黑色”的 2 个节点");

    // The scene changes under it: the view follows.
    host.SetInfo(13, "方案B", "沥青", "黑色", 1, true, false);
    // Node 13 is 道路边坡, which moves from 灰色 to 黑色. The watcher is told of a change and ticked by
    // hand; the view then gains 地形 in its scene position, between 道路 and 建筑, and the count goes
    // from 2 to 3.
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
    // The manager had no earlier state to return to, so the whole tree comes back with only the
    // root expanded.
    EXPECT_EQ(Tree(), "场景+(CAD图形,道路(路面,路缘),地形(道路边坡),建筑(楼))");
}

TEST_F(WhereUsedWindows, ClearingRestoresTheExpansionAndSelectionAndLeavesTheSearchFieldAlone)
{
    Open();
    // Expanding 地形 and selecting its child makes the state differ from that of a newly opened
    // tree, so a mere reset could not pass for a restore.
    SceneManagerFixture::Tree()->expand(Item("地形"));
    QTest::mouseClick(SceneManagerFixture::Tree()->viewport(), Qt::LeftButton, {},
                      PartPoint("道路边坡", StateTreeHit::Label));
    auto* search = dlg->findChild<QComboBox*>(IdName(IDC_SCENE_SEARCH));
    ASSERT_NE(search, nullptr);
    search->setEditText(FromGbk("路"));
    // Taken before the first search. It is compared again only after two searches and one clear.
    const std::string before = Tree();

    CDlgFaceStyleManager* m = OpenMaterials();
    ChooseOnMaterial(m, "灰色", ID_MTLCTX_FIND_USING);
    EXPECT_EQ(Tree(), "场景+(地形+(道路边坡))");
    EXPECT_EQ(Gbk(BarText()->text()), "显示使用“灰色”的 1 个节点");
    EXPECT_EQ(Gbk(search->currentText()), "路");

    // Another material replaces the view; clearing still goes back to the tree before both.
    ChooseOnMaterial(m, "未用", ID_MTLCTX_FIND_USING);
    // No node uses 未用, so only the root remains, and the bar still states a count of 0 instead of
    // disappearing.
    EXPECT_EQ(Tree(), "场景");
    EXPECT_EQ(Gbk(BarText()->text()), "显示使用“未用”的 0 个节点");
    QTest::mouseClick(BarClear(), Qt::LeftButton);
    QApplication::processEvents();
    // The second search started from the view of 灰色. Had it saved that as the state to return to,
    // clearing would not give back the tree from before both.
    EXPECT_EQ(Tree(), before);
    // The selection returns as well, although 道路边坡 was not in the last view at all.
    EXPECT_EQ(NodeName(SceneManagerFixture::Tree()->SelectedItem()), "道路边坡");
    EXPECT_EQ(Gbk(search->currentText()), "路");
}
// A tree widget's item by its label, anywhere in the tree.
QTreeWidgetItem* FindItem(QTreeWidget* tree, const std::string& label)
{
    // Only the first match is returned. A label that occurs more than once, such as 沥青 under both
    // schemes, has to be reached through its parent.
    const auto found = tree->findItems(FromGbk(label), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// A right click on a tree widget's item, with the entry commandId chosen from its menu.
std::vector<int> ChooseOnTreeItem(QTreeWidget* tree, QTreeWidgetItem* item, int commandId)
{
    EXPECT_NE(item, nullptr);
    // The check above only records the failure; the return keeps a null item from being used. The
    // caller's check for an empty list then ends the test.
    if (!item) return {};
    // Scrolling comes before the rectangle is read: it also expands the item's parents, and an
    // item under a collapsed parent has no rectangle to click in.
    tree->scrollToItem(item);
    const QRect rect = tree->visualItemRect(item);
    // The rectangle spans the column, so its centre could lie beyond the end of a short label.
    const QPoint at(rect.left() + 30, rect.center().y());  // on its label
    ModalScript script;
    script.ChoosePopup(commandId);
    RightClickAt(tree->viewport(), at);
    QApplication::processEvents();
    return script.popupIds.empty() ? std::vector<int>() : script.popupIds.back();
}

TEST_F(WhereUsedWindows, EveryManagerFindsTheNodesOfWhatIsUnderTheClick)
{
    // The water nodes join the scene before any manager opens.
    AddWater({"湖水"}, {{"东湖", "湖水"}});
    struct Case {
        const char* where;
        // Stored as a function so that each manager opens only in its own turn, with the table
        // already built.
        std::function<std::vector<int>()> choose;
        int entry;
        std::string tree, bar;
    };
    // Categories can name a scheme too, so 方案A counts 5 nodes though only three leaves are shown.
    // A model type is looked up together with its scheme: 沥青 of 方案B gives just 道路边坡 and none of
    // the nodes of 方案A's 沥青.
    const Case cases[] = {
        {"scheme",
         [] {
             auto* w = CDlgRenderStyleManager::Instance(false, false, nullptr);
             QApplication::processEvents();
             auto* tree = w->findChild<QTreeWidget*>(IdName(IDC_SCHEME_TREE));
             return ChooseOnTreeItem(tree, FindItem(tree, "方案A"), ID_SCHEMECTX_FIND_USING);
         },
         ID_SCHEMECTX_FIND_USING, "场景+(道路+(路面,路缘),建筑+(楼))", "显示使用“方案A”的 5 个节点"},
        {"model type",
         [] {
             auto* w = CDlgRenderStyleManager::Instance(false, false, nullptr);
             QApplication::processEvents();
             auto* tree = w->findChild<QTreeWidget*>(IdName(IDC_SCHEME_TREE));
             // The second scheme's type of that name.
             return ChooseOnTreeItem(tree, FindItem(tree, "方案B")->child(0), ID_SCHEMECTX_FIND_USING);
         },
         ID_SCHEMECTX_FIND_USING, "场景+(地形+(道路边坡))", "显示使用“沥青”的 1 个节点"},
        {"water style",
         [] {
             auto* w = CDlgWaterAreaManager::Instance(false, false, nullptr);
             QApplication::processEvents();
             auto* tree = w->findChild<QTreeWidget*>(IdName(IDC_WATER_TREE));
             return ChooseOnTreeItem(tree, FindItem(tree, "湖水"), ID_WATER_CTX_FIND_USING);
         },
         ID_WATER_CTX_FIND_USING, "场景+(水域+(东湖))", "显示使用“湖水”的 1 个节点"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::vector<int> entries = c.choose();
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back(), c.entry);
        dlg = CDlgSceneManager::Instance(false, true, nullptr);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Tree(), c.tree);
        ASSERT_NE(BarText(), nullptr);
        EXPECT_EQ(Gbk(BarText()->text()), c.bar);
        // Clearing puts the whole tree back, so the next case does not start from this one's view.
        QTest::mouseClick(BarClear(), Qt::LeftButton);
        QApplication::processEvents();
    }
}

TEST_F(WhereUsedWindows, TheIndexTakesWhatTheSceneManagerAskedInsteadOfAskingTheHostAgain)
{
    struct Case {
        bool sceneManagerOpen;
        // The closed case has to come first, since the window opened for the second stays open.
        // The 9 calls are one for each node: 场景, CAD图形, 道路, 路面, 路缘, 地形, 道路边坡, 建筑 and 楼.
        int asked;  // GetNodeInfo calls of the index
    } cases[] = {{false, 9}, {true, 0}};
    for (const Case& c : cases) {
        if (c.sceneManagerOpen) Open();
        PublishScene();  // a new snapshot, which an open scene manager plans
        // Cleared after publishing, so the scene manager's own questions about the new snapshot
        // are not counted, only those of the index. The counts below must be the same in both
        // cases.
        host.ClearCalls();
        const UsageIndex* usage = CurrentUsage();
        ASSERT_NE(usage, nullptr);
        EXPECT_EQ(host.Count("GetNodeInfo"), c.asked) << c.sceneManagerOpen;
        EXPECT_EQ(usage->Count(UsageKey{UsageKind::Material, "黑色", {}}), 2);
        EXPECT_EQ(usage->Count(UsageKey{UsageKind::Scheme, "方案A", {}}), 5);
        EXPECT_EQ(usage->Count(UsageKey{UsageKind::ModelType, "方案B", "沥青"}), 1);
    }
}

TEST_F(WhereUsedWindows, CountsBesideEachMaterialModelTypeAndWaterStyle)
{
    AddWater({"湖水", "河水"}, {{"东湖", "湖水"}, {"西湖", "湖水"}});

    // The material list's report column, sorted by a click on its header.
    CDlgFaceStyleManager* m = OpenMaterials();
    FindMenuAction(m, ID_MTL_REPORT)->trigger();
    QApplication::processEvents();
    // Fetched after the switch, because each view mode may have its own view; the cast also
    // confirms that the report is the one showing.
    auto* report = qobject_cast<QTreeView*>(m->CurrentView());
    ASSERT_NE(report, nullptr);
    const int column = MaterialListModel::kUseColumn;
    EXPECT_EQ(Gbk(report->model()->headerData(column, Qt::Horizontal).toString()), "使用");
    // Reads the rows afresh at each call, so the same lambda shows the order before and after
    // sorting.
    auto counts = [&] {
        std::vector<std::pair<std::string, int>> shown;
        for (int r = 0; r < report->model()->rowCount(); ++r)
            shown.emplace_back(Gbk(report->model()->index(r, 0).data().toString()),
                               report->model()->index(r, column).data().toInt());
        return shown;
    };
    EXPECT_EQ(counts(), (std::vector<std::pair<std::string, int>>{{"黑色", 2}, {"灰色", 1}, {"未用", 0}}));
    QHeaderView* header = report->header();
    // The middle of the header section in viewport coordinates, which take horizontal scrolling
    // into account.
    const QPoint onHeader(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                          header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onHeader);
    // One click sorts upwards by use, 0, 1, 2, which is the reverse of the library's order, so an
    // ignored click would be noticed.
    EXPECT_EQ(counts(), (std::vector<std::pair<std::string, int>>{{"未用", 0}, {"灰色", 1}, {"黑色", 2}}));
    // The icon views name the count in each item's tooltip.
    FindMenuAction(m, ID_MTL_BIG_ICON)->trigger();
    QApplication::processEvents();
    // The sorting outlives the change of view: 黑色 is still the last row, index 2.
    EXPECT_EQ(Gbk(m->CurrentView()->model()->index(2, 0).data(Qt::ToolTipRole).toString()), "黑色\n使用：2");

    // The scheme manager's model types, once their material suffixes are shown.
    auto* schemes = CDlgRenderStyleManager::Instance(false, false, nullptr);
    QApplication::processEvents();
    auto* schemeTree = schemes->findChild<QTreeWidget*>(IdName(IDC_SCHEME_TREE));
    // The count has a data role of its own beside the label, so text(0) stays free of it.
    auto trailing = [](QTreeWidgetItem* item) { return Gbk(item->data(0, kTrailingTextRole).toString()); };
    EXPECT_EQ(trailing(schemeTree->topLevelItem(0)->child(0)), "");
    FindMenuAction(schemes, ID_SCHEME_POSTFIX_MATERIAL)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Gbk(schemeTree->topLevelItem(0)->child(0)->text(0)), "沥青[名字：黑色]");  // the label as it was
    // 方案A's 沥青 is used by 路面 and 楼, 方案B's only by 道路边坡. The equal names do not add up to 3.
    EXPECT_EQ(trailing(schemeTree->topLevelItem(0)->child(0)), "（使用 2）");
    EXPECT_EQ(trailing(schemeTree->topLevelItem(1)->child(0)), "（使用 1）");

    // The water manager's styles.
    auto* water = CDlgWaterAreaManager::Instance(false, false, nullptr);
    QApplication::processEvents();
    auto* waterTree = water->findChild<QTreeWidget*>(IdName(IDC_WATER_TREE));
    QTreeWidgetItem* styles = waterTree->topLevelItem(0);
    ASSERT_TRUE(styles && styles->childCount() == 2);
    // A style's label may carry its count of models under it; the count is drawn after it anyway.
    EXPECT_EQ(Gbk(styles->child(0)->text(0)).rfind("湖水", 0), 0u);
    EXPECT_EQ(trailing(styles->child(0)), "（使用 2）");
    // A style without models shows its zero; it is not left blank.
    EXPECT_EQ(trailing(styles->child(1)), "（使用 0）");
}

TEST_F(WhereUsedWindows, TheUseCountsFollowAMaterialGivenToAModelTypeItsUndoAndItsRedo)
{
    WriteSetting(kSceneSettingsSection, "AdvanceSetting", "1");
    using Counts = std::vector<std::pair<std::string, int>>;
    const Counts before{{"黑色", 2}, {"灰色", 1}, {"未用", 0}};
    // Both nodes of 方案A's 沥青 move from 黑色 to 未用. 灰色 keeps its 1, because that node belongs to the
    // 沥青 of 方案B.
    const Counts after{{"黑色", 0}, {"灰色", 1}, {"未用", 2}};
    // 未用 given to 方案A's 沥青 (路面's and 楼's type): from the scene manager with 路面 selected,
    // or from the scheme manager with the type selected.
    struct Case {
        const char* what;
        std::function<QWidget*()> select;  // the window whose menu gives it
        int entry;
        bool reminds;  // the scene manager's node list reminder comes first
    } cases[] = {
        {"scene manager",
         [this]() -> QWidget* {
             Open();
             SceneManagerFixture::Tree()->expandAll();
             QTest::mouseClick(SceneManagerFixture::Tree()->viewport(), Qt::LeftButton, {},
                               PartPoint("路面", StateTreeHit::Label));
             return dlg;
         },
         ID_SCENE_ASSIGN_MATERIAL, true},
        {"scheme manager",
         []() -> QWidget* {
             auto* schemes = CDlgRenderStyleManager::Instance(false, false, nullptr);
             QApplication::processEvents();
             auto* tree = schemes->findChild<QTreeWidget*>(IdName(IDC_SCHEME_TREE));
             QTreeWidgetItem* type = tree->topLevelItem(0)->child(0);
             QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(type).center());
             return schemes;
         },
         ID_SCHEME_MODEL_MATERIAL, false},
    };
    for (const Case& c : cases) {
        // Leaves the undo below nothing to take back but this case's own step.
        History().Clear();
        CDlgFaceStyleManager* m = OpenMaterials();
        FindMenuAction(m, ID_MTL_REPORT)->trigger();
        QApplication::processEvents();
        const auto counts = [m] {
            Counts shown;
            const QAbstractItemModel* model = m->CurrentView()->model();
            for (int r = 0; r < model->rowCount(); ++r)
                shown.emplace_back(Gbk(model->index(r, 0).data().toString()),
                                   model->index(r, MaterialListModel::kUseColumn).data().toInt());
            return shown;
        };
        // In the second pass this also confirms that the first case's final undo restored the
        // materials.
        ASSERT_EQ(counts(), before) << c.what;

        QWidget* from = c.select();
        ASSERT_NE(from, nullptr);
        // Cleared after the window is ready, which also drops the first case's assignments. The
        // comparison with a single call below depends on that.
        host.ClearCalls();
        {
            ModalScript script;
            // The modal windows are scripted in the order they appear: the reminder, where there
            // is one, and then the picker.
            if (c.reminds)
                script.OnModal([](QWidget* w) {
                    auto* reminder = qobject_cast<CDlgMltChangeReminder*>(w);
                    ASSERT_TRUE(reminder);
                    reminder->findChild<QPushButton*>(IdName(IDOK))->click();
                });
            // The picker is a second material manager run as a modal window. It has no button to
            // confirm with here: the selection it holds when it closes is the answer.
            script.OnModal([](QWidget* w) {
                auto* picker = qobject_cast<CDlgFaceStyleManager*>(w);
                ASSERT_TRUE(picker);
                QItemSelectionModel* s = picker->CurrentView()->selectionModel();
                s->clearSelection();
                for (int row = 0; row < picker->ListModel()->Count(); ++row)
                    if (picker->ListModel()->Row(row).id == 3)
                        s->select(picker->ListModel()->index(row, 0), QItemSelectionModel::Select);
                picker->close();
            });
            FindMenuAction(from, c.entry)->trigger();
            // Catches a scripted window that never came, such as a missing reminder.
            EXPECT_TRUE(script.Finished()) << c.what;
        }
        ASSERT_EQ(CallTexts("SetSchemeModelMaterial"),
                  std::vector<std::string>{"SetSchemeModelMaterial(方案A, 沥青, 3, 0)"})
            << c.what;
        QApplication::processEvents();
        EXPECT_EQ(counts(), after) << c.what;

        // Ctrl+Z and Ctrl+Shift+Z in the material manager.
        ASSERT_TRUE(ActivateWindow(m, m->CurrentView()));
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
        // The calls accumulate from here, with material ids 3, then 1 for the undo and 3 again for
        // the redo, so only the last one is compared.
        EXPECT_EQ(CallTexts("SetSchemeModelMaterial").back(), "SetSchemeModelMaterial(方案A, 沥青, 1, 0)")
            << c.what;
        EXPECT_EQ(counts(), before) << c.what;
        PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_EQ(CallTexts("SetSchemeModelMaterial").back(), "SetSchemeModelMaterial(方案A, 沥青, 3, 0)")
            << c.what;
        EXPECT_EQ(counts(), after) << c.what;
        History().Undo(m);  // the scene as at the start for the next case
        History().Clear();
    }
}
}  // namespace
