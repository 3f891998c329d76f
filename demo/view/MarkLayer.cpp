#include "view/MarkLayer.h"

#include <algorithm>

namespace QorVexaDemo {
namespace {
constexpr int kTile = 64;

int Floor(float v)
{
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
    uint32_t t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return x | t;
}
}  // namespace

void MarkLayer::Add(const QRectF& r, QRgb colour, float alpha)
{
    if (r.right() <= 0 || r.bottom() <= 0 || r.left() >= m_size.width() || r.top() >= m_size.height()) return;
    m_marks.push_back({float(r.left()), float(r.top()), float(r.right()), float(r.bottom()), alpha, colour});
    const QRect reach(QPoint(std::max(0, Floor(float(r.left()))), std::max(0, Floor(float(r.top())))),
                      QPoint(std::min(m_size.width(), Ceil(float(r.right()))) - 1,
                             std::min(m_size.height(), Ceil(float(r.bottom()))) - 1));
    m_bounds |= reach;
}

void MarkLayer::Clear()
{
    m_marks.clear();
    m_bounds = QRect();
}

QImage MarkLayer::Picture() const
{
    QImage image(m_bounds.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (m_marks.empty() || image.isNull()) return image;
    // In the picture's own pixels, from the corner of the bounds.
    const float ox = float(m_bounds.left()), oy = float(m_bounds.top());
    std::vector<Mark> marks(m_marks);
    for (Mark& m : marks) m.left -= ox, m.right -= ox, m.top -= oy, m.bottom -= oy;
    const int width = image.width(), height = image.height();
    const int columns = (width + kTile - 1) / kTile, rows = (height + kTile - 1) / kTile;
    const auto tiles = [&](const Mark& m, auto each) {
        const int c0 = std::clamp(Floor(m.left) / kTile, 0, columns - 1),
                  c1 = std::clamp(Floor(m.right) / kTile, 0, columns - 1);
        const int r0 = std::clamp(Floor(m.top) / kTile, 0, rows - 1),
                  r1 = std::clamp(Floor(m.bottom) / kTile, 0, rows - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) each(r * columns + c);
    };
    std::vector<int> start(size_t(columns) * size_t(rows) + 1, 0);
    for (const Mark& m : marks) tiles(m, [&](int t) { ++start[size_t(t) + 1]; });
    for (size_t t = 1; t < start.size(); ++t) start[t] += start[t - 1];
    std::vector<int> next(start.begin(), start.end() - 1), byTile(size_t(start.back()));
    for (size_t i = 0; i < marks.size(); ++i)
        tiles(marks[i], [&](int t) { byTile[size_t(next[size_t(t)]++)] = int(i); });
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    float across[kTile];  // the share of each column a mark covers, times its alpha
    for (int t = 0; t < columns * rows; ++t) {
        const int tileX = (t % columns) * kTile, tileY = (t / columns) * kTile;
        for (int k = start[size_t(t)]; k < start[size_t(t) + 1]; ++k) {
            const Mark& m = marks[size_t(byTile[size_t(k)])];
            const int x0 = std::max({0, tileX, Floor(m.left)}),
                      x1 = std::min({tileX + kTile, width, Ceil(m.right)});
            const int y0 = std::max({0, tileY, Floor(m.top)}),
                      y1 = std::min({tileY + kTile, height, Ceil(m.bottom)});
            if (x0 >= x1 || y0 >= y1) continue;
            const float scale = m.alpha * 255.f;
            for (int x = x0; x < x1; ++x)
                across[x - x0] = scale * (std::min(m.right, float(x + 1)) - std::max(m.left, float(x)));
            const QRgb colour = 0xff000000u | m.colour;
            for (int y = y0; y < y1; ++y) {
                const float dy = std::min(m.bottom, float(y + 1)) - std::max(m.top, float(y));
                auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
                for (int x = x0; x < x1; ++x) {
                    const int a = std::min(255, int(across[x - x0] * dy + 0.5f));
                    if (a <= 0) continue;
                    line[x] = ByteMul(colour, uint32_t(a)) + ByteMul(line[x], uint32_t(255 - a));
                }
            }
        }
    }
    return image;
}
}  // namespace QorVexaDemo
