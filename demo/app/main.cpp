// qorvexa-demo: a host window that loads a scene into MemoryHost, hands it to the module and
// offers every tool window. See demo/README.md.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/CallLogModel.h"
#include "app/DemoMainWindow.h"
#include "app/DemoOptions.h"
#include "app/DemoSetup.h"
#include "app/DemoText.h"
#include "app/ScreenshotSession.h"
#include "app/ToolWindows.h"
#include "host/MemoryHost.h"
#include "host/SceneGenerator.h"
#include "qorvexa/SceneCenter.h"

namespace {
void PrintError(const QString& message) { std::fprintf(stderr, "qorvexa-demo: %s\n", qPrintable(message)); }

// A message box only where someone can see it: not in screenshot runs, not offscreen.
bool CanAsk(const DemoOptions& options)
{
    return options.screenshotFolder.isEmpty() && QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The options that only print need no screen: the program then runs without a window system.
bool NeedsNoScreen(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        for (const char* option :
             {"--generate", "--help", "-h", "--version", "-v", "--man-page", "--settings-path"}) {
            const size_t n = std::strlen(option);
            if (std::strncmp(a, option, n) == 0 && (a[n] == '\0' || (a[1] == '-' && a[n] == '='))) return true;
        }
    }
    return false;
}
}  // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<QCoreApplication> application;
    if (NeedsNoScreen(argc, argv)) application = std::make_unique<QCoreApplication>(argc, argv);
    else application = std::make_unique<QApplication>(argc, argv);
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("qorvexa-demo"));
    UseDemoLanguage(QCoreApplication::arguments());
    if (qobject_cast<QGuiApplication*>(&app)) QGuiApplication::setApplicationDisplayName(T("QorVexa 场景演示"));

    DemoOptions options;
    QString error, help;
    if (!ParseDemoOptions(QCoreApplication::arguments(), &options, &error, &help)) {
        if (!help.isEmpty()) {
            std::printf("%s", qPrintable(help));
            return 0;
        }
        PrintError(error);
        return 2;
    }
    if (options.generateNodes > 0 || !qobject_cast<QApplication*>(&app)) {
        const QByteArray json = QorVexaDemo::GenerateSceneJson(options.generateNodes);
        return std::fwrite(json.constData(), 1, size_t(json.size()), stdout) == size_t(json.size()) ? 0 : 1;
    }
    // The module asks the shared library for the software type when a window opens.
    if (options.softwareType) qputenv("QORVEXA_SOFTWARE_TYPE", QByteArray::number(*options.softwareType));
    for (const auto& answer : options.siblingAnswers) qputenv(answer.first.constData(), answer.second);
    if (!options.screenshotFolder.isEmpty() && !QDir().mkpath(options.screenshotFolder)) {
        PrintError(T("无法创建截图文件夹：") + options.screenshotFolder);
        return 1;
    }
    // A screenshot run keeps the module's settings in a file of its own, so the settings it needs
    // for the pictures never reach the user's, even when the run is killed.
    QTemporaryDir runSettings;
    if (!options.screenshotFolder.isEmpty())
        qputenv("QORVEXA_SETTINGS_FILE",
                QFile::encodeName(runSettings.filePath(QStringLiteral("QorVexaSceneCenter.ini"))));

    MemoryHost host;
    DemoScene scene;
    if (!PrepareDemoScene(options, host, &scene, &error)) {
        PrintError(error);
        if (CanAsk(options)) QMessageBox::critical(nullptr, T("QorVexa 场景演示"), error);
        return 1;
    }
    for (const QString& warning : host.LoadWarnings()) PrintError(warning);
    // A screenshot run keeps every tool window of the scene open at once, about 2 GB a million
    // nodes: past the largest scene the demo generates it says so at once instead of running out.
    if (!options.screenshotFolder.isEmpty() && host.NodeCount() > QorVexaDemo::kMaxGeneratedNodes) {
        PrintError(T("截图运行最多支持 %1 个节点的场景，此场景有 %2 个节点")
                       .arg(QorVexaDemo::kMaxGeneratedNodes)
                       .arg(host.NodeCount()));
        return 1;
    }

    int result = 0;
    {
        DemoMainWindow window(host, scene.label, scene.workFolder);
        // The call log's times would make every picture of the window differ from the last.
        if (!options.screenshotFolder.isEmpty())
            window.Log()->SetClock([] { return QDateTime(QDate(2026, 1, 1), QTime(12, 0)).toMSecsSinceEpoch(); });
        window.AppendLog(T("工作文件夹：") + QDir::toNativeSeparators(scene.workFolder));
        window.ShowInitResult(QorVexaSceneCenter::Init(&host, nullptr));
        window.show();
        if (!options.screenshotFolder.isEmpty()) {
            window.SetAskBeforeClosing(false);
            QStringList keys = options.open;
            if (keys.isEmpty())
                for (const ToolWindow& w : ToolWindows()) keys << QString::fromLatin1(w.key);
            ScreenshotSession session(window, options.screenshotFolder, keys);
            QTimer::singleShot(0, &window, [&] { QCoreApplication::exit(RunScreenshots(session)); });
            result = app.exec();
        } else {
            for (const QString& key : options.open)
                if (const ToolWindow* w = FindToolWindow(key)) window.OpenToolWindow(*w);
            result = app.exec();
        }
        // The tool windows go while the host and the application still exist.
        QorVexaSceneCenter::Init(nullptr, nullptr);
    }
    return result;
}
