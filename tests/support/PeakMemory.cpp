/*
 * Measures a call's peak memory by resetting the kernel's high-water mark and reading it before
 * and after.
 */
#include "support/PeakMemory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {
// A field of /proc/self/status in bytes ("VmHWM", "VmRSS"), -1 when missing.
int64_t StatusBytes(const char* field)
{
    char text[4096];
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return -1;
    text[n] = '\0';
    const size_t length = std::strlen(field);
    // The name must start a line and be followed by a colon, so a match inside other text is
    // skipped. "VmHWM: 2048 kB" gives 2097152.
    for (const char* at = text; (at = std::strstr(at, field)) != nullptr; at += length) {
        if ((at == text || at[-1] == '\n') && at[length] == ':') {
            long long kb = -1;
            return std::sscanf(at + length + 1, "%lld", &kb) == 1 ? kb * 1024 : -1;
        }
    }
    return -1;
}

// Lowers the high-water mark to what is resident now.
bool ResetPeak()
{
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, "5", 1) == 1;
    ::close(fd);
    return ok;
}
}  // namespace

int64_t PeakResidentGrowth(const std::function<void()>& call)
{
    // Without the reset an earlier, higher peak would hide the growth: after a 500 MB peak, a call
    // rising from 100 to 200 MB would show 0.
    const bool reset = ResetPeak();
    const int64_t before = StatusBytes("VmHWM");
    call();
    const int64_t after = StatusBytes("VmHWM");
    if (!reset || before < 0 || after < 0) return -1;
    return after - before;
}
