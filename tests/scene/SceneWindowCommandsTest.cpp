// Locating, bounding boxes, updating, hiding, searching and the context menu.
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "SceneFixture.h"
#include "SceneResources.h"
#include "support/TestSupport.h"

using SceneWindowCommands = SceneManagerFixture;

// The menu bar command goes on whatever the host answers: it asks for the box after a failed
// centring and records the box even when that call failed too. The context menu command stops at
// the first failure.
TEST_F(SceneWindowCommands, LocateFromTheMenuBarRecordsTheBoxWhateverTheHostAnswers)
{
    Open();
    Tree()->SelectItem(Item("路面"));
    Trigger(ID_SCENE_LOCATE);  // boxes off: the box is removed
    EXPECT_EQ(CallTexts("CenterOnNode"), (std::vector<std::string>{"CenterOnNode(id:10, 0)"}));
    EXPECT_EQ(CallTexts("ShowBoundingBox"), (std::vector<std::string>{"ShowBoundingBox(id:10, 0)"}));
    EXPECT_TRUE(Commands().BoxedNodes().empty());

    Trigger(ID_SCENE_SHOW_BOUNDING_BOX);
    // Both calls fail from here on, yet the two calls below still come in order and node 10 ends
    // up among the recorded boxes.
    host.Fail("CenterOnNode");
    host.Fail("ShowBoundingBox");
    host.ClearCalls();
    Trigger(ID_SCENE_LOCATE);
    EXPECT_EQ(host.Ops(), (std::vector<std::string>{"CenterOnNode", "ShowBoundingBox"}));
    EXPECT_EQ(CallTexts("ShowBoundingBox"), (std::vector<std::string>{"ShowBoundingBox(id:10, 1)"}));
    ASSERT_EQ(Commands().BoxedNodes().size(), 1u);
    EXPECT_EQ(Commands().BoxedNodes()[0], RecordingHost::MakeId(10));
}

// The context menu command is a chain: a failed centring ends it before the box is asked for, and
// a failed box is not recorded. Only when both calls succeed is the node added.
TEST_F(SceneWindowCommands, LocateFromTheContextMenuTestsTheHostsAnswers)
{
    Open();
    Trigger(ID_SCENE_SHOW_BOUNDING_BOX);
    struct Case {
        const char* failing;  // nullptr: the host succeeds
        std::vector<std::string> ops;
        size_t boxes;
    } cases[] = {
        {"CenterOnNode", {"CenterOnNode"}, 0},
        {"ShowBoundingBox", {"CenterOnNode", "ShowBoundingBox"}, 0},
        {nullptr, {"CenterOnNode", "ShowBoundingBox"}, 1},
    };
    // The recorded boxes are not cleared between cases, so the successful case has to come last.
    // Placed earlier, its box would still be counted in the cases that expect none.
    for (const Case& c : cases) {
        // Drops the failure set by the case before, which would otherwise add to this one.
        host.failing.clear();
        if (c.failing) host.Fail(c.failing);
        host.ClearCalls();
        // Queued before the click, because the right click does not return until the menu has
        // closed.
        ModalScript script;
        script.ChoosePopup(ID_SCENECTX_LOCATE);
        RightClick("路面", StateTreeHit::Label);
        EXPECT_TRUE(script.Finished());
        ASSERT_EQ(script.popupIds.size(), 1u);
        EXPECT_EQ(script.popupIds[0],
                  (std::vector<int>{ID_SCENECTX_LOCATE, ID_SCENECTX_ISOLATE, ID_SCENECTX_RESTORE}));
        // Only the two calls in question are compared, so other questions the click puts to the
        // host don't matter here.
        std::vector<std::string> ops;
        for (const std::string& op : host.Ops())
            if (op == "CenterOnNode" || op == "ShowBoundingBox") ops.push_back(op);
        EXPECT_EQ(ops, c.ops) << (c.failing ? c.failing : "none");
        EXPECT_EQ(Commands().BoxedNodes().size(), c.boxes) << (c.failing ? c.failing : "none");
    }
    EXPECT_FALSE(Tree()->SelectedItem().isValid());  // the right-clicked item is not selected
    EXPECT_EQ(host.CallsOf("CenterOnNode").back().Text(), "CenterOnNode(id:10, 0)");
}

