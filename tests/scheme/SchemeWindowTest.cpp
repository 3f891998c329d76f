// The scheme manager's window: opening, settings, menus, label editing through the tree's own
// editor, the context menu, messages arriving while an edit is open, closing.
#include "SchemeResources.h"
#include "SchemeWindowFixture.h"
#include "support/SceneHostScope.h"
#include "support/TestSupport.h"

// Opens the scheme manager over the recording host and checks what a user sees and what reaches
// the host or the settings file. Tests write settings and host data before Open, which builds the
// window and clears the recorded calls, then drive it by menu, key, mouse or module message. Label
// edits pass through the tree's own line edit, and their calls appear after the queued commit has
// run. Modal answers are queued in a ModalScript beforehand. Closing hides the window, which can
// be opened again, and the fixture destroys it after each test.
TEST_F(SchemeWindowTest, OpensWithItsTreePicturesMenuAndDefaults)
{
    CDlgRenderStyleManager* w = Open();
    EXPECT_STREQ(w->metaObject()->className(), "CDlgRenderStyleManager");
    EXPECT_EQ(Gbk(w->windowTitle()), "配材方案管理器");
    QTreeWidget* tree = TreeOf(w);
    ASSERT_NE(tree, nullptr);
    // The suffix is off by default, so the labels are bare names; the two spaces are added by
    // Labels for a type under its scheme.
    EXPECT_EQ(Labels(tree), (Strings{"A", "  路面", "  绿化", "渲染风格(默认)", "  墙体"}));
    QTreeWidgetItem* scheme = tree->topLevelItem(0);
    QTreeWidgetItem* road = scheme->child(0);
    // The first role holds the material number of a type and 0 on a scheme. The second tells them
    // apart, 0 for a scheme and 1 for a type. 路面 has 沥青, which is record 1 in the library, so both
    // its values are 1.
    EXPECT_EQ(scheme->data(0, Qt::UserRole).toInt(), 0);
    EXPECT_EQ(scheme->data(0, Qt::UserRole + 1).toInt(), 0);
    EXPECT_EQ(road->data(0, Qt::UserRole).toInt(), 1);
    EXPECT_EQ(road->data(0, Qt::UserRole + 1).toInt(), 1);
    EXPECT_EQ(Find(tree, "墙体")->data(0, Qt::UserRole).toInt(), -1);  // no library record bears it
    EXPECT_FALSE(road->icon(0).isNull());
    EXPECT_TRUE(scheme->isExpanded());
    EXPECT_TRUE(scheme->isSelected());
    // Items are not editable at rest; an edit is opened by a command and not by the view's own
    // triggers.
    EXPECT_EQ(road->flags() & Qt::ItemIsEditable, Qt::NoItemFlags);

    auto* bar = w->findChild<QMenuBar*>(IdName(IDR_SCHEME_MENU));
    ASSERT_NE(bar, nullptr);
    for (int id :
         {ID_SCHEME_AUTO_RELOAD, ID_SCHEME_POSTFIX_MATERIAL, ID_SCHEME_DISPLAY_USED, ID_SCHEME_ADD,
          ID_SCHEME_RENAME, ID_SCHEME_COPY, ID_SCHEME_DELETE, ID_SCHEME_MODEL_RENAME, ID_SCHEME_MODEL_ADD,
          ID_SCHEME_MODEL_DELETE, ID_SCHEME_MODEL_MATERIAL, ID_SCHEME_MODEL_EDIT_MATERIAL, ID_SCHEME_UPDATE_SCENE})
        EXPECT_NE(FindMenuAction(w, id), nullptr) << id;
    for (int id : {ID_SCHEME_DRAG_TO_SCENE, ID_SCHEME_DRAG_TO_SCENE_MANAGER, ID_SCHEME_FUZZY_DRAG,
                   ID_SCHEME_DYNAMIC_PREVIEW})
        EXPECT_EQ(FindMenuAction(w, id), nullptr) << id;  // advanced
    EXPECT_EQ(Gbk(FindMenuAction(w, ID_SCHEME_POSTFIX_MATERIAL)->text()), "显示关联材质后缀");

    // The file was reset in SetUp, so a value other than the fallback "missing" shows that opening
    // the window wrote the default.
    for (const char* key : {"AdvanceSetting", "m_bAutoReloadScene", "m_bDragToScene", "m_bDragToSceneManager",
                            "m_bFuzzyDrag", "m_bDisplayUsedInScene", "m_bDisplayMltName"})
        EXPECT_EQ(ReadSetting(kSection, key, "missing", false), "0") << key;
    EXPECT_EQ(ReadSetting(kSection, "sSysPrj", "missing", false), "渲染风格(默认)");
    // The width depends on the platform, so only its presence is checked.
    EXPECT_NE(ReadSetting(kSection, "DlgWidth", "missing", false), "missing");
}

