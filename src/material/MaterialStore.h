// A material stored in the host as the editor's OK stores it, shared by the editor and by
// pictures dropped on the material manager.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "material/MaterialEditMode.h"
#include "platform/Trash.h"
#include "qorvexa/SceneHost.h"

struct MaterialStoreFiles {
    std::string copiedFile;  // the picture copied in for the material ("" when none)
    TrashedFile replaced;    // the picture it replaced, deleted (path empty when none was)
};

// Copies the picture at newTexturePath (may be empty) into the texture folder under the first
// free "User_%d.%s" name, then stores material: Add and Copy add it (it takes the new id), Modify
// updates it. The picture it replaced is deleted only once the new one is stored and no other
// material of library needs it; when the host refuses, the copy goes again and the record names
// its old picture. copyFailed runs when the copy fails (the material is stored all the same).
// False when the host did not store the material. files: what the store did to the texture
// folder, for an undo.
bool StoreMaterialInHost(SceneHost& host, MaterialEditMode mode, const std::string& newTexturePath,
                         const std::vector<MaterialRecord>& library, MaterialRecord& material,
                         const std::function<void()>& copyFailed, MaterialStoreFiles* files = nullptr);
