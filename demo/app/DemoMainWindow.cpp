/*
 * Ties a scene host to a call log, a plan view and a panel of the 3D view's state. Each host call
 * the observer reports comes to OnHostCall, which logs it, passes it to the plan and, if it may
 * have changed something, schedules one RefreshState for the whole burst. Menu actions open tool
 * windows or save through the host, and their outcome goes into the same log as notes. The
 * destructor still calls the host, so the host has to outlive the window.
 */
#include "app/DemoMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstring>

#include "app/CallLogModel.h"
#include "app/CallLogPanel.h"
#include "app/DemoText.h"
#include "app/ToolWindows.h"
#include "platform/GbkText.h"
#include "qorvexa/SceneCenter.h"
#include "view/PlanView.h"

#include <QDynamicPropertyChangeEvent>

namespace {
// The watcher asks these every second; the log shows them only on request, or when they report news.
bool IsPollingCall(const QorVexaDemo::HostCallNote& note)
{
    if (note.operation == QLatin1String("IsSceneReady")) return true;
    // A result starting with "true" reports changes, so that call is logged and refreshes the
    // panel like any other.
    if (note.operation == QLatin1String("PollSceneChanges")) return !note.result.startsWith(QLatin1String("true"));
    return false;
}

// Queries leave the panel as it is; every other call may have changed what it shows.
bool MayChangeState(const QorVexaDemo::HostCallNote& note)
{
    // Goes by name alone: a host call that changes state but starts with "Get" would leave the
    // panel stale, and a query without that prefix has to be listed here, as LoadTextureImage is.
    return !IsPollingCall(note) && !note.operation.startsWith(QLatin1String("Get")) &&
           note.operation != QLatin1String("LoadTextureImage");
}
}  // namespace

DemoMainWindow::DemoMainWindow(MemoryHost& host, const QString& sceneLabel, const QString& saveFolder,
                               QWidget* parent)
    : QMainWindow(parent), m_host(host), m_sceneLabel(sceneLabel), m_saveFolder(saveFolder)
{
    setObjectName(QStringLiteral("DemoMainWindow"));
    resize(1600, 900);

    // Created before the menus, whose clear action connects to it, and before the host is
    // followed.
    m_log = new CallLogModel(this);
    auto* logBox = new QGroupBox(T("宿主调用日志（SceneHost）"));
    auto* logLayout = new QVBoxLayout(logBox);
    logLayout->addWidget(new CallLogPanel(m_log));

    m_plan = new PlanView(m_host);
    // Installed on the application, not on one widget, so that eventFilter sees a property set on
    // any object of the GUI thread, tool windows included.
    qApp->installEventFilter(this);
    auto* planBox = new QGroupBox(T("场景平面图（滚轮缩放，拖动平移，F 全部显示）"));
    auto* planLayout = new QVBoxLayout(planBox);
    planLayout->addWidget(MakePlanPanel(m_plan));

    auto* splitter = new QSplitter;
    splitter->addWidget(logBox);
    splitter->addWidget(planBox);
    // Creates the labels and lists that RefreshState writes to, so it has to run before the first
    // refresh.
    splitter->addWidget(BuildStatePanel());
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 5);
    splitter->setStretchFactor(2, 1);
    splitter->setSizes({420, 900, 280});

    m_initBanner = new QLabel;
    m_initBanner->setObjectName(QStringLiteral("initBanner"));
    m_initBanner->setWordWrap(true);
    m_initBanner->hide();
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_initBanner);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    BuildMenusAndToolbar();
    m_statusScene = new QLabel;
    statusBar()->addWidget(m_statusScene, 1);

    // Comes after all widgets exist: a reported call uses the log, the polling action and the plan
    // at once.
    FollowHost(true);
    for (const QString& warning : m_host.LoadWarnings()) AppendLog(warning);
    RefreshState();
}

// The observer's lambdas hold this window's pointer; a host call after its end would otherwise run
// on a destroyed object.
DemoMainWindow::~DemoMainWindow() { m_host.SetObserver(nullptr); }

