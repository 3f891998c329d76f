// The scene manager's commands apart from its window: rebuilding and relabelling the tree,
// locating and hiding nodes, the scheme and material commands with their checks, host calls,
// reminder, pickers and notices, the settings the menu toggles, and the changes the other windows
// report. What the manager knows and remembers is its own: the window reads it through the const
// accessors and changes it only through these methods. Every tick and every material given to a
// model type that the host takes is a step of the module's history.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/ModuleHistory.h"
#include "frame/ModuleState.h"
#include "scene/SceneIsolate.h"
#include "scene/SceneManagerState.h"
#include "scene/SceneManagerUi.h"
#include "scene/SceneMenuRules.h"
#include "scene/SceneSteps.h"
#include "scene/SceneTreeAccess.h"
#include "frame/ModuleUsage.h"
#include "frame/UsageIndex.h"

class SceneCommands : private IUsageDescriptions {
public:
    SceneCommands(const HostHandle& host, ISceneTree& tree, ISceneManagerUi& ui);
    ~SceneCommands() override;
    SceneCommands(const SceneCommands&) = delete;
    SceneCommands& operator=(const SceneCommands&) = delete;

    // --- what the window reads ---
    bool IsNoData() const { return m_state.m_bNoData; }  // the tree shows its no-data item
    bool IsAdvanced() const { return m_state.m_bAdvanced; }
    // Counts rebuilds, so that an item remembered across a nested loop can be checked.
    unsigned TreeGeneration() const { return m_state.m_treeGeneration; }
    // The path selected again after the next rebuild ("更新场景" and automatic updates keep it).
    const std::string& ReselectPath() const { return m_state.m_strReselect; }
    // The bounding boxes "居中定位" switched on, in order, repeats kept.
    const std::vector<QorVexa::ID>& BoxedNodes() const { return m_state.m_boxedNodes; }
    // The pairs changed since the last scene change (their nodes show PictureChangedType).
    const SchemeModelPairs& ChangedTypes() const { return m_state.m_changedTypes; }
    bool AutoReloadScene() const { return m_state.m_bAutoReloadScene; }
    bool ShowBoundingBox() const { return m_state.m_bShowBoundingBox; }
    bool PostfixScheme() const { return m_state.m_bPostfixRenderStyle; }
    bool PostfixModelType() const { return m_state.m_bPostfixModelType; }
    bool PostfixMaterial() const { return m_state.m_bPostfixMltType; }
    // Whether a material change runs the node list reminder first.
    bool RemindsBeforeMaterialChange() const { return m_state.m_bRemindChange; }
    // What the last runs of the pickers were handed: the pairs the scheme picker shows, the type
    // it adds and that type's scheme (set while it runs), the material the material picker
    // preselected, and the nodes the last material change would affect.
    const SchemeModelPairs& PickerPairs() const { return m_state.m_pickerPairs; }
    const std::string& TypeToAdd() const { return m_state.m_strTypeToAdd; }
    const std::string& SchemeOfTypeToAdd() const { return m_state.m_strSchemeOfTypeToAdd; }
    int PickerPreselection() const { return m_state.m_nPickMaterialId; }
    const std::vector<std::string>& UsingNodes() const { return m_state.m_usingNodes; }

    // --- the settings: read at opening, then the toggles of the settings menu ---
    // The host's schemes read again into the copy the labels are made from.
    void ReadSchemes();
    // "AdvanceSetting": the context menu's advanced entries.
    void SetAdvanced(bool on);
    // "自动更新场景": every relabel after a material change also updates the scene.
    void SetAutoReloadScene(bool on);
    // "定位时显示包围框": locating shows the node's bounding box.
    void SetShowBoundingBox(bool on);
    // "显示配材方案后缀", "显示模型类型名后缀", "显示材质名后缀": each relabels every item.
    void SetPostfixScheme(bool on);
    void SetPostfixModelType(bool on);
    void SetPostfixMaterial(bool on);
    // The node list reminder's "不再提醒" clears it; a new window asks again.
    void SetRemindBeforeMaterialChange(bool remind);

