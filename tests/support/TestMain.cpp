// The shared test main: one QApplication, and the module's settings, cache and trash kept in
// folders of this run.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "frame/Settings.h"
#include "platform/GbkText.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The module's own language, whatever the session speaks (the tests of English choose it);
    // QORVEXA_TEST_SESSION_LANGUAGE=1 keeps the session's, to see what it changes.
    if (qgetenv("QORVEXA_TEST_SESSION_LANGUAGE") != "1") qputenv("LANGUAGE", "zh_CN");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("QorVexaTestHost"));
    QTemporaryDir settingsDir;
    qunsetenv("QORVEXA_SETTINGS_FILE");  // a file named outside would win over the run's folder
    SetModuleFolderOverride(ToGbk(settingsDir.path()));
    // The thumbnail cache of this run (and of the programs it starts), never the user's own;
    // static, so that it is removed only after the cache's last writes at exit.
    static QTemporaryDir cacheDir;
    qputenv("XDG_CACHE_HOME", cacheDir.path().toUtf8());
    // Deleted texture files go to the trash of this run, never to the user's.
    static QTemporaryDir dataDir;
    qputenv("XDG_DATA_HOME", dataDir.path().toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
