// Shapes smaller than a few pixels, laid pixel by pixel: each mark adds its colour to the pixels
// its rectangle crosses, in proportion to the area it covers there, over what lies below in the
// order the marks were added. A field of shapes a pixel or less across reads as the density it
// has, not as a sampling pattern, and costs a few memory writes each. The marks are laid a tile
// of the picture at a time, each tile's in order: marks in draw order are scattered over the
// picture, and a tile's pixels stay in the cache. A million marks are sorted into the tiles, and
// the tiles laid, on several threads at once.
#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <cstddef>
#include <functional>
#include <vector>

namespace QorVexaDemo {
// work(0) .. work(parts - 1) at once, each on a thread of its own; returns when all are done.
void InParallel(size_t parts, const std::function<void(size_t)>& work);
// How many parts a sweep over this many marks is worth cutting into.
size_t PartsFor(size_t marks);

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
    void Reserve(size_t marks) { m_marks.reserve(marks); }
    // Empty, of the size; what it took is kept for the marks to come.
    void Reset(const QSize& size);
    // The marks of layers (all of one size) one after the other, as if added to one.
    static QRect BoundsOf(const std::vector<MarkLayer>& layers);
    static QImage PictureOf(const std::vector<MarkLayer>& layers);

private:
    struct Mark {
        float left, top, right, bottom, alpha;
        QRgb colour;
    };
    QSize m_size;
    QRect m_bounds;
    static QImage PictureOf(const std::vector<const MarkLayer*>& layers);
    std::vector<Mark> m_marks;           // in order
    mutable std::vector<Mark> m_byTile;  // the picture's work space, kept for the next
};
}  // namespace QorVexaDemo
