#include "material/MaterialThumbnails.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QPainter>
#include <cstdlib>

#include "frame/ModuleState.h"
#include "material/TextureFiles.h"
#include "material/ThumbnailCache.h"
#include "platform/FileIdentity.h"
#include "platform/FileOps.h"
#include "platform/Picture.h"
#include "platform/ReducedPictureRead.h"

namespace {
using PictureRead = bool (*)(SceneHost* host, const std::string& path, QImage* picture);

bool HostRead(SceneHost* host, const std::string& path, QImage* picture)
{
    QSize announced;
    // A size that cannot be peeked does not block the read; the check after loading then applies
    // the budget to the real size.
    if (PeekPictureSize(path, &announced) && !WithinPixelBudget(announced)) return false;
    QImage read;
    if (!host->LoadTextureImage(path, &read, 1) || read.isNull() || !WithinPixelBudget(read.size())) return false;
    *picture = read;
    return true;
}

bool ModuleRead(SceneHost*, const std::string& path, QImage* picture)
{
    // Decoded no larger than the big thumbnail needs.
    return LoadPictureReduced(path, kBigThumbnailEdge, picture);
}

// Whether a file's time may miss a rewrite of the same size: a time of whole seconds (a file
// system that keeps no finer ones), or one so recent that the file may be written again within
// the same tick of the file system's clock.
bool TimeMayMissAChange(const FileIdentity& file)
{
    constexpr int64_t kSecond = 1'000'000'000;
    const int64_t now = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
    return file.modifiedNs % kSecond == 0 || std::abs(now - file.modifiedNs) < 2 * kSecond;
}

// A digest of the file's bytes; empty when it cannot be read.
std::string ContentDigest(const std::string& path)
{
    QFile f(NativePath(path));
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !digest.addData(&f)) return std::string();
    return digest.result().toHex().toStdString();
}

void Take(const ThumbnailPair& pair, const std::string& path, MaterialThumbnails* t)
{
    t->big = pair.big;
    t->small = pair.small;
    t->path = path;
    t->drawn = true;
}

void Undrawable(MaterialThumbnails* t)
{
    t->big = UndrawableThumbnail(kBigThumbnailEdge);
    t->small = UndrawableThumbnail(kSmallThumbnailEdge);
}

// The first step of the thumbnails of the file at path as reader reads it: the cache's when the
// file is as it was, else the picture read once, to be drawn at both sizes over background and
// kept under the key. False when it cannot be read (pending is left as it was).
bool Prepare(ThumbnailReader reader, PictureRead read, SceneHost* host, const std::string& path, QRgb background,
             const std::function<void(const std::string&)>& beforeLookup, PendingThumbnails* pending)
{
    FileIdentity file;
    bool known = ReadFileIdentity(path, &file);
    std::string content;
    if (known && TimeMayMissAChange(file)) {
        content = ContentDigest(path);
        known = !content.empty();
    }
    const std::string key = known ? ThumbnailCache::Key(reader, file, background, content) : std::string();
    ThumbnailPair pair;
    if (known) {
        if (beforeLookup) beforeLookup(key);
        if (ThumbnailCache::Shared().Find(key, &pair)) {
            Take(pair, path, &pending->thumbnails);
            pending->source = QImage();
            return true;
        }
    }
    QImage source;
    if (!read(host, path, &source)) return false;
    pending->source = source;
    pending->background = background;
    pending->key = key;
    pending->thumbnails.path = path;
    return true;
}

// What was drawn, kept in the cache; false when it could not be drawn.
bool Keep(PendingThumbnails& pending, const ThumbnailPair& drawn)
{
    pending.source = QImage();
    if (drawn.big.isNull() || drawn.small.isNull()) return false;
    if (!pending.key.empty()) ThumbnailCache::Shared().Store(pending.key, drawn);
    Take(drawn, pending.thumbnails.path, &pending.thumbnails);
    return true;
}

// The thumbnails of the file at path as reader reads it, all three steps at once.
bool Thumbnails(ThumbnailReader reader, PictureRead read, SceneHost* host, const std::string& path,
                QRgb background, MaterialThumbnails* t)
{
    PendingThumbnails pending;
    if (!Prepare(reader, read, host, path, background, {}, &pending)) return false;
    if (pending.NeedsDrawing() && !Keep(pending, DrawThumbnails(pending.source, background))) return false;
    *t = pending.thumbnails;
    return true;
}
}  // namespace

