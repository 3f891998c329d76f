#include "material/ThumbnailCache.h"

#include <QByteArray>
#include <cstdio>

#include "material/ThumbnailDiskFolder.h"

namespace {
int64_t PictureBytes(const QImage& image) { return static_cast<int64_t>(image.sizeInBytes()); }
}  // namespace

ThumbnailCache::ThumbnailCache(const std::string& folder, int64_t diskLimit, int64_t memoryLimit)
    : m_diskLimit(diskLimit), m_memoryLimit(memoryLimit)
{
    SetFolder(folder);
}

// Defined here because the unique_ptr needs the full ThumbnailDiskFolder type, which the header
// only declares.
ThumbnailCache::~ThumbnailCache() = default;

ThumbnailCache& ThumbnailCache::Shared()
{
    static ThumbnailCache cache(FolderFromEnvironment());
    return cache;
}

std::string ThumbnailCache::FolderFromEnvironment()
{
    // The variables' bytes as they are: a folder name is bytes, not text in any encoding, and a
    // byte that is no UTF-8 must not lead to another folder. A relative XDG_CACHE_HOME is to be
    // ignored, as if unset.
    QByteArray base = qgetenv("XDG_CACHE_HOME");
    if (!base.startsWith('/')) {
        const QByteArray home = qgetenv("HOME");
        if (home.isEmpty()) return std::string();
        base = home + "/.cache";
    }
    return (base + "/QorVexaSceneCenter/thumbnails").toStdString();
}

std::string ThumbnailCache::Key(ThumbnailReader reader, const FileIdentity& file, QRgb background,
                                const std::string& content)
{
    // The reader's line names the entry's file with the path, so each background has its own;
    // the path comes last: it is the only field that may hold any character.
    char over[16];
    std::snprintf(over, sizeof over, " over %06x", background & 0xFFFFFFu);
    return std::string(reader == ThumbnailReader::Host ? "host" : "module") + over + '\n' +
           std::to_string(file.size) + '\n' + std::to_string(file.modifiedNs) + '\n' + std::to_string(file.inode) +
           (content.empty() ? std::string() : " " + content) + '\n' + file.absolutePath;
}

bool ThumbnailCache::Find(const std::string& key, ThumbnailPair* pair)
{
    const auto it = m_byKey.find(key);
    if (it != m_byKey.end()) {
        // splice moves the node without copying it, so the iterator in m_byKey stays valid.
        m_recent.splice(m_recent.begin(), m_recent, it->second);  // now the most recent
        *pair = it->second->pair;
        return true;
    }
    if (!m_disk || !m_disk->Read(key, pair)) return false;
    Remember(key, *pair);
    return true;
}

void ThumbnailCache::Store(const std::string& key, const ThumbnailPair& pair)
{
    if (pair.big.size() != QSize(100, 100) || pair.small.size() != QSize(32, 32)) return;
    Remember(key, pair);
    if (m_disk) m_disk->Write(key, pair);
}

void ThumbnailCache::WaitForWrites()
{
    if (m_disk) m_disk->WaitForWrites();
}

void ThumbnailCache::ForgetMemory()
{
    WaitForWrites();
    m_recent.clear();
    m_byKey.clear();
    m_memoryBytes = 0;
}

void ThumbnailCache::SetFolder(const std::string& folder)
{
    ForgetMemory();
    m_disk.reset();  // finishes its writes
    m_folder = folder;
    if (!m_folder.empty()) m_disk = std::make_unique<ThumbnailDiskFolder>(m_folder, m_diskLimit);
}

int64_t ThumbnailCache::DiskBytes() { return m_disk ? m_disk->Bytes() : 0; }

void ThumbnailCache::Remember(const std::string& key, const ThumbnailPair& pair)
{
    const auto old = m_byKey.find(key);
    if (old != m_byKey.end()) {
        // The old entry goes first, so its bytes are not counted twice.
        m_memoryBytes -= old->second->bytes;
        m_recent.erase(old->second);
        m_byKey.erase(old);
    }
    Held held{key, pair, PictureBytes(pair.big) + PictureBytes(pair.small)};
    m_memoryBytes += held.bytes;
    m_recent.push_front(std::move(held));
    m_byKey[key] = m_recent.begin();
    // The newest entry stays even if it alone exceeds the limit. A 24-bit pair takes 30000 + 3072
    // = 33072 bytes, so the default 96 MiB holds 3043 of them.
    while (m_memoryBytes > m_memoryLimit && m_recent.size() > 1) {
        m_memoryBytes -= m_recent.back().bytes;
        // Must come before pop_back, since the key lives in the node being removed.
        m_byKey.erase(m_recent.back().key);
        m_recent.pop_back();
    }
}