TEST_F(SchemeWindowTest, SettingsSetCheckMarksAndClosingWritesThemBack)
{
    // Settings are read on opening, so they are written before Open. The advanced one brings in
    // the entries that the second and third checks below need.
    WriteSetting(kSection, "AdvanceSetting", "1");
    WriteSetting(kSection, "m_bDisplayMltName", "1");
    WriteSetting(kSection, "m_bFuzzyDrag", "1");
    CDlgRenderStyleManager* w = Open();
    EXPECT_TRUE(w->Commands().State().m_settings.m_bDisplayMltName);
    EXPECT_TRUE(FindMenuAction(w, ID_SCHEME_POSTFIX_MATERIAL)->isChecked());
    EXPECT_TRUE(FindMenuAction(w, ID_SCHEME_FUZZY_DRAG)->isChecked());
    EXPECT_NE(FindMenuAction(w, ID_SCHEME_DYNAMIC_PREVIEW), nullptr);
    // Index 1 is the first type under "A", now with its material appended.
    EXPECT_EQ(Labels(TreeOf(w))[1], "  路面[名字：沥青]");

    Trigger(w, ID_SCHEME_FUZZY_DRAG);  // a toggle without effect on the tree
    EXPECT_FALSE(w->Commands().State().m_settings.m_bFuzzyDrag);
    EXPECT_FALSE(FindMenuAction(w, ID_SCHEME_FUZZY_DRAG)->isChecked());
    // Switching automatic update on does not update the scene by itself, as the empty list of
    // changes shows.
    Trigger(w, ID_SCHEME_AUTO_RELOAD);
    EXPECT_TRUE(w->Commands().State().m_settings.m_bAutoReloadScene);
    EXPECT_TRUE(HostChanges().empty());
    // A size different from the opening one, so that the stored values must come from closing.
    w->resize(400, 500);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ReadSetting(kSection, "m_bFuzzyDrag", "", false), "0");
    EXPECT_EQ(ReadSetting(kSection, "m_bAutoReloadScene", "", false), "1");
    EXPECT_EQ(ReadSetting(kSection, "m_bDisplayMltName", "", false), "1");
    // The stored size includes the window frame, hence frameGeometry and not size.
    EXPECT_EQ(ReadSetting(kSection, "DlgWidth", "", false), std::to_string(w->frameGeometry().width()));
    EXPECT_EQ(ReadSetting(kSection, "DlgHeight", "", false), std::to_string(w->frameGeometry().height()));
}

// The advanced entries are absent here, so closing has no check mark to read for this key and must
// leave the stored 1 alone.
TEST_F(SchemeWindowTest, AdvancedKeysAreKeptWhenTheirEntriesAreRemoved)
{
    WriteSetting(kSection, "m_bDragToScene", "1");
    CDlgRenderStyleManager* w = Open();
    EXPECT_EQ(FindMenuAction(w, ID_SCHEME_DRAG_TO_SCENE), nullptr);
    w->close();
    EXPECT_EQ(ReadSetting(kSection, "m_bDragToScene", "", false), "1");
}

