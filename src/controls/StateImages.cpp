/*
 * Draws the check-box picture of a state index at two sizes, building a fresh image on each call
 * and keeping nothing between calls. The small version sets single pixels through the helpers, the
 * large one paints antialiased shapes. Both deal with an index out of range and with the locked
 * disc first and return early; the other states share the code for square, field and mark.
 */
#include "controls/StateImages.h"

#include <QPainter>
#include <QPainterPath>

#include "controls/StateCheckLogic.h"

namespace {
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrey = 0xFFE4E4E4;
constexpr QRgb kRed = 0xFFFF0000;

void FillSquare(QImage& img, int x, int y, int size, QRgb colour)
{
    for (int j = y; j < y + size; ++j)
        for (int i = x; i < x + size; ++i) img.setPixel(i, j, colour);
}

void DrawCheckMark(QImage& img)
{
    // The top pixel of each column; with three pixels drawn downward the mark covers x 5-11 and y
    // 5-11, inside the field's 4-12.
    static const int points[7][2] = {{5, 7}, {6, 8}, {7, 9}, {8, 8}, {9, 7}, {10, 6}, {11, 5}};
    for (const auto& p : points)
        for (int k = 0; k < 3; ++k) img.setPixel(p[0], p[1] + k, kBlack);
}

void DrawLockedDisc(QImage& img)
{
    // First and last x of each row, both inclusive, before the shift by 2: row 0 fills x 5-11 at y
    // 2, the widest rows x 2-14.
    static const int spans[12][2] = {{3, 9},  {2, 10}, {1, 11}, {0, 12}, {0, 12}, {0, 12},
                                     {0, 12}, {0, 12}, {0, 12}, {1, 11}, {2, 10}, {3, 9}};
    for (int r = 0; r < 12; ++r)
        for (int x = spans[r][0]; x <= spans[r][1]; ++x) img.setPixel(x + 2, r + 2, kRed);
    img.setPixel(8, 4, kWhite);
    img.setPixel(9, 4, kWhite);
    for (int y = 5; y <= 6; ++y)
        for (int x = 7; x <= 10; ++x) img.setPixel(x, y, kWhite);
    img.setPixel(8, 7, kWhite);
    img.setPixel(9, 7, kWhite);
}
}  // namespace

QImage DrawStateImage(int index)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(kWhite);
    if (index < 0 || index >= kStateImageCount) return img;
    if (index == StateLocked) {
        DrawLockedDisc(img);
        return img;
    }
    // The square covers pixels 2-14 and the field 4-12, leaving a frame 2 pixels wide. Each step
    // overwrites the one before, so the mark has to come last.
    FillSquare(img, 2, 2, 13, kBlack);
    switch (index) {
    case StateUnchecked:
    case StateFixed: FillSquare(img, 4, 4, 9, kWhite); break;
    case StateChecked:
        FillSquare(img, 4, 4, 9, kWhite);
        DrawCheckMark(img);
        break;
    case StatePartlyChecked:
        FillSquare(img, 4, 4, 9, kGrey);
        DrawCheckMark(img);
        break;
    default: break;  // index 0: the black square alone
    }
    return img;
}

// The 1x drawing's shapes in the coordinates of a 32 x 32 picture: the square's frame is drawn a
// pixel finer than twice the 1x frame, and the mark and the disc are smooth.
QImage DrawStateImage2x(int index)
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (index < 0 || index >= kStateImageCount) return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The default pen would outline each shape and make it larger than its coordinates.
    p.setPen(Qt::NoPen);
    if (index == StateLocked) {
        p.setBrush(QColor::fromRgb(kRed));
        p.drawEllipse(QRectF(4, 4, 26, 24));
        p.setBrush(QColor::fromRgb(kWhite));
        p.drawEllipse(QRectF(14, 8, 8, 8));
        return img;
    }
    QPainterPath frame;
    frame.addRect(4, 4, 26, 26);
    // Under the path's default odd-even fill the inner rectangle becomes a hole, so a frame 3
    // pixels wide surrounds a field that stays transparent.
    if (index != StateNone) frame.addRect(7, 7, 20, 20);  // index 0: the black square alone
    p.setBrush(QColor::fromRgb(kBlack));
    p.drawPath(frame);
    if (index == StatePartlyChecked) p.fillRect(7, 7, 20, 20, QColor::fromRgb(kGrey));
    if (index == StateChecked || index == StatePartlyChecked) {
        p.setPen(QPen(QColor::fromRgb(kBlack), 3.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        const QPointF mark[] = {{10, 16}, {15, 21}, {24, 12}};
        p.drawPolyline(mark, 3);
    }
    return img;
}
