// The demo's sample scene, served by MemoryHost, as the water manager sees it.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "WaterFixture.h"
#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"
#include "host/MemoryHost.h"
#include "host/SampleScene.h"
#include "water/WaterAreaModel.h"
#include "water/WaterParameters.h"

TEST(WaterSampleScene, EveryWaterModelLeadsToItsWaterNodeAndEveryStyleShowsItsParameters)
{
    QTemporaryDir work;
    MemoryHost host;
    QString error;
    ASSERT_TRUE(host.LoadJson(QorVexaDemo::SampleSceneJson(), QorVexaDemo::SampleTextureFolder(work.path()), QString(), &error))
        << error.toStdString();
    SetSceneHost(&host);
    ASSERT_NE(StartSceneWatcher(), nullptr);
    host.PollSceneChanges(StartSceneWatcher(), 0);  // the snapshot holds the sample

    WaterAreaModel data;
    data.FetchFromHost();
    ASSERT_GE(data.m_models.size(), 5u);
    int systemDefaults = 0;
    for (const WaterStyle& s : data.m_styles) {
        systemDefaults += s.m_bSystemDefault ? 1 : 0;
        EXPECT_GE(s.m_params.size(), 9u) << s.m_strName;
        // Every display index has its parameter, so every page shows full rows.
        for (size_t i = 0; i < s.m_params.size(); ++i)
            EXPECT_NE(FindParameter(s, static_cast<int>(i)), nullptr) << s.m_strName << " " << i;
        EXPECT_GE(data.CollectStyleModels(s.m_strName, nullptr), 0) << s.m_strName;
    }
    EXPECT_GE(systemDefaults, 1);
    for (const WaterModel& m : data.m_models) {
        QorVexa::ID id{};
        EXPECT_TRUE(data.FindModelNode(m.m_strModelName, &id)) << m.m_strNodePath;
        EXPECT_GE(data.GetStyleSystemFlag(m.m_strStyleName), 0) << m.m_strStyleName;
    }
    SetSceneHost(nullptr);
}

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

TEST(WaterSampleScene, TheScreenshotRunPicturesTheManagerAndTheParameterDialog)
{
    const QString demo = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qorvexa-demo"));
    if (!QFileInfo(demo).isExecutable()) GTEST_SKIP() << "no demo binary beside the tests";
    QTemporaryDir dir;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(demo, {QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("shots")), QStringLiteral("--workdir"),
                         dir.filePath(QStringLiteral("work")), QStringLiteral("--open"), QStringLiteral("water")});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    for (const char* name : {"CDlgWaterAreaManager", "CDlgWaterAreaManager_models_under_styles", "CDlgMltChangeReminder",
                             "CDlgObjectSetting_Water", "CDlgObjectSetting_Water_page2"}) {
        const QImage picture(dir.filePath(QStringLiteral("shots/%1.png").arg(QLatin1String(name))));
        EXPECT_FALSE(picture.isNull()) << name;
        EXPECT_GE(picture.width(), 200) << name;
    }
}
