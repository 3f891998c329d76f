// Which language the windows speak: the settings' choice, else the user's interface languages.
// Shared with the demo, which follows the same rule.
#pragma once

#include <QStringList>
#include <string>

// Marks a literal for the translation files where it is not translated on the spot: the place
// that shows it (a message box, a dialog template, a menu table) looks the whole text up.
#define TR_NOOP(text) text

enum class UiLanguage { Chinese, English };

// The settings file's own section and key for the choice: "system" (the default), "zh_CN" or "en".
extern const char* const kLanguageSection;
extern const char* const kLanguageKey;

// setting "zh_CN" (or "zh", any case, "-" for "_") or "en" chooses outright; "system", empty or
// anything else leaves it to the first of uiLanguages (QLocale::uiLanguages()): Chinese for any
// "zh" variant and for the C/POSIX locale, which speaks no language; English for every other,
// since Chinese is the only other translation there is.
UiLanguage ChooseLanguage(const std::string& setting, const QStringList& uiLanguages);
// "zh_CN" or "en": the file-name suffix of the language's translations.
const char* LanguageName(UiLanguage language);
// The language a --language or setting value names outright; false for "system" and the unknown.
bool ParseLanguageName(const std::string& value, UiLanguage* language);
