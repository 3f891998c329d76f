// The thumbnails already made, kept for the life of the process and on disk, so that a reload,
// the first opening after a restart and a modify to a picture seen before read no texture again.
//
// An entry is keyed by the reader that read the picture (the host's or the module's: the host may
// read what the module cannot) and the file's identity: absolute path, size, modification time
// in nanoseconds and inode; and, where the file's time cannot tell a change (a file system of
// whole seconds, or a file written just now, which may be written again within the same tick),
// a digest of its bytes. A file changed in any of these is read again. A picture with alpha is
// drawn over the view's background, which the key names too.
//
// On disk: $XDG_CACHE_HOME/QorVexaSceneCenter/thumbnails/ (~/.cache when unset), one PNG per
// reader and path (ThumbnailFile.h); a file that cannot be read or carries another key is ignored
// and rebuilt (ThumbnailDiskFolder.h).
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "material/ThumbnailFile.h"
#include "platform/FileIdentity.h"

class ThumbnailDiskFolder;

enum class ThumbnailReader { Host, Module };

class ThumbnailCache {
public:
    static constexpr int64_t kDefaultDiskLimit = 128ll * 1024 * 1024;
    static constexpr int64_t kDefaultMemoryLimit = 96ll * 1024 * 1024;

    // folder: where the files go (native); empty: memory only.
    explicit ThumbnailCache(const std::string& folder, int64_t diskLimit = kDefaultDiskLimit,
                            int64_t memoryLimit = kDefaultMemoryLimit);
    ~ThumbnailCache();
    // The module's cache, in the folder the environment names when it is first used.
    static ThumbnailCache& Shared();
    // The folder for the environment as it is now.
    static std::string FolderFromEnvironment();

    // background: what a picture with alpha was laid over; content: a digest of the file's bytes
    // where its identity alone cannot tell a change (empty where it can).
    static std::string Key(ThumbnailReader reader, const FileIdentity& file, QRgb background = 0xFFFFFFFF,
                           const std::string& content = std::string());
    // Both thumbnails of key from memory, else from disk (then kept in memory too).
    bool Find(const std::string& key, ThumbnailPair* pair);
    // Kept in memory at once and written to disk soon after.
    void Store(const std::string& key, const ThumbnailPair& pair);
    // Lets the disk writes asked for so far finish.
    void WaitForWrites();
    // Forgets what is held in memory once the disk has every entry, as a new process would start.
    void ForgetMemory();
    // Uses another folder from now on (memory is forgotten with it).
    void SetFolder(const std::string& folder);
    const std::string& Folder() const { return m_folder; }
    // The folder's size as this cache counts it.
    int64_t DiskBytes();

private:
    struct Held {
        std::string key;
        ThumbnailPair pair;
        int64_t bytes = 0;
    };
    void Remember(const std::string& key, const ThumbnailPair& pair);

    std::string m_folder;
    int64_t m_diskLimit, m_memoryLimit;
    std::unique_ptr<ThumbnailDiskFolder> m_disk;
    int64_t m_memoryBytes = 0;
    std::list<Held> m_recent;  // most recently used first
    std::unordered_map<std::string, std::list<Held>::iterator> m_byKey;
};