// The menu belongs to the drawn parts of an item. The indent and the space right of the label are
// on the same row but open nothing, and neither does the empty area below the last item.
TEST_F(SceneWindowCommands, ContextMenuOpensOnlyOverAnItemsBoxPictureOrLabel)
{
    Open();
    struct Case {
        StateTreeHit part;
        bool menu;
    } cases[] = {{StateTreeHit::StateImage, true},
                 {StateTreeHit::Picture, true},
                 {StateTreeHit::Label, true},
                 {StateTreeHit::Right, false},
                 {StateTreeHit::Indent, false}};
    for (const Case& c : cases) {
        ModalScript script;
        // A choice is scripted only where a menu is expected. The count of unexpected windows then
        // shows that nothing else opened.
        if (c.menu) script.ChoosePopup(0);
        RightClick("道路", c.part);
        EXPECT_EQ(script.popupIds.size(), c.menu ? 1u : 0u) << static_cast<int>(c.part);
        EXPECT_EQ(script.unexpected, 0);
    }
    // Below every item.
    ModalScript script;
    // Three pixels above the lower edge of the view, where the collapsed sample tree has no row.
    QTest::mouseClick(Tree()->viewport(), Qt::RightButton, {}, QPoint(20, Tree()->viewport()->height() - 3));
    EXPECT_TRUE(script.popupIds.empty());
    EXPECT_EQ(host.Count("CenterOnNode"), 0);
}

// In the advanced mode a model node's information is needed before its menu can be shown, so a
// host that fails to give it means no menu at all. Scheme nodes skip that question.
TEST_F(SceneWindowCommands, AdvancedContextMenuOfAModelNodeNeedsItsNodeInfo)
{
    WriteSetting(kSceneSettingsSection, "AdvanceSetting", "1");
    Open();
    // Set only after the window has opened, so the opening's own questions about the nodes are
    // still answered.
    host.Fail("GetNodeInfo");
    ModalScript script;
    RightClick("路面", StateTreeHit::Label);
    EXPECT_TRUE(script.popupIds.empty());
    // A scheme node asks nothing first and gets its menu.
    host.ClearCalls();
    script.ChoosePopup(0);
    RightClick("道路", StateTreeHit::Label);
    EXPECT_EQ(script.popupIds.size(), 1u);
    // The failure is still in force here, so the menu appeared because nothing was asked, not
    // because the host answered.
    EXPECT_EQ(host.Count("GetNodeInfo"), 0);
}

// A double click on the picture, the label or even the check box locates the node, while one to
// the right of the label does not. Like the context menu command, it records a box only if the
// host showed it.
TEST_F(SceneWindowCommands, DoubleClickOnAnItemLocatesIt)
{
    Open();
    Trigger(ID_SCENE_SHOW_BOUNDING_BOX);
    // With this failing, none of the three double clicks below may leave a recorded box, although
    // each one centres on the node.
    host.Fail("ShowBoundingBox");
    for (StateTreeHit part : {StateTreeHit::Picture, StateTreeHit::Label, StateTreeHit::StateImage}) {
        host.ClearCalls();
        QTest::mouseDClick(Tree()->viewport(), Qt::LeftButton, {}, PartPoint("楼", part));
        EXPECT_EQ(CallTexts("CenterOnNode"), (std::vector<std::string>{"CenterOnNode(id:12, 0)"}))
            << static_cast<int>(part);
    }
    EXPECT_TRUE(Commands().BoxedNodes().empty());  // results tested: a failed box is not recorded
    host.ClearCalls();
    QTest::mouseDClick(Tree()->viewport(), Qt::LeftButton, {}, PartPoint("楼", StateTreeHit::Right));
    EXPECT_EQ(host.Count("CenterOnNode"), 0);
}

// The record is a plain list that keeps order and duplicates. Locating 10, 12 and 10 again gives
// three entries and so three removals, after which the list is empty and clearing again sends
// nothing.
TEST_F(SceneWindowCommands, ClearBoundingBoxesRemovesEachRecordedBoxOnce)
{
    Open();
    Trigger(ID_SCENE_SHOW_BOUNDING_BOX);
    for (const char* name : {"路面", "楼", "路面"}) {
        // Locating from the menu bar works on the selected item, so the selection has to be set
        // before each command.
        Tree()->SelectItem(Item(name));
        Trigger(ID_SCENE_LOCATE);
    }
    host.ClearCalls();
    Trigger(ID_SCENE_CLEAR_BOXES);
    EXPECT_EQ(CallTexts("ShowBoundingBox"),
              (std::vector<std::string>{"ShowBoundingBox(id:10, 0)", "ShowBoundingBox(id:12, 0)",
                                        "ShowBoundingBox(id:10, 0)"}));
    EXPECT_TRUE(Commands().BoxedNodes().empty());
    host.ClearCalls();
    Trigger(ID_SCENE_CLEAR_BOXES);
    EXPECT_EQ(host.Count("ShowBoundingBox"), 0);
}

