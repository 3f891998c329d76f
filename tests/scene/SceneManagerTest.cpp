// Opening, the tree as built, settings, the advanced entries, anchors and the slot.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "SceneFixture.h"
#include "SceneResources.h"
#include "qorvexa/SceneCenter.h"
#include "support/SceneHostScope.h"
#include "support/TestSupport.h"

using SceneManager = SceneManagerFixture;

// Opens the window on the fixture's default scene and checks the state before any input: nine
// nodes, with the root 场景, its four scheme groups and the model nodes below them.
TEST_F(SceneManager, OpensWithTheSceneTreeSortedPicturedAndTicked)
{
    Open();
    // metaObject()->className() gives the derived name only when the class carries its own
    // Q_OBJECT; without it Qt reports the nearest base class that has one.
    EXPECT_STREQ(dlg->metaObject()->className(), "CDlgSceneManager");
    EXPECT_EQ(Gbk(dlg->windowTitle()), "场景资源管理器");
    auto* view = dlg->findChild<QAbstractItemView*>(IdName(IDC_SCENE_TREE));
    // The tree must be reachable by its control name as well as through the fixture, and both ways
    // must lead to the same object.
    ASSERT_EQ(view, Tree());
    ASSERT_EQ(Tree()->model()->rowCount(), 1);
    const QModelIndex root = Tree()->model()->index(0, 0);
    EXPECT_EQ(Gbk(root.data().toString()), "场景");
    EXPECT_TRUE(Tree()->isExpanded(root));
    // Sorted order puts the ASCII name first and the Chinese names after it by pinyin: dao, di,
    // jian.
    EXPECT_EQ(ChildLabels(root), (std::vector<std::string>{"CAD图形", "道路", "地形", "建筑"}));
    EXPECT_EQ(ChildLabels(Item("道路")), (std::vector<std::string>{"路面", "路缘"}));
    EXPECT_FALSE(Tree()->isExpanded(Item("道路")));
    for (const QModelIndex& item : AllItems()) EXPECT_EQ(CStateTreeCtrl::StateOf(item), StateChecked);
    // Pictures tell apart a value set on the node itself, one taken from above and none at all,
    // separately for scheme nodes and model nodes. 道路 has its own scheme while 建筑 inherits one;
    // 路面, 楼 and 路缘 show the same three cases for materials.
    EXPECT_EQ(Picture("场景"), PictureNoScheme);
    EXPECT_EQ(Picture("道路"), PictureOwnScheme);
    EXPECT_EQ(Picture("建筑"), PictureInheritedScheme);
    EXPECT_EQ(Picture("路面"), PictureOwnMaterial);
    EXPECT_EQ(Picture("楼"), PictureInheritedMaterial);
    EXPECT_EQ(Picture("路缘"), PictureNoMaterial);
    // The picture number is kept under its own role beside the icon in DecorationRole, so the
    // tests can compare numbers instead of pixels.
    EXPECT_EQ(Item("路面").data(kPictureRole).toInt(), PictureOwnMaterial);
    EXPECT_FALSE(Item("路面").data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_FALSE(Commands().IsNoData());
    // One host query per node while building, and the schemes once.
    EXPECT_EQ(host.Count("GetNodeInfo"), 9);
    EXPECT_EQ(host.Count("GetMaterialSchemes"), 1);

    auto* combo = dlg->findChild<QComboBox*>(IdName(IDC_SCENE_SEARCH));
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEditable());
    // Nine is the number of names in the default Search setting, not the number of tree nodes,
    // which happens to be nine too. The list's closing semicolon adds no tenth, empty entry.
    EXPECT_EQ(combo->count(), 9);
    EXPECT_EQ(Gbk(combo->itemText(0)), "CAD图形");
    EXPECT_EQ(Gbk(combo->itemText(8)), "植物");
    EXPECT_TRUE(combo->currentText().isEmpty());
    // The search field and its button start disabled because the category box is unticked; only
    // the box itself can be used at first.
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(dlg->findChild<QPushButton*>(IdName(IDC_SCENE_QUERY))->isEnabled());
    auto* box = dlg->findChild<QCheckBox*>(IdName(IDC_SCENE_CATEGORY_SEARCH));
    EXPECT_EQ(Gbk(box->text()), "分类查询");
    EXPECT_TRUE(box->isEnabled());
}

