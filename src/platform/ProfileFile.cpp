#include "platform/ProfileFile.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <map>
#include <memory>
#include <mutex>

#include "platform/DurableFile.h"
#include "platform/FileOps.h"
#include "platform/ProfileText.h"

namespace {
constexpr int kLockWaitMs = 10000;
constexpr int kLockPollMs = 100;
constexpr int kNamelessLockMs = 1000;

// What tells one version of a file from another without reading it.
struct FileStamp {
    bool exists = false;
    off_t size = 0;
    timespec modified{};
    ino_t inode = 0;
    dev_t device = 0;
    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && inode == o.inode && device == o.device;
    }
};

FileStamp StampOf(const QByteArray& nativePath)
{
    FileStamp stamp;
    struct stat st {};
    if (::stat(nativePath.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    stamp.modified = st.st_mtim;
    stamp.inode = st.st_ino;
    stamp.device = st.st_dev;
    return stamp;
}

struct CachedFile {
    FileStamp stamp;
    std::shared_ptr<const ProfileText> text;
};

std::mutex& CacheMutex()
{
    static std::mutex m;
    return m;
}

std::map<QByteArray, CachedFile>& Cache()
{
    static std::map<QByteArray, CachedFile> cache;
    return cache;
}

bool ReadAll(const QByteArray& nativePath, std::string* content)
{
    QFile f(QFile::decodeName(nativePath));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = f.readAll();
    content->assign(data.constData(), static_cast<size_t>(data.size()));
    return true;
}

// The parsed file as it is now; null when it is missing or cannot be read.
std::shared_ptr<const ProfileText> Current(const QByteArray& nativePath)
{
    const FileStamp stamp = StampOf(nativePath);
    std::lock_guard<std::mutex> guard(CacheMutex());
    auto& cache = Cache();
    if (!stamp.exists) {
        cache.erase(nativePath);
        return nullptr;
    }
    auto it = cache.find(nativePath);
    if (it != cache.end() && it->second.stamp == stamp) return it->second.text;
    std::string content;
    if (!ReadAll(nativePath, &content)) return nullptr;
    // Stamped before the read: a change during the read makes the next read look again.
    auto text = std::make_shared<const ProfileText>(content);
    cache[nativePath] = CachedFile{stamp, text};
    return text;
}

void Remember(const QByteArray& nativePath, std::shared_ptr<const ProfileText> text)
{
    std::lock_guard<std::mutex> guard(CacheMutex());
    Cache()[nativePath] = CachedFile{StampOf(nativePath), std::move(text)};
}

// A lock is stale when its owner is gone, however long a live owner holds it. A writer killed
// between creating the lock file and writing its owner into it leaves a file that names nobody:
// once it is older than any live writer's would be, it is stale too.
bool TakeLock(QLockFile* lock)
{
    lock->setStaleLockTime(0);
    QElapsedTimer waited;
    waited.start();
    while (!lock->tryLock(kLockPollMs)) {
        if (lock->error() != QLockFile::LockFailedError || waited.elapsed() > kLockWaitMs) return false;
        qint64 pid = 0;
        QString host, app;
        const QFileInfo file(lock->fileName());
        if (!lock->getLockInfo(&pid, &host, &app) && file.exists() &&
            file.lastModified().msecsTo(QDateTime::currentDateTime()) > kNamelessLockMs)
            lock->removeStaleLockFile();
    }
    return true;
}

QByteArray Native(const std::string& path) { return QFile::encodeName(NativePath(path)); }
}  // namespace

std::string ReadProfileString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& def, size_t bufferSize)
{
    std::string result = def;
    if (auto text = Current(Native(path))) text->Find(section, key, &result);
    if (bufferSize > 0 && result.size() > bufferSize - 1) result.resize(bufferSize - 1);
    return result;
}

bool WriteProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value)
{
    const QByteArray native = Native(path);
    if (FileExists(path) && !IsFileWritable(path)) return false;
    // Without a lock file (a folder that takes no new files) the file is rewritten unlocked.
    QLockFile lock(QFile::decodeName(native) + QStringLiteral(".lock"));
    const bool locked = TakeLock(&lock);
    if (!locked && lock.error() != QLockFile::PermissionError) return false;
    if (locked) RemoveStaleTemporaries(native.toStdString());

    // Read under the lock: what another writer stored before is kept.
    std::string content;
    if (FileExists(path) && !ReadAll(native, &content)) return false;
    auto text = std::make_shared<ProfileText>(content);
    text->Set(section, key, value);
    if (!ReplaceFileDurably(native.toStdString(), text->Text())) return false;
    Remember(native, std::move(text));
    return true;
}
