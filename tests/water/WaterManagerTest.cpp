// The water manager window: its tree, settings, title, the watcher's rebuilds and odd hosts.
#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>
#include <cstdlib>

#include "WaterResources.h"
#include "WaterWindowFixture.h"
#include "frame/SceneWatcher.h"
#include "frame/Settings.h"
#include "frame/WindowSlots.h"
#include "platform/MenuTable.h"
#include "qorvexa/SceneCenter.h"
#include "support/ModalScript.h"
#include "support/SceneHostScope.h"

// Drives the manager window that the fixture opened over a recording host, then compares the tree,
// the title, the settings file and the host's call log with exact values. Changes come in three
// ways: through the menu, through the host's lists followed by a watcher tick or a direct rebuild,
// and through a new window after the scene centre is initialised again. A rebuild replaces the
// tree's items, so a test must look its items up again after one. The expected numbers rest on the
// fixture's scene of four styles and six models.
TEST_F(WaterManagerTest, OpeningShowsBothRootsWithStylesAndModelsInHostOrder)
{
    EXPECT_STREQ(dlg->metaObject()->className(), "CDlgWaterAreaManager");
    EXPECT_EQ(Gbk(dlg->windowTitle()), "水域管理器");
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* styles = tree->topLevelItem(0);
    QTreeWidgetItem* models = tree->topLevelItem(1);
    EXPECT_EQ(Label(styles), "水域风格");
    EXPECT_EQ(Label(models), "水域模型");
    EXPECT_TRUE(styles->isExpanded());
    EXPECT_TRUE(models->isExpanded());
    EXPECT_EQ(ChildLabels(styles), (std::vector<std::string>{"清水", "浑水", "W2", "空风格"}));
    EXPECT_EQ(ChildLabels(models),
              (std::vector<std::string>{"湖泊[风格：清水]", "河流[风格：浑水]", "池塘[风格：浑水]", "a[风格：W2]",
                                        "b[风格：W2]", "c[风格：W2]"}));
    // The kind number stands for the item's role: 0 and 1 are the two roots, 2 a style, 3 a model.
    // The same number sits in the next data role as the picture index, so a new kind needs a
    // picture in the same place.
    struct Case {
        QTreeWidgetItem* item;
        int kind;
    } cases[] = {{styles, 0}, {models, 1}, {styles->child(0), 2}, {models->child(0), 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.item->data(0, Qt::UserRole).toInt(), c.kind);
        EXPECT_EQ(c.item->data(0, Qt::UserRole + 1).toInt(), c.kind);  // picture index = kind
        EXPECT_FALSE(c.item->icon(0).pixmap(16, 16).isNull());
    }
    // The exact list also fixes the order and the number of reads: opening asks for the models
    // first, then the styles, and each list once.
    EXPECT_EQ(WaterCalls(host), (std::vector<std::string>{"GetWaterModels()", "GetWaterStyles()"}));
}

TEST_F(WaterManagerTest, ItemsAreAQuarterTallerThanAPlainTreesItems)
{
    QTreeWidget plain;
    plain.setHeaderHidden(true);
    plain.setIconSize(QSize(16, 16));
    // The plain tree gets the same text, icon and icon size, so the item height is the one thing
    // that can differ between the two.
    auto* item = new QTreeWidgetItem(QStringList{tree->topLevelItem(0)->text(0)});
    item->setIcon(0, tree->topLevelItem(0)->icon(0));
    plain.addTopLevelItem(item);
    plain.resize(200, 200);
    plain.show();
    const int h = plain.visualItemRect(item).height();
    // The division drops the remainder: a plain height of 18 gives 18 + 4 = 22.
    EXPECT_EQ(tree->visualItemRect(tree->topLevelItem(0)).height(), h + h / 4);
}