TEST_F(SceneManager, AnEmptySceneShowsTheNoDataItemAndDisablesTheSearchForGood)
{
    // A root without children is what counts as an empty scene here. The host is present and
    // answers, unlike in the test without any host.
    host.root = RecordingHost::Node(1, "场景", SchemeNode);
    PublishScene();
    Open();
    ASSERT_EQ(Tree()->model()->rowCount(), 1);
    const QModelIndex only = Tree()->model()->index(0, 0);
    EXPECT_EQ(Gbk(only.data().toString()), "-尚未加载任何数据-");
    EXPECT_EQ(Tree()->model()->rowCount(only), 0);
    EXPECT_EQ(CStateTreeCtrl::PictureOf(only), PictureNoData);
    EXPECT_EQ(CStateTreeCtrl::StateOf(only), StateUnchecked);
    EXPECT_TRUE(Commands().IsNoData());
    EXPECT_FALSE(dlg->findChild<QCheckBox*>(IdName(IDC_SCENE_CATEGORY_SEARCH))->isEnabled());

    // Locating and menus have nothing to act on.
    Tree()->SelectItem(only);
    DropMenus();
    EXPECT_FALSE(Action(ID_SCENE_LOCATE)->isEnabled());
    Trigger(ID_SCENE_LOCATE);
    ModalScript script;
    QTest::mouseClick(Tree()->viewport(), Qt::RightButton, {}, Tree()->LabelRect(only).center());
    QTest::mouseDClick(Tree()->viewport(), Qt::LeftButton, {}, Tree()->LabelRect(only).center());
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, Tree()->StateImageRect(only).center());
    EXPECT_TRUE(script.popupIds.empty());
    EXPECT_EQ(host.Count("CenterOnNode"), 0);
    EXPECT_EQ(host.Count("SetNodeHidden"), 0);

    // Data arriving later fills the tree; the search stays off for this window's life.
    host.root.children.push_back(RecordingHost::Node(3, "道路", SchemeNode));
    // One child under the root is enough to end the no-data state. PublishScene refreshes the open
    // window, so the tree is checked without opening it again.
    PublishScene();
    EXPECT_FALSE(Commands().IsNoData());
    EXPECT_EQ(ChildLabels(Tree()->model()->index(0, 0)), (std::vector<std::string>{"道路"}));
    EXPECT_FALSE(dlg->findChild<QCheckBox*>(IdName(IDC_SCENE_CATEGORY_SEARCH))->isEnabled());
}

