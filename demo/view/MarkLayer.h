// Shapes smaller than a few pixels, laid pixel by pixel: each mark adds its colour to the pixels
// its rectangle crosses, in proportion to the area it covers there, over what lies below in the
// order the marks were added. A field of shapes a pixel or less across reads as the density it
// has, not as a sampling pattern, and costs a few memory writes each. The marks are laid a tile
// of the picture at a time, each tile's in order: marks in draw order are scattered over the
// picture, and a tile's pixels stay in the cache.
#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <vector>

namespace QorVexaDemo {
class MarkLayer {
public:
    explicit MarkLayer(const QSize& size) : m_size(size) {}

    // r in pixels; colour opaque; alpha the share of r it covers, times its opacity.
    void Add(const QRectF& r, QRgb colour, float alpha);
    bool IsEmpty() const { return m_marks.empty(); }
    // The pixels the marks reach.
    QRect Bounds() const { return m_bounds; }
    // The marks over a transparent picture (premultiplied) of Bounds().
    QImage Picture() const;
    void Clear();

private:
    struct Mark {
        float left, top, right, bottom, alpha;
        QRgb colour;
    };
    QSize m_size;
    QRect m_bounds;
    std::vector<Mark> m_marks;  // in order
};
}  // namespace QorVexaDemo
