// The material/texture manager: the host's material library as big icons, small icons or a
// report, with its commands; also the modal material picker of the scene and scheme managers.
#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "controls/ClxDialog.h"
#include "material/MaterialEditMode.h"
#include "material/MaterialPickerOwner.h"
#include "platform/ImageList.h"
#include "qorvexa/SceneHost.h"

class QAbstractItemView;
class QItemSelectionModel;
class QListView;
class QTreeView;
class MaterialListModel;
class MaterialIconView;
class MaterialReportView;

class CDlgFaceStyleManager : public ClxDialog {
    Q_OBJECT
public:
    // The view of the list: 0 big icons, 1 small icons, 2 report (the list's "viewMode").
    enum ListView { BigIcons = 0, SmallIcons = 1, Report = 2 };

    // Without a request the owner's class alone decides whether the window is a picker.
    explicit CDlgFaceStyleManager(QWidget* owner = nullptr);
    // A picker for owner, opened with what the owner hands over.
    CDlgFaceStyleManager(QWidget* owner, const MaterialPickRequest& request);
    ~CDlgFaceStyleManager() override;

    // The modeless window in the material slot (see SlotInstance).
    static CDlgFaceStyleManager* Instance(bool close, bool peek, QWidget* parent);
    // id = -1, then the id of the library's first material; the host's answer.
    static bool FirstMaterialId(int& id);

    // The list, both image lists and m_library afresh from the host.
    void ReloadMaterialList();
    // Appends one item (and its two pictures) for material.
    bool AddMaterialItem(const MaterialRecord& material);
    // Columns 1-4 of item from the file at path (left as they are when it cannot be opened).
    void FillReportColumns(int item, const std::string& path);
    void ShowOnlyUsedMaterials(bool on);
    // Runs m_editMode on the selected item.
    bool RunEditCommand();
    // The material editor's record for item (-1: a new material).
    bool PrepareEditorRecord(MaterialRecord& record, int item);
    // The editor stored record in the host: show it.
    bool CommitEditedMaterial(MaterialRecord record);
    std::string MakeUniqueMaterialName(const std::string& base) const;
    // Redraws picture image of both lists from path and refills item's columns from it.
    bool ReplaceThumbnails(int item, int image, const std::string& path);
    // Removes picture p from both lists; the items behind it move down.
    void RemovePicture(int p);
    // A menu-bar or context-menu command.
    void OnCommand(int id);

    intptr_t OnModuleMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;

    // The list the user sees now (its objectName is "10012"), and the model every view shares.
    QAbstractItemView* CurrentView() const;
    MaterialListModel* ListModel() const { return m_model; }
    ListView CurrentListView() const { return m_view; }
    std::vector<int> SelectedItems() const;  // ascending
    // The picker's results so far.
    MaterialPickResult PickResult() const { return {m_pickedId, m_fallbackId}; }
    int FirstSelectedItem() const;           // -1 without a selection

    // --- state (also read and written by the editor, the reminder and the openers) ---
    std::vector<MaterialRecord> m_library;
    CImageList m_bigImages{QSize(100, 100)};
    CImageList m_smallImages{QSize(32, 32)};
    int m_nBigIconSize = 100;
    int m_nSmallIconSize = 32;
    bool m_bAutoReload = false;
    bool m_bDragToScene = false;
    bool m_bDragToRenderManager = false;
    bool m_bDragToSceneManager = false;
    bool m_bFuzzyDrag = false;
    bool m_bDisplayUsed = false;
    bool m_bBigIcon = true;
    bool m_bSmallIcon = false;
    bool m_bReport = false;
    bool m_bAdvanceSetting = false;
    bool m_bSceneDirty = false;
    MaterialEditMode m_editMode = MaterialAdd;
    std::string m_oldLabel;
    bool m_bRemindUnused = true;
    bool m_bRemindInUse = true;
    bool m_bSelectedInUse = false;
    bool m_reminderAnswer = false;
    bool m_bPickerMode = false;
    int m_pickedId = -1;
    int m_fallbackId = -1;
    bool m_bDragging = false;
    int m_dragItem = -1;

    // Label editing (the list's own editor): begin keeps the old text, end decides the rename.
    void BeginLabelEdit(int item);
    void EndLabelEdit(int item, int id, const QString& text);
    // A drag of item begins (only when a drag flag allows it) and ends.
    bool CanStartDrag() const;
    void DragStarted(int item);
    void DragFinished();

protected:
    bool OnInitDialog() override;
    std::map<int, QWidget*> CreateCustomControls(QWidget* client) override;
    QMenuBar* CreateMenuBar() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;
    void OnClientResized(QSize newSize, bool minimised) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadFlags();
    void SaveFlags();
    void ApplyTitle();
    void DecidePickerMode();
    void SetListView(ListView view);
    void SetAllColumnWidths(int width);
    int ListClientWidth() const;
    void UpdateDragState();
    void SwitchView(int commandId);
    void ToggleFilter();
    void UpdateSceneCommand();
    void ScenePrompt();
    void SceneFollowUp();
    void ShowContextMenu(QAbstractItemView* view, const QPoint& pos);
    void OnListDoubleClicked(QAbstractItemView* view, const QPoint& pos);
    bool RunDelete(int item);
    bool RunEditor(int item);
    void SelectMaterialId(int id);
    void PickerEnter();
    // The position in m_library of the material that item shows (its picture index, checked
    // against its id), or -1.
    int LibraryIndexOfItem(int item) const;
    int ItemOfMaterialId(int id) const;
    bool LibraryMatchesPictures() const;
    void RenameInPlace(int item, const std::string& newName);

    MaterialListModel* m_model = nullptr;
    QWidget* m_listBox = nullptr;  // control 10012: holds the views
    MaterialIconView* m_iconView = nullptr;
    MaterialReportView* m_reportView = nullptr;
    QItemSelectionModel* m_selection = nullptr;
    ListView m_view = BigIcons;
    MaterialPickRequest m_owner;
    bool m_haveRequest = false;
    bool m_reloading = false;
    bool m_reloadAgain = false;
    int m_editingItem = -1;
    bool m_destroying = false;
};
