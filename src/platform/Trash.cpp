#include "platform/Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/FileOps.h"

namespace {
// The restore's texts (GBK), all in one place.
const char* const kNameTaken = "无法恢复文件“%1”：已有同名文件。";
const char* const kNotInTrash = "无法恢复文件“%1”：回收站中已没有此文件。";
const char* const kMoveFailed = "无法恢复文件“%1”：移回原处失败。";

std::string WithPath(const char* text, const std::string& path)
{
    std::string out = text;
    const size_t at = out.find("%1");
    if (at != std::string::npos) out.replace(at, 2, path);
    return out;
}

// The freedesktop trash keeps what it knows of a file beside the files folder: info/NAME.trashinfo.
QString InfoFileOf(const QString& trashPath)
{
    const QFileInfo file(trashPath);
    return QDir(file.absolutePath() + QStringLiteral("/../info"))
        .filePath(file.fileName() + QStringLiteral(".trashinfo"));
}
}  // namespace

bool TrashFile(const std::string& path, TrashedFile* where)
{
    TrashedFile result;
    result.path = path;
    QString inTrash;
    if (QFile::moveToTrash(NativePath(path), &inTrash)) {
        result.trashPath = inTrash;
    } else if (!DeleteFileAt(path)) {
        if (where) *where = result;
        return false;
    }
    if (where) *where = result;
    return true;
}

TrashRestore RestoreTrashedFile(const TrashedFile& file)
{
    if (!file.InTrash() || !QFileInfo::exists(file.trashPath)) return TrashRestore::NotInTrash;
    if (AnythingAt(file.path)) return TrashRestore::NameTaken;
    if (!QFile::rename(file.trashPath, NativePath(file.path))) return TrashRestore::Failed;
    QFile::remove(InfoFileOf(file.trashPath));
    return TrashRestore::Restored;
}

std::string TrashRestoreText(TrashRestore result, const std::string& path)
{
    switch (result) {
    case TrashRestore::Restored: break;
    case TrashRestore::NameTaken: return WithPath(kNameTaken, path);
    case TrashRestore::NotInTrash: return WithPath(kNotInTrash, path);
    case TrashRestore::Failed: return WithPath(kMoveFailed, path);
    }
    return std::string();
}