void DemoMainWindow::BuildMenusAndToolbar()
{
    QMenu* file = menuBar()->addMenu(T("文件(&F)"));
    QAction* save = file->addAction(T("保存场景(&S)"), this, [this] { SaveScene(); });
    save->setShortcut(QKeySequence::Save);
    file->addAction(T("场景另存为(&A)..."), this, [this] { SaveSceneAs(); })->setShortcut(QKeySequence::SaveAs);
    file->addSeparator();
    file->addAction(T("退出(&X)"), this, &QWidget::close)->setShortcut(QKeySequence::Quit);

    QMenu* windows = menuBar()->addMenu(T("工具窗口(&W)"));
    QToolBar* bar = addToolBar(T("工具窗口"));
    bar->setObjectName(QStringLiteral("toolWindowBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const ToolWindow& w : ToolWindows()) {
        auto* action = new QAction(T(w.title), this);
        action->setObjectName(QStringLiteral("open_") + QLatin1String(w.key));
        // The action keeps a pointer to the row, not a copy, so the table behind ToolWindows()
        // must stay in place as long as the action can be triggered.
        const ToolWindow* row = &w;
        connect(action, &QAction::triggered, this, [this, row] { OpenToolWindow(*row); });
        windows->addAction(action);
        bar->addAction(action);
    }
    windows->addSeparator();
    windows->addAction(T("关闭全部工具窗口"), this, [this] {
        // Calling Init without a host asks the module to close its tool windows; the result only
        // chooses the text logged.
        AppendLog(T("Init(null) → ") +
                  (QorVexaSceneCenter::Init(nullptr, nullptr) ? T("true（已关闭全部工具窗口）") : T("false")));
    });

    QMenu* log = menuBar()->addMenu(T("日志(&L)"));
    m_showPolls = log->addAction(T("显示每秒的场景轮询"));
    m_showPolls->setCheckable(true);
    log->addAction(T("清空日志"), m_log, &CallLogModel::Clear);
}

QWidget* DemoMainWindow::BuildStatePanel()
{
    auto* panel = new QGroupBox(T("三维视图状态"));
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(T("居中定位的节点：")));
    m_centered = new QLabel;
    m_centered->setObjectName(QStringLiteral("centeredNode"));
    m_centered->setWordWrap(true);
    layout->addWidget(m_centered);
    layout->addWidget(new QLabel(T("显示包围框的节点：")));
    m_boxed = new QListWidget;
    m_boxed->setObjectName(QStringLiteral("boxedNodes"));
    layout->addWidget(m_boxed, 1);
    layout->addWidget(new QLabel(T("隐藏的节点：")));
    m_hidden = new QListWidget;
    m_hidden->setObjectName(QStringLiteral("hiddenNodes"));
    layout->addWidget(m_hidden, 1);
    m_sceneState = new QLabel;
    m_sceneState->setObjectName(QStringLiteral("sceneState"));
    m_sceneState->setWordWrap(true);
    layout->addWidget(m_sceneState);
    return panel;
}

// Only reports a result the caller already has. A later success hides the banner of an earlier
// failure.
void DemoMainWindow::ShowInitResult(bool ok)
{
    AppendLog(T("QorVexaSceneCenter::Init(host, null) → ") +
              (ok ? QStringLiteral("true") : QStringLiteral("false")));
    if (ok) {
        m_initBanner->hide();
        return;
    }
    m_initBanner->setText(
        T("模块初始化失败：QorVexaSceneCenter::Init 返回 false（兄弟模块初始化失败？"
          "检查 QORVEXA_BLOCKLIB_INIT / QORVEXA_TREEMANAGER_INIT）。场景监视未启动。"));
    m_initBanner->setStyleSheet(
        QStringLiteral("QLabel { background: #fbe3e3; color: #8a1010; padding: 6px; font-weight: bold; }"));
    m_initBanner->show();
}

void DemoMainWindow::OpenToolWindow(const ToolWindow& window)
{
    std::string unused;
    const bool ok = window.show(this, nullptr, unused);
    QString line = QStringLiteral("Show: ") + T(window.title) + T(" → ") +
                   (ok ? QStringLiteral("true") : QStringLiteral("false"));
    // The return value and what is on screen are checked separately, so a line may say "true" and
    // still note that no window appeared. The class name must match exactly, a derived class
    // doesn't count, and a window already open from before does. Rows without a class name get a
    // fixed remark instead.
    if (window.className) {
        bool visible = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            visible = visible || (w->isVisible() && qstrcmp(w->metaObject()->className(), window.className) == 0);
        if (!visible) line += T("（没有出现 %1 窗口）").arg(QLatin1String(window.className));
    } else {
        line += T("（纹理树管理器是图块库模块自己的窗口）");
    }
    AppendLog(line);
}

void DemoMainWindow::AppendLog(const QString& line) { m_log->AddLine(line); }

void DemoMainWindow::FollowHost(bool follow)
{
    if (!follow) {
        m_host.SetObserver(nullptr);
        return;
    }
    // A call that only counts in the log's newest line needs no text.
    m_host.SetObserver([this](const QorVexaDemo::HostCallNote& note) { OnHostCall(note); },
                       [this](const char* operation) { return !m_log->FoldsInto(operation); });
}

void DemoMainWindow::OnHostCall(const QorVexaDemo::HostCallNote& note)
{
    // The polling switch affects the log alone; the plan is given every note, polls included.
    if (!IsPollingCall(note) || m_showPolls->isChecked())
        m_log->AddCall(note.operation, note.arguments, note.result);
    if (MayChangeState(note)) ScheduleRefresh();
    m_plan->OnHostCall(note);
}

// Many calls come in bursts (a tree rebuild asks about every node): the panel follows once per burst.
void DemoMainWindow::ScheduleRefresh()
{
    // A hundred changing calls within one handler set the flag once and cost one refresh, which
    // the zero timer runs when control is back in the event loop.
    if (m_refreshPending) return;
    m_refreshPending = true;
    // Having this window as context cancels the refresh if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before refreshing, so that a change reported during RefreshState schedules
        // another round instead of being lost.
        m_refreshPending = false;
        RefreshState();
    });
}

