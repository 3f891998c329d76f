// What the command logic asks of the window around it: messages, questions, the modal material
// picker and editor, and the notices to the other windows.
#pragma once

#include <string>

#include "frame/ModuleMessages.h"
#include "qorvexa/SceneHost.h"
#include "frame/UsageIndex.h"

class ISchemeManagerUi {
public:
    virtual ~ISchemeManagerUi() = default;
    // A message with OK only and the application's caption.
    virtual void Inform(const std::string& text) = 0;
    // OK and Cancel; true on OK. Questions about use in the scene have an empty caption.
    virtual bool Confirm(const std::string& text, bool emptyCaption) = 0;
    // Runs the material picker with this window as owner; the picked id, -1 for none.
    virtual int PickMaterial() = 0;
    // Runs the material editor on the id with this window as owner; the editor's record after it.
    virtual MaterialRecord EditMaterial(int materialId) = 0;
    // WM_TYPE_MATERIAL_CHANGED to the scene manager.
    virtual void NotifyTypeMaterialChanged(const MaterialAssignment& change) = 0;
    // WM_RELOAD_SCHEMES to the single scheme manager when that is another window.
    virtual void ReloadOtherSchemeManager() = 0;
    // WM_RELOAD_MATERIAL_LIST to the material manager.
    virtual void ReloadMaterialList() = 0;
    // The scene manager raised (opened if need be) on the nodes that use key.
    virtual void ShowWhereUsed(const UsageKey& /*key*/) {}
};
