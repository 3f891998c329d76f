/*
 * Stores each thumbnail pair as one file, named by a hash of reader and path. Write only appends a
 * job to m_jobs under m_lock and starts the thread if there is none; Run takes the jobs in order
 * and calls WriteNow with the lock released. WaitForWrites sets m_flush to skip the pause and
 * sleeps on m_idle until the queue is empty and no job is in progress. The file's modification
 * time doubles as its time of last use, which Read refreshes and Prune sorts by.
 */
#include "material/ThumbnailDiskFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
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

bool MakeFolders(const std::string& folder)
{
    // Creates one level after the other: "/a/b" makes "/a", then "/a/b". The search starts at 1 to
    // pass over the leading slash.
    for (size_t at = 1; at != std::string::npos; ++at) {
        at = folder.find('/', at);
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (at == std::string::npos) break;
    }
    // EEXIST is also what mkdir reports for a plain file of that name, so the last word is whether
    // the full path is a directory.
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int64_t Nanoseconds(const struct timespec& t)
{
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// usedNs: the file's modification time, which tells when it was last used.
bool ReadWhole(const std::string& path, QByteArray* bytes, int64_t* usedNs)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // Anything that is not a regular file under 1 MiB is refused before memory is set aside for
    // it.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < (1 << 20);
    *usedNs = Nanoseconds(st.st_mtim);
    if (ok) {
        bytes->resize(static_cast<qsizetype>(st.st_size));
        qsizetype done = 0;
        while (ok && done < bytes->size()) {
            const ssize_t n = ::read(fd, bytes->data() + done, static_cast<size_t>(bytes->size() - done));
            // A read of 0 bytes means the file became shorter since fstat; that counts as a
            // failure, not as a short entry.
            ok = n > 0;
            done += n > 0 ? n : 0;
        }
    }
    ::close(fd);
    return ok;
}

bool WriteWhole(const std::string& path, const QByteArray& bytes)
{
    // O_EXCL makes an existing file of this name an error instead of writing into it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n <= 0) break;
        done += n;
    }
    // The result of close counts too, because some file systems report a failed write only there.
    // A partial file is removed.
    const bool ok = ::close(fd) == 0 && done == bytes.size();
    if (!ok) ::unlink(path.c_str());
    return ok;
}

struct FolderFile {
    std::string path;
    int64_t size = 0, usedNs = 0;
};

// Lists regular files of any name, so a leftover temporary file is counted and pruned like an
// entry. A folder that cannot be opened gives an empty list.
std::vector<FolderFile> ListFolder(const std::string& folder)
{
    std::vector<FolderFile> files;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return files;
    while (const dirent* e = ::readdir(dir)) {
        const std::string path = folder + "/" + e->d_name;
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        files.push_back({path, static_cast<int64_t>(st.st_size), Nanoseconds(st.st_mtim)});
    }
    ::closedir(dir);
    return files;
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
    return m_folder + "/" + name;
}

// Takes no lock and does not look at m_jobs: an entry still waiting to be written is a miss here.
bool ThumbnailDiskFolder::Read(const std::string& key, ThumbnailPair* pair)
{
    const std::string path = FileFor(key);
    QByteArray bytes;
    int64_t usedNs = 0;
    if (!ReadWhole(path, &bytes, &usedNs) || !DecodeThumbnailFile(bytes, key, pair)) return false;
    // Used now, so pruned last; a file used within the hour is left as it is (that order is
    // fine enough, and a warm reload then writes nothing).
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    if (Nanoseconds(now) - usedNs > kTouchAfterNs) ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
    return true;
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
    // Still negative when no write has counted the folder, for example when it has only been read.
    if (m_bytes < 0) {
        m_bytes = 0;
        for (const FolderFile& f : ListFolder(m_folder)) m_bytes += f.size;
    }
    return m_bytes;
}

void ThumbnailDiskFolder::Run()
{
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
        m_wake.wait(hold, [this] { return m_stop || !m_jobs.empty(); });
        // A stop with jobs left goes on below and writes them all, without the pause.
        if (m_jobs.empty()) return;  // stopping, and everything asked for is written
        // Each Write moves m_lastAsked, so requests at 0, 100 and 200 ms start the writing at 350
        // ms. The loop tests again after every wake-up, since m_lastAsked may have moved
        // meanwhile.
        while (!m_stop && !m_flush && std::chrono::steady_clock::now() - m_lastAsked < kPause)
            m_wake.wait_until(hold, m_lastAsked + kPause);
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Set before the lock is released, or WaitForWrites could return with this job not yet on
        // disk.
        m_writing = true;
        hold.unlock();
        WriteNow(job);
        hold.lock();
        m_writing = false;
        if (m_jobs.empty()) m_idle.notify_all();
    }
}

void ThumbnailDiskFolder::WriteNow(const Job& job)
{
    // When the folder cannot be made this job is dropped, and the next one tries again.
    if (!m_folderMade) m_folderMade = MakeFolders(m_folder);
    if (!m_folderMade) return;
    if (m_bytes < 0) {  // counted before the first new file is there
        int64_t total = 0;
        for (const FolderFile& f : ListFolder(m_folder)) total += f.size;
        m_bytes = total;
    }
    const QByteArray bytes = EncodeThumbnailFile(job.pair, job.key);
    if (bytes.isEmpty()) return;
    const std::string path = FileFor(job.key);
    // Process id and counter keep the temporary names of several processes in one folder apart.
    const std::string temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(m_tempCounter++);
    if (!WriteWhole(temp, bytes)) return;
    struct stat old {};
    // A replaced file's size is taken off again: 40100 bytes over an old 40000 add only 100 to
    // m_bytes.
    const int64_t replaced = ::stat(path.c_str(), &old) == 0 ? static_cast<int64_t>(old.st_size) : 0;
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return;
    }
    m_bytes += bytes.size() - replaced;
    if (m_bytes > m_limit) Prune();
}

void ThumbnailDiskFolder::Prune()
{
    std::vector<FolderFile> files = ListFolder(m_folder);
    std::sort(files.begin(), files.end(),
              [](const FolderFile& a, const FolderFile& b) { return a.usedNs < b.usedNs; });
    int64_t total = 0;
    for (const FolderFile& f : files) total += f.size;
    // Down to three quarters of the limit, so that the next few writes do not prune again.
    const int64_t target = m_limit / 4 * 3;
    for (const FolderFile& f : files) {
        if (total <= target) break;
        // Only a file that was really removed lowers the total. The fresh listing also brings
        // m_bytes in line with what other processes added or deleted.
        if (::unlink(f.path.c_str()) == 0) total -= f.size;
    }
    m_bytes = total;
}
