#include "app/WhereUsedScreenshotSteps.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "app/DemoMainWindow.h"
#include "app/DemoText.h"
#include "app/ScreenshotSession.h"
#include "view/PlanView.h"

namespace {
constexpr int kBigIcons = 32832, kReport = 32834;  // material manager, the views
constexpr int kFindUsingNodes = 1050;              // material list, "查找使用的节点"
constexpr int kUseColumn = 5;                      // material list, "使用"
const char* const kMaterialList = "10012";
const char* const kWhereUsedClear = "10012";  // scene manager, the bar's "清除"
constexpr int kRedrawMs = 400;

// The row of the material most nodes use, as the report column counts them.
int MostUsedRow(const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    int best = -1, most = 0;
    for (int r = 0; model && r < model->rowCount(); ++r) {
        const int count = model->index(r, kUseColumn).data().toInt();
        if (count > most) {
            most = count;
            best = r;
        }
    }
    return best;
}

// Right-clicks the row's item as a user does and chooses the entry from the menu that opens.
void ChooseFromContextMenu(QAbstractItemView* view, int row, int commandId)
{
    const QModelIndex item = view->model()->index(row, 0);
    view->scrollTo(item);
    view->setCurrentIndex(item);
    const QPoint at = view->visualRect(item).center();
    QTimer driver;
    driver.setInterval(50);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* entry : menu->actions())
            if (entry->objectName() == QString::number(commandId)) {
                // Through the menu's own keys, so that the menu answers the entry.
                menu->setActiveAction(entry);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(menu, &press);
                QApplication::sendEvent(menu, &release);
            }
        if (menu->isVisible()) menu->close();
    });
    driver.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
}
}  // namespace

bool WhereUsedPictures(ScreenshotSession& s)
{
    QWidget* materials = s.FirstVisibleWindowOf("CDlgFaceStyleManager");
    if (!materials) return true;  // not opened in this run
    QAction* report = ScreenshotSession::Command(materials, kReport);
    QAction* big = ScreenshotSession::Command(materials, kBigIcons);
    if (!report || !big) return true;
    report->trigger();
    s.Settle(kRedrawMs);
    auto* view = materials->findChild<QAbstractItemView*>(QLatin1String(kMaterialList));
    bool ok = true;
    if (view) {
        // The report's last column, "使用", lies past the five the window's width is shared by.
        QScrollBar* across = view->horizontalScrollBar();
        const int before = across->value();
        across->setValue(across->maximum());
        s.Settle(kRedrawMs);
        ok = s.Save(materials, QStringLiteral("CDlgFaceStyleManager_report_use_counts")) && ok;
        across->setValue(before);
    }
    const int row = view ? MostUsedRow(view) : -1;
    if (row < 0) {
        big->trigger();
        return ok;  // no material of the scene's
    }
    s.SetCloseUnexpectedDialogs(false);  // the menu is the step's own
    ChooseFromContextMenu(view, row, kFindUsingNodes);
    s.SetCloseUnexpectedDialogs(true);
    s.Settle(kRedrawMs);
    QWidget* scene = s.FirstVisibleWindowOf("CDlgSceneManager");
    if (!scene) {
        s.problems << T("“查找使用的节点”没有打开场景资源管理器");
        ok = false;
    } else {
        ok = s.Save(scene, QStringLiteral("CDlgSceneManager_where_used")) && ok;
    }
    PlanView* plan = s.MainWindow().Plan();
    plan->FitAll();
    s.Settle(kRedrawMs);
    ok = s.Save(plan, QStringLiteral("PlanView_where_used")) && ok;
    if (scene)
        if (auto* clear = scene->findChild<QPushButton*>(QLatin1String(kWhereUsedClear))) clear->click();
    big->trigger();
    s.Settle(kRedrawMs);
    return ok;
}
