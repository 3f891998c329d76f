// The scene manager's moves in the undo round trip, over the demo's sample scene in MemoryHost:
// ticks and unticks of any node's box, materials given to model types, and the rebuilds and
// searches that come between them.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SceneUndoMoves.h"
#include "frame/SceneWatcher.h"
#include "host/SampleScene.h"
#include "support/ModalScript.h"

namespace {
class SceneUndoProperty : public ::testing::Test {
protected:
    void SetUp() override
    {
        History().Clear();
        ASSERT_TRUE(work.isValid());
    }
    void TearDown() override { History().Clear(); }
    // The sample scene in the host, published by the watcher.
    void Load()
    {
        QString error;
        ASSERT_TRUE(host.LoadJson(QorVexaDemo::SampleSceneJson(), work.path(), QString(), &error))
            << error.toStdString();
        StartSceneWatcher();
        SceneWatcherTick();
    }
    QTemporaryDir work;
    MemoryHost host;
    SceneHostScope hostScope{&host};
};
}  // namespace

TEST_F(SceneUndoProperty, UndoAllGoesBackToTheStartAndRedoAllToTheEnd)
{
    for (unsigned seed : {UndoSeed(1), UndoSeed(1) + 100}) {
        History().Clear();
        Load();
        SceneMoves scene(host);
        ASSERT_TRUE(scene.Shows());
        ModalScript script;  // no undo or redo may be refused: a message would show here
        const UndoRoundTrip trip = RunUndoRoundTrip(
            scene.Moves(), [this] { return host.ToJson(); }, seed, 300);
        EXPECT_EQ(script.messages.size(), 0u) << "seed " << seed << ": " << script.messages.front().text;
        EXPECT_EQ(script.unexpected, 0) << "seed " << seed;
        ASSERT_GT(trip.steps, 20) << "seed " << seed;
        EXPECT_NE(trip.start, trip.end) << "seed " << seed;
        EXPECT_EQ(trip.undone, trip.start) << "seed " << seed;
        EXPECT_EQ(trip.redone, trip.end) << "seed " << seed;
    }
}
