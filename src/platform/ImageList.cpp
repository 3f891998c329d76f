/*
 * Keeps pictures at one size and hands them out as pixmaps or icons. The adding calls store a
 * QImage; the first request for a pixmap turns it into a QPixmap, which later requests reuse. A 2x
 * version is held beside it under the same rule. Requests work on a const list, since they change
 * only this cache.
 */
#include "platform/ImageList.h"

QImage ApplyMaskColour(const QImage& picture, const QColor& colour)
{
    QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    // Alpha is left out of the comparison, so a pixel matches by its red, green and blue alone.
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

QImage ReadPicture2x(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= path.lastIndexOf(QLatin1Char('/'))) return QImage();
    return QImage(path.left(dot) + QStringLiteral("@2x") + path.mid(dot));
}

CImageList::Picture CImageList::Sized(const QImage& picture, QSize size)
{
    return Picture{picture.size() == size ? picture : picture.scaled(size), QPixmap(), QImage(), QPixmap()};
}

int CImageList::Add(const QImage& picture)
{
    m_pictures.push_back(Sized(picture, m_size));
    return Count() - 1;
}

int CImageList::Add(const QImage& picture, const QImage& picture2x)
{
    Picture p = Sized(picture, m_size);
    if (!picture2x.isNull()) p.image2x = Sized(picture2x, m_size * 2).image;
    m_pictures.push_back(std::move(p));
    return Count() - 1;
}

void CImageList::Replace(int index, const QImage& picture)
{
    if (index < 0 || index >= Count()) return;
    // The whole record is replaced, so the old pixmap and any 2x version go with it.
    m_pictures[static_cast<size_t>(index)] = Sized(picture, m_size);
}

void CImageList::Remove(int index)
{
    if (index < 0 || index >= Count()) return;
    m_pictures.erase(m_pictures.begin() + index);
}

QPixmap CImageList::Converted(QImage& image, QPixmap& pixmap, qreal devicePixelRatio)
{
    if (pixmap.isNull() && !image.isNull()) {
        pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(devicePixelRatio);
        image = QImage();
    }
    return pixmap;
}

QPixmap CImageList::Pixmap(int index) const
{
    if (index < 0 || index >= Count()) return QPixmap();
    const Picture& p = m_pictures[static_cast<size_t>(index)];
    return Converted(p.image, p.pixmap, 1.0);
}

QPixmap CImageList::Pixmap(int index, qreal devicePixelRatio) const
{
    if (index < 0 || index >= Count()) return QPixmap();
    const Picture& p = m_pictures[static_cast<size_t>(index)];
    // Both fields are tested because conversion empties image2x: after the first request only
    // pixmap2x shows that a 2x version exists.
    if (devicePixelRatio > 1.0 && (!p.image2x.isNull() || !p.pixmap2x.isNull()))
        return Converted(p.image2x, p.pixmap2x, 2.0);
    return Pixmap(index);
}

QIcon CImageList::Icon(int index) const
{
    QIcon icon(Pixmap(index));
    const QPixmap sharp = Pixmap(index, 2.0);
    // Without a 2x version the call above falls back to the plain pixmap, whose ratio is 1.
    if (sharp.devicePixelRatio() == 2.0) icon.addPixmap(sharp);
    return icon;
}
