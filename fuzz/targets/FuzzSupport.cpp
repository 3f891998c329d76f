/*
 * Names a scratch file and fills it with given bytes, for targets whose readers take a path.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <fstream>

std::string FuzzScratchFile(const char* name)
{
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    // The process id keeps parallel runs off each other's files.
    return std::string(base) + "/qorvexa-fuzz-" + std::to_string(getpid()) + "-" + name;
}

bool FuzzWriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}
