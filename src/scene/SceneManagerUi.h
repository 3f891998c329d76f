// What the scene manager's command logic asks of the window around it: messages, the node list
// reminder, the modal pickers and the editor, and the notices to the other windows.
#pragma once

#include <string>
#include <vector>

#include "frame/ModuleMessages.h"
#include "qorvexa/SceneHost.h"
#include "scheme/SchemePickerOwner.h"

struct ReminderRequest {
    std::vector<std::string> lines;
    std::string title, prompt;
};

struct ReminderAnswer {
    bool confirmed = false;
    bool noRemind = false;  // "不再提醒" was ticked
};

class ISceneManagerUi {
public:
    virtual ~ISceneManagerUi() = default;
    // A message with OK only and no caption of its own.
    virtual void Inform(const std::string& text) = 0;
    // The node list reminder, run modally with this window as owner.
    virtual ReminderAnswer RemindNodes(const ReminderRequest& request) = 0;
    // The material picker with this window as owner, preselecting preselectId; the picked id, -1
    // for none.
    virtual int PickMaterial(int preselectId) = 0;
    // The material editor on the id with this window as owner; the editor's record after it.
    virtual MaterialRecord EditMaterial(int materialId) = 0;
    // The scheme manager run modally as this window's scheme picker.
    virtual SchemePickerResult PickScheme(const SchemePickerRequest& request) = 0;
    // WM_TYPE_MATERIAL_CHANGED to this window.
    virtual void NotifyTypeMaterialChanged(const MaterialAssignment& change) = 0;
    // WM_RELOAD_SCHEMES to the scheme manager, WM_RELOAD_MATERIAL_LIST to the material manager,
    // each when that window exists.
    virtual void ReloadSchemeManager() = 0;
    // The bar above the tree that says which "where used" view is shown, and the nodes it names;
    // hidden for no text.
    virtual void ShowWhereUsedBar(const std::string& text, const std::vector<QorVexa::ID>& nodes) {}
    virtual void ReloadMaterialList() = 0;
};