TEST_F(WaterManagerTest, ModelsUnderStylesCarryTheirCountAndTheNameComesBack)
{
    RunMenu(ID_WATER_SHOW_MODELS);
    QTreeWidgetItem* styles = tree->topLevelItem(0);
    // The count is appended to the name with no separator: W2 with three models reads W23, while a
    // style without models keeps its bare name. The label alone therefore can't tell the name,
    // which is why the lookup below has to give back W2 and not W23.
    EXPECT_EQ(ChildLabels(styles), (std::vector<std::string>{"清水1", "浑水2", "W23", "空风格"}));
    QTreeWidgetItem* w2 = Item("W23");
    EXPECT_EQ(ChildLabels(w2), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(w2->isExpanded());
    EXPECT_EQ(w2->child(0)->data(0, Qt::UserRole).toInt(), 3);
    std::string name;
    ASSERT_TRUE(dlg->StyleNameFromItem(w2, &name));
    EXPECT_EQ(name, "W2");
    ASSERT_TRUE(dlg->ModelNameFromItem(w2->child(1), &name));
    EXPECT_EQ(name, "b");
    // An item of the wrong kind is refused, not answered with the name of the style above it.
    EXPECT_FALSE(dlg->StyleNameFromItem(w2->child(1), &name));
    RunMenu(ID_WATER_SHOW_MODELS);  // a rebuild: the items above are gone
    EXPECT_EQ(ChildLabels(tree->topLevelItem(0)), (std::vector<std::string>{"清水", "浑水", "W2", "空风格"}));
}

TEST_F(WaterManagerTest, ABracketInAModelNameResolvesOnlyUnderItsStyle)
{
    host.waterModels.push_back({"场景.水域.a", "x[1]", "空风格"});
    // Entry 3 is 空风格, which had no models. The model and the style's own list must both name x[1],
    // since the first feeds the models root and the second the children of the style.
    host.waterStyles[3].m_modelNames = {"x[1]"};
    RunMenu(ID_WATER_SHOW_MODELS);
    std::string name;
    // Under the models root the label is the name followed by the style in brackets, and a name
    // with a bracket of its own is refused there. Under the style the label is the bare name, so
    // it comes back whole.
    EXPECT_FALSE(dlg->ModelNameFromItem(Item("x[1][风格：空风格]"), &name));
    ASSERT_TRUE(dlg->ModelNameFromItem(Item("空风格1")->child(0), &name));
    EXPECT_EQ(name, "x[1]");
}

TEST_F(WaterManagerTest, SettingsAreWrittenWithDefaultsAndKeptAcrossWindows)
{
    EXPECT_EQ(ReadSetting("WaterManager", "m_bAutoReload", "", false), "0");
    EXPECT_EQ(ReadSetting("WaterManager", "m_bDisplayStyleType", "", false), "0");
    EXPECT_EQ(ReadSetting("WaterManager", "m_bDisplayBoundingBoxWaterManager", "", false), "0");
    // The window size is kept in another section than the flags.
    EXPECT_EQ(ReadSetting("WaterStyleManager", "DlgWidth", "", false),
              std::to_string(dlg->frameGeometry().width()));
    EXPECT_EQ(ReadSetting("WaterStyleManager", "DlgHeight", "", false),
              std::to_string(dlg->frameGeometry().height()));
    // The fallback text comes back, which shows that this section has no width entry.
    EXPECT_EQ(ReadSetting("WaterManager", "DlgWidth", "<none>", false), "<none>");
    EXPECT_EQ(FindMenuAction(dlg, ID_WATER_AUTO_RELOAD), nullptr);  // the manager offers no automatic update

    RunMenu(ID_WATER_SHOW_MODELS);
    // The resize makes the stored size differ from the one written at opening, so the check after
    // reopening can't pass on the default size.
    dlg->resize(dlg->size() + QSize(40, 30));
    dlg->close();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(CDlgWaterAreaManager::Instance(false, true, nullptr), dlg);     // hidden, not deleted
    EXPECT_EQ(ReadSetting("WaterManager", "m_bAutoReload", "", false), "1");  // the missing entry reads as set
    EXPECT_EQ(ReadSetting("WaterManager", "m_bDisplayStyleType", "", false), "1");
    EXPECT_EQ(ReadSetting("WaterManager", "m_bDisplayBoundingBoxWaterManager", "", false), "0");
    const QSize saved = dlg->frameGeometry().size();
    EXPECT_EQ(ReadSetting("WaterStyleManager", "DlgWidth", "", false), std::to_string(saved.width()));

    // Initialising without a host drops the window. The one opened next is new and can know the
    // flag and the size from the settings file alone.
    QorVexaSceneCenter::Init(nullptr, nullptr);
    EXPECT_EQ(CDlgWaterAreaManager::Instance(false, true, nullptr), nullptr);
    Open();
    EXPECT_TRUE(FindMenuAction(dlg, ID_WATER_SHOW_MODELS)->isChecked());
    EXPECT_EQ(Label(tree->topLevelItem(0)->child(1)), "浑水2");
    EXPECT_EQ(dlg->frameGeometry().size(), saved);
}

TEST_F(WaterManagerTest, EscapeAndEnterHideWithoutSaving)
{
    for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
        // With the file emptied before each key, a single written entry would show up as text. The
        // close button's path, in contrast, stores the flags and the size.
        ResetSettingsFile();
        dlg->show();
        tree->setFocus();
        QTest::keyClick(tree, static_cast<Qt::Key>(key));
        EXPECT_FALSE(dlg->isVisible()) << key;
        EXPECT_EQ(SettingsFileText(), "") << key;
        EXPECT_EQ(CDlgWaterAreaManager::Instance(false, true, nullptr), dlg);
    }
}

