// What tells one state of a file from another without reading it: where it is, its size, when it
// was last written (to the nanosecond) and which inode holds it. Paths are GBK.
#pragma once

#include <cstdint>
#include <string>

struct FileIdentity {
    std::string absolutePath;  // native (UTF-8), made absolute against the current folder
    int64_t size = 0;
    int64_t modifiedNs = 0;  // since the epoch
    uint64_t inode = 0;
};
// False for a missing file or anything that is not a regular file.
bool ReadFileIdentity(const std::string& path, FileIdentity* identity);
