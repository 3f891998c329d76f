#include "material/ThumbnailDiskFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {
constexpr int64_t kTouchAfterNs = 3600ll * 1'000'000'000;
// How long no write may have been asked for before the writing starts.
constexpr std::chrono::milliseconds kPause(150);

// The result names files on disk, so another constant or step would leave the existing entries
// unfound. Two slots with the same hash share one file; the key stored inside then makes the wrong
// one a miss. The multiplication wraps modulo 2^64, and unsigned char keeps bytes above 127 from
// being sign-extended.
uint64_t Fnv1a(const std::string& text)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The key's first line (the reader) and its last field (the path) name the file, so that a
// changed picture replaces its own entry instead of adding one.
std::string SlotOf(const std::string& key)
{
    const size_t firstEnd = key.find('\n');
    size_t at = firstEnd;
    // Skips size, time and inode: "host\n500\n17\n9\n/a/b.png" becomes "host\n/a/b.png". Only
    // three breaks are searched for, so a path that contains a line break stays whole. A key with
    // fewer fields is used as it is.
    for (int field = 0; field < 3 && at != std::string::npos; ++field) at = key.find('\n', at + 1);
    if (firstEnd == std::string::npos || at == std::string::npos) return key;
    return key.substr(0, firstEnd) + '\n' + key.substr(at + 1);
}

// Every folder on the way, made where missing. Whether the last is a folder of its own is for
// OpenFolder to tell.
void MakeFolders(const std::string& folder)
{
    for (size_t at = 1; at != std::string::npos; ++at) {
        at = folder.find('/', at);
        ::mkdir(folder.substr(0, at).c_str(), 0700);
        if (at == std::string::npos) break;
    }
}

// The cache folder itself, never through a link: a link in its place (to a folder of the user's,
// say) leaves the cache in memory only, so that nothing there is read, written or pruned. Every
// entry is then reached from this descriptor, again never through a link.
class Folder {
public:
    explicit Folder(const std::string& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
    {
    }
    ~Folder()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    bool IsOpen() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }

private:
    const int m_fd;
};

int64_t Nanoseconds(const struct timespec& t)
{
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

int64_t NowNs()
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

// The names the cache makes: an entry "<16 hex digits>.png", and the temporary name of one
// being written, "<entry>.tmp<process>_<counter>". Nothing else in the folder is the cache's.
bool IsEntryName(const char* name)
{
    for (int i = 0; i < 16; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])) ||
            std::isupper(static_cast<unsigned char>(name[i])))
            return false;
    return std::strcmp(name + 16, ".png") == 0;
}

bool IsTemporaryName(const char* name)
{
    const size_t length = std::strlen(name);
    if (length < 20 + 4 || std::strncmp(name + 20, ".tmp", 4) != 0) return false;
    const std::string entry(name, 20);
    if (!IsEntryName(entry.c_str())) return false;
    const char* at = name + 24;
    int digits = 0;
    for (; std::isdigit(static_cast<unsigned char>(*at)); ++at) ++digits;
    if (digits == 0 || *at++ != '_') return false;
    for (digits = 0; std::isdigit(static_cast<unsigned char>(*at)); ++at) ++digits;
    return digits > 0 && *at == '\0';
}

// An entry of the folder read whole, if it is a regular file under 1 MB: opened without waiting
// (a FIFO in its place would block the open) and never through a link. usedNs: its modification
// time, which tells when it was last used.
bool ReadWhole(int folder, const std::string& name, QByteArray* bytes, int* fd, int64_t* usedNs)
{
    *fd = ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (*fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(*fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < (1 << 20);
    *usedNs = Nanoseconds(st.st_mtim);
    if (ok) {
        bytes->resize(static_cast<qsizetype>(st.st_size));
        qsizetype done = 0;
        while (ok && done < bytes->size()) {
            const ssize_t n = ::read(*fd, bytes->data() + done, static_cast<size_t>(bytes->size() - done));
            ok = n > 0;
            done += n > 0 ? n : 0;
        }
    }
    return ok;
}

bool WriteWhole(int folder, const std::string& name, const QByteArray& bytes)
{
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n <= 0) break;
        done += n;
    }
    const bool ok = ::close(fd) == 0 && done == bytes.size();
    if (!ok) ::unlinkat(folder, name.c_str(), 0);
    return ok;
}

struct FolderFile {
    std::string name;
    int64_t size = 0, usedNs = 0;
    bool temporary = false;
};

// The cache's own files in the folder (regular files of its names; links and anything else are
// left alone).
std::vector<FolderFile> ListFolder(int folder)
{
    std::vector<FolderFile> files;
    const int fd = ::dup(folder);
    if (fd < 0) return files;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return files;
    }
    ::rewinddir(dir);  // the copy shares the folder's position with every earlier listing
    while (const dirent* e = ::readdir(dir)) {
        const bool temporary = IsTemporaryName(e->d_name);
        if (!temporary && !IsEntryName(e->d_name)) continue;
        struct stat st {};
        if (::fstatat(folder, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        files.push_back({e->d_name, static_cast<int64_t>(st.st_size), Nanoseconds(st.st_mtim), temporary});
    }
    ::closedir(dir);
    return files;
}

// A temporary file this old belongs to a writer that was killed before it could rename it.
constexpr int64_t kStaleTemporaryNs = 10ll * 60 * 1'000'000'000;

// The folder's real size, whoever wrote it (every process that shows thumbnails writes here),
// after the temporary files of writers long gone are removed.
int64_t Survey(int folder, std::vector<FolderFile>* kept = nullptr)
{
    const int64_t now = NowNs();
    int64_t total = 0;
    for (const FolderFile& f : ListFolder(folder)) {
        if (f.temporary && now - f.usedNs > kStaleTemporaryNs && ::unlinkat(folder, f.name.c_str(), 0) == 0)
            continue;
        total += f.size;
        if (kept) kept->push_back(f);
    }
    return total;
}
}  // namespace

