// Latin case folding, prefix and equality tests, and the category list of the settings.
#include "FuzzSupport.h"
#include "platform/GbkText.h"
#include "scene/SceneTreeFilter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    // Empty input still runs: Byte then gives 0, and both a and b are empty.
    const char separator = static_cast<char>(in.Byte());
    // Piece stops at the first zero byte, so a never holds one, while b may.
    const std::string a = in.Piece('\0');
    const std::string b = in.Rest();

    const std::string folded = FoldLatinCase(a);
    FUZZ_CHECK(folded.size() == a.size());
    FUZZ_CHECK(FoldLatinCase(folded) == folded);
    FUZZ_CHECK(EqualsFoldedCase(a, folded));
    FUZZ_CHECK(EqualsFoldedCase(a, b) == EqualsFoldedCase(b, a));
    FUZZ_CHECK(StartsWithFoldedCase(a, std::string()));
    FUZZ_CHECK(StartsWithFoldedCase(a, a));
    // Comparing b.size() bytes of the folded text relies on folding keeping the length, as checked
    // above.
    if (StartsWithFoldedCase(a, b)) FUZZ_CHECK(FoldLatinCase(a).compare(0, b.size(), FoldLatinCase(b)) == 0);
    FUZZ_CHECK(LabelMatchesFilter(a, std::string()));
    (void)LabelMatchesFilter(a, b);

    const std::vector<std::string> pieces = SplitList(a, separator);
    if (a.empty() || separator == ' ') FUZZ_CHECK(pieces.empty());
    size_t total = 0;
    for (const std::string& p : pieces) total += p.size();
    // A sum above a.size() would mean that some byte was returned twice or made up.
    FUZZ_CHECK(total <= a.size());
    return 0;
}
