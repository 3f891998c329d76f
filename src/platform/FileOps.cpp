#include "platform/FileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

bool IsFileWritable(const std::string& path)
{
    QFile f(NativePath(path));
    return (f.permissions() & QFileDevice::WriteOwner) != 0;
}

bool IsFolderWritable(const std::string& path)
{
    QFileInfo fi(NativePath(path));
    return fi.isDir() && (fi.permissions() & QFileDevice::WriteOwner) != 0;
}

bool CopyFileOverwrite(const std::string& from, const std::string& to)
{
    const QString src = NativePath(from), dst = NativePath(to);
    if (!QFileInfo(src).isFile()) return false;
    if (QFileInfo(src).canonicalFilePath() == QFileInfo(dst).canonicalFilePath()) return true;
    // Copy beside the target first, so a failed copy leaves the old target as it was.
    const QString tmp = dst + QStringLiteral(".qvtmp");
    QFile::remove(tmp);
    if (!QFile::copy(src, tmp)) return false;
    if (QFileInfo(dst).exists() && !QFile::remove(dst)) {
        QFile::remove(tmp);
        return false;
    }
    if (!QFile::rename(tmp, dst)) {
        QFile::remove(tmp);
        return false;
    }
    return true;
}

bool DeleteFileAt(const std::string& path) { return QFile::remove(NativePath(path)); }

bool RenameFileAt(const std::string& from, const std::string& to)
{
    if (QFileInfo(NativePath(to)).exists()) return false;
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

bool IsPlainFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") return false;
    for (size_t i = 0; i < name.size(); ++i) {
        if (IsGbkLeadByte(name, i)) {
            // A double-byte character's second byte may be 0x5C ("\") without being one.
            ++i;
            continue;
        }
        const char c = name[i];
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    }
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
    size_t cut = std::string::npos;
    for (size_t i = 0; i < path.size(); ++i) {
        if (IsGbkLeadByte(path, i)) {
            ++i;
            continue;
        }
        if (path[i] == '/' || path[i] == '\\') cut = i;
    }
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string CurrentFolder() { return ToGbk(QDir::currentPath()); }

bool SetCurrentFolder(const std::string& folder) { return QDir::setCurrent(NativePath(folder)); }