    // --- the tree ---
    // Rebuilds every item from the watcher's snapshot (or, without one, the scene in hand); a
    // non-empty filter keeps the nodes whose label begins with it (with their subtrees) and the
    // ancestors leading to them. The remembered path is selected again.
    void RebuildTree(const std::string& filter);
    // The same tree as RebuildTree(filter) while neither the scene nor what the host said of its
    // nodes changed since the last rebuild (as far as the watcher and the commands know): then
    // only the nodes never asked about before are asked for their NodeInfo. Clearing a search
    // brings back the expansion and the selection of the tree before it (a selection made among
    // the results wins).
    void Search(const std::string& filter);
    // The filter of the items shown.
    const std::string& ShownFilter() const { return m_shownFilter; }
    // Every item's label from its cached strings, or picture from the host's NodeInfo, in place.
    void RefreshLabels();
    void RefreshImages();
    // The node's NodeInfo from the host; the initial values when there is no host or it fails.
    NodeInfo FetchNodeInfo(const SceneNodeRecord* node) const;
    LabelPostfixes Postfixes() const;

    std::string ItemName(SceneItem item) const;
    // The names from the root down to item, joined with ".".
    std::string ItemPath(SceneItem item) const;
    // The item of a path, or the deepest item that still matched part of it; null for none.
    SceneItem FindItemByPath(const std::string& path) const;
    // Every item, depth first, each item's children before the item.
    std::vector<SceneItem> CollectItems() const;
    // An item remembered across a nested loop (a menu, a dialog): the same item while the tree
    // was not rebuilt, else the item of exactly the same path, else null.
    SceneItem ItemAfterNestedLoop(SceneItem item, const std::string& path, unsigned generation) const;

    // What the menu bar's enabled states look at for the selected item.
    SceneSelectionState SelectionState() const;
    // What decides the context menu's entries for item; false when no menu is shown at all.
    bool ContextTargetOf(SceneItem item, SceneContextTarget* target) const;
    // An item's picture, label or check box was hit: whether it is one commands act on.
    bool IsCommandTarget(SceneItem item) const;

    // --- commands ---
    // "居中定位": centres the view on the node, with or without its bounding box; when results
    // are tested, a failed centring stops and only a shown box is recorded.
    void LocateNode(SceneItem item, bool testResults);
    // "清理包围框": removes every box this window switched on.
    void ClearBoundingBoxes();
    // "更新场景": remembers the selected item for the rebuild that follows, asks the host.
    void UpdateScene();
    // The user ticked or unticked item's check box: it is selected and its node shown or hidden.
    void CheckChanged(SceneItem item, bool checked);
    // "设置配材方案": runs the scheme picker on the node's scheme.
    void SetNodeScheme(SceneItem item);
    // "添加为已知类型": runs the scheme picker so that it adds the node's model type to its scheme.
    void AddAsKnownType(SceneItem item);
    // "修改关联材质", and a material dropped on the tree: gives the model type of the item's node
    // the material materialId (-1: the user picks it), after the node list reminder.
    void AssignNodeMaterial(SceneItem item, int materialId);
    // "修改关联材质参数": the item's material in the material editor.
    void EditNodeMaterial(SceneItem item);

    // --- "where used" ---
    // Only the nodes using key and their ancestors, expanded, with the bar saying so; follows
    // every rebuild until cleared. The search field's filter stays as it is.
    void ShowWhereUsed(const UsageKey& key);
    // The tree as before: the filter shown then, its expansion and selection.
    void ClearWhereUsed();
    bool IsShowingWhereUsed() const { return m_whereUsed.active; }
    // The ids of the nodes the view shows as using its key; none without a view.
    std::vector<QorVexa::ID> WhereUsedNodes() const;

    // --- isolating a branch ---
    // "仅显示此分支": every node beside the way from the root to item hidden, the way shown, each
    // through the host call a click on its check box makes, and only where its state changes.
    void IsolateBranch(SceneItem item);
    // "恢复显示": every node back in its own state from before the first isolating since the last
    // restore; nodes added since keep theirs.
    void RestoreIsolated();
    bool CanRestoreIsolated() const { return m_isolate.active; }

    // --- what the other windows and the watcher report ---
    // The scene changed: rebuilt with filter, the selected node selected again.
    void OnSceneChanged(const std::string& filter);
    void OnTypeMaterialChanged(const MaterialAssignment& change);
    void OnMaterialRenamed(const MaterialRename& rename);

