// The thumbnail cache's file reader: any bytes in place of an entry are refused or give both
// thumbnails, in memory that the entry's stated size bounds however its stream inflates.
#include <QByteArray>

#include "FuzzSupport.h"
#include "material/ThumbnailFile.h"
#include "support/PeakMemory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The key the seeds were written for.
    static const std::string kKey = "module\n1\n2\n3\n/textures/a.jpg";
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ThumbnailPair pair;
    bool read = false;
    const int64_t grown = PeakResidentGrowth([&] { read = DecodeThumbnailFile(bytes, kKey, &pair); });
    // The rows of one file are 40 KB; a stream that inflates past them is given up there.
    FUZZ_CHECK(grown < (4ll << 20));
    if (!read) return 0;
    FUZZ_CHECK(pair.big.size() == QSize(100, 100) && pair.small.size() == QSize(32, 32));
    FUZZ_CHECK(pair.big.format() == QImage::Format_RGB888 && pair.small.format() == QImage::Format_RGB888);
    // What was read writes back as a file that reads as the same pictures, and under no other key.
    const QByteArray again = EncodeThumbnailFile(pair, kKey);
    ThumbnailPair back;
    FUZZ_CHECK(DecodeThumbnailFile(again, kKey, &back));
    FUZZ_CHECK(back.big == pair.big && back.small == pair.small);
    FUZZ_CHECK(!DecodeThumbnailFile(again, kKey + "x", &back));
    return 0;
}
