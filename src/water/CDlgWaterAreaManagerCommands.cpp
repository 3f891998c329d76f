// The water manager's commands. Across every modal dialog they keep names, never tree items:
// the watcher may rebuild the tree while a dialog runs.
#include <QPersistentModelIndex>
#include <QTimer>

#include "WaterResources.h"
#include "frame/ModuleState.h"
#include "frame/WindowSize.h"
#include "platform/MessageBox.h"
#include "dialogs/CDlgMltChangeReminder.h"
#include "water/CDlgObjectSetting_Water.h"
#include "water/CDlgWaterAearCopy.h"
#include "water/CDlgWaterAreaManager.h"
#include "water/CWaterTree.h"
#include "water/WaterLiveSlot.h"

namespace {
const char* const kNoItemSelected = "没有选中的项";
const char* const kNoStyleSelected = "没有选中任何水域风格！";
const char* const kNoModelSelected = "没有选中任何水域模型！";

struct CommandFailure {
    int menuId, contextId;
    const char* fromMenuBar;
    const char* fromContextMenu;
};
const CommandFailure kFailures[] = {
    {ID_WATER_ADD, ID_WATER_CTX_ADD, "添加水域风格失败", "添加水域风格失败"},
    {ID_WATER_RENAME, ID_WATER_CTX_RENAME, "修改水域风格名称失败", "修改水域风格名称失败"},
    {ID_WATER_MODIFY, ID_WATER_CTX_MODIFY, "修改水域风格参数失败!", "修改风格参数失败"},
    {ID_WATER_ADJUST_LIVE, ID_WATER_CTX_ADJUST_LIVE, "动态调整水域风格参数失败!", "动态调整风格参数失败"},
    {ID_WATER_COPY, ID_WATER_CTX_COPY, "复制水域风格失败", "复制水域风格失败"},
    {ID_WATER_DELETE, ID_WATER_CTX_DELETE, "删除水域风格失败", "删除水域风格失败"},
    {ID_WATER_CHANGE_STYLE, ID_WATER_CTX_CHANGE_STYLE, "更换水域风格失败", "更换水域风格失败"},
    {ID_WATER_LOCATE, ID_WATER_CTX_LOCATE, "居中定位失败", "居中定位失败"},
    {ID_WATER_UPDATE_SCENE, 0, "更新场景失败", nullptr},
};

const char* FailureText(int id, bool fromContextMenu)
{
    for (const CommandFailure& f : kFailures) {
        if (!fromContextMenu && f.menuId == id) return f.fromMenuBar;
        if (fromContextMenu && f.contextId == id) return f.fromContextMenu;
    }
    return nullptr;
}

// The name dialog in one mode, run modally; IDOK or IDCANCEL.
int RunNameDialog(CDlgWaterAearCopy& dlg, const char* title, const std::string& preset)
{
    dlg.m_strTitle = title;
    dlg.m_strPresetName = preset;
    return dlg.DoModal();
}
}  // namespace

bool CDlgWaterAreaManager::RunCommand(int id, bool* known)
{
    *known = true;
    switch (id) {
    case ID_WATER_SHOW_MODELS:
        ToggleMenuCheck(this, id);
        RebuildTree();
        return true;
    case ID_WATER_SHOW_BOX: ToggleMenuCheck(this, id); return true;
    case ID_WATER_ADD:
    case ID_WATER_CTX_ADD: return OnAddStyle();
    case ID_WATER_RENAME:
    case ID_WATER_CTX_RENAME: return OnRenameStyle();
    case ID_WATER_MODIFY:
    case ID_WATER_CTX_MODIFY: return OnModifyParameters(false);
    case ID_WATER_ADJUST_LIVE:
    case ID_WATER_CTX_ADJUST_LIVE: return OnModifyParameters(true);
    case ID_WATER_COPY:
    case ID_WATER_CTX_COPY: return OnCopyStyle();
    case ID_WATER_DELETE:
    case ID_WATER_CTX_DELETE: return OnDeleteStyle();
    case ID_WATER_CHANGE_STYLE:
    case ID_WATER_CTX_CHANGE_STYLE: return OnChangeStyle();
    case ID_WATER_LOCATE:
    case ID_WATER_CTX_LOCATE: return OnLocate();
    case ID_WATER_UPDATE_SCENE: return OnUpdateScene();
    case ID_WATER_CLEAR_BOXES: return OnClearBoundingBoxes();
    default: *known = false; return true;
    }
}

void CDlgWaterAreaManager::OnMenuCommand(int id)
{
    bool known = false;
    if (RunCommand(id, &known) || !known) return;
    if (const char* text = FailureText(id, false)) ShowMessageBox(this, text);
}

void CDlgWaterAreaManager::OnContextCommand(int id)
{
    bool known = false;
    if (RunCommand(id, &known) || !known) return;
    if (const char* text = FailureText(id, true)) ShowMessageBox(this, text);
}

