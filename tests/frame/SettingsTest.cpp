#include <gtest/gtest.h>

#include "frame/Settings.h"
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
    EXPECT_EQ(ReadSetting("S", "k", "dflt", false), "dflt");
    EXPECT_EQ(SettingsFileText(), "");
}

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
    EXPECT_NE(SettingsFileText().find("PreName=扩展模型"), std::string::npos);
}

TEST(SettingsPath, FileLiesInTheModuleFolder)
{
    EXPECT_EQ(GetSettingsFilePath(), GetModuleFolder() + "/QorVexaSceneCenter.ini");
}
