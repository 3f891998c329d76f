#include "app/ScreenshotSession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/DemoMainWindow.h"
#include "app/DemoText.h"
#include "app/ScreenshotPlan.h"

ScreenshotSession::ScreenshotSession(DemoMainWindow& mainWindow, const QString& folder, const QStringList& toolWindows)
    : m_main(mainWindow), m_folder(folder), m_toolWindows(toolWindows)
{
}

void ScreenshotSession::Settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QApplication::processEvents();
}

QWidgetList ScreenshotSession::VisibleWindowsOf(const char* className) const
{
    QWidgetList found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qstrcmp(w->metaObject()->className(), className) == 0) found << w;
    return found;
}

bool ScreenshotSession::Save(QWidget* window, const QString& name)
{
    QString file = QDir(m_folder).filePath(name + QStringLiteral(".png"));
    for (int n = 2; saved.contains(file); ++n) file = QDir(m_folder).filePath(QStringLiteral("%1_%2.png").arg(name).arg(n));
    const QPixmap picture = window->grab();
    if (picture.isNull() || !picture.save(file, "PNG")) {
        problems << T("无法保存 ") + file;
        return false;
    }
    saved << file;
    return true;
}

int RunScreenshots(ScreenshotSession& session)
{
    for (const ScreenshotStep& step : ScreenshotPlan()) {
        if (!step.run(session)) session.problems << T("步骤失败：") + QLatin1String(step.name);
    }
    for (const QString& file : session.saved) std::printf("%s\n", qPrintable(QDir::toNativeSeparators(file)));
    for (const QString& problem : session.problems) std::fprintf(stderr, "qorvexa-demo: %s\n", qPrintable(problem));
    std::fflush(stdout);
    return session.problems.isEmpty() ? 0 : 1;
}
