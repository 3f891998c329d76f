/*
 * Checks how settings are read from and written to an ini file, and which file is used. The first
 * fixture empties the shared settings file before each test and works on text, bool and int
 * values. The second points the module folder, the config home and the environment at a temporary
 * folder, so each test can decide which places are writable. It puts the module folder and the two
 * home variables back afterwards, since they are state of the whole process.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "frame/Settings.h"
#include "frame/SettingsLocation.h"
#include "platform/ProfileFile.h"
#include "support/TestSupport.h"

namespace {
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettingsFile(); }
    void Store(const std::string& value) { WriteSetting("S", "k", value); }
};
}  // namespace

TEST_F(SettingsTest, MissingFileCreatesTheKeyWithItsDefault)
{
    EXPECT_FALSE(ReadBoolSetting("SceneManager", "m_bAutoReloadScene", "0", true));
    EXPECT_EQ(SettingsFileText(), "[SceneManager]\nm_bAutoReloadScene=0\n");
}

TEST_F(SettingsTest, WithoutWriteDefaultNothingIsCreated)
{
    // With false as the last argument the default is returned but not written, so the file text
    // stays empty.
    EXPECT_EQ(ReadSetting("S", "k", "dflt", false), "dflt");
    EXPECT_EQ(SettingsFileText(), "");
}

TEST_F(SettingsTest, BoolIsFalseOnlyForExactlyZero)
{
    struct Case {
        const char* stored;
        // The text is compared, not its number: "00" reads as true. The empty value is true as
        // well, so it counts as present; the default "0" would have given false.
        bool value;
    } cases[] = {{"0", false}, {"1", true}, {"", true}, {"false", true}, {"no", true}, {"00", true}};
    for (const Case& c : cases) {
        Store(c.stored);
        EXPECT_EQ(ReadBoolSetting("S", "k", "0", true), c.value) << c.stored;
    }
}

TEST_F(SettingsTest, IntReadsLikeAtoiAndCreatesMissingKeys)
{
    struct Case {
        const char* stored;
        // An empty value gives 0 and not the default 7, because the key exists.
        int value;
    } cases[] = {{"12abc", 12}, {"abc", 0}, {"", 0}, {"-40", -40}};
    for (const Case& c : cases) {
        Store(c.stored);
        EXPECT_EQ(ReadIntSetting("S", "k", "7"), c.value) << c.stored;
    }
    EXPECT_EQ(ReadIntSetting("S", "DlgWidth", "320"), 320);
    // The default "x" is not returned, which proves that the int read before it stored "320".
    EXPECT_EQ(ReadSetting("S", "DlgWidth", "x", false), "320");
}

TEST_F(SettingsTest, SentinelTextCountsAsMissing)
{
    Store("<UnexistFlag!>");
    EXPECT_EQ(ReadSetting("S", "k", "dflt", true), "dflt");
    EXPECT_EQ(ReadSetting("S", "k", "other", false), "dflt");  // the default was stored
}

TEST_F(SettingsTest, LongValueReadsBackAs1023Characters)
{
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
    // The round trip alone would also pass if writing and reading shared one wrong conversion, so
    // the file text is searched too.
    EXPECT_NE(SettingsFileText().find("PreName=扩展模型"), std::string::npos);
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
    QTemporaryDir root;
    // The old state is taken by member initializers, which run before SetUp changes it.
    std::string saved = GetModuleFolder();
    QByteArray savedXdg = qgetenv("XDG_CONFIG_HOME"), savedHome = qgetenv("HOME");
    // These paths need root, so root must stay declared above them. SetUp creates the module
    // folder but not the config folder.
    QString module = root.filePath("lib"), config = root.filePath("config");

    void SetUp() override
    {
        QDir().mkpath(module);
        SetModuleFolderOverride(ToGbk(module));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    }
    void TearDown() override
    {
        // Write permission comes back first: root removes its folder when the fixture is
        // destroyed, after TearDown, and entries of a read-only folder cannot be deleted.
        QFile::setPermissions(module, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        SetModuleFolderOverride(saved);
        Restore("XDG_CONFIG_HOME", savedXdg);
        Restore("HOME", savedHome);
        qunsetenv(kSettingsFileVariable);
    }
    static void Restore(const char* name, const QByteArray& value)
    {
        // A null value means the variable was not set, while an empty one means it was set to
        // nothing; the two are restored differently.
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value);
    }
    void MakeModuleFolderReadOnly()
    {
        // No new file can be created in the folder, but a file already there still follows its own
        // permissions.
        QFile::setPermissions(module, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    static QByteArray Text(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Put(const QString& file, const QByteArray& text)
    {
        QFile f(file);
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
    Put(Beside(), "[S]\nk=1\n");
    MakeModuleFolderReadOnly();
    // The file has to be rewritten in place, as a temporary file beside it could not be created
    // here.
    WriteSetting("S", "k", "2");
    EXPECT_EQ(Text(Beside()), QByteArray("[S]\nk=2\n"));
    EXPECT_FALSE(QFile::exists(InConfig()));
}

TEST_F(SettingsPlaceTest, ReadOnlyModuleFolderWritesUnderTheConfigHomeWithTheFileBesideAsDefaults)
{
    Put(Beside(), "[SceneManager]\nAdvanceSetting=1\nDlgWidth=500\n");
    // Unlike in the test above, the file itself is read-only too, so writes must go elsewhere.
    QFile::setPermissions(Beside(), QFileDevice::ReadOwner);
    MakeModuleFolderReadOnly();
    EXPECT_TRUE(ReadBoolSetting("SceneManager", "AdvanceSetting", "0", true));  // from beside
    WriteIntSetting("SceneManager", "DlgWidth", 800);
    EXPECT_EQ(ReadIntSetting("SceneManager", "DlgWidth", "1"), 800);  // survives a restart: on disk
    // The new file holds just the written key: values found beside the module are not copied over.
    EXPECT_EQ(Text(InConfig()), QByteArray("[SceneManager]\nDlgWidth=800\n"));
    EXPECT_EQ(Text(Beside()), QByteArray("[SceneManager]\nAdvanceSetting=1\nDlgWidth=500\n"));
}

TEST_F(SettingsPlaceTest, WithoutConfigHomeTheFileGoesUnderDotConfigOfHome)
{
    MakeModuleFolderReadOnly();
    for (const char* xdg : {"", "relative/path"}) {
        qputenv("XDG_CONFIG_HOME", xdg);
        qputenv("HOME", QFile::encodeName(root.filePath("home")));
        // Writing the loop value gives each round its own text, "k=" and then "k=relative/path",
        // so the second round cannot pass on the first one's file.
        WriteSetting("S", "k", xdg);
        EXPECT_EQ(Text(root.filePath("home/.config/QorVexaSceneCenter/QorVexaSceneCenter.ini")),
                  QByteArray("[S]\nk=") + xdg + "\n");
    }
}

TEST_F(SettingsPlaceTest, EnvironmentFileWinsOverBothPlaces)
{
    // The folder "own" does not exist yet; the write has to create it.
    const QString own = root.filePath("own/run.ini");
    qputenv(kSettingsFileVariable, QFile::encodeName(own));
    for (bool readOnly : {false, true}) {
        if (readOnly) MakeModuleFolderReadOnly();
        WriteBoolSetting("SceneManager", "AdvanceSetting", readOnly);
        EXPECT_EQ(Text(own), QByteArray("[SceneManager]\nAdvanceSetting=") + (readOnly ? "1" : "0") + "\n");
    }
    EXPECT_FALSE(QFile::exists(Beside()));
    EXPECT_FALSE(QFile::exists(InConfig()));
}
