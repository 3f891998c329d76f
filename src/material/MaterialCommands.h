// The material manager's commands apart from its window: add, copy and modify through the
// editor, delete with its checks and reminder, the in-place rename, the in-use filter, the scene
// update and its prompt, and the picker's ways of ending. The window wires its controls to them.
#pragma once

#include <string>
#include <vector>

#include "frame/ModuleState.h"
#include "material/MaterialEditMode.h"
#include "material/MaterialListAccess.h"
#include "material/MaterialManagerUi.h"
#include "material/MaterialPickerOwner.h"
#include "qorvexa/SceneHost.h"

// How the list shows its items (the list's "viewMode").
enum class MaterialView { BigIcons = 0, SmallIcons = 1, Report = 2 };

// The nine switches of the window's menu, stored in the settings file.
struct MaterialManagerFlags {
    bool autoReload = false;
    bool dragToScene = false;
    bool dragToRenderManager = false;
    bool dragToSceneManager = false;
    bool fuzzyDrag = false;
    bool displayUsed = false;
    bool bigIcon = true;
    bool smallIcon = false;
    bool report = false;

    // The view the three view switches choose (big icons when none is on).
    MaterialView View() const;
};

class MaterialCommands {
public:
    MaterialCommands(const HostHandle& host, IMaterialList& list, IMaterialManagerUi& ui);

    // --- the user's commands ---
    // "添加材质": the editor on a new material.
    bool AddMaterial();
    // "复制材质", "修改材质": the editor on a copy of, or on, the one selected material.
    bool CopyMaterial();
    bool ModifyMaterial();
    // "删除材质": the one selected material, with its checks and reminder.
    bool DeleteMaterial();
    // "更新场景": the host updates the scene, which is then up to date.
    void UpdateScene();
    // The switches of the settings menu.
    void SetAutoReload(bool on) { m_flags.autoReload = on; }
    void SetDragToScene(bool on) { m_flags.dragToScene = on; }
    void SetDragToRenderManager(bool on) { m_flags.dragToRenderManager = on; }
    void SetDragToSceneManager(bool on) { m_flags.dragToSceneManager = on; }
    void SetFuzzyDrag(bool on) { m_flags.fuzzyDrag = on; }
    // "只显示在用材质": the list shows only the materials the scene uses, or the whole library again.
    void ShowOnlyUsedMaterials(bool on);
    // The view menu: the list shows its items as view.
    void ShowAs(MaterialView view);
    // "查找使用的节点": the scene's nodes that show the material of item, in the scene manager.
    void FindUsingNodes(int item);
    // When the scene is behind: asks whether to update it, and does on OK (on leaving the window).
    void ScenePrompt();
    // The library, the pictures and the items afresh from the host (another window changed them).
    void ReloadList();
    // After an undo or redo of a material edit: the list afresh; the scene updated when the
    // automatic update is on and updateWhenAuto, and followed when sceneUses (as after the edit).
    void AfterHistoryStep(bool updateWhenAuto, bool sceneUses);

    // Label editing: begin keeps the old text, end decides what the new text does to the item
    // that showed material id. An edit cancelled (its item gone, or the list rebuilt or going
    // away under it) renames nothing.
    void BeginLabelEdit(int item);
    void EndLabelEdit(int item, int id, const std::string& newName);
    void CancelLabelEdit() { m_oldLabel.clear(); }
    // The text of the label being edited (empty when none is).
    const std::string& OldLabel() const { return m_oldLabel; }

    // A drag of the material of item from the list begins, and ends.
    void BeginDrag(int item);
    void EndDrag() { m_dragging = false; }
    bool Dragging() const { return m_dragging; }
    int DraggedItem() const { return m_dragItem; }
    // A drag may start only outside a picker and when a drop target accepts materials.
    bool CanStartDrag() const;

    // Picture files dropped on the list: each becomes a new material as "添加材质" with that
    // picture chosen makes it (the new-material defaults and the next free name, the picture
    // copied into the texture folder, the material added in the host and to the list), with
    // one progress dialog for several files. Files that are no pictures are named in one message.
    // The number of materials added.
    int AddPictureFiles(const std::vector<std::string>& paths);

    // --- as a picker ---
    // The picker's menu switches are cleared (and never saved).
    void EnterPickerMode(const MaterialPickRequest& request);
    bool IsPicker() const { return m_picker; }
    const MaterialPickRequest& PickRequest() const { return m_request; }
    // A double-click on item (selected or not).
    void PickerDoubleClick(int item, bool selected);
    // Enter in a picker of a scheme manager.
    void PickerEnter();
    // The picker closes (not by Escape).
    void PickerClosing();
    MaterialPickResult PickResult() const { return m_result; }

    // --- the state the window shows and keeps ---
    const MaterialManagerFlags& Flags() const { return m_flags; }
    // The switches as the settings file holds them.
    void SetFlags(const MaterialManagerFlags& flags) { m_flags = flags; }
    // The window's copy of the host's library; picture i of the list belongs to material i.
    const std::vector<MaterialRecord>& Library() const { return m_library; }
    bool SceneDirty() const { return m_sceneDirty; }
    // The last of add, copy, modify and delete run.
    MaterialEditMode EditMode() const { return m_editMode; }
    // Whether deleting a material the scene uses (or does not use) asks first.
    bool Reminds(bool inUse) const { return inUse ? m_remindInUse : m_remindUnused; }
    void SetReminds(bool inUse, bool on) { (inUse ? m_remindInUse : m_remindUnused) = on; }

    // How the editor runs for item (-1: a new material) in mode.
    MaterialEditorRequest EditorRequest(MaterialEditMode mode, int item);
    // The editor's first record for item (-1: a new material) in mode.
    bool PrepareEditorRecord(MaterialEditMode mode, int item, MaterialRecord& record) const;

private:
    // Add, Copy, Modify or Delete; all but Add need exactly one selected item.
    bool RunEditCommand(MaterialEditMode mode);
    bool RunEditor(MaterialEditMode mode, int item);
    bool RunDelete(int item);
    std::string MakeUniqueMaterialName(MaterialEditMode mode, const std::string& base) const;
    // The editor stored record in the host (in mode): the list shows it.
    bool CommitEditedMaterial(MaterialEditMode mode, const MaterialRecord& record);
    void RenameInPlace(int item, const std::string& newName);
    // After a change the scene uses: updated at once, or marked as behind.
    void SceneFollowUp();
    // The position in the library of the material that item shows (its picture index, checked
    // against its id), or -1.
    int LibraryIndexOfItem(int item) const;

    const HostHandle& m_host;
    IMaterialList& m_list;
    IMaterialManagerUi& m_ui;
    MaterialManagerFlags m_flags;
    std::vector<MaterialRecord> m_library;
    MaterialEditMode m_editMode = MaterialAdd;
    bool m_sceneDirty = false;
    bool m_remindUnused = true;
    bool m_remindInUse = true;
    std::string m_oldLabel;
    bool m_dragging = false;
    int m_dragItem = -1;
    bool m_picker = false;
    MaterialPickRequest m_request;
    MaterialPickResult m_result;
};
