// The demo's host window: the tool windows in a menu and a toolbar, the host calls as a live
// log, the scene seen from above (the plan view) and lists of what the 3D view shows (the centred
// node, bounding boxes, hidden nodes).
#pragma once

#include <QMainWindow>

#include "host/MemoryHost.h"

class CallLogModel;
class QAction;
class QLabel;
class QListWidget;
class PlanView;
struct ToolWindow;

class DemoMainWindow : public QMainWindow {
    Q_OBJECT
public:
    // sceneLabel names the scene in the title when the host has no file (the built-in sample);
    // "Save As" starts in saveFolder.
    DemoMainWindow(MemoryHost& host, const QString& sceneLabel, const QString& saveFolder,
                   QWidget* parent = nullptr);
    ~DemoMainWindow() override;

    // Init's answer, shown in the window (a false answer as a warning).
    void ShowInitResult(bool ok);
    // Opens one tool window through its export and logs what happened.
    void OpenToolWindow(const ToolWindow& window);
    // Saves to the loaded file, or asks for one; false when nothing was saved.
    bool SaveScene();
    bool SaveSceneAs();
    // Closing asks about unsaved changes unless this is off (screenshot runs).
    void SetAskBeforeClosing(bool ask) { m_askBeforeClosing = ask; }
    // Adds a line (with the time of now) to the host call log.
    void AppendLog(const QString& line);
    // The window follows the host's calls from the start (log, state panel, plan); off, the host
    // runs as if no window watched it.
    void FollowHost(bool follow);
    CallLogModel* Log() const { return m_log; }
    // The scene from above, following the host calls.
    PlanView* Plan() const { return m_plan; }
    MemoryHost& Host() const { return m_host; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The scene manager's "where used" bar names its nodes in a property: the plan outlines them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenusAndToolbar();
    QWidget* BuildStatePanel();
    void OnHostCall(const QorVexaDemo::HostCallNote& note);
    void ScheduleRefresh();
    void RefreshState();
    QString NodeText(const QorVexa::ID& id) const;

    MemoryHost& m_host;
    QString m_sceneLabel;
    QString m_saveFolder;
    bool m_askBeforeClosing = true;
    bool m_refreshPending = false;
    CallLogModel* m_log = nullptr;
    PlanView* m_plan = nullptr;
    QAction* m_showPolls = nullptr;
    QLabel* m_initBanner = nullptr;
    QLabel* m_centered = nullptr;
    QLabel* m_sceneState = nullptr;
    QListWidget* m_boxed = nullptr;
    QListWidget* m_hidden = nullptr;
    QLabel* m_statusScene = nullptr;
};
