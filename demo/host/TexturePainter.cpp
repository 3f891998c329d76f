/*
 * Paints square pictures by file name, using drawing calls and a seeded random generator.
 * PaintTexture finds the name in the table held by Paintings; Paint then fills an image with the
 * row's ground colour, starts a generator from its seed and runs its drawing function. Many
 * drawings leave the ground bare as joints or mortar, and share Vary for uneven colour and Speckle
 * for grain. Only the table is kept between calls, so a picture asked for twice is painted twice.
 */
#include "host/TexturePainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>
#include <vector>

namespace QorVexaDemo {
namespace {
constexpr int E = kTextureEdge;

// Every picture has its own fixed seed, so a run paints the same pictures as the last.
// Variation is mostly in brightness, with a slight tint, as in real materials.
QColor Vary(QRandomGenerator& rng, const QColor& base, int spread)
{
    // Gives a whole number from -s to s, both included; bounded leaves out its upper limit, hence
    // the + 1.
    auto r = [&](int s) { return static_cast<int>(rng.bounded(2 * s + 1)) - s; };
    // One shift is shared by the whole colour and a smaller one is drawn per channel. A spread of
    // 22 moves the channels together by up to 22, then singly by up to 4; a spread below 5 gives
    // no tint.
    const int light = r(spread), tint = spread / 5;
    auto v = [&](int c) { return qBound(0, c + light + r(tint), 255); };
    return QColor(v(base.red()), v(base.green()), v(base.blue()));
}

// Grains of colour scattered at random over the picture.
void Speckle(QPainter& p, QRandomGenerator& rng, int count, const QColor& base, int spread, int size)
{
    // Saved so that the caller gets its own pen and brush back.
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        p.setBrush(Vary(rng, base, spread));
        // Sides run from 1 to size, so size must be at least 1.
        const int s = 1 + static_cast<int>(rng.bounded(size));
        p.drawRect(static_cast<int>(rng.bounded(E)), static_cast<int>(rng.bounded(E)), s, s);
    }
    p.restore();
}

// Each drawing paints over its picture's ground colour with the picture's own random sequence.
void Asphalt(QPainter& p, QRandomGenerator& rng)
{
    Speckle(p, rng, 9000, QColor(70, 70, 74), 22, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 236, 230));
    // The dashes start at y = 8, 72, 136 and 200. The step of 64 divides the edge evenly, so the
    // rhythm carries on when the picture is repeated downwards.
    for (int x : {60, 188})  // dashed lane lines
        for (int y = 8; y < E; y += 64) p.drawRect(x, y, 8, 36);
    p.setBrush(QColor(232, 190, 40));  // double yellow centre line
    p.drawRect(118, 0, 6, E);
    p.drawRect(132, 0, 6, E);
}

void Brick(QPainter& p, QRandomGenerator& rng)
{
    p.setPen(Qt::NoPen);
    const int h = 32, w = 64, gap = 4;
    // Odd rows start half a brick outside the left edge, at x = -32, which staggers the upright
    // joints.
    for (int row = 0; row * h < E; ++row)
        for (int x = (row % 2) ? -w / 2 : 0; x < E; x += w) {
            p.setBrush(Vary(rng, QColor(160, 62, 42), 18));
            // Half the gap is left on each side, so neighbours stand 4 pixels apart with the
            // ground between them.
            p.drawRect(x + gap / 2, row * h + gap / 2, w - gap, h - gap);
        }
    Speckle(p, rng, 1500, QColor(120, 50, 35), 20, 2);
}

void Grass(QPainter& p, QRandomGenerator& rng)
{
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 2600; ++i) {
        p.setPen(QPen(Vary(rng, QColor(86, 150, 56), 30), 1.4));
        const double x = rng.bounded(E), y = rng.bounded(E);
        // Blades are 6 to 16 pixels long and lean up to 4 either way. As y grows downwards, y -
        // len puts the tip above the root.
        const double len = 6 + rng.bounded(10.0), lean = rng.bounded(8.0) - 4;
        p.drawLine(QPointF(x, y), QPointF(x + lean, y - len));
    }
}

