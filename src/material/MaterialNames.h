// Material names: the proposed unique name, and what an in-place rename comes to.
#pragma once

#include <string>
#include <vector>

#include "material/MaterialEditMode.h"
#include "qorvexa/SceneHost.h"

// The first of "新建材质_0", "新建材质_1", ... (Add) or "<base>_0", "<base>_1", ... (every other
// mode) that no material of library bears (exact comparison).
std::string MakeUniqueMaterialName(const std::vector<MaterialRecord>& library, MaterialEditMode mode,
                                   const std::string& base);

enum class LabelEditOutcome {
    RestoreOld,  // the new text is empty: the old text comes back
    Unchanged,   // the same text: nothing to do
    Duplicate,   // another material bears it: "已经存在同名的材质名称", old text kept
    Rename,      // rename the material
};
LabelEditOutcome DecideLabelEdit(const std::string& oldLabel, const std::string& newText,
                                 const std::vector<MaterialRecord>& library);

enum class MaterialNameCheck { Ok, Empty, Exists };
// The editor's name check: Add and Copy need a name no material bears; Modify may keep its own.
MaterialNameCheck CheckEditedMaterialName(MaterialEditMode mode, const std::string& name,
                                          const std::string& oldName, const std::vector<MaterialRecord>& library);