bool CDlgWaterAreaManager::OnAddStyle()
{
    CDlgWaterAearCopy dlg;
    std::string preset;
    QTreeWidgetItem* item = ItemUnderPointer();
    if (KindOf(item) == StyleItem) {
        StyleNameFromItem(item, &preset);
    } else if (KindOf(item) == ModelItem) {
        std::string model, style;
        if (ModelNameFromItem(item, &model) && GetModelStyleName(model, &style)) preset = style;
    }
    const int result = RunNameDialog(dlg, "添加水域风格", preset);
    if (result == IDCANCEL) return true;
    if (result != IDOK) return false;
    if (AddStyle(dlg.m_strResultName, dlg.m_strResultSource) == 0) return false;
    RebuildTree();
    return true;
}

bool CDlgWaterAreaManager::OnCopyStyle()
{
    QTreeWidgetItem* item = SelectedItem();
    if (!item) return ShowMessageBox(this, kNoItemSelected), true;
    if (KindOf(item) != StyleItem) return ShowMessageBox(this, kNoStyleSelected), true;
    std::string source;
    StyleNameFromItem(item, &source);
    CDlgWaterAearCopy dlg;
    const int result = RunNameDialog(dlg, "复制水域风格", source);
    if (result == IDCANCEL) return true;
    if (result != IDOK) return false;
    if (AddStyle(dlg.m_strResultName, dlg.m_strResultSource) == 0) return false;
    RebuildTree();
    return true;
}

bool CDlgWaterAreaManager::OnDeleteStyle()
{
    QTreeWidgetItem* item = SelectedItem();
    if (!item) return ShowMessageBox(this, kNoItemSelected), true;
    if (KindOf(item) != StyleItem) return ShowMessageBox(this, kNoStyleSelected), true;
    std::string name;
    StyleNameFromItem(item, &name);
    if (GetStyleSystemFlag(name) != 0) return ShowMessageBox(this, "水域风格为系统默认风格，无法删除！"), true;
    if (CollectStyleModels(name, nullptr) >= 1) return ShowMessageBox(this, "水域风格关联了水域模型，无法删除！"), true;
    std::string live;
    if (GetAdjustingStyleName(&live) && live == name) {
        ShowMessageBox(this, "正在动态调整此水域风格，无法删除!");
        BringLiveWaterWindowToFront();
        return true;
    }
    if (DeleteStyle(name) == 0) return false;
    RebuildTree();
    return true;
}

bool CDlgWaterAreaManager::OnRenameStyle()
{
    QTreeWidgetItem* item = SelectedItem();
    if (!item) return ShowMessageBox(this, kNoItemSelected), true;
    const int kind = KindOf(item);
    if (kind != StyleItem && kind != ModelItem) return ShowMessageBox(this, kNoStyleSelected), true;
    std::string style;
    if (!StyleOfItem(item, &style)) return false;
    if (GetStyleSystemFlag(style) != 0) return ShowMessageBox(this, "水域风格为系统默认风格，无法重命名！"), true;
    std::string live;
    if (GetAdjustingStyleName(&live) && live == style) {
        ShowMessageBox(this, "正在动态调整此水域风格，无法重命名!");
        BringLiveWaterWindowToFront();
        return true;
    }
    if (kind == StyleItem) {
        if (item->childCount() > 0 && IsMenuChecked(ID_WATER_SHOW_MODELS))
            return ShowMessageBox(this, "请在非显示风格下的水域模型的情况下进行重命名！"), true;
        // The rename itself happens when the label editor closes.
        m_bRenameArmed = 1;
        m_tree->scrollToItem(item);
        m_tree->editItem(item);
        return true;
    }
    CDlgWaterAearCopy dlg;
    dlg.m_bRenameMode = 1;
    const int result = RunNameDialog(dlg, "修改水域风格名称", style);
    if (result == IDCANCEL) return true;
    if (result != IDOK) return false;
    const std::string newName = dlg.m_strResultName;
    if (newName == style) return true;
    if (RenameStyle(style, newName) != 0) {
        RebuildTree();
        return true;
    }
    ShowMessageBox(this, "水域风格重命名出错！");
    return false;
}

bool CDlgWaterAreaManager::CanBeginLabelEdit(QTreeWidgetItem*) { return m_bRenameArmed != 0; }

