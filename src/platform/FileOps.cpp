#include "platform/FileOps.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <vector>

#include "platform/GbkText.h"

QString NativePath(const std::string& gbkPath) { return FromGbk(gbkPath); }

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool FileExists(const std::string& path)
{
    QFileInfo fi(NativePath(path));
    return fi.exists() && fi.isFile();
}

bool FolderExists(const std::string& path)
{
    QFileInfo fi(NativePath(path));
    return fi.exists() && fi.isDir();
}

bool CanOpenForReading(const std::string& path)
{
    QFile f(NativePath(path));
    return QFileInfo(f).isFile() && f.open(QIODevice::ReadOnly);
}

namespace {
// This process may write it (access), and its bits allow writing (root passes access anyway).
bool MayWrite(const QString& native)
{
    return ::access(QFile::encodeName(native).constData(), W_OK) == 0 &&
           (QFile(native).permissions() & QFileDevice::WriteOwner) != 0;
}
}  // namespace

bool IsFileWritable(const std::string& path) { return MayWrite(NativePath(path)); }

bool IsFolderWritable(const std::string& path)
{
    return QFileInfo(NativePath(path)).isDir() && MayWrite(NativePath(path));
}

bool FolderTakesNewFiles(const std::string& path)
{
    const QByteArray native = QFile::encodeName(NativePath(path));
    const int fd = ::open(native.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOENT || errno == ENOTDIR) return false;
    return ::access(native.constData(), W_OK | X_OK) == 0;  // a file system without unnamed files
}

bool MakeFolders(const std::string& path) { return QDir().mkpath(NativePath(path)); }

bool AnythingAt(const std::string& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(NativePath(path)).constData(), &st) == 0;
}

bool StaysInsideFolder(const std::string& folder, const std::string& name)
{
    if (!IsPlainFileName(name)) return false;
    const QFileInfo fi(NativePath(JoinPath(folder, name)));
    if (!fi.isSymLink()) return true;
    // A link is followed only to a file inside the folder; a dangling one leads nowhere known.
    const QString target = fi.canonicalFilePath();
    const QString inside = QFileInfo(NativePath(folder)).canonicalFilePath();
    return !target.isEmpty() && !inside.isEmpty() && QFileInfo(target).absolutePath() == inside;
}

bool CopyFileOverwrite(const std::string& from, const std::string& to)
{
    const QString src = NativePath(from), dst = NativePath(to);
    if (!QFileInfo(src).isFile()) return false;
    if (QFileInfo(dst).isSymLink()) return false;  // never written through
    if (QFileInfo(src).canonicalFilePath() == QFileInfo(dst).canonicalFilePath()) return true;
    // Copy beside the target first, so a failed copy leaves the old target as it was.
    const QString tmp = dst + QStringLiteral(".qvtmp");
    QFile::remove(tmp);
    if (!QFile::copy(src, tmp)) return false;
    if (QFileInfo(dst).exists() && !QFile::remove(dst)) {
        QFile::remove(tmp);
        return false;
    }
    // rename(2) itself: it replaces the name, where a copying fallback would write through it.
    if (::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(dst).constData()) != 0) {
        QFile::remove(tmp);
        return false;
    }
    return true;
}

bool DeleteFileAt(const std::string& path) { return QFile::remove(NativePath(path)); }

bool RenameFileAt(const std::string& from, const std::string& to)
{
    if (AnythingAt(to)) return false;  // also a dangling link
    return QFile::rename(NativePath(from), NativePath(to));
}

bool GetFileStatus(const std::string& path, FileStatus* status)
{
    QFileInfo fi(NativePath(path));
    if (!fi.exists()) return false;
    status->size = fi.size();
    status->modified = static_cast<std::time_t>(fi.lastModified().toSecsSinceEpoch());
    return true;
}

bool GetReadableFileStatus(const std::string& path, FileStatus* status)
{
    const QByteArray native = QFile::encodeName(NativePath(path));
    struct stat st {};
    // Only a regular file is opened: opening a pipe or a device could block or act.
    if (native.isEmpty() || ::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    ::close(fd);
    status->size = static_cast<int64_t>(st.st_size);
    status->modified = static_cast<std::time_t>(st.st_mtim.tv_sec);
    return true;
}

bool IsPlainFileName(const std::string& name)
{
    // Judged on the name the file system sees: a double-byte character's second byte may be
    // 0x5C ("\") without being one, and a byte that is no character is no part of one.
    const QString onDisk = NativePath(name);
    if (onDisk.isEmpty() || onDisk == QLatin1String(".") || onDisk == QLatin1String("..")) return false;
    if (ToGbk(onDisk) != name) return false;  // bytes that are no characters: another name on disk
    for (QChar c : onDisk)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 ||
            c.unicode() == 0x7F)
            return false;
    return true;
}

std::string FileExtension(const std::string& name)
{
    const std::string file = FileNamePart(name);
    size_t dot = file.rfind('.');
    return dot == std::string::npos ? std::string() : file.substr(dot + 1);
}

std::string FileNamePart(const std::string& path)
{
    const size_t cut = FindLastSingleByteOf(path, "/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string UserHomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return ToGbk(QFile::decodeName(home));
    // A program started without an environment still has a home of its own; the working
    // folder is never one.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        found->pw_dir[0] != '/')
        return std::string();
    return ToGbk(QFile::decodeName(found->pw_dir));
}

std::string CurrentFolder() { return ToGbk(QDir::currentPath()); }

bool SetCurrentFolder(const std::string& folder) { return QDir::setCurrent(NativePath(folder)); }
