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
    if (!WithinPixelBudget(img.size(), budget)) return false;
    *picture = img;
    return true;
}

namespace {
// For each target position along one axis: the source positions it covers and their shares of
// the target pixel's area (shares sum to 1).
struct Span {
    int first = 0;
    std::vector<double> weights;  // double: a span of a million pixels must still sum to 1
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
            span.weights.push_back((hi - lo) / scale);
        }
    }
    return spans;
}
}  // namespace

namespace {
// One line of pixels as three float channels.
using Channels = std::vector<float>;

// Squeezes (or stretches) a line of n pixels, read through at(i), to spans.size() pixels.
template <typename At>
void ScaleLine(const std::vector<Span>& spans, At at, float* out)
{
    for (size_t x = 0; x < spans.size(); ++x) {
        const Span& span = spans[x];
        double r = 0, g = 0, b = 0;
        for (size_t k = 0; k < span.weights.size(); ++k) {
            const double w = span.weights[k];
            const float* p = at(span.first + static_cast<int>(k));
            r += w * p[0];
            g += w * p[1];
            b += w * p[2];
        }
        out[x * 3] = static_cast<float>(r);
        out[x * 3 + 1] = static_cast<float>(g);
        out[x * 3 + 2] = static_cast<float>(b);
    }
}

template <typename T>
void StoreRow(const T* sum, int width, uchar* line)
{
    for (int x = 0; x < width * 3; ++x) {
        const int rounded = static_cast<int>(sum[x] + T(0.5));
        line[x] = static_cast<uchar>(rounded < 0 ? 0 : rounded > 255 ? 255 : rounded);
    }
}

void ReadRow(const QImage& src, int y, float* out)
{
    const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    for (int x = 0; x < src.width(); ++x) {
        out[x * 3] = qRed(line[x]);
        out[x * 3 + 1] = qGreen(line[x]);
        out[x * 3 + 2] = qBlue(line[x]);
    }
}

// Rows first: each target row from the (at most a few) source rows it covers, each squeezed to
// the target width. Only the last two squeezed rows are kept, so memory is a few target rows.
void ScaleRowsFirst(const QImage& src, const std::vector<Span>& across, const std::vector<Span>& down,
                    QImage* result)
{
    const int width = result->width();
    Channels source(static_cast<size_t>(src.width()) * 3);
    Channels kept[2] = {Channels(static_cast<size_t>(width) * 3), Channels(static_cast<size_t>(width) * 3)};
    int keptRow[2] = {-1, -1};
    const auto squeezed = [&](int y) -> const float* {
        for (int i = 0; i < 2; ++i)
            if (keptRow[i] == y) return kept[i].data();
        const int slot = keptRow[0] < keptRow[1] ? 0 : 1;  // the older one goes
        ReadRow(src, y, source.data());
        ScaleLine(
            across, [&](int x) { return &source[static_cast<size_t>(x) * 3]; }, kept[slot].data());
        keptRow[slot] = y;
        return kept[slot].data();
    };
    std::vector<double> sum(static_cast<size_t>(width) * 3);
    for (int y = 0; y < result->height(); ++y) {
        const Span& span = down[static_cast<size_t>(y)];
        std::fill(sum.begin(), sum.end(), 0.0);
        for (size_t k = 0; k < span.weights.size(); ++k) {
            const double w = span.weights[k];
            const float* row = squeezed(span.first + static_cast<int>(k));
            for (int x = 0; x < width * 3; ++x) sum[static_cast<size_t>(x)] += w * row[x];
        }
        StoreRow(sum.data(), width, result->scanLine(y));
    }
}

// Columns first: each target row is the weighted sum of the source rows it covers at the source
// width, then squeezed across. Sums are kept in double: a thin picture puts a million pixels
// into one.
void ScaleColumnsFirst(const QImage& src, const std::vector<Span>& across, const std::vector<Span>& down,
                       QImage* result)
{
    const int width = result->width(), sw = src.width();
    std::vector<double> column(static_cast<size_t>(sw) * 3);
    Channels merged(static_cast<size_t>(sw) * 3), out(static_cast<size_t>(width) * 3);
    for (int y = 0; y < result->height(); ++y) {
        const Span& span = down[static_cast<size_t>(y)];
        std::fill(column.begin(), column.end(), 0.0);
        for (size_t k = 0; k < span.weights.size(); ++k) {
            const double w = span.weights[k];
            const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(span.first + static_cast<int>(k)));
            for (int x = 0; x < sw; ++x) {
                column[static_cast<size_t>(x) * 3] += w * qRed(line[x]);
                column[static_cast<size_t>(x) * 3 + 1] += w * qGreen(line[x]);
                column[static_cast<size_t>(x) * 3 + 2] += w * qBlue(line[x]);
            }
        }
        for (size_t i = 0; i < column.size(); ++i) merged[i] = static_cast<float>(column[i]);
        ScaleLine(
            across, [&](int x) { return &merged[static_cast<size_t>(x) * 3]; }, out.data());
        StoreRow(out.data(), width, result->scanLine(y));
    }
}

// Pixel visits of a pass order: the first pass over what it reads, the second over what the
// first made, each line read as often as the spans of the other axis cover it.
double Visits(double readLines, double lineLength, double madeLength, double targetLines, double cover)
{
    return readLines * (lineLength + madeLength) + targetLines * madeLength * cover;
}
}  // namespace

QImage ScalePictureArea(const QImage& source, int width, int height)
{
    if (source.isNull() || width <= 0 || height <= 0) return QImage();
    const QImage src =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const int sw = src.width(), sh = src.height();
    const std::vector<Span> across = AreaSpans(sw, width);
    const std::vector<Span> down = AreaSpans(sh, height);
    QImage result(width, height, QImage::Format_RGB888);
    if (result.isNull()) return result;
    // Whatever the aspect ratio, the work stays near the pixels read and written: a tall thin
    // picture is merged down its columns first, any other squeezed along its rows first.
    const double coverDown = static_cast<double>(sh) / height + 2,
                 coverAcross = static_cast<double>(sw) / width + 2;
    const double rowsFirst = Visits(std::min<double>(sh, height * coverDown), sw, width, height, coverDown);
    const double columnsFirst = height * coverDown * sw + Visits(height, sw, width, height, coverAcross);
    if (columnsFirst < rowsFirst) ScaleColumnsFirst(src, across, down, &result);
    else ScaleRowsFirst(src, across, down, &result);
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
