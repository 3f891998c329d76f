// The demo's sample scene, served by MemoryHost, as the water manager sees it.
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "WaterFixture.h"
#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"
#include "host/MemoryHost.h"
#include "host/SampleScene.h"
#include "support/SceneHostScope.h"
#include "water/WaterAreaModel.h"
#include "water/WaterParameters.h"

// Loads the demo's sample scene into a MemoryHost, makes that the current scene host, and works on
// it through WaterAreaModel without a window. The first test checks that the scene's references
// hold together, the second sends a chain of edits to the host and reads them back, and the last
// starts the demo program itself. The model answers from the lists of its last fetch, so the edit
// test fetches again before it looks for a result. The host scope must stay alive for as long as
// the model is used.
TEST(WaterSampleScene, EveryWaterModelLeadsToItsWaterNodeAndEveryStyleShowsItsParameters)
{
    QTemporaryDir work;
    MemoryHost host;
    QString error;
    ASSERT_TRUE(host.LoadJson(QorVexaDemo::SampleSceneJson(), QorVexaDemo::SampleTextureFolder(work.path()),
                              QString(), &error))
        << error.toStdString();
    SceneHostScope hostScope(&host);
    ASSERT_NE(StartSceneWatcher(), nullptr);
    host.PollSceneChanges(StartSceneWatcher(), 0);  // the snapshot holds the sample

    WaterAreaModel data;
    data.FetchFromHost();
    // The loops below would pass on empty lists, so the size is asserted first.
    ASSERT_GE(data.Models().size(), 5u);
    int systemDefaults = 0;
    for (const WaterStyle& s : data.Styles()) {
        // The flag is a number, so it is turned into 0 or 1 before it is added.
        systemDefaults += s.m_bSystemDefault ? 1 : 0;
        EXPECT_GE(s.m_params.size(), 9u) << s.m_strName;
        // Every display index has its parameter, so every page shows full rows.
        for (size_t i = 0; i < s.m_params.size(); ++i)
            EXPECT_NE(FindParameter(s, static_cast<int>(i)), nullptr) << s.m_strName << " " << i;
        // The null list asks for the count alone. Zero is fine for a style that no model uses; a
        // negative result is not accepted.
        EXPECT_GE(data.CollectStyleModels(s.m_strName, nullptr), 0) << s.m_strName;
    }
    EXPECT_GE(systemDefaults, 1);
    for (const WaterModel& m : data.Models()) {
        QorVexa::ID id{};
        EXPECT_TRUE(data.FindModelNode(m.m_strModelName, &id)) << m.m_strNodePath;
        // Unknown would mean that the model names a style missing from the fetched list.
        EXPECT_NE(data.StyleKind(m.m_strStyleName), WaterStyleKind::Unknown) << m.m_strStyleName;
    }
}

TEST(WaterSampleScene, TheEditsGoThroughTheDemoHost)
{
    QTemporaryDir work;
    MemoryHost host;
    QString error;
    ASSERT_TRUE(host.LoadJson(QorVexaDemo::SampleSceneJson(), QorVexaDemo::SampleTextureFolder(work.path()),
                              QString(), &error));
    SceneHostScope hostScope(&host);
    WaterAreaModel data;
    data.FetchFromHost();
    ASSERT_FALSE(data.Models().empty());
    const std::string model = data.Models().front().m_strModelName;
    // The second name is the source: 新水面 starts as a copy of 夜间水面 and takes over its ten
    // parameters.
    EXPECT_EQ(data.AddStyle("新水面", "夜间水面"), WaterEditResult::Done);
    data.FetchFromHost();
    WaterStyle added;
    ASSERT_TRUE(WaterAreaModel::FindStyle("新水面", &added, data.Styles()));
    EXPECT_EQ(added.m_params.size(), 10u);  // the source's parameters
    EXPECT_EQ(data.ChangeModelStyle(model, "新水面"), WaterEditResult::Done);
    // The model was given this style just before, so the rename must carry the model's reference
    // along. The checks below find the model under the new name, and as the style's one user.
    EXPECT_EQ(data.RenameStyle("新水面", "改名水面"), WaterEditResult::Done);
    data.FetchFromHost();
    std::string style;
    ASSERT_TRUE(data.GetModelStyleName(model, &style));
    EXPECT_EQ(style, "改名水面");
    std::vector<std::string> models;
    EXPECT_EQ(data.CollectStyleModels("改名水面", &models), 1);
    WaterStyle renamed;
    ASSERT_TRUE(WaterAreaModel::FindStyle("改名水面", &renamed, data.Styles()));
    // This changes a local copy; the host sees the value when the parameters are pushed. 1.5 has
    // an exact float form, so the comparison at the end can ask for equality.
    renamed.m_params[0].m_fValue = 1.5f;
    EXPECT_TRUE(PushParameters(&host, "改名水面", renamed));
    // Deleting the source after the copy was edited shows that the copy stands by itself: its
    // value is still there after the last fetch.
    EXPECT_EQ(data.DeleteStyle("夜间水面"), WaterEditResult::Done);
    EXPECT_EQ(data.DeleteStyle("默认水域风格"), WaterEditResult::SystemDefault);  // a system default style stays
    data.FetchFromHost();
    EXPECT_FALSE(WaterAreaModel::FindStyle("夜间水面", nullptr, data.Styles()));
    ASSERT_TRUE(WaterAreaModel::FindStyle("改名水面", &renamed, data.Styles()));
    EXPECT_EQ(renamed.m_params[0].m_fValue, 1.5f);
}

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

TEST(WaterSampleScene, TheScreenshotRunPicturesTheManagerAndTheParameterDialog)
{
    const QString demo = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qorvexa-demo"));
    // A build without the demo skips the test instead of failing it.
    if (!QFileInfo(demo).isExecutable()) GTEST_SKIP() << "no demo binary beside the tests";
    QTemporaryDir dir;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program draw its windows on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(
        demo, {QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("shots")), QStringLiteral("--workdir"),
               dir.filePath(QStringLiteral("work")), QStringLiteral("--open"), QStringLiteral("water")});
    // The limit is in milliseconds, so the run has two minutes.
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    for (const char* name :
         {"CDlgWaterAreaManager", "CDlgWaterAreaManager_models_under_styles", "CDlgMltChangeReminder",
          "CDlgObjectSetting_Water", "CDlgObjectSetting_Water_page2", "CDlgWaterAreaManager_edit_menu_undo"}) {
        const QImage picture(dir.filePath(QStringLiteral("shots/%1.png").arg(QLatin1String(name))));
        // A file that is missing or can't be read gives a null picture, whose width of 0 fails the
        // next check too.
        EXPECT_FALSE(picture.isNull()) << name;
        EXPECT_GE(picture.width(), 200) << name;
    }
}
