// The scene resource manager "场景资源管理器": the host's scene as one tree of nodes, labelled
// with their names and, as chosen, their scheme, model type and material; a category search;
// locating nodes in the 3D view, hiding them through their check boxes, and following the
// changes the other windows report.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/ClxDialog.h"
#include "platform/ImageList.h"
#include "qorvexa/SceneHost.h"
#include "scene/CSceneTreeItem.h"
#include "scene/SceneLabels.h"

class CStateTreeCtrl;
class ClxComboBox;
class QTreeWidgetItem;
struct MaterialAssignment;
struct MaterialRename;

class CDlgSceneManager : public ClxDialog {
    Q_OBJECT
public:
    CDlgSceneManager();
    ~CDlgSceneManager() override;

    // The scene manager's slot: peek returns the window (may be null); close hides, destroys and
    // empties the slot; otherwise the window is created once with parent and shown.
    static CDlgSceneManager* Instance(bool close, bool peek, QWidget* parent);

    // --- the tree ---
    // Rebuilds every item from the scene snapshot; a non-empty filter keeps the nodes whose
    // label begins with it (with their subtrees) and the ancestors leading to them.
    void RebuildTree(const std::string& filter);
    std::string BuildNodeLabel(const SceneNodeRecord& node, const NodeInfo& info, bool showScheme,
                               bool showType, bool showMaterial) const;
    int ChooseNodeImage(const SceneNodeRecord& node, const NodeInfo& info) const;
    bool IsUnknownModelType(const std::string& scheme, const std::string& modelType,
                            const std::string& material) const;
    // Every item's label (from its cached strings) or picture (from the host's NodeInfo), in place.
    void RefreshLabels();
    void RefreshImages();
    std::string GetItemNodeName(const QTreeWidgetItem* item) const;
    // The names from the root down to item, joined with ".".
    std::string GetItemPath(const QTreeWidgetItem* item) const;
    // The item of a path, or the deepest item that still matched part of it; null for none.
    CSceneTreeItem* FindItemByPath(const std::string& path) const;
    // Every item, depth first, each item's children before the item.
    std::vector<CSceneTreeItem*> CollectItems() const;

    // --- commands ---
    // "居中定位": centres the view on the node, with or without its bounding box; when results
    // are tested, a failed centring stops and only a shown box is recorded.
    void LocateNode(QTreeWidgetItem* item, bool testResults);
    // "清理包围框": removes every box this window switched on.
    void ClearBoundingBoxes();
    // "更新场景": remembers the selected item for the rebuild that follows, asks the host.
    void UpdateScene();
    // "设置配材方案": runs the scheme manager as this window's picker on the node's scheme.
    void SetNodeScheme(QTreeWidgetItem* item);
    // "添加为已知类型": runs the picker so that it adds the node's model type to the node's scheme.
    void AddAsKnownType(QTreeWidgetItem* item);
    // The pairs of the scheme the picker shows: every model type of scheme, as the host has them.
    void FillPickerPairs(const std::string& scheme);
    // "修改关联材质", and a material dropped on the tree: gives the model type of the item's node
    // the material materialId (-1: the user picks it in the material picker), after the node
    // list reminder.
    void AssignNodeMaterial(QTreeWidgetItem* item, int materialId);
    // "修改关联材质参数": the item's material in the material editor.
    void EditNodeMaterial(QTreeWidgetItem* item);

    intptr_t OnModuleMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;

    CStateTreeCtrl* Tree() const { return m_tree; }
    static CSceneTreeItem* SceneItem(QTreeWidgetItem* item) { return CSceneTreeItem::Cast(item); }
    bool IsNoData() const { return m_bNoData; }
    bool IsAdvanced() const { return m_bAdvanced; }
    const std::vector<QorVexa::ID>& BoxedNodes() const { return m_boxedNodes; }
    const SchemeModelPairs& ChangedTypes() const { return m_changedTypes; }

