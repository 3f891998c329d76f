#include "frame/SceneWatcher.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

#include "frame/ModuleMessages.h"
#include "frame/ModuleState.h"
#include "frame/WindowSlots.h"
#include "platform/ModuleDialog.h"
#include "qorvexa/SceneHost.h"

namespace {
constexpr int kPeriodMs = 1000;

struct WatcherState {
    std::unique_ptr<SceneSnapshot> snapshot;
    // Owned by the application object, which deletes it when the host program ends it; the
    // pointer then reads null, and a later unload has nothing to free.
    QPointer<QTimer> timer;
    unsigned timerId = 0;
    unsigned generation = 0;
    std::vector<void (*)()> listeners;
};

WatcherState& State()
{
    static WatcherState* state = new WatcherState;  // outlives static destruction, see unload
    return *state;
}
}  // namespace

SceneSnapshot* StartSceneWatcher()
{
    WatcherState& s = State();
    if (s.snapshot) return s.snapshot.get();
    auto snapshot = std::make_unique<SceneSnapshot>();
    s.timerId = 2;
    snapshot->periodMs = kPeriodMs;
    SceneHost* host = GetSceneHost();
    if (!host) return nullptr;
    s.snapshot = std::move(snapshot);
    s.timer = new QTimer(QCoreApplication::instance());
    s.timer->setInterval(kPeriodMs);
    QObject::connect(s.timer.data(), &QTimer::timeout, [] { SceneWatcherTick(); });
    s.timer->start();
    s.timerId = static_cast<unsigned>(s.timer->timerId());
    host->PollSceneChanges(s.snapshot.get(), 0);
    ++s.generation;
    return s.snapshot.get();
}

void SceneWatcherTick()
{
    WatcherState& s = State();
    SceneHost* host = GetSceneHost();
    if (!host || !s.snapshot) return;
    // A tick that arrives while a window is still busy with the last one waits for the next.
    static bool inTick = false;
    if (inTick) return;
    struct Busy {
        Busy() { inTick = true; }
        ~Busy() { inTick = false; }
    } busy;
    if (!host->IsSceneReady()) return;
    if (!host->PollSceneChanges(s.snapshot.get(), 0)) return;
    ++s.generation;
    if (CModuleDialog* scene = SlotWindow(WindowSlot::SceneManager)) SendModuleMessage(scene, WM_SCENE_CHANGED);
    if (auto* water = dynamic_cast<ISceneFollower*>(SlotWindow(WindowSlot::WaterManager))) water->RebuildTree();
    for (void (*listener)() : s.listeners) listener();
}

void AddSnapshotListener(void (*listener)()) { State().listeners.push_back(listener); }

unsigned SceneWatcherGeneration() { return State().generation; }

bool IsSceneWatcherRunning() { return State().timer && State().timer->isActive(); }

void StopSceneWatcher()
{
    WatcherState& s = State();
    delete s.timer.data();  // null once the application object took it along
    s.snapshot.reset();
    ++s.generation;
}
