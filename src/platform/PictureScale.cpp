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
// lanes of one vector (blue, green, red and alpha, as the pixel's bytes lie): 32-bit lanes while
// no sum can overflow them, 64-bit ones beyond. Only the target rows a source row reaches are
// kept open, and a row's running sums only where the target's spans need them, so a wide flat
// picture needs no more than a tall thin one.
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
// Target pixel t of a line from four running sums: fw * (S[i1] - S[i0]) + lw * (S[i3] - S[i2]) +
// full * (S[i2] - S[i1]), weighted (divide by the source length for the mean).
template <typename Lanes>
Lanes SqueezedPixel(const AxisSpan& s, const Lanes* at, uint64_t full)
{
    using Lane = LaneOf<Lanes>;
    return static_cast<Lane>(s.fw) * (at[1] - at[0]) + static_cast<Lane>(s.lw) * (at[3] - at[2]) +
           static_cast<Lane>(full) * (at[2] - at[1]);
}

// A line squeezed (or stretched) along spans from all of its running sums.
template <typename Lanes>
void SqueezeLine(const Lanes* sums, const std::vector<AxisSpan>& spans, uint64_t full, Lanes* out)
{
    for (size_t t = 0; t < spans.size(); ++t) {
        const AxisSpan& s = spans[t];
        const Lanes at[4] = {sums[s.i0], sums[s.i1], sums[s.i2], sums[s.i3]};
        out[t] = SqueezedPixel(s, at, full);
    }
}

// The running sums of a line are needed only at the four positions of each target span; they are
// made a piece at a time and kept at those positions alone, so that a line of any length costs a
// piece and four sums per target pixel, not one sum per source pixel.
constexpr int kPiece = 4096;

struct SumPosition {
    int position;
    int slot;  // 4 * target pixel + which of its four sums
};

std::vector<SumPosition> SumPositions(const std::vector<AxisSpan>& spans)
{
    std::vector<SumPosition> positions;
    positions.reserve(spans.size() * 4);
    for (size_t t = 0; t < spans.size(); ++t) {
        const AxisSpan& s = spans[t];
        const int at[4] = {s.i0, s.i1, s.i2, s.i3};
        for (int k = 0; k < 4; ++k) positions.push_back({at[k], static_cast<int>(4 * t) + k});
    }
    std::stable_sort(positions.begin(), positions.end(),
                     [](const SumPosition& a, const SumPosition& b) { return a.position < b.position; });
    return positions;
}

// One channel of an area laid over the background: the mean of its premultiplied colour plus
// the background by the share the area's alpha leaves uncovered (0 for an opaque picture).
inline uchar Channel(double weighted, double scale, double uncovered, int background)
{
    const double mean = weighted * scale + uncovered * background + 0.5;
    return static_cast<uchar>(mean >= 255 ? 255 : static_cast<int>(mean));
}

// Weighted sums divided by the whole weight, rounded, into one 24-bit row (red, green, blue).
template <typename Lanes>
void StoreRow(const Lanes* weighted, int width, double whole, bool alpha, QRgb background, uchar* line)
{
    const double scale = 1.0 / whole;
    const int bg[3] = {qRed(background), qGreen(background), qBlue(background)};
    for (int x = 0; x < width; ++x) {
        const double uncovered = alpha ? 1.0 - static_cast<double>(weighted[x][3]) * scale / 255.0 : 0.0;
        for (int c = 0; c < 3; ++c)
            line[3 * x + c] = Channel(static_cast<double>(weighted[x][2 - c]), scale, uncovered, bg[c]);
    }
}

struct Target {
    QImage image;
    std::vector<AxisSpan> across, down;
};

// The most target rows one source row reaches: a source row is T units long, a target row S.
int RowsReached(int source, int target)
{
    return static_cast<int>(std::min<int64_t>(target, (static_cast<int64_t>(target) + source - 1) / source + 1));
}

