// Files the module deletes go to the user's trash, so that an undo can bring them back. Paths
// are GBK, as everywhere in the module.
#pragma once

#include <QString>
#include <string>

// Where a deleted file went.
struct TrashedFile {
    std::string path;   // GBK: the name it had
    QString trashPath;  // native: the file in the trash; empty when it was deleted for good
    bool InTrash() const { return !trashPath.isEmpty(); }
};

// Moves the file at path into the user's trash; where the trash cannot take it (no trash on its
// filesystem, a failure) the file is deleted as before. False when the file is still there.
bool TrashFile(const std::string& path, TrashedFile* where);

enum class TrashRestore {
    Restored,
    NameTaken,   // something has appeared at the file's name since: nothing is moved
    NotInTrash,  // deleted for good, or no longer in the trash
    Failed,      // the move back failed; the file stays in the trash
};
// Moves the file back from the trash to its name.
TrashRestore RestoreTrashedFile(const TrashedFile& file);
// The message for a restore that did not happen (GBK); empty for Restored.
std::string TrashRestoreText(TrashRestore result, const std::string& path);
// What the text of a step that deleted file adds (GBK): nothing while the file is in the trash,
// else that it is gone for good.
std::string TrashStepNote(const TrashedFile& file);
