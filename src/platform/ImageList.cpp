/*
 * Pictures are scaled on entry and kept as images; the first Pixmap or Icon call swaps a slot's
 * image for a pixmap, so a slot holds one form at a time.
 */
#include "platform/ImageList.h"

QImage ApplyMaskColour(const QImage& picture, const QColor& colour)
{
    QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    // Alpha is left out of the comparison, so a half-transparent pixel of the same red, green and
    // blue also matches.
    const QRgb key = colour.rgb() & 0xFFFFFF;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
    }
    return img;
}

int CImageList::Add(const QImage& picture, const QColor& maskColour)
{
    return Add(ApplyMaskColour(picture, maskColour));
}

CImageList::Picture CImageList::Sized(const QImage& picture, QSize size)
{
    // scaled ignores the aspect ratio by default: a 32x16 picture in a 16x16 list is squeezed to
    // half its width.
    return Picture{picture.size() == size ? picture : picture.scaled(size), QPixmap()};
}

int CImageList::Add(const QImage& picture)
{
    m_pictures.push_back(Sized(picture, m_size));
    return Count() - 1;
}

void CImageList::Replace(int index, const QImage& picture)
{
    if (index < 0 || index >= Count()) return;
    m_pictures[static_cast<size_t>(index)] = Sized(picture, m_size);
}

void CImageList::Remove(int index)
{
    if (index < 0 || index >= Count()) return;
    m_pictures.erase(m_pictures.begin() + index);
}

QPixmap CImageList::Pixmap(int index) const
{
    if (index < 0 || index >= Count()) return QPixmap();
    const Picture& p = m_pictures[static_cast<size_t>(index)];
    if (p.pixmap.isNull() && !p.image.isNull()) {
        p.pixmap = QPixmap::fromImage(p.image);
        // Releases this slot's share of the pixels; later calls find the pixmap set and skip the
        // conversion.
        p.image = QImage();
    }
    return p.pixmap;
}

QIcon CImageList::Icon(int index) const { return QIcon(Pixmap(index)); }
