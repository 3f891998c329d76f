#include "platform/DurableFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {
const char kTempMark[] = ".qvtmp.";

std::string FolderOf(const std::string& path)
{
    const size_t cut = path.rfind('/');
    if (cut == std::string::npos) return ".";
    return cut == 0 ? "/" : path.substr(0, cut);
}

std::string NameOf(const std::string& path)
{
    const size_t cut = path.rfind('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool WriteAll(int fd, const std::string& content)
{
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace

bool ReplaceFileDurably(const std::string& nativePath, const std::string& content)
{
    const std::string folder = FolderOf(nativePath);
    const std::string temp = nativePath + kTempMark + std::to_string(::getpid());
    // The new file gets the old one's owner, group and permission bits (a new file those of a
    // plain file). Only a regular file is replaced: a link, a FIFO or a device stays as it is.
    struct stat old {};
    const bool existed = ::lstat(nativePath.c_str(), &old) == 0;
    if (existed ? !S_ISREG(old.st_mode) : errno != ENOENT) return false;
    const mode_t mode = existed ? (old.st_mode & 07777) : 0666;
    // A file without a name while it is written: a writer killed before the rename leaves
    // nothing behind. It gets the temporary name only for the moment before the rename.
    // Naming it goes through /proc/self/fd, so without /proc (a fresh chroot, some containers)
    // the file is written under its temporary name from the start.
    static const bool canNameUnnamed = ::access("/proc/self/fd", X_OK) == 0;
    bool unnamed = canNameUnnamed;
    int fd = unnamed ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode) : -1;
    if (fd < 0 && (!unnamed || (errno != EACCES && errno != EROFS && errno != EPERM))) {
        unnamed = false;  // a file system without unnamed files, or no /proc to name one
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0)  // a killed writer's of this id
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    }
    // A folder that takes no new file: rewriting the file in place could leave it partly written
    // at a crash, so nothing is written.
    if (fd < 0) return false;
    // Set before the bits: a change of owner clears the set-id bits.
    struct stat made {};
    if (existed && ::fstat(fd, &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid))
        (void)!::fchown(fd, old.st_uid, old.st_gid);  // only root may give a file away
    if (existed || unnamed) ::fchmod(fd, existed ? mode : (mode & ~CurrentUmask()));
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    if (ok && unnamed) {
        ::unlink(temp.c_str());  // one a killed writer of this process id left
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        ok = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0;
    }
    // The rename follows the naming at once: only a kill between the two leaves the (whole, new)
    // file under the temporary name, and the next writer removes it.
    ok = ok && ::rename(temp.c_str(), nativePath.c_str()) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

void RemoveStaleTemporaries(const std::string& nativePath)
{
    const std::string folder = FolderOf(nativePath);
    const std::string prefix = NameOf(nativePath) + kTempMark;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) == 0) ::unlink((folder + "/" + name).c_str());
    }
    ::closedir(d);
}