TEST_F(WaterManagerTest, TheTitleTakesThePrefixForTheExtensionSoftwareType)
{
    // The title is made when the window opens, so the fixture's window has to go before the new
    // software type can show.
    QorVexaSceneCenter::Init(nullptr, nullptr);
    setenv("QORVEXA_SOFTWARE_TYPE", "1", 1);
    Open();
    EXPECT_EQ(Gbk(dlg->windowTitle()), "扩展模型水域管理器");
    // The default prefix is also written to the file. A prefix already stored there wins over it,
    // as the second half shows.
    EXPECT_EQ(ReadSetting("DialogName", "PreName", "", false), "扩展模型");
    QorVexaSceneCenter::Init(nullptr, nullptr);
    WriteSetting("DialogName", "PreName", "定制");
    Open();
    EXPECT_EQ(Gbk(dlg->windowTitle()), "定制水域管理器");
    // The environment belongs to the whole process, so a value left behind would change the title
    // in later tests.
    unsetenv("QORVEXA_SOFTWARE_TYPE");
}

TEST_F(WaterManagerTest, TheWatcherRebuildsTheTreeWhenTheSceneChanged)
{
    ASSERT_NE(StartSceneWatcher(), nullptr);
    // The list grows but the host doesn't report a change yet, so the first tick must leave the
    // old six models in place.
    host.waterModels.push_back({"场景.水域.湖泊", "新湖", "清水"});
    SceneWatcherTick();  // nothing changed
    EXPECT_EQ(tree->topLevelItem(1)->childCount(), 6);
    host.changed = true;
    SceneWatcherTick();
    EXPECT_EQ(Label(tree->topLevelItem(1)->child(6)), "新湖[风格：清水]");
    // Hidden, the window still follows the scene.
    dlg->close();
    // The tree shows seven models at this point, so a count of six proves that the hidden window
    // was rebuilt.
    host.waterModels.pop_back();
    host.changed = true;
    SceneWatcherTick();
    EXPECT_EQ(tree->topLevelItem(1)->childCount(), 6);
}

TEST_F(WaterManagerTest, ARefusingOrEmptyHostLeavesBothRoots)
{
    host.Fail("GetWaterModels");
    host.ClearCalls();
    dlg->RebuildTree();
    // The fetch stops at the first refusal: the styles are not asked for, and the lists from the
    // last good fetch stay in use.
    EXPECT_EQ(WaterCalls(host), (std::vector<std::string>{"GetWaterModels()"}));
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 4);  // the lists as they were
    host.Heal("GetWaterModels");
    // Empty lists are a valid answer, unlike a refusal, so they do clear both roots.
    host.waterStyles.clear();
    host.waterModels.clear();
    dlg->RebuildTree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(tree->topLevelItem(1)->childCount(), 0);
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    SceneHostScope noHost(nullptr);
    dlg->RebuildTree();
    EXPECT_EQ(tree->topLevelItemCount(), 2);
}

TEST_F(WaterManagerTest, AStyleWithoutANameIsReportedAndLeftOutWhenModelsAreShown)
{
    WaterStyle nameless;
    nameless.m_modelNames = {"湖泊"};
    // The nameless style goes in front, so the full list further down proves that loading carries
    // on with the styles after it.
    host.waterStyles.insert(host.waterStyles.begin(), nameless);
    dlg->RebuildTree();
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 5);  // shown by its (empty) name
    ModalScript script;
    // The answer is queued before the menu runs, because the message is modal and appears during
    // the command.
    script.AcceptMessage();
    RunMenu(ID_WATER_SHOW_MODELS);
    EXPECT_EQ(MessageTexts(script), (std::vector<std::string>{"加载失败!"}));
    EXPECT_EQ(script.messages[0].title, "QorVexaTestHost");
    EXPECT_EQ(ChildLabels(tree->topLevelItem(0)), (std::vector<std::string>{"清水1", "浑水2", "W23", "空风格"}));
}

TEST_F(WaterManagerTest, DuplicateStyleNamesUseTheFirstForEveryLookup)
{
    WaterStyle twin = host.waterStyles[1];
    // The twin has one model and the system default flag, where the first 浑水 has two models and no
    // flag. A lookup that reached the twin would give the label 浑水1 and another kind.
    twin.m_modelNames = {"a"};
    twin.m_bSystemDefault = 1;
    host.waterStyles.push_back(twin);
    RunMenu(ID_WATER_SHOW_MODELS);
    // Both items are labelled from the first 浑水's models.
    EXPECT_EQ(ChildLabels(tree->topLevelItem(0)),
              (std::vector<std::string>{"清水1", "浑水2", "W23", "空风格", "浑水2"}));
    EXPECT_EQ(dlg->Model().StyleKind("浑水"), WaterStyleKind::Ordinary);
}

TEST_F(WaterManagerTest, PicturesAreSharpAtAPixelRatioOfTwoAndUnchangedAtOne)
{
    const std::vector<int> seen =
        ExpectSharpPictures(tree, [](int p) { return QImage(QString::fromLatin1(kWaterPicturePaths[p])); });
    // The picture numbers met in the tree are the four kinds, so each of the pictures has been
    // compared.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
}