template <typename Lanes>
void ScaleRowsFirst(const QImage& src, std::vector<Target>& targets, bool alpha, QRgb background)
{
    using Lane = LaneOf<Lanes>;
    const int sw = src.width(), sh = src.height();
    const double whole = static_cast<double>(sw) * sh;
    std::vector<Lanes> piece(static_cast<size_t>(kPiece) + 1);
    struct Made {
        std::vector<SumPosition> positions;
        std::vector<Lanes> sums, line;
        // The target rows still taking source rows, each in slot row % open.
        std::vector<Lanes> weighted;
        int open = 0;
        int firstOpen = 0;
    };
    std::vector<Made> made(targets.size());
    for (size_t k = 0; k < targets.size(); ++k) {
        const int width = targets[k].image.width(), height = targets[k].image.height();
        made[k].positions = SumPositions(targets[k].across);
        made[k].sums.resize(static_cast<size_t>(width) * 4);
        made[k].line.resize(static_cast<size_t>(width));
        made[k].open = RowsReached(sh, height);
        made[k].weighted.assign(static_cast<size_t>(made[k].open) * width, Lanes{});
    }
    std::vector<size_t> next(targets.size());
    for (int y = 0; y < sh; ++y) {
        const uchar* row = src.constScanLine(y);
        std::fill(next.begin(), next.end(), 0);
        Lanes running = {};
        for (int from = 0; from <= sw; from += kPiece) {
            // piece[j] is the running sum at position from + j.
            const int n = std::min(kPiece, sw - from);
            piece[0] = running;
            for (int j = 0; j < n; ++j) {
                running += Widen<Lanes>(row + 4 * (from + j));
                piece[static_cast<size_t>(j) + 1] = running;
            }
            for (size_t k = 0; k < targets.size(); ++k) {
                Made& m = made[k];
                for (; next[k] < m.positions.size() && m.positions[next[k]].position <= from + n; ++next[k]) {
                    const SumPosition& p = m.positions[next[k]];
                    m.sums[static_cast<size_t>(p.slot)] = piece[static_cast<size_t>(p.position - from)];
                }
            }
            if (n < kPiece) break;
        }
        for (size_t k = 0; k < targets.size(); ++k) {
            Target& t = targets[k];
            Made& m = made[k];
            const int width = t.image.width(), height = t.image.height();
            for (int tx = 0; tx < width; ++tx)
                m.line[static_cast<size_t>(tx)] =
                    SqueezedPixel(t.across[static_cast<size_t>(tx)], m.sums.data() + 4 * static_cast<size_t>(tx),
                                  static_cast<uint64_t>(width));
            for (int ty = m.firstOpen; ty < height && t.down[static_cast<size_t>(ty)].first <= y; ++ty) {
                const AxisSpan& span = t.down[static_cast<size_t>(ty)];
                const auto w = static_cast<Lane>(WeightOf(span, y, static_cast<uint64_t>(height)));
                Lanes* into = m.weighted.data() + static_cast<size_t>(ty % m.open) * width;
                for (int x = 0; x < width; ++x) into[x] += w * m.line[static_cast<size_t>(x)];
            }
            // Rows whose last source row this was are done: stored, and their slot free again.
            for (; m.firstOpen < height && t.down[static_cast<size_t>(m.firstOpen)].last <= y; ++m.firstOpen) {
                Lanes* done = m.weighted.data() + static_cast<size_t>(m.firstOpen % m.open) * width;
                StoreRow(done, width, whole, alpha, background, t.image.scanLine(m.firstOpen));
                std::fill(done, done + width, Lanes{});
            }
        }
    }
}

void ScaleColumnsFirst(const QImage& src, Target& t, bool alpha, QRgb background)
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
        StoreRow(out.data(), width, whole, alpha, background, t.image.scanLine(ty));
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

