// The node tree: node details with inheritance, the change poll, the view state, the relays.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "HostFixture.h"
#include "platform/GbkText.h"

TEST(MemoryHostScene, NodeInfoInheritsSchemesFromSchemeNodesAndMaterialsFromSchemes)
{
    MemoryHost host;
    LoadFixture(host);
    struct Case {
        uint32_t id;
        int nodeType;
        const char* scheme;
        bool schemeInherited;
        const char* modelType;
        const char* material;
        bool materialInherited;
    } cases[] = {
        {1, 0, "S1", false, "", "", true},        // the root's own scheme
        {2, 0, "S1", true, "", "", true},         // inherited from the root
        {3, 1, "S1", true, "T1", "Mat1", true},   // material of the scheme's type
        {4, 1, "S1", true, "T1", "Mat2", false},  // own material wins
        {5, 1, "S1", true, "Tx", "", true},       // a type the scheme lacks: no material
        {6, 0, "S2", false, "", "", true},
        {7, 0, "S3", false, "", "", true},       // a node of another kind with a scheme of its own
        {8, 1, "S2", true, "T2", "Mat2", true},  // skips C, which is not a scheme node
        {9, 3, "S2", true, "", "", true},        // a water model's node carries no material
    };
    for (const Case& c : cases) {
        NodeInfo info;
        ASSERT_TRUE(host.GetNodeInfo(Id(c.id), &info)) << c.id;
        EXPECT_EQ(info.nodeType, c.nodeType) << c.id;
        EXPECT_EQ(info.scheme, c.scheme) << c.id;
        EXPECT_EQ(info.schemeInherited, c.schemeInherited) << c.id;
        EXPECT_EQ(info.modelType, c.modelType) << c.id;
        EXPECT_EQ(info.material, c.material) << c.id;
        EXPECT_EQ(info.materialInherited, c.materialInherited) << c.id;
    }
}

TEST(MemoryHostScene, UnknownNodesAndNoDocumentAnswerFalse)
{
    MemoryHost host;
    NodeInfo info;
    info.scheme = "before";
    EXPECT_FALSE(host.IsSceneReady());
    EXPECT_FALSE(host.GetNodeInfo(Id(1), &info));
    EXPECT_FALSE(host.CenterOnNode(Id(1), 0.0));
    EXPECT_FALSE(host.UpdateScene(0));
    SceneSnapshot snap;
    snap.root.name = "stale";
    snap.root.children.resize(3);
    EXPECT_FALSE(host.PollSceneChanges(&snap, 0));
    EXPECT_TRUE(snap.root.children.empty());  // no scene: an empty root
    EXPECT_TRUE(snap.root.name.empty());

    LoadFixture(host);
    EXPECT_TRUE(host.IsSceneReady());
    EXPECT_FALSE(host.GetNodeInfo(Id(99), &info));
    EXPECT_EQ(info.scheme, "before");
    EXPECT_FALSE(host.GetNodeInfo(Id(1), nullptr));
    EXPECT_FALSE(host.CenterOnNode(Id(99), 0.0));
    EXPECT_FALSE(host.ShowBoundingBox(Id(99), 1));
    host.SetNodeHidden(Id(99), true, 1);
    EXPECT_TRUE(host.HiddenNodes().empty());
    EXPECT_FALSE(host.IsModified());
    EXPECT_FALSE(host.PollSceneChanges(nullptr, 0));
}

TEST(MemoryHostScene, PollCopiesTheTreeAndReportsEachChangeOnce)
{
    MemoryHost host;
    LoadFixture(host);
    SceneSnapshot snap;
    EXPECT_TRUE(host.PollSceneChanges(&snap, 0));  // the load is a change
    EXPECT_EQ(snap.root.name, "R");
    ASSERT_EQ(snap.root.children.size(), 2u);
    EXPECT_EQ(snap.root.children[1].children[1].name, "湖面");
    EXPECT_EQ(snap.root.children[1].children[0].kind, 2);
    EXPECT_TRUE(QorVexaDemo::SameId(snap.root.children[0].children[2].id, Id(5)));
    EXPECT_FALSE(host.PollSceneChanges(&snap, 0));
    EXPECT_EQ(snap.root.children.size(), 2u);  // still holds the tree when nothing changed

    host.UpdateScene(0);
    host.UpdateScene(0);  // two updates between polls: one report
    EXPECT_TRUE(host.PollSceneChanges(&snap, 0));
    EXPECT_FALSE(host.PollSceneChanges(&snap, 0));

    // Edits alone are not reported; the commit of water edits and an update of the scene are.
    host.SetNodeHidden(Id(3), true, 1);
    ASSERT_TRUE(host.SetSchemeModelMaterial("S1", "T1", 2, 0));
    EXPECT_FALSE(host.PollSceneChanges(&snap, 0));
    EXPECT_TRUE(host.CommitWaterChanges(0));  // nothing pending
    EXPECT_FALSE(host.PollSceneChanges(&snap, 0));
    WaterStyleParameter p;
    p.m_nIndex = 0;
    p.m_fValue = 0.25f;
    ASSERT_TRUE(host.SetWaterStyleParameter("默认", &p));
    EXPECT_FALSE(host.PollSceneChanges(&snap, 0));
    EXPECT_TRUE(host.CommitWaterChanges(0));
    EXPECT_TRUE(host.PollSceneChanges(&snap, 0));
    EXPECT_FALSE(host.PollSceneChanges(&snap, 0));
}

