// The thumbnail cache's folder on disk: entries read on the caller's thread, written by a thread
// of its own so that a reload never waits for the disk. That thread waits for a pause in the
// writes asked for (a reload asks for one per material), so that it does not compete with the
// reload for the machine and the list is shown first. Each write goes to a temporary name
// beside its place and is renamed over it: a reader sees the old file or the new one, never
// half of one. The folder is pruned, least recently used first, when it grows past its limit:
// after each run of writes by its size on disk, which other processes' writes share.
//
// The folder and its entries are never reached through a link, an entry is opened without
// waiting and read only if it is a regular file, and only the files of the cache's own names
// are ever counted or removed, so that a link or a user's file in the folder is left alone.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "material/ThumbnailFile.h"

class ThumbnailDiskFolder {
public:
    ThumbnailDiskFolder(std::string folder, int64_t limit);
    ~ThumbnailDiskFolder();  // finishes the writes asked for
    ThumbnailDiskFolder(const ThumbnailDiskFolder&) = delete;
    ThumbnailDiskFolder& operator=(const ThumbnailDiskFolder&) = delete;

    // The entry of key; false when there is none, it cannot be read or it holds another key.
    bool Read(const std::string& key, ThumbnailPair* pair);
    void Write(const std::string& key, const ThumbnailPair& pair);
    // Writes what was asked for at once (no waiting for a pause) and returns when it is done.
    void WaitForWrites();
    // The folder's size as counted after the writes so far.
    int64_t Bytes();

private:
    struct Job {
        std::string key;
        ThumbnailPair pair;
    };
    std::string FileFor(const std::string& key) const;  // the entry's name in the folder
    void Run();
    void WriteNow(const Job& job);
    // After the last write asked for: the folder pruned to its limit as it really is.
    void Settle();
    void Prune(int folder);  // the folder's descriptor

    const std::string m_folder;  // native
    const int64_t m_limit;
    std::mutex m_lock;
    std::condition_variable m_wake, m_idle;
    std::deque<Job> m_jobs;
    bool m_writing = false, m_stop = false, m_flush = false;
    std::chrono::steady_clock::time_point m_lastAsked;
    std::thread m_thread;
    // The writer's own (m_bytes also read under m_lock once idle).
    int64_t m_bytes = -1;  // -1: not counted yet
    bool m_folderMade = false;
    unsigned m_tempCounter = 0;
};
