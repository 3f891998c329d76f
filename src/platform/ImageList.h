// An image list: pictures of one size addressed by index, with a colour that shows transparent.
// A picture becomes a pixmap when it is first asked for (first painted): a list of a thousand
// thumbnails of which a screenful is shown converts a screenful, and the others keep sharing
// their pixels with whoever made them.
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
    int Count() const { return static_cast<int>(m_pictures.size()); }
    // Adds picture (scaled to the list's size when it differs); pixels of maskColour become
    // transparent. Returns its index.
    int Add(const QImage& picture, const QColor& maskColour);
    int Add(const QImage& picture);  // no mask colour
    void Replace(int index, const QImage& picture);
    void Remove(int index);  // the later indices move down by one
    void Clear() { m_pictures.clear(); }
    QPixmap Pixmap(int index) const;  // null for an index out of range
    QIcon Icon(int index) const;

private:
    struct Picture {
        mutable QImage image;    // until it is first asked for
        mutable QPixmap pixmap;  // from then on
    };
    static Picture Sized(const QImage& picture, QSize size);

    QSize m_size;
    std::vector<Picture> m_pictures;
};

// The picture with every pixel of colour made transparent.
QImage ApplyMaskColour(const QImage& picture, const QColor& colour);