TEST(MemoryHostScene, AnUnchangedTreeIsNotCopiedAgainButEveryNewSnapshotGetsIt)
{
    MemoryHost host;
    LoadFixture(host);
    SceneSnapshot snap;
    ASSERT_TRUE(host.PollSceneChanges(&snap, 0));
    // A mark the host would overwrite if it copied the tree again.
    snap.root.children[0].name = "mark";
    host.UpdateScene(0);  // reported, but the node tree is the same
    EXPECT_TRUE(host.PollSceneChanges(&snap, 0));
    EXPECT_FALSE(host.PollSceneChanges(&snap, 0));
    EXPECT_EQ(snap.root.children[0].name, "mark");

    SceneSnapshot other;  // another snapshot is filled at once
    EXPECT_FALSE(host.PollSceneChanges(&other, 0));
    EXPECT_EQ(other.root.name, "R");
    ASSERT_EQ(other.root.children.size(), 2u);
    EXPECT_NE(other.root.children[0].name, "mark");

    snap.root = SceneNodeRecord();  // emptied (or made anew at the same address): filled again
    host.PollSceneChanges(&snap, 0);
    EXPECT_EQ(snap.root.name, "R");

    snap.root.children[0].name = "mark";
    LoadFixture(host);  // a new document is a new tree
    EXPECT_TRUE(host.PollSceneChanges(&snap, 0));
    EXPECT_NE(snap.root.children[0].name, "mark");
}

TEST(MemoryHostScene, SchemeAndMaterialEditsWaitForTheSceneUpdate)
{
    MemoryHost host;
    LoadFixture(host);
    EXPECT_FALSE(host.SceneOutOfDate());
    ASSERT_TRUE(host.SetSchemeModelMaterial("S1", "T1", 2, 0));
    EXPECT_TRUE(host.SceneOutOfDate());
    host.UpdateScene(0);
    EXPECT_FALSE(host.SceneOutOfDate());
}

TEST(MemoryHostScene, ViewStateRecordsCentringBoxesAndHiddenNodes)
{
    MemoryHost host;
    LoadFixture(host);
    EXPECT_FALSE(host.HasCenteredNode());
    EXPECT_TRUE(host.CenterOnNode(Id(8), 0.0));
    EXPECT_TRUE(host.HasCenteredNode());
    EXPECT_EQ(host.NodePath(host.CenteredNode()), "R.B.C.m4");

    EXPECT_TRUE(host.ShowBoundingBox(Id(4), 1));
    EXPECT_TRUE(host.ShowBoundingBox(Id(2), 1));
    EXPECT_TRUE(host.ShowBoundingBox(Id(4), 1));  // already shown: once in the list
    std::vector<QorVexa::ID> boxed = host.BoxedNodes();
    ASSERT_EQ(boxed.size(), 2u);
    EXPECT_TRUE(QorVexaDemo::SameId(boxed[0], Id(4)));
    EXPECT_TRUE(QorVexaDemo::SameId(boxed[1], Id(2)));
    EXPECT_TRUE(host.ShowBoundingBox(Id(4), 0));
    EXPECT_TRUE(host.ShowBoundingBox(Id(7), 0));  // nothing to remove is fine
    ASSERT_EQ(host.BoxedNodes().size(), 1u);

    host.SetNodeHidden(Id(9), true, 1);
    host.SetNodeHidden(Id(2), true, 1);
    host.SetNodeHidden(Id(3), true, 1);
    host.SetNodeHidden(Id(3), false, 1);
    std::vector<QorVexa::ID> hidden = host.HiddenNodes();  // tree order
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_EQ(host.NodePath(hidden[0]), "R.A");
    EXPECT_EQ(host.NodePath(hidden[1]), "R.B.湖面");
    EXPECT_TRUE(host.IsModified());  // hiding is part of the document
}