TEST_F(SchemeWindowTest, EveryToggleFlipsItsCheckMarkAndIsWrittenOnClosing)
{
    WriteSetting(kSection, "AdvanceSetting", "1");
    // Ties a menu entry to its key in the settings file and its field in the window's state, so
    // that the three are compared for the same toggle.
    const struct {
        int id;
        const char* key;
        bool SchemeSettings::*flag;
    } toggles[] = {
        {ID_SCHEME_AUTO_RELOAD, "m_bAutoReloadScene", &SchemeSettings::m_bAutoReloadScene},
        {ID_SCHEME_DRAG_TO_SCENE, "m_bDragToScene", &SchemeSettings::m_bDragToScene},
        {ID_SCHEME_DRAG_TO_SCENE_MANAGER, "m_bDragToSceneManager", &SchemeSettings::m_bDragToSceneManager},
        {ID_SCHEME_FUZZY_DRAG, "m_bFuzzyDrag", &SchemeSettings::m_bFuzzyDrag},
        {ID_SCHEME_DISPLAY_USED, "m_bDisplayUsedInScene", &SchemeSettings::m_bDisplayUsedInScene},
        {ID_SCHEME_POSTFIX_MATERIAL, "m_bDisplayMltName", &SchemeSettings::m_bDisplayMltName},
    };
    CDlgRenderStyleManager* w = Open();
    // The flags start at 0 after the reset, so a single trigger must give a checked entry and a
    // true field.
    for (const auto& t : toggles) {
        Trigger(w, t.id);
        EXPECT_TRUE(FindMenuAction(w, t.id)->isChecked()) << t.key;
        EXPECT_TRUE(w->Commands().State().m_settings.*t.flag) << t.key;
    }
    // Rebuilding the tree may query the host, but HostChanges leaves queries out.
    EXPECT_TRUE(HostChanges().empty());
    w->close();
    for (const auto& t : toggles) EXPECT_EQ(ReadSetting(kSection, t.key, "", false), "1") << t.key;
}

TEST_F(SchemeWindowTest, DynamicPreviewShowsNothingAndChangesNothing)
{
    // The entry exists with advanced settings alone; without this line Trigger would find no
    // action.
    WriteSetting(kSection, "AdvanceSetting", "1");
    CDlgRenderStyleManager* w = Open();
    // Would record any message the command showed.
    ModalScript script;
    Trigger(w, ID_SCHEME_DYNAMIC_PREVIEW);
    EXPECT_TRUE(script.messages.empty());
    EXPECT_EQ(script.unexpected, 0);
    EXPECT_TRUE(HostChanges().empty());
    EXPECT_EQ(Labels(TreeOf(w)), (Strings{"A", "  路面", "  绿化", "渲染风格(默认)", "  墙体"}));
}

TEST_F(SchemeWindowTest, TogglesRebuildTheTree)
{
    // Just one pair is in use, so the filter drops 路面 and the whole default scheme.
    host.usedSchemeModels = {{"A", "绿化"}};
    CDlgRenderStyleManager* w = Open();
    Trigger(w, ID_SCHEME_DISPLAY_USED);
    EXPECT_EQ(Labels(TreeOf(w)), (Strings{"A", "  绿化"}));
    Trigger(w, ID_SCHEME_POSTFIX_MATERIAL);
    EXPECT_EQ(Labels(TreeOf(w)), (Strings{"A", "  绿化[名字：草地]"}));
    // Open cleared the calls, so zero means that both rebuilds worked from the schemes the window
    // already held. Which types are in use is a separate query.
    EXPECT_EQ(host.Count("GetMaterialSchemes"), 0);  // the copy is not read again
    // With the filter on and that query refused, the rebuild gives an empty tree and not an
    // unfiltered one. The suffix toggle merely triggers the rebuild.
    host.Fail("GetUsedSchemeModels");
    Trigger(w, ID_SCHEME_POSTFIX_MATERIAL);
    EXPECT_EQ(TreeOf(w)->topLevelItemCount(), 0);
}