QImage UndrawableThumbnail(int edge)
{
    QImage img(edge, edge, QImage::Format_RGB888);
    img.fill(QColor(0xD8, 0xD8, 0xD8));
    QPainter p(&img);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), edge >= 64 ? 3 : 1));
    // The margin is a fifth of the edge: for 100 it is 20 and the figure spans 20 to 79; for 32 it
    // is 6 and spans 6 to 25.
    const int m = edge / 5;
    p.drawRect(m, m, edge - 2 * m - 1, edge - 2 * m - 1);
    p.drawLine(m, m, edge - m - 1, edge - m - 1);
    p.drawLine(m, edge - m - 1, edge - m - 1, m);
    return img;
}

PendingThumbnails BeginMaterialThumbnails(SceneHost* host, const MaterialRecord& material, QRgb background,
                                          const std::function<void(const std::string&)>& beforeLookup)
{
    PendingThumbnails pending;
    pending.background = background;
    std::string folder;
    if (host && host->GetTextureFolder(&folder)) {
        const std::string texture = TextureFilePath(folder, material.m_strTexture);
        pending.placeholder = JoinPath(folder, kPlaceholderTexture);
        if (!material.m_strTexture.empty() && !texture.empty() &&
            Prepare(ThumbnailReader::Host, HostRead, host, texture, background, beforeLookup, &pending)) {
            pending.fromTexture = true;
            return pending;
        }
        if (Prepare(ThumbnailReader::Module, ModuleRead, host, pending.placeholder, background, beforeLookup,
                    &pending))
            return pending;
    }
    Undrawable(&pending.thumbnails);
    return pending;
}

ThumbnailPair DrawThumbnails(const QImage& source, QRgb background)
{
    const std::vector<QImage> scaled = ScalePictureArea(
        source, {QSize(kBigThumbnailEdge, kBigThumbnailEdge), QSize(kSmallThumbnailEdge, kSmallThumbnailEdge)},
        background);
    return ThumbnailPair{scaled[0], scaled[1]};
}

MaterialThumbnails FinishMaterialThumbnails(PendingThumbnails& pending, const ThumbnailPair& drawn)
{
    if (pending.NeedsDrawing() && !Keep(pending, drawn)) {
        // A texture that cannot be drawn shows the placeholder, as one that cannot be read.
        pending.thumbnails = MaterialThumbnails();
        if (!pending.fromTexture || !Thumbnails(ThumbnailReader::Module, ModuleRead, nullptr, pending.placeholder,
                                                pending.background, &pending.thumbnails))
            Undrawable(&pending.thumbnails);
    }
    return pending.thumbnails;
}

MaterialThumbnails MakeMaterialThumbnails(SceneHost* host, const MaterialRecord& material, QRgb background)
{
    PendingThumbnails pending = BeginMaterialThumbnails(host, material, background);
    ThumbnailPair drawn;
    if (pending.NeedsDrawing()) drawn = DrawThumbnails(pending.source, background);
    return FinishMaterialThumbnails(pending, drawn);
}

bool MakeFileThumbnails(const std::string& path, MaterialThumbnails* t, QRgb background)
{
    return Thumbnails(ThumbnailReader::Module, ModuleRead, nullptr, path, background, t);
}

ThumbnailDrawer::ThumbnailDrawer() : m_thread([this] { Run(); }) {}

ThumbnailDrawer::~ThumbnailDrawer()
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void ThumbnailDrawer::Draw(const QImage& source, QRgb background)
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_jobs.push_back(Job{source, background});
    }
    ++m_given;
    m_wake.notify_one();
}

bool ThumbnailDrawer::OldestDrawn()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return !m_drawn.empty();
}

ThumbnailPair ThumbnailDrawer::Take()
{
    std::unique_lock<std::mutex> hold(m_lock);
    m_done.wait(hold, [this] { return !m_drawn.empty(); });
    ThumbnailPair drawn = std::move(m_drawn.front());
    m_drawn.pop_front();
    --m_given;
    return drawn;
}

void ThumbnailDrawer::Run()
{
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
        m_wake.wait(hold, [this] { return m_stop || !m_jobs.empty(); });
        if (m_stop) return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        hold.unlock();
        ThumbnailPair drawn = DrawThumbnails(job.source, job.background);
        job.source = QImage();
        hold.lock();
        m_drawn.push_back(std::move(drawn));
        m_done.notify_one();
    }
}
