// The demo's texts are GBK literals, as everywhere in this code base; T() turns one into a QString
// in the demo's language (UseDemoLanguage).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "platform/GbkText.h"
#include "platform/LanguageChoice.h"

// The demo's language, chosen once at start (Chinese until then).
UiLanguage DemoLanguage();
void SetDemoLanguage(UiLanguage language);

inline QString T(const char* gbk)
{
    const QString source = FromGbk(gbk);
    if (DemoLanguage() == UiLanguage::Chinese) return source;
    return QCoreApplication::translate("QorVexaDemo", source.toUtf8().constData());
}

// Chooses the demo's language from its arguments: "--language zh_CN|en", else the module
// settings file's "Language", else the user's interface languages, by the module's rule. Chosen
// by the option, it becomes the default locale too, which the module follows unless its settings
// file names a language. English installs the translations the module carries.
void UseDemoLanguage(const QStringList& arguments);
