// The material manager's moves in the undo round trip, over the demo's sample scene in MemoryHost
// with its texture pictures painted into the texture folder.
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include "MaterialUndoMoves.h"
#include "host/MemoryHost.h"
#include "host/SampleScene.h"
#include "host/TexturePainter.h"
#include "platform/FileOps.h"
#include "support/ModalScript.h"
#include "undo/SampleSceneUndoFixture.h"

namespace {
class MaterialUndoProperty : public SampleSceneUndoFixture {};
}  // namespace

TEST_F(MaterialUndoProperty, UndoAllGoesBackToTheStartAndRedoAllToTheEnd)
{
    for (unsigned seed : {UndoSeed(1), UndoSeed(1) + 100}) {
        History().Clear();
        LoadSample();
        MaterialMoves materials(host, Pictures());
        ModalScript script;  // no undo or redo may be refused: a message would show here
        const UndoRoundTrip trip = RunUndoRoundTrip(
            materials.Moves(), [this] { return MaterialsByNameAndFiles(host.ToJson(), m_folder); }, seed, 240);
        EXPECT_EQ(script.messages.size(), 0u) << "seed " << seed << ": " << script.messages.front().text;
        ASSERT_GT(trip.steps, 20) << "seed " << seed;
        EXPECT_NE(trip.start, trip.end) << "seed " << seed;
        EXPECT_EQ(trip.undone, trip.start) << "seed " << seed;
        EXPECT_EQ(trip.redone, trip.end) << "seed " << seed;
    }
}
