#include "platform/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

void UseToolkitTranslation()
{
    // Once per application object (a new one, even at the same address, is tried again); the
    // translator belongs to the application.
    static QPointer<QCoreApplication> triedFor;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || triedFor == app) return;
    triedFor = app;
    auto* translator = new QTranslator(app);
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator))
        delete translator;
}