TEST_F(SchemeWindowTest, SoftwareTypeOnePrefixesTheTitle)
{
    // Set before the window is made, since the title is checked as it opens. TearDown unsets the
    // variable for the tests that follow.
    setenv("QORVEXA_SOFTWARE_TYPE", "1", 1);
    CDlgRenderStyleManager* w = Open();
    EXPECT_EQ(Gbk(w->windowTitle()), "扩展模型配材方案管理器");
    // The prefix is stored in the settings file as well as shown in the title.
    EXPECT_EQ(ReadSetting("DialogName", "PreName", "", false), "扩展模型");
}

TEST_F(SchemeWindowTest, ShowingTwiceKeepsOneWindow)
{
    CDlgRenderStyleManager* w = Open();
    // A second request returns the window already there.
    EXPECT_EQ(Open(), w);
    EXPECT_EQ(CDlgRenderStyleManager::Instance(false, true, nullptr), w);
    w->close();
    // Closing hid the window and did not destroy it, so the same pointer comes back.
    EXPECT_EQ(Open(), w);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(SchemeWindowTest, LabelEditEndsWithEnterAndEscape)
{
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    std::string proposed;
    QLineEdit* editor = TypeNewScheme(w, "道路方案", &proposed);
    ASSERT_NE(editor, nullptr);
    // Read from the editor before the typed text replaces it.
    EXPECT_EQ(proposed, "新建方案_0");
    Press(editor, Qt::Key_Return);
    EXPECT_EQ(HostChanges(), (Strings{"AddScheme(道路方案, 0)"}));
    EXPECT_NE(Find(tree, "道路方案"), nullptr);
    EXPECT_TRUE(w->isVisible());
    // The item was editable for the length of the edit and must not stay so.
    EXPECT_EQ(Find(tree, "道路方案")->flags() & Qt::ItemIsEditable, Qt::NoItemFlags);

    // Escape abandons the typed text: the proposed name is kept.
    host.ClearCalls();
    editor = TypeNewScheme(w, "不要");
    ASSERT_NE(editor, nullptr);
    Press(editor, Qt::Key_Escape);
    // Escape drops the text but not the new scheme, which is still sent to the host. The number is
    // 0 again because the first scheme was renamed and left that name free.
    EXPECT_EQ(HostChanges(), (Strings{"AddScheme(新建方案_0, 0)"}));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(SchemeWindowTest, EnterNeverClosesTheWindow)
{
    CDlgRenderStyleManager* w = Open();
    // Return in a dialog can press a default button and so close it; neither the tree nor the
    // window itself may let that happen.
    QTest::keyClick(TreeOf(w), Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Enter);
    EXPECT_TRUE(w->isVisible());
    // With an edit open, Enter on the window ends it with the typed text.
    QLineEdit* editor = TypeNewScheme(w, "回车方案");
    ASSERT_NE(editor, nullptr);
    // Sent to the window and not to the editor, so the window has to pass the end of the edit on.
    QTest::keyClick(w, Qt::Key_Return);
    // Lets the queued commit run, as Press does for a key sent to the editor.
    QCoreApplication::processEvents();
    EXPECT_EQ(HostChanges(), (Strings{"AddScheme(回车方案, 0)"}));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(SchemeWindowTest, ReloadAndWatcherTicksWaitForAnOpenLabelEdit)
{
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    QLineEdit* editor = TypeNewScheme(w, "编辑中");
    ASSERT_NE(editor, nullptr);
    // Indexing the map creates an empty scheme behind the window's back.
    host.schemes["别处加的"];
    // Two separate triggers arrive during the edit, a reload message and a watcher tick.
    // Rebuilding at once would delete the item being edited along with its editor.
    SendModuleMessage(w, WM_RELOAD_SCHEMES);
    StartSceneWatcher();
    host.changed = true;
    SceneWatcherTick();
    EXPECT_EQ(Editor(tree), editor);  // still editing, nothing lost
    EXPECT_EQ(Find(tree, "别处加的"), nullptr);
    Press(editor, Qt::Key_Return);
    // The commit comes before the postponed reload, so the typed name reaches the host and is then
    // read back with the other scheme.
    EXPECT_EQ(HostChanges(), (Strings{"AddScheme(编辑中, 0)"}));
    // The reload ran once the edit was over, and shows the host's state.
    EXPECT_EQ(Labels(tree), (Strings{"A", "  路面", "  绿化", "编辑中", "别处加的", "渲染风格(默认)", "  墙体"}));
}

TEST_F(SchemeWindowTest, ReloadShowsTheHostStateAfterARefusal)
{
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    // The rename will fail in the host while the tree takes the new label.
    host.Fail("RenameScheme");
    tree->setCurrentItem(Find(tree, "A"));
    Trigger(w, ID_SCHEME_RENAME);
    QLineEdit* editor = Editor(tree);
    ASSERT_NE(editor, nullptr);
    editor->setText(FromGbk("B"));
    Press(editor, Qt::Key_Return);
    EXPECT_NE(Find(tree, "B"), nullptr);  // the refusal is silent
    // The reload replaces the window's picture with the host's data, which still says "A".
    SendModuleMessage(w, WM_RELOAD_SCHEMES);
    EXPECT_EQ(Labels(tree), (Strings{"A", "  路面", "  绿化", "渲染风格(默认)", "  墙体"}));
}

TEST_F(SchemeWindowTest, ContextMenusByWhatIsUnderTheCursor)
{
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    ModalScript script;
    // Three answers for three popups. None of the entries expected below is chosen; the popups are
    // only recorded.
    script.ChoosePopup(0).ChoosePopup(0).ChoosePopup(0);
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, OnItem(tree, Find(tree, "A")));
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, OnItem(tree, Find(tree, "路面")));
    // A point near the bottom left, below the last item, for the menu of the empty area.
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, QPoint(5, tree->viewport()->height() - 5));
    ASSERT_EQ(script.popupIds.size(), 3u);
    EXPECT_EQ(script.popupIds[0],
              (std::vector<int>{ID_SCHEMECTX_ADD, ID_SCHEMECTX_RENAME, ID_SCHEMECTX_COPY, ID_SCHEMECTX_DELETE,
                                ID_SCHEMECTX_MODEL_ADD, ID_SCHEMECTX_MODEL_DELETE, ID_SCHEMECTX_UPDATE_SCENE,
                                ID_SCHEMECTX_FIND_USING}));
    EXPECT_EQ(script.popupIds[1],
              (std::vector<int>{ID_SCHEMECTX_MODEL_RENAME, ID_SCHEMECTX_MODEL_ADD, ID_SCHEMECTX_MODEL_DELETE,
                                ID_SCHEMECTX_MODEL_MATERIAL, ID_SCHEMECTX_MODEL_EDIT_MATERIAL,
                                ID_SCHEMECTX_UPDATE_SCENE, ID_SCHEMECTX_FIND_USING}));
    EXPECT_EQ(script.popupIds[2], (std::vector<int>{ID_SCHEMECTX_ADD, ID_SCHEMECTX_UPDATE_SCENE}));
    // The later click on the empty area left the current item as it was.
    EXPECT_EQ(tree->currentItem(), Find(tree, "路面"));  // the item right-clicked became selected
    EXPECT_EQ(script.unexpected, 0);
}

