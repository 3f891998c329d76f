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
}

QImage MarkLayer::Picture() const
{
    QImage image(m_size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (m_marks.empty() || m_size.isEmpty()) return image;
    const int columns = (m_size.width() + kTile - 1) / kTile, rows = (m_size.height() + kTile - 1) / kTile;
    const auto tiles = [&](const Mark& m, auto each) {
        const int c0 = std::clamp(Floor(m.left) / kTile, 0, columns - 1),
                  c1 = std::clamp(Floor(m.right) / kTile, 0, columns - 1);
        const int r0 = std::clamp(Floor(m.top) / kTile, 0, rows - 1),
                  r1 = std::clamp(Floor(m.bottom) / kTile, 0, rows - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) each(r * columns + c);
    };
    std::vector<int> start(size_t(columns) * size_t(rows) + 1, 0);
    for (const Mark& m : m_marks) tiles(m, [&](int t) { ++start[size_t(t) + 1]; });
    for (size_t t = 1; t < start.size(); ++t) start[t] += start[t - 1];
    std::vector<int> next(start.begin(), start.end() - 1), byTile(size_t(start.back()));
    for (size_t i = 0; i < m_marks.size(); ++i)
        tiles(m_marks[i], [&](int t) { byTile[size_t(next[size_t(t)]++)] = int(i); });
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    float across[kTile];  // the share of each column a mark covers, times its alpha
    for (int t = 0; t < columns * rows; ++t) {
        const int tileX = (t % columns) * kTile, tileY = (t / columns) * kTile;
        for (int k = start[size_t(t)]; k < start[size_t(t) + 1]; ++k) {
            const Mark& m = m_marks[size_t(byTile[size_t(k)])];
            const int x0 = std::max(tileX, Floor(m.left)),
                      x1 = std::min({tileX + kTile, m_size.width(), Ceil(m.right)});
            const int y0 = std::max(tileY, Floor(m.top)),
                      y1 = std::min({tileY + kTile, m_size.height(), Ceil(m.bottom)});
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