// The command only passes the request to the host and the tree isn't rebuilt until the scene is
// published. The selection has to survive from the one moment to the other.
TEST_F(SceneWindowCommands, UpdateSceneReselectsTheSelectedNodeAfterTheRebuild)
{
    Open();
    Tree()->SelectItem(Item("路缘"));
    Trigger(ID_SCENE_UPDATE);
    EXPECT_EQ(CallTexts("UpdateScene"), (std::vector<std::string>{"UpdateScene(0)"}));
    // The host changes the scene; the watcher's next tick rebuilds the tree.
    host.root.children[0].children.push_back(RecordingHost::Node(14, "护栏", ModelNode));
    PublishScene();
    ASSERT_TRUE(Tree()->SelectedItem().isValid());
    // The rebuild makes new items, so the selection is compared by its path of names and not by
    // the index held before.
    EXPECT_EQ(Path(Tree()->SelectedItem()), "场景.道路.路缘");
    EXPECT_TRUE(Item("护栏").isValid());
}

// With nothing selected there is nothing to remember, and the rebuild must not pick an item by
// itself.
TEST_F(SceneWindowCommands, UpdateSceneWithoutASelectionSelectsNothingAfterwards)
{
    Open();
    Trigger(ID_SCENE_UPDATE);
    EXPECT_EQ(host.Count("UpdateScene"), 1);
    PublishScene();
    EXPECT_FALSE(Tree()->SelectedItem().isValid());
}

// One click makes one host call, for the clicked node alone. The boxes of its descendants and
// ancestors are adjusted in the tree without further calls.
TEST_F(SceneWindowCommands, TheCheckBoxHidesOrShowsTheClickedNodeOnly)
{
    Open();
    // The boxes of the models are drawn only once their categories are open.
    Tree()->expandAll();
    host.ClearCalls();
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, PartPoint("路面", StateTreeHit::StateImage));
    EXPECT_EQ(CallTexts("SetNodeHidden"), (std::vector<std::string>{"SetNodeHidden(id:10, true, 1)"}));
    EXPECT_EQ(Tree()->SelectedItem(), Item("路面"));
    // One of its two models is now unticked, so 道路 becomes partly ticked, and that passes on up to
    // the root.
    EXPECT_EQ(CStateTreeCtrl::StateOf(Item("道路")), StatePartlyChecked);
    EXPECT_EQ(CStateTreeCtrl::StateOf(Item("场景")), StatePartlyChecked);

    host.ClearCalls();
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, PartPoint("道路", StateTreeHit::StateImage));
    // Partly checked: a click unchecks the whole category, the host hears of the category only.
    EXPECT_EQ(CallTexts("SetNodeHidden"), (std::vector<std::string>{"SetNodeHidden(id:3, true, 1)"}));
    EXPECT_EQ(CStateTreeCtrl::StateOf(Item("路缘")), StateUnchecked);

    host.ClearCalls();
    // From unticked, the click ticks the whole category, including 路面, which had been unticked by
    // its own click. Nothing is left unticked, so the root is fully ticked again.
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, PartPoint("道路", StateTreeHit::StateImage));
    EXPECT_EQ(CallTexts("SetNodeHidden"), (std::vector<std::string>{"SetNodeHidden(id:3, false, 1)"}));
    EXPECT_EQ(CStateTreeCtrl::StateOf(Item("场景")), StateChecked);
}

// If the selected node is gone, the selection falls back to the nearest ancestor that still
// exists: 场景.道路.路缘 becomes 场景.道路. The marks of changed types are dropped by the same rebuild.
TEST_F(SceneWindowCommands, SceneChangeRebuildsAndReselectsTheDeepestSurvivingNode)
{
    Open();
    Tree()->SelectItem(Item("路缘"));
    // Marks the type 沥青 as changed without touching the host, which gives 路面 the changed picture
    // checked next.
    SendMaterialAssignment(dlg, MaterialAssignment{"方案A", "沥青", "沥青", "红色"});
    ASSERT_EQ(Picture("路面"), PictureChangedType);

    host.root.children[0].children.pop_back();  // 路缘 is gone
    // The host now reports the new material itself, so after the rebuild the picture comes from
    // its answer and no mark is needed.
    host.SetInfo(10, "方案A", "沥青", "红色", 1, true, false);
    PublishScene();
    ASSERT_TRUE(Tree()->SelectedItem().isValid());
    EXPECT_EQ(Path(Tree()->SelectedItem()), "场景.道路");
    EXPECT_FALSE(Item("路缘").isValid());
    EXPECT_TRUE(Commands().ChangedTypes().empty());
    EXPECT_EQ(Picture("路面"), PictureOwnMaterial);  // marks last until the scene changes
    EXPECT_TRUE(Tree()->isVisible());

    // A later change without a selection remembers nothing.
    Tree()->SelectItem(QModelIndex());
    PublishScene();
    EXPECT_FALSE(Tree()->SelectedItem().isValid());
}

