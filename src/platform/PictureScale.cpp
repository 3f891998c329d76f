// Area averaging in exact integers. Along one axis of S source pixels onto T target pixels, a
// source pixel is T units long and a target pixel S units: target t covers [t*S, (t+1)*S) and
// every source pixel it touches counts with the length they share, so a target pixel's weights
// sum to S and a picture of one colour gives that colour exactly, whatever the sizes.
//
// Qt's own scale where it averages as well (QtScalesAlike); otherwise rows first, the usual
// order: each source row is read once into running sums, from which every target pixel of a row
// costs a few subtractions whatever the span, and every target size is made in the same pass.
// Columns first for a tall thin picture, whose rows are too many to squeeze one by one: each
// target row merges its source rows at the source width first. A pixel's channels are the four
// lanes of one vector (blue, green, red and the unused one, as the pixel's bytes lie): 32-bit
// lanes while no sum can overflow them, 64-bit ones beyond.
#include <QImage>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Picture.h"

// 64-bit lanes make 32-byte vectors, whose passing the compiler warns may differ with AVX; they
// never leave this file, so no two builds exchange them.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {
using Lanes32 = uint32_t __attribute__((vector_size(16)));
using Lanes64 = uint64_t __attribute__((vector_size(32)));
using PixelBytes = uint8_t __attribute__((vector_size(4)));
template <typename Lanes>
using LaneOf = std::remove_cv_t<std::remove_reference_t<decltype(std::declval<Lanes>()[0])>>;

template <typename Lanes>
Lanes Widen(const uchar* pixel)
{
    PixelBytes bytes;
    std::memcpy(&bytes, pixel, 4);
    return __builtin_convertvector(bytes, Lanes);
}

// A target pixel's span along one axis as four running-sum positions: its value is
// fw * (S[i1] - S[i0]) + lw * (S[i3] - S[i2]) + full * (S[i2] - S[i1]), the first and last
// source pixels by their shares and those between whole; a span of one source pixel has
// i3 = i2 = i1 and lw = 0, so that no position past the line is read. first .. last are the
// source pixels touched.
struct AxisSpan {
    int first, last;
    int i0, i1, i2, i3;
    uint64_t fw, lw;
};

std::vector<AxisSpan> AxisSpans(int source, int target)
{
    std::vector<AxisSpan> spans;
    spans.reserve(static_cast<size_t>(target));
    const auto S = static_cast<int64_t>(source), T = static_cast<int64_t>(target);
    for (int64_t t = 0; t < T; ++t) {
        const int64_t lo = t * S, hi = (t + 1) * S;
        const auto first = static_cast<int>(lo / T), last = static_cast<int>((hi - 1) / T);
        const bool one = first == last;
        const int i2 = one ? first + 1 : last;
        spans.push_back(AxisSpan{first, last, first, first + 1, i2, one ? i2 : i2 + 1,
                                 static_cast<uint64_t>(one ? hi - lo : (first + 1) * T - lo),
                                 one ? 0 : static_cast<uint64_t>(hi - static_cast<int64_t>(last) * T)});
    }
    return spans;
}

// The weight of source position i in span (i within first .. last); full is the axis's T.
inline uint64_t WeightOf(const AxisSpan& span, int i, uint64_t full)
{
    if (i == span.first) return span.fw;
    return i == span.last ? span.lw : full;
}

// sums[i] is the sum of the first i values.
template <typename Lanes, typename Value>
void RunningSums(int n, Value value, Lanes* sums)
{
    Lanes running = {};
    sums[0] = running;
    for (int i = 0; i < n; ++i) {
        running += value(i);
        sums[i + 1] = running;
    }
}

