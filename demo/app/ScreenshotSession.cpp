/*
 * Carries out a screenshot run: grabs windows into PNG files, gathers the results, and keeps the
 * run from hanging on a dialog. Two timers started by the constructor work beside the steps, one
 * closing dialogs nobody asked for, the other ending the process when its time is up. RunAnswering
 * puts a timer of its own in place of the first while a step answers its own modal dialogs. The
 * timers fire only while an event loop is being served, be it Settle's or a dialog's.
 */
#include "app/ScreenshotSession.h"
#include <QAction>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPixmap>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "app/DemoMainWindow.h"
#include "app/DemoText.h"
#include "app/ScreenshotPlan.h"

ScreenshotSession::ScreenshotSession(DemoMainWindow& mainWindow, const QString& folder,
                                     const QStringList& toolWindows)
    : m_main(mainWindow), m_folder(folder), m_toolWindows(toolWindows)
{
    // The timers run inside any nested loop a dialog opens, so they also free a blocked step.
    m_modalWatch.setInterval(200);
    QObject::connect(&m_modalWatch, &QTimer::timeout, [this] { CloseUnexpectedDialog(); });
    m_modalWatch.start();
    m_timeout.setSingleShot(true);
    // The node count is read once here, so the scene must be loaded before the session is made.
    const int timeoutMs = ScreenshotTimeoutMs(m_main.Host().NodeCount());
    QObject::connect(&m_timeout, &QTimer::timeout, [timeoutMs] {
        std::fprintf(stderr, "qorvexa-demo: the screenshot run did not finish in %d s\n", timeoutMs / 1000);
        std::fflush(stderr);
        // Leaves at once, even from inside a nested dialog loop, without running destructors; code
        // 3 differs from the 0 and 1 of RunScreenshots.
        std::_Exit(3);
    });
    m_timeout.start(timeoutMs);
}

int ScreenshotTimeoutMs(int nodes)
{
    // Multiplied in 64 bits because 2,000,000 nodes times 60,000 is past a 32-bit int; that scene
    // adds 120,000 ms and gets 240 s in all.
    return kScreenshotTimeoutMs + int(qint64(nodes) * kScreenshotTimeoutMsPerMillionNodes / 1000000);
}

void ScreenshotSession::CloseUnexpectedDialog()
{
    if (!m_closeUnexpected) return;
    // Popups come first because an open menu is not reported as a modal widget.
    QWidget* w = QApplication::activePopupWidget();
    if (!w) w = QApplication::activeModalWidget();
    if (w && !ExpectedProgress(w)) CloseAsUnexpected(w);
}

bool ScreenshotSession::ExpectedProgress(QWidget* window)
{
    if (!qobject_cast<QProgressDialog*>(window)) return false;
    // The flag follows Save's result, so a failed picture is tried again at the next tick.
    if (!m_progressPictured && window->isVisible())
        m_progressPictured = Save(window, QStringLiteral("QProgressDialog"));
    return true;
}

void ScreenshotSession::CloseAsUnexpected(QWidget* window)
{
    const QString name = QStringLiteral("unexpected_") + QLatin1String(window->metaObject()->className());
    Save(window, name);
    problems << T("截图时出现了未预期的窗口，已关闭：") + name;
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
    else window->close();
}

void ScreenshotSession::RunAnswering(const std::function<void()>& command, const DialogAnswer& answer,
                                     int intervalMs)
{
    // The earlier value is put back at the end, so a caller that had already turned the watcher
    // off keeps it off.
    const bool closing = m_closeUnexpected;
    m_closeUnexpected = false;
    QTimer driver;
    driver.setInterval(intervalMs);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible() || ExpectedProgress(dialog)) return;
        // A dialog that stays open after its answer is offered again on the next tick, so answers
        // must cope with repeated calls.
        if (!answer(dialog, dialog->metaObject()->className())) CloseAsUnexpected(dialog);
    });
    driver.start();
    // Blocks here while a modal dialog runs; the driver ticks inside that dialog's loop.
    command();
    driver.stop();
    m_closeUnexpected = closing;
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
    // Only names saved in this run count: after a.png and a_2.png the next is a_3.png, while a
    // file left by an earlier run is overwritten.
    for (int n = 2; saved.contains(file); ++n)
        file = QDir(m_folder).filePath(QStringLiteral("%1_%2.png").arg(name).arg(n));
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
    for (const QString& problem : session.problems)
        std::fprintf(stderr, "qorvexa-demo: %s\n", qPrintable(problem));
    std::fflush(stdout);
    return session.problems.isEmpty() ? 0 : 1;
}

QWidget* ScreenshotSession::FirstVisibleWindowOf(const char* className) const
{
    const QWidgetList found = VisibleWindowsOf(className);
    return found.isEmpty() ? nullptr : found.first();
}

QAction* ScreenshotSession::Command(QWidget* window, int id)
{
    return window ? window->findChild<QAction*>(QString::number(id)) : nullptr;
}

bool ScreenshotSession::SaveWithToggle(QWidget* window, int id, const QString& name)
{
    QAction* toggle = Command(window, id);
    if (!toggle) return false;
    toggle->trigger();
    Settle(300);
    // The result is kept rather than returned at once, so the toggle is set back even when the
    // picture failed.
    const bool ok = Save(window, name);
    toggle->trigger();  // as it was
    return ok;
}
