// The sectioned profile text file: "[section]" lines open sections, "key=value" lines hold values.
// Section and key names match without regard to Latin case. Paths are GBK.
#pragma once

#include <string>

// The value of section/key, or def when the file, the section or the key is missing.
// At most bufferSize - 1 characters are returned, as a fixed read buffer would hold.
// The parsed file is kept between reads and read again only when its size, modification time
// or identity changed.
std::string ReadProfileString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& def, size_t bufferSize = 1024);

// Writes key=value, creating the file, the section or the key as needed and keeping every other
// line (and each line's ending). The file is replaced atomically and durably; the whole
// read-modify-write holds a lock file beside it, so writers in other processes lose no keys.
// False when it could not be written (for example a read-only file).
bool WriteProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value);