// Takes the generator only to fit the draw pointer in Painting; nothing here is random.
void Water(QPainter& p, QRandomGenerator&)
{
    QLinearGradient g(0, 0, 0, E);
    g.setColorAt(0, QColor(30, 96, 160));
    g.setColorAt(1, QColor(18, 60, 120));
    p.fillRect(0, 0, E, E, g);
    p.setRenderHint(QPainter::Antialiasing);
    for (int row = 0; row < 14; ++row) {
        QPainterPath wave;
        const double y0 = row * 19 + 8;
        wave.moveTo(0, y0);
        // The sine repeats every 64 pixels, four times across the picture, so a wave ends at the
        // height it began and joins up when repeated sideways. The shift of 23 pixels per row
        // keeps the crests from lining up.
        for (int x = 0; x <= E; x += 4) wave.lineTo(x, y0 + 4 * qSin((x + row * 23) * M_PI / 32));
        p.setPen(QPen(QColor(150, 200, 235, 150), 2));
        p.drawPath(wave);
    }
}

void Concrete(QPainter& p, QRandomGenerator& rng)
{
    Speckle(p, rng, 12000, QColor(168, 168, 164), 18, 2);
    Speckle(p, rng, 160, QColor(120, 120, 118), 15, 3);
    p.setPen(QPen(QColor(110, 110, 108), 2));
    p.drawLine(0, E / 2, E, E / 2);  // expansion joints
    p.drawLine(E / 2, 0, E / 2, E);
}

void Wood(QPainter& p, QRandomGenerator& rng)
{
    p.setRenderHint(QPainter::Antialiasing);
    const int plank = 42;
    for (int y0 = 0; y0 < E; y0 += plank) {
        p.fillRect(0, y0, E, plank, Vary(rng, QColor(152, 100, 54), 16));
        for (int line = 0; line < 7; ++line) {
            QPainterPath grain;
            // The lines start 4 to 37 pixels into the plank and swing by 2, so they stay inside
            // its 42. The random phase keeps them from running in step.
            const double base = y0 + 4 + line * 5.5, phase = rng.bounded(6.28);
            grain.moveTo(0, base);
            for (int x = 0; x <= E; x += 6) grain.lineTo(x, base + 2 * qSin(x / 30.0 + phase));
            p.setPen(QPen(QColor(110, 68, 34, 170), 1.2));
            p.drawPath(grain);
        }
        p.setPen(QPen(QColor(70, 42, 20), 2));
        // Drawn after the plank's fill, which would otherwise cover the lower half of the seam.
        p.drawLine(0, y0, E, y0);
    }
}

void Paving(QPainter& p, QRandomGenerator& rng)
{
    p.setPen(Qt::NoPen);
    const int t = 64;
    for (int r = 0; r < E / t; ++r)
        for (int c = 0; c < E / t; ++c) {
            p.setBrush(Vary(rng, (r + c) % 2 ? QColor(205, 190, 160) : QColor(170, 168, 164), 10));
            p.drawRect(c * t + 3, r * t + 3, t - 6, t - 6);
        }
    Speckle(p, rng, 3000, QColor(150, 145, 135), 25, 1);
}

void Glass(QPainter& p, QRandomGenerator&)
{
    QLinearGradient g(0, 0, E, E);
    g.setColorAt(0, QColor(150, 200, 220));
    g.setColorAt(0.5, QColor(70, 130, 170));
    g.setColorAt(1, QColor(40, 80, 120));
    p.fillRect(0, 0, E, E, g);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shine;  // a diagonal reflection
    shine.moveTo(40, E);
    shine.lineTo(110, E);
    shine.lineTo(E, 90);
    shine.lineTo(E, 20);
    p.fillPath(shine, QColor(255, 255, 255, 60));
    p.setPen(QPen(QColor(60, 66, 72), 5));  // curtain wall mullions
    // Includes E itself: the bars at 0 and 256 are half cut off by the picture's edge, and the
    // halves meet when it is repeated.
    for (int i = 0; i <= E; i += 64) {
        p.drawLine(i, 0, i, E);
        p.drawLine(0, i, E, i);
    }
}

// A railing on nothing: its rails and posts opaque, the frosted panels between them half
// transparent and the gaps fully so, as a texture with an alpha channel comes from a modeller.
void Railing(QPainter& p, QRandomGenerator&)
{
    // Source mode writes colour and alpha as given instead of blending them with what is already
    // there.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // For x = 16 the post covers 16 to 28 and the panel 28 to 84; 84 to 96 stays clear before the
    // next post. From 44 to 194 a panel exactly fills the height between the rails.
    for (int x = 16; x < E; x += 80) p.fillRect(x + 12, 44, 56, 150, QColor(120, 190, 150, 110));
    const QColor steel(86, 96, 110);
    p.fillRect(0, 28, E, 16, steel);                                        // top rail
    p.fillRect(0, 194, E, 12, steel);                                       // bottom rail
    for (int x = 16; x < E; x += 80) p.fillRect(x, 28, 12, E - 28, steel);  // posts
}