TEST_F(SchemeWindowTest, ContextMenuCommandRunsOnTheRightClickedItem)
{
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    ModalScript script;
    script.ChoosePopup(ID_SCHEMECTX_MODEL_RENAME);
    // Nothing selects 绿化 beforehand, so the command can act on it only if the right click made it
    // current.
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, OnItem(tree, Find(tree, "绿化")));
    QLineEdit* editor = Editor(tree);
    ASSERT_NE(editor, nullptr);
    editor->setText(FromGbk("草坪"));
    Press(editor, Qt::Key_Return);
    // Material 2 is carried over from the old name to the new one.
    EXPECT_EQ(HostChanges(), (Strings{"DeleteSchemeModel(A, 绿化, 0)", "AddSchemeModel(A, 草坪, 2, 0)"}));
    EXPECT_TRUE(script.Finished());
}

TEST_F(SchemeWindowTest, SystemSchemeIsProtectedUnderItsConfiguredName)
{
    // Protection follows the configured name and not a fixed one: here "A" is refused although it
    // is an ordinary scheme in the other tests.
    WriteSetting(kSection, "sSysPrj", "A");
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    tree->setCurrentItem(Find(tree, "A"));
    ModalScript script;
    // One answer for each refusal, queued in the order of the two commands.
    script.AcceptMessage().AcceptMessage();
    Trigger(w, ID_SCHEME_DELETE);
    Trigger(w, ID_SCHEME_RENAME);
    EXPECT_EQ(MessageTexts(script), (Strings{"系统默认方案，不允许删除！", "系统默认方案，不允许修改！"}));
    EXPECT_EQ(script.messages[0].title, "QorVexaTestHost");
    EXPECT_TRUE(HostChanges().empty());
}

