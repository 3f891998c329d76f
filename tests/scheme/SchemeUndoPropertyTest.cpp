// The scheme manager's moves in the undo round trip, over the demo's sample scene in MemoryHost.
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "SchemeUndoMoves.h"
#include "host/SampleScene.h"
#include "support/ModalScript.h"

namespace {
class SchemeUndoProperty : public ::testing::Test {
protected:
    void SetUp() override
    {
        History().Clear();
        ASSERT_TRUE(work.isValid());
    }
    void TearDown() override { History().Clear(); }
    QTemporaryDir work;
    MemoryHost host;
};
}  // namespace

TEST_F(SchemeUndoProperty, UndoAllGoesBackToTheStartAndRedoAllToTheEnd)
{
    for (unsigned seed : {UndoSeed(1), UndoSeed(1) + 100}) {
        History().Clear();
        QString error;
        ASSERT_TRUE(host.LoadJson(QorVexaDemo::SampleSceneJson(), work.path(), QString(), &error))
            << error.toStdString();
        SchemeMoves schemes(host);
        ModalScript script;  // no undo or redo may be refused: a message would show here
        const UndoRoundTrip trip = RunUndoRoundTrip(
            schemes.Moves(), [this] { return host.ToJson(); }, seed, 400);
        EXPECT_EQ(script.messages.size(), 0u) << "seed " << seed << ": " << script.messages.front().text;
        EXPECT_EQ(script.unexpected, 0) << "seed " << seed;
        ASSERT_GT(trip.steps, 100) << "seed " << seed;
        EXPECT_NE(trip.start, trip.end) << "seed " << seed;
        EXPECT_EQ(trip.undone, trip.start) << "seed " << seed;
        EXPECT_EQ(trip.redone, trip.end) << "seed " << seed;
    }
}
