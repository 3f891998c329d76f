// One --screenshot run: the helpers the steps of the screenshot plan use.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidgetList>
#include <functional>

class DemoMainWindow;

// Nobody answers dialogs in a screenshot run: a message box, dialog or menu that opens
// unasked is pictured ("unexpected_<class>.png"), closed and reported as a problem, and a run
// that does not end within its time stops the program. The progress dialog of long work (a big
// material library loading) is expected: it is pictured once ("QProgressDialog.png") and left
// to finish.
constexpr int kScreenshotTimeoutMs = 120000;
// The run's time grows with the scene (the tree and the plan follow every node): 2,000,000 nodes
// take under a minute on a loaded machine.
constexpr int kScreenshotTimeoutMsPerMillionNodes = 60000;
int ScreenshotTimeoutMs(int nodes);

class QAction;

class ScreenshotSession {
public:
    ScreenshotSession(DemoMainWindow& mainWindow, const QString& folder, const QStringList& toolWindows);

    DemoMainWindow& MainWindow() { return m_main; }
    // The keys of the tool windows this run opens (--open, or all of them).
    const QStringList& ToolWindowKeys() const { return m_toolWindows; }

    // Lets the windows lay themselves out and the watcher tick: events are served for ms.
    void Settle(int ms);
    // Every visible top-level window whose class is className.
    QWidgetList VisibleWindowsOf(const char* className) const;
    // The first of them, or null when none is open in this run.
    QWidget* FirstVisibleWindowOf(const char* className) const;
    // The menu entry of window with this command id (its objectName), or null.
    static QAction* Command(QWidget* window, int id);
    // Triggers the toggle entry id of window, saves the window as name, then triggers it again so
    // the window is left as it was. True when the entry exists and the picture was saved.
    bool SaveWithToggle(QWidget* window, int id, const QString& name);
    // Saves the window as folder/<name>.png (a second one of the same name gets _2, _3 ...).
    bool Save(QWidget* window, const QString& name);

    QStringList saved;     // the files written, in order
    QStringList problems;  // what went wrong, for the run's report

    // A step that opens a dialog itself turns this off while it handles the dialog.
    void SetCloseUnexpectedDialogs(bool on) { m_closeUnexpected = on; }
    bool ClosesUnexpectedDialogs() const { return m_closeUnexpected; }

    // The dialog of the step's own making, by class: true when it was handled (pictured,
    // answered); anything else is unexpected.
    using DialogAnswer = std::function<bool(QWidget* dialog, const QByteArray& className)>;
    // Runs command, which opens its dialogs modally, and answers them from inside their loops,
    // looking every intervalMs.
    void RunAnswering(const std::function<void()>& command, const DialogAnswer& answer, int intervalMs = 150);

private:
    void CloseUnexpectedDialog();
    // True for the progress dialog of long work, which is left to finish (pictured once).
    bool ExpectedProgress(QWidget* window);
    void CloseAsUnexpected(QWidget* window);

    DemoMainWindow& m_main;
    QTimer m_modalWatch, m_timeout;
    bool m_closeUnexpected = true;
    bool m_progressPictured = false;
    QString m_folder;
    QStringList m_toolWindows;
};

// Runs every step of the plan; 0 when every picture could be saved.
int RunScreenshots(ScreenshotSession& session);
