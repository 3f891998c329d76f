// The round trips' ground: the demo's sample scene in MemoryHost with its texture pictures painted
// into the texture folder, pictures for the user to pick beside it, and an empty history.
#pragma once

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "frame/ModuleHistory.h"
#include "host/MemoryHost.h"
#include "host/SampleScene.h"
#include "host/TexturePainter.h"
#include "platform/FileOps.h"
#include "support/SceneHostScope.h"

class SampleSceneUndoFixture : public ::testing::Test {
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
    // The sample scene in the host, its texture folder holding exactly the painted pictures.
    void LoadSample()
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
