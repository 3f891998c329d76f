// The water manager's commands apart from its window: the guards of each command, the dialogs
// it runs, the checked edit it makes and the rebuild after it, the in-place rename and the
// failure messages. Across every modal dialog they keep names, never tree items: the watcher
// may rebuild the tree while a dialog runs. Every edit the host takes becomes a step of the
// module's history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "water/WaterAreaModel.h"
#include "water/WaterManagerUi.h"
#include "water/WaterTreeAccess.h"

class WaterCommands {
public:
    WaterCommands(const HostHandle& host, WaterAreaModel& model, IWaterTree& tree, IWaterManagerUi& ui);

    // Runs a command of the menu bar or the context menu by its id and shows that menu's failure
    // message when it fails; false for ids it does not know (the toggles belong to the window).
    bool RunCommand(int id, bool fromContextMenu);

    // The commands: true when finished, cancelled or refused with a message of their own.
    bool AddStyle();
    bool CopyStyle();
    bool DeleteStyle();
    bool RenameStyle();
    bool ChangeStyle();
    bool Locate();
    bool UpdateScene();
    bool ClearBoundingBoxes();
    bool ModifyParameters(bool live);
    // "查找使用的节点": the nodes of the selected style's models in the scene manager.
    bool FindUsingNodes();

    // Double click on item (already selected): true when handled, false to let the tree open or
    // close the item (no item, or the command failed).
    bool DoubleClick(WaterItem item);

    bool CanBeginLabelEdit() const { return m_bRenameArmed != 0; }
    // The label editor on item closed with newText; the label itself is never taken from it.
    void EndLabelEdit(WaterItem item, const std::string& newText);
    void CancelLabelEdit() { m_bRenameArmed = 0; }
    // The editor asked for again after a refused name; item null when it is gone.
    void ReopenLabelEdit(WaterItem item);
    // A rebuild takes any open editor with its item; no later click may open one unasked.
    void DisarmRename() { m_bRenameArmed = 0; }

    // The menu bar's rename, modify and adjust entries: enabled while a style or model is selected.
    bool StyleEntriesEnabled() const;

    bool StyleNameFromItem(WaterItem item, std::string* name) const;
    bool ModelNameFromItem(WaterItem item, std::string* name) const;
    // A style item's style, or a model item's model's style.
    bool StyleOfItem(WaterItem item, std::string* style) const;

    std::vector<QorVexa::ID> m_boxedNodes;  // boxed by Locate, in order, repeats kept
    uint8_t m_bRenameArmed = 0;             // in-place label editing allowed
    uint8_t m_bRemindBeforeEdit = 1;        // the reminder runs before a shared style is edited

private:
    // The end of add and copy: the name dialog in add mode, then the new style.
    bool AddFromDialog(const std::string& title, const std::string& preset, bool copy);
    // The selected item when it is of kind (or, with orModel, a model item); else the message
    // the command shows, and null.
    WaterItem SelectedOfKind(int kind, bool orModel = false);
    // The selected style item's name; false (after that message) for any other selection.
    bool SelectedStyleName(std::string* name);
    // The live window adjusts style: shows text, brings the window to the front.
    bool RefusedWhileLive(const std::string& style, const char* text);

    const HostHandle& m_host;
    WaterAreaModel& m_model;
    IWaterTree& m_tree;
    IWaterManagerUi& m_ui;
};
