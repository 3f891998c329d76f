#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include "platform/GbkText.h"
#include "platform/Picture.h"
#include "support/PeakMemory.h"
#include "support/TestSupport.h"

namespace {
// Writes img in the given format whatever the extension of name says, and returns the path in GBK,
// as LoadPicture takes it.
std::string Save(const QTemporaryDir& dir, const char* name, const QImage& img, const char* format)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    img.save(path, format);
    return ToGbk(path);
}
std::string WriteBytes(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return ToGbk(path);
}
}  // namespace

TEST(Picture, AreaScaleAveragesAndIgnoresTheAspectRatio)
{
    // 4 x 1: black, white, black, white -> 2 x 2: each pixel the mean grey.
    QImage src(4, 1, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x) src.setPixel(x, 0, x % 2 ? 0xFFFFFFFF : 0xFF000000);
    // Each target pixel covers two source columns and half of the one row: (0 + 255) / 2 = 127.5,
    // so either rounding is accepted.
    const QImage out = ScalePictureArea(src, 2, 2);
    ASSERT_EQ(out.size(), QSize(2, 2));
    EXPECT_EQ(out.format(), QImage::Format_RGB888);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_NEAR(qRed(out.pixel(x, y)), 128, 1);

    // 400 x 100 of four stripes becomes a square with the same four stripes, squeezed.
    QImage wide(400, 100, QImage::Format_RGB32);
    const QRgb colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 100; ++y) wide.setPixel(x, y, colours[x / 100]);
    const QImage square = ScalePictureArea(wide, 100, 100);
    // Four source columns make one target column, so each 100-pixel stripe becomes 25 wide and s *
    // 25 + 12 is its middle: 12, 37, 62, 87. No target pixel straddles two stripes, hence the
    // exact comparison.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(square.pixel(s * 25 + 12, 50), colours[s]) << s;

    // Up-scaling repeats the covered pixel.
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(0xFF336699);
    EXPECT_EQ(ScalePictureArea(one, 32, 32).pixel(31, 31), 0xFF336699u);
    EXPECT_TRUE(ScalePictureArea(QImage(), 10, 10).isNull());
    EXPECT_TRUE(ScalePictureArea(one, 0, 10).isNull());
}

TEST(Picture, LoadRefusesWhatIsNotAPicture)
{
    QTemporaryDir dir;
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    const std::string good = Save(dir, "good.jpg", img, "JPG");
    const std::string pngNamedJpg = Save(dir, "really_png.jpg", img, "PNG");
    QFile src(FromGbk(good));
    src.open(QIODevice::ReadOnly);
    const QByteArray jpeg = src.readAll();

    QImage out;
    EXPECT_TRUE(LoadPicture(good, &out));
    EXPECT_EQ(out.size(), QSize(20, 10));
    EXPECT_TRUE(LoadPicture(pngNamedJpg, &out));  // the content decides
    EXPECT_FALSE(LoadPicture(ToGbk(dir.filePath("missing.png")), &out));
    EXPECT_FALSE(LoadPicture(WriteBytes(dir, "empty.jpg", QByteArray()), &out));
    EXPECT_FALSE(LoadPicture(WriteBytes(dir, "text.png", "just some text, not a picture"), &out));
    // A truncated file gives a picture or a refusal, never a crash.
    QImage partial;
    // The result is ignored because either answer is allowed; only surviving the call counts.
    LoadPicture(WriteBytes(dir, "cut.jpg", jpeg.left(jpeg.size() / 3)), &partial);
    EXPECT_FALSE(LoadPicture(ToGbk(dir.path()), &out));  // a folder
}

TEST(Picture, HugePicturesAreRefusedFromTheirHeader)
{
    QTemporaryDir dir;
    // The header of a 30,000 x 30,000 picture and no pixels: refused without decoding.
    const std::string huge = WriteBytes(dir, "huge.ppm", "P6\n30000 30000\n255\n");
    QSize size;
    ASSERT_TRUE(PeekPictureSize(huge, &size));
    EXPECT_EQ(size, QSize(30000, 30000));
    EXPECT_FALSE(WithinPixelBudget(size));
    QImage out;
    EXPECT_FALSE(LoadPicture(huge, &out));
    EXPECT_TRUE(out.isNull());
    EXPECT_TRUE(WithinPixelBudget(QSize(512, 512)));
    EXPECT_FALSE(WithinPixelBudget(QSize(0, 5)));
}