TEST_F(SchemeWindowTest, QuestionsAboutUseHaveAnEmptyCaption)
{
    // A type in use makes its deletion a question, where an unused type is deleted without asking.
    host.usedSchemeModels = {{"A", "路面"}};
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    tree->setCurrentItem(Find(tree, "路面"));
    ModalScript script;
    // Cancelling must leave both the tree and the host as they were.
    script.CancelMessage();
    Trigger(w, ID_SCHEME_MODEL_DELETE);
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text, "模型正在场景中使用，删除会造成场景显示改变，确认修改吗？");
    EXPECT_EQ(script.messages[0].title, "");
    EXPECT_NE(Find(tree, "路面"), nullptr);
    EXPECT_TRUE(HostChanges().empty());
}

TEST_F(SchemeWindowTest, ClosingAsksToUpdateTheScene)
{
    CDlgRenderStyleManager* w = Open();
    // Drops another material while automatic update is off, which leaves a change the scene has
    // not had, and clears the recorded call.
    MakeSceneDirty(w);
    {
        ModalScript script;
        // Cancel declines the update but not the closing: the window hides and the change stays
        // pending for the next time.
        script.CancelMessage();
        w->close();
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_EQ(script.messages[0].text, "配材已经更改，是否更新场景？");
        EXPECT_EQ(script.messages[0].title, "QorVexaTestHost");
    }
    EXPECT_TRUE(w->Commands().State().m_bSceneDirty);
    EXPECT_FALSE(w->isVisible());
    // Shows the same window again, so w stays valid and the pending change is asked about once
    // more.
    Open();
    {
        ModalScript script;
        script.AcceptMessage();
        w->close();
    }
    EXPECT_EQ(HostChanges(), (Strings{"UpdateScene(0)"}));
    EXPECT_FALSE(w->Commands().State().m_bSceneDirty);

    // Without a host, OK to the question cannot update: "更新失败!", still dirty.
    Open();
    MakeSceneDirty(w);
    // Takes the host away after the change, which needed it, and before the closing question is
    // answered.
    SceneHostScope noHost(nullptr);
    {
        ModalScript script;
        // The first answer is for the question, the second for the message about the failed
        // update.
        script.AcceptMessage().AcceptMessage();
        w->close();
        EXPECT_EQ(MessageTexts(script), (Strings{"配材已经更改，是否更新场景？", "更新失败!"}));
    }
    EXPECT_TRUE(w->Commands().State().m_bSceneDirty);
}

TEST_F(SchemeWindowTest, OpenedWithoutAHostShowsAnEmptyTree)
{
    // In place before Open, so the window is built with no host at all.
    SceneHostScope noHost(nullptr);
    CDlgRenderStyleManager* w = Open();
    EXPECT_EQ(TreeOf(w)->topLevelItemCount(), 0);
    ModalScript script;
    Trigger(w, ID_SCHEME_ADD);
    // A scheme cannot be added without a host, so no editor opens and no message appears either.
    EXPECT_EQ(Editor(TreeOf(w)), nullptr);
    EXPECT_TRUE(script.messages.empty());
}

TEST_F(SchemeWindowTest, DoubleClickOnASchemeAsksForAModelType)
{
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    ModalScript script;
    script.AcceptMessage();
    const QPoint at = OnItem(tree, Find(tree, "A"));
    // An ordinary click comes first, as in a real double click, and selects the scheme.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(MessageTexts(script), (Strings{"没有选中的模型！"}));
}

