#include "platform/ImageList.h"

QImage ApplyMaskColour(const QImage& picture, const QColor& colour)
{
    QImage img = picture.convertToFormat(QImage::Format_ARGB32);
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

int CImageList::Add(const QImage& picture)
{
    QImage img = picture.size() == m_size ? picture : picture.scaled(m_size);
    m_pixmaps.push_back(QPixmap::fromImage(img));
    return Count() - 1;
}

void CImageList::Replace(int index, const QImage& picture)
{
    if (index < 0 || index >= Count()) return;
    QImage img = picture.size() == m_size ? picture : picture.scaled(m_size);
    m_pixmaps[static_cast<size_t>(index)] = QPixmap::fromImage(img);
}

void CImageList::Remove(int index)
{
    if (index < 0 || index >= Count()) return;
    m_pixmaps.erase(m_pixmaps.begin() + index);
}

QPixmap CImageList::Pixmap(int index) const
{
    if (index < 0 || index >= Count()) return QPixmap();
    return m_pixmaps[static_cast<size_t>(index)];
}

QIcon CImageList::Icon(int index) const { return QIcon(Pixmap(index)); }
