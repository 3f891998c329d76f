/*
 * Keeps one usage index in step with the watcher's snapshot and tells listeners when it changes.
 * CurrentUsage builds the index on demand and notes the generation and snapshot it came from;
 * IsUsageStale compares that generation with the watcher's. The change functions patch a current
 * index in place, but fall back to ForgetUsage when it is stale, which leaves the full build to
 * the next CurrentUsage.
 */
#include "frame/ModuleUsage.h"

#include <map>

#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"

namespace {
struct UsageState {
    UsageIndex index;
    bool built = false;
    unsigned generation = 0;  // the watcher's, when built
    const SceneSnapshot* snapshot = nullptr;
    std::map<int, std::function<void()>> listeners;
    int nextListener = 1;
    bool followsWatcher = false;
    const IUsageDescriptions* descriptions = nullptr;
};

UsageState& State()
{
    static UsageState* state = new UsageState;  // outlives static destruction, as the watcher's
    return *state;
}

void Notify()
{
    // A listener may remove itself or another.
    const auto listeners = State().listeners;
    // Looping over a copy keeps the iteration valid when listeners are erased, and the lookup
    // skips those removed meanwhile. One added during the round is first called in the next.
    for (const auto& [id, listener] : listeners)
        if (State().listeners.count(id)) listener();
}

void FollowWatcher()
{
    UsageState& s = State();
    if (s.followsWatcher) return;
    // Registers once for the module's life; a second registration would notify twice for each
    // snapshot.
    s.followsWatcher = true;
    AddSnapshotListener([] {
        if (!State().listeners.empty()) Notify();
    });
}
}  // namespace

bool IsUsageStale()
{
    const UsageState& s = State();
    return !s.built || s.generation != SceneWatcherGeneration();
}

const UsageIndex* CurrentUsage()
{
    UsageState& s = State();
    FollowWatcher();
    SceneHost* host = ModuleHost().Get();
    // Comes before the staleness test, because starting the watcher raises the generation.
    const SceneSnapshot* snapshot = host ? StartSceneWatcher() : nullptr;
    if (!host || !snapshot) {
        s.built = false;
        s.index.Clear();
        return nullptr;
    }
    if (!IsUsageStale() && s.snapshot == snapshot) return &s.index;
    std::vector<WaterModel> water;
    if (!host->GetWaterModels(&water)) water.clear();
    const IUsageDescriptions* known = s.descriptions;
    const SceneNodeRecord* described = known ? known->DescribedScene(SceneWatcherGeneration()) : nullptr;
    size_t next = 0;  // the index asks in its own order, breadth first
    s.index.Build(
        described ? *described : snapshot->root,
        [&](const SceneNodeRecord& node, NodeInfo* info, NodeUse* use) {
            // The counter advances for each node while descriptions are in use, even when Describe
            // answers false, so it stays equal to the node's breadth-first number.
            if (described && known->Describe(next++, use)) return;
            // A refused node counts as blank instead of keeping whatever info held before.
            if (!host->GetNodeInfo(node.id, info)) *info = NodeInfo();
        },
        water);
    s.built = true;
    s.generation = SceneWatcherGeneration();
    s.snapshot = snapshot;
    return &s.index;
}

void UsageNodeChanged(const QorVexa::ID& id)
{
    UsageState& s = State();
    SceneHost* host = ModuleHost().Get();
    // ForgetUsage notifies too, so listeners hear of the change on this path as well.
    if (IsUsageStale() || !host) return ForgetUsage();
    NodeInfo info;
    if (!host->GetNodeInfo(id, &info)) info = NodeInfo();
    s.index.UpdateNode(id, info);
    Notify();
}

void UsageModelTypeMaterialChanged(const std::string& scheme, const std::string& modelType,
                                   const std::string& material)
{
    if (IsUsageStale()) return ForgetUsage();
    State().index.SetModelTypeMaterial(scheme, modelType, material);
    Notify();
}

void UsageModelTypeAssigned(const std::string& scheme, const std::string& fromType, const std::string& toType,
                            const std::string& material)
{
    if (IsUsageStale()) return ForgetUsage();
    if (fromType == toType) {
        State().index.SetModelTypeMaterial(scheme, fromType, material);
    } else {
        // Renaming "Door" to "Gate" with "Oak" first empties Door's material, then gives Oak to
        // Gate.
        State().index.SetModelTypeMaterial(scheme, fromType, std::string());
        State().index.SetModelTypeMaterial(scheme, toType, material);
    }
    Notify();
}

void UsageMaterialRenamed(const std::string& oldName, const std::string& newName)
{
    if (IsUsageStale()) return ForgetUsage();
    State().index.RenameMaterial(oldName, newName);
    Notify();
}

void UsageWaterModelsChanged()
{
    SceneHost* host = ModuleHost().Get();
    if (IsUsageStale() || !host) return ForgetUsage();
    std::vector<WaterModel> water;
    if (!host->GetWaterModels(&water)) water.clear();
    State().index.SetWaterModels(water);
    Notify();
}

void ForgetUsage()
{
    State().built = false;
    Notify();
}

void SetUsageDescriptions(const IUsageDescriptions* source) { State().descriptions = source; }

void ForgetUsageDescriptions(const IUsageDescriptions* source)
{
    // A source that goes after another has replaced it must not unset its successor.
    if (State().descriptions == source) State().descriptions = nullptr;
}

int AddUsageListener(std::function<void()> listener)
{
    UsageState& s = State();
    FollowWatcher();
    // Ids count up from 1 and are not reused after a removal, so a late second removal cannot hit
    // another listener.
    const int id = s.nextListener++;
    s.listeners[id] = std::move(listener);
    return id;
}

void RemoveUsageListener(int id) { State().listeners.erase(id); }

int SceneUseCountOfModelType(const std::string& scheme, const std::string& modelType)
{
    const UsageIndex* usage = CurrentUsage();
    return usage ? usage->Count(UsageKey{UsageKind::ModelType, scheme, modelType}) : 0;
}
