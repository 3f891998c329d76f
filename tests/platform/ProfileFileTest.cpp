#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "platform/ProfileFile.h"

namespace {
class ProfileFileTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(ReadProfileString(path, "scenemanager", "M_BAUTORELOADSCENE", "d"), "1");
    EXPECT_EQ(ReadProfileString(path, "SceneManager", "m_bX", "d"), "d");  // other section's key
    EXPECT_EQ(ReadProfileString(path, "Missing", "k", "d"), "d");
}

TEST_F(ProfileFileTest, WriteCreatesFileSectionAndKeyAndKeepsOtherLines)
{
    ASSERT_TRUE(WriteProfileString(path, "A", "k1", "v1"));
    EXPECT_EQ(Content(), QByteArray("[A]\nk1=v1\n"));
    ASSERT_TRUE(WriteProfileString(path, "B", "k", "x"));
    ASSERT_TRUE(WriteProfileString(path, "a", "K2", "v2"));  // into the existing section
    ASSERT_TRUE(WriteProfileString(path, "A", "K1", "new"));  // replaces, case-insensitively
    EXPECT_EQ(Content(), QByteArray("[A]\nK1=new\nK2=v2\n[B]\nk=x\n"));
}

TEST_F(ProfileFileTest, KeepsCrlfLineEndingsAndCommentLines)
{
    Write("; comment\r\n[S]\r\nk=1\r\n");
    ASSERT_TRUE(WriteProfileString(path, "S", "j", "2"));
    EXPECT_EQ(Content(), QByteArray("; comment\r\n[S]\r\nk=1\r\nj=2\r\n"));
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "1");
}

TEST_F(ProfileFileTest, ReadIsCutToTheBufferSize)
{
    Write("[S]\nk=" + QByteArray(100000, 'x') + "\nafter=ok\n");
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
    EXPECT_EQ(ReadProfileString(path, "S", "k", ""), "a evil=1");
}

TEST_F(ProfileFileTest, WriteLeavesNoTemporaryFileBehind)
{
    ASSERT_TRUE(WriteProfileString(path, "S", "k", "v"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"test.ini"});
}
