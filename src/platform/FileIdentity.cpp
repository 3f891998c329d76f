/*
 * Takes size, time and inode from a single stat call, and leaves the caller's struct untouched on
 * failure.
 */
#include "platform/FileIdentity.h"

#include <sys/stat.h>

#include "platform/FileOps.h"

bool ReadFileIdentity(const std::string& path, FileIdentity* identity)
{
    if (path.empty()) return false;
    const QByteArray native = NativePath(path).toUtf8();
    struct stat st {};
    // stat follows symbolic links: a link yields its target's size, time and inode, while
    // absolutePath keeps the link's own path.
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    identity->absolutePath = native.startsWith('/')
                                 ? native.toStdString()
                                 : NativePath(CurrentFolder()).toStdString() + "/" + native.toStdString();
    identity->size = static_cast<int64_t>(st.st_size);
    identity->modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    identity->inode = static_cast<uint64_t>(st.st_ino);
    return true;
}
