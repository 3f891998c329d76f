// What the scene resource manager knows and remembers: SceneCommands holds it, and the window
// reads it through its accessors.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qorvexa/SceneHost.h"
#include "scene/SceneLabels.h"
#include "frame/NodeIdHash.h"

struct SceneManagerState {
    SceneNodeRecord m_scene;                // the window's copy of the scene; items point into it
    SchemeMap m_schemes;                    // the window's copy of the host's schemes
    SchemeModelPairs m_changedTypes;        // pairs changed since the last scene change (picture 7)
    std::vector<QorVexa::ID> m_boxedNodes;  // bounding boxes switched on, in order, repeats kept
    // The check boxes the user clicked since the whole tree was last ticked, in order, each node
    // once (its last click: true ticked), so that every rebuild shows what the host hides.
    std::vector<std::pair<QorVexa::ID, bool>> m_checkClicks;
    // The hidden flag this window last sent the host for each node (a node not in it was never
    // hidden from here), so that an undo tells the host only what changes.
    std::unordered_map<QorVexa::ID, bool, NodeIdHash> m_hiddenAsSent;
    bool m_bNoData = false;  // the tree shows its no-data item
    bool m_bAutoReloadScene = false;
    bool m_bPostfixRenderStyle = false;
    bool m_bPostfixModelType = false;
    bool m_bPostfixMltType = false;
    bool m_bShowBoundingBox = false;
    bool m_bAdvanced = false;       // setting "AdvanceSetting"
    std::string m_strReselect;      // the path selected again after the next rebuild
    unsigned m_treeGeneration = 0;  // counts rebuilds, so remembered items can be checked

    // --- what this window hands the pickers it runs, and keeps of their runs ---
    int m_nPickMaterialId = 0;              // the material the material picker preselects
    SchemeModelPairs m_pickerPairs;         // the pairs the scheme picker shows
    std::string m_strTypeToAdd;             // the model type the scheme picker adds
    std::string m_strSchemeOfTypeToAdd;     // the scheme it is added to (the node's scheme)
    std::vector<std::string> m_usingNodes;  // the nodes a material change affects
    bool m_bRemindChange = true;            // ask before a material change (not stored)
};
