/*
 * Drives the settings functions through real files and compares both the values read back and the
 * text left on disk. The first fixture starts each test without a settings file; the second builds
 * a temporary module folder and config home, points the environment at them and puts the process
 * state back afterwards. On top of these, tests remove permissions, fork writers under another
 * user and kill them mid-write. The last tests need no files: they fill in a set of facts by hand
 * and check which place is chosen from them.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "frame/Settings.h"
#include "frame/SettingsLocation.h"
#include "platform/FileOps.h"
#include "platform/ProfileFile.h"
#include "support/OtherUser.h"
#include "support/TestSupport.h"

namespace {
// Store writes the one key, k in section S, that the parsing tests then read back through the
// typed readers.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettingsFile(); }
    void Store(const std::string& value) { WriteSetting("S", "k", value); }
};
}  // namespace

TEST_F(SettingsTest, MissingFileCreatesTheKeyWithItsDefault)
{
    // The default is given as text and used twice: "0" is parsed into the false returned here, and
    // the same "0" is written to the file because the last argument is true.
    EXPECT_FALSE(ReadBoolSetting("SceneManager", "m_bAutoReloadScene", "0", true));
    EXPECT_EQ(SettingsFileText(), "[SceneManager]\nm_bAutoReloadScene=0\n");
}

TEST_F(SettingsTest, WithoutWriteDefaultNothingIsCreated)
{
    EXPECT_EQ(ReadSetting("S", "k", "dflt", false), "dflt");
    EXPECT_EQ(SettingsFileText(), "");
}

// The comparison is with the text "0", not with a number, so "00" is true. An empty stored value
// counts as present: were it taken as missing, the default "0" would make it false.
TEST_F(SettingsTest, BoolIsFalseOnlyForExactlyZero)
{
    struct Case {
        const char* stored;
        bool value;
    } cases[] = {{"0", false}, {"1", true}, {"", true}, {"false", true}, {"no", true}, {"00", true}};
    for (const Case& c : cases) {
        Store(c.stored);
        EXPECT_EQ(ReadBoolSetting("S", "k", "0", true), c.value) << c.stored;
    }
}

// The default "7" applies to a missing key only. Text without leading digits gives 0, and "12abc"
// stops at the first letter and gives 12.
TEST_F(SettingsTest, IntReadsLikeAtoiAndCreatesMissingKeys)
{
    struct Case {
        const char* stored;
        int value;
    } cases[] = {{"12abc", 12}, {"abc", 0}, {"", 0}, {"-40", -40}};
    for (const Case& c : cases) {
        Store(c.stored);
        EXPECT_EQ(ReadIntSetting("S", "k", "7"), c.value) << c.stored;
    }
    EXPECT_EQ(ReadIntSetting("S", "DlgWidth", "320"), 320);
    // The fallback "x" does not come back because the read before this one has already stored 320.
    EXPECT_EQ(ReadSetting("S", "DlgWidth", "x", false), "320");
}

// A stored value equal to the sentinel cannot be told from a missing key, so the first read
// replaces it with the default. The second read shows this by getting "dflt" and not its own
// "other".
TEST_F(SettingsTest, SentinelTextCountsAsMissing)
{
    Store("<UnexistFlag!>");
    EXPECT_EQ(ReadSetting("S", "k", "dflt", true), "dflt");
    EXPECT_EQ(ReadSetting("S", "k", "other", false), "dflt");  // the default was stored
}

TEST_F(SettingsTest, LongValueReadsBackAs1023Characters)
{
    // The value is longer than a read can return: 1500 characters go in, 1023 come back, and the
    // caller gets no sign of the cut.
    Store(std::string(1500, 'v'));
    EXPECT_EQ(ReadSetting("S", "k", "", true), std::string(1023, 'v'));
}

TEST_F(SettingsTest, WritesAreVisibleAtOnce)
{
    WriteIntSetting("FaceStyleManager", "DlgWidth", 640);
    EXPECT_EQ(ReadIntSetting("FaceStyleManager", "DlgWidth", "0"), 640);
    WriteBoolSetting("FaceStyleManager", "m_bX", true);
    EXPECT_EQ(ReadSetting("FaceStyleManager", "m_bX", "", false), "1");
    WriteBoolSetting("FaceStyleManager", "m_bX", false);
    EXPECT_EQ(ReadSetting("FaceStyleManager", "m_bX", "", false), "0");
}

TEST_F(SettingsTest, ChineseValuesAreStoredAsGbk)
{
    WriteSetting("DialogName", "PreName", "扩展模型");
    EXPECT_EQ(ReadSetting("DialogName", "PreName", "", false), "扩展模型");
    // A round trip alone would also pass if writing and reading changed the bytes in matching
    // ways, so the file's text is searched as well.
    EXPECT_NE(SettingsFileText().find("PreName=扩展模型"), std::string::npos);
}

namespace {
// Qt takes a plain function as message handler, which cannot capture anything, so the list is
// reached through this pointer. It points at a local of the running test and must be null again
// before that local goes away.
std::vector<std::string>* g_warnings = nullptr;
void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg && g_warnings) g_warnings->push_back(text.toStdString());
}
}  // namespace

TEST_F(SettingsTest, AFileThatCannotBeRewrittenGivesDefaultsIsLeftAsItIsAndIsToldOnce)
{
    // The POSIX calls below need the path as file system bytes, while the settings functions
    // return it in the module's own encoding.
    const QByteArray file = QFile::encodeName(NativePath(GetSettingsFilePath()));
    // Each case has a function that puts the obstacle at the settings path and a piece of text
    // that the warning must contain. The large file really holds k=1, so a read that ignored the
    // limit would return "1" and not the default. Opening a FIFO for reading normally blocks until
    // a writer comes, so code that opened it that way before looking at its type would hang here.
    const struct {
        const char* what;
        std::function<void()> make;
        const char* problem;
    } cases[] = {
        {"a file above the size limit",
         [&] {
             QFile f(QFile::decodeName(file));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[S]\nk=1\n");
             ASSERT_TRUE(f.resize(100ll * 1024 * 1024));  // sparse
         },
         "larger than the settings file limit"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.constData(), 0644), 0); }, "not a regular file"},
    };
    for (const auto& c : cases) {
        // Clears the previous case's obstacle; mkfifo fails if anything already exists at the
        // path.
        ResetSettingsFile();
        c.make();
        // Taken after the obstacle is in place and compared at the end. The inode matters as much
        // as the size: a rewrite through a temporary file renamed over the old one would show up
        // as a new inode.
        struct stat before {};
        ASSERT_EQ(::stat(file.constData(), &before), 0);
        std::vector<std::string> warnings;
        g_warnings = &warnings;
        // Installed only now, so that messages from preparing the case are not counted.
        const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
        // A window opening: every key read with its default, and written back.
        EXPECT_EQ(ReadSetting("S", "k", "dflt", true), "dflt") << c.what;
        EXPECT_EQ(ReadIntSetting("S", "DlgWidth", "320"), 320) << c.what;
        WriteBoolSetting("S", "m_bX", true);
        // Put back before the ASSERT checks below, since a failing one returns from the test at
        // once and would leave the handler pointing at a dead list.
        qInstallMessageHandler(previous);
        g_warnings = nullptr;
        struct stat after {};
        ASSERT_EQ(::stat(file.constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
        EXPECT_EQ(after.st_size, before.st_size) << c.what;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        // Two reads that want to store their defaults and one write all meet the same obstacle,
        // yet they give one warning between them. The second case still gets a warning of its own.
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_NE(warnings[0].find(file.toStdString()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.problem), std::string::npos) << warnings[0];
    }
    // Removes the FIFO of the last case so that later tests do not run into it.
    ResetSettingsFile();
}

TEST(SettingsPath, FileLiesInTheModuleFolder)
{
    EXPECT_EQ(GetSettingsFilePath(), GetModuleFolder() + "/QorVexaSceneCenter.ini");
}

namespace {
// A module folder of its own and a config home, both in a temporary folder; the environment and
// the module folder are put back afterwards.
class SettingsPlaceTest : public ::testing::Test {
protected:
    // Declared first because the paths below are built from it. Its destructor deletes the folder
    // after TearDown has run.
    QTemporaryDir root;
    std::string saved = GetModuleFolder();
    // qgetenv returns a null array for an unset variable and an empty one for a variable set to
    // nothing; Restore relies on that difference.
    QByteArray savedXdg = qgetenv("XDG_CONFIG_HOME"), savedHome = qgetenv("HOME");
    QString module = root.filePath("lib"), config = root.filePath("config");

    void SetUp() override
    {
        // The config home is deliberately not made here, so tests that write there also check that
        // missing folders are created.
        QDir().mkpath(module);
        SetModuleFolderOverride(ToGbk(module));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    }
    void TearDown() override
    {
        // Write permission has to return first: without it an ordinary user cannot delete the
        // files inside, and the temporary folder would stay behind.
        QFile::setPermissions(module, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        SetModuleFolderOverride(saved);
        Restore("XDG_CONFIG_HOME", savedXdg);
        Restore("HOME", savedHome);
        qunsetenv(kSettingsFileVariable);
    }
    static void Restore(const char* name, const QByteArray& value)
    {
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value);
    }
    void MakeModuleFolderReadOnly()
    {
        // The execute bit stays, because without it the files inside could not be opened at all.
        QFile::setPermissions(module, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    // The module folder beside which ForkAsOtherUser's writers take no new files, with the file
    // beside it theirs and writable, and a config home of theirs.
    void ShareWithOtherUser(const QByteArray& besideText)
    {
        // The file is put in place while the module folder still takes new files; the permissions
        // change last.
        Put(Beside(), besideText);
        GiveToOtherUser(Beside());
        QDir().mkpath(config);
        GiveToOtherUser(config);
        const auto readAndPass = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                 QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        // A temporary folder is open to its owner only, so the other user needs read and pass
        // rights on it to reach anything below. The owner keeps write permission here for the
        // cleanup, while the module folder loses it for everyone.
        QFile::setPermissions(root.path(), readAndPass | QFileDevice::WriteOwner);
        QFile::setPermissions(module, readAndPass);
    }
    // A file that is missing or cannot be opened gives the same empty result as an empty file.
    static QByteArray Text(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Put(const QString& file, const QByteArray& text)
    {
        QFile f(file);
        // A failure here returns from this helper only; the calling test goes on and is reported
        // as failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString Beside() const { return module + "/QorVexaSceneCenter.ini"; }
    QString InConfig() const { return config + "/QorVexaSceneCenter/QorVexaSceneCenter.ini"; }
};
}  // namespace

TEST_F(SettingsPlaceTest, WritableModuleFolderKeepsTheFileBesideTheModule)
{
    WriteIntSetting("SceneManager", "DlgWidth", 640);
    EXPECT_EQ(Text(Beside()), QByteArray("[SceneManager]\nDlgWidth=640\n"));
    EXPECT_FALSE(QFile::exists(InConfig()));
}

TEST_F(SettingsPlaceTest, WritableFileInAReadOnlyFolderIsStillUsed)
{
    // While the folder still takes the new file a rewrite makes: only root's do. Other users'
    // settings go to their own file then (FourWritersBesideAModuleFolderThatTakesNoNewFiles...).
    if (::geteuid() != 0) GTEST_SKIP() << "a read-only folder takes new files from root only";
    Put(Beside(), "[S]\nk=1\n");
    MakeModuleFolderReadOnly();
    WriteSetting("S", "k", "2");
    EXPECT_EQ(Text(Beside()), QByteArray("[S]\nk=2\n"));
    EXPECT_FALSE(QFile::exists(InConfig()));
}

TEST_F(SettingsPlaceTest, ReadOnlyModuleFolderWritesUnderTheConfigHomeWithTheFileBesideAsDefaults)
{
    // One key stands only in this file and the other gets written later, so the test sees both
    // fallback and override. After the write, 800 wins over the 500 here, and the user's file
    // holds DlgWidth alone: reading AdvanceSetting did not copy it there.
    Put(Beside(), "[SceneManager]\nAdvanceSetting=1\nDlgWidth=500\n");
    QFile::setPermissions(Beside(), QFileDevice::ReadOwner);
    MakeModuleFolderReadOnly();
    EXPECT_TRUE(ReadBoolSetting("SceneManager", "AdvanceSetting", "0", true));  // from beside
    WriteIntSetting("SceneManager", "DlgWidth", 800);
    EXPECT_EQ(ReadIntSetting("SceneManager", "DlgWidth", "1"), 800);  // survives a restart: on disk
    EXPECT_EQ(Text(InConfig()), QByteArray("[SceneManager]\nDlgWidth=800\n"));
    EXPECT_EQ(Text(Beside()), QByteArray("[SceneManager]\nAdvanceSetting=1\nDlgWidth=500\n"));
}

TEST_F(SettingsPlaceTest, WithoutConfigHomeTheFileGoesUnderDotConfigOfHome)
{
    MakeModuleFolderReadOnly();
    // An empty and a relative config home both count as none. The value stored is the variable's
    // own text, so the second round cannot pass on what the first one wrote. The home folder does
    // not exist yet and has to be made by the write.
    for (const char* xdg : {"", "relative/path"}) {
        qputenv("XDG_CONFIG_HOME", xdg);
        qputenv("HOME", QFile::encodeName(root.filePath("home")));
        WriteSetting("S", "k", xdg);
        EXPECT_EQ(Text(root.filePath("home/.config/QorVexaSceneCenter/QorVexaSceneCenter.ini")),
                  QByteArray("[S]\nk=") + xdg + "\n");
    }
}

TEST_F(SettingsPlaceTest, EnvironmentFileWinsOverBothPlaces)
{
    const QString own = root.filePath("own/run.ini");
    qputenv(kSettingsFileVariable, QFile::encodeName(own));
    // The value written changes with the round, 0 and then 1, so the file must really be rewritten
    // after the module folder becomes read-only.
    for (bool readOnly : {false, true}) {
        if (readOnly) MakeModuleFolderReadOnly();
        WriteBoolSetting("SceneManager", "AdvanceSetting", readOnly);
        EXPECT_EQ(Text(own), QByteArray("[SceneManager]\nAdvanceSetting=") + (readOnly ? "1" : "0") + "\n");
    }
    EXPECT_FALSE(QFile::exists(Beside()));
    EXPECT_FALSE(QFile::exists(InConfig()));
}

TEST_F(SettingsPlaceTest, FourWritersBesideAModuleFolderThatTakesNoNewFilesLoseNoKey)
{
    const QByteArray shipped = "[SceneManager]\nAdvanceSetting=1\n";
    ShareWithOtherUser(shipped);
    constexpr int kWrites = 40;
    const std::string writers = "ABCD";
    std::vector<pid_t> children;
    // All four children are started before any is waited for, so their writes overlap. What a
    // child's function returns arrives as the result of WaitForChild.
    for (char w : writers)
        children.push_back(ForkAsOtherUser([w] {
            // A write that found the lock held too long (a slow disk) changed nothing: it is
            // tried again a little later. Once read back, a key must stay whatever the other
            // writers do.
            for (int i = 0; i < kWrites; ++i) {
                const std::string key = std::string(1, w) + std::to_string(i);
                // The loop reads before it writes, so a key counts as done only once it has been
                // read back. A writer gives up after 100 writes with 20 ms between them, about two
                // seconds for one key.
                for (int tries = 0; ReadSetting("S", key, "", false) != std::to_string(i); ++tries) {
                    if (tries == 100) return 1;
                    if (tries > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    WriteIntSetting("S", key, i);
                }
            }
            return 0;
        }));
    for (pid_t child : children) EXPECT_EQ(WaitForChild(child), 0);
    // Read back as the writers' user reads: the number of keys lost, and the shipped value.
    const pid_t reader = ForkAsOtherUser([&] {
        int lost = 0;
        for (char w : writers)
            for (int i = 0; i < kWrites; ++i)
                lost +=
                    ReadSetting("S", std::string(1, w) + std::to_string(i), "lost", false) != std::to_string(i);
        // The result travels as an exit status. Losing all 160 keys is reported as 100, which
        // leaves 101 free to mean that the shipped value was not read.
        return ReadBoolSetting("SceneManager", "AdvanceSetting", "0", false) ? std::min(lost, 100) : 101;
    });
    EXPECT_EQ(WaitForChild(reader), 0);
    // The writers own this file and may write to it, yet their keys must have gone elsewhere.
    EXPECT_EQ(Text(Beside()), shipped);
}

TEST_F(SettingsPlaceTest, AWriterKilledBesideAModuleFolderThatTakesNoNewFilesLeavesEveryFileWhole)
{
    // About 800 KB of text: if a writer rewrote this file, the kill would have a good chance of
    // landing in the middle.
    QByteArray shipped = "[Big]\n";
    for (int i = 0; i < 20000; ++i)
        shipped += "Key" + QByteArray::number(i) + "=some stored value of the module\n";
    shipped += "[State]\nFlip=A\n";
    ShareWithOtherUser(shipped);
    // A fixed seed gives the same sequence of delays on each run, though where a kill lands still
    // depends on the scheduler.
    std::mt19937 rng(1230);
    for (int k = 0; k < 20; ++k) {
        const pid_t child = ForkAsOtherUser([] {
            // Runs until killed; the return only gives the lambda its type. The first write stores
            // B, which differs from the shipped A, and the value then alternates.
            for (long n = 0;; ++n) WriteSetting("State", "Flip", n % 2 ? "A" : "B");
            return 0;
        });
        // Waits between 1 and just under 31 ms, so some kills come during start-up and others
        // between or inside writes.
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + rng() % 30000));
        ::kill(child, SIGKILL);
        // The child must be gone before the files are read, or it could still be changing them.
        WaitForChild(child);
        ASSERT_EQ(Text(Beside()), shipped) << "after kill " << k;
        const QByteArray own = Text(InConfig());
        // A child killed before its first write leaves no file of its own, which is a valid
        // outcome. Once there is text, it must be one complete version, never a mixture or a part.
        if (!own.isEmpty()) {
            ASSERT_TRUE(own == "[State]\nFlip=A\n" || own == "[State]\nFlip=B\n") << own.toStdString();
        }
    }
}

TEST_F(SettingsPlaceTest, WithoutHomeOrConfigHomeTheHomeIsThePasswordDatabases)
{
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    const passwd* me = ::getpwuid(::getuid());
    ASSERT_NE(me, nullptr);
    // The password entry holds file system bytes, so it goes through Qt's decoding into the
    // module's encoding before the two are compared.
    EXPECT_EQ(CurrentSettingsPlaceFacts(ToGbk(module)).home, ToGbk(QFile::decodeName(me->pw_dir)));
}

TEST(SettingsPlaceChoice, WithoutAnyHomeThereIsNoPerUserFileAndNothingInTheWorkingFolder)
{
    // A relative home would be resolved against the working folder, so it counts as no home, just
    // like an empty one. The empty file name then means there is nowhere to write, while the file
    // beside the module still supplies defaults.
    for (const char* home : {"", "relative"}) {
        SettingsPlaceFacts facts;
        facts.moduleFolder = "/opt/lib";
        facts.besideFileExists = true;
        facts.home = home;
        facts.configHome = "also/relative";
        const SettingsPlace place = ChooseSettingsPlace(facts);
        EXPECT_EQ(place.file, "") << home;
        EXPECT_EQ(place.defaults, "/opt/lib/QorVexaSceneCenter.ini") << home;
    }
}

TEST(SettingsPlaceChoice, AModuleInASystemFolderNeverWritesBesideItself)
{
    // The match is on whole path parts: "/usr" itself and everything below it are system folders,
    // but "/usrlocal/lib" only shares its first letters and is not. The same goes for "/opt"
    // against "/optional" and "/lib" against "/library".
    const struct Case {
        const char* folder;
        bool system;
    } cases[] = {{"/usr/lib", true},
                 {"/usr/local/lib", true},
                 {"/usr/lib/x86_64-linux-gnu", true},
                 {"/opt/qorvexa/lib", true},
                 {"/lib64", true},
                 {"/usr", true},
                 {"/home/user/build/lib", false},
                 {"/tmp/x/lib", false},
                 {"/usrlocal/lib", false},
                 {"/optional/lib", false},
                 {"/library", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsSystemFolder(c.folder), c.system) << c.folder;
        // Run as root, every folder is writable: a system one still only gives the defaults.
        SettingsPlaceFacts facts;
        // Every fact speaks for writing beside the module, so the system flag alone sends the file
        // to the home folder.
        facts.moduleFolder = c.folder;
        facts.moduleFolderWritable = true;
        facts.besideFileExists = true;
        facts.besideFileWritable = true;
        facts.moduleFolderIsSystem = IsSystemFolder(c.folder);
        facts.home = "/root";
        const SettingsPlace place = ChooseSettingsPlace(facts);
        const std::string beside = std::string(c.folder) + "/QorVexaSceneCenter.ini";
        if (c.system) {
            EXPECT_EQ(place.file, "/root/.config/QorVexaSceneCenter/QorVexaSceneCenter.ini") << c.folder;
            EXPECT_EQ(place.defaults, beside) << c.folder;
        } else {
            EXPECT_EQ(place.file, beside) << c.folder;
        }
    }
}