// A search compares the start of each name and ignores the case of Latin letters. A match is shown
// with all its children, and the ancestors of a match are shown and opened so that it can be seen.
TEST_F(SceneWindowCommands, CategorySearchFiltersOnTheQueryButton)
{
    Open();
    auto* box = dlg->findChild<QCheckBox*>(IdName(IDC_SCENE_CATEGORY_SEARCH));
    auto* combo = dlg->findChild<QComboBox*>(IdName(IDC_SCENE_SEARCH));
    auto* query = dlg->findChild<QPushButton*>(IdName(IDC_SCENE_QUERY));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(query->isEnabled());

    combo->setCurrentIndex(2);  // "道路" from the list only fills the edit field
    EXPECT_EQ(Gbk(combo->currentText()), "道路");
    // All four categories are still there, so setting the list entry from code has not run the
    // query.
    EXPECT_EQ(ChildLabels(Tree()->model()->index(0, 0)).size(), 4u);
    host.ClearCalls();
    QTest::mouseClick(query, Qt::LeftButton);
    const QModelIndex root = Tree()->model()->index(0, 0);
    // 道路 matches itself, while 地形 is shown only because its child 道路边坡 starts with the searched
    // text.
    EXPECT_EQ(ChildLabels(root), (std::vector<std::string>{"道路", "地形"}));
    EXPECT_EQ(ChildLabels(Item("地形")), (std::vector<std::string>{"道路边坡"}));
    EXPECT_TRUE(Tree()->isExpanded(Item("地形")));
    EXPECT_FALSE(Tree()->isExpanded(Item("道路")));  // a match itself stays closed
    // Neither 路面 nor 路缘 starts with 道路. Both are there because the children of a match are not
    // filtered.
    EXPECT_EQ(ChildLabels(Item("道路")).size(), 2u);

    // Only items without children match: every item shown above them opens.
    combo->setEditText(FromGbk("路"));
    // Now 路面 and 路缘 match, but 道路 does not, since 路 is only its second character. For the same
    // reason 道路边坡 is out and 地形 goes with it.
    QTest::mouseClick(query, Qt::LeftButton);
    EXPECT_EQ(ChildLabels(Tree()->model()->index(0, 0)), (std::vector<std::string>{"道路"}));
    EXPECT_EQ(ChildLabels(Item("道路")).size(), 2u);
    EXPECT_TRUE(Tree()->isExpanded(Tree()->model()->index(0, 0)));
    EXPECT_TRUE(Tree()->isExpanded(Item("道路")));

    combo->setEditText(QStringLiteral("cad"));
    QTest::mouseClick(query, Qt::LeftButton);
    EXPECT_EQ(ChildLabels(Tree()->model()->index(0, 0)), (std::vector<std::string>{"CAD图形"}));
    // The opening asked about every node, and nothing changed since.
    EXPECT_EQ(host.Count("GetNodeInfo"), 0);

    // A scene change keeps the filter of the edit field; it asks about what it shows.
    PublishScene();
    EXPECT_EQ(ChildLabels(Tree()->model()->index(0, 0)), (std::vector<std::string>{"CAD图形"}));
    // The two nodes are the root and CAD图形, the only ones this filter shows.
    EXPECT_EQ(host.Count("GetNodeInfo"), 2);

    host.ClearCalls();
    QTest::mouseClick(box, Qt::LeftButton);  // off: everything again
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(query->isEnabled());
    EXPECT_EQ(ChildLabels(Tree()->model()->index(0, 0)).size(), 4u);
    // The sample scene has nine nodes. Two were asked about in the filtered rebuild, so seven
    // remain, and no node is asked about twice for the same scene.
    EXPECT_EQ(host.Count("GetNodeInfo"), 7);  // the nodes the filtered rebuild left out
    EXPECT_EQ(Picture("楼"), PictureInheritedMaterial);

    // The query button does nothing while the search is off.
    query->setEnabled(true);
    // The button is enabled by hand to get the click through. The field still says cad, so four
    // categories mean that the click was ignored.
    QTest::mouseClick(query, Qt::LeftButton);
    EXPECT_EQ(ChildLabels(Tree()->model()->index(0, 0)).size(), 4u);
}

