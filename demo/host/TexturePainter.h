// The sample scene's texture pictures, painted by code so the repository holds no binary
// pictures: bricks, asphalt with lane lines, grass, water, concrete, wood and more.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace QorVexaDemo {
constexpr int kTextureEdge = 256;

// The file names that PaintTexture knows, "default.jpg" (the placeholder) included.
QStringList PaintedTextureNames();
// The picture for one of those names (kTextureEdge square); a null image for any other name.
QImage PaintTexture(const QString& fileName);
}  // namespace QorVexaDemo
