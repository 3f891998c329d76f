// The scene manager's edits as steps of the module's history: a tick or untick of a node's check
// box (one step, however many items it changed), isolating a branch and restoring the scene after
// it (one step each), and a model type's material given from the tree.
// A step holds what it needs to go back and goes through the window's commands, which check that
// its node and names still hold and tell the host only what changes.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/ModuleHistory.h"
#include "qorvexa/SceneHost.h"
#include "scene/SceneIsolate.h"
#include "scene/SceneTreeAccess.h"

class SceneCommands;
// The commands a step goes back through; expired once their window is gone.
using SceneStepTarget = std::weak_ptr<SceneCommands*>;

struct SceneCheckRecord {
    QorVexa::ID id{};          // the node whose box was clicked
    std::string name;          // its name, for the step's text (GBK)
    SceneItem item = nullptr;  // its item while the tree is the one of generation
    unsigned generation = 0;
    bool hiddenBefore = false;              // the flag the host had from this window before the click
    bool hiddenAfter = false;               // and the one the click sent
    std::vector<SceneCheckChange> changes;  // every item the click changed, with both states
    // The clicks the rebuilds show, before and after this one.
    std::vector<std::pair<QorVexa::ID, bool>> clicksBefore, clicksAfter;
};

struct SceneTypeMaterialRecord {
    std::string scheme, modelType;
    std::string before;       // the material the host's scheme gave the type (added: none)
    std::string shownBefore;  // the material the type's items showed before
    std::string after;        // the material given
    bool added = false;       // the type was added to its scheme (its undo deletes it)
};

// "仅显示此分支" (branch named) or "恢复显示" (branch empty): the calls it made, and the clicks and
// what restoring needs on both sides of it.
struct SceneIsolateRecord {
    std::string branch;  // GBK
    std::vector<HiddenChange> changes;
    CheckClicks clicksBefore, clicksAfter;
    IsolateMemo memoBefore, memoAfter;
};

std::unique_ptr<ModuleStep> MakeSceneCheckStep(SceneHost* host, SceneStepTarget commands, SceneCheckRecord record);
std::unique_ptr<ModuleStep> MakeSceneTypeMaterialStep(SceneHost* host, SceneStepTarget commands,
                                                      SceneTypeMaterialRecord record);
std::unique_ptr<ModuleStep> MakeSceneIsolateStep(SceneHost* host, SceneStepTarget commands,
                                                 SceneIsolateRecord record);
