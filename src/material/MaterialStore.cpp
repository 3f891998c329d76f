/*
 * Brings a material's picture into the texture folder, stores the record in the host, and only
 * then clears away the picture it replaced. The record is changed in place along the way, first
 * its texture name and then, for an added material, its id. A refusal by the host undoes the copy
 * and the name.
 */
#include "material/MaterialStore.h"

#include "material/MaterialRecordOps.h"
#include "material/TextureFiles.h"
#include "platform/FileOps.h"

bool StoreMaterialInHost(SceneHost& host, MaterialEditMode mode, const std::string& newTexturePath,
                         const std::vector<MaterialRecord>& library, MaterialRecord& material,
                         const std::function<void()>& copyFailed, MaterialStoreFiles* files)
{
    MaterialStoreFiles done;
    std::string folder;
    TextureCopyResult copy;
    const std::string texture = material.m_strTexture;
    // Without a texture folder no picture is copied, yet the material is still stored under its
    // present texture name.
    if (host.GetTextureFolder(&folder)) {
        copy = CopyTextureIntoLibrary(mode, newTexturePath, folder, texture);
        if (copy.outcome == TextureCopyResult::Copied) material.m_strTexture = copy.newFile;
        else if (copy.outcome == TextureCopyResult::CopyFailed && copyFailed) copyFailed();
    }
    bool stored = false;
    if (mode == MaterialModify) {
        stored = host.UpdateMaterial(&material, 0);
    } else {
        int newId = -1;
        stored = host.AddMaterial(&material, &newId, 0);
        if (stored) material.m_nId = newId;
    }
    if (!stored) {
        // Nothing was stored: the copied picture goes again, the old one was never touched.
        if (copy.outcome == TextureCopyResult::Copied) {
            DeleteFileAt(JoinPath(folder, copy.newFile));
            material.m_strTexture = texture;
        }
        return false;
    }
    // The replaced picture goes only now that the new one is in place and stored.
    if (copy.outcome == TextureCopyResult::Copied) done.copiedFile = copy.newFile;
    // Only a Modify whose copy succeeded gets here with a name. The library may still list this
    // material under the old picture, so its own index is skipped; otherwise the file would count
    // as needed.
    if (!copy.replacedFile.empty())
        DeleteUnneededTextureFile(folder, copy.replacedFile, library,
                                  FindMaterialIndexById(library, material.m_nId), &done.replaced);
    if (files) *files = done;
    return true;
}