void Leaves(QPainter& p, QRandomGenerator& rng)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 420; ++i) {
        // Restored after each leaf, because translate and rotate add to the transform already set.
        // The ellipse is centred on the origin, so a leaf turns about its own middle.
        p.save();
        p.translate(rng.bounded(E), rng.bounded(E));
        p.rotate(rng.bounded(360.0));
        p.setBrush(Vary(rng, QColor(60, 130, 50), 35));
        p.drawEllipse(QRectF(-9, -4, 18, 8));
        p.restore();
    }
}

void Metal(QPainter& p, QRandomGenerator& rng)
{
    for (int y = 0; y < E; ++y) {  // brushed steel
        p.setPen(Vary(rng, QColor(128, 136, 148), 14));
        p.drawLine(0, y, E, y);
    }
    // Switched on only for the rivets, so that the one-pixel lines above fill one row each instead
    // of spreading over two.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 94, 100), 1));
    p.setBrush(QColor(205, 208, 212));
    for (int x : {20, E - 20})  // rivets
        for (int y = 20; y < E; y += 54) p.drawEllipse(QPointF(x, y), 5, 5);
}

void Dirt(QPainter& p, QRandomGenerator& rng)
{
    Speckle(p, rng, 9000, QColor(124, 92, 60), 26, 2);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(80, 60, 40), 1));
    for (int i = 0; i < 90; ++i) {  // pebbles
        p.setBrush(Vary(rng, QColor(160, 150, 135), 25));
        const double r = 2 + rng.bounded(4.0);
        p.drawEllipse(QPointF(rng.bounded(E), rng.bounded(E)), r * 1.3, r);
    }
}

void Flagstone(QPainter& p, QRandomGenerator& rng)
{
    p.setPen(Qt::NoPen);
    const int rowH = 64;
    for (int row = 0; row < E / rowH; ++row) {
        // Rows start up to 39 pixels outside the left edge and stones are 50 to 99 wide, so the
        // joints differ from row to row. The loop runs until the stones reach the right edge.
        int x = -static_cast<int>(rng.bounded(40));
        while (x < E) {
            const int w = 50 + static_cast<int>(rng.bounded(50));
            p.setBrush(Vary(rng, QColor(96, 112, 122), 12));
            p.drawRect(x + 3, row * rowH + 3, w - 6, rowH - 6);
            x += w;
        }
    }
    Speckle(p, rng, 2500, QColor(110, 124, 132), 18, 1);
}

void Marble(QPainter& p, QRandomGenerator& rng)
{
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 9; ++i) {  // veins
        QPainterPath vein;
        vein.moveTo(rng.bounded(E), 0);
        // Two random control points bend the vein on its way from the top edge to the bottom.
        vein.cubicTo(rng.bounded(E), rng.bounded(E), rng.bounded(E), rng.bounded(E), rng.bounded(E), E);
        p.setPen(QPen(QColor(140, 140, 150, 120 + static_cast<int>(rng.bounded(80))), 1 + rng.bounded(2.5)));
        p.drawPath(vein);
    }
}

void RoofTile(QPainter& p, QRandomGenerator&)
{
    p.setRenderHint(QPainter::Antialiasing);
    const int w = 32, h = 24;
    for (int row = 0; row * h < E + h; ++row)
        for (int x = (row % 2) ? -w / 2 : 0; x < E; x += w) {
            QRadialGradient g(x + w / 2.0, row * h, w * 0.7);
            g.setColorAt(0, QColor(214, 96, 54));
            g.setColorAt(1, QColor(150, 52, 30));
            p.setBrush(g);
            p.setPen(QPen(QColor(90, 30, 18), 1.5));
            // Angles are in sixteenths of a degree, counter-clockwise from three o'clock, so this
            // is the lower half of an ellipse two rows high. The tile hangs from y = row * h and
            // is one row deep.
            p.drawChord(QRectF(x, row * h - h, w, 2 * h), 180 * 16, 180 * 16);
        }
}

