// The texture folder's files as the material commands touch them. Every file operation here
// stays inside the folder: a name that could leave it, or a link that leads out of it, is never
// used.
#pragma once

#include <string>
#include <vector>

#include "material/MaterialEditMode.h"
#include "platform/Trash.h"
#include "qorvexa/SceneHost.h"

// The placeholder picture of the texture folder.
constexpr const char* kPlaceholderTexture = "default.jpg";

// folder/name for a texture name the host gave, or "" when the name (or the link it names)
// would lead out of the folder: such a name is never read, copied or deleted.
std::string TextureFilePath(const std::string& folder, const std::string& name);

// The extension a copied picture keeps: what follows the last "." of the source's file name, or
// the whole file name when it has none.
std::string CopiedTextureExtension(const std::string& sourcePath);
// "User_%d.%s" with the first n from 0 whose file cannot be opened for reading in folder and is
// no link either.
std::string FirstFreeUserTextureName(const std::string& folder, const std::string& extension);

// True when the file must outlive the material at index skip: it is the placeholder, or another
// material of library names it.
bool TextureFileStillNeeded(const std::vector<MaterialRecord>& library, int skip, const std::string& file);
// Deletes folder/file unless the name could leave the folder or the file is still needed: it goes
// to the user's trash (where it went in trashed), so that an undo can bring it back, or is
// deleted for good where there is no usable trash. True when a file was deleted.
bool DeleteUnneededTextureFile(const std::string& folder, const std::string& file,
                               const std::vector<MaterialRecord>& library, int skip,
                               TrashedFile* trashed = nullptr);

// The file an in-place rename moves: folder/oldName to folder/newName. False (no paths) when
// either name could leave the folder.
bool MaterialFileRenamePaths(const std::string& folder, const std::string& oldName, const std::string& newName,
                             std::string* from, std::string* to);

// What the editor's picture copy did.
struct TextureCopyResult {
    enum Outcome { Nothing, Copied, CopyFailed } outcome = Nothing;
    std::string newFile;       // Copied: the file name in the folder that now holds the picture
    std::string replacedFile;  // Modify: the material's previous picture, to delete once stored
};
// Copies the picture chosen in the editor (sourcePath, may be empty) into folder under the first
// free "User_%d.%s" name. Add: nothing without a source. Copy: without a source the material's
// own picture (currentTexture) is copied, so the copy gets a file of its own. Modify: nothing
// without a new source or when it is the current picture. The old picture is never deleted here:
// a failed copy must lose nothing.
TextureCopyResult CopyTextureIntoLibrary(MaterialEditMode mode, const std::string& sourcePath,
                                         const std::string& folder, const std::string& currentTexture);
