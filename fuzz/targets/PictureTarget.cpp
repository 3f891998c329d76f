// A picture file of any bytes: its header is read, and it is decoded only within the budget.
#include <QFile>
#include <QImage>

#include "FuzzSupport.h"
#include "platform/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A small budget keeps each run fast; the rule is the same at the module's.
    constexpr int64_t kBudget = 1'000'000;
    static const std::string path = FuzzScratchFile("picture");
    FUZZ_CHECK(FuzzWriteFile(path, std::string(reinterpret_cast<const char*>(data), size)));
    QSize announced;
    const bool known = PeekPictureSize(path, &announced);
    QImage picture;
    if (LoadPicture(path, &picture, kBudget)) {
        FUZZ_CHECK(!picture.isNull());
        FUZZ_CHECK(WithinPixelBudget(picture.size(), kBudget));
        if (known) FUZZ_CHECK(WithinPixelBudget(announced, kBudget) || announced != picture.size());
        const QImage small = ScalePictureArea(picture, 16, 16);
        FUZZ_CHECK(small.size() == QSize(16, 16));
    } else if (known && !WithinPixelBudget(announced, kBudget)) {
        FUZZ_CHECK(picture.isNull());  // refused before any pixel was decoded
    }
    QFile::remove(QString::fromStdString(path));
    return 0;
}
