/*
 * Drives the frame through its exported Show and Init functions, with fake windows in the slots
 * and a recording host behind them. Two logs are compared: g_frameEvents for what happens to
 * windows and the host's call list for what is asked of it. SetUp brings both to a known state
 * before each test. Watcher tests call SceneWatcherTick() themselves, so they need not wait for
 * the timer.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTimer>

#include "FakeWindows.h"
#include "frame/ModuleMessages.h"
#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"
#include "frame/WindowSlots.h"
#include "qorvexa/SceneCenter.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"

namespace {
class FrameTest : public ::testing::Test {
protected:
    // Declared before the scope, so it is destroyed after it and the module is not left pointing
    // at a dead host.
    RecordingHost host;
    SceneHostScope hostScope;  // SetUp's Init installs the host; it is taken away at the end
    std::string unused;

    void SetUp() override
    {
        RegisterFakeManagers();
        // Has to precede the clearing of the log, so that deletions of leftover windows are not
        // counted in the test.
        ASSERT_TRUE(QorVexaSceneCenter::Init(nullptr, nullptr));  // no windows left over
        g_frameEvents.clear();
        ASSERT_TRUE(QorVexaSceneCenter::Init(&host, nullptr));
        // Drops any calls made during Init, so tests see just their own.
        host.ClearCalls();
    }
    // Runs before the members are destroyed, so the windows close while the host still exists.
    void TearDown() override { QorVexaSceneCenter::Init(nullptr, nullptr); }
};
}  // namespace

TEST_F(FrameTest, ShowCreatesOnceAndShowsAgain)
{
    QWidget parent;
    EXPECT_TRUE(QorVexaSceneCenter::ShowSceneCenter(&parent, nullptr, unused));
    CModuleDialog* first = SlotWindow(WindowSlot::SceneManager);
    ASSERT_NE(first, nullptr);
    // The second Show has to bring back this same window, which the log confirms with a single new
    // and a single create.
    first->hide();
    EXPECT_TRUE(QorVexaSceneCenter::ShowSceneCenter(&parent, nullptr, unused));
    EXPECT_EQ(SlotWindow(WindowSlot::SceneManager), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(g_frameEvents, (std::vector<std::string>{"new scene", "create scene"}));
}

TEST_F(FrameTest, InitWithoutHostClosesEveryWindowInOrder)
{
    QWidget parent;
    // The windows are opened in a different order from the one expected on closing, which shows
    // that closing follows a fixed slot order.
    QorVexaSceneCenter::ShowMaterialManager(&parent, nullptr, unused);
    QorVexaSceneCenter::ShowWaterAreaManager(&parent, nullptr, unused);
    QorVexaSceneCenter::ShowSceneCenter(&parent, nullptr, unused);
    QorVexaSceneCenter::ShowRenderStyleManager(&parent, nullptr, unused);
    g_frameEvents.clear();
    EXPECT_TRUE(QorVexaSceneCenter::Init(nullptr, nullptr));
    EXPECT_EQ(g_frameEvents,
              (std::vector<std::string>{"delete scene", "delete water", "delete scheme", "delete material"}));
    for (WindowSlot s : {WindowSlot::SceneManager, WindowSlot::WaterManager, WindowSlot::SchemeManager,
                         WindowSlot::MaterialManager, WindowSlot::TextureTree})
        EXPECT_EQ(SlotWindow(s), nullptr);
    // The host stays, and the watcher keeps polling it.
    EXPECT_EQ(GetSceneHost(), &host);
    EXPECT_TRUE(IsSceneWatcherRunning());
    g_frameEvents.clear();
    // The slots are already empty, so a repeated call succeeds and deletes nothing.
    EXPECT_TRUE(QorVexaSceneCenter::Init(nullptr, nullptr));
    EXPECT_TRUE(g_frameEvents.empty());
}

TEST_F(FrameTest, TextureTreeSlotStaysEmpty)
{
    QWidget parent;
    // The export answers true although it puts no window into the slot.
    EXPECT_TRUE(QorVexaSceneCenter::ShowTextureTreeManager(&parent, nullptr, unused));
    EXPECT_EQ(SlotWindow(WindowSlot::TextureTree), nullptr);
}

TEST_F(FrameTest, WatcherTellsSceneThenWaterOnlyWhenTheHostReportsAChange)
{
    QWidget parent;
    // Water is opened first, yet the scene window must be told first.
    QorVexaSceneCenter::ShowWaterAreaManager(&parent, nullptr, unused);
    QorVexaSceneCenter::ShowSceneCenter(&parent, nullptr, unused);
    g_frameEvents.clear();

    SceneWatcherTick();  // nothing changed
    EXPECT_TRUE(g_frameEvents.empty());
    EXPECT_EQ(host.Ops(), (std::vector<std::string>{"IsSceneReady", "PollSceneChanges"}));

    host.ClearCalls();
    host.sceneReady = false;
    // The change is set while the scene is not ready. The tick does not poll, so the change stays
    // pending and is delivered by the next tick after the scene becomes ready.
    host.changed = true;
    SceneWatcherTick();  // not ready: no poll at all
    EXPECT_EQ(host.Ops(), (std::vector<std::string>{"IsSceneReady"}));
    EXPECT_TRUE(g_frameEvents.empty());

    host.sceneReady = true;
    host.root = RecordingHost::Node(1, "root", 0, {RecordingHost::Node(2, "道路", 0)});
    SceneWatcherTick();
    EXPECT_EQ(g_frameEvents, (std::vector<std::string>{"scene message " + std::to_string(WM_SCENE_CHANGED),
                                                       "water RebuildTree"}));
    // With the watcher already running, this call serves to get at its snapshot, which the last
    // tick has filled.
    SceneSnapshot* snapshot = StartSceneWatcher();
    ASSERT_NE(snapshot, nullptr);
    ASSERT_EQ(snapshot->root.children.size(), 1u);
    EXPECT_EQ(snapshot->root.children[0].name, "道路");
    EXPECT_EQ(snapshot->periodMs, 1000);
}

TEST_F(FrameTest, TwoChangesBeforeATickGiveOneNotification)
{
    QWidget parent;
    QorVexaSceneCenter::ShowSceneCenter(&parent, nullptr, unused);
    g_frameEvents.clear();
    // The flag cannot count, so two changes look like one. The first tick's poll uses it up and
    // the second tick finds nothing to report.
    host.changed = true;
    host.changed = true;
    SceneWatcherTick();
    SceneWatcherTick();
    EXPECT_EQ(g_frameEvents.size(), 1u);
}

TEST_F(FrameTest, SecondInitWithAHostKeepsOneWatcherAndUsesTheNewHost)
{
    RecordingHost other;
    // Calling this again later must give the same pointer, which shows that no second watcher was
    // made.
    SceneSnapshot* before = StartSceneWatcher();
    ASSERT_TRUE(QorVexaSceneCenter::Init(&other, nullptr));
    EXPECT_EQ(StartSceneWatcher(), before);
    EXPECT_EQ(GetSceneHost(), &other);
    other.changed = true;
    SceneWatcherTick();
    EXPECT_EQ(other.Count("PollSceneChanges"), 1);
    EXPECT_EQ(host.Count("PollSceneChanges"), 0);
    // The other host is a local, so the fixture's host is put back before the local one is
    // destroyed.
    ASSERT_TRUE(QorVexaSceneCenter::Init(&host, nullptr));
}

TEST_F(FrameTest, WindowDeletedByItsOwnerEmptiesTheSlot)
{
    auto* parent = new QWidget;
    QorVexaSceneCenter::ShowSceneCenter(parent, nullptr, unused);
    ASSERT_NE(SlotWindow(WindowSlot::SceneManager), nullptr);
    // Qt deletes child widgets with their parent, without going through the frame. The slot has to
    // notice this, or the Init below would delete the window a second time.
    delete parent;  // the host's main window takes its children with it
    EXPECT_EQ(SlotWindow(WindowSlot::SceneManager), nullptr);
    EXPECT_TRUE(QorVexaSceneCenter::Init(nullptr, nullptr));
}

TEST_F(FrameTest, WatcherTimerEndsWithTheApplicationObject)
{
    // The application object owns the timer: when the host program ends it, the timer goes
    // with it, and unloading the module later has nothing left to free or to leak.
    StartSceneWatcher();
    ASSERT_TRUE(IsSceneWatcherRunning());
    // Finds the timer without a handle to it: a direct child of the application object that is
    // active and has the 1000 ms period. Timers with other periods do not count.
    const auto watcherTimers = [] {
        int n = 0;
        for (QTimer* t : QCoreApplication::instance()->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            if (t->isActive() && t->interval() == 1000) ++n;
        return n;
    };
    EXPECT_EQ(watcherTimers(), 1);
    StopSceneWatcher();
    EXPECT_FALSE(IsSceneWatcherRunning());
    // Checked on the timers themselves, so a watcher that merely reported itself stopped would
    // fail here.
    EXPECT_EQ(watcherTimers(), 0);
}
