#include "platform/Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/FileOps.h"
#include "platform/ToolkitTranslation.h"

namespace {
// The restore's texts (GBK), all in one place.
const char* const kNameTaken = TR_NOOP("无法恢复文件“%1”：已有同名文件。");
const char* const kNotInTrash = TR_NOOP("无法恢复文件“%1”：回收站中已没有此文件。");
const char* const kMoveFailed = TR_NOOP("无法恢复文件“%1”：移回原处失败。");
const char* const kDeletedForGood = TR_NOOP("（贴图文件已彻底删除，无法恢复）");

// The freedesktop trash keeps what it knows of a file beside the files folder: info/NAME.trashinfo.
QString InfoFileOf(const QString& trashPath)
{
    const QFileInfo file(trashPath);
    return QDir::cleanPath(file.path() + QStringLiteral("/../info/") + file.fileName() +
                           QStringLiteral(".trashinfo"));
}
}  // namespace

bool TrashFile(const std::string& path, TrashedFile* where)
{
    TrashedFile result;
    result.path = path;
    QString inTrash;
    if (QFile::moveToTrash(NativePath(path), &inTrash)) {
        // Where no trash folder could be made, Qt still moves the file, into "files" and "info"
        // folders of the current folder, and answers that relative path: the file is deleted
        // from there, and the folders go again when that leaves them empty.
        if (QFileInfo(inTrash).isAbsolute()) {
            result.trashPath = inTrash;
        } else {
            const QString info = InfoFileOf(inTrash);
            QFile::remove(inTrash);
            QFile::remove(info);
            QDir().rmdir(QFileInfo(inTrash).path());
            QDir().rmdir(QFileInfo(info).path());
        }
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
    case TrashRestore::NameTaken: return TrGbkArg(kNameTaken, {path});
    case TrashRestore::NotInTrash: return TrGbkArg(kNotInTrash, {path});
    case TrashRestore::Failed: return TrGbkArg(kMoveFailed, {path});
    }
    return std::string();
}

std::string TrashStepNote(const TrashedFile& file)
{
    return file.InTrash() ? std::string() : TrGbk(kDeletedForGood);
}
