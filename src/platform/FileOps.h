// File operations on GBK paths; the native (UTF-8) form is made here and nowhere else.
#pragma once

#include <QString>
#include <cstdint>
#include <ctime>
#include <string>

QString NativePath(const std::string& gbkPath);
std::string JoinPath(const std::string& folder, const std::string& name);  // folder + "/" + name

bool FileExists(const std::string& path);  // an existing regular file
bool FolderExists(const std::string& path);
// A regular file that can be opened for reading now.
bool CanOpenForReading(const std::string& path);
// False for a file whose permission bits forbid writing (also when running as root).
bool IsFileWritable(const std::string& path);
bool IsFolderWritable(const std::string& path);
// This process can make a new file in the folder now (tried, leaving nothing behind).
bool FolderTakesNewFiles(const std::string& path);
// Creates the folder and its missing parents; true when it exists afterwards.
bool MakeFolders(const std::string& path);
bool CopyFileOverwrite(const std::string& from, const std::string& to);
bool DeleteFileAt(const std::string& path);
bool RenameFileAt(const std::string& from, const std::string& to);

struct FileStatus {
    int64_t size = 0;
    std::time_t modified = 0;
};
bool GetFileStatus(const std::string& path, FileStatus* status);
// A regular file that can be opened for reading now, and its status (one look at the file
// instead of the two of CanOpenForReading and GetFileStatus).
bool GetReadableFileStatus(const std::string& path, FileStatus* status);

// A plain file name that stays inside its folder, judged on the name on disk: not empty, no "/"
// or "\", no drive designator, no control character, not "." or "..", and only bytes that are
// GBK characters.
bool IsPlainFileName(const std::string& name);
// A plain file name whose file, when it is a symbolic link, leads to a file inside folder.
bool StaysInsideFolder(const std::string& folder, const std::string& name);
// Something is at path, a link that leads nowhere included.
bool AnythingAt(const std::string& path);
// The part after the last "." of a file name ("" when there is none).
std::string FileExtension(const std::string& name);
// The part after the last "/" or "\".
std::string FileNamePart(const std::string& path);
// The user's home: $HOME when it is an absolute path, else the password database's entry for
// this user; "" when neither gives one.
std::string UserHomeFolder();
// The process's current folder (GBK).
std::string CurrentFolder();
bool SetCurrentFolder(const std::string& folder);
