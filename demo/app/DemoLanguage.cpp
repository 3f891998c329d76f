/*
 * Settles the interface language and loads its translation. A valid --language argument wins and
 * also sets the default locale; otherwise the stored setting and the system's languages decide.
 * Chinese needs no translator, as the source strings are Chinese already. The application object
 * must exist first.
 */
#include <QLocale>
#include <QTranslator>

#include "app/DemoText.h"
#include "app/ModuleSettings.h"

namespace {
QString LanguageArgument(const QStringList& arguments)
{
    const QString option = QStringLiteral("--language");
    for (int i = 1; i < arguments.size(); ++i) {
        // Takes both "--language X" and "--language=X"; the first match counts, and an option at
        // the very end without a value is passed over.
        if (arguments[i] == option && i + 1 < arguments.size()) return arguments[i + 1];
        if (arguments[i].startsWith(option + QLatin1Char('='))) return arguments[i].mid(option.size() + 1);
    }
    return QString();
}
}  // namespace

void UseDemoLanguage(const QStringList& arguments)
{
    UiLanguage chosen;
    if (ParseLanguageName(LanguageArgument(arguments).toStdString(), &chosen)) {
        QLocale::setDefault(chosen == UiLanguage::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                          : QLocale(QLocale::Chinese, QLocale::China));
    } else {
        chosen = ChooseLanguage(ReadModuleSetting(kLanguageSection, kLanguageKey).toStdString(),
                                QLocale().uiLanguages());
    }
    SetDemoLanguage(chosen);
    if (chosen == UiLanguage::Chinese) return;
    // The application owns the translator once installed; if loading or installing fails it is
    // deleted and the source strings remain.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("QorVexaSceneCenter_") + QLatin1String(LanguageName(chosen)),
                          QStringLiteral(":/qorvexa/i18n")) ||
        !QCoreApplication::installTranslator(translator))
        delete translator;
}