TEST_F(SchemeWindowTest, DropTargetFindsTheItemUnderAPointAndTakesTheMaterial)
{
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    QTreeWidgetItem* lawn = Find(tree, "绿化");
    // The lookup takes screen coordinates, as a drag from another window would supply them.
    const QPoint onLabel = tree->viewport()->mapToGlobal(OnItem(tree, lawn));
    EXPECT_EQ(w->ItemAtGlobal(onLabel), lawn);
    const QRect row = tree->visualItemRect(lawn);
    // Two pixels inside the right end of the row lie past the label, so there is no target there:
    // only the picture and label take a drop, not the whole row.
    EXPECT_EQ(w->ItemAtGlobal(tree->viewport()->mapToGlobal(QPoint(row.right() - 2, row.center().y()))), nullptr);
    // 绿化 starts with material 2, so dropping 1 is a real change.
    EXPECT_TRUE(w->ApplyDroppedMaterial(lawn, 1));
    EXPECT_EQ(HostChanges(), (Strings{"SetSchemeModelMaterial(A, 绿化, 1, 0)"}));
    // The item itself carries the new number at once; the tree was not rebuilt, so the pointer is
    // still good.
    EXPECT_EQ(lawn->data(0, Qt::UserRole).toInt(), 1);
    EXPECT_TRUE(w->Commands().State().m_bSceneDirty);
}

TEST_F(SchemeWindowTest, EntriesShowTheKeysThatRunThem)
{
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    // Both rename entries show F2 and both delete entries show Delete, since the selected item
    // decides which one applies. An empty sequence marks entries that have no key.
    const struct {
        int id;
        QKeySequence key;
    } menuBar[] = {{ID_SCHEME_RENAME, Qt::Key_F2},
                   {ID_SCHEME_DELETE, Qt::Key_Delete},
                   {ID_SCHEME_MODEL_RENAME, Qt::Key_F2},
                   {ID_SCHEME_MODEL_DELETE, Qt::Key_Delete},
                   {ID_SCHEME_ADD, {}},
                   {ID_SCHEME_MODEL_ADD, {}}};
    for (const auto& e : menuBar) EXPECT_EQ(FindMenuAction(w, e.id)->shortcut(), e.key) << e.id;

    std::vector<std::map<int, QKeySequence>> shown;
    ModalScript script;
    // Records the keys of the next two popups, first the scheme's and then the type's.
    RecordPopupShortcuts(script, 2, &shown);
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, OnItem(tree, Find(tree, "A")));
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, OnItem(tree, Find(tree, "路面")));
    ASSERT_EQ(shown.size(), 2u);
    // Indexing the map yields an empty sequence for an entry the popup does not have, so this
    // comparison also fails when the entry is absent.
    EXPECT_EQ(shown[0][ID_SCHEMECTX_RENAME], QKeySequence(Qt::Key_F2));
    EXPECT_EQ(shown[0][ID_SCHEMECTX_DELETE], QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(shown[0][ID_SCHEMECTX_MODEL_DELETE], QKeySequence());  // Delete on a scheme deletes the scheme
    EXPECT_EQ(shown[1][ID_SCHEMECTX_MODEL_RENAME], QKeySequence(Qt::Key_F2));
    EXPECT_EQ(shown[1][ID_SCHEMECTX_MODEL_DELETE], QKeySequence(Qt::Key_Delete));
}

// A key on the selected item, the questions it asks (each answered OK), the name typed into
// the label editor it opens (or null), and what reaches the host.
struct SchemeKeyCase {
    const char* item;
    Qt::Key key;
    Strings questions;
    const char* typed;
    Strings changes;
};

// GoogleTest finds this by its name and argument type and prints the item and key for a failing
// case in place of raw bytes.
void PrintTo(const SchemeKeyCase& c, std::ostream* os) { *os << c.item << " key " << c.key; }

class SchemeKeyTest : public SchemeWindowTest, public ::testing::WithParamInterface<SchemeKeyCase> {};

