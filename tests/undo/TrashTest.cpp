// Deleted files go to the user's trash and come back to their name, on files on disk. The trash
// is the one of a home made for the test (XDG_DATA_HOME/Trash), on the files' own filesystem.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "platform/Trash.h"

namespace {
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        qputenv(name, value);
    }
    ~EnvironmentValue()
    {
        if (m_had) qputenv(m_name, m_old);
        else qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

class TrashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("data"))));
    }
    // A texture file of the folder, with text as its content; its GBK path.
    std::string MakeFile(const std::string& name, const QByteArray& text)
    {
        QDir().mkpath(home.filePath(QStringLiteral("textures")));
        const std::string path = ToGbk(home.filePath(QStringLiteral("textures/"))) + name;
        QFile file(NativePath(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    static QByteArray Read(const std::string& path)
    {
        QFile file(NativePath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    QStringList InTrash(const char* part) const
    {
        return QDir(home.filePath(QStringLiteral("data/Trash/") + QLatin1String(part))).entryList(QDir::Files);
    }
    QTemporaryDir home;
    EnvironmentValue homeValue{"HOME", home.path().toLocal8Bit()};
    EnvironmentValue dataValue{"XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit()};
};
}  // namespace

TEST_F(TrashTest, ADeletedFileWaitsInTheTrashAndComesBackToItsName)
{
    const std::string path = MakeFile("砖墙.jpg", "picture");
    TrashedFile trashed;
    ASSERT_TRUE(TrashFile(path, &trashed));
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(trashed.InTrash());
    EXPECT_EQ(InTrash("files").size(), 1);
    EXPECT_EQ(InTrash("info").size(), 1);  // where it came from, for the desktop's trash
    EXPECT_EQ(TrashStepNote(trashed), "");

    EXPECT_EQ(RestoreTrashedFile(trashed), TrashRestore::Restored);
    EXPECT_EQ(Read(path), "picture");
    EXPECT_TRUE(InTrash("files").isEmpty());
    EXPECT_TRUE(InTrash("info").isEmpty());
    // Once back, it is no longer in the trash.
    EXPECT_EQ(RestoreTrashedFile(trashed), TrashRestore::NotInTrash);
    EXPECT_EQ(Read(path), "picture");
}

TEST_F(TrashTest, AFileThatAppearedUnderTheNameIsKeptAndTheRestoreRefused)
{
    const std::string path = MakeFile("草地.png", "old");
    TrashedFile trashed;
    ASSERT_TRUE(TrashFile(path, &trashed));
    MakeFile("草地.png", "new");
    const TrashRestore result = RestoreTrashedFile(trashed);
    EXPECT_EQ(result, TrashRestore::NameTaken);
    EXPECT_EQ(TrashRestoreText(result, path), "无法恢复文件“" + path + "”：已有同名文件。");
    EXPECT_EQ(Read(path), "new");
    EXPECT_EQ(InTrash("files").size(), 1);  // the old one waits in the trash
}

TEST_F(TrashTest, WithoutAUsableTrashTheFileIsDeletedAndTheStepSaysSo)
{
    // The trash would have to be made inside a file.
    QFile blocker(home.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EnvironmentValue unusable("XDG_DATA_HOME", home.filePath(QStringLiteral("blocker/data")).toLocal8Bit());
    const std::string path = MakeFile("水面.bmp", "picture");
    TrashedFile trashed;
    ASSERT_TRUE(TrashFile(path, &trashed));
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(trashed.InTrash()) << trashed.trashPath.toStdString();
    for (const char* folder : {"files", "info"})  // nothing left in the current folder
        EXPECT_FALSE(QDir(QLatin1String(folder)).exists()) << folder;
    EXPECT_EQ(TrashStepNote(trashed), "（贴图文件已彻底删除，无法恢复）");
    const TrashRestore result = RestoreTrashedFile(trashed);
    EXPECT_EQ(result, TrashRestore::NotInTrash);
    EXPECT_EQ(TrashRestoreText(result, path), "无法恢复文件“" + path + "”：回收站中已没有此文件。");
}

TEST_F(TrashTest, AFileThatIsNotThereIsReported)
{
    TrashedFile trashed;
    EXPECT_FALSE(TrashFile(ToGbk(home.filePath(QStringLiteral("nothing.jpg"))), &trashed));
    EXPECT_FALSE(trashed.InTrash());
}
