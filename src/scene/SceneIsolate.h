// "仅显示此分支" and "恢复显示" as plain data. A node's own hidden state is what the last click on
// its check box told the host (never clicked: shown); unticking a node hides it and, in the tree,
// its subtree. Isolating a branch hides every node beside the way from the root to it, and shows
// the nodes on that way; restoring gives every node that was in the scene then its own state
// from before, nodes added since keep theirs.
#pragma once

#include <utility>
#include <vector>

#include "qorvexa/SceneHost.h"

// The scene manager's check box clicks, in order: (node, ticked).
using CheckClicks = std::vector<std::pair<QorVexa::ID, bool>>;

struct HiddenChange {
    QorVexa::ID id;
    bool hidden;
};

// What restoring needs: the clicks before isolating, and every node of the scene then.
struct IsolateMemo {
    bool active = false;
    CheckClicks clicksBefore;
    std::vector<QorVexa::ID> sceneBefore;  // sorted
};

// The host calls that leave only branch (a record of root's tree) and the way to it shown: one
// per node whose own state changes, in tree order. None when branch is not in the tree.
std::vector<HiddenChange> IsolateChanges(const SceneNodeRecord& root, const SceneNodeRecord* branch,
                                         const CheckClicks& clicks);
IsolateMemo RememberBeforeIsolating(const SceneNodeRecord& root, const CheckClicks& clicks);
// The host calls that give every node of root's tree that the memo knows its own state from
// before: one per node whose state differs now; nodes removed since are not named.
std::vector<HiddenChange> RestoreChanges(const SceneNodeRecord& root, const IsolateMemo& memo,
                                         const CheckClicks& clicks);
// The clicks after restoring: those from before, then the ones on nodes added since.
CheckClicks RestoredClicks(const IsolateMemo& memo, const CheckClicks& clicks);
// The clicks with changes made as clicks (a hidden node unticked, a shown one ticked).
void AddClicks(CheckClicks& clicks, const std::vector<HiddenChange>& changes);
