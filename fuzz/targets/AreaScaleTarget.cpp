// The area scale over pictures of any shape within a budget, to any target size, in memory that
// does not grow with the picture's shape.
#include <QImage>

#include "FuzzSupport.h"
#include "platform/Picture.h"
#include "support/PeakMemory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    // Pictures of up to 2^10 .. 2^24 pixels, as the first byte says: the largest are wide or tall
    // lines of millions, where a working buffer per source pixel would show.
    const uint32_t kPixels = 1u << (10 + in.Byte() % 15);
    // Shapes from square to one pixel thin, either way round.
    const uint32_t width = 1 + in.Number(kPixels);
    const uint32_t height = 1 + in.Number(kPixels / width);
    const int targetWidth = 1 + static_cast<int>(in.Number(300));
    const int targetHeight = 1 + static_cast<int>(in.Number(300));
    const bool flat = in.Byte() & 1;
    const std::string pixels = in.Rest();

    QImage source(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    FUZZ_CHECK(!source.isNull());
    const QRgb fill = qRgb(pixels.empty() ? 0 : static_cast<uint8_t>(pixels[0]), 0x80, 0x11);
    source.fill(fill);
    if (!flat && !pixels.empty()) {
        // The input's bytes spread over the picture, at most a few thousand of them.
        for (size_t i = 0; i + 2 < pixels.size() && i < 3 * 4096; i += 3) {
            const uint64_t at = (static_cast<uint64_t>(i) * 2654435761u) % (static_cast<uint64_t>(width) * height);
            source.setPixel(static_cast<int>(at % width), static_cast<int>(at / width),
                            qRgb(static_cast<uint8_t>(pixels[i]), static_cast<uint8_t>(pixels[i + 1]),
                                 static_cast<uint8_t>(pixels[i + 2])));
        }
    }
    QImage out;
    const int64_t grown = PeakResidentGrowth([&] { out = ScalePictureArea(source, targetWidth, targetHeight); });
    // The largest target's sums and lines take a few megabytes, whatever the source.
    FUZZ_CHECK(grown < (16ll << 20));
    FUZZ_CHECK(out.size() == QSize(targetWidth, targetHeight));
    if (flat) {
        // One colour in, the same colour out everywhere (within rounding).
        for (int y = 0; y < targetHeight; y += 7)
            for (int x = 0; x < targetWidth; x += 7) {
                const QRgb p = out.pixel(x, y);
                FUZZ_CHECK(std::abs(qRed(p) - qRed(fill)) <= 1 && std::abs(qGreen(p) - qGreen(fill)) <= 1 &&
                           std::abs(qBlue(p) - qBlue(fill)) <= 1);
            }
    }
    return 0;
}
