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

// The thumbnails of the file at path as reader reads it: the cache's when the file is as it was,
// else read once and drawn at both sizes over background, then kept.
bool Thumbnails(ThumbnailReader reader, PictureRead read, SceneHost* host, const std::string& path,
                QRgb background, ThumbnailPair* pair)
{
    FileIdentity file;
    bool known = ReadFileIdentity(path, &file);
    std::string content;
    if (known && TimeMayMissAChange(file)) {
        content = ContentDigest(path);
        known = !content.empty();
    }
    const std::string key = known ? ThumbnailCache::Key(reader, file, background, content) : std::string();
    ThumbnailCache& cache = ThumbnailCache::Shared();
    if (known && cache.Find(key, pair)) return true;
    QImage source;
    if (!read(host, path, &source)) return false;
    const std::vector<QImage> scaled = ScalePictureArea(
        source, {QSize(kBigThumbnailEdge, kBigThumbnailEdge), QSize(kSmallThumbnailEdge, kSmallThumbnailEdge)},
        background);
    ThumbnailPair drawn{scaled[0], scaled[1]};
    if (drawn.big.isNull() || drawn.small.isNull()) return false;
    if (known) cache.Store(key, drawn);
    *pair = drawn;
    return true;
}

void Take(const ThumbnailPair& pair, const std::string& path, MaterialThumbnails* t)
{
    t->big = pair.big;
    t->small = pair.small;
    t->path = path;
    t->drawn = true;
}
}  // namespace

QImage UndrawableThumbnail(int edge)
{
    QImage img(edge, edge, QImage::Format_RGB888);
    img.fill(QColor(0xD8, 0xD8, 0xD8));
    QPainter p(&img);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), edge >= 64 ? 3 : 1));
    const int m = edge / 5;
    p.drawRect(m, m, edge - 2 * m - 1, edge - 2 * m - 1);
    p.drawLine(m, m, edge - m - 1, edge - m - 1);
    p.drawLine(m, edge - m - 1, edge - m - 1, m);
    return img;
}

MaterialThumbnails MakeMaterialThumbnails(const MaterialRecord& material, QRgb background)
{
    MaterialThumbnails t;
    SceneHost* host = GetSceneHost();
    std::string folder;
    if (host && host->GetTextureFolder(&folder)) {
        ThumbnailPair pair;
        const std::string texture = TextureFilePath(folder, material.m_strTexture);
        const std::string placeholder = JoinPath(folder, kPlaceholderTexture);
        if (!material.m_strTexture.empty() && !texture.empty() &&
            Thumbnails(ThumbnailReader::Host, HostRead, host, texture, background, &pair))
            Take(pair, texture, &t);
        else if (Thumbnails(ThumbnailReader::Module, ModuleRead, host, placeholder, background, &pair))
            Take(pair, placeholder, &t);
    }
    if (!t.drawn) {
        t.big = UndrawableThumbnail(kBigThumbnailEdge);
        t.small = UndrawableThumbnail(kSmallThumbnailEdge);
    }
    return t;
}

bool MakeFileThumbnails(const std::string& path, MaterialThumbnails* t, QRgb background)
{
    ThumbnailPair pair;
    if (!Thumbnails(ThumbnailReader::Module, ModuleRead, nullptr, path, background, &pair)) return false;
    Take(pair, path, t);
    return true;
}
