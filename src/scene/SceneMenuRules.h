// When the scene manager's menu entries are enabled and which context menu entries appear.
#pragma once

// What the menu bar's rules look at: the selected item.
struct SceneSelectionState {
    bool noData = false;   // the tree shows its no-data item
    bool hasItem = false;  // an item is selected
    int kind = -1;         // the selected node's SceneNodeKind
};

// Enabled state of a menu bar command, computed when its popup is about to show.
bool IsSceneMenuCommandEnabled(int commandId, const SceneSelectionState& selection);

// What the context menu's rules look at: the right-clicked item.
struct SceneContextTarget {
    bool advanced = false;     // setting "AdvanceSetting"
    int kind = -1;             // SceneNodeKind
    int nodeType = 0;          // NodeInfo::nodeType, asked for a model node in advanced mode
    bool hasMaterial = false;  // the item's cached material is not empty
    bool unknownType = false;  // IsUnknownModelType of the item's cached strings
};

// Whether a context menu entry belongs in the menu for the target.
bool IsContextEntryPresent(int commandId, const SceneContextTarget& target);