void CDlgWaterAreaManager::OnLabelEditEnded(QTreeWidgetItem* item, const std::string& newText)
{
    m_bRenameArmed = 0;
    if (!item) return;
    const std::string oldText = WaterItemLabel(item);
    // The label is never taken from the editor, so refusing leaves the old text in place.
    if (newText.empty() || newText == oldText) return;
    if (FindStyle(newText, nullptr, m_styles)) {
        const QPersistentModelIndex where(m_tree->IndexFromItem(item));
        ShowMessageBox(this, "风格名称不可以重命名！");
        m_bRenameArmed = 1;
        // Reopened once this editor has closed; the item may have gone with a rebuild meanwhile.
        QTimer::singleShot(0, this, [this, where] {
            QTreeWidgetItem* again = where.isValid() ? m_tree->ItemFromIndex(where) : nullptr;
            if (!again || !m_bRenameArmed) {
                m_bRenameArmed = 0;
                return;
            }
            m_tree->setCurrentItem(again);
            m_tree->editItem(again);
        });
        return;
    }
    if (RenameStyle(oldText, newText) != 0) RebuildTree();
    else ShowMessageBox(this, "水域风格重命名出错！");
}

bool CDlgWaterAreaManager::OnChangeStyle()
{
    QTreeWidgetItem* item = SelectedItem();
    if (!item) return ShowMessageBox(this, kNoItemSelected), true;
    if (KindOf(item) != ModelItem) return ShowMessageBox(this, kNoModelSelected), true;
    std::string model;
    if (!ModelNameFromItem(item, &model)) {
        ShowMessageBox(this, "获取模型节点名称失败！");
        return false;
    }
    std::string current;
    if (!GetModelStyleName(model, &current)) return false;
    CDlgWaterAearCopy dlg;
    dlg.m_bPickMode = 1;
    const int result = RunNameDialog(dlg, "更换水域风格", current);
    if (result == IDCANCEL) return true;
    if (result != IDOK) return false;
    const std::string chosen = dlg.m_strResultSource;
    if (chosen == current) return true;
    if (ChangeModelStyle(model, chosen) == 1) {
        RebuildTree();
        return true;
    }
    ShowMessageBox(this, "更换水域风格出错！");
    return false;
}

bool CDlgWaterAreaManager::OnLocate()
{
    QTreeWidgetItem* item = SelectedItem();
    if (!item) return ShowMessageBox(this, kNoItemSelected), true;
    if (KindOf(item) != ModelItem) return ShowMessageBox(this, kNoModelSelected), true;
    std::string model;
    QorVexa::ID id{};
    if (!ModelNameFromItem(item, &model) || !FindModelNode(model, &id)) return false;
    SceneHost* host = GetSceneHost();
    if (!host || !host->CenterOnNode(id, 0.0)) return false;
    if (IsMenuChecked(ID_WATER_SHOW_BOX)) {
        host->ShowBoundingBox(id, 1);
        m_boxedNodes.push_back(id);
    }
    return true;
}

bool CDlgWaterAreaManager::OnUpdateScene()
{
    SceneHost* host = GetSceneHost();
    return host && host->UpdateScene(0);
}

bool CDlgWaterAreaManager::OnClearBoundingBoxes()
{
    for (const QorVexa::ID& id : m_boxedNodes)
        if (SceneHost* host = GetSceneHost()) host->ShowBoundingBox(id, 0);
    m_boxedNodes.clear();
    return true;
}

bool CDlgWaterAreaManager::OnModifyParameters(bool live)
{
    QTreeWidgetItem* item = SelectedItem();
    if (!item) return ShowMessageBox(this, kNoItemSelected), true;
    const int kind = KindOf(item);
    if (kind != StyleItem && kind != ModelItem) return ShowMessageBox(this, kNoStyleSelected), true;
    if (live && LiveWaterWindow()) {
        BringLiveWaterWindowToFront();
        return true;
    }
    std::string style;
    if (!StyleOfItem(item, &style)) return false;
    std::string adjusting;
    if (!live && GetAdjustingStyleName(&adjusting) && adjusting == style) {
        ShowMessageBox(this, "正在动态调整此水域风格，无法再进行编辑!");
        BringLiveWaterWindowToFront();
        return true;
    }
    std::vector<std::string> models;
    const int n = CollectStyleModels(style, &models);
    if (n == -1) return false;
    // A model's own item counts itself among the style's models.
    if (m_bRemindBeforeEdit && ((kind == StyleItem && n >= 1) || (kind == ModelItem && n >= 2))) {
        CDlgMltChangeReminder reminder(this);
        reminder.SetLines(models);
        reminder.SetTexts("水域模型列表", "以上这些水域模型正在使用此风格，确认进行修改吗？");
        reminder.DoModal();
        m_bRemindBeforeEdit = reminder.m_bNoRemind ? 0 : 1;
        if (!reminder.m_bConfirmed) return true;
    }
    if (live) {
        auto* window = new CDlgObjectSetting_Water;
        window->m_strStyle = style;
        window->m_strTitle = "动态调整水域风格参数";
        window->m_bLive = 1;
        SetLiveWaterWindow(window);
        window->Create(parentWidget());
        window->show();
        CentreOnOwner(window);
        return true;
    }
    CDlgObjectSetting_Water dlg;
    dlg.m_strStyle = style;
    dlg.m_strTitle = "修改水域风格参数";
    const int result = dlg.DoModal();
    return result == IDOK || result == IDCANCEL;
}
