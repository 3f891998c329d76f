/*
 * Collects coloured rectangles with fractional edges and paints them, blended in the order they
 * were added, into a picture just large enough for them. Reset sets the size that Add checks marks
 * against; Add stores the marks and widens the bounds. PictureOf joins the layers in list order,
 * sorts copies of their marks into square tiles and has threads paint tile by tile. Pixel (0, 0)
 * of the result is the top left of the joined bounds, which BoundsOf gives.
 */
#include "view/MarkLayer.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace QorVexaDemo {
namespace {
constexpr int kTile = 64;
// Below this many marks one thread lays them all sooner than several start.
constexpr size_t kMarksPerThread = 20000;
constexpr size_t kMaxThreads = 16;

int Floor(float v)
{
    // The cast cuts towards zero, so -0.5 becomes 0 and has to be lowered to -1.
    const int i = int(v);
    return v < float(i) ? i - 1 : i;
}

int Ceil(float v)
{
    const int i = int(v);
    return v > float(i) ? i + 1 : i;
}

// Each channel of a premultiplied pixel times a / 255, two channels at a time.
QRgb ByteMul(QRgb x, uint32_t a)
{
    // Rounds without a division: a channel of 255 with a = 128 gives 32640, and adding its upper
    // byte 127 and then 128 makes 32895, whose upper byte is 128.
    uint32_t t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return x | t;
}
}  // namespace

// The calls run at the same time, so work must not write to anything another part uses. All of
// them have ended on return.
void InParallel(size_t parts, const std::function<void(size_t)>& work)
{
    std::vector<std::thread> threads;
    for (size_t i = 0; i + 1 < parts; ++i) threads.emplace_back(work, i);
    if (parts > 0) work(parts - 1);  // the last on this thread
    for (std::thread& t : threads) t.join();
}

size_t PartsFor(size_t marks)
{
    // hardware_concurrency may answer 0 when the number is not known, hence the lower limit.
    return marks < kMarksPerThread ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxThreads);
}

void MarkLayer::Reset(const QSize& size)
{
    Clear();
    m_size = size;
}

QRect MarkLayer::BoundsOf(const std::vector<MarkLayer>& layers)
{
    QRect out;
    for (const MarkLayer& layer : layers) out |= layer.m_bounds;
    return out;
}

QImage MarkLayer::Picture() const { return PictureOf({this}); }

QImage MarkLayer::PictureOf(const std::vector<MarkLayer>& layers)
{
    std::vector<const MarkLayer*> all;
    for (const MarkLayer& layer : layers) all.push_back(&layer);
    return PictureOf(all);
}

void MarkLayer::Add(const QRectF& r, QRgb colour, float alpha)
{
    if (r.right() <= 0 || r.bottom() <= 0 || r.left() >= m_size.width() || r.top() >= m_size.height()) return;
    const Mark m{float(r.left()), float(r.top()), float(r.right()), float(r.bottom()), alpha, colour};
    m_marks.push_back(m);
    // The corners are inclusive pixels: a mark from 2.3 to 5.1 covers 2 to 5.
    const int x0 = std::max(0, Floor(m.left)), y0 = std::max(0, Floor(m.top)),
              x1 = std::min(m_size.width(), Ceil(m.right)) - 1, y1 = std::min(m_size.height(), Ceil(m.bottom)) - 1;
    if (x1 < x0 || y1 < y0) return;  // reaches no pixel
    // A null rectangle has its corner at (0, 0), which the minimum below would wrongly take in.
    if (m_bounds.isNull()) {
        m_bounds.setCoords(x0, y0, x1, y1);
    } else {  // the corners on their own: a million marks take a union each
        m_bounds.setCoords(std::min(m_bounds.left(), x0), std::min(m_bounds.top(), y0),
                           std::max(m_bounds.right(), x1), std::max(m_bounds.bottom(), y1));
    }
}

void MarkLayer::Clear()
{
    m_marks.clear();
    m_bounds = QRect();
}

