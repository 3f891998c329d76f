// The module's one usage index, over the watcher's snapshot: built from the host's answers on
// its first use after each new snapshot, and kept current by the commands that change what the
// host says of nodes. Windows that show counts listen for its changes.
#pragma once

#include <functional>
#include <string>

#include "frame/UsageIndex.h"

// What the module already knows of the nodes, so that the index asks the host only about the
// others: the scene manager's answers from its last plan.
class IUsageDescriptions {
public:
    virtual ~IUsageDescriptions() = default;
    // The scene the descriptions are of, when it holds the nodes of the watcher's snapshot of
    // generation (SceneWatcherGeneration) and what the host said of them since; else null.
    virtual const SceneNodeRecord* DescribedScene(unsigned generation) const = 0;
    // Points use at what is known of the node numbered node (breadth first, as the index numbers
    // them), in strings that last; false when nothing is known and the host is to be asked.
    virtual bool Describe(size_t node, NodeUse* use) const = 0;
};
// The source CurrentUsage consults (the last one set); null, or the source that goes, for none.
void SetUsageDescriptions(const IUsageDescriptions* source);
void ForgetUsageDescriptions(const IUsageDescriptions* source);

// The index of the current snapshot; null without a host or a snapshot.
const UsageIndex* CurrentUsage();
// Whether CurrentUsage would build the index first.
bool IsUsageStale();

// --- what the module's commands changed ---
// One node: asks the host for it once.
void UsageNodeChanged(const QorVexa::ID& id);
void UsageModelTypeMaterialChanged(const std::string& scheme, const std::string& modelType,
                                   const std::string& material);
// A model type of scheme given material, or renamed from fromType to toType with it (the nodes of
// the old name then show none), as the scene tree relabels its nodes.
void UsageModelTypeAssigned(const std::string& scheme, const std::string& fromType, const std::string& toType,
                            const std::string& material);
void UsageMaterialRenamed(const std::string& oldName, const std::string& newName);
// The water models: asks the host for them once.
void UsageWaterModelsChanged();
// Anything else (schemes renamed or deleted, a subtree given a scheme): built again on next use.
void ForgetUsage();

// How many nodes of the current scene are of (scheme, modelType); 0 without a scene.
int SceneUseCountOfModelType(const std::string& scheme, const std::string& modelType);

// Called after every change of the index (or of the snapshot it is built from); the id removes it.
int AddUsageListener(std::function<void()> listener);
void RemoveUsageListener(int id);
