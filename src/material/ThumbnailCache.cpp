#include "material/ThumbnailCache.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>
#include <vector>

namespace {
constexpr int kBigEdge = 100, kSmallEdge = 32;
const char* const kKeyText = "QorVexaThumbnailKey";
// zlib's fastest level: the files stay small and writing them costs little beside a decode.
constexpr int kPngQuality = 80;

int64_t PictureBytes(const QImage& image) { return static_cast<int64_t>(image.sizeInBytes()); }

uint64_t Fnv1a(const std::string& text)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

QString Native(const std::string& utf8) { return QString::fromStdString(utf8); }

// The key's reader and path, which name its file: a changed picture replaces its entry.
std::string SlotOf(const std::string& key)
{
    size_t at = 0;
    for (int field = 0; field < 4 && at != std::string::npos; ++field) at = key.find('\n', at + 1);
    const std::string reader = key.substr(0, key.find('\n'));
    return at == std::string::npos ? key : reader + '\n' + key.substr(at + 1);
}
}  // namespace

ThumbnailCache::ThumbnailCache(std::string folder, int64_t diskLimit, int64_t memoryLimit)
    : m_folder(std::move(folder)), m_diskLimit(diskLimit), m_memoryLimit(memoryLimit)
{
}

ThumbnailCache& ThumbnailCache::Shared()
{
    static ThumbnailCache cache(FolderFromEnvironment());
    return cache;
}

std::string ThumbnailCache::FolderFromEnvironment()
{
    // A relative XDG_CACHE_HOME is to be ignored, as if unset.
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty()) return std::string();
        base = home + QStringLiteral("/.cache");
    }
    return (base + QStringLiteral("/QorVexaSceneCenter/thumbnails")).toStdString();
}

std::string ThumbnailCache::Key(ThumbnailReader reader, const FileIdentity& file)
{
    // The path comes last: it is the only field that may hold any character.
    return std::string(reader == ThumbnailReader::Host ? "host" : "module") + '\n' + std::to_string(file.size) +
           '\n' + std::to_string(file.modifiedNs) + '\n' + std::to_string(file.inode) + '\n' + file.absolutePath;
}

bool ThumbnailCache::Find(const std::string& key, ThumbnailPair* pair)
{
    const auto it = m_byKey.find(key);
    if (it != m_byKey.end()) {
        m_recent.splice(m_recent.begin(), m_recent, it->second);  // now the most recent
        *pair = it->second->pair;
        return true;
    }
    if (!ReadFile(key, pair)) return false;
    Remember(key, *pair);
    return true;
}

void ThumbnailCache::Store(const std::string& key, const ThumbnailPair& pair)
{
    if (pair.big.size() != QSize(kBigEdge, kBigEdge) || pair.small.size() != QSize(kSmallEdge, kSmallEdge)) return;
    Remember(key, pair);
    WriteFile(key, pair);
}

void ThumbnailCache::ForgetMemory()
{
    m_recent.clear();
    m_byKey.clear();
    m_memoryBytes = 0;
}

void ThumbnailCache::SetFolder(std::string folder)
{
    ForgetMemory();
    m_folder = std::move(folder);
    m_diskBytes = -1;
    m_folderMade = false;
}

int64_t ThumbnailCache::DiskBytes()
{
    CountDisk();
    return m_diskBytes;
}

void ThumbnailCache::Remember(const std::string& key, const ThumbnailPair& pair)
{
    const auto old = m_byKey.find(key);
    if (old != m_byKey.end()) {
        m_memoryBytes -= old->second->bytes;
        m_recent.erase(old->second);
        m_byKey.erase(old);
    }
    Held held{key, pair, PictureBytes(pair.big) + PictureBytes(pair.small)};
    m_memoryBytes += held.bytes;
    m_recent.push_front(std::move(held));
    m_byKey[key] = m_recent.begin();
    while (m_memoryBytes > m_memoryLimit && m_recent.size() > 1) {
        m_memoryBytes -= m_recent.back().bytes;
        m_byKey.erase(m_recent.back().key);
        m_recent.pop_back();
    }
}

