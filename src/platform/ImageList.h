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
    // Adds picture with picture2x, the same picture drawn at twice the size for a device pixel
    // ratio of 2 (null: none). Neither is masked here.
    int Add(const QImage& picture, const QImage& picture2x);
    void Replace(int index, const QImage& picture);
    void Remove(int index);  // the later indices move down by one
    void Clear() { m_pictures.clear(); }
    QPixmap Pixmap(int index) const;  // null for an index out of range
    // The pixmap to draw at the list's size on a device of that pixel ratio: the 2x version
    // (devicePixelRatio 2) above 1 when there is one, else Pixmap(index).
    QPixmap Pixmap(int index, qreal devicePixelRatio) const;
    QIcon Icon(int index) const;  // with the 2x version when there is one

private:
    struct Picture {
        mutable QImage image;    // until it is first asked for
        mutable QPixmap pixmap;  // from then on
        mutable QImage image2x;  // the same for the 2x version, if any
        mutable QPixmap pixmap2x;
    };
    static Picture Sized(const QImage& picture, QSize size);
    static QPixmap Converted(QImage& image, QPixmap& pixmap, qreal devicePixelRatio);

    QSize m_size;
    std::vector<Picture> m_pictures;
};

// The picture with every pixel of colour made transparent.
QImage ApplyMaskColour(const QImage& picture, const QColor& colour);
// The 2x version of the picture file at path ("name@2x.ext" beside "name.ext"); null when there
// is none.
QImage ReadPicture2x(const QString& path);
