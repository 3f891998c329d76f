#include "platform/ProfileFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>
#include <thread>

#include "platform/DurableFile.h"
#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "platform/ProfileText.h"

namespace {
// Writes run on the user interface thread: a lock held longer than this fails the write.
constexpr auto kLockWait = std::chrono::milliseconds(250);
// After a write found the lock held that long, the next writes of the file within this time do
// not wait for the same holder again.
constexpr auto kBusyMemory = std::chrono::seconds(3);
constexpr auto kStuckLook = std::chrono::milliseconds(5);
constexpr int kMaxLinks = 40;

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

timespec Now()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

// A rewrite within the same tick of the file system's clock keeps the stamp: a file read less
// than a tick after its stamp (or before it, on a skewed clock) may have changed since without a
// sign, so its content is compared. A stamp without nanoseconds comes from a file system that
// keeps whole (or even two) seconds; finer stamps come from the kernel's coarse clock, which
// ticks every few milliseconds.
bool StampIsCertain(const timespec& modified, const timespec& readAt)
{
    const int64_t tickNs = modified.tv_nsec == 0 ? 2'000'000'000 : 50'000'000;
    const int64_t ageNs =
        (int64_t(readAt.tv_sec) - modified.tv_sec) * 1'000'000'000 + (int64_t(readAt.tv_nsec) - modified.tv_nsec);
    return ageNs >= tickNs;
}

struct CachedFile {
    FileStamp stamp;
    timespec readAt{};    // taken before the content was read
    std::string content;  // what was read, to compare with while the stamp is uncertain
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

enum class ReadResult { Read, Missing, Refused };

// The whole file, when it is a regular file of at most kMaxProfileFileSize bytes. Opened without
// blocking, so a FIFO put in its place cannot hang the reader.
ReadResult ReadAll(const QByteArray& nativePath, std::string* content, std::string* problem = nullptr)
{
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Refused;
    struct stat st {};
    ReadResult result = ReadResult::Refused;
    if (::fstat(fd, &st) != 0) {
    } else if (!S_ISREG(st.st_mode)) {
        if (problem) *problem = "not a regular file";
    } else if (st.st_size > kMaxProfileFileSize) {
        if (problem) *problem = "larger than the settings file limit";
    } else {
        // Read to the end, never past the limit, whatever the size said.
        content->clear();
        char buffer[65536];
        result = ReadResult::Read;
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) result = ReadResult::Refused;
            if (n <= 0) break;
            content->append(buffer, static_cast<size_t>(n));
            if (content->size() > static_cast<size_t>(kMaxProfileFileSize)) {
                if (problem) *problem = "larger than the settings file limit";
                result = ReadResult::Refused;
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

// The parsed file as it is now; null when it is missing or cannot be read.
std::shared_ptr<const ProfileText> Current(const QByteArray& nativePath)
{
    const FileStamp stamp = StampOf(nativePath);
    const timespec readAt = Now();
    std::lock_guard<std::mutex> guard(CacheMutex());
    auto& cache = Cache();
    if (!stamp.exists || stamp.size > kMaxProfileFileSize) {
        cache.erase(nativePath);
        return nullptr;
    }
    auto it = cache.find(nativePath);
    const bool known = it != cache.end() && it->second.stamp == stamp;
    if (known && StampIsCertain(stamp.modified, it->second.readAt)) return it->second.text;
    std::string content;
    if (ReadAll(nativePath, &content) != ReadResult::Read) {
        cache.erase(nativePath);
        return nullptr;
    }
    if (known && content == it->second.content) {
        it->second.readAt = readAt;  // the same text, now with a stamp older than a tick
        return it->second.text;
    }
    // Stamped before the read: a change during the read makes the next read look again.
    auto text = std::make_shared<const ProfileText>(content);
    cache[nativePath] = CachedFile{stamp, readAt, std::move(content), text};
    return text;
}

void Remember(const QByteArray& nativePath, std::string content, std::shared_ptr<const ProfileText> text)
{
    const timespec readAt = Now();
    std::lock_guard<std::mutex> guard(CacheMutex());
    Cache()[nativePath] = CachedFile{StampOf(nativePath), readAt, std::move(content), std::move(text)};
}

std::string FolderOf(const std::string& path)
{
    const size_t cut = path.rfind('/');
    if (cut == std::string::npos) return ".";
    return cut == 0 ? "/" : path.substr(0, cut);
}

// The file a path leads to, links followed one by one (the last may lead nowhere yet).
bool FollowLinks(const std::string& path, std::string* target)
{
    std::string at = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *target = at;
            return true;
        }
        char link[4096];
        const ssize_t n = ::readlink(at.c_str(), link, sizeof link);
        if (n <= 0 || static_cast<size_t>(n) >= sizeof link) return false;
        const std::string next(link, static_cast<size_t>(n));
        at = next.front() == '/' ? next : FolderOf(at) + "/" + next;
    }
    return false;
}

// The per-user folder for locks of files whose own folder cannot hold one: the runtime folder
// when the user has one, else the user's cache folder.
std::string UserLockFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* cache = std::getenv("XDG_CACHE_HOME");
    struct stat st {};
    std::string base;
    if (runtime && runtime[0] == '/' && ::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) &&
        st.st_uid == ::geteuid())
        base = runtime;
    else if (cache && cache[0] == '/') base = cache;
    else if (const std::string home = UserHomeFolder(); !home.empty())
        base = QFile::encodeName(NativePath(home)).toStdString() + "/.cache";
    else return std::string();
    const std::string folder = base + "/QorVexaSceneCenter-locks";
    ::mkdir(base.c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
    return folder;
}

// One holding of a lock: the token its holder writes into the lock file (inode numbers come back
// for the next holder's file, a process takes the lock again and again; a token does not repeat)
// and the lock file's inode.
using LockId = std::string;

LockId NewToken()
{
    static std::mt19937_64 random(std::random_device{}());
    static std::mutex m;
    std::lock_guard<std::mutex> guard(m);
    return std::to_string(::getpid()) + ":" + std::to_string(random());
}

// Waits until the lock on fd is ours or the deadline has passed. The wait is a blocked flock in
// a thread of its own, woken the moment the holder lets go (a poll would mostly find the lock
// taken again already). On giving up, the thread keeps fd and closes it once it has the lock.
bool WaitForLock(int fd, std::chrono::steady_clock::time_point deadline)
{
    struct Wait {
        std::mutex m;
        std::condition_variable done;
        bool locked = false;
        bool abandoned = false;
    };
    auto wait = std::make_shared<Wait>();
    try {
        std::thread([fd, wait] {
            while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {}
            std::lock_guard<std::mutex> guard(wait->m);
            if (wait->abandoned) {
                ::close(fd);
                return;
            }
            wait->locked = true;
            wait->done.notify_one();
        }).detach();
    } catch (const std::system_error&) {  // no thread to be had: the write fails
        ::close(fd);
        return false;
    }
    std::unique_lock<std::mutex> guard(wait->m);
    if (wait->done.wait_until(guard, deadline, [&] { return wait->locked; })) return true;
    wait->abandoned = true;
    return false;
}

// Who holds a file's write lock: an flock on a lock file, which the kernel drops with its holder,
// so a killed writer's lock is free at once. The holder removes the file when it is done; a
// waiter that got the lock of a removed file tries again on the path.
class WriteLock {
public:
    enum Result { Taken, Busy, Unusable };
    ~WriteLock() { Release(); }