std::string ThumbnailCache::FilePathFor(const std::string& key) const
{
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.png", static_cast<unsigned long long>(Fnv1a(SlotOf(key))));
    return m_folder + "/" + name;
}

bool ThumbnailCache::ReadFile(const std::string& key, ThumbnailPair* pair)
{
    if (m_folder.empty()) return false;
    const std::string path = FilePathFor(key);
    QImageReader reader(Native(path), "png");
    QImage both;
    if (!reader.read(&both) || both.size() != QSize(kBigEdge + kSmallEdge, kBigEdge)) return false;
    // Another key in this file (another state of the picture, or two paths sharing a name).
    if (both.text(QLatin1String(kKeyText)) != QLatin1String(QByteArray::fromStdString(key).toBase64())) return false;
    both = both.convertToFormat(QImage::Format_RGB888);
    pair->big = both.copy(0, 0, kBigEdge, kBigEdge);
    pair->small = both.copy(kBigEdge, 0, kSmallEdge, kSmallEdge);
    ::utime(path.c_str(), nullptr);  // used now: pruned last
    return true;
}

void ThumbnailCache::WriteFile(const std::string& key, const ThumbnailPair& pair)
{
    if (m_folder.empty()) return;
    if (!m_folderMade) m_folderMade = QDir().mkpath(Native(m_folder));
    if (!m_folderMade) return;

    QImage both(kBigEdge + kSmallEdge, kBigEdge, QImage::Format_RGB888);
    both.fill(Qt::black);
    const QImage big = pair.big.convertToFormat(QImage::Format_RGB888);
    const QImage small = pair.small.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < kBigEdge; ++y) {
        std::memcpy(both.scanLine(y), big.constScanLine(y), kBigEdge * 3);
        if (y < kSmallEdge) std::memcpy(both.scanLine(y) + kBigEdge * 3, small.constScanLine(y), kSmallEdge * 3);
    }
    both.setText(QLatin1String(kKeyText), QLatin1String(QByteArray::fromStdString(key).toBase64()));
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(kPngQuality);
        if (!writer.write(both)) return;
    }

    // Written beside its place under a name of its own, then renamed over it: a reader sees the
    // old file or the new one, never half of one.
    CountDisk();  // before the new file is there
    const std::string path = FilePathFor(key);
    const std::string temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(m_tempCounter++);
    {
        QFile out(Native(temp));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
            out.close();
            QFile::remove(Native(temp));
            return;
        }
    }
    struct stat old {};
    const int64_t replaced = ::stat(path.c_str(), &old) == 0 ? static_cast<int64_t>(old.st_size) : 0;
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        QFile::remove(Native(temp));
        return;
    }
    m_diskBytes += bytes.size() - replaced;
    if (m_diskBytes > m_diskLimit) Prune();
}

void ThumbnailCache::CountDisk()
{
    if (m_diskBytes >= 0) return;
    m_diskBytes = 0;
    if (m_folder.empty()) return;
    const QFileInfoList files = QDir(Native(m_folder)).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& f : files) m_diskBytes += f.size();
}

void ThumbnailCache::Prune()
{
    struct File {
        std::string path;
        int64_t size, usedNs;
    };
    std::vector<File> files;
    int64_t total = 0;
    for (const QFileInfo& f : QDir(Native(m_folder)).entryInfoList(QDir::Files | QDir::Hidden)) {
        const std::string path = f.absoluteFilePath().toStdString();
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) continue;
        files.push_back({path, static_cast<int64_t>(st.st_size),
                         static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec});
        total += files.back().size;
    }
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.usedNs < b.usedNs; });
    // Down to three quarters of the limit, so that the next few writes do not prune again.
    const int64_t target = m_diskLimit / 4 * 3;
    for (const File& f : files) {
        if (total <= target) break;
        if (std::remove(f.path.c_str()) == 0) total -= f.size;
    }
    m_diskBytes = total;
}
