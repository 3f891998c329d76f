#include "material/MaterialThumbnails.h"

#include <QPainter>

#include "frame/ModuleState.h"
#include "material/TextureFiles.h"
#include "platform/FileOps.h"
#include "platform/Picture.h"

bool ReadMaterialPicture(const MaterialRecord& material, QImage* picture, std::string* path)
{
    SceneHost* host = GetSceneHost();
    if (!host) return false;
    std::string folder;
    if (!host->GetTextureFolder(&folder)) return false;
    const std::string texture = TextureFilePath(folder, material.m_strTexture);
    if (!texture.empty()) {
        QSize announced;
        const bool tooLarge = PeekPictureSize(texture, &announced) && !WithinPixelBudget(announced);
        QImage read;
        if (!tooLarge && host->LoadTextureImage(texture, &read, 1) && !read.isNull() &&
            WithinPixelBudget(read.size())) {
            *picture = read;
            *path = texture;
            return true;
        }
    }
    const std::string placeholder = JoinPath(folder, kPlaceholderTexture);
    if (!LoadPicture(placeholder, picture)) return false;
    *path = placeholder;
    return true;
}

QImage MakeThumbnail(const QImage& source, int edge)
{
    QImage thumbnail = ScalePictureArea(source, edge, edge);
    if (thumbnail.isNull()) return thumbnail;
    // The host hands out a file for each picture; what comes back from it is what is shown.
    if (SceneHost* host = GetSceneHost()) {
        const std::string temp = host->GetTempImagePath(std::string());
        QImage back;
        if (!temp.empty() && SavePicture(thumbnail, temp) && LoadPicture(temp, &back) &&
            back.size() == thumbnail.size())
            thumbnail = back.convertToFormat(QImage::Format_RGB888);
    }
    return thumbnail;
}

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

MaterialThumbnails MakeMaterialThumbnails(const MaterialRecord& material)
{
    MaterialThumbnails t;
    QImage source;
    std::string path;
    if (ReadMaterialPicture(material, &source, &path)) {
        t.big = MakeThumbnail(source, kBigThumbnailEdge);
        t.path = path;
    }
    source = QImage();
    if (ReadMaterialPicture(material, &source, &path)) t.small = MakeThumbnail(source, kSmallThumbnailEdge);
    t.drawn = !t.big.isNull() && !t.small.isNull();
    if (!t.drawn) {
        t.big = UndrawableThumbnail(kBigThumbnailEdge);
        t.small = UndrawableThumbnail(kSmallThumbnailEdge);
        t.path.clear();
    }
    return t;
}

bool MakeFileThumbnails(const std::string& path, MaterialThumbnails* t)
{
    QImage source;
    if (!LoadPicture(path, &source)) return false;
    QImage big = MakeThumbnail(source, kBigThumbnailEdge);
    if (big.isNull() || !LoadPicture(path, &source)) return false;
    QImage small = MakeThumbnail(source, kSmallThumbnailEdge);
    if (small.isNull()) return false;
    t->big = big;
    t->small = small;
    t->path = path;
    t->drawn = true;
    return true;
}