// A menu stays open while the tree may be rebuilt beneath it, so the chosen command must find its
// node again in the new tree. If the node is gone, the command does nothing rather than act on
// another item.
TEST_F(SceneWindowCommands, AContextCommandAfterTheTreeWasRebuiltActsOnTheSameNodeOrNone)
{
    Open();
    struct Case {
        bool keepNode;
        int centred;
    } cases[] = {{true, 1}, {false, 0}};
    // The case that removes 楼 must come second, since the node is not put back afterwards.
    for (const Case& c : cases) {
        host.ClearCalls();
        ModalScript script;
        // Runs while the menu is open, which is the only way to have the rebuild fall between the
        // right click and the choice.
        script.OnPopup([&](QWidget* w) {
            // The watcher ticks while the menu is open.
            if (!c.keepNode) host.root.children[1].children.clear();  // 楼 is gone
            PublishScene();
            auto* menu = qobject_cast<QMenu*>(w);
            // The first entry is the locating command, so pressing Return on it should lead to one
            // centring call if the node still exists.
            menu->setActiveAction(menu->actions().value(0));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        RightClick("楼", StateTreeHit::Label);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(host.Count("CenterOnNode"), c.centred) << c.keepNode;
        if (c.centred) {
            EXPECT_EQ(CallTexts("CenterOnNode")[0], "CenterOnNode(id:12, 0)");
        }
    }
}

// Covers names that can't be decoded, a name of 10000 characters and a chain of 50 nested nodes,
// each shown, found by path and kept selected through a rebuild.
TEST_F(SceneWindowCommands, OddNamesAndDeepScenesAreShownAndFound)
{
    // The two bytes in the middle form no valid GBK character, so the shown text has to contain
    // the replacement character U+FFFD, while the node is still looked up by its raw bytes.
    const std::string invalid = std::string("坏\x80\xFF") + "名";
    const std::string longName(10000, 'x');
    SceneNodeRecord deep = RecordingHost::Node(100, "层0", SchemeNode);
    // Points at the current end of the chain. Each node on the chain gets just one child, so no
    // list grows again after a pointer into it was taken.
    SceneNodeRecord* tip = &deep;
    std::string deepPath = "场景.层0";
    for (uint32_t i = 1; i < 50; ++i) {
        const std::string name = "层" + std::to_string(i);
        tip->children.push_back(RecordingHost::Node(100 + i, name, SchemeNode));
        tip = &tip->children.back();
        deepPath += "." + name;
    }
    host.root.children.push_back(RecordingHost::Node(20, invalid, ModelNode));
    host.root.children.push_back(RecordingHost::Node(21, longName, ModelNode));
    // The finished chain is copied into the host only now. A child added through the pointer after
    // this line would not reach the scene.
    host.root.children.push_back(deep);
    PublishScene();
    Open();
    ASSERT_TRUE(Item(invalid).isValid());
    EXPECT_TRUE(Item(invalid).data().toString().contains(QChar(0xFFFD)));
    EXPECT_EQ(Item(longName).data().toString().size(), 10000);
    const QModelIndex bottom = ItemAt(deepPath);
    ASSERT_TRUE(bottom.isValid());
    EXPECT_EQ(NodeName(bottom), "层49");
    EXPECT_EQ(Path(bottom), deepPath);
    Tree()->SelectItem(bottom);
    PublishScene();
    EXPECT_EQ(Path(Tree()->SelectedItem()), deepPath);

    // The filter compares bytes: an invalid name is matched by its own leading bytes.
    auto* box = dlg->findChild<QCheckBox*>(IdName(IDC_SCENE_CATEGORY_SEARCH));
    QTest::mouseClick(box, Qt::LeftButton);
    // The long name consists of small x letters, so a capital X finds it only if the case is
    // ignored.
    dlg->findChild<QComboBox*>(IdName(IDC_SCENE_SEARCH))->setEditText(QStringLiteral("X"));
    QTest::mouseClick(dlg->findChild<QPushButton*>(IdName(IDC_SCENE_QUERY)), Qt::LeftButton);
    EXPECT_EQ(ChildLabels(Tree()->model()->index(0, 0)), (std::vector<std::string>{longName}));
}

// A chain of 10000 levels would exhaust the stack if some step used a deep call per level, so
// building, listing and looking up by path are all run over it.
TEST_F(SceneWindowCommands, AVeryDeepSceneIsBuiltWithoutRecursionTrouble)
{
    SceneNodeRecord chain = RecordingHost::Node(1000, "n", SchemeNode);
    SceneNodeRecord* tip = &chain;
    for (uint32_t i = 1; i < 10000; ++i) {
        tip->children.push_back(RecordingHost::Node(1000 + i, "n", SchemeNode));
        tip = &tip->children.back();
    }
    // Moved rather than copied, so the long chain is handed over without being duplicated level by
    // level.
    host.root.children.push_back(std::move(chain));
    PublishScene();
    Open();
    std::vector<QModelIndex> items = AllItems();
    // Nine nodes of the sample scene plus the chain.
    EXPECT_EQ(items.size(), 9u + 10000u);
    EXPECT_EQ(items.back(), Tree()->model()->index(0, 0));  // children before their parent
    std::string path = "场景";
    // All nodes of the chain have the same name, so only the number of steps tells them apart: the
    // path must lead exactly 10000 levels below the root.
    for (int i = 0; i < 10000; ++i) path += ".n";
    EXPECT_EQ(Path(ItemAt(path)), path);
}

namespace {
// Every item shown under parent names it as its parent and knows its row; it has children
// exactly when it shows some.
void ExpectConsistentShape(const QAbstractItemModel& model, const QModelIndex& parent, const std::string& filter)
{
    // Checks each row against its parent and then goes down into it. The recursion is as deep as
    // the shown tree, so it is meant for the small sample scene and not for the very deep one.
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex child = model.index(r, 0, parent);
        const std::string label = Gbk(child.data().toString());
        EXPECT_EQ(model.parent(child), parent) << filter << ": " << label;
        EXPECT_EQ(child.row(), r) << filter << ": " << label;
        // The row count, hasChildren and the flag for items that never have children are three
        // separate answers that views rely on. They must agree, or a branch could show an expander
        // with nothing under it, or none where there are children.
        const bool shows = model.rowCount(child) > 0;
        EXPECT_EQ(model.hasChildren(child), shows) << filter << ": " << label;
        EXPECT_EQ((child.flags() & Qt::ItemNeverHasChildren) != 0, !shows) << filter << ": " << label;
        ExpectConsistentShape(model, child, filter);
    }
}
}  // namespace

TEST_F(SceneWindowCommands, EverySearchShowsItemsThatKnowTheirPlace)
{
    Open();
    QTest::mouseClick(dlg->findChild<QCheckBox*>(IdName(IDC_SCENE_CATEGORY_SEARCH)), Qt::LeftButton);
    auto* combo = dlg->findChild<QComboBox*>(IdName(IDC_SCENE_SEARCH));
    auto* query = dlg->findChild<QPushButton*>(IdName(IDC_SCENE_QUERY));
    // The order mixes filtered and whole trees, so the positions are checked both when items
    // disappear and when they return. The last entry is empty, which leaves the whole tree for the
    // check after the loop.
    for (const char* filter : {"道路", "", "cad", "路", "楼", ""}) {
        combo->setEditText(FromGbk(filter));
        QTest::mouseClick(query, Qt::LeftButton);
        // The invalid index stands for the level above the root, so the root item is checked as
        // well.
        ExpectConsistentShape(*Tree()->model(), QModelIndex(), filter);
        if (std::string(filter) == "cad") {
            EXPECT_EQ(ChildLabels(Tree()->model()->index(0, 0)).size(), 1u);
        }
    }
    // From the whole tree again: the parent of a deep item is the one its path names.
    EXPECT_EQ(Tree()->model()->parent(Item("路面")), Item("道路"));
}

namespace {
// The search controls as the user reaches them.
struct SearchControls {
    QCheckBox* box;
    QComboBox* combo;
    QLineEdit* edit;
};
// The edit field is the combo box's own, which Qt provides only for an editable combo box. The
// dialog owns all three controls, so the result is good only as long as the dialog is.
SearchControls SearchOf(CDlgSceneManager* dlg)
{
    auto* combo = dlg->findChild<QComboBox*>(IdName(IDC_SCENE_SEARCH));
    return SearchControls{dlg->findChild<QCheckBox*>(IdName(IDC_SCENE_CATEGORY_SEARCH)), combo, combo->lineEdit()};
}
// Replaces the search field's text by typing, then presses Enter.
void TypeQuery(const SearchControls& s, const QString& text)
{
    s.edit->setFocus();
    // Selecting and deleting the old text first means that an empty query really leaves the field
    // empty. Enter then asks for the whole tree again.
    QTest::keyClick(s.edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(s.edit, Qt::Key_Delete);
    // Latin text by keys; Chinese as an input method commits it.
    for (const QChar ch : text) {
        // Characters below 0x80 are ASCII and can be sent as key presses. The others have no key
        // of their own and arrive as committed text.
        if (ch.unicode() < 0x80) {
            QTest::keyClicks(s.edit, QString(ch));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QApplication::sendEvent(s.edit, &commit);
        }
    }
    // Enter runs the query, so the caller needs no click on the query button.
    QTest::keyClick(s.edit, Qt::Key_Return);
}
}  // namespace

// What the user hid is remembered apart from the tree's items, so every kind of rebuild must show
// the same ticks without telling the host again. The memory of a node ends when the node leaves
// the scene.
TEST_F(SceneWindowCommands, AHiddenNodeStaysUntickedAfterEveryRebuild)
{
    Open();
    Tree()->expandAll();
    const SearchControls search = SearchOf(dlg);
    QTest::mouseClick(search.box, Qt::LeftButton);
    // The user hides 道路, then shows one of its models again.
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, PartPoint("道路", StateTreeHit::StateImage));
    // The click above unticked both models along with 道路, so this one ticks 路面 again and leaves 路缘
    // hidden only through its category.
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, PartPoint("路面", StateTreeHit::StateImage));
    ASSERT_EQ(CallTexts("SetNodeHidden"),
              (std::vector<std::string>{"SetNodeHidden(id:3, true, 1)", "SetNodeHidden(id:10, false, 1)"}));
    auto states = [&] {
        std::vector<int> out;
        for (const char* name : {"场景", "道路", "路面", "路缘", "建筑", "楼"})
            out.push_back(CStateTreeCtrl::StateOf(Item(name)));
        return out;
    };
    // One of the two models is ticked, so 道路 is partly ticked and so is the root. The building
    // category is untouched.
    const std::vector<int> asLeft = {StatePartlyChecked, StatePartlyChecked, StateChecked,
                                     StateUnchecked,     StateChecked,       StateChecked};
    ASSERT_EQ(states(), asLeft);
    struct Case {
        const char* what;
        std::function<void()> rebuild;
    } cases[] = {{"search and clear",
                  [&] {
                      // This filter takes 道路 and its models out of the tree, so their states can't
                      // be carried over from the old items when the empty query brings them back.
                      TypeQuery(search, QStringLiteral("cad"));
                      TypeQuery(search, QString());
                  }},
                 {"the scene changed (the water manager's OK)", [&] { PublishScene(); }},
                 {"更新场景",
                  [&] {
                      Trigger(ID_SCENE_UPDATE);
                      PublishScene();
                  }},
                 {"the search switched off", [&] {
                      TypeQuery(search, QStringLiteral("cad"));
                      // The first click switches the search off, which restores the whole tree.
                      // The second switches it on again, as the queries typed after the loop need
                      // it.
                      QTest::mouseClick(search.box, Qt::LeftButton);
                      QTest::mouseClick(search.box, Qt::LeftButton);
                  }}};
    host.ClearCalls();
    for (const Case& c : cases) {
        c.rebuild();
        // Four categories show that the whole tree is back before the states are compared.
        EXPECT_EQ(ChildLabels(Tree()->model()->index(0, 0)).size(), 4u) << c.what;
        EXPECT_EQ(states(), asLeft) << c.what;
    }
    EXPECT_EQ(host.Count("SetNodeHidden"), 0);  // the host is not told again

    // A search that shows the hidden node's category ticks only what it shows.
    TypeQuery(search, FromGbk("路缘"));
    // With 路面 filtered out, the only model shown under 道路 is unticked, so the category shows as
    // unticked here instead of partly ticked.
    EXPECT_EQ(ChildLabels(Item("道路")), (std::vector<std::string>{"路缘"}));
    EXPECT_EQ(CStateTreeCtrl::StateOf(Item("道路")), StateUnchecked);
    EXPECT_EQ(CStateTreeCtrl::StateOf(Item("路缘")), StateUnchecked);
    TypeQuery(search, QString());

    // A node the scene no longer has is forgotten: back later, it shows ticked.
    const SceneNodeRecord roads = host.root.children[0];
    host.root.children.erase(host.root.children.begin());
    // This rebuild, without the node in the scene, is what makes the window forget it. Without it
    // the branch would come back with its old states.
    PublishScene();
    EXPECT_EQ(CStateTreeCtrl::StateOf(Item("场景")), StateChecked);
    // The branch returns with the same ids but as the last child, which does not matter since the
    // items are found by name.
    host.root.children.push_back(roads);
    PublishScene();
    EXPECT_EQ(CStateTreeCtrl::StateOf(Item("路缘")), StateChecked);
    EXPECT_EQ(CStateTreeCtrl::StateOf(Item("场景")), StateChecked);
}