    // --- the steps this window made, undone (back) or redone ---
    // The node's flag as the step had it, sent only when it is not the one sent last; the check
    // boxes as they were (each item its own state, or, once the tree was rebuilt, the clicks
    // shown again); the node selected. Refused when the scene no longer has the node.
    StepResult RepeatCheck(SceneHost& host, const SceneCheckRecord& record, bool back);
    // The type's material as it was (a type the step added is deleted), then the labels and
    // notices as after the command. Refused when the host's scheme no longer binds the type as
    // the step left it, the material is gone, or the host refuses.
    StepResult RepeatTypeMaterial(SceneHost& host, const SceneTypeMaterialRecord& record, bool back);
    // Every node the step changed back in its state before it (or after it), sent only where that
    // is not the flag sent last and skipping nodes the scene no longer has; the clicks and what
    // restoring needs as they were then.
    StepResult RepeatIsolate(SceneHost& host, const SceneIsolateRecord& record, bool back);

private:
    // The pairs of the scheme the picker shows: every model type of scheme, as the host has them.
    void FillPickerPairs(const std::string& scheme);
    // Which of an item's cached strings stand in for the host's NodeInfo in its label.
    enum class CachedStrings { All, MaterialOnly };
    std::string ItemLabel(const SceneItemData& data, CachedStrings cached, LabelPostfixes postfixes) const;
    // Relabels every model item for which change(data) changed the cached strings, marks its pair
    // as changed, then the optional scene update and the pictures.
    template <class Change>
    void RelabelChangedItems(Change change, CachedStrings cached);
    void RunSchemePicker();
    void SelectRemembered();
    // After every new set of items: the clicked check boxes as the user left them, the notice of
    // a search without matches, the remembered path selected.
    void FinishShow(bool sceneReplaced);
    void ShowCheckClicks(bool forgetMissing);
    void RememberCheckClick(SceneItem item, const QorVexa::ID& id, bool checked);
    // The whole tree's expansion and selection, kept across a search.
    struct View {
        bool kept = false;
        unsigned plan = 0;  // m_planSerial when kept: plan item numbers mean the same items
        std::vector<int> expanded;
        int selected = -1;
        std::string selectedPath;
    };
    View KeepView(bool withExpansion) const;
    void RestoreView(const View& view);
    NodeInfoSource NodeInfoOf() const;
    SceneLabelContext LabelContext() const;
    // The end of "修改关联材质" once every question is answered: the host's scheme gives the pair
    // materialId, the pair is marked as changed and the other windows are told. library is the
    // host's library as read before the dialogs; shownBefore the material the type's items showed.
    void SetTypeMaterial(SceneHost& host, const std::string& scheme, const std::string& modelType, int materialId,
                         std::vector<MaterialRecord>& library, const std::string& shownBefore);
    void NotifyMaterialChange(const std::string& scheme, const std::string& modelType,
                              const std::string& material);

    // Every item shown ticked, then the remembered clicks.
    void ShowClicksAfresh();
    bool SceneHasNode(const QorVexa::ID& id) const;

    const HostHandle& m_host;
    // What this window's steps reach it through; they go quiet with it.
    std::shared_ptr<SceneCommands*> m_self = std::make_shared<SceneCommands*>(this);
    SceneManagerState m_state;
    ISceneTree& m_tree;
    ISceneManagerUi& m_ui;
    // The tree's plan holds the scene in hand and the host's latest answers about its nodes.
    bool m_planCurrent = false;
    unsigned m_planSerial = 0;  // counts the plans made
    std::string m_shownFilter;  // the filter of the items shown
    View m_beforeSearch;
    struct WhereUsed {
        bool active = false;
        UsageKey key;
        View before;
        std::vector<QorVexa::ID> nodes;
    };
    WhereUsed m_whereUsed;
    IsolateMemo m_isolate;
    // The watcher's generation of the scene in hand, for the usage index to take the plan's
    // answers from (IUsageDescriptions).
    unsigned m_sceneGeneration = ~0u;
    const SceneNodeRecord* DescribedScene(unsigned generation) const override;
    bool Describe(size_t node, NodeUse* use) const override;
    // Each change told to host as a click on its check box makes it; then the boxes as the clicks say.
    void SetHidden(SceneHost* host, const std::vector<HiddenChange>& changes);
    // An isolating or restoring that told the host something is one step.
    void PushIsolateStep(SceneIsolateRecord record);
    void ApplyWhereUsed();
};
