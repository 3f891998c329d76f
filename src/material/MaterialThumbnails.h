// The material list's thumbnails: where a material's picture comes from, and how a 100 x 100 or
// 32 x 32 thumbnail is made from it (area-averaged, squeezed to a square, then written to the
// host's temporary picture file and read back).
#pragma once

#include <QImage>
#include <string>

#include "qorvexa/SceneHost.h"

constexpr int kBigThumbnailEdge = 100;
constexpr int kSmallThumbnailEdge = 32;

// The material's picture: its texture as the host reads it, else the placeholder "default.jpg"
// of the texture folder read by the module. path tells which file it came from. A texture above
// the pixel budget is refused unread. False when neither can be read.
bool ReadMaterialPicture(const MaterialRecord& material, QImage* picture, std::string* path);
// The thumbnail of edge x edge; null for a null source.
QImage MakeThumbnail(const QImage& source, int edge);
// The picture of a material that cannot be drawn at all (texture and placeholder unreadable),
// so that it keeps its place in the list: a grey square with a cross.
QImage UndrawableThumbnail(int edge);

struct MaterialThumbnails {
    QImage big, small;
    std::string path;  // the file behind the big thumbnail; empty when undrawable
    bool drawn = false;
};
// Both thumbnails of one material, reading its picture once for each as the list always has.
MaterialThumbnails MakeMaterialThumbnails(const MaterialRecord& material);
// Both thumbnails from the file at path read by the module (no host read, no placeholder).
bool MakeFileThumbnails(const std::string& path, MaterialThumbnails* thumbnails);
