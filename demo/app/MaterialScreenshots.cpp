/*
 * Drives the material manager through its own commands and saves pictures of it. Both steps look
 * the window up by class name through the session and count as done, without a picture, when it
 * isn't open. What goes wrong in the manager is added to the session's problems.
 */
#include "app/MaterialScreenshots.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QWidget>

#include "app/DemoText.h"
#include "app/ScreenshotSession.h"

namespace {
constexpr int kViewSettleMs = 300;
constexpr int kDialogSettleMs = 400;

// The command ids of the manager's view entries and the pictures they give.
struct ViewShot {
    int command;
    const char* picture;
};
const ViewShot kViews[] = {
    {32832, "CDlgFaceStyleManager_big_icons"},
    {32833, "CDlgFaceStyleManager_small_icons"},
    {32834, "CDlgFaceStyleManager_report"},
};

QWidget* MaterialManager(ScreenshotSession& s) { return s.FirstVisibleWindowOf("CDlgFaceStyleManager"); }
QAction* Command(QWidget* window, int id) { return ScreenshotSession::Command(window, id); }
}  // namespace

// A missing command or a failed save doesn't stop the other views; it only makes the result false.
bool MaterialManagerViewPictures(ScreenshotSession& s)
{
    QWidget* manager = MaterialManager(s);
    if (!manager) return true;  // not opened in this run
    // Stays 0 when no view entry is checked; then nothing is put back and the last view remains.
    int before = 0;
    for (const ViewShot& v : kViews)
        if (QAction* a = Command(manager, v.command); a && a->isChecked()) before = v.command;
    bool ok = true;
    for (const ViewShot& v : kViews) {
        QAction* a = Command(manager, v.command);
        if (!a) {
            s.problems << T("材质管理器没有视图命令 ") + QString::number(v.command);
            ok = false;
            continue;
        }
        a->trigger();
        s.Settle(kViewSettleMs);
        // Small icons are each as wide as their label: two of them selected show it.
        auto* list = manager->findChild<QAbstractItemView*>(QStringLiteral("10012"));
        // At least three rows are needed because rows 1 and 2 get selected.
        const bool mark = v.command == 32833 && list && list->model()->rowCount() > 2;
        if (mark) {
            for (int row : {1, 2})
                list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
            s.Settle(kViewSettleMs);
        }
        // Save stands left of && so that it runs even after an earlier failure.
        ok = s.Save(manager, QLatin1String(v.picture)) && ok;
        // Cleared before the next view, so the two rows aren't marked in its picture.
        if (mark) list->selectionModel()->clearSelection();
    }
    // The user's own view comes back (it is what the window saves when it closes).
    if (QAction* a = before ? Command(manager, before) : nullptr) a->trigger();
    return ok;
}

bool MaterialEditorPicture(ScreenshotSession& s)
{
    QWidget* manager = MaterialManager(s);
    if (!manager) return true;
    auto* list = manager->findChild<QAbstractItemView*>(QStringLiteral("10012"));
    QAction* modify = Command(manager, 32837);  // "修改材质"
    if (!list || !modify || list->model()->rowCount() == 0) {
        s.problems << T("材质管理器没有可以编辑的材质");
        return false;
    }
    // ClearAndSelect leaves row 0 as the only selection, whatever was marked before.
    list->selectionModel()->select(list->model()->index(0, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    bool saved = false;
    // The picture is taken inside the callback, while the dialog is open; saved is captured by
    // reference and carries the result out.
    s.RunAnswering([modify] { modify->trigger(); },
                   [&](QWidget* dialog, const QByteArray& kind) {
                       if (kind != "CDlgObjectSetting_Material") return false;
                       saved = s.Save(dialog, QStringLiteral("CDlgObjectSetting_Material"));
                       // Closed without OK: the editor stores nothing.
                       if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
                       else dialog->close();
                       return true;
                   },
                   kDialogSettleMs);
    if (!saved) s.problems << T("材质编辑窗口没有出现");
    return saved;
}
