// The module's language: its own texts (Chinese in the code, other languages from the embedded
// translations) and Qt's own texts inside its windows (standard buttons, the file and colour
// dialogs; Debian: qt6-translations-l10n), both following one choice.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "platform/LanguageChoice.h"

// The settings' "Language" value ("system" until said otherwise).
void SetLanguageSetting(const std::string& value);
// The choice for the current application object and default locale (QLocale().uiLanguages(),
// which a host can set with QLocale::setDefault).
UiLanguage ModuleLanguage();
// Installs the translators of the current choice, once per application object and choice; the
// translators belong to the application. Without Qt's translations installed, its texts stay as
// they are.
void UseToolkitTranslation();

// The text of a GBK source for the screen: the source itself in Chinese, else its translation
// (the source again where there is none).
QString Tr(const std::string& gbk);
// The same as GBK bytes, for fixed parts of labels that are built as GBK (a translation is
// ASCII or GB18030-encodable text); the source's own bytes in Chinese.
const std::string& TrGbk(const char* gbk);
// The translation of a GBK pattern with %1, %2, ... replaced by args (GBK), in one pass: a name
// that holds "%2" stays as it is, and each language places the names where its wording needs them.
std::string TrGbkArg(const char* pattern, const std::vector<std::string>& args);
