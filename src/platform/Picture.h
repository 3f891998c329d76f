// Pictures on QImage: read with a pixel budget, scale by area averaging, save in the format the
// file's extension names. Paths are GBK.
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <string>
#include <vector>

// The largest picture the module decodes (width x height). A texture above it is refused before
// any pixel is decoded, so a 30,000 x 30,000 picture costs a header read, not gigabytes.
constexpr int64_t kPicturePixelBudget = 40'000'000;

bool WithinPixelBudget(QSize size, int64_t budget = kPicturePixelBudget);
// The picture's size from its header without decoding it; false when the file is not a picture
// the reader knows or its size cannot be told.
bool PeekPictureSize(const std::string& path, QSize* size);
// Reads the picture at path (format decided from the content, not the name). False for a missing,
// empty, unreadable or non-picture file, and for a picture above the budget (refused unread).
bool LoadPicture(const std::string& path, QImage* picture, int64_t budget = kPicturePixelBudget);
// Scales source to width x height (the aspect ratio is not kept), each target pixel the average of
// the source area it covers. The result is 24-bit RGB; null for a null source or an empty size.
// Where the picture is not opaque it lies over background (what the view shows beneath it).
// Besides the source and the result it keeps a few lines' worth of memory, whatever its shape.
QImage ScalePictureArea(const QImage& source, int width, int height, QRgb background = 0xFFFFFFFF);
// The same at several sizes, in one pass over the source where the sizes allow.
std::vector<QImage> ScalePictureArea(const QImage& source, const std::vector<QSize>& sizes,
                                     QRgb background = 0xFFFFFFFF);
// Saves in the format named by the path's extension; false when it is unknown or writing fails.
bool SavePicture(const QImage& picture, const std::string& path);