QImage MarkLayer::PictureOf(const std::vector<const MarkLayer*>& layers)
{
    QRect bounds;
    size_t total = 0;
    for (const MarkLayer* layer : layers) bounds |= layer->m_bounds, total += layer->m_marks.size();
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Marks that reach no pixel count in total but leave the bounds empty, so both are tested. An
    // empty list also stops here, before layers.front().
    if (total == 0 || image.isNull()) return image;
    const int width = image.width(), height = image.height();
    const int columns = (width + kTile - 1) / kTile, rows = (height + kTile - 1) / kTile;
    const size_t tileCount = size_t(columns) * size_t(rows);
    // In the picture's own pixels, from the corner of the bounds.
    const float ox = float(bounds.left()), oy = float(bounds.top());
    const auto tiles = [&](const Mark& m, auto each) {
        const int c0 = std::clamp(Floor(m.left - ox) / kTile, 0, columns - 1),
                  c1 = std::clamp(Floor(m.right - ox) / kTile, 0, columns - 1);
        const int r0 = std::clamp(Floor(m.top - oy) / kTile, 0, rows - 1),
                  r1 = std::clamp(Floor(m.bottom - oy) / kTile, 0, rows - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) each(size_t(r) * size_t(columns) + size_t(c));
    };
    // Each part of the marks counted and sorted into the tiles on a thread of its own, in order:
    // a tile's marks are part after part, each part's in order, which is the order they came in.
    struct Span {
        const Mark *begin, *end;
    };
    // A span stays within one layer, so there can be more parts than threads: with 8 threads,
    // layers of 30000 and 20000 marks are cut by 6250 into 5 and 4 spans.
    const size_t threads = PartsFor(total), most = (total + threads - 1) / threads;
    std::vector<Span> spans;
    const auto cut = [&](const std::vector<Mark>& marks) {
        for (size_t i = 0; i < marks.size(); i += most)
            spans.push_back({marks.data() + i, marks.data() + std::min(marks.size(), i + most)});
    };
    for (const MarkLayer* layer : layers) cut(layer->m_marks);
    const size_t parts = spans.size();
    std::vector<std::vector<int>> counts(parts, std::vector<int>(tileCount, 0));
    InParallel(parts, [&](size_t part) {
        for (const Mark* m = spans[part].begin; m != spans[part].end; ++m)
            tiles(*m, [&](size_t t) { ++counts[part][t]; });
    });
    std::vector<size_t> start(tileCount + 1, 0);
    // If tile 0 has 3 marks from part 0 and 2 from part 1, their counts become the offsets 0 and
    // 3, and start[1] is 5.
    for (size_t t = 0; t < tileCount; ++t) {
        size_t at = start[t];
        for (size_t part = 0; part < parts; ++part) {
            const int n = counts[part][t];
            counts[part][t] = int(at - start[t]);  // where the part's marks start in the tile
            at += size_t(n);
        }
        start[t + 1] = at;
    }
    // Copies, beside each other by tile: a tile reads its marks in one sweep.
    std::vector<Mark>& byTile = layers.front()->m_byTile;
    byTile.resize(start.back());
    InParallel(parts, [&](size_t part) {
        std::vector<int>& next = counts[part];
        for (const Mark* from = spans[part].begin; from != spans[part].end; ++from) {
            Mark m = *from;
            m.left -= ox, m.right -= ox, m.top -= oy, m.bottom -= oy;
            // Passes the unshifted mark, since tiles subtracts the corner itself and must give the
            // same tiles as in the counting pass.
            tiles(*from, [&](size_t t) { byTile[start[t] + size_t(next[t]++)] = m; });
        }
    });
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    std::atomic<size_t> nextTile{0};
    InParallel(threads, [&](size_t) {
        float across[kTile];  // the share of each column a mark covers, times its alpha
        // A free thread takes the next tile and paints it whole, in order, so later marks lie over
        // earlier ones and no two threads write the same pixel.
        for (size_t t = nextTile++; t < tileCount; t = nextTile++) {
            const int tileX = int(t % size_t(columns)) * kTile, tileY = int(t / size_t(columns)) * kTile;
            for (size_t k = start[t]; k < start[t + 1]; ++k) {
                const Mark& m = byTile[k];
                const int x0 = std::max({0, tileX, Floor(m.left)}),
                          x1 = std::min({tileX + kTile, width, Ceil(m.right)});
                const int y0 = std::max({0, tileY, Floor(m.top)}),
                          y1 = std::min({tileY + kTile, height, Ceil(m.bottom)});
                if (x0 >= x1 || y0 >= y1) continue;
                const float scale = m.alpha * 255.f;
                // For a mark from 2.25 to 4.5 the columns get the shares 0.75, 1 and 0.5.
                for (int x = x0; x < x1; ++x)
                    across[x - x0] = scale * (std::min(m.right, float(x + 1)) - std::max(m.left, float(x)));
                // Made opaque because the strength comes from m.alpha and the covered area alone.
                const QRgb colour = 0xff000000u | m.colour;
                for (int y = y0; y < y1; ++y) {
                    const float dy = std::min(m.bottom, float(y + 1)) - std::max(m.top, float(y));
                    auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
                    for (int x = x0; x < x1; ++x) {
                        const int a = std::min(255, int(across[x - x0] * dy + 0.5f));
                        if (a <= 0) continue;
                        // The weights a and 255 - a add up to 255, so no channel can overflow into
                        // the next.
                        line[x] = ByteMul(colour, uint32_t(a)) + ByteMul(line[x], uint32_t(255 - a));
                    }
                }
            }
        }
    });
    return image;
}
}  // namespace QorVexaDemo