QString DemoMainWindow::NodeText(const QorVexa::ID& id) const
{
    const std::string path = m_host.NodePath(id);
    // The host gives paths as GBK bytes, which need converting for display; an empty path means it
    // has no node to name for this ID.
    return path.empty() ? T("（未知节点）") : FromGbk(path);
}

// Reads everything anew from the host and keeps no state between calls, so it can run at any time
// after construction. Refilling the lists drops their selection.
void DemoMainWindow::RefreshState()
{
    m_centered->setText(m_host.HasCenteredNode() ? NodeText(m_host.CenteredNode()) : T("（无）"));
    m_boxed->clear();
    for (const QorVexa::ID& id : m_host.BoxedNodes()) m_boxed->addItem(NodeText(id));
    m_hidden->clear();
    for (const QorVexa::ID& id : m_host.HiddenNodes()) m_hidden->addItem(NodeText(id));
    m_sceneState->setText(m_host.SceneOutOfDate() ? T("场景有尚未更新的材质或方案修改（“更新场景”后生效）。")
                                                  : T("场景已是最新。"));
    const QString file = m_host.FilePath().isEmpty() ? m_sceneLabel : QDir::toNativeSeparators(m_host.FilePath());
    // Qt shows the modified mark in place of "[*]"; without it in the title, setWindowModified
    // would have nowhere to put the mark.
    setWindowTitle(T("QorVexa 场景演示 - ") + file + QStringLiteral("[*]"));
    setWindowModified(m_host.IsModified());
    const QByteArray softwareType = qgetenv("QORVEXA_SOFTWARE_TYPE");
    m_statusScene->setText(
        T("场景：%1    节点：%2    贴图文件夹：%3    软件类型：%4")
            .arg(file)
            .arg(m_host.NodeCount())
            .arg(QDir::toNativeSeparators(m_host.TextureFolder()))
            .arg(softwareType.isEmpty() ? QStringLiteral("0") : QString::fromLatin1(softwareType)));
}

// Returns true only once the file is written. closeEvent relies on this, so a cancelled dialog and
// a failed write must both give false.
bool DemoMainWindow::SaveScene()
{
    if (m_host.FilePath().isEmpty()) return SaveSceneAs();
    QString error;
    if (!m_host.SaveFile(m_host.FilePath(), &error)) {
        QMessageBox::critical(this, T("保存场景"), error);
        return false;
    }
    AppendLog(T("场景已保存到 ") + QDir::toNativeSeparators(m_host.FilePath()));
    // Brings the title and its modified mark in line with the saved state, as saving from the menu
    // schedules no refresh here.
    RefreshState();
    return true;
}

bool DemoMainWindow::SaveSceneAs()
{
    const QString start = m_host.FilePath().isEmpty() ? QDir(m_saveFolder).filePath(QStringLiteral("scene.json"))
                                                      : m_host.FilePath();
    const QString path = QFileDialog::getSaveFileName(this, T("场景另存为"), start, T("场景文件 (*.json)"));
    // An empty path means the user cancelled; that isn't an error, so no message appears.
    if (path.isEmpty()) return false;
    QString error;
    if (!m_host.SaveFile(path, &error)) {
        QMessageBox::critical(this, T("场景另存为"), error);
        return false;
    }
    AppendLog(T("场景已保存到 ") + QDir::toNativeSeparators(path));
    RefreshState();
    return true;
}

void DemoMainWindow::closeEvent(QCloseEvent* event)
{
    if (m_askBeforeClosing && m_host.IsModified()) {
        const auto answer = QMessageBox::question(this, T("退出"), T("场景已修改，是否保存？"),
                                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // Choosing Save and then cancelling the file dialog makes SaveScene return false, and the
        // window stays open with the changes intact. Discard falls through and closes without
        // saving.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Save && !SaveScene())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

bool DemoMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Another window hands over its found nodes by setting this dynamic property on itself, so
    // neither side needs to know the other's class.
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "whereUsedNodes") {
        const QByteArray bytes = watched->property("whereUsedNodes").toByteArray();
        // The property holds raw IDs back to back. The division drops an incomplete one at the
        // end: if an ID took 16 bytes, 40 bytes would give 2. Copying by memcpy needs no alignment
        // of the bytes, but does require that ID stay trivially copyable.
        std::vector<QorVexa::ID> nodes(static_cast<size_t>(bytes.size()) / sizeof(QorVexa::ID));
        if (!nodes.empty()) std::memcpy(nodes.data(), bytes.constData(), nodes.size() * sizeof(QorVexa::ID));
        // An empty property is passed on too, as an empty list.
        m_plan->SetFound(nodes);
    }
    // The event is only observed, not consumed: the base class's answer lets it go on to its own
    // object.
    return QMainWindow::eventFilter(watched, event);
}
