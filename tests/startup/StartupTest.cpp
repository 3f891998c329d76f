// What happens before the watcher has ever started. The watcher is module-wide and runs for the
// rest of the module's life once started, so these run in order in a program of their own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"
#include "qorvexa/SceneCenter.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"

TEST(Startup, A_WatcherWithoutHostGivesNoSnapshotAndNoTimer)
{
    EXPECT_EQ(StartSceneWatcher(), nullptr);
    EXPECT_FALSE(IsSceneWatcherRunning());
}

TEST(Startup, B_SiblingInitFailingStopsInitBeforeTheWatcher)
{
    RecordingHost host;
    SceneHostScope hostScope;  // Init installs the host; it is taken away at the end
    struct Case {
        const char* variable;
    } cases[] = {{"QORVEXA_BLOCKLIB_INIT"}, {"QORVEXA_TREEMANAGER_INIT"}};
    for (const Case& c : cases) {
        setenv(c.variable, "0", 1);
        EXPECT_FALSE(QorVexaSceneCenter::Init(&host, nullptr)) << c.variable;
        unsetenv(c.variable);
        EXPECT_EQ(GetSceneHost(), &host);  // stored all the same
        EXPECT_FALSE(IsSceneWatcherRunning());
        EXPECT_EQ(host.Count("PollSceneChanges"), 0);
    }
}

TEST(Startup, C_FirstInitFillsTheSnapshotOnceWithoutTellingAnyone)
{
    RecordingHost host;
    SceneHostScope hostScope;  // Init installs the host; it is taken away at the end
    host.root = RecordingHost::Node(1, "root", 0, {RecordingHost::Node(2, "水域", 0)});
    host.changed = true;
    host.sceneReady = false;
    ASSERT_TRUE(QorVexaSceneCenter::Init(&host, nullptr));
    EXPECT_TRUE(IsSceneWatcherRunning());
    EXPECT_EQ(host.Ops(), (std::vector<std::string>{"PollSceneChanges"}));
    ASSERT_NE(StartSceneWatcher(), nullptr);
    EXPECT_EQ(StartSceneWatcher()->root.children.at(0).name, "水域");
    // A host that never becomes ready is not polled again.
    host.ClearCalls();
    SceneWatcherTick();
    SceneWatcherTick();
    EXPECT_EQ(host.Ops(), (std::vector<std::string>{"IsSceneReady", "IsSceneReady"}));
    QorVexaSceneCenter::Init(nullptr, nullptr);
}
