/*
 * Checks the file name, path and status helpers, which take GBK byte strings, and the search for a
 * free name. The name tests dwell on bytes that look like separators but may be half of a
 * character. The status test makes real entries in a temporary folder and expects both ways of
 * asking about readability to agree on each.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "platform/UniqueName.h"

// A plain name must be non-empty and free of separators, drive colons and control characters. Only
// the exact names "." and ".." are refused for their dots, so "..jpg" passes.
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
    // The extension follows the last dot of the name, without the dot and with its case kept; the
    // dot in the folder "b.c" plays no part.
    EXPECT_EQ(FileExtension("a/b.c/pic.JPG"), "JPG");
    EXPECT_EQ(FileExtension("noext"), "");
    EXPECT_EQ(FileNamePart("x/y\\z.png"), "z.png");
    EXPECT_EQ(FileNamePart("dir\x81/pic.jpg"), "pic.jpg");  // no character ends with "/"
    EXPECT_EQ(FileNamePart("dir/\xB1\x5Cx.jpg"), "\xB1\x5Cx.jpg");
    EXPECT_EQ(JoinPath("/tex", "a.jpg"), "/tex/a.jpg");
    EXPECT_EQ(JoinPath("/tex/", "a.jpg"), "/tex/a.jpg");
}

TEST(FileOps, ReadableFileStatusOnlyForARegularFileThatOpens)
{
    QTemporaryDir dir;
    const std::string folder = ToGbk(dir.path());
    // System calls need the bytes of the name on disk, while the helpers under test take the GBK
    // path itself.
    const auto onDisk = [&](const std::string& name) {
        return QFile::encodeName(NativePath(JoinPath(folder, name)));
    };
    const std::string file = JoinPath(folder, "\xD6\xD0.jpg");
    {
        QFile f(NativePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1500, 'x'));
    }
    // Links are followed: this one must report the 1500 bytes of its target, not its own size.
    ASSERT_EQ(::symlink(onDisk("\xD6\xD0.jpg").constData(), onDisk("link.jpg").constData()), 0);
    ASSERT_EQ(::symlink("/nowhere/at/all", onDisk("dangling").constData()), 0);
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    // Opening a pipe for reading would wait for a writer: it must be refused unopened.
    ASSERT_EQ(::mkfifo(onDisk("pipe").constData(), 0600), 0);
    FileStatus expected;
    ASSERT_TRUE(GetFileStatus(file, &expected));

    struct Case {
        std::string name;
        bool readable;
    } cases[] = {{"\xD6\xD0.jpg", true}, {"link.jpg", true}, {"missing.jpg", false},
                 {"dangling", false},    {"sub", false},     {"pipe", false}};
    for (const Case& c : cases) {
        // Starting from -1 exposes a call that returns true without filling in the status.
        FileStatus status{-1, -1};
        EXPECT_EQ(GetReadableFileStatus(JoinPath(folder, c.name), &status), c.readable) << c.name;
        EXPECT_EQ(CanOpenForReading(JoinPath(folder, c.name)), c.readable) << c.name;
        if (!c.readable) continue;
        EXPECT_EQ(status.size, 1500) << c.name;
        EXPECT_EQ(status.modified, expected.modified) << c.name;
    }
}

TEST(UniqueName, FirstFreeFromStart)
{
    auto taken = [](const std::string& n) { return n == "m(1)" || n == "m(2)"; };
    auto candidate = [](int i) { return "m(" + std::to_string(i) + ")"; };
    // From 1 the search tries m(1) and m(2), both taken, and gives m(3); from 0 the first try is
    // already free.
    EXPECT_EQ(FirstFreeName(candidate, taken, 1), "m(3)");
    EXPECT_EQ(FirstFreeName(candidate, taken, 0), "m(0)");
    // With every name taken, the bound of 10 ends the search, and the empty string reports that
    // nothing was free.
    EXPECT_EQ(FirstFreeName(
                  candidate, [](const std::string&) { return true; }, 0, 10),
              "");
}
