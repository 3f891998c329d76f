// The material list's thumbnails: where a material's picture comes from, and how its 100 x 100
// and 32 x 32 thumbnails are made (both from one read of the picture, each area-averaged and
// squeezed to a square). Thumbnails made once are kept (ThumbnailCache) and a file read again
// only when it changed.
#pragma once

#include <QImage>
#include <string>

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
MaterialThumbnails MakeMaterialThumbnails(const MaterialRecord& material, QRgb background = 0xFFFFFFFF);
// Both thumbnails from the file at path read by the module (no host read, no placeholder).
bool MakeFileThumbnails(const std::string& path, MaterialThumbnails* thumbnails, QRgb background = 0xFFFFFFFF);
