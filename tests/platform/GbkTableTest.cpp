#include <gtest/gtest.h>

#include "platform/GbkText.h"

// The table of two-byte characters gives what the converter gives: every pair round-trips, and
// text with four-byte characters or invalid bytes still decodes as before.
TEST(GbkText, EveryTwoByteCharacterRoundTrips)
{
    int pairs = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            const QString s = FromGbk("a" + pair + "b");
            EXPECT_FALSE(s.contains(QChar(0xFFFD))) << lead << " " << trail;
            EXPECT_EQ(ToGbk(s), "a" + pair + "b") << lead << " " << trail;
            ++pairs;
        }
    EXPECT_EQ(pairs, 126 * 190);
    EXPECT_EQ(FromGbk("道路"), QString::fromUtf16(u"道路"));
    // A few two-byte codes stand for characters beyond the 16-bit range.
    EXPECT_EQ(FromGbk("\xFE\x51").size(), 2);
}

TEST(GbkText, FourByteCharactersAndInvalidBytesMixWithTwoByteOnes)
{
    // "\x81\x30\x81\x30" is the four-byte form of U+0080.
    const QString s = FromGbk(std::string("道\x81\x30\x81\x30路"));
    EXPECT_EQ(s, QString::fromUtf16(u"道\u0080路"));
    const QString bad = FromGbk(std::string("道\xFF路\x81"));
    EXPECT_EQ(bad, QString::fromUtf16(u"道\uFFFD路\uFFFD"));
}
