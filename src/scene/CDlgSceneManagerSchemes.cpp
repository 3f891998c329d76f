// The scene manager's scheme commands: both run the scheme manager as this window's picker.
#include "frame/ModuleState.h"
#include "platform/MessageBox.h"
#include "scene/CDlgSceneManager.h"
#include "scene/SchemePickerPairs.h"
#include "scheme/CDlgRenderStyleManager.h"

void CDlgSceneManager::FillPickerPairs(const std::string& scheme)
{
    // The pairs of this node's scheme only: pairs left from an earlier node would show other
    // schemes and hide that this one has no model type.
    m_pickerPairs.clear();
    SceneHost* host = GetSceneHost();
    if (!host) return;
    SchemeMap schemes;
    host->GetMaterialSchemes(&schemes, 0);
    m_pickerPairs = PickerPairsOfScheme(schemes, scheme);
}

void CDlgSceneManager::RunSchemePicker()
{
    CDlgRenderStyleManager picker(this);
    picker.DoModal();
}

void CDlgSceneManager::SetNodeScheme(QTreeWidgetItem* treeItem)
{
    CSceneTreeItem* item = SceneItem(treeItem);
    if (!item || !item->m_data.node) {
        ShowMessageBox(this, "没有选择任何节点！");
        return;
    }
    const NodeInfo info = FetchNodeInfo(item->m_data.node);
    if (!GetSceneHost() || info.scheme.empty()) {
        ShowMessageBox(this, "节点没有配置任何配材方案！");
        return;
    }
    FillPickerPairs(info.scheme);
    if (m_pickerPairs.empty()) {
        ShowMessageBox(this, "方案中没有任何模型类型，无法进行设置！");
        return;
    }
    RunSchemePicker();
}

void CDlgSceneManager::AddAsKnownType(QTreeWidgetItem* treeItem)
{
    CSceneTreeItem* item = SceneItem(treeItem);
    if (!item || !item->m_data.node) return;
    // Copies: the picker's nested loop may rebuild the tree under the item.
    const std::string scheme = item->m_data.scheme;
    m_strTypeToAdd = item->m_data.modelType;
    m_strSchemeOfTypeToAdd = scheme;
    FillPickerPairs(scheme);
    RunSchemePicker();
    m_strTypeToAdd.clear();
    m_strSchemeOfTypeToAdd.clear();
}

void CDlgSceneManager::SetNodeSchemeFromContextMenu(CSceneTreeItem* item) { SetNodeScheme(item); }

void CDlgSceneManager::AddAsKnownTypeFromContextMenu(CSceneTreeItem* item) { AddAsKnownType(item); }