TEST(MemoryHostScene, EveryCallIsReportedWithItsArgumentsAndAnswer)
{
    MemoryHost host;
    LoadFixture(host);
    std::vector<QorVexaDemo::HostCallNote> notes;
    host.SetObserver([&](const QorVexaDemo::HostCallNote& n) { notes.push_back(n); });
    host.CenterOnNode(Id(3), 0.0);
    host.CenterOnNode(Id(77), 0.0);
    host.AddScheme("新方案", 0);
    host.DeleteMaterial(42, 0);
    EXPECT_TRUE(host.RelayBlockRequest(3, "块", 1.5, 7));
    host.RelayTextPair("a", "b");
    EXPECT_TRUE(host.RelayIntRequestA(1));
    EXPECT_TRUE(host.RelayIntRequestB(2));
    EXPECT_TRUE(host.RelayIntRequestC(3));
    EXPECT_TRUE(host.RelayIntPair(4, 5));
    EXPECT_EQ(host.RelayTextQuery(), "R");
    ASSERT_EQ(notes.size(), 11u);
    EXPECT_EQ(notes[0].operation, QStringLiteral("CenterOnNode"));
    EXPECT_EQ(notes[0].arguments, QStringLiteral("R.A.m1, 0"));
    EXPECT_EQ(notes[0].result, QStringLiteral("true"));
    EXPECT_TRUE(notes[1].arguments.startsWith(QStringLiteral("<0000004d-")));
    EXPECT_EQ(notes[1].result, QStringLiteral("false"));
    EXPECT_EQ(notes[2].arguments, FromGbk("\"新方案\", 0"));
    EXPECT_TRUE(notes[3].result.startsWith(QStringLiteral("false")));
    EXPECT_EQ(notes[4].operation, QStringLiteral("RelayBlockRequest"));
    EXPECT_EQ(notes[4].arguments, FromGbk("3, \"块\", 1.5, 7"));
    EXPECT_EQ(notes[5].arguments, QStringLiteral("\"a\", \"b\""));
    EXPECT_EQ(notes[9].operation, QStringLiteral("RelayIntPair"));
    EXPECT_EQ(notes[9].arguments, QStringLiteral("4, 5"));
}

// A log that folds a run of GetNodeInfo needs the first call written out only.
TEST(MemoryHostScene, NodeInfoCallsTheObserverDoesNotWantWrittenOutCarryTheAnswerAlone)
{
    MemoryHost host;
    LoadFixture(host);
    std::vector<QorVexaDemo::HostCallNote> notes;
    std::vector<std::string> asked;
    bool wanted = true;
    host.SetObserver([&](const QorVexaDemo::HostCallNote& n) { notes.push_back(n); },
                     [&](const char* operation) {
                         asked.push_back(operation);
                         return wanted;
                     });
    NodeInfo info;
    EXPECT_TRUE(host.GetNodeInfo(Id(3), &info));
    wanted = false;
    EXPECT_TRUE(host.GetNodeInfo(Id(4), &info));
    EXPECT_EQ(info.material, "Mat2");  // the answer itself is whole
    EXPECT_FALSE(host.GetNodeInfo(Id(77), &info));
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].arguments, QStringLiteral("R.A.m1"));
    EXPECT_EQ(notes[0].result, FromGbk("true {type 1, scheme \"S1\", model \"T1\", material \"Mat1\"}"));
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(notes[i].operation, QStringLiteral("GetNodeInfo"));
        EXPECT_TRUE(notes[i].arguments.isEmpty());
    }
    EXPECT_EQ(notes[1].result, QStringLiteral("true"));
    EXPECT_EQ(notes[2].result, QStringLiteral("false"));
    EXPECT_EQ(asked, (std::vector<std::string>(3, "GetNodeInfo")));
}

TEST(MemoryHostScene, TempImagePathsAreFreshFilesOfOneHostFolder)
{
    MemoryHost host;
    const QString a = FromGbk(host.GetTempImagePath(""));
    const QString b = FromGbk(host.GetTempImagePath("thumb.jpg"));
    const QString c = FromGbk(host.GetTempImagePath("../../etc/x.sh;rm"));
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(QFileInfo(a).absolutePath(), QFileInfo(b).absolutePath());
    EXPECT_EQ(QFileInfo(c).absolutePath(), QFileInfo(a).absolutePath());  // a hint never moves the path
    EXPECT_TRUE(QFileInfo(a.section(QLatin1Char('/'), 0, -2)).isDir());
    EXPECT_TRUE(a.endsWith(QLatin1String(".png")));
    EXPECT_TRUE(b.endsWith(QLatin1String(".jpg")));
    EXPECT_TRUE(c.endsWith(QLatin1String(".png")));
    EXPECT_FALSE(QFileInfo::exists(a));
}
