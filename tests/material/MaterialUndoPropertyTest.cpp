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

namespace {
class MaterialUndoProperty : public ::testing::Test {
protected:
    void SetUp() override
    {
        History().Clear();
        ASSERT_TRUE(work.isValid());
        // Pictures the user picks, outside the texture folder.
        QDir().mkpath(Pictures());
        for (const char* name : {"brick.png", "grass.jpg"})
            QorVexaDemo::PaintTexture(QLatin1String(name)).save(Pictures() + "/" + name);
        QImage(16, 16, QImage::Format_RGB32).save(Pictures() + "/small.bmp");
    }
    void TearDown() override { History().Clear(); }
    QString Pictures() const { return work.path() + "/chosen"; }
    void Load()
    {
        QString error;
        ASSERT_TRUE(host.LoadJson(QorVexaDemo::SampleSceneJson(), work.path() + "/scene", QString(), &error))
            << error.toStdString();
        std::string folder;
        ASSERT_TRUE(host.GetTextureFolder(&folder));
        m_folder = NativePath(folder);
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        for (const QString& name : QorVexaDemo::PaintedTextureNames())
            QorVexaDemo::PaintTexture(name).save(m_folder + "/" + name);
    }
    QTemporaryDir work;
    MemoryHost host;
    SceneHostScope hostScope{&host};
    QString m_folder;
};
}  // namespace

TEST_F(MaterialUndoProperty, UndoAllGoesBackToTheStartAndRedoAllToTheEnd)
{
    for (unsigned seed : {UndoSeed(1), UndoSeed(1) + 100}) {
        History().Clear();
        Load();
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
