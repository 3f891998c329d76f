// The material list's thumbnails: where a material's picture comes from, and how its 100 x 100
// and 32 x 32 thumbnails are made (both from one read of the picture, each area-averaged and
// squeezed to a square). Thumbnails made once are kept (ThumbnailCache) and a file read again
// only when it changed.
#pragma once

#include <QImage>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "material/ThumbnailFile.h"
#include "qorvexa/SceneHost.h"

constexpr int kBigThumbnailEdge = 100;
constexpr int kSmallThumbnailEdge = 32;

// The picture of a material that cannot be drawn at all (texture and placeholder unreadable),
// so that it keeps its place in the list: a grey square with a cross.
QImage UndrawableThumbnail(int edge);

struct MaterialThumbnails {
    QImage big, small;
    std::string path;  // the file behind the thumbnails; empty when undrawable
    bool drawn = false;
};
// Both thumbnails of one material: of its texture as the host reads it, else of the placeholder
// "default.jpg" of the texture folder read by the module. A texture above the pixel budget is
// refused unread. Undrawable pictures when neither can be read. A picture with alpha is laid
// over background, the colour the list shows beneath its pictures (white by default).
MaterialThumbnails MakeMaterialThumbnails(SceneHost* host, const MaterialRecord& material,
                                          QRgb background = 0xFFFFFFFF);

// MakeMaterialThumbnails in three steps, so that a list of materials can draw one material's
// thumbnails on another thread while the host reads the next picture: Begin does all that asks
// the host (and the cache), Draw the scaling (any thread), Finish keeps what was drawn in the
// cache or, where it could not be drawn, falls back as MakeMaterialThumbnails does. The three in
// a row are MakeMaterialThumbnails: the same host calls, in the same order, the same pixels.
struct PendingThumbnails {
    MaterialThumbnails thumbnails;  // the result, when source is null
    QImage source;                  // the picture as read, to be drawn
    QRgb background = 0xFFFFFFFF;
    std::string key;  // the cache's key for what is drawn; empty: not kept
    bool fromTexture = false;
    std::string placeholder;  // where a texture that cannot be drawn falls back to
    bool NeedsDrawing() const { return !source.isNull(); }
};
// beforeLookup(key) is called before the cache is asked for key: a list drawing a material
// meanwhile finishes it there when it has the same key, so that it is found, not read again.
PendingThumbnails BeginMaterialThumbnails(SceneHost* host, const MaterialRecord& material, QRgb background,
                                          const std::function<void(const std::string&)>& beforeLookup = {});
// The two thumbnails of a picture read; either is null when it could not be drawn.
ThumbnailPair DrawThumbnails(const QImage& source, QRgb background);
MaterialThumbnails FinishMaterialThumbnails(PendingThumbnails& pending, const ThumbnailPair& drawn);

// Draws pictures in the order given on a thread of its own (DrawThumbnails), at most kDepth
// given and not yet taken. It is waited for when destroyed (what it has not begun is dropped),
// so it never outlives what it was given.
class ThumbnailDrawer {
public:
    static constexpr size_t kDepth = 2;

    ThumbnailDrawer();
    ~ThumbnailDrawer();
    ThumbnailDrawer(const ThumbnailDrawer&) = delete;
    ThumbnailDrawer& operator=(const ThumbnailDrawer&) = delete;
    // Given and not yet taken.
    size_t Count() const { return m_given; }
    // Starts drawing source after those given before; Count() must be below kDepth.
    void Draw(const QImage& source, QRgb background);
    // Whether the oldest picture given is drawn (Take would not wait).
    bool OldestDrawn();
    // Waits for the oldest picture given and hands its drawing over.
    ThumbnailPair Take();

private:
    struct Job {
        QImage source;
        QRgb background;
    };
    void Run();
    std::mutex m_lock;
    std::condition_variable m_wake, m_done;
    std::deque<Job> m_jobs;
    std::deque<ThumbnailPair> m_drawn;
    bool m_stop = false;
    size_t m_given = 0;  // the caller's own
    std::thread m_thread;
};

// Both thumbnails from the file at path read by the module (no host read, no placeholder).
bool MakeFileThumbnails(const std::string& path, MaterialThumbnails* thumbnails, QRgb background = 0xFFFFFFFF);