ThumbnailDiskFolder::ThumbnailDiskFolder(std::string folder, int64_t limit)
    : m_folder(std::move(folder)), m_limit(limit)
{
}

ThumbnailDiskFolder::~ThumbnailDiskFolder()
{
    {
        // Set under the lock, so that Run cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard<std::mutex> hold(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

std::string ThumbnailDiskFolder::FileFor(const std::string& key) const
{
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.png", static_cast<unsigned long long>(Fnv1a(SlotOf(key))));
    return name;
}

bool ThumbnailDiskFolder::Read(const std::string& key, ThumbnailPair* pair)
{
    const Folder folder(m_folder);
    if (!folder.IsOpen()) return false;
    QByteArray bytes;
    int fd = -1;
    int64_t usedNs = 0;
    bool ok = ReadWhole(folder.Fd(), FileFor(key), &bytes, &fd, &usedNs) && DecodeThumbnailFile(bytes, key, pair);
    // Used now, so pruned last; a file used within the hour is left as it is (that order is
    // fine enough, and a warm reload then writes nothing).
    if (ok && NowNs() - usedNs > kTouchAfterNs) ::futimens(fd, nullptr);
    if (fd >= 0) ::close(fd);
    return ok;
}

void ThumbnailDiskFolder::Write(const std::string& key, const ThumbnailPair& pair)
{
    bool first = false;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        first = m_jobs.empty();
        m_jobs.push_back({key, pair});
        m_lastAsked = std::chrono::steady_clock::now();
        // The thread starts with the first write, so a folder that is only read never has one.
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    }
    if (first) m_wake.notify_one();  // later ones it sees when its pause is over
}

void ThumbnailDiskFolder::WaitForWrites()
{
    std::unique_lock<std::mutex> hold(m_lock);
    m_flush = true;
    m_wake.notify_all();
    // m_jobs is already empty while the last job is being written; m_writing covers that gap. With
    // nothing asked for, the wait ends at once.
    m_idle.wait(hold, [this] { return m_jobs.empty() && !m_writing; });
    m_flush = false;
}

int64_t ThumbnailDiskFolder::Bytes()
{
    WaitForWrites();
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_bytes < 0) {
        const Folder folder(m_folder);
        m_bytes = folder.IsOpen() ? Survey(folder.Fd()) : 0;
    }
    return m_bytes;
}

void ThumbnailDiskFolder::Run()
{
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
        m_wake.wait(hold, [this] { return m_stop || !m_jobs.empty(); });
        if (m_jobs.empty()) return;  // stopping, and everything asked for is written
        while (!m_stop && !m_flush && std::chrono::steady_clock::now() - m_lastAsked < kPause)
            m_wake.wait_until(hold, m_lastAsked + kPause);
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_writing = true;
        hold.unlock();
        WriteNow(job);
        hold.lock();
        if (m_jobs.empty()) {
            hold.unlock();
            Settle();
            hold.lock();
        }
        m_writing = false;
        if (m_jobs.empty()) m_idle.notify_all();
    }
}

void ThumbnailDiskFolder::WriteNow(const Job& job)
{
    if (!m_folderMade) {
        MakeFolders(m_folder);
        m_folderMade = true;
    }
    const Folder folder(m_folder);
    if (!folder.IsOpen()) return;
    if (m_bytes < 0) m_bytes = Survey(folder.Fd());  // counted before the first new file is there
    const QByteArray bytes = EncodeThumbnailFile(job.pair, job.key);
    if (bytes.isEmpty()) return;
    const std::string name = FileFor(job.key);
    const std::string temp = name + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(m_tempCounter++);
    if (!WriteWhole(folder.Fd(), temp, bytes)) return;
    struct stat old {};
    const int64_t replaced =
        ::fstatat(folder.Fd(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode)
            ? static_cast<int64_t>(old.st_size)
            : 0;
    if (::renameat(folder.Fd(), temp.c_str(), folder.Fd(), name.c_str()) != 0) {
        ::unlinkat(folder.Fd(), temp.c_str(), 0);
        return;
    }
    m_bytes += bytes.size() - replaced;
    if (m_bytes > m_limit) Prune(folder.Fd());
}

void ThumbnailDiskFolder::Settle()
{
    // Other processes have written meanwhile: the limit is the folder's, so it is counted anew.
    const Folder folder(m_folder);
    if (folder.IsOpen() && Survey(folder.Fd()) > m_limit) Prune(folder.Fd());
    m_bytes = -1;  // the next writes count from the folder as it is then
}

void ThumbnailDiskFolder::Prune(int folder)
{
    std::vector<FolderFile> files;
    int64_t total = Survey(folder, &files);
    std::sort(files.begin(), files.end(),
              [](const FolderFile& a, const FolderFile& b) { return a.usedNs < b.usedNs; });
    // Down to three quarters of the limit, so that the next few writes do not prune again. Only
    // entries go; a temporary file is another writer's, still on its way.
    const int64_t target = m_limit / 4 * 3;
    for (const FolderFile& f : files) {
        if (total <= target) break;
        if (!f.temporary && ::unlinkat(folder, f.name.c_str(), 0) == 0) total -= f.size;
    }
    m_bytes = total;
}