    // Waits up to wait for the lock, or only a moment when the holding stuck still holds it.
    // heldBy: the holding it gave up on.
    Result Take(const std::string& lockPath, std::chrono::steady_clock::duration wait, const LockId* stuck,
                LockId* heldBy)
    {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        for (;;) {
            // Never followed: a link, a folder or a FIFO at the lock's name cannot be a lock, and
            // waiting for it would be waiting for nobody.
            const int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
            int fd = ::open(lockPath.c_str(), O_RDWR | flags, 0644);
            if (fd < 0 && errno == EACCES) fd = ::open(lockPath.c_str(), O_RDONLY | flags, 0644);  // another's
            if (fd < 0 && errno == EINTR) continue;
            if (fd < 0) return Unusable;
            struct stat held {};
            if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
                ::close(fd);
                return Unusable;
            }
            bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            if (!locked) {
                const int error = errno;
                char token[64];
                const ssize_t n = error == EWOULDBLOCK ? ::pread(fd, token, sizeof token, 0) : -1;
                if (error != EWOULDBLOCK) {
                    ::close(fd);
                    return Unusable;
                }
                // The inode too, for a holder that writes no token.
                heldBy->assign(token, n > 0 ? static_cast<size_t>(n) : 0);
                *heldBy += "@" + std::to_string(held.st_ino);
                if (stuck && *stuck == *heldBy) {
                    // The holder that kept it through a whole wait before: a short look only
                    // (a waiter that gave up takes and drops the lock when the holder is done).
                    const auto shortly = std::min(deadline, std::chrono::steady_clock::now() + kStuckLook);
                    while (!(locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0) &&
                           std::chrono::steady_clock::now() < shortly)
                        std::this_thread::sleep_for(std::chrono::microseconds(500));
                    if (!locked) {
                        ::close(fd);
                        return Busy;
                    }
                } else if (!WaitForLock(fd, deadline)) {
                    return Busy;  // WaitForLock keeps fd when it gives up
                }
            }
            struct stat now {};
            if (::lstat(lockPath.c_str(), &now) == 0 && now.st_ino == held.st_ino && now.st_dev == held.st_dev) {
                const LockId token = NewToken();
                if (::pwrite(fd, token.data(), token.size(), 0) == ssize_t(token.size()))
                    (void)!::ftruncate(fd, static_cast<off_t>(token.size()));
                m_fd = fd;
                m_path = lockPath;
                return Taken;
            }
            ::close(fd);  // its holder removed it meanwhile
        }
    }