// A line squeezed (or stretched) along spans from its running sums: out[t] is target pixel t
// weighted (divide by the source length for the mean).
template <typename Lanes>
void SqueezeLine(const Lanes* sums, const std::vector<AxisSpan>& spans, uint64_t full, Lanes* out)
{
    using Lane = LaneOf<Lanes>;
    for (size_t t = 0; t < spans.size(); ++t) {
        const AxisSpan& s = spans[t];
        const Lanes a = sums[s.i0], b = sums[s.i1], c = sums[s.i2], d = sums[s.i3];
        out[t] = static_cast<Lane>(s.fw) * (b - a) + static_cast<Lane>(s.lw) * (d - c) +
                 static_cast<Lane>(full) * (c - b);
    }
}

// Weighted sums divided by the whole weight, rounded, into one 24-bit row (red, green, blue).
template <typename Lanes>
void StoreRow(const Lanes* weighted, int width, double whole, uchar* line)
{
    const double scale = 1.0 / whole;
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c) {
            const double mean = static_cast<double>(weighted[x][2 - c]) * scale + 0.5;
            line[3 * x + c] = static_cast<uchar>(mean >= 255 ? 255 : static_cast<int>(mean));
        }
}

struct Target {
    QImage image;
    std::vector<AxisSpan> across, down;
};

template <typename Lanes>
void ScaleRowsFirst(const QImage& src, std::vector<Target>& targets)
{
    using Lane = LaneOf<Lanes>;
    const int sw = src.width(), sh = src.height();
    std::vector<Lanes> sums(static_cast<size_t>(sw) + 1);
    struct Made {
        std::vector<Lanes> weighted, line;
        int firstOpen = 0;  // the first target row still taking source rows
    };
    std::vector<Made> made(targets.size());
    for (size_t k = 0; k < targets.size(); ++k) {
        const QImage& image = targets[k].image;
        made[k].weighted.assign(static_cast<size_t>(image.width()) * image.height(), Lanes{});
        made[k].line.resize(static_cast<size_t>(image.width()));
    }
    for (int y = 0; y < sh; ++y) {
        const uchar* row = src.constScanLine(y);
        RunningSums(
            sw, [row](int i) { return Widen<Lanes>(row + 4 * i); }, sums.data());
        for (size_t k = 0; k < targets.size(); ++k) {
            const Target& t = targets[k];
            Made& m = made[k];
            const int width = t.image.width(), height = t.image.height();
            SqueezeLine(sums.data(), t.across, static_cast<uint64_t>(width), m.line.data());
            while (t.down[static_cast<size_t>(m.firstOpen)].last < y) ++m.firstOpen;
            for (int ty = m.firstOpen; ty < height && t.down[static_cast<size_t>(ty)].first <= y; ++ty) {
                const auto w =
                    static_cast<Lane>(WeightOf(t.down[static_cast<size_t>(ty)], y, static_cast<uint64_t>(height)));
                Lanes* into = m.weighted.data() + static_cast<size_t>(ty) * width;
                for (int x = 0; x < width; ++x) into[x] += w * m.line[static_cast<size_t>(x)];
            }
        }
    }
    const double whole = static_cast<double>(sw) * sh;
    for (size_t k = 0; k < targets.size(); ++k) {
        QImage& image = targets[k].image;
        for (int ty = 0; ty < image.height(); ++ty)
            StoreRow(made[k].weighted.data() + static_cast<size_t>(ty) * image.width(), image.width(), whole,
                     image.scanLine(ty));
    }
}

void ScaleColumnsFirst(const QImage& src, Target& t)
{
    const int sw = src.width(), width = t.image.width(), height = t.image.height();
    std::vector<Lanes64> column(static_cast<size_t>(sw)), sums(static_cast<size_t>(sw) + 1),
        out(static_cast<size_t>(width));
    const double whole = static_cast<double>(sw) * src.height();
    for (int ty = 0; ty < height; ++ty) {
        const AxisSpan& span = t.down[static_cast<size_t>(ty)];
        std::fill(column.begin(), column.end(), Lanes64{});
        for (int y = span.first; y <= span.last; ++y) {
            const uint64_t w = WeightOf(span, y, static_cast<uint64_t>(height));
            const uchar* row = src.constScanLine(y);
            for (int x = 0; x < sw; ++x) column[static_cast<size_t>(x)] += w * Widen<Lanes64>(row + 4 * x);
        }
        const Lanes64* c = column.data();
        RunningSums(
            sw, [c](int i) { return c[i]; }, sums.data());
        SqueezeLine(sums.data(), t.across, static_cast<uint64_t>(width), out.data());
        StoreRow(out.data(), width, whole, t.image.scanLine(ty));
    }
}

