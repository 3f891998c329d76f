// Replacing a whole file so that a crash or a kill at any moment leaves either the old or the new
// content, never a mix, and the new content survives a power loss once the call returns.
#pragma once

#include <string>

// Writes content to a temporary file beside nativePath, fsyncs it, renames it over nativePath and
// fsyncs the folder. When the folder cannot take new files but the file itself is writable, the
// file is rewritten in place (then a crash may leave it partly written). False when nothing
// could be written; the old file is then as it was.
bool ReplaceFileDurably(const std::string& nativePath, const std::string& content);
// Removes temporary files a killed writer left beside nativePath. Call only while holding the
// file's write lock, when no other writer can be between its write and its rename.
void RemoveStaleTemporaries(const std::string& nativePath);