TEST_F(SceneWindowCommands, EnterAndAnEntryChosenFromTheListRunTheQuery)
{
    Open();
    const SearchControls search = SearchOf(dlg);
    QTest::mouseClick(search.box, Qt::LeftButton);
    const QModelIndex root = Tree()->model()->index(0, 0);
    // Starts from another result, so that the change to 道路 further down can only come from the
    // entry chosen in the list.
    TypeQuery(search, QStringLiteral("cad"));
    EXPECT_EQ(ChildLabels(Tree()->model()->index(0, 0)), (std::vector<std::string>{"CAD图形"}));

    // The list, opened and walked by keys: the third entry is 道路.
    QTest::keyClick(search.combo, Qt::Key_F4);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QAbstractItemView* list = search.combo->view();
    // Home goes to the first entry and two steps down lead to index 2, the entry for 道路. Choosing
    // it with Return must fill the field and also run the query, unlike setting the index from
    // code.
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Gbk(search.combo->currentText()), "道路");
    EXPECT_EQ(ChildLabels(Tree()->model()->index(0, 0)), (std::vector<std::string>{"道路", "地形"}));
    EXPECT_TRUE(dlg->isVisible());  // Enter never closes the tool window
    (void)root;
}

// When nothing matches, the root stays alone and a label over the view says so. The label is not
// part of the model, so the row count under the root must remain zero.
TEST_F(SceneWindowCommands, ASearchWithoutMatchesSaysSoBeneathTheRoot)
{
    Open();
    const SearchControls search = SearchOf(dlg);
    QTest::mouseClick(search.box, Qt::LeftButton);
    // Looks for a visible label inside the view. A hidden one counts as no notice, so null is the
    // expected answer whenever the search has results.
    auto notice = [&]() -> QLabel* {
        for (QLabel* label : Tree()->viewport()->findChildren<QLabel*>())
            if (label->isVisible()) return label;
        return nullptr;
    };
    EXPECT_EQ(notice(), nullptr);
    TypeQuery(search, QStringLiteral("zzz"));
    // Lets pending events run before the position of the notice is measured.
    QApplication::processEvents();
    const QModelIndex root = Tree()->model()->index(0, 0);
    ASSERT_EQ(Tree()->model()->rowCount(), 1);
    EXPECT_EQ(Gbk(root.data().toString()), "场景");
    EXPECT_EQ(Tree()->model()->rowCount(root), 0);  // the notice is no item
    QLabel* shown = notice();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Gbk(shown->text()), "没有匹配的节点");
    // The notice must begin no higher than the lower edge of the root's row, so that it doesn't
    // cover it, and it must lie fully inside the view.
    EXPECT_GE(shown->geometry().top(), Tree()->visualRect(root).bottom());
    EXPECT_TRUE(Tree()->viewport()->rect().contains(shown->geometry()));
    // Clicks go through it to the tree.
    EXPECT_NE(Tree()->viewport()->childAt(shown->geometry().center()), shown);

    TypeQuery(search, FromGbk("道路"));
    EXPECT_EQ(notice(), nullptr);
    // A second search without matches after a successful one shows that the notice can come back,
    // not just appear once.
    TypeQuery(search, QStringLiteral("zzz"));
    EXPECT_NE(notice(), nullptr);
    TypeQuery(search, QString());
    EXPECT_EQ(notice(), nullptr);
}

