/*
 * Decides which files in the texture folder may be named, copied, renamed or deleted for a
 * material. Names from the host pass a containment check before they become paths to read or
 * delete. Copying only reports the picture it supersedes; the caller deletes that later through
 * the separate delete function, which checks the other materials first.
 */
#include "material/TextureFiles.h"

#include <cstdio>

#include "platform/FileOps.h"
#include "platform/UniqueName.h"

std::string TextureFilePath(const std::string& folder, const std::string& name)
{
    return StaysInsideFolder(folder, name) ? JoinPath(folder, name) : std::string();
}

std::string CopiedTextureExtension(const std::string& sourcePath)
{
    const std::string file = FileNamePart(sourcePath);
    // Only the last dot counts: "oak.old.png" gives "png", while "brick" gives "brick" and so
    // becomes "User_0.brick" when that is free.
    const size_t dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(dot + 1);
}

std::string FirstFreeUserTextureName(const std::string& folder, const std::string& extension)
{
    return FirstFreeName([&](int n) { return "User_" + std::to_string(n) + "." + extension; },
                         [&](const std::string& name) {
                             // A link that leads nowhere is taken too: a copy must not write through it.
                             const std::string path = JoinPath(folder, name);
                             return CanOpenForReading(path) || AnythingAt(path);
                         });
}

bool TextureFileStillNeeded(const std::vector<MaterialRecord>& library, int skip, const std::string& file)
{
    if (file == kPlaceholderTexture) return true;
    // Names are compared exactly, so a different spelling or letter case does not count as a use.
    // A skip outside the list exempts no material.
    for (size_t i = 0; i < library.size(); ++i)
        if (static_cast<int>(i) != skip && library[i].m_strTexture == file) return true;
    return false;
}

bool DeleteUnneededTextureFile(const std::string& folder, const std::string& file,
                               const std::vector<MaterialRecord>& library, int skip, TrashedFile* trashed)
{
    if (!StaysInsideFolder(folder, file) || TextureFileStillNeeded(library, skip, file)) return false;
    TrashedFile where;
    // The caller's record is written only after the file has gone, so a failure leaves it
    // untouched.
    if (!TrashFile(JoinPath(folder, file), &where)) return false;
    if (trashed) *trashed = where;
    return true;
}

bool MaterialFileRenamePaths(const std::string& folder, const std::string& oldName, const std::string& newName,
                             std::string* from, std::string* to)
{
    if (!StaysInsideFolder(folder, oldName) || !StaysInsideFolder(folder, newName)) return false;
    *from = JoinPath(folder, oldName);
    *to = JoinPath(folder, newName);
    return true;
}

TextureCopyResult CopyTextureIntoLibrary(MaterialEditMode mode, const std::string& sourcePath,
                                         const std::string& folder, const std::string& currentTexture)
{
    TextureCopyResult result;
    // The host's name for the current picture is held to the folder's rules before it is used.
    const bool currentInside = !currentTexture.empty() && StaysInsideFolder(folder, currentTexture);
    const std::string current = JoinPath(folder, currentTexture);
    std::string source = sourcePath;
    switch (mode) {
    case MaterialAdd:
        if (source.empty()) return result;
        break;
    case MaterialCopy:
        // An unreadable source ends a Copy with Nothing rather than CopyFailed, so the new
        // material keeps the texture name it came with.
        if (source.empty()) source = currentInside ? current : std::string();
        if (source.empty() || !CanOpenForReading(source)) return result;
        break;
    default:
        // Choosing the current picture again must stop here, or it would be duplicated under a new
        // name and the original marked as replaced.
        if (source.empty() || source == current) return result;
        if (currentInside && FileExists(current)) result.replacedFile = currentTexture;
        break;
    }
    // Modifying a material that uses "User_0.png" with "oak.jpg" gives "User_0.jpg" if free, with
    // "User_0.png" reported as replaced.
    const std::string name = FirstFreeUserTextureName(folder, CopiedTextureExtension(source));
    if (name.empty() || !CopyFileOverwrite(source, JoinPath(folder, name))) {
        result.outcome = TextureCopyResult::CopyFailed;
        // StoreMaterialInHost deletes whatever is named here without looking at the outcome, so a
        // failed copy must leave it empty.
        result.replacedFile.clear();
        return result;
    }
    result.outcome = TextureCopyResult::Copied;
    result.newFile = name;
    return result;
}
