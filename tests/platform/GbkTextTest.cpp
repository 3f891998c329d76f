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
    EXPECT_EQ(FoldLatinCase(text), std::string("cad\xB5\x41z"));
    EXPECT_TRUE(StartsWithFoldedCase("CAD图形", "cad"));
    EXPECT_FALSE(StartsWithFoldedCase("CAD图形", "图形"));
}

TEST(GbkText, AtoiReadsLikeTheStandardFunction)
{
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"12abc", 12}, {"abc", 0}, {"  -7", -7}, {"", 0}, {"+3x", 3},
                 {"99999999999999", 2147483647}, {"-99999999999999", -2147483647 - 1}};
    for (const Case& c : cases) EXPECT_EQ(AtoI(c.text), c.value) << c.text;
}