// The open branches and the selection from before the search come back when it is cleared, by an
// empty query or by the check box. An item chosen among the results takes the place of the old
// selection.
TEST_F(SceneWindowCommands, ClearingASearchKeepsTheExpansionAndTheSelection)
{
    Open();
    const SearchControls search = SearchOf(dlg);
    QTest::mouseClick(search.box, Qt::LeftButton);
    // The user opens 道路 and 地形 from the keyboard and selects 路缘.
    for (const char* name : {"道路", "地形"}) {
        // The click makes the item current, and the Right key then opens it.
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, PartPoint(name, StateTreeHit::Label));
        QTest::keyClick(Tree(), Qt::Key_Right);
    }
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, PartPoint("路缘", StateTreeHit::Label));
    // AllItems gives children before their parent, so the root comes last in the list.
    auto expanded = [&] {
        std::vector<std::string> out;
        for (const QModelIndex& item : AllItems())
            if (Tree()->isExpanded(item)) out.push_back(NodeName(item));
        return out;
    };
    const std::vector<std::string> before = expanded();
    ASSERT_EQ(before, (std::vector<std::string>{"道路", "地形", "场景"}));

    struct Case {
        const char* what;
        const char* selectAmongResults;  // nullptr: none
        const char* selectedAfter;
        bool byCheckBox;  // cleared by switching the search off, else by an empty query
    } cases[] = {{"empty query", nullptr, "路缘", false},
                 {"search switched off", nullptr, "路缘", true},
                 {"a result chosen", "CAD图形", "CAD图形", false}};
    for (const Case& c : cases) {
        // The filter removes 道路, 地形 and the selected 路缘 from the tree, so their expansion and
        // selection have to be remembered outside it.
        TypeQuery(search, QStringLiteral("cad"));
        ASSERT_EQ(ChildLabels(Tree()->model()->index(0, 0)), (std::vector<std::string>{"CAD图形"})) << c.what;
        if (c.selectAmongResults)
            QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {},
                              PartPoint(c.selectAmongResults, StateTreeHit::Label));
        if (c.byCheckBox) {
            QTest::mouseClick(search.box, Qt::LeftButton);
        } else {
            TypeQuery(search, QString());
        }
        EXPECT_EQ(expanded(), before) << c.what;
        ASSERT_TRUE(Tree()->SelectedItem().isValid()) << c.what;
        // In the first two cases nothing was selected among the results, so 路缘 returns. In the
        // third the chosen CAD图形 stays selected in the whole tree.
        EXPECT_EQ(NodeName(Tree()->SelectedItem()), c.selectedAfter) << c.what;
        // The search was switched off by this case and must be on again before the next one can
        // type a query.
        if (c.byCheckBox) QTest::mouseClick(search.box, Qt::LeftButton);
        // Back to the state before the search for the next case.
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, PartPoint("路缘", StateTreeHit::Label));
    }
}
