/*
 * Reads and writes image files, holding each load to a pixel budget. LoadPicture checks the size
 * the header announces before decoding and the real size afterwards, and sets *picture only on
 * success. The format is judged by content when reading and by the file's extension when saving.
 */
#include "platform/Picture.h"

#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/FileOps.h"
#include "platform/GbkText.h"

bool WithinPixelBudget(QSize size, int64_t budget)
{
    if (size.width() <= 0 || size.height() <= 0) return false;
    // Widened before multiplying: 65,536 x 65,536 is 4,294,967,296, which a 32-bit int cannot
    // hold.
    return static_cast<int64_t>(size.width()) * size.height() <= budget;
}

bool PeekPictureSize(const std::string& path, QSize* size)
{
    QImageReader reader(NativePath(path));
    reader.setDecideFormatFromContent(true);
    const QSize s = reader.size();
    if (!s.isValid()) return false;
    if (size) *size = s;
    return true;
}

bool LoadPicture(const std::string& path, QImage* picture, int64_t budget)
{
    if (!FileExists(path)) return false;
    QImageReader reader(NativePath(path));
    reader.setDecideFormatFromContent(true);
    const QSize announced = reader.size();
    if (announced.isValid() && !WithinPixelBudget(announced, budget)) return false;
    // A format that tells no size in its header is still held to the budget while it decodes
    // (four bytes a pixel, as the pictures are kept).
    reader.setAllocationLimit(static_cast<int>(std::min<int64_t>(budget * 4 / (1024 * 1024) + 1, INT32_MAX)));
    QImage img;
    if (!reader.read(&img) || img.isNull()) return false;
    // Needed for a picture whose header gave no size, which the first check let through.
    if (!WithinPixelBudget(img.size(), budget)) return false;
    *picture = img;
    return true;
}

bool SavePicture(const QImage& picture, const std::string& path)
{
    if (picture.isNull()) return false;
    const QByteArray format = FromGbk(FileExtension(path)).toLower().toLatin1();
    // supportedImageFormats() lists lower-case names, hence toLower() above: an extension PNG is
    // looked up as png.
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) return false;
    QImageWriter writer(NativePath(path), format);
    return writer.write(picture);
}
