// Area averaging in exact integers. Along one axis of S source pixels onto T target pixels, a
// source pixel is T units long and a target pixel S units: target t covers [t*S, (t+1)*S) and
// every source pixel it touches counts with the length they share, so a target pixel's weights
// sum to S and a picture of one colour gives that colour exactly, whatever the sizes.
//
// Qt's own scale where it averages as well (QtScalesAlike); otherwise rows first, the usual
// order: each source row is read once into running sums per channel, from
// which every target pixel of a row costs a few subtractions whatever the span, and every target
// size is made in the same pass. Columns first for a tall thin picture, whose rows are too many
// to squeeze one by one: each target row merges its source rows at the source width first.
#include <QImage>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/Picture.h"

namespace {
struct AxisSpan {
    int first = 0, last = 0;   // the source pixels touched
    uint64_t firstWeight = 0;  // the shares of the first and last; those between count T
    uint64_t lastWeight = 0;   // (unused when first == last)
};

std::vector<AxisSpan> AxisSpans(int source, int target)
{
    std::vector<AxisSpan> spans(static_cast<size_t>(target));
    const auto S = static_cast<int64_t>(source), T = static_cast<int64_t>(target);
    for (int64_t t = 0; t < T; ++t) {
        const int64_t lo = t * S, hi = (t + 1) * S;
        AxisSpan& span = spans[static_cast<size_t>(t)];
        span.first = static_cast<int>(lo / T);
        span.last = static_cast<int>((hi - 1) / T);
        if (span.first == span.last) {
            span.firstWeight = static_cast<uint64_t>(hi - lo);
        } else {
            span.firstWeight = static_cast<uint64_t>((span.first + 1) * T - lo);
            span.lastWeight = static_cast<uint64_t>(hi - static_cast<int64_t>(span.last) * T);
        }
    }
    return spans;
}

// The weight of source position i in span (i within first .. last); full is the axis's T.
inline uint64_t WeightOf(const AxisSpan& span, int i, uint64_t full)
{
    if (i == span.first) return span.firstWeight;
    return i == span.last ? span.lastWeight : full;
}

// One line of n values per channel as running sums: sums[3 * i + c] is channel c summed over the
// first i values.
template <typename Value>
void RunningSums(int n, Value value, uint64_t* sums)
{
    uint64_t r = 0, g = 0, b = 0;
    sums[0] = sums[1] = sums[2] = 0;
    for (int i = 0; i < n; ++i) {
        const auto [vr, vg, vb] = value(i);
        r += vr;
        g += vg;
        b += vb;
        sums[3 * i + 3] = r;
        sums[3 * i + 4] = g;
        sums[3 * i + 5] = b;
    }
}

// A line squeezed (or stretched) along spans from its running sums: out[3 * t + c] is target
// pixel t's channel c, weighted (divide by the source length to get the mean).
void SqueezeLine(const uint64_t* sums, const std::vector<AxisSpan>& spans, uint64_t full, uint64_t* out)
{
    for (size_t t = 0; t < spans.size(); ++t) {
        const AxisSpan& s = spans[t];
        const uint64_t* f = sums + 3 * static_cast<size_t>(s.first);
        const uint64_t* l = sums + 3 * static_cast<size_t>(s.last);
        for (int c = 0; c < 3; ++c) {
            const uint64_t firstValue = f[3 + c] - f[c];
            if (s.first == s.last) {
                out[3 * t + c] = s.firstWeight * firstValue;
            } else {
                const uint64_t lastValue = l[3 + c] - l[c];
                out[3 * t + c] = s.firstWeight * firstValue + s.lastWeight * lastValue + full * (l[c] - f[3 + c]);
            }
        }
    }
}

inline auto Channels(QRgb p)
{
    return std::array<uint64_t, 3>{uint64_t(qRed(p)), uint64_t(qGreen(p)), uint64_t(qBlue(p))};
}

// Weighted sums divided by the whole weight, rounded, into one 24-bit row.
void StoreRow(const uint64_t* weighted, int width, double whole, uchar* line)
{
    const double scale = 1.0 / whole;
    for (int x = 0; x < width * 3; ++x) {
        const double mean = static_cast<double>(weighted[x]) * scale + 0.5;
        line[x] = static_cast<uchar>(mean >= 255 ? 255 : static_cast<int>(mean));
    }
}

struct Target {
    QImage image;
    std::vector<AxisSpan> across, down;
};

void ScaleRowsFirst(const QImage& src, std::vector<Target>& targets)
{
    const int sw = src.width(), sh = src.height();
    std::vector<uint64_t> sums(static_cast<size_t>(sw + 1) * 3);
    std::vector<std::vector<uint64_t>> weighted(targets.size()), line(targets.size());
    std::vector<int> firstOpen(targets.size(), 0);  // the first target row still taking source rows
    for (size_t k = 0; k < targets.size(); ++k) {
        const QImage& image = targets[k].image;
        weighted[k].assign(static_cast<size_t>(image.width()) * image.height() * 3, 0);
        line[k].resize(static_cast<size_t>(image.width()) * 3);
    }
    for (int y = 0; y < sh; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        RunningSums(
            sw, [row](int i) { return Channels(row[i]); }, sums.data());
        for (size_t k = 0; k < targets.size(); ++k) {
            Target& t = targets[k];
            const int width = t.image.width(), height = t.image.height();
            SqueezeLine(sums.data(), t.across, static_cast<uint64_t>(width), line[k].data());
            while (t.down[static_cast<size_t>(firstOpen[k])].last < y) ++firstOpen[k];
            for (int ty = firstOpen[k]; ty < height && t.down[static_cast<size_t>(ty)].first <= y; ++ty) {
                const uint64_t w = WeightOf(t.down[static_cast<size_t>(ty)], y, static_cast<uint64_t>(height));
                uint64_t* into = weighted[k].data() + static_cast<size_t>(ty) * width * 3;
                const uint64_t* from = line[k].data();
                for (int x = 0; x < width * 3; ++x) into[x] += w * from[x];
            }
        }
    }
    const double whole = static_cast<double>(sw) * sh;
    for (size_t k = 0; k < targets.size(); ++k) {
        QImage& image = targets[k].image;
        for (int ty = 0; ty < image.height(); ++ty)
            StoreRow(weighted[k].data() + static_cast<size_t>(ty) * image.width() * 3, image.width(), whole,
                     image.scanLine(ty));
    }
}

void ScaleColumnsFirst(const QImage& src, Target& t)
{
    const int sw = src.width(), width = t.image.width(), height = t.image.height();
    std::vector<uint64_t> column(static_cast<size_t>(sw) * 3), sums(static_cast<size_t>(sw + 1) * 3),
        out(static_cast<size_t>(width) * 3);
    const double whole = static_cast<double>(sw) * src.height();
    for (int ty = 0; ty < height; ++ty) {
        const AxisSpan& span = t.down[static_cast<size_t>(ty)];
        std::fill(column.begin(), column.end(), 0);
        for (int y = span.first; y <= span.last; ++y) {
            const uint64_t w = WeightOf(span, y, static_cast<uint64_t>(height));
            const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            for (int x = 0; x < sw; ++x) {
                const auto [r, g, b] = Channels(row[x]);
                column[3 * static_cast<size_t>(x)] += w * r;
                column[3 * static_cast<size_t>(x) + 1] += w * g;
                column[3 * static_cast<size_t>(x) + 2] += w * b;
            }
        }
        const uint64_t* c = column.data();
        RunningSums(
            sw,
            [c](int i) {
                return std::array<uint64_t, 3>{c[3 * i], c[3 * i + 1], c[3 * i + 2]};
            },
            sums.data());
        SqueezeLine(sums.data(), t.across, static_cast<uint64_t>(width), out.data());
        StoreRow(out.data(), width, whole, t.image.scanLine(ty));
    }
}

// Rows first in 32-bit lanes, the three channels (and the unused fourth) of a pixel at once: for
// a picture of at most 2^32 / 255 pixels no sum can overflow, which covers every texture of
// ordinary size; larger ones take the 64-bit way above.
using Lanes = uint32_t __attribute__((vector_size(16)));
using PixelBytes = uint8_t __attribute__((vector_size(4)));

bool FitsLanes(const QImage& src)
{
    return static_cast<uint64_t>(src.width()) * static_cast<uint64_t>(src.height()) * 255 < (uint64_t{1} << 32);
}

// A span as four running-sum positions: value = fw * (S[i1] - S[i0]) + lw * (S[i3] - S[i2]) +
// full * (S[i2] - S[i1]); a span of one source pixel has i2 = i1 and lw = 0.
struct LaneSpan {
    int i0, i1, i2, i3;
    uint32_t fw, lw;
};

std::vector<LaneSpan> LaneSpans(const std::vector<AxisSpan>& spans)
{
    std::vector<LaneSpan> out;
    out.reserve(spans.size());
    for (const AxisSpan& s : spans) {
        const bool one = s.first == s.last;
        const int i2 = one ? s.first + 1 : s.last;
        out.push_back(LaneSpan{s.first, s.first + 1, i2, i2 + 1, static_cast<uint32_t>(s.firstWeight),
                               one ? 0u : static_cast<uint32_t>(s.lastWeight)});
    }
    return out;
}

void ScaleRowsFirstInLanes(const QImage& src, std::vector<Target>& targets)
{
    const int sw = src.width(), sh = src.height();
    std::vector<Lanes> sums(static_cast<size_t>(sw) + 1);
    struct Made {
        std::vector<LaneSpan> across;
        std::vector<Lanes> weighted, line;
        int firstOpen = 0;
    };
    std::vector<Made> made(targets.size());
    for (size_t k = 0; k < targets.size(); ++k) {
        const QImage& image = targets[k].image;
        made[k].across = LaneSpans(targets[k].across);
        made[k].weighted.assign(static_cast<size_t>(image.width()) * image.height(), Lanes{0, 0, 0, 0});
        made[k].line.resize(static_cast<size_t>(image.width()));
    }
    for (int y = 0; y < sh; ++y) {
        const uchar* row = src.constScanLine(y);
        Lanes running = {0, 0, 0, 0};
        sums[0] = running;
        for (int i = 0; i < sw; ++i) {
            PixelBytes bytes;
            std::memcpy(&bytes, row + 4 * i, 4);
            running += __builtin_convertvector(bytes, Lanes);
            sums[static_cast<size_t>(i) + 1] = running;
        }
        for (size_t k = 0; k < targets.size(); ++k) {
            Target& t = targets[k];
            Made& m = made[k];
            const int width = t.image.width(), height = t.image.height();
            const uint32_t full = static_cast<uint32_t>(width);
            for (int x = 0; x < width; ++x) {
                const LaneSpan& s = m.across[static_cast<size_t>(x)];
                const Lanes a = sums[static_cast<size_t>(s.i0)], b = sums[static_cast<size_t>(s.i1)],
                            c = sums[static_cast<size_t>(s.i2)], d = sums[static_cast<size_t>(s.i3)];
                m.line[static_cast<size_t>(x)] = s.fw * (b - a) + s.lw * (d - c) + full * (c - b);
            }
            while (t.down[static_cast<size_t>(m.firstOpen)].last < y) ++m.firstOpen;
            for (int ty = m.firstOpen; ty < height && t.down[static_cast<size_t>(ty)].first <= y; ++ty) {
                const auto w = static_cast<uint32_t>(
                    WeightOf(t.down[static_cast<size_t>(ty)], y, static_cast<uint64_t>(height)));
                Lanes* into = m.weighted.data() + static_cast<size_t>(ty) * width;
                for (int x = 0; x < width; ++x) into[x] += w * m.line[static_cast<size_t>(x)];
            }
        }
    }
    // A pixel's bytes are blue, green, red and unused: the picture wants red, green, blue.
    const double scale = 1.0 / (static_cast<double>(sw) * sh);
    for (size_t k = 0; k < targets.size(); ++k) {
        QImage& image = targets[k].image;
        for (int ty = 0; ty < image.height(); ++ty) {
            const Lanes* from = made[k].weighted.data() + static_cast<size_t>(ty) * image.width();
            uchar* line = image.scanLine(ty);
            for (int x = 0; x < image.width(); ++x)
                for (int c = 0; c < 3; ++c) {
                    const double mean = static_cast<double>(from[x][2 - c]) * scale + 0.5;
                    line[3 * x + c] = static_cast<uchar>(mean >= 255 ? 255 : static_cast<int>(mean));
                }
        }
    }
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
        // Rows first also keeps a weighted sum per target pixel: eight bytes a channel.
        const bool fits = static_cast<double>(size.width()) * size.height() * 24 <= 256.0 * 1024 * 1024;
        if (columnsCost < rowsCost || !fits) {
            ScaleColumnsFirst(src, t);
            results[k] = t.image;
        } else {
            rowsFirst.push_back(std::move(t));
            rowsFirstIndex.push_back(k);
        }
    }
    if (!rowsFirst.empty()) {
        if (FitsLanes(src)) ScaleRowsFirstInLanes(src, rowsFirst);
        else ScaleRowsFirst(src, rowsFirst);
    }
    for (size_t i = 0; i < rowsFirst.size(); ++i) results[rowsFirstIndex[i]] = rowsFirst[i].image;
    return results;
}

QImage ScalePictureArea(const QImage& source, int width, int height)
{
    return ScalePictureArea(source, {QSize(width, height)}).front();
}