    // --- what the pickers this window runs read, and what it reads back ---
    int m_nPickMaterialId = 0;          // the material the material picker preselects
    SchemeModelPairs m_pickerPairs;     // the pairs the scheme picker shows
    std::string m_strTypeToAdd;         // the model type the scheme picker adds
    std::string m_strSchemeOfTypeToAdd; // the scheme it is added to (the node's scheme)
    std::vector<std::string> m_usingNodes;  // the nodes a material change affects
    bool m_bRemindChange = true;        // ask before a material change (not stored)

protected:
    bool OnInitDialog() override;
    std::map<int, QWidget*> CreateCustomControls(QWidget* client) override;
    QMenuBar* CreateMenuBar() override;
    void OnClose() override;
    void OnOK() override;
    // Materials dragged from the material manager are dropped on the tree's items.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The node's NodeInfo from the host; the initial values when there is no host or it fails.
    NodeInfo FetchNodeInfo(const SceneNodeRecord* node) const;
    LabelPostfixes Postfixes() const;
    CSceneTreeItem* SelectedSceneItem() const;
    void ReadControls();
    void WriteControls();

    void OnCommand(int id);
    void UpdateMenuStates();
    void OnCategorySearchClicked();
    void OnQueryClicked();
    void OnTreeCheckChanged(QTreeWidgetItem* item, int checked);
    void OnTreeRightClicked(const QPoint& pos);
    void OnTreeDoubleClicked(const QPoint& pos);
    void OnSceneChanged();
    void OnTypeMaterialChanged(const MaterialAssignment& change);
    void OnMaterialRenamed(const MaterialRename& rename);
    // After items were relabelled for a material change: the optional scene update, pictures.
    void FinishMaterialRelabel(bool anyChanged);
    // An item remembered across a nested loop (a menu, a dialog): the same item while the tree
    // was not rebuilt, else the item of exactly the same path, else null.
    CSceneTreeItem* ItemAfterNestedLoop(CSceneTreeItem* item, const std::string& path,
                                        unsigned generation) const;

    struct SwitchSetting {
        const char* key;
        int commandId;
        bool CDlgSceneManager::*flag;
    };
    static const SwitchSetting kSwitchSettings[];

    // Context menu commands: the entries offered are those present for the item (SceneMenuRules)
    // that have a command here.
    struct ContextCommand {
        int id;
        void (CDlgSceneManager::*run)(CSceneTreeItem* item);
    };
    static const ContextCommand kContextCommands[];
    static const ContextCommand* FindContextCommand(int id);
    void LocateFromContextMenu(CSceneTreeItem* item);
    void SetNodeSchemeFromContextMenu(CSceneTreeItem* item);
    void AddAsKnownTypeFromContextMenu(CSceneTreeItem* item);
    // Runs the scheme manager modally with this window as owner.
    void RunSchemePicker();
    void AssignFromContextMenu(CSceneTreeItem* item);
    void EditFromContextMenu(CSceneTreeItem* item);
    // The item under a viewport point when the point is on its picture, label or check box.
    CSceneTreeItem* DropTargetAt(const QPoint& viewportPos) const;

    CStateTreeCtrl* m_tree = nullptr;
    ClxComboBox* m_combo = nullptr;
    SceneNodeRecord m_scene;
    CImageList m_images;
    bool m_bNoData = false;
    bool m_bAutoReloadScene = false;
    bool m_bPostfixRenderStyle = false;
    bool m_bPostfixModelType = false;
    bool m_bPostfixMltType = false;
    bool m_bShowBoundingBox = false;
    bool m_bCategorySearch = false;
    std::string m_strSearch;
    SchemeMap m_schemes;
    SchemeModelPairs m_changedTypes;
    bool m_bAdvanced = false;
    std::string m_strReselect;
    std::vector<QorVexa::ID> m_boxedNodes;
    unsigned m_treeGeneration = 0;  // counts rebuilds, so remembered items can be checked
};
