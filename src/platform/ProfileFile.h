// The sectioned profile text file: "[section]" lines open sections, "key=value" lines hold values.
// Section and key names match without regard to Latin case. Paths are GBK.
#pragma once

#include <string>

// A larger file is neither read nor rewritten: it reads as missing and keeps its content. Real
// settings take kilobytes; this is far above them and still parsed in a fraction of a second.
constexpr long long kMaxProfileFileSize = 16ll * 1024 * 1024;

// The value of section/key, or def when the file, the section or the key is missing.
// At most bufferSize - 1 characters are returned, as a fixed read buffer would hold.
// The parsed file is kept between reads and read again only when its size, modification time
// or identity changed.
std::string ReadProfileString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& def, size_t bufferSize = 1024);

// Writes key=value, creating the file, the section or the key as needed and keeping every other
// line (and each line's ending). The file is replaced atomically and durably, keeping its owner,
// group and permission bits; a link is written through to its target. The whole
// read-modify-write holds a lock (beside the file, or in the user's lock folder when the file's
// folder cannot hold one), so writers in other processes lose no keys; a lock held by another
// writer is waited for a fraction of a second only.
// False, with the reason in problem, when nothing was written: a read-only file, a FIFO, device or
// other non-regular file, a file above kMaxProfileFileSize, a folder that takes no new files, a
// lock held too long.
bool WriteProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value, std::string* problem = nullptr);
