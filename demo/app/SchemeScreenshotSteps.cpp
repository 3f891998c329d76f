#include "app/SchemeScreenshotSteps.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>

#include "app/DemoText.h"
#include "app/ModuleSettings.h"
#include "app/ScreenshotSession.h"

namespace {
constexpr int kShowMaterialSuffix = 32842;  // scheme manager, "显示关联材质后缀"
constexpr int kSetNodeScheme = 32824;       // scene manager, "设置配材方案"
const char* const kSceneTreeId = "10000";

SavedModuleSetting g_sceneAdvanced;
bool g_changedSetting = false;

QWidget* FirstVisible(ScreenshotSession& s, const char* className) { return s.FirstVisibleWindowOf(className); }
QAction* Command(QWidget* window, int id) { return ScreenshotSession::Command(window, id); }

// A node with a scheme of many model types: the sample's "道路", else the root.
QModelIndex NodeToSet(const QAbstractItemView* tree)
{
    const QAbstractItemModel* model = tree->model();
    if (!model || model->rowCount() == 0) return QModelIndex();
    const QModelIndex root = model->index(0, 0);
    const QModelIndexList found =
        model->match(root, Qt::DisplayRole, FromGbk("道路"), 1, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? root : found.first();
}
}  // namespace

bool AdvancedEntriesForTheRun(ScreenshotSession& s)
{
    g_changedSetting = SetModuleSetting("SceneManager", "AdvanceSetting", "1", &g_sceneAdvanced);
    if (!g_changedSetting) s.problems << T("无法打开高级菜单项（设置文件不可写）");
    return true;
}

bool AdvancedEntriesBackAsTheyWere(ScreenshotSession&)
{
    // The windows read the setting when they opened; the file gets the user's value back.
    return !g_changedSetting || RestoreModuleSetting(g_sceneAdvanced);
}

bool SchemeManagerSuffixPicture(ScreenshotSession& s)
{
    QWidget* manager = FirstVisible(s, "CDlgRenderStyleManager");
    if (!manager) return true;  // not opened in this run
    return s.SaveWithToggle(manager, kShowMaterialSuffix,
                            QStringLiteral("CDlgRenderStyleManager_material_suffixes"));
}

bool SchemePickerPicture(ScreenshotSession& s)
{
    QWidget* scene = FirstVisible(s, "CDlgSceneManager");
    if (!scene) return true;
    auto* tree = scene->findChild<QAbstractItemView*>(QLatin1String(kSceneTreeId));
    QAction* setScheme = Command(scene, kSetNodeScheme);
    const QModelIndex node = tree ? NodeToSet(tree) : QModelIndex();
    if (!setScheme || !node.isValid()) {
        s.problems << T("场景资源管理器没有“设置配材方案”，无法拍摄配材方案选择窗口");
        return false;
    }
    tree->setCurrentIndex(node);

    // The command runs the picker modally: it is pictured and closed from inside its loop.
    bool ok = true, pictured = false;
    s.RunAnswering(
        [setScheme] {
            // Its enabled state is computed as its menu drops down, as for a user opening the menu.
            if (auto* menu = qobject_cast<QMenu*>(setScheme->parent())) emit menu->aboutToShow();
            setScheme->trigger();
        },
        [&](QWidget* dialog, const QByteArray& kind) {
            if (kind != "CDlgRenderStyleManager" || pictured) return false;
            pictured = true;
            ok = s.Save(dialog, QStringLiteral("CDlgRenderStyleManager_picker")) && ok;
            dialog->close();  // nothing changed
            return true;
        });
    return ok && pictured;
}