TEST(Picture, TheSizeIsToldFromTheHeaderOfEveryFormat)
{
    QTemporaryDir dir;
    QImage photo(512, 384, QImage::Format_RGB32);
    photo.fill(QColor(90, 120, 60));
    QImage glass(70, 900, QImage::Format_ARGB32);
    glass.fill(QColor(0, 120, 255, 90));
    const auto jpeg = [&](const char* name, const QImage& img, bool progressive, int comment) {
        QImage marked = img;
        // A comment before the frame header puts it far into the file, as a camera's data does.
        if (comment > 0) marked.setText("Comment", QString(comment, QLatin1Char('c')));
        QImageWriter writer(dir.filePath(QString::fromLatin1(name)), "jpeg");
        writer.setProgressiveScanWrite(progressive);
        EXPECT_TRUE(writer.write(marked)) << name;
        return ToGbk(dir.filePath(QString::fromLatin1(name)));
    };
    const struct {
        std::string path;
        QSize size;  // invalid: no size to tell
    } cases[] = {
        {jpeg("photo.jpg", photo, false, 0), QSize(512, 384)},
        {jpeg("progressive.jpg", photo, true, 0), QSize(512, 384)},
        {jpeg("commented.jpg", photo.copy(0, 0, 33, 17), false, 30000), QSize(33, 17)},
        {Save(dir, "glass.png", glass, "PNG"), QSize(70, 900)},
        {Save(dir, "png_named.jpg", photo, "PNG"), QSize(512, 384)},  // the content decides
        {Save(dir, "photo.bmp", photo, "BMP"), QSize(512, 384)},
        {WriteBytes(dir, "huge.ppm", "P6\n30000 30000\n255\n"), QSize(30000, 30000)},
        // Only a header: the size is still told, so that such a picture is refused unread.
        {WriteBytes(dir, "huge.jpg", QByteArray::fromStdString(HugeJpegHeader())), QSize(30000, 30000)},
        {WriteBytes(dir, "huge.png", QByteArray::fromStdString(HugePngHeader())), QSize(30000, 30000)},
        {WriteBytes(dir, "empty.jpg", QByteArray()), QSize()},
        {WriteBytes(dir, "text.png", "just some text, not a picture"), QSize()},
        {WriteBytes(dir, "start.jpg", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)), QSize()},
        {ToGbk(dir.filePath("missing.png")), QSize()},
        {ToGbk(dir.path()), QSize()},  // a folder
    };
    for (const auto& c : cases) {
        QSize size(-7, -7);
        EXPECT_EQ(PeekPictureSize(c.path, &size), c.size.isValid()) << c.path;
        if (c.size.isValid()) {
            EXPECT_EQ(size, c.size) << c.path;
        }
    }
    // The pictures themselves are read at the size told, and those above the budget refused.
    for (const auto& c : cases) {
        QImage read;
        const bool within = c.size.isValid() && WithinPixelBudget(c.size);
        EXPECT_EQ(LoadPicture(c.path, &read), within) << c.path;
        if (within) {
            EXPECT_EQ(read.size(), c.size) << c.path;
        }
    }
}

TEST(Picture, SaveInTheFormatOfTheExtension)
{
    QTemporaryDir dir;
    QImage img(8, 8, QImage::Format_RGB888);
    img.fill(Qt::blue);
    const std::string bmp = ToGbk(dir.filePath("t.bmp"));
    ASSERT_TRUE(SavePicture(img, bmp));
    QFile f(FromGbk(bmp));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // BMP files begin with these two letters, which shows that the extension chose the format.
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    EXPECT_FALSE(SavePicture(img, ToGbk(dir.filePath("t.unknownformat"))));
    EXPECT_FALSE(SavePicture(img, ToGbk(dir.filePath("noextension"))));
    EXPECT_FALSE(SavePicture(img, ToGbk(dir.filePath("missing/folder/t.png"))));
    EXPECT_FALSE(SavePicture(QImage(), ToGbk(dir.filePath("null.png"))));
}

