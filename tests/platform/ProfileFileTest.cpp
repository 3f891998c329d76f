/*
 * Pins down how single keys are read from and written to a settings file of [section] and
 * key=value lines, down to the bytes left on disk. A test lays down a file, or a lock, link, FIFO
 * or device, then calls WriteProfileString and ReadProfileString and compares raw content, stat
 * data or elapsed time. Paths are held in GBK and converted before they reach Qt or POSIX calls.
 * Reads repeated within one test also show whether anything remembered from an earlier read is
 * still used after the file has changed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "platform/ProfileFile.h"
#include "support/OtherUser.h"

namespace {
// GoogleTest builds a new fixture object for each test, so a test starts with an empty folder and
// no test.ini; the folder goes when the object is destroyed.
class ProfileFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Must stay below dir: members are initialised in order of declaration, and this one asks dir
    // for its path.
    std::string path = ToGbk(dir.filePath("test.ini"));

    // Opening with WriteOnly truncates an existing file in place, and the data is flushed when f
    // goes out of scope, so it is on disk on return. A failed ASSERT leaves only this helper, not
    // the calling test.
    void Write(const QByteArray& content)
    {
        QFile f(FromGbk(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Opened without the Text flag, so CR and LF come back as stored. A missing file gives an
    // empty array.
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
    ASSERT_TRUE(WriteProfileString(path, "a", "K2", "v2"));   // into the existing section
    ASSERT_TRUE(WriteProfileString(path, "A", "K1", "new"));  // replaces, case-insensitively
    // The replaced line takes the key spelling of the last write, K1, while the header stays [A]
    // although one write named the section "a".
    EXPECT_EQ(Content(), QByteArray("[A]\nK1=new\nK2=v2\n[B]\nk=x\n"));
}

TEST_F(ProfileFileTest, KeepsCrlfLineEndingsAndCommentLines)
{
    Write("; comment\r\n[S]\r\nk=1\r\n");
    ASSERT_TRUE(WriteProfileString(path, "S", "j", "2"));
    // The added line ends in CR LF like the lines already there.
    EXPECT_EQ(Content(), QByteArray("; comment\r\n[S]\r\nk=1\r\nj=2\r\n"));
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "1");
}

TEST_F(ProfileFileTest, ReadIsCutToTheBufferSize)
{
    Write("[S]\nk=" + QByteArray(100000, 'x') + "\nafter=ok\n");
    // A size of 1024 gives 1023 characters, as a C buffer loses one place to its terminating zero.
    EXPECT_EQ(ReadProfileString(path, "S", "k", "", 1024), std::string(1023, 'x'));
    // Only the returned value is cut: the rest of the long line must not be taken for a new line,
    // or this key would be lost.
    EXPECT_EQ(ReadProfileString(path, "S", "after", ""), "ok");
}

TEST_F(ProfileFileTest, ReadOnlyFileIsNotChanged)
{
    Write("[S]\nk=1\n");
    QFile::setPermissions(FromGbk(path), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    // Replacing a file by rename needs write permission on the folder only, so a rewrite done that
    // way has to look at the file's own mode to refuse here.
    EXPECT_FALSE(WriteProfileString(path, "S", "k", "2"));
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "1");
    QFile::setPermissions(FromGbk(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(ProfileFileTest, BinaryFileReadsAsMissingKeys)
{
    QByteArray junk;
    // 131 is odd, so 256 steps in a row give each byte value once; 4096 bytes hold 16 such rounds,
    // with zeros, brackets and line breaks among them.
    for (int i = 0; i < 4096; ++i) junk.append(static_cast<char>((i * 131 + 7) % 256));
    Write(junk);
    EXPECT_EQ(ReadProfileString(path, "SceneManager", "m_bAutoReloadScene", "dflt"), "dflt");
    // The last junk byte is (4095 * 131 + 7) % 256 = 132, no line break, so the new section is
    // found again only if its header starts a line of its own.
    EXPECT_TRUE(WriteProfileString(path, "SceneManager", "m_bAutoReloadScene", "0"));
    EXPECT_EQ(ReadProfileString(path, "SceneManager", "m_bAutoReloadScene", "dflt"), "0");
}

TEST_F(ProfileFileTest, LineBreaksInAValueCannotAddKeys)
{
    ASSERT_TRUE(WriteProfileString(path, "S", "k", "a\nevil=1"));
    EXPECT_EQ(ReadProfileString(path, "S", "evil", "none"), "none");
    // The line break is stored as a blank, which keeps the whole value on one line.
    EXPECT_EQ(ReadProfileString(path, "S", "k", ""), "a evil=1");
}

TEST_F(ProfileFileTest, WriteLeavesNoTemporaryFileBehind)
{
    ASSERT_TRUE(WriteProfileString(path, "S", "k", "v"));
    // The lock file test.ini.lock would show up here too, so it must be gone when the write
    // returns.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"test.ini"});
}

TEST_F(ProfileFileTest, SectionWhoseNameEndsInABracketTrailByteIsFoundAndWrittenOnce)
{
    // "\x81\x5D" is one double-byte character; its second byte is "]".
    const std::string section = "Scene\x81\x5D";
    ASSERT_TRUE(WriteProfileString(path, section, "k", "1"));
    // If the second byte were taken for the closing bracket, the name would be cut short, this
    // write would not find the section and would add it again.
    ASSERT_TRUE(WriteProfileString(path, section, "k", "2"));
    EXPECT_EQ(ReadProfileString(path, section, "k", "d"), "2");
    EXPECT_EQ(Content(), QByteArray("[Scene\x81\x5D]\nk=2\n"));
}

TEST_F(ProfileFileTest, ByteOrderMarkIsKeptAndDoesNotHideTheFirstSection)
{
    Write("\xEF\xBB\xBF[S]\nk=1\n");
    // The mark puts three bytes before the bracket; a parser that did not skip them would not see
    // a header on the first line.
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
        // Only the second case has [T]. Its last line is "x=1" with a lone CR, which must count as
        // a line ending and not as part of the value.
        EXPECT_EQ(ReadProfileString(path, "T", "x", "d"), c.before.contains("[T]") ? "1" : "d");
    }
}

TEST_F(ProfileFileTest, KeyAddedAfterALastLineWithoutEndingStartsALineOfItsOwn)
{
    Write("[S]\r\nk=1");
    ASSERT_TRUE(WriteProfileString(path, "S", "j", "2"));
    // The old last line is given the CR LF it lacked; otherwise the two keys would run together as
    // "k=1j=2".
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
    // Both writes may fall within one clock tick, so the time is moved five seconds on to make the
    // stamps differ for certain.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "33");
    QFile::remove(FromGbk(path));
    // Values remembered from the earlier reads must not outlive the file.
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "d");
}

TEST_F(ProfileFileTest, AnUnchangedLargeFileIsParsedOnceForManyReads)
{
    QByteArray big = "[Other]\n";
    for (int i = 0; i < 400000; ++i) big += "key" + QByteArray::number(i) + "=some value text\n";
    // The wanted key comes after 400,000 others, so a read that scans the file has to pass them
    // all.
    big += "[S]\nk=1\n";
    Write(big);
    QElapsedTimer t;
    t.start();
    ASSERT_EQ(ReadProfileString(path, "S", "k", "d"), "1");
    const qint64 first = t.nsecsElapsed();
    t.restart();
    // Twelve reads that each parsed the file would take about twelve times the first; comparing
    // with the first read keeps the limit independent of the machine's speed.
    for (int i = 0; i < 12; ++i) ASSERT_EQ(ReadProfileString(path, "S", "k", "d"), "1");
    // A window opening reads about a dozen keys: together far less than one parse.
    EXPECT_LT(t.nsecsElapsed(), first);
}

namespace {
// POSIX calls need the name in the file system's encoding, so the GBK path goes through QString
// first.
QByteArray Native(const std::string& gbkPath) { return QFile::encodeName(FromGbk(gbkPath)); }

// Returns the time and hands the outcome back through written, so that a slow success and a quick
// refusal can be told apart.
qint64 MsToWrite(const std::string& path, const std::string& value, bool* written)
{
    QElapsedTimer t;
    t.start();
    *written = WriteProfileString(path, "S", "k", value);
    return t.elapsed();
}
}  // namespace

TEST_F(ProfileFileTest, ALockThatCannotBeOneIsStaleAtOnce)
{
    const QString lock = FromGbk(path) + ".lock";
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a link that leads nowhere", [&] { QFile::link(dir.filePath("gone"), lock); }},
        {"an empty folder", [&] { QDir().mkdir(lock); }},
        {"a folder with a file",
         [&] {
             QDir().mkdir(lock);
             QFile f(lock + "/inside");
             f.open(QIODevice::WriteOnly);
         }},
        {"a FIFO", [&] { ::mkfifo(QFile::encodeName(lock).constData(), 0644); }},
    };
    // Goes up with each case, so a value left over from the case before cannot pass for the new
    // one.
    int n = 0;
    for (const auto& c : cases) {
        c.make();
        bool written = false;
        EXPECT_LT(MsToWrite(path, std::to_string(++n), &written), 300) << c.what;
        EXPECT_TRUE(written) << c.what;
        EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), std::to_string(n)) << c.what;
        // The inner file goes first because rmdir removes only empty folders; the last call takes
        // a link or a FIFO. Calls that find nothing to remove just return false, so the same three
        // lines suit all cases.
        QFile::remove(lock + "/inside");
        QDir().rmdir(lock);
        QFile::remove(lock);
    }
}

TEST_F(ProfileFileTest, ALockHeldByAnotherWriterIsWaitedForAFractionOfASecondOnlyOnce)
{
    ASSERT_TRUE(WriteProfileString(path, "S", "k", "old"));
    // Another writer in the middle of its rewrite (an flock of its own on the lock file).
    const int held = ::open((Native(path) + ".lock").constData(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    // An flock belongs to the open file description, so this one blocks a second open of the lock
    // file even within the same process.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // Starts as true, so the false checked below must come from the call.
    bool written = true;
    EXPECT_LT(MsToWrite(path, "first", &written), 500);
    EXPECT_FALSE(written);
    // A window that opens writes a dozen defaults: they do not wait again, and none says it wrote.
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(WriteProfileString(path, "S", "k" + std::to_string(i), "v"));
    // Twelve waits as long as the first would add up, so the refusal has to be remembered while
    // the lock is held.
    EXPECT_LT(t.elapsed(), 200);
    EXPECT_EQ(Content(), QByteArray("[S]\nk=old\n"));
    ::close(held);
    // Closing ended the flock, but the test does not remove the lock file: its mere presence must
    // not count as held, nor may the earlier refusal still apply.
    EXPECT_LT(MsToWrite(path, "after", &written), 200);
    EXPECT_TRUE(written);
    EXPECT_EQ(Content(), QByteArray("[S]\nk=after\n"));
}

TEST_F(ProfileFileTest, AFileInAFolderThatTakesNoNewFilesIsNeitherRewrittenInPlaceNorSaidToBeWritten)
{
    Write("[S]\nk=1\n");
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
    GiveToOtherUser(FromGbk(path));  // the file is the writer's, the folder is not
    // The child answers by exit code, since failures recorded in its memory would not reach the
    // parent: 1 is a claimed write, 2 a refusal without a reason, 0 the refusal with a reason that
    // is wanted.
    const pid_t child = ForkAsOtherUser([&] {
        std::string problem;
        const bool written = WriteProfileString(path, "S", "k", "22", &problem);
        return written ? 1 : problem.empty() ? 2 : 0;
    });
    EXPECT_EQ(WaitForChild(child), 0);
    // Deleting entries needs write permission on the folder, so it is given back for the cleanup
    // of dir.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Content(), QByteArray("[S]\nk=1\n"));
}

TEST_F(ProfileFileTest, ARewriteKeepsTheFilesOwnerAndGroup)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    Write("[S]\nk=1\n");
    // chown takes bare numbers, so no account 1234 has to exist. A new file put in place by root
    // would belong to root unless owner, group and mode are carried over.
    ASSERT_EQ(::chown(Native(path).constData(), 1234, 1234), 0);
    ASSERT_EQ(::chmod(Native(path).constData(), 0640), 0);
    ASSERT_TRUE(WriteProfileString(path, "S", "k", "2"));
    struct stat st {};
    ASSERT_EQ(::stat(Native(path).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 1234u);
    // The mask drops the file type bits and leaves the permission, set-id and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Content(), QByteArray("[S]\nk=2\n"));
}

TEST_F(ProfileFileTest, AFifoOrADeviceIsRefusedAndLeftAsItIs)
{
    const struct {
        const char* what;
        mode_t type;
        bool throughLink;
    } cases[] = {
        {"FIFO", S_IFIFO, false},
        {"device", S_IFCHR, false},
        {"link to a FIFO", S_IFIFO, true},
    };
    for (const auto& c : cases) {
        const QByteArray node = Native(path) + ".node";
        // With a link, the call is given test.ini, which points to the node; otherwise it is given
        // the node itself.
        const std::string at = c.throughLink ? path : path + ".node";
        ::unlink(node.constData());
        ::unlink(Native(path).constData());
        if (::mknod(node.constData(), c.type | 0666, c.type == S_IFCHR ? makedev(1, 3) : 0) != 0) {
            // A failed mknod is excused only for an ordinary user; for root it fails the test.
            ASSERT_NE(::geteuid(), 0u) << c.what;
            continue;  // only root makes device nodes
        }
        if (c.throughLink) {
            ASSERT_TRUE(QFile::link(QFile::decodeName(node), FromGbk(path)));
        }
        std::string problem;
        EXPECT_FALSE(WriteProfileString(at, "S", "k", "1", &problem)) << c.what;
        EXPECT_EQ(problem, "not a regular file") << c.what;
        // A plain open of a FIFO for reading waits until a writer comes, so the type must be found
        // out without such an open.
        EXPECT_EQ(ReadProfileString(at, "S", "k", "d"), "d") << c.what;  // and reading does not block
        struct stat st {};
        // lstat does not follow links, so this looks at the node itself and shows whether a
        // regular file has taken its place.
        ASSERT_EQ(::lstat(node.constData(), &st), 0) << c.what;
        EXPECT_EQ(st.st_mode & S_IFMT, c.type) << c.what;
        EXPECT_EQ(QFileInfo(FromGbk(path)).isSymLink(), c.throughLink) << c.what;
        ::unlink(node.constData());
    }
}

TEST_F(ProfileFileTest, ALinkIsWrittenThroughToItsTargetAndStaysALink)
{
    // The target in another folder, reached by a relative link and by a link to that link.
    QDir().mkdir(dir.filePath("real"));
    const QString target = dir.filePath("real/target.ini");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[S]\r\nk=1\r\n");
    }
    // A relative target is resolved from the folder of the link, not from the working directory.
    ASSERT_EQ(::symlink("real/target.ini", Native(path).constData()), 0);
    const std::string second = ToGbk(dir.filePath("second.ini"));
    ASSERT_TRUE(QFile::link(FromGbk(path), FromGbk(second)));
    ASSERT_TRUE(WriteProfileString(path, "S", "j", "2"));
    ASSERT_TRUE(WriteProfileString(second, "S", "k", "3"));
    // Renaming a new file onto the name that was passed in would turn the link into a regular
    // file.
    EXPECT_TRUE(QFileInfo(FromGbk(path)).isSymLink());
    EXPECT_TRUE(QFileInfo(FromGbk(second)).isSymLink());
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[S]\r\nk=3\r\nj=2\r\n"));
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "3");
    EXPECT_EQ(QDir(dir.filePath("real")).entryList(QDir::Files), QStringList{"target.ini"});
}

TEST_F(ProfileFileTest, ARewriteInTheSameSecondOfAOneSecondClockIsSeen)
{
    ASSERT_TRUE(WriteProfileString(path, "S", "k", "1"));
    // A file system that keeps whole seconds: the stamp of this write and of the next are equal.
    struct stat st {};
    ASSERT_EQ(::stat(Native(path).constData(), &st), 0);
    const timespec second[2] = {{st.st_mtim.tv_sec, 0}, {st.st_mtim.tv_sec, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Native(path).constData(), second, 0), 0);
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "1");
    // Another process rewrites the file in place, the same size, within that second.
    const int fd = ::open(Native(path).constData(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, "[S]\nk=2\n", 8, 0), 8);
    ::close(fd);
    ASSERT_EQ(::utimensat(AT_FDCWD, Native(path).constData(), second, 0), 0);
    // Size, inode and modification time all equal those of the last read, so a remembered parse
    // compared by these three alone would still give "1".
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "2");
}

TEST_F(ProfileFileTest, AFileAboveTheSizeLimitReadsAsMissingAndIsNeverRewritten)
{
    Write("[S]\nk=1\n");
    const qint64 size = 100ll * 1024 * 1024;  // sparse: it costs no disk
    // The file grows by zero bytes after the eight written, so the key still stands at its start
    // and "d" below can only come from the size.
    ASSERT_TRUE(QFile::resize(FromGbk(path), size));
    struct stat before {};
    ASSERT_EQ(::stat(Native(path).constData(), &before), 0);
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(ReadProfileString(path, "S", "k", "d"), "d");
    std::string problem;
    EXPECT_FALSE(WriteProfileString(path, "S", "k", "2", &problem));
    EXPECT_EQ(problem, "larger than the settings file limit");
    EXPECT_LT(t.elapsed(), 500);
    struct stat after {};
    ASSERT_EQ(::stat(Native(path).constData(), &after), 0);
    EXPECT_EQ(after.st_size, size);
    // Replacing the file would change the inode, and writing in place would change the time.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QFile f(FromGbk(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(8), QByteArray("[S]\nk=1\n"));
}
