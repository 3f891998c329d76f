// Writes the demo's application icon: one list of shapes, saved as an SVG and as PNGs of the
// hicolor theme's sizes, so the two never disagree.
//   qorvexa-demo-icon OUTPUT_FOLDER
// makes OUTPUT_FOLDER/scalable/apps/qorvexa-demo.svg and OUTPUT_FOLDER/NxN/apps/qorvexa-demo.png.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>
#include <cstdio>
#include <vector>

namespace {
// A closed polygon in a 64 x 64 design square, filled with one colour.
struct Shape {
    QColor fill;
    std::vector<QPointF> points;
};

// A city block seen from above: a road with its centre line, a building, a lawn with a tree,
// and water, on a tile.
std::vector<Shape> IconShapes()
{
    const auto rect = [](qreal x, qreal y, qreal w, qreal h) {
        return std::vector<QPointF>{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    };
    return {
        {QColor(0x2e, 0x4a, 0x62), rect(4, 4, 56, 56)},                        // tile
        {QColor(0x6b, 0xa3, 0x4f), rect(8, 8, 22, 22)},                        // lawn
        {QColor(0x2f, 0x6b, 0x2a), {{19, 11}, {27, 19}, {19, 27}, {11, 19}}},  // tree
        {QColor(0xd9, 0xc7, 0xa8), rect(36, 8, 20, 22)},                       // building
        {QColor(0xa8, 0x5c, 0x3c), rect(39, 11, 14, 16)},                      // its roof
        {QColor(0x3d, 0x8f, 0xc9), {{8, 44}, {24, 40}, {30, 56}, {8, 56}}},    // water
        {QColor(0x55, 0x55, 0x5a), rect(4, 33, 56, 8)},                        // road
        {QColor(0xf2, 0xf2, 0xf2), rect(10, 36.5, 8, 1.5)},                    // centre line
        {QColor(0xf2, 0xf2, 0xf2), rect(28, 36.5, 8, 1.5)},
        {QColor(0xf2, 0xf2, 0xf2), rect(46, 36.5, 8, 1.5)},
        {QColor(0x55, 0x55, 0x5a), rect(32, 41, 8, 19)},  // side road
    };
}

QString SvgText(const std::vector<Shape>& shapes)
{
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n";
    for (const Shape& s : shapes) {
        out << "  <polygon fill=\"" << s.fill.name() << "\" points=\"";
        for (size_t i = 0; i < s.points.size(); ++i)
            out << (i ? " " : "") << s.points[i].x() << ',' << s.points[i].y();
        out << "\"/>\n";
    }
    out << "</svg>\n";
    return svg;
}

QImage Render(const std::vector<Shape>& shapes, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    painter.setPen(Qt::NoPen);
    for (const Shape& s : shapes) {
        painter.setBrush(s.fill);
        painter.drawPolygon(QPolygonF(QList<QPointF>(s.points.begin(), s.points.end())));
    }
    return image;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qorvexa-demo-icon OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QFile::decodeName(argv[1]);
    const std::vector<Shape> shapes = IconShapes();
    bool ok = Write(folder + QStringLiteral("/scalable/apps/qorvexa-demo.svg"), SvgText(shapes).toUtf8());
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral("%1/%2x%2/apps/qorvexa-demo.png").arg(folder).arg(size);
        QDir().mkpath(QFileInfo(path).path());
        ok = Render(shapes, size).save(path, "PNG") && ok;
    }
    if (!ok) std::fprintf(stderr, "qorvexa-demo-icon: could not write into %s\n", argv[1]);
    return ok ? 0 : 1;
}
