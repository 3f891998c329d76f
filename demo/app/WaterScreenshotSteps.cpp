#include "app/WaterScreenshotSteps.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "app/DemoText.h"
#include "app/ScreenshotSession.h"

namespace {
// Command ids of the water manager's menu bar, and its tree.
constexpr int kShowModelsUnderStyles = 32888;
constexpr int kModifyParameters = 32894;
constexpr int kCopyStyle = 32897;
constexpr int kUndo = 32960;  // the module's undo entry, the same in every manager window
const char* const kTreeId = "10024";

QWidget* WaterManager(ScreenshotSession& s) { return s.FirstVisibleWindowOf("CDlgWaterAreaManager"); }
QAction* Command(QWidget* window, int id) { return ScreenshotSession::Command(window, id); }

void Click(QWidget* dialog, const char* id)
{
    if (auto* button = dialog->findChild<QPushButton*>(QLatin1String(id))) button->click();
}

// The style to open: the sample's style with twelve parameters, else the first one.
QTreeWidgetItem* StyleToOpen(QTreeWidget* tree)
{
    QTreeWidgetItem* styles = tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
    if (!styles || styles->childCount() == 0) return nullptr;
    for (int i = 0; i < styles->childCount(); ++i)
        if (styles->child(i)->text(0) == FromGbk("浑浊河水")) return styles->child(i);
    return styles->child(0);
}
}  // namespace

bool WaterModelsUnderStylesPicture(ScreenshotSession& s)
{
    QWidget* manager = WaterManager(s);
    if (!manager) return true;  // not opened in this run
    return s.SaveWithToggle(manager, kShowModelsUnderStyles,
                            QStringLiteral("CDlgWaterAreaManager_models_under_styles"));
}

bool WaterParameterDialogPictures(ScreenshotSession& s)
{
    QWidget* manager = WaterManager(s);
    if (!manager) return true;
    auto* tree = manager->findChild<QTreeWidget*>(QLatin1String(kTreeId));
    QAction* modify = Command(manager, kModifyParameters);
    QTreeWidgetItem* style = tree ? StyleToOpen(tree) : nullptr;
    if (!style || !modify) return false;
    tree->setCurrentItem(style);

    // The command runs its dialogs modally: they are answered from inside their loops.
    bool ok = true, pictured = false;
    s.RunAnswering([modify] { modify->trigger(); },
                   [&](QWidget* dialog, const QByteArray& kind) {
                       if (kind == "CDlgMltChangeReminder") {  // the style's models, listed before the edit
                           ok = s.Save(dialog, QStringLiteral("CDlgMltChangeReminder")) && ok;
                           Click(dialog, "1");
                           return true;
                       }
                       if (kind != "CDlgObjectSetting_Water") return false;
                       pictured = true;
                       ok = s.Save(dialog, QStringLiteral("CDlgObjectSetting_Water")) && ok;
                       Click(dialog, "1089");  // the next page
                       QApplication::processEvents();
                       ok = s.Save(dialog, QStringLiteral("CDlgObjectSetting_Water_page2")) && ok;
                       Click(dialog, "2");  // nothing is changed
                       return true;
                   });
    return ok && pictured;
}

bool WaterUndoMenuPicture(ScreenshotSession& s)
{
    QWidget* manager = WaterManager(s);
    if (!manager) return true;
    auto* tree = manager->findChild<QTreeWidget*>(QLatin1String(kTreeId));
    QAction* copy = Command(manager, kCopyStyle);
    QAction* undo = Command(manager, kUndo);
    QTreeWidgetItem* style = tree ? StyleToOpen(tree) : nullptr;
    if (!style || !copy || !undo) return false;
    tree->setCurrentItem(style);

    // A copy under the name the dialog proposes gives the history a step to show.
    bool named = false;
    s.RunAnswering([copy] { copy->trigger(); },
                   [&](QWidget* dialog, const QByteArray& kind) {
                       if (kind != "CDlgWaterAearCopy") return false;
                       named = true;
                       Click(dialog, "1");
                       return true;
                   });
    if (!named || !undo->isEnabled()) return false;

    QMenu* menu = nullptr;
    for (QObject* o : undo->associatedObjects())
        if ((menu = qobject_cast<QMenu*>(o))) break;
    if (!menu) return false;
    const bool closing = s.ClosesUnexpectedDialogs();
    s.SetCloseUnexpectedDialogs(false);  // this popup is the picture
    menu->popup(manager->mapToGlobal(QPoint(0, 0)));
    s.Settle(200);
    const bool ok = s.Save(menu, QStringLiteral("CDlgWaterAreaManager_edit_menu_undo"));
    menu->hide();
    s.SetCloseUnexpectedDialogs(closing);
    undo->trigger();  // the scene as it was
    s.Settle(200);
    return ok && !undo->isEnabled();
}
