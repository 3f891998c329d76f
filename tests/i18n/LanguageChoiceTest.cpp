// Which language the module speaks: the settings file's "Language", else the interface languages
// (the default locale, which follows the environment unless the host sets another).
#include <gtest/gtest.h>
#include <QLocale>
#include <QMenuBar>
#include <QTest>

#include "frame/Settings.h"
#include "frame/WindowSlots.h"
#include "platform/GbkText.h"
#include "platform/LanguageChoice.h"
#include "platform/ModuleDialog.h"
#include "platform/ToolkitTranslation.h"
#include "qorvexa/SceneCenter.h"
#include "support/TestSupport.h"

namespace {
struct ChoiceCase {
    const char* setting;
    QStringList uiLanguages;
    UiLanguage expected;
};

// LANGUAGE and LANG as Qt reads them into QLocale::uiLanguages() (LANGUAGE first, a C or POSIX
// LANG gives "C").
const ChoiceCase kChoices[] = {
    {"system", {QStringLiteral("C")}, UiLanguage::Chinese},
    {"", {}, UiLanguage::Chinese},
    {"system", {QStringLiteral("zh-CN"), QStringLiteral("zh-Hans-CN"), QStringLiteral("zh")}, UiLanguage::Chinese},
    {"system", {QStringLiteral("zh-TW"), QStringLiteral("en")}, UiLanguage::Chinese},
    {"system", {QStringLiteral("zh-Hant-HK")}, UiLanguage::Chinese},
    {"system", {QStringLiteral("en-US"), QStringLiteral("en")}, UiLanguage::English},
    {"system", {QStringLiteral("en"), QStringLiteral("zh-CN")}, UiLanguage::English},
    {"system", {QStringLiteral("de-DE"), QStringLiteral("de")}, UiLanguage::English},
    {"system", {QStringLiteral("ja-JP")}, UiLanguage::English},
    {"zh_CN", {QStringLiteral("en-US")}, UiLanguage::Chinese},
    {"ZH-cn", {QStringLiteral("en-US")}, UiLanguage::Chinese},
    {"en", {QStringLiteral("zh-CN")}, UiLanguage::English},
    {"en", {QStringLiteral("C")}, UiLanguage::English},
    {"EN", {}, UiLanguage::English},
    {"klingon", {QStringLiteral("C")}, UiLanguage::Chinese},  // unknown: as "system"
    {"klingon", {QStringLiteral("fr-FR")}, UiLanguage::English},
};
}  // namespace

TEST(LanguageChoice, SettingThenInterfaceLanguages)
{
    for (const ChoiceCase& c : kChoices)
        EXPECT_EQ(ChooseLanguage(c.setting, c.uiLanguages), c.expected)
            << "Language=" << c.setting << " uiLanguages=" << c.uiLanguages.join(QLatin1Char(',')).toStdString();
}

// The scene manager's title and a menu of the window a host opens, for the settings file's value
// and the host's default locale.
TEST(LanguageChoice, TheWindowsAHostOpensFollowTheSettingAndTheLocale)
{
    struct Case {
        const char* setting;  // nullptr: no key in the file
        QLocale locale;
        const char* title;  // GBK
        const char* menu;
    } const cases[] = {
        {nullptr, QLocale::c(), "场景资源管理器", "设置"},
        {"system", QLocale(QLocale::English, QLocale::UnitedStates), "Scene Resource Manager", "Settings"},
        {nullptr, QLocale(QLocale::German, QLocale::Germany), "Scene Resource Manager", "Settings"},
        {nullptr, QLocale(QLocale::Chinese, QLocale::Taiwan), "场景资源管理器", "设置"},
        {"zh_CN", QLocale(QLocale::English, QLocale::UnitedStates), "场景资源管理器", "设置"},
        {"en", QLocale::c(), "Scene Resource Manager", "Settings"},
    };
    const QLocale before;
    for (const Case& c : cases) {
        ResetSettingsFile();
        if (c.setting) WriteSetting(kLanguageSection, kLanguageKey, c.setting);
        QLocale::setDefault(c.locale);
        std::string unused;
        ASSERT_TRUE(QorVexaSceneCenter::ShowSceneCenter(nullptr, nullptr, unused));
        CModuleDialog* w = SlotWindow(WindowSlot::SceneManager);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Gbk(w->windowTitle()), c.title)
            << (c.setting ? c.setting : "(none)") << " " << c.locale.name().toStdString();
        QMenuBar* bar = w->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(Gbk(bar->actions().value(0)->text()), c.menu);
        // Reading the language never writes its default into the file.
        if (!c.setting) {
            EXPECT_EQ(SettingsFileText().find("Language"), std::string::npos);
        }
        QorVexaSceneCenter::Init(nullptr, nullptr);  // closes it: the next one is built anew
    }
    QLocale::setDefault(before);
    ResetSettingsFile();
    SetLanguageSetting("system");
}