void Sign(QPainter& p, QRandomGenerator&)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 10));
    p.setBrush(Qt::NoBrush);
    // The pen reaches 5 pixels to each side of the outline, so the white band starts 9 pixels in,
    // with the ground showing outside it.
    p.drawRoundedRect(QRectF(14, 14, E - 28, E - 28), 18, 18);
    QPainterPath arrow;  // a "straight ahead" arrow
    arrow.moveTo(128, 48);
    arrow.lineTo(190, 118);
    arrow.lineTo(150, 118);
    arrow.lineTo(150, 206);
    arrow.lineTo(106, 206);
    arrow.lineTo(106, 118);
    arrow.lineTo(66, 118);
    arrow.closeSubpath();
    p.fillPath(arrow, Qt::white);
}

void Placeholder(QPainter& p, QRandomGenerator&)
{
    const int c = 32;
    for (int r = 0; r < E / c; ++r)
        for (int col = 0; col < E / c; ++col)
            if ((r + col) % 2) p.fillRect(col * c, r * c, c, c, QColor(232, 232, 232));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 40, 40), 10));
    p.drawLine(40, 40, E - 40, E - 40);
    p.drawLine(E - 40, 40, 40, E - 40);
    p.setPen(QPen(QColor(90, 90, 90), 6));
    // Half of the 6-pixel pen lies outside the outline, so starting at 3 makes the frame flush
    // with the picture's edge.
    p.drawRect(3, 3, E - 6, E - 6);
}

struct Painting {
    const char16_t* fileName;
    QColor ground;
    quint32 seed;
    void (*draw)(QPainter&, QRandomGenerator&);
};

// One picture keeps a Chinese file name on purpose: texture names are GBK in the module.
const std::vector<Painting>& Paintings()
{
    // Built on the first call and then shared. PaintedTextureNames keeps this order, and
    // PaintTexture takes the first row that matches, so file names must be unique.
    static const std::vector<Painting> all = {
        {u"asphalt.jpg", QColor(58, 58, 62), 11, Asphalt},
        {u"brick.jpg", QColor(196, 190, 178), 12, Brick},  // mortar
        {u"grass.jpg", QColor(70, 128, 48), 13, Grass},
        {u"water.png", QColor(30, 96, 160), 14, Water},  // (a gradient covers the ground)
        {u"concrete.jpg", QColor(172, 172, 168), 15, Concrete},
        {u"wood.jpg", QColor(150, 98, 52), 16, Wood},
        {u"paving.jpg", QColor(120, 116, 110), 17, Paving},  // grout
        {u"glass.png", QColor(150, 200, 220), 18, Glass},    // (a gradient covers the ground)
        {u"leaves.png", QColor(28, 70, 30), 19, Leaves},
        {u"metal.jpg", QColor(126, 134, 146), 20, Metal},
        {u"dirt.jpg", QColor(128, 96, 62), 21, Dirt},
        {u"marble.jpg", QColor(236, 234, 228), 23, Marble},
        {u"rooftile.jpg", QColor(120, 40, 24), 24, RoofTile},
        {u"sign.png", QColor(24, 82, 170), 25, Sign},
        {u"default.jpg", QColor(200, 200, 200), 26, Placeholder},
        {u"青石板.jpg", QColor(50, 56, 60), 22, Flagstone},  // joints
        {u"railing.png", QColor(0, 0, 0, 0), 27, Railing},   // transparent: it has alpha
    };
    return all;
}

QImage Paint(const Painting& painting)
{
    // Only a ground that is not opaque gets an alpha channel; in RGB32 the railing's gaps would
    // come out solid.
    QImage img(E, E, painting.ground.alpha() < 255 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    img.fill(painting.ground);
    QRandomGenerator rng(painting.seed);
    QPainter p(&img);
    painting.draw(p, rng);
    // The painter has to be done with img before img is handed back.
    p.end();
    return img;
}
}  // namespace

QStringList PaintedTextureNames()
{
    QStringList names;
    for (const Painting& p : Paintings()) names << QString::fromUtf16(p.fileName);
    return names;
}

QImage PaintTexture(const QString& fileName)
{
    for (const Painting& p : Paintings())
        if (fileName == QString::fromUtf16(p.fileName)) return Paint(p);
    return QImage();
}
}  // namespace QorVexaDemo
