/*
 * Decides between Chinese and English. A setting that names a language wins; otherwise the first
 * interface language alone decides. Both are compared in one normalised spelling.
 */
#include "platform/LanguageChoice.h"

const char* const kLanguageSection = "Interface";
const char* const kLanguageKey = "Language";

namespace {
QString Normalized(const QString& value)
{
    // Turns " ZH-cn " into "zh_cn", and "C.UTF-8" into "c.utf_8", which the "c." test in
    // ChooseLanguage catches.
    return value.trimmed().toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
}
}  // namespace

bool ParseLanguageName(const std::string& value, UiLanguage* language)
{
    const QString v = Normalized(QString::fromLatin1(value.c_str()));
    if (v == QLatin1String("zh_cn") || v == QLatin1String("zh")) {
        *language = UiLanguage::Chinese;
        return true;
    }
    if (v == QLatin1String("en")) {
        *language = UiLanguage::English;
        return true;
    }
    // The output is untouched here, so a caller may read it only after true. "zh_TW" ends here
    // too, though ChooseLanguage takes it as Chinese among the interface languages.
    return false;
}

UiLanguage ChooseLanguage(const std::string& setting, const QStringList& uiLanguages)
{
    UiLanguage chosen;
    if (ParseLanguageName(setting, &chosen)) return chosen;
    if (uiLanguages.isEmpty()) return UiLanguage::Chinese;
    const QString first = Normalized(uiLanguages.first());
    if (first.isEmpty() || first == QLatin1String("c") || first.startsWith(QLatin1String("c.")) ||
        first == QLatin1String("posix") || first == QLatin1String("zh") || first.startsWith(QLatin1String("zh_")))
        return UiLanguage::Chinese;
    return UiLanguage::English;
}

const char* LanguageName(UiLanguage language) { return language == UiLanguage::English ? "en" : "zh_CN"; }
