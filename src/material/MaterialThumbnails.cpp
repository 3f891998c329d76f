/*
 * Makes the big and small thumbnail of a material or of a single file. Both routes go through one
 * function that asks the shared cache first, then reads the picture once and scales it to both
 * sizes. A material tries its texture through the host, then the placeholder through the module,
 * and ends with a drawn cross, so it has pictures in every case.
 */
#include "material/MaterialThumbnails.h"

#include <QPainter>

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

// The thumbnails of the file at path as reader reads it: the cache's when the file is as it was,
// else read once and drawn at both sizes, then kept.
bool Thumbnails(ThumbnailReader reader, PictureRead read, SceneHost* host, const std::string& path,
                ThumbnailPair* pair)
{
    FileIdentity file;
    const bool known = ReadFileIdentity(path, &file);
    // The reader is part of the key, so the host's and the module's versions of one file stay
    // apart. Without an identity the cache is neither asked nor filled.
    const std::string key = known ? ThumbnailCache::Key(reader, file) : std::string();
    ThumbnailCache& cache = ThumbnailCache::Shared();
    if (known && cache.Find(key, pair)) return true;
    QImage source;
    if (!read(host, path, &source)) return false;
    const std::vector<QImage> scaled = ScalePictureArea(
        source, {QSize(kBigThumbnailEdge, kBigThumbnailEdge), QSize(kSmallThumbnailEdge, kSmallThumbnailEdge)});
    ThumbnailPair drawn{scaled[0], scaled[1]};
    // Checked before storing, so a failed scaling is not kept in the cache.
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
    // The margin is a fifth of the edge: for 100 it is 20 and the figure spans 20 to 79; for 32 it
    // is 6 and spans 6 to 25.
    const int m = edge / 5;
    p.drawRect(m, m, edge - 2 * m - 1, edge - 2 * m - 1);
    p.drawLine(m, m, edge - m - 1, edge - m - 1);
    p.drawLine(m, edge - m - 1, edge - m - 1, m);
    return img;
}

MaterialThumbnails MakeMaterialThumbnails(const MaterialRecord& material)
{
    MaterialThumbnails t;
    SceneHost* host = GetSceneHost();
    std::string folder;
    if (host && host->GetTextureFolder(&folder)) {
        ThumbnailPair pair;
        const std::string texture = TextureFilePath(folder, material.m_strTexture);
        const std::string placeholder = JoinPath(folder, kPlaceholderTexture);
        // An empty texture name and a failed host read both fall through to the placeholder.
        if (!material.m_strTexture.empty() && !texture.empty() &&
            Thumbnails(ThumbnailReader::Host, HostRead, host, texture, &pair))
            Take(pair, texture, &t);
        else if (Thumbnails(ThumbnailReader::Module, ModuleRead, host, placeholder, &pair))
            Take(pair, placeholder, &t);
    }
    // Path stays empty and drawn stays false here, which is how a caller tells these pictures from
    // real ones.
    if (!t.drawn) {
        t.big = UndrawableThumbnail(kBigThumbnailEdge);
        t.small = UndrawableThumbnail(kSmallThumbnailEdge);
    }
    return t;
}

bool MakeFileThumbnails(const std::string& path, MaterialThumbnails* t)
{
    ThumbnailPair pair;
    // ModuleRead ignores the host, so null is fine here. On failure t is left untouched.
    if (!Thumbnails(ThumbnailReader::Module, ModuleRead, nullptr, path, &pair)) return false;
    Take(pair, path, t);
    return true;
}