    void Release()
    {
        if (m_fd < 0) return;
        ::unlink(m_path.c_str());
        ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    std::string m_path;
};

// Holders that kept a file's lock past a whole wait: the next writes of the file do not wait for
// the same holder again for a while (a window opening writes a dozen defaults).
struct StuckHolder {
    std::chrono::steady_clock::time_point since;
    LockId lock;
};

std::map<std::string, StuckHolder>& StuckHolders()
{
    static std::map<std::string, StuckHolder> stuck;
    return stuck;
}

// The lock beside the file; when the folder takes no lock file or something else has its name,
// one in the user's lock folder named after the file's path.
bool LockFor(const std::string& target, WriteLock* lock, std::string* problem)
{
    std::optional<LockId> stuck;
    {
        std::lock_guard<std::mutex> guard(CacheMutex());
        auto it = StuckHolders().find(target);
        if (it != StuckHolders().end() && std::chrono::steady_clock::now() - it->second.since < kBusyMemory)
            stuck = it->second.lock;
    }
    const LockId* stuckLock = stuck ? &*stuck : nullptr;
    LockId heldBy;
    WriteLock::Result result = lock->Take(target + ".lock", kLockWait, stuckLock, &heldBy);
    if (result == WriteLock::Unusable) {
        const std::string folder = UserLockFolder();
        const QByteArray name =
            QCryptographicHash::hash(QByteArray::fromStdString(target), QCryptographicHash::Sha256)
                .toHex()
                .left(32);
        result = folder.empty()
                     ? WriteLock::Unusable
                     : lock->Take(folder + "/" + name.toStdString() + ".lock", kLockWait, stuckLock, &heldBy);
    }
    std::lock_guard<std::mutex> guard(CacheMutex());
    if (result == WriteLock::Busy) {
        if (stuck != heldBy) StuckHolders()[target] = StuckHolder{std::chrono::steady_clock::now(), heldBy};
        if (problem) *problem = "another writer holds the settings file";
    } else {
        StuckHolders().erase(target);
        if (result == WriteLock::Unusable && problem) *problem = "no lock can be made for the settings file";
    }
    return result == WriteLock::Taken;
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
                        const std::string& value, std::string* problem)
{
    const QByteArray native = Native(path);
    // A link is written through: its target is replaced and the link stays.
    std::string target;
    if (!FollowLinks(native.toStdString(), &target)) {
        if (problem) *problem = "a loop of links";
        return false;
    }
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        if (problem) *problem = "not a regular file";
        return false;
    }
    if (exists && !IsFileWritable(ToGbk(QFile::decodeName(QByteArray::fromStdString(target))))) {
        if (problem) *problem = "a read-only file";
        return false;
    }
    if (exists && st.st_size > kMaxProfileFileSize) {
        if (problem) *problem = "larger than the settings file limit";
        return false;
    }
    WriteLock lock;
    if (!LockFor(target, &lock, problem)) return false;
    RemoveStaleTemporaries(target);

    // Read under the lock: what another writer stored before is kept.
    std::string content;
    const QByteArray targetNative = QByteArray::fromStdString(target);
    const ReadResult read = ReadAll(targetNative, &content, problem);
    if (read == ReadResult::Refused) {
        if (problem && problem->empty()) *problem = "an unreadable file";
        return false;
    }
    auto text = std::make_shared<ProfileText>(content);
    text->Set(section, key, value);
    std::string written = text->Text();
    if (!ReplaceFileDurably(target, written)) {
        if (problem) *problem = "no new file could be written beside it";
        return false;
    }
    Remember(native, std::move(written), std::move(text));
    return true;
}