// No sum of a picture of at most 2^32 / 255 pixels overflows a 32-bit lane: every texture of
// ordinary size.
bool FitsLanes32(const QImage& src)
{
    return static_cast<uint64_t>(src.width()) * static_cast<uint64_t>(src.height()) * 255 < (uint64_t{1} << 32);
}

// Qt's own averaging scale gives the same pixels to within one level (it truncates where these
// sums round) wherever every target pixel covers from 1 to 256 source pixels along each axis,
// and it spreads a large picture over the machine's cores; stretching, or squeezing further,
// its weights lose their precision (a column of a million pixels into seven comes out unmixed).
bool QtScalesAlike(QSize source, QSize target)
{
    constexpr int kMostCovered = 256;
    return source.width() >= target.width() && source.height() >= target.height() &&
           source.width() <= static_cast<int64_t>(target.width()) * kMostCovered &&
           source.height() <= static_cast<int64_t>(target.height()) * kMostCovered;
}
}  // namespace

std::vector<QImage> ScalePictureArea(const QImage& source, const std::vector<QSize>& sizes)
{
    std::vector<QImage> results(sizes.size());
    if (source.isNull()) return results;
    const QImage src =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const int sw = src.width(), sh = src.height();
    const bool lanes32 = FitsLanes32(src);
    std::vector<Target> rowsFirst;
    std::vector<size_t> rowsFirstIndex;
    for (size_t k = 0; k < sizes.size(); ++k) {
        const QSize size = sizes[k];
        if (size.width() <= 0 || size.height() <= 0) continue;
        if (QtScalesAlike(src.size(), size)) {
            results[k] = src.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB888);
            continue;
        }
        Target t{QImage(size, QImage::Format_RGB888), AxisSpans(sw, size.width()), AxisSpans(sh, size.height())};
        if (t.image.isNull()) continue;
        // Pixel visits of each order: rows first squeezes every source row to the target width;
        // columns first reads the source rows of each target row at the source width.
        const double across = static_cast<double>(sw), made = static_cast<double>(size.width());
        const double rowsCost = sh * (across + 4 * made) + static_cast<double>(size.height()) * made * 3;
        const double columnsCost = (static_cast<double>(sh) + size.height()) * across * 2;
        // Rows first also keeps a weighted sum per target pixel: one vector of lanes.
        const double laneBytes = lanes32 ? sizeof(Lanes32) : sizeof(Lanes64);
        const bool fits = static_cast<double>(size.width()) * size.height() * laneBytes <= 256.0 * 1024 * 1024;
        if (columnsCost < rowsCost || !fits) {
            ScaleColumnsFirst(src, t);
            results[k] = t.image;
        } else {
            rowsFirst.push_back(std::move(t));
            rowsFirstIndex.push_back(k);
        }
    }
    if (!rowsFirst.empty()) {
        if (lanes32) ScaleRowsFirst<Lanes32>(src, rowsFirst);
        else ScaleRowsFirst<Lanes64>(src, rowsFirst);
    }
    for (size_t i = 0; i < rowsFirst.size(); ++i) results[rowsFirstIndex[i]] = rowsFirst[i].image;
    return results;
}

QImage ScalePictureArea(const QImage& source, int width, int height)
{
    return ScalePictureArea(source, {QSize(width, height)}).front();
}
