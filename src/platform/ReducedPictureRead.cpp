#include "platform/ReducedPictureRead.h"

#include <QImageReader>

#include "platform/FileOps.h"

QSize ReducedDecodeSize(QSize full, int minEdge)
{
    for (int d : {8, 4, 2}) {
        if (full.width() % d != 0 || full.height() % d != 0) continue;
        const QSize reduced(full.width() / d, full.height() / d);
        if (reduced.width() >= minEdge && reduced.height() >= minEdge) return reduced;
    }
    return full;
}

bool LoadPictureReduced(const std::string& path, int minEdge, QImage* picture, int64_t budget)
{
    if (!FileExists(path)) return false;
    QImageReader reader(NativePath(path));
    reader.setDecideFormatFromContent(true);
    const QSize announced = reader.size();
    if (announced.isValid() && !WithinPixelBudget(announced, budget)) return false;
    // Only the JPEG decoder scales by itself (in whole blocks); any other reader would resample
    // with a filter of its own, so the rest are read in full.
    if (announced.isValid() && reader.format() == "jpeg" && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        const QSize reduced = ReducedDecodeSize(announced, minEdge);
        if (reduced != announced) reader.setScaledSize(reduced);
    }
    QImage img;
    if (!reader.read(&img) || img.isNull()) return false;
    if (!WithinPixelBudget(img.size(), budget)) return false;
    *picture = img;
    return true;
}
