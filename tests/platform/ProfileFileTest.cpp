/*
 * Checks reading and writing of section and key files with ReadProfileString and
 * WriteProfileString on one real file per test. Tests place exact bytes with Write, query or
 * change a key through the functions, then compare the returned value or the whole content, so
 * untouched bytes must survive as well. Later tests check that a read notices a changed file and
 * that repeated reads of an unchanged one are cheap.
 */
#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "platform/ProfileFile.h"

namespace {
class ProfileFileTest : public ::testing::Test {
protected:
    // Declared before path, whose initializer calls it.
    QTemporaryDir dir;
    std::string path = ToGbk(dir.filePath("test.ini"));

    void Write(const QByteArray& content)
    {
        QFile f(FromGbk(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray Content()
    {
        QFile f(FromGbk(path));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};
}  // namespace

TEST_F(ProfileFileTest, SectionsAndKeysMatchWithoutRegardToCase)
{
    Write("[Other]\nm_bX=5\n[SceneManager]\nm_bAutoReloadScene = 1\n");
    // The blanks around the equals sign in the file belong to neither the key nor the value.
    EXPECT_EQ(ReadProfileString(path, "scenemanager", "M_BAUTORELOADSCENE", "d"), "1");
    EXPECT_EQ(ReadProfileString(path, "SceneManager", "m_bX", "d"), "d");  // other section's key
    EXPECT_EQ(ReadProfileString(path, "Missing", "k", "d"), "d");
}

TEST_F(ProfileFileTest, WriteCreatesFileSectionAndKeyAndKeepsOtherLines)
{
    ASSERT_TRUE(WriteProfileString(path, "A", "k1", "v1"));
    EXPECT_EQ(Content(), QByteArray("[A]\nk1=v1\n"));
    ASSERT_TRUE(WriteProfileString(path, "B", "k", "x"));
    ASSERT_TRUE(WriteProfileString(path, "a", "K2", "v2"));   // into the existing section
    ASSERT_TRUE(WriteProfileString(path, "A", "K1", "new"));  // replaces, case-insensitively
    // The section keeps the spelling it was first written with, while the key line takes the
    // spelling of the latest write: k1 became K1.
    EXPECT_EQ(Content(), QByteArray("[A]\nK1=new\nK2=v2\n[B]\nk=x\n"));
}

TEST_F(ProfileFileTest, KeepsCrlfLineEndingsAndCommentLines)
{
    Write("; comment\r\n[S]\r\nk=1\r\n");
    ASSERT_TRUE(WriteProfileString(path, "S", "j", "2"));
    // The added line takes over the CRLF ending of the file.
    EXPECT_EQ(Content(), QByteArray("; comment\r\n[S]\r\nk=1\r\nj=2\r\n"));
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "1");
}

TEST_F(ProfileFileTest, ReadIsCutToTheBufferSize)
{
    Write("[S]\nk=" + QByteArray(100000, 'x') + "\nafter=ok\n");
    // The size counts a terminator, so 1024 returns at most 1023 characters. The cut affects the
    // returned value only; the next key is still found.
    EXPECT_EQ(ReadProfileString(path, "S", "k", "", 1024), std::string(1023, 'x'));
    EXPECT_EQ(ReadProfileString(path, "S", "after", ""), "ok");
}

TEST_F(ProfileFileTest, ReadOnlyFileIsNotChanged)
{
    Write("[S]\nk=1\n");
    QFile::setPermissions(FromGbk(path), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    EXPECT_FALSE(WriteProfileString(path, "S", "k", "2"));
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "1");
    QFile::setPermissions(FromGbk(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(ProfileFileTest, BinaryFileReadsAsMissingKeys)
{
    QByteArray junk;
    // 131 is odd, so the values run through all 256 bytes, zero, line breaks and brackets
    // included, once every 256 steps.
    for (int i = 0; i < 4096; ++i) junk.append(static_cast<char>((i * 131 + 7) % 256));
    Write(junk);
    EXPECT_EQ(ReadProfileString(path, "SceneManager", "m_bAutoReloadScene", "dflt"), "dflt");
    EXPECT_TRUE(WriteProfileString(path, "SceneManager", "m_bAutoReloadScene", "0"));
    EXPECT_EQ(ReadProfileString(path, "SceneManager", "m_bAutoReloadScene", "dflt"), "0");
}

TEST_F(ProfileFileTest, LineBreaksInAValueCannotAddKeys)
{
    ASSERT_TRUE(WriteProfileString(path, "S", "k", "a\nevil=1"));
    EXPECT_EQ(ReadProfileString(path, "S", "evil", "none"), "none");
    // The line break is stored as a space, which keeps the value on one line.
    EXPECT_EQ(ReadProfileString(path, "S", "k", ""), "a evil=1");
}

TEST_F(ProfileFileTest, WriteLeavesNoTemporaryFileBehind)
{
    ASSERT_TRUE(WriteProfileString(path, "S", "k", "v"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"test.ini"});
}

TEST_F(ProfileFileTest, SectionWhoseNameEndsInABracketTrailByteIsFoundAndWrittenOnce)
{
    // "\x81\x5D" is one double-byte character; its second byte is "]".
    const std::string section = "Scene\x81\x5D";
    ASSERT_TRUE(WriteProfileString(path, section, "k", "1"));
    ASSERT_TRUE(WriteProfileString(path, section, "k", "2"));
    EXPECT_EQ(ReadProfileString(path, section, "k", "d"), "2");
    // The closing bracket ends the hex escape, since it is no hex digit. A search for the first
    // bracket byte would cut the name short, miss the section and append a second one at the next
    // write.
    EXPECT_EQ(Content(), QByteArray("[Scene\x81\x5D]\nk=2\n"));
}

TEST_F(ProfileFileTest, ByteOrderMarkIsKeptAndDoesNotHideTheFirstSection)
{
    Write("\xEF\xBB\xBF[S]\nk=1\n");
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "1");
    ASSERT_TRUE(WriteProfileString(path, "S", "k", "2"));
    EXPECT_EQ(Content(), QByteArray("\xEF\xBB\xBF[S]\nk=2\n"));
}

TEST_F(ProfileFileTest, EveryLineKeepsItsOwnEnding)
{
    const struct {
        QByteArray before, after;
    } cases[] = {
        {"[S]\r\nk=1\nj=2\r\n", "[S]\r\nk=9\nj=2\r\n"},        // mixed endings stay mixed
        {"[S]\nk=1\n[T]\r\nx=1\r", "[S]\nk=9\n[T]\r\nx=1\r"},  // a lone CR at the end stays
        {"[S]\rk=1\r", "[S]\rk=9\r"},                          // CR-only lines
        {"[S]\nk=1", "[S]\nk=9"},                              // no ending on the last line
    };
    for (const auto& c : cases) {
        Write(c.before);
        ASSERT_TRUE(WriteProfileString(path, "S", "k", "9"));
        EXPECT_EQ(Content(), c.after) << c.before.toStdString();
        // Section T must still be readable behind its CRLF and lone CR endings; cases without it
        // give the default.
        EXPECT_EQ(ReadProfileString(path, "T", "x", "d"), c.before.contains("[T]") ? "1" : "d");
    }
}

TEST_F(ProfileFileTest, KeyAddedAfterALastLineWithoutEndingStartsALineOfItsOwn)
{
    Write("[S]\r\nk=1");
    ASSERT_TRUE(WriteProfileString(path, "S", "j", "2"));
    // The old last line gets the ending it lacked, in the style of the file; otherwise both keys
    // would share one line.
    EXPECT_EQ(Content(), QByteArray("[S]\r\nk=1\r\nj=2\r\n"));
}

TEST_F(ProfileFileTest, AChangedFileIsReadAgain)
{
    Write("[S]\nk=1\n");
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "1");
    Write("[S]\nk=22\n");  // another size
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "22");
    Write("[S]\nk=33\n");  // the same size, rewritten in place: only the time tells
    QFile f(FromGbk(path));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Five seconds ahead makes the time differ even where the file system stores it coarsely.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "33");
    QFile::remove(FromGbk(path));
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "d");
}

TEST_F(ProfileFileTest, AnUnchangedLargeFileIsParsedOnceForManyReads)
{
    QByteArray big = "[Other]\n";
    // The key looked up stands behind 400,000 others, so the first read has a long parse to do.
    for (int i = 0; i < 400000; ++i) big += "key" + QByteArray::number(i) + "=some value text\n";
    big += "[S]\nk=1\n";
    Write(big);
    QElapsedTimer t;
    t.start();
    ASSERT_EQ(ReadProfileString(path, "S", "k", "d"), "1");
    const qint64 first = t.nsecsElapsed();
    t.restart();
    // Measured against the first read, so the limit follows the speed of the machine.
    for (int i = 0; i < 12; ++i) ASSERT_EQ(ReadProfileString(path, "S", "k", "d"), "1");
    // A window opening reads about a dozen keys: together far less than one parse.
    EXPECT_LT(t.nsecsElapsed(), first);
}
