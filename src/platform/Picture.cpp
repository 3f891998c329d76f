#include "platform/Picture.h"

#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <vector>

#include "platform/FileOps.h"
#include "platform/GbkText.h"

bool WithinPixelBudget(QSize size, int64_t budget)
{
    if (size.width() <= 0 || size.height() <= 0) return false;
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
    QImage img;
    if (!reader.read(&img) || img.isNull()) return false;
    if (!WithinPixelBudget(img.size(), budget)) return false;
    *picture = img;
    return true;
}

namespace {
// For each target position along one axis: the source positions it covers and their shares of
// the target pixel's area (shares sum to 1).
struct Span {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> AreaSpans(int sourceLength, int targetLength)
{
    std::vector<Span> spans(static_cast<size_t>(targetLength));
    const double scale = static_cast<double>(sourceLength) / targetLength;
    for (int t = 0; t < targetLength; ++t) {
        const double from = t * scale, to = (t + 1) * scale;
        int first = static_cast<int>(from);
        int last = static_cast<int>(to);
        if (last >= sourceLength) last = sourceLength - 1;
        if (static_cast<double>(last) == to && last > first) --last;  // ends exactly on a border
        Span& span = spans[static_cast<size_t>(t)];
        span.first = first;
        for (int s = first; s <= last; ++s) {
            const double lo = s > from ? s : from;
            const double hi = s + 1 < to ? s + 1 : to;
            span.weights.push_back(static_cast<float>((hi - lo) / scale));
        }
    }
    return spans;
}
}  // namespace

QImage ScalePictureArea(const QImage& source, int width, int height)
{
    if (source.isNull() || width <= 0 || height <= 0) return QImage();
    const QImage src = source.format() == QImage::Format_RGB32 ? source
                                                              : source.convertToFormat(QImage::Format_RGB32);
    const int sw = src.width(), sh = src.height();
    const std::vector<Span> across = AreaSpans(sw, width);
    const std::vector<Span> down = AreaSpans(sh, height);

    // Rows first: every source row squeezed to the target width, three channels as floats.
    std::vector<float> rows(static_cast<size_t>(sh) * width * 3);
    for (int y = 0; y < sh; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        float* out = &rows[static_cast<size_t>(y) * width * 3];
        for (int x = 0; x < width; ++x) {
            const Span& span = across[static_cast<size_t>(x)];
            float r = 0, g = 0, b = 0;
            for (size_t k = 0; k < span.weights.size(); ++k) {
                const QRgb p = line[span.first + static_cast<int>(k)];
                const float w = span.weights[k];
                r += w * qRed(p);
                g += w * qGreen(p);
                b += w * qBlue(p);
            }
            out[x * 3] = r;
            out[x * 3 + 1] = g;
            out[x * 3 + 2] = b;
        }
    }

    QImage result(width, height, QImage::Format_RGB888);
    std::vector<float> sum(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        const Span& span = down[static_cast<size_t>(y)];
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (size_t k = 0; k < span.weights.size(); ++k) {
            const float w = span.weights[k];
            const float* row = &rows[static_cast<size_t>(span.first + static_cast<int>(k)) * width * 3];
            for (int x = 0; x < width * 3; ++x) sum[static_cast<size_t>(x)] += w * row[x];
        }
        uchar* line = result.scanLine(y);
        for (int x = 0; x < width * 3; ++x) {
            const int rounded = static_cast<int>(sum[static_cast<size_t>(x)] + 0.5f);
            line[x] = static_cast<uchar>(rounded < 0 ? 0 : rounded > 255 ? 255 : rounded);
        }
    }
    return result;
}

bool SavePicture(const QImage& picture, const std::string& path)
{
    if (picture.isNull()) return false;
    const QByteArray format = FromGbk(FileExtension(path)).toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) return false;
    QImageWriter writer(NativePath(path), format);
    return writer.write(picture);
}