TEST_P(SchemeKeyTest, RunsTheSelectedItemsEntryWithItsQuestions)
{
    const SchemeKeyCase& c = GetParam();
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    // Keys are delivered to the focused widget, so the tree must have the focus before the item is
    // chosen.
    ASSERT_TRUE(ActivateWindow(w, tree));
    tree->setCurrentItem(Find(tree, c.item));
    ModalScript script;
    // One answer per expected question, queued before the key because the questions come up while
    // it is handled.
    for (size_t i = 0; i < c.questions.size(); ++i) script.AcceptMessage();
    PressKey(c.key);
    if (c.typed) {
        // Looks at the focus and not in the tree, which also proves that the opened editor took
        // the focus and a user could type at once.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->setText(FromGbk(c.typed));
        Press(editor, Qt::Key_Return);
    }
    // The texts are compared in full, so a question that did not come up fails here as well as a
    // different one.
    EXPECT_EQ(MessageTexts(script), c.questions);
    EXPECT_EQ(HostChanges(), c.changes);
    EXPECT_EQ(script.unexpected, 0);
}

// No name function is given, so the cases are numbered from 0. Delete asks for a scheme, because
// its types go too, but not for an unused type; F2 picks the scheme or the type rename by the
// selected item.
INSTANTIATE_TEST_SUITE_P(
    DeleteAndF2, SchemeKeyTest,
    ::testing::Values(
        SchemeKeyCase{"A",
                      Qt::Key_Delete,
                      {"删除方案将删除方案下的所有模型，确认删除吗？"},
                      nullptr,
                      {"DeleteSchemeModel(A, 路面, 0)", "DeleteSchemeModel(A, 绿化, 0)", "DeleteScheme(A, 0)"}},
        SchemeKeyCase{"路面", Qt::Key_Delete, {}, nullptr, {"DeleteSchemeModel(A, 路面, 0)"}},
        SchemeKeyCase{"A", Qt::Key_F2, {}, "B", {"RenameScheme(A, B, 0)"}},
        SchemeKeyCase{
            "绿化", Qt::Key_F2, {}, "草坪", {"DeleteSchemeModel(A, 绿化, 0)", "AddSchemeModel(A, 草坪, 2, 0)"}}));

TEST_F(SchemeWindowTest, KeysDoNothingWithoutASelectionAndDeleteEditsTheLabelEditor)
{
    CDlgRenderStyleManager* w = Open();
    QTreeWidget* tree = TreeOf(w);
    ASSERT_TRUE(ActivateWindow(w, tree));
    ModalScript script;
    // Opening selected the first scheme, so the selection is removed to show that the keys then do
    // nothing.
    tree->clearSelection();
    PressKey(Qt::Key_Delete);
    PressKey(Qt::Key_F2);
    EXPECT_TRUE(script.messages.empty());
    EXPECT_EQ(Editor(tree), nullptr);

    tree->setCurrentItem(Find(tree, "路面"));
    PressKey(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // End and Left put the cursor between the two characters of 路面, so Delete removes 面 and leaves
    // 路. Had the key reached the tree, the type would have been deleted.
    PressKey(Qt::Key_End);
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(Gbk(editor->text()), "路");
    PressKey(Qt::Key_F2);  // no second edit, no command
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_TRUE(script.messages.empty());
    // The edit was not committed, so the host has heard nothing and the item below still bears its
    // old name.
    EXPECT_TRUE(HostChanges().empty());
    EXPECT_NE(Find(tree, "路面"), nullptr);
}

TEST_F(SchemeWindowTest, PicturesAreSharpAtAPixelRatioOfTwoAndUnchangedAtOne)
{
    CDlgRenderStyleManager* w = Open();
    // The function gives the expected image for a picture number, the scheme's for 0 and the model
    // type's otherwise.
    const std::vector<int> seen = ExpectSharpPictures(TreeOf(w), [](int p) {
        return QImage(QString::fromLatin1(SchemePicturePath(p == 0 ? kSchemePictureId : kModelPictureId)));
    });
    // Both numbers must have been met, so that neither picture goes unchecked.
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}