// Qt's averaging scale of premultiplied pixels, then laid over the background.
QImage QtScaleOver(const QImage& src, QSize size, bool alpha, QRgb background)
{
    const QImage scaled = src.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!alpha) return scaled.convertToFormat(QImage::Format_RGB888);
    const QImage premultiplied = scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(size, QImage::Format_RGB888);
    if (out.isNull() || premultiplied.isNull()) return QImage();
    const int bg[3] = {qRed(background), qGreen(background), qBlue(background)};
    for (int y = 0; y < size.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        uchar* line = out.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = in[x];
            const double uncovered = 1.0 - qAlpha(p) / 255.0;
            const int c[3] = {qRed(p), qGreen(p), qBlue(p)};
            for (int k = 0; k < 3; ++k) line[3 * x + k] = Channel(c[k], 1.0, uncovered, bg[k]);
        }
    }
    return out;
}
}  // namespace

std::vector<QImage> ScalePictureArea(const QImage& source, const std::vector<QSize>& sizes, QRgb background)
{
    std::vector<QImage> results(sizes.size());
    if (source.isNull()) return results;
    // A picture with alpha is summed premultiplied, its alpha in the fourth lane, and laid over
    // the background where it is not opaque; one without keeps 0xFF there and its pixels as read.
    const bool alpha = source.hasAlphaChannel();
    const QImage::Format native = alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage src = source.format() == native ? source : source.convertToFormat(native);
    if (src.isNull()) return results;
    const int sw = src.width(), sh = src.height();
    const bool lanes32 = FitsLanes32(src);
    std::vector<Target> rowsFirst;
    std::vector<size_t> rowsFirstIndex;
    for (size_t k = 0; k < sizes.size(); ++k) {
        const QSize size = sizes[k];
        if (size.width() <= 0 || size.height() <= 0) continue;
        if (QtScalesAlike(src.size(), size)) {
            results[k] = QtScaleOver(src, size, alpha, background);
            continue;
        }
        Target t{QImage(size, QImage::Format_RGB888), AxisSpans(sw, size.width()), AxisSpans(sh, size.height())};
        if (t.image.isNull()) continue;
        // Pixel visits of each order: rows first squeezes every source row to the target width;
        // columns first reads the source rows of each target row at the source width.
        const double across = static_cast<double>(sw), made = static_cast<double>(size.width());
        const double rowsCost = sh * (across + 4 * made) + static_cast<double>(size.height()) * made * 3;
        const double columnsCost = (static_cast<double>(sh) + size.height()) * across * 2;
        // What each keeps besides source and result: rows first a weighted sum per pixel of the
        // target rows a source row reaches and four running sums per target column; columns
        // first three lines of 64-bit lanes at the source width. Neither grows with the other
        // side of the source, so no shape of picture costs more than a few lines of it.
        const double laneBytes = lanes32 ? sizeof(Lanes32) : sizeof(Lanes64);
        const double rowsBytes = (static_cast<double>(RowsReached(sh, size.height())) + 5) * made * laneBytes;
        const double columnsBytes = (2 * across + made) * sizeof(Lanes64);
        constexpr double kFewBytes = 64.0 * 1024 * 1024;
        const bool columns = columnsCost < rowsCost ? columnsBytes <= std::max(rowsBytes, kFewBytes)
                                                    : rowsBytes > std::max(columnsBytes, kFewBytes);
        if (columns) {
            ScaleColumnsFirst(src, t, alpha, background);
            results[k] = t.image;
        } else {
            rowsFirst.push_back(std::move(t));
            rowsFirstIndex.push_back(k);
        }
    }
    if (!rowsFirst.empty()) {
        if (lanes32) ScaleRowsFirst<Lanes32>(src, rowsFirst, alpha, background);
        else ScaleRowsFirst<Lanes64>(src, rowsFirst, alpha, background);
    }
    for (size_t i = 0; i < rowsFirst.size(); ++i) results[rowsFirstIndex[i]] = rowsFirst[i].image;
    return results;
}

QImage ScalePictureArea(const QImage& source, int width, int height, QRgb background)
{
    return ScalePictureArea(source, {QSize(width, height)}, background).front();
}
