/*
 * Checks conversion between GBK bytes and Qt strings, and the helpers that fold case, compare
 * prefixes and read numbers on GBK text. Second bytes of GBK characters overlap the Latin letters,
 * so folding has to step by character and not by byte. Conversion back to GBK must not lose
 * characters to "?".
 */
#include <gtest/gtest.h>

#include "platform/GbkText.h"

TEST(GbkText, RoundTripsChineseAndAscii)
{
    const std::string gbk = "场景资源管理器 CAD";
    EXPECT_EQ(gbk.size(), 7u * 2 + 4);  // narrow literals are GBK: two bytes per character
    EXPECT_EQ(FromGbk(gbk), QString::fromUtf16(u"场景资源管理器 CAD"));
    EXPECT_EQ(ToGbk(FromGbk(gbk)), gbk);
}

TEST(GbkText, InvalidBytesBecomeReplacementCharacters)
{
    // The literal is split before "b" because a hex escape takes every hex digit that follows it.
    // The closing 0x81 is a lead byte with no second byte.
    const std::string bad = std::string("a\x80") + "\xFF" + "b\x81";
    const QString s = FromGbk(bad);
    EXPECT_TRUE(s.startsWith('a'));
    EXPECT_TRUE(s.contains(QChar(0xFFFD)));
    EXPECT_TRUE(s.contains('b'));
}

TEST(GbkText, FoldsLatinLettersOnlyOutsideDoubleByteCharacters)
{
    // 0xB5 0x41 is one double-byte character whose second byte is 'A': it must not change.
    const std::string text = std::string("CAD\xB5\x41Z");
    // The Z after the double-byte character must still fold, which shows that the walk resumes at
    // the right byte.
    EXPECT_EQ(FoldLatinCase(text), std::string("cad\xB5\x41z"));
    EXPECT_TRUE(StartsWithFoldedCase("CAD图形", "cad"));
    EXPECT_FALSE(StartsWithFoldedCase("CAD图形", "图形"));
}

TEST(GbkText, AtoiReadsLikeTheStandardFunction)
{
    // Reading stops at the first character that is no digit, and values too large are held at the
    // limits of int. The lowest is written as a subtraction because 2147483648 does not fit an
    // int.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"12abc", 12},
                 {"abc", 0},
                 {"  -7", -7},
                 {"", 0},
                 {"+3x", 3},
                 {"99999999999999", 2147483647},
                 {"-99999999999999", -2147483647 - 1}};
    for (const Case& c : cases) EXPECT_EQ(AtoI(c.text), c.value) << c.text;
}

TEST(GbkText, PrivateUseCharactersOfOlderTablesKeepTheirDoubleByteCodes)
{
    // Older tables gave these 24 codes private-use characters; text typed or pasted with them
    // must come out as those codes, not as "?".
    const struct {
        char16_t unit;
        const char* gbk;
    } cases[] = {
        {0xE78D, "\xA6\xD9"}, {0xE78E, "\xA6\xDA"}, {0xE78F, "\xA6\xDB"}, {0xE790, "\xA6\xDC"},
        {0xE791, "\xA6\xDD"}, {0xE792, "\xA6\xDE"}, {0xE793, "\xA6\xDF"}, {0xE794, "\xA6\xEC"},
        {0xE795, "\xA6\xED"}, {0xE796, "\xA6\xF3"}, {0xE816, "\xFE\x51"}, {0xE817, "\xFE\x52"},
        {0xE818, "\xFE\x53"}, {0xE81E, "\xFE\x59"}, {0xE826, "\xFE\x61"}, {0xE82B, "\xFE\x66"},
        {0xE82C, "\xFE\x67"}, {0xE831, "\xFE\x6C"}, {0xE832, "\xFE\x6D"}, {0xE83B, "\xFE\x76"},
        {0xE843, "\xFE\x7E"}, {0xE854, "\xFE\x90"}, {0xE855, "\xFE\x91"}, {0xE864, "\xFE\xA0"},
    };
    for (const auto& c : cases) {
        // The letters on both sides show that the special codes leave their neighbours alone.
        const QString name = QStringLiteral("a") + QChar(c.unit) + QStringLiteral("b");
        EXPECT_EQ(ToGbk(name), std::string("a") + c.gbk + "b") << std::hex << int(c.unit);
    }
}

TEST(GbkText, EveryCharacterOfTheBasicPlaneButLoneSurrogatesIsKept)
{
    // Starting at 0x80 keeps the real "?" (0x3F) out of the loop, so a "?" result can only mean a
    // lost character.
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000) continue;
        const std::string gbk = ToGbk(QString(QChar(static_cast<char16_t>(c))));
        ASSERT_NE(gbk, "?") << std::hex << int(c);
    }
}
