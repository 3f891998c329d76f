#include <gtest/gtest.h>

#include "platform/FileOps.h"
#include "platform/UniqueName.h"

TEST(FileOps, PlainFileNamesStayInsideTheirFolder)
{
    struct Case {
        std::string name;
        bool plain;
    } cases[] = {
        {"brick.jpg", true},
        {"User_0.png", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x.jpg", false},
        {"a/b.jpg", false},
        {"a\\b.jpg", false},
        {"C:x.jpg", false},
        {"..jpg", true},
        // A double-byte character whose second byte is 0x5C is not a separator.
        {std::string("\xB1\x5C.jpg"), true},
        // Judged on the name on disk: 0x81 before "/" is no character, so the "/" is a separator.
        {std::string("link\x81/v3.txt"), false},
        {std::string("link\x81\\v3.txt"), true},
        {std::string("a\x81"), false},  // a byte that is no character would be another name on disk
        {"a\tb.jpg", false},
        {std::string("a\x01.jpg"), false},
        {"/etc/passwd", false},
        {"\xD6\xD0.jpg", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
}

TEST(FileOps, ExtensionAndNamePart)
{
    EXPECT_EQ(FileExtension("a/b.c/pic.JPG"), "JPG");
    EXPECT_EQ(FileExtension("noext"), "");
    EXPECT_EQ(FileNamePart("x/y\\z.png"), "z.png");
    EXPECT_EQ(FileNamePart("dir\x81/pic.jpg"), "pic.jpg");  // no character ends with "/"
    EXPECT_EQ(FileNamePart("dir/\xB1\x5Cx.jpg"), "\xB1\x5Cx.jpg");
    EXPECT_EQ(JoinPath("/tex", "a.jpg"), "/tex/a.jpg");
    EXPECT_EQ(JoinPath("/tex/", "a.jpg"), "/tex/a.jpg");
}

TEST(UniqueName, FirstFreeFromStart)
{
    auto taken = [](const std::string& n) { return n == "m(1)" || n == "m(2)"; };
    auto candidate = [](int i) { return "m(" + std::to_string(i) + ")"; };
    EXPECT_EQ(FirstFreeName(candidate, taken, 1), "m(3)");
    EXPECT_EQ(FirstFreeName(candidate, taken, 0), "m(0)");
    EXPECT_EQ(FirstFreeName(
                  candidate, [](const std::string&) { return true; }, 0, 10),
              "");
}
