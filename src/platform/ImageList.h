// An image list: pictures of one size addressed by index, with a colour that shows transparent.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <vector>

class CImageList {
public:
    explicit CImageList(QSize size = QSize(16, 16)) : m_size(size) {}
    QSize ImageSize() const { return m_size; }
    int Count() const { return static_cast<int>(m_pixmaps.size()); }
    // Adds picture (scaled to the list's size when it differs); pixels of maskColour become
    // transparent. Returns its index.
    int Add(const QImage& picture, const QColor& maskColour);
    int Add(const QImage& picture);  // no mask colour
    void Replace(int index, const QImage& picture);
    void Remove(int index);  // the later indices move down by one
    void Clear() { m_pixmaps.clear(); }
    QPixmap Pixmap(int index) const;  // null for an index out of range
    QIcon Icon(int index) const;

private:
    QSize m_size;
    std::vector<QPixmap> m_pixmaps;
};

// The picture with every pixel of colour made transparent.
QImage ApplyMaskColour(const QImage& picture, const QColor& colour);
