// Isolating a branch and restoring: on plain records, and through the scene manager's context
// menu with the host's calls.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "scene/SceneIsolate.h"
#include "support/TestSupport.h"

namespace {
using Node = SceneNodeRecord;
// The name follows from the id, so Make(3) is called n3.
Node Make(uint32_t id, std::vector<Node> children = {})
{
    return RecordingHost::Node(id, "n" + std::to_string(id), 0, std::move(children));
}
QorVexa::ID Id(uint32_t n) { return RecordingHost::MakeId(n); }
// A ticked value of false stands for a hidden node. The list keeps click order, and a later click
// on the same node overrides an earlier one, as the {5, false}, {5, true} case below relies on.
CheckClicks Clicks(std::vector<std::pair<uint32_t, bool>> clicks)
{
    CheckClicks out;
    for (auto [n, ticked] : clicks) out.emplace_back(Id(n), ticked);
    return out;
}
// Each change as "+n" (shown) or "-n" (hidden).
std::vector<std::string> Text(const std::vector<HiddenChange>& changes)
{
    // The sign comes from the hidden flag, so hiding node 4 reads "-4" and showing node 2 reads
    // "+2".
    std::vector<std::string> out;
    for (const HiddenChange& c : changes) out.push_back((c.hidden ? "-" : "+") + std::to_string(c.id.part[0]));
    return out;
}

// 1 { 2 { 3, 4 }, 5 { 6 }, 7 }
Node Scene() { return Make(1, {Make(2, {Make(3), Make(4)}), Make(5, {Make(6)}), Make(7)}); }

TEST(SceneIsolate, HidesWhatIsBesideTheWayAndShowsTheWayOnlyWhereStatesChange)
{
    const Node scene = Scene();
    const Node* branch = &scene.children[0].children[0];  // 3
    // Has the same id and name as the branch but is another record. The last case expects no
    // changes for it, so the branch is recognised by its address and not by its id.
    const Node elsewhere = Make(3);
    // With 3 as the branch the way is 1, 2, 3: 4 lies beside 3, and 5 and 7 lie beside 2, which
    // gives -4, -5, -7. A hidden 2 lies on the way and is shown first. Nodes inside a hidden
    // sibling, such as 6 in 5, get no change of their own.
    struct Case {
        const char* what;
        CheckClicks clicks;
        const Node* branch;
        std::vector<std::string> changes;
    } cases[] = {
        {"nothing hidden", {}, branch, {"-4", "-5", "-7"}},
        {"a node beside it hidden already", Clicks({{5, false}}), branch, {"-4", "-7"}},
        {"a node shown again", Clicks({{5, false}, {5, true}}), branch, {"-4", "-5", "-7"}},
        {"its parent hidden", Clicks({{2, false}}), branch, {"+2", "-4", "-5", "-7"}},
        {"a node inside it hidden stays hidden", Clicks({{6, false}}), &scene.children[1], {"-2", "-7"}},
        {"the root's branch", {}, &scene, {}},
        {"not in the tree", {}, &elsewhere, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(IsolateChanges(scene, c.branch, c.clicks)), c.changes) << c.what;
}

TEST(SceneIsolate, RestoringGivesEveryNodeOfThenItsStateSkippingRemovedAndLeavingAddedNodes)
{
    Node scene = Scene();
    CheckClicks clicks = Clicks({{6, false}});  // hidden on purpose
    // Must come before AddClicks, because the memo has to hold the states from before the
    // isolation.
    const IsolateMemo memo = RememberBeforeIsolating(scene, clicks);
    // Isolating 3 hides 4, 5 and 7; they join the list behind the earlier click on 6.
    AddClicks(clicks, IsolateChanges(scene, &scene.children[0].children[0], clicks));
    EXPECT_EQ(clicks, Clicks({{6, false}, {4, false}, {5, false}, {7, false}}));

    // Meanwhile: 7 removed, 8 added and hidden, 4 shown again by hand, 3 hidden by hand.
    scene.children.pop_back();
    scene.children.push_back(Make(8));
    // These entries carry a hidden flag, the reverse of a click's ticked flag: {Id(8), true} hides
    // 8 and is stored as {8, false}.
    AddClicks(clicks, {{Id(8), true}, {Id(4), false}, {Id(3), true}});
    // 3 and 5 were visible then and are hidden now. 4 is visible again already, 6 was hidden then
    // too, 7 is gone and 8 is unknown to the memo, so none of these needs a change.
    EXPECT_EQ(Text(RestoreChanges(scene, memo, clicks)), (std::vector<std::string>{"+3", "+5"}));
    // The 6 comes from the memo and the 8 from the clicks made since; the entry for the removed 7
    // is dropped.
    EXPECT_EQ(RestoredClicks(memo, clicks), Clicks({{6, false}, {8, false}}));
    EXPECT_TRUE(RestoreChanges(scene, IsolateMemo(), clicks).empty());  // nothing isolated
}

using SceneIsolateWindow = SceneManagerFixture;

TEST_F(SceneIsolateWindow, TheContextMenuIsolatesABranchAndRestoresItAfterTheSceneChanged)
{
    Open();
    Tree()->expandAll();
    // 楼 is hidden on purpose first.
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, PartPoint("楼", StateTreeHit::StateImage));
    // Forgets the call caused by hiding 楼, so that the list checked below holds the isolation
    // alone.
    host.ClearCalls();
    {
        ModalScript script;
        script.ChoosePopup(ID_SCENECTX_ISOLATE);
        RightClick("路面", StateTreeHit::Label);
        ASSERT_EQ(script.popupIds.size(), 1u);
        const std::vector<int>& ids = script.popupIds[0];
        // Guards the end() - 2 below, which would be out of range for a shorter menu.
        ASSERT_GE(ids.size(), 2u);
        EXPECT_EQ((std::vector<int>(ids.end() - 2, ids.end())),
                  (std::vector<int>{ID_SCENECTX_ISOLATE, ID_SCENECTX_RESTORE}));
    }
    EXPECT_EQ(CallTexts("SetNodeHidden"),
              (std::vector<std::string>{"SetNodeHidden(id:11, true, 1)", "SetNodeHidden(id:2, true, 1)",
                                        "SetNodeHidden(id:4, true, 1)", "SetNodeHidden(id:5, true, 1)"}));
    // 道路 is only partly checked because 路面 inside it is shown while 路缘 is hidden.
    for (auto [name, state] : {std::pair{"路面", StateChecked}, std::pair{"路缘", StateUnchecked},
                               std::pair{"道路", StatePartlyChecked}, std::pair{"建筑", StateUnchecked},
                               std::pair{"地形", StateUnchecked}, std::pair{"道路边坡", StateUnchecked}})
        EXPECT_EQ(CStateTreeCtrl::StateOf(Item(name)), state) << name;

    // The scene changes: CAD图形 goes, 绿化 comes.
    host.root.children.erase(host.root.children.begin() + 2);
    host.root.children.push_back(RecordingHost::Node(6, "绿化", SchemeNode));
    host.SetInfo(6, "", "", "", 0);
    // The open window rebuilds here, so restoring has to work on new items and not on those that
    // were isolated.
    PublishScene();
    host.ClearCalls();
    {
        ModalScript script;
        script.ChoosePopup(ID_SCENECTX_RESTORE);
        RightClick("路面", StateTreeHit::Label);
    }
    // Id 4 was hidden by the isolation but has been erased since, so only 11, 2 and 5 are shown
    // again.
    EXPECT_EQ(CallTexts("SetNodeHidden"),
              (std::vector<std::string>{"SetNodeHidden(id:11, false, 1)", "SetNodeHidden(id:2, false, 1)",
                                        "SetNodeHidden(id:5, false, 1)"}));
    // 楼 was hidden by hand before the isolation and stays unchecked, and 绿化 came later and keeps
    // its checked state.
    for (auto [name, state] :
         {std::pair{"路缘", StateChecked}, std::pair{"建筑", StateUnchecked}, std::pair{"楼", StateUnchecked},
          std::pair{"地形", StateChecked}, std::pair{"绿化", StateChecked}})
        EXPECT_EQ(CStateTreeCtrl::StateOf(Item(name)), state) << name;

    // Nothing left to restore: the entry is there, greyed.
    ModalScript script;
    // The lookup goes by object name, and the null check makes a missing entry fail the
    // expectation instead of crashing. Closing the popup lets the right click below return.
    script.OnPopup([](QWidget* popup) {
        QAction* restore = popup->findChild<QAction*>(IdName(ID_SCENECTX_RESTORE));
        EXPECT_TRUE(restore && !restore->isEnabled());
        popup->close();
    });
    RightClick("路面", StateTreeHit::Label);
}
}  // namespace
