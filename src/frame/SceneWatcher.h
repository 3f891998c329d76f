// The scene change watcher: one shared snapshot of the scene's node tree, refreshed by a
// 1000 ms timer that belongs to the module (no window) and polls the host.
#pragma once

struct SceneSnapshot;

// A window that rebuilds from the snapshot when the watcher reports a change by direct call.
class ISceneFollower {
public:
    virtual ~ISceneFollower() = default;
    virtual void RebuildTree() = 0;
};

// The snapshot, starting the watcher on the first call that finds a scene host; null without host.
SceneSnapshot* StartSceneWatcher();
// One timer tick (the timer calls it; tests call it to step the watcher).
void SceneWatcherTick();
bool IsSceneWatcherRunning();
// Changes with every new snapshot (a start, a tick that found a change), so that what is derived
// from the snapshot knows when to derive it again.
unsigned SceneWatcherGeneration();
// Called after the windows were told of each new snapshot a tick found.
void AddSnapshotListener(void (*listener)());
// Module unload: stop the timer and release the snapshot before the code goes away.
void StopSceneWatcher();
