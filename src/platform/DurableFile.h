// Replacing a whole file so that a crash or a kill at any moment leaves either the old or the new
// content, never a mix, and the new content survives a power loss once the call returns.
#pragma once

#include <string>

// Writes content to a temporary file beside nativePath, fsyncs it, renames it over nativePath and
// fsyncs the folder; the new file keeps the old one's owner, group and permission bits. False when
// nothing was written: the folder takes no new files, or something other than a regular file
// (a link, a FIFO, a device) is at nativePath; the old file is then as it was.
bool ReplaceFileDurably(const std::string& nativePath, const std::string& content);
// Removes temporary files a killed writer left beside nativePath. Call only while holding the
// file's write lock, when no other writer can be between its write and its rename.
void RemoveStaleTemporaries(const std::string& nativePath);
