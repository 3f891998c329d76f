// The material edits as steps of the module's history: add, copy and modify through the editor,
// pictures dropped on the list, the in-place rename and the delete. Each step holds the records
// and names it needs to go back and goes back through the host's own operations; texture files an
// edit or its undo deletes go to the user's trash and come back from there. A step refuses
// (calling nothing) when the library no longer holds the materials as the edit left them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/ModuleHistory.h"
#include "platform/Trash.h"
#include "qorvexa/SceneHost.h"

// One material the editor or a dropped picture stored.
struct MaterialStoreEdit {
    bool added = true;       // Add or Copy; else Modify
    MaterialRecord before;   // Modify: the host's record before
    MaterialRecord after;    // as stored, with the id the host gave it
    std::string copiedFile;  // the picture copied into the texture folder for it ("" when none)
    TrashedFile replaced;    // Modify: the picture it replaced, deleted (path empty when none)
};

enum class MaterialStepName { Add, Copy, Modify, DroppedPictures };
// The stores of one command, in the order the host took them; nullptr when none changed anything.
std::unique_ptr<ModuleStep> MakeMaterialStoreStep(SceneHost* host, MaterialStepName name,
                                                  std::vector<MaterialStoreEdit> edits);

// The in-place rename of material id; fileMoved: the command renamed the file named after it.
std::unique_ptr<ModuleStep> MakeMaterialRenameStep(SceneHost* host, int id, const std::string& oldName,
                                                   const std::string& newName, bool fileMoved);

// A model type of a scheme bound to a material (by name, as the host reports it).
struct MaterialBinding {
    std::string scheme, modelType;
};
struct MaterialDeleteEdit {
    MaterialRecord deleted;                 // as the library held it
    TrashedFile texture;                    // its picture, deleted (path empty when it stayed)
    std::vector<MaterialBinding> bindings;  // the bindings that named it before the delete
    bool inUse = false;                     // the scene used it
};
std::unique_ptr<ModuleStep> MakeMaterialDeleteStep(SceneHost* host, const MaterialDeleteEdit& edit);

// The bindings of schemes that name material.
std::vector<MaterialBinding> BindingsNaming(const SchemeMap& schemes, const std::string& material);
