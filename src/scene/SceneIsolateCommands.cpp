// The scene manager's isolating of a branch and its restoring, over the check box clicks it
// keeps (see SceneIsolate.h).
#include "scene/SceneCommands.h"

void SceneCommands::SetHidden(const std::vector<HiddenChange>& changes)
{
    SceneHost* host = m_host.Get();
    for (const HiddenChange& c : changes)
        if (host) host->SetNodeHidden(c.id, c.hidden, 1);  // as a click on its check box
    // The tree shows the clicks as a rebuild would: everything ticked, then each click in turn.
    if (const SceneItem root = m_tree.Root()) m_tree.SetCheckQuiet(root, true);
    ShowCheckClicks(false);
}

void SceneCommands::IsolateBranch(SceneItem item)
{
    const SceneNodeRecord* branch = item && !m_state.m_bNoData ? m_tree.Node(item) : nullptr;
    if (!branch) return;
    if (!m_isolate.active) m_isolate = RememberBeforeIsolating(m_state.m_scene, m_state.m_checkClicks);
    const std::vector<HiddenChange> changes = IsolateChanges(m_state.m_scene, branch, m_state.m_checkClicks);
    AddClicks(m_state.m_checkClicks, changes);
    SetHidden(changes);
}

void SceneCommands::RestoreIsolated()
{
    if (!m_isolate.active) return;
    const std::vector<HiddenChange> changes = RestoreChanges(m_state.m_scene, m_isolate, m_state.m_checkClicks);
    m_state.m_checkClicks = RestoredClicks(m_isolate, m_state.m_checkClicks);
    m_isolate = IsolateMemo();
    SetHidden(changes);
}