TEST(Picture, AreaScaleOfAThinPictureWorksInBoundedMemory)
{
    // 20 million pixels, inside the budget: a row-first scale would keep 100 floats x 3 per
    // source row (24 GB) and fail; running sums along the whole wide line took 640 MB.
    for (QSize size : {QSize(1, 20'000'000), QSize(20'000'000, 1), QSize(5000, 4000)}) {
        QImage thin(size, QImage::Format_RGB32);
        ASSERT_FALSE(thin.isNull());
        thin.fill(QColor(0x33, 0x66, 0x99));
        // One differently coloured end, so the averaging is seen to reach across the picture.
        for (int i = 0; i < 200'000; ++i)
            thin.setPixel(size.width() == 1 ? 0 : i % size.width(), size.width() == 1 ? i : i / size.width(),
                          qRgb(0xFF, 0xFF, 0xFF));
        QElapsedTimer clock;
        clock.start();
        QImage out;
        std::vector<QImage> both;
        const int64_t grown = PeakResidentGrowth([&] {
            out = ScalePictureArea(thin, 100, 100);
            both = ScalePictureArea(thin, {QSize(100, 100), QSize(32, 32)});
        });
        // Beside the source's 80 MB, a few lines: whatever the shape, never a sum per source pixel.
        if (grown >= 0) {
            EXPECT_LT(grown, 16ll << 20) << size.width() << "x" << size.height();
        }
        EXPECT_EQ(both[0], out);
        // The work follows the pixels: well under a second here, where one pass per source row
        // into target-width rows took a minute and 24 GB.
        EXPECT_LT(clock.elapsed(), 10'000) << size.width();
        ASSERT_EQ(out.size(), QSize(100, 100)) << size.width();
        const auto near = [&](int x, int y, QRgb want) {
            const QRgb got = out.pixel(x, y);
            EXPECT_NEAR(qRed(got), qRed(want), 1) << x << "," << y;
            EXPECT_NEAR(qGreen(got), qGreen(want), 1);
            EXPECT_NEAR(qBlue(got), qBlue(want), 1);
        };
        near(0, 0, qRgb(0xFF, 0xFF, 0xFF));
        near(99, 99, qRgb(0x33, 0x66, 0x99));
        near(50, 50, qRgb(0x33, 0x66, 0x99));
    }
}

TEST(Picture, AreaScaleOfOneColourGivesThatColourWhateverTheSpan)
{
    // A million pixels into one: the sum of their shares must still be the whole pixel.
    for (QSize size : {QSize(1 << 20, 1), QSize(1, 1 << 20), QSize(1000, 1000)}) {
        QImage one(size, QImage::Format_RGB32);
        // Shares that add up to too little or too much could shift this colour. From 1 << 20 to 7
        // a target pixel spans about 149796.57 source pixels, so fractional shares at the edges
        // are covered too.
        one.fill(qRgb(0xC7, 0x80, 0x11));
        for (int edge : {1, 7, 99})
            EXPECT_EQ(ScalePictureArea(one, edge, edge).pixel(0, 0), qRgb(0xC7, 0x80, 0x11))
                << size.width() << "x" << size.height() << " to " << edge;
    }
}

namespace {
// Each target pixel as the plain mean of the source area it covers, in doubles.
QImage ReferenceAverage(const QImage& src, int width, int height)
{
    QImage out(width, height, QImage::Format_RGB888);
    // Source pixels per target pixel on each axis; below 1 when the picture is stretched, as in 20
    // to 100 with 0.2.
    const double sx = static_cast<double>(src.width()) / width, sy = static_cast<double>(src.height()) / height;
    for (int ty = 0; ty < height; ++ty)
        for (int tx = 0; tx < width; ++tx) {
            double sum[3] = {0, 0, 0};
            const double x0 = tx * sx, x1 = (tx + 1) * sx, y0 = ty * sy, y1 = (ty + 1) * sy;
            // Starts at the source pixel that holds the near edge. The bounds against src.height()
            // and src.width() catch a far edge that rounding puts slightly beyond the picture.
            for (int y = static_cast<int>(y0); y < src.height() && y < y1; ++y)
                for (int x = static_cast<int>(x0); x < src.width() && x < x1; ++x) {
                    // Overlap of the source pixel with the target's area. For 512 to 100 the
                    // factor is 5.12: target 0 takes columns 0 to 4 whole and 0.12 of column 5,
                    // and target 1 begins with the other 0.88.
                    const double share = (std::min<double>(x + 1, x1) - std::max<double>(x, x0)) *
                                         (std::min<double>(y + 1, y1) - std::max<double>(y, y0));
                    const QRgb p = src.pixel(x, y);
                    sum[0] += share * qRed(p);
                    sum[1] += share * qGreen(p);
                    sum[2] += share * qBlue(p);
                }
            uchar* line = out.scanLine(ty) + 3 * tx;
            // The shares add up to sx * sy, so the division gives the mean, which stays within 0
            // to 255 and fits a byte.
            for (int c = 0; c < 3; ++c) line[c] = static_cast<uchar>(std::lround(sum[c] / (sx * sy)));
        }
    return out;
}
}  // namespace

TEST(Picture, AreaScaleIsWithinOneLevelOfThePlainMeanAtEverySize)
{
    // Ordinary squeezes, a squeeze of more than 256 source pixels a target pixel, stretches and
    // one axis of each.
    const struct {
        QSize source, target;
    } cases[] = {{{512, 512}, {100, 100}}, {{512, 512}, {32, 32}}, {{640, 480}, {100, 100}},
                 {{1000, 1000}, {7, 7}},   {{700, 700}, {2, 2}},   {{3000, 20}, {32, 32}},
                 {{1, 5000}, {7, 7}},      {{20, 30}, {100, 100}}};
    uint32_t seed = 7;
    for (const auto& c : cases) {
        QImage src(c.source, QImage::Format_RGB32);
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x) {
                seed = seed * 1103515245u + 12345u;
                // Red is a ramp that wraps, green is noise and blue is flat 17 x 13 blocks, so
                // smooth, busy and hard-edged content are measured together.
                src.setPixel(x, y,
                             qRgb((x * 7 + y * 3) & 255, (seed >> 16) & 255, ((x / 17 + y / 13) * 40) & 255));
            }
        const QImage got = ScalePictureArea(src, c.target.width(), c.target.height());
        const QImage want = ReferenceAverage(src, c.target.width(), c.target.height());
        ASSERT_EQ(got.size(), c.target);
        int worst = 0;
        double total = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width() * 3; ++x) {
                // Only width * 3 bytes are compared, leaving out the padding that may follow a
                // row.
                const int d = std::abs(got.constScanLine(y)[x] - want.constScanLine(y)[x]);
                worst = std::max(worst, d);
                total += d;
            }
        EXPECT_LE(worst, 1) << c.source.width() << "x" << c.source.height() << " to " << c.target.width();
        // A result one level off everywhere would pass the limit above, but its mean error of 1
        // fails here.
        EXPECT_LE(total / (got.width() * got.height() * 3), 0.75)
            << c.source.width() << " to " << c.target.width();
    }
}

TEST(Picture, AreaScaleAtSeveralSizesGivesEachAsAlone)
{
    QImage src(300, 7, QImage::Format_RGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 300; ++x) src.setPixel(x, y, qRgb(x & 255, y * 30, (x * y) & 255));
    // The empty size stands before the last one, so the results also show that it keeps its place
    // in the list rather than being dropped.
    const std::vector<QSize> sizes = {QSize(100, 100), QSize(32, 32), QSize(0, 5), QSize(3, 1)};
    const std::vector<QImage> all = ScalePictureArea(src, sizes);
    ASSERT_EQ(all.size(), sizes.size());
    EXPECT_TRUE(all[2].isNull());
    for (size_t k : {size_t{0}, size_t{1}, size_t{3}})
        EXPECT_EQ(all[k], ScalePictureArea(src, sizes[k].width(), sizes[k].height())) << k;
}
