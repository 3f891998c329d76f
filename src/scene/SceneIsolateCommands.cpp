// The scene manager's isolating of a branch and its restoring, over the check box clicks it
// keeps (see SceneIsolate.h); each is one step of the module's history.
#include <unordered_set>

#include "scene/SceneCommands.h"

// Callers must have put the new clicks into m_checkClicks first: after the host calls, the tree's
// boxes are rebuilt from those clicks, not from changes.
void SceneCommands::SetHidden(SceneHost* host, const std::vector<HiddenChange>& changes)
{
    for (const HiddenChange& c : changes) {
        if (host) host->SetNodeHidden(c.id, c.hidden, 1);  // as a click on its check box
        m_state.m_hiddenAsSent[c.id] = c.hidden;
    }
    // The tree shows the clicks as a rebuild would: everything ticked, then each click in turn.
    if (const SceneItem root = m_tree.Root()) m_tree.SetCheckQuiet(root, true);
    ShowCheckClicks(false);
}

// Without a host, or when no node changed its state, the history gets no step.
void SceneCommands::PushIsolateStep(SceneIsolateRecord record)
{
    SceneHost* host = m_host.Get();
    if (host && !record.changes.empty()) History().Push(MakeSceneIsolateStep(host, m_self, std::move(record)));
}

void SceneCommands::IsolateBranch(SceneItem item)
{
    const SceneNodeRecord* branch = item && !m_state.m_bNoData ? m_tree.Node(item) : nullptr;
    if (!branch) return;
    SceneIsolateRecord record;
    record.branch = ItemName(item);
    // The clicks and the memo are copied here because the lines below overwrite both.
    record.clicksBefore = m_state.m_checkClicks;
    record.memoBefore = m_isolate;
    // A second isolating keeps the first memo. Isolate A, then B, and restoring leads back to the
    // state before A, not to the one with only A shown.
    if (!m_isolate.active) m_isolate = RememberBeforeIsolating(m_state.m_scene, m_state.m_checkClicks);
    record.changes = IsolateChanges(m_state.m_scene, branch, m_state.m_checkClicks);
    AddClicks(m_state.m_checkClicks, record.changes);
    SetHidden(m_host.Get(), record.changes);
    record.clicksAfter = m_state.m_checkClicks;
    record.memoAfter = m_isolate;
    PushIsolateStep(std::move(record));
}

void SceneCommands::RestoreIsolated()
{
    // Nothing is isolated, so there is no memo to restore from.
    if (!m_isolate.active) return;
    SceneIsolateRecord record;
    record.clicksBefore = m_state.m_checkClicks;
    record.memoBefore = m_isolate;
    // Order matters: the changes are worked out against the clicks as they are now, then the
    // clicks are replaced, and only then is the memo they both read emptied. The record's branch
    // stays empty, which marks the step as a restore, and its memoAfter keeps the inactive
    // default.
    record.changes = RestoreChanges(m_state.m_scene, m_isolate, m_state.m_checkClicks);
    m_state.m_checkClicks = RestoredClicks(m_isolate, m_state.m_checkClicks);
    m_isolate = IsolateMemo();
    SetHidden(m_host.Get(), record.changes);
    record.clicksAfter = m_state.m_checkClicks;
    PushIsolateStep(std::move(record));
}

// Undoes (back) or redoes an isolating or restoring step. Nothing is touched while the tree shows
// its no-data item.
StepResult SceneCommands::RepeatIsolate(SceneHost& host, const SceneIsolateRecord& record, bool back)
{
    if (m_state.m_bNoData) return StepResult::SceneChanged;
    std::unordered_set<QorVexa::ID, NodeIdHash> inScene;
    std::vector<const SceneNodeRecord*> stack{&m_state.m_scene};
    while (!stack.empty()) {
        const SceneNodeRecord* node = stack.back();
        stack.pop_back();
        inScene.insert(node->id);
        for (const SceneNodeRecord& child : node->children) stack.push_back(&child);
    }
    std::vector<HiddenChange> changes;
    // Going back inverts each recorded flag. For a node the step hid, back wants false: if true
    // was last sent, a change is made; if false was sent since, the node is skipped. A node with
    // no entry counts as shown, and one no longer in the scene is left out.
    for (const HiddenChange& c : record.changes) {
        const bool hidden = back ? !c.hidden : c.hidden;
        const auto sent = m_state.m_hiddenAsSent.find(c.id);
        const bool hiddenNow = sent != m_state.m_hiddenAsSent.end() && sent->second;
        if (inScene.count(c.id) && hiddenNow != hidden) changes.push_back({c.id, hidden});
    }
    // Clicks and memo are taken whole from the record, even when some nodes were skipped above.
    m_state.m_checkClicks = back ? record.clicksBefore : record.clicksAfter;
    m_isolate = back ? record.memoBefore : record.memoAfter;
    SetHidden(&host, changes);
    return StepResult::Done;
}