TEST_F(SceneManager, WithoutAnyHostTheWindowOpensEmptyAndCommandsDoNothing)
{
    SceneHostScope noHost(nullptr);
    // The watcher's snapshot outlives a single test, so its root is reset to an empty record;
    // otherwise the window would show nodes left from before and IsNoData would be false.
    if (SceneSnapshot* s = StartSceneWatcher()) s->root = SceneNodeRecord();  // an earlier test's scene
    // Clearing here makes the final check cover just the opening, the commands and the two
    // messages.
    host.ClearCalls();
    Open();
    EXPECT_TRUE(Commands().IsNoData());
    for (int id : {ID_SCENE_LOCATE, ID_SCENE_UPDATE, ID_SCENE_CLEAR_BOXES, ID_SCENE_POSTFIX_SCHEME}) Trigger(id);
    // Messages from other windows take a different route than menu commands, so both kinds are
    // sent with no host and no data to work on.
    SendMaterialAssignment(dlg, MaterialAssignment{"方案A", "沥青", "沥青", "红色"});
    SendModuleMessage(dlg, WM_SCENE_CHANGED);
    EXPECT_TRUE(Commands().IsNoData());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(SceneManager, AHostAnsweringFalseEverywhereGivesPlainNames)
{
    for (const char* op : {"GetNodeInfo", "GetMaterialSchemes", "PollSceneChanges", "CenterOnNode",
                           "ShowBoundingBox", "UpdateScene", "IsSceneReady"})
        host.Fail(op);
    // The snapshot as the host filled it before it started failing.
    StartSceneWatcher()->root = host.root;
    // PollSceneChanges fails as well, so the names can come only from the snapshot root assigned
    // above. The window must open on them without any node information.
    Open();
    EXPECT_EQ(Label("路面"), "路面");
    // 道路 is still pictured as a scheme node, one without a scheme, while 路面 falls back to
    // PictureOtherNode when its information cannot be had.
    EXPECT_EQ(Picture("道路"), PictureNoScheme);
    EXPECT_EQ(Picture("路面"), PictureOtherNode);
    Trigger(ID_SCENE_POSTFIX_MODEL_TYPE);
    EXPECT_EQ(Label("路面"), "路面[类型： ]");  // nothing known about its type
    Trigger(ID_SCENE_SHOW_BOUNDING_BOX);
    // With the bounding box switch on, locating an item also records it as boxed, which is why one
    // node is expected after a single locate.
    Tree()->SelectItem(Item("路面"));
    Trigger(ID_SCENE_LOCATE);
    EXPECT_EQ(Commands().BoxedNodes().size(), 1u);  // the menu bar does not test the host's answers
}

TEST_F(SceneManager, OpeningWritesEveryMissingSettingWithItsDefault)
{
    Open();
    for (const char* key : {"m_bAutoReloadScene", "m_bShowBoundingBox", "m_bPostfixRenderStyle",
                            "m_bPostfixModelType", "m_bPostfixMltType", "AdvanceSetting"})
        EXPECT_EQ(Setting(key), "0") << key;
    EXPECT_EQ(Setting("Search"), "CAD图形;标志标线;道路;地形;建筑;路灯;模型;水域;植物;");
    // The stored size is that of the whole window with its frame, so it is compared with
    // frameGeometry and not with size.
    EXPECT_EQ(Setting("DlgWidth"), std::to_string(dlg->frameGeometry().width()));
    EXPECT_EQ(Setting("DlgHeight"), std::to_string(dlg->frameGeometry().height()));
    for (int id : {ID_SCENE_SHOW_BOUNDING_BOX, ID_SCENE_POSTFIX_SCHEME, ID_SCENE_POSTFIX_MODEL_TYPE,
                   ID_SCENE_POSTFIX_MATERIAL})
        EXPECT_FALSE(Action(id)->isChecked()) << id;
}

TEST_F(SceneManager, StoredSettingsAreShownAtOpening)
{
    WriteSetting(kSceneSettingsSection, "m_bPostfixModelType", "1");
    WriteSetting(kSceneSettingsSection, "m_bPostfixMltType", "1");
    WriteSetting(kSceneSettingsSection, "m_bShowBoundingBox", "yes");  // anything but "0" is on
    // The doubled semicolon is deliberate: an empty name between two others is kept as an entry,
    // so the list holds 甲, an empty string and 乙. That makes three entries with 乙 at index 2.
    WriteSetting(kSceneSettingsSection, "Search", "甲;;乙");
    WriteSetting(kSceneSettingsSection, "DlgWidth", "700");
    WriteSetting(kSceneSettingsSection, "DlgHeight", "650");
    Open();
    EXPECT_TRUE(Action(ID_SCENE_POSTFIX_MODEL_TYPE)->isChecked());
    EXPECT_TRUE(Action(ID_SCENE_POSTFIX_MATERIAL)->isChecked());
    EXPECT_TRUE(Action(ID_SCENE_SHOW_BOUNDING_BOX)->isChecked());
    EXPECT_FALSE(Action(ID_SCENE_POSTFIX_SCHEME)->isChecked());
    // Each postfix brings its own spacing: the type follows the name directly, and the material
    // part starts with a blank. An inherited value carries 继承- before its name, as 楼 shows on the
    // next line.
    EXPECT_EQ(Label("路面"), "路面[类型： 沥青] [材质：黑色]");
    EXPECT_EQ(Label("楼"), "楼[类型： 沥青] [材质：继承-黑色]");
    auto* combo = dlg->findChild<QComboBox*>(IdName(IDC_SCENE_SEARCH));
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(Gbk(combo->itemText(2)), "乙");
    // 700 by 650 must come back as the outer size, frame included, matching the way it is written.
    EXPECT_EQ(dlg->frameGeometry().size(), QSize(700, 650));
}

TEST_F(SceneManager, ClosingWritesTheSizeAndTheFiveSwitchesAndKeepsTheWindow)
{
    Open();
    Trigger(ID_SCENE_POSTFIX_SCHEME);
    Trigger(ID_SCENE_SHOW_BOUNDING_BOX);
    dlg->resize(dlg->size() + QSize(40, 30));
    // Taken after the resize and before closing, so it is the size the closing window has to
    // store.
    const QSize outer = dlg->frameGeometry().size();
    dlg->close();
    EXPECT_FALSE(dlg->isVisible());
    // With these arguments Instance only looks up the window in the slot, so getting dlg back
    // shows that closing hid it without destroying it.
    EXPECT_EQ(CDlgSceneManager::Instance(false, true, nullptr), dlg);
    EXPECT_EQ(Setting("m_bPostfixRenderStyle"), "1");
    EXPECT_EQ(Setting("m_bShowBoundingBox"), "1");
    EXPECT_EQ(Setting("m_bPostfixModelType"), "0");
    EXPECT_EQ(Setting("m_bAutoReloadScene"), "0");
    EXPECT_EQ(Setting("DlgWidth"), std::to_string(outer.width()));
    EXPECT_EQ(Setting("DlgHeight"), std::to_string(outer.height()));

    // A new window reads them back.
    CDlgSceneManager::Instance(true, false, nullptr);
    // The old window was dropped from the slot just above, so the ticks, labels and size seen now
    // can come only from the stored settings.
    Open();
    EXPECT_TRUE(Action(ID_SCENE_POSTFIX_SCHEME)->isChecked());
    EXPECT_EQ(Label("道路"), "道路[配材方案：方案A]");
    EXPECT_EQ(Label("建筑"), "建筑[配材方案：继承-方案A]");
    EXPECT_EQ(dlg->frameGeometry().size(), outer);
}

// The cases run in order on one switch: the first click turns it on and the second turns it off
// again, so the second case relies on the state the first one leaves.
TEST_F(SceneManager, AutomaticUpdateFromTheMenuUpdatesTheSceneAfterEachRelabelAndIsStored)
{
    WriteSetting(kSceneSettingsSection, "AdvanceSetting", "1");
    Open();
    // Each case clicks the entry once more.
    struct Case {
        bool checked;
        const char* material;  // the new material of 方案A's 沥青 another window reports
        std::vector<std::string> updates;
        const char* stored;
    } cases[] = {{true, "红色", {"UpdateScene(0)"}, "1"}, {false, "灰色", {}, "0"}};
    for (const Case& c : cases) {
        Trigger(ID_SCENE_AUTO_RELOAD);
        EXPECT_EQ(Action(ID_SCENE_AUTO_RELOAD)->isChecked(), c.checked);
        // Calls made by opening and by the click are dropped, so any UpdateScene left in the list
        // was caused by the assignment message that follows.
        host.ClearCalls();
        SendMaterialAssignment(dlg, MaterialAssignment{"方案A", "沥青", "沥青", c.material});
        EXPECT_EQ(CallTexts("UpdateScene"), c.updates) << c.checked;
        // Closing is what writes the switch, so the stored value is read after it. The window is
        // then opened again for the next case.
        dlg->close();
        EXPECT_EQ(Setting("m_bAutoReloadScene"), c.stored);
        Open();
    }
}

TEST_F(SceneManager, AdvancedEntriesAreRemovedUnlessAdvanced)
{
    const int advanced[] = {ID_SCENE_AUTO_RELOAD, ID_SCENE_SET_SCHEME, ID_SCENE_ASSIGN_MATERIAL,
                            ID_SCENE_EDIT_MATERIAL};
    Open();
    for (int id : advanced) EXPECT_EQ(Action(id), nullptr) << id;
    // This entry is missing in both modes; the same check is repeated below with the advanced
    // setting on.
    EXPECT_EQ(Action(ID_SCENE_CASCADE_VISIBILITY), nullptr);
    for (int id : {ID_SCENE_POSTFIX_SCHEME, ID_SCENE_POSTFIX_MODEL_TYPE, ID_SCENE_POSTFIX_MATERIAL,
                   ID_SCENE_SHOW_BOUNDING_BOX, ID_SCENE_LOCATE, ID_SCENE_UPDATE, ID_SCENE_CLEAR_BOXES})
        EXPECT_NE(Action(id), nullptr) << id;
    EXPECT_EQ(Gbk(Action(ID_SCENE_CLEAR_BOXES)->text()), "清理包围框");

    // The entries are removed while a window is being built, so the setting takes effect only on a
    // new one. The first opening also wrote the default "0", which the next line replaces.
    CDlgSceneManager::Instance(true, false, nullptr);
    WriteSetting(kSceneSettingsSection, "AdvanceSetting", "1");
    Open();
    EXPECT_TRUE(Commands().IsAdvanced());
    for (int id : advanced) EXPECT_NE(Action(id), nullptr) << id;
    EXPECT_EQ(Gbk(Action(ID_SCENE_EDIT_MATERIAL)->text()), "修改关联材质参数");
    EXPECT_EQ(Action(ID_SCENE_CASCADE_VISIBILITY), nullptr);
    // The menu bar's popups in order.
    std::vector<std::string> popups;
    for (QAction* a : dlg->MenuBar()->actions()) popups.push_back(Gbk(a->text()));
    EXPECT_EQ(popups, (std::vector<std::string>{"设置", "编辑", "工具"}));
}

TEST_F(SceneManager, EnabledStatesFollowTheSelectionWhenAMenuDropsDown)
{
    WriteSetting(kSceneSettingsSection, "AdvanceSetting", "1");
    Open();
    struct Case {
        const char* select;  // nullptr: nothing selected
        bool locate, scheme, material;
    } cases[] = {
        {nullptr, false, false, false},
        {"道路", true, true, false},
        {"路面", true, false, true},
    };
    for (const Case& c : cases) {
        Tree()->SelectItem(c.select ? Item(c.select) : QModelIndex());
        // Enabled states are refreshed when a menu drops down, not when the selection changes, so
        // without this call the checks would see the states of the previous case.
        DropMenus();
        const char* what = c.select ? c.select : "none";
        EXPECT_EQ(Action(ID_SCENE_LOCATE)->isEnabled(), c.locate) << what;
        EXPECT_EQ(Action(ID_SCENE_SET_SCHEME)->isEnabled(), c.scheme) << what;
        EXPECT_EQ(Action(ID_SCENE_ASSIGN_MATERIAL)->isEnabled(), c.material) << what;
        EXPECT_EQ(Action(ID_SCENE_EDIT_MATERIAL)->isEnabled(), c.material) << what;
        // Updating and the automatic update concern the whole scene, so they stay enabled even
        // with nothing selected.
        EXPECT_TRUE(Action(ID_SCENE_UPDATE)->isEnabled());
        EXPECT_TRUE(Action(ID_SCENE_AUTO_RELOAD)->isEnabled());
    }
}

TEST_F(SceneManager, PostfixTogglesRelabelEveryItem)
{
    Open();
    // The switches are not reset between the checks: type, then material, then scheme are added,
    // and type is removed last. Each expected label depends on all the toggles before it.
    Trigger(ID_SCENE_POSTFIX_MODEL_TYPE);
    EXPECT_TRUE(Action(ID_SCENE_POSTFIX_MODEL_TYPE)->isChecked());
    EXPECT_EQ(Label("路面"), "路面[类型： 沥青]");
    EXPECT_EQ(Label("道路"), "道路");
    Trigger(ID_SCENE_POSTFIX_MATERIAL);
    EXPECT_EQ(Label("道路边坡"), "道路边坡[类型： 沥青] [材质：灰色]");
    EXPECT_EQ(Label("路缘"), "路缘[未知类型： 石材]");  // not in its scheme, no material
    Trigger(ID_SCENE_POSTFIX_SCHEME);
    // All three switches are on here, yet a scheme node shows only its scheme; type and material
    // postfixes belong to model nodes.
    EXPECT_EQ(Label("地形"), "地形[配材方案：方案B]");
    Trigger(ID_SCENE_POSTFIX_MODEL_TYPE);
    EXPECT_FALSE(Action(ID_SCENE_POSTFIX_MODEL_TYPE)->isChecked());
    // The blank before the bracket belongs to the material postfix and stays when the type part is
    // gone. The scheme switch is still on but adds nothing to a model node.
    EXPECT_EQ(Label("路面"), "路面 [材质：黑色]");
    // Names and paths never carry postfixes.
    EXPECT_EQ(Path(Item("路面")), "场景.道路.路面");
}

TEST_F(SceneManager, UnknownModelTypesAreMarkedInTheTypePostfix)
{
    host.schemes["方案A"].m_modelMaterials.erase("沥青");
    // Two things are needed for an unknown type: the scheme no longer lists 沥青, and this node has
    // no material. 路面 has the same type but keeps its material, so it is not marked.
    host.SetInfo(12, "方案A", "沥青", "", 1, true, true);
    PublishScene();
    Open();
    Trigger(ID_SCENE_POSTFIX_MODEL_TYPE);
    EXPECT_EQ(Label("楼"), "楼[未知类型： 沥青]");
    EXPECT_EQ(Picture("楼"), PictureNoMaterial);
    EXPECT_EQ(Label("路面"), "路面[类型： 沥青]");  // it has a material
}

TEST_F(SceneManager, EnlargingMovesAndStretchesTheControls)
{
    Open();
    QWidget* combo = dlg->findChild<QWidget*>(IdName(IDC_SCENE_SEARCH));
    QWidget* query = dlg->findChild<QWidget*>(IdName(IDC_SCENE_QUERY));
    QWidget* box = dlg->findChild<QWidget*>(IdName(IDC_SCENE_CATEGORY_SEARCH));
    const QRect c0 = combo->geometry(), q0 = query->geometry(), t0 = Tree()->geometry(), b0 = box->geometry();
    dlg->resize(dlg->size() + QSize(100, 50));
    // The enlargement by 100 and 50 is shared out by control: the field grows only in width, the
    // button moves right by 100, the tree grows both ways and the box stays put.
    EXPECT_EQ(combo->geometry(), QRect(c0.topLeft(), c0.size() + QSize(100, 0)));
    EXPECT_EQ(query->geometry(), q0.translated(100, 0));
    EXPECT_EQ(Tree()->geometry(), QRect(t0.topLeft(), t0.size() + QSize(100, 50)));
    EXPECT_EQ(box->geometry(), b0);
    // Not below the size it was built with.
    dlg->resize(10, 10);
    EXPECT_GE(dlg->width(), dlg->minimumWidth());
    // Guards the check before it: with a minimum width of zero, any width would pass.
    EXPECT_GT(dlg->minimumWidth(), 100);
}

TEST_F(SceneManager, TheSlotMakesOneWindowAndTheExportShowsIt)
{
    EXPECT_EQ(CDlgSceneManager::Instance(false, true, nullptr), nullptr);
    std::string unused;
    EXPECT_TRUE(QorVexaSceneCenter::ShowSceneCenter(nullptr, nullptr, unused));
    CDlgSceneManager* first = CDlgSceneManager::Instance(false, true, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // Hiding leaves the window in the slot, so the next Instance call must show the same object
    // again and not make a second one.
    first->hide();
    EXPECT_EQ(CDlgSceneManager::Instance(false, false, nullptr), first);
    EXPECT_TRUE(first->isVisible());
    // A true first argument destroys the window and empties the slot, so this call and the look-up
    // after it both give null.
    EXPECT_EQ(CDlgSceneManager::Instance(true, false, nullptr), nullptr);
    EXPECT_EQ(CDlgSceneManager::Instance(false, true, nullptr), nullptr);
}

TEST_F(SceneManager, CtrlFPutsTheKeyboardInTheSearchFieldWithItsTextSelected)
{
    Open();
    auto* search = dlg->findChild<QComboBox*>(IdName(IDC_SCENE_SEARCH));
    ASSERT_NE(search, nullptr);
    auto* categorySearch = dlg->findChild<QCheckBox*>(IdName(IDC_SCENE_CATEGORY_SEARCH));
    ASSERT_FALSE(categorySearch->isChecked());
    search->setEditText(QStringLiteral("old"));
    // The keyboard starts in the tree, so the shortcut has to tick the box, enable the field and
    // move the focus by itself.
    ASSERT_TRUE(ActivateWindow(dlg, Tree()));
    PressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(categorySearch->isChecked());  // the field takes text only with the box ticked
    EXPECT_TRUE(search->isEnabled());
    EXPECT_TRUE(search->hasFocus());
    EXPECT_EQ(search->lineEdit()->selectedText(), QStringLiteral("old"));
    // Typing goes to whichever widget has the focus. Since old is selected, the first letter
    // replaces it and the field ends up with xyz alone.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));
    EXPECT_EQ(search->currentText(), QStringLiteral("xyz"));
    PressKey(Qt::Key_F, Qt::ControlModifier);  // already there: the text stays as typed
    // The caret stands after xyz, so Delete removes nothing. Had the second Ctrl+F selected the
    // text again, the field would now be empty. After Home the same key removes the x and leaves
    // yz.
    PressKey(Qt::Key_Delete);                  // and Delete is the field's
    EXPECT_EQ(search->currentText(), QStringLiteral("xyz"));
    PressKey(Qt::Key_Home);
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(search->currentText(), QStringLiteral("yz"));
    EXPECT_TRUE(search->hasFocus());
}

TEST_F(SceneManager, PicturesAreSharpAtAPixelRatioOfTwoAndUnchangedAtOne)
{
    Open();
    // The expected image for each picture number is built from its resource file with black as the
    // mask colour, independently of what the tree holds.
    const std::vector<int> seen = ExpectSharpPictures(Tree(), [](int p) {
        return ApplyMaskColour(QImage(QString::fromLatin1(kScenePictureFiles[p])), Qt::black);
    });
    // Keeps the test from passing on a tree that yielded few or no pictures to compare.
    EXPECT_GE(seen.size(), 3u);
}
