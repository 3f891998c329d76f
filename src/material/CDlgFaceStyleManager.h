// The material/texture manager: the host's material library as big icons, small icons or a
// report; also the modal material picker of the scene and scheme managers. The window holds the
// controls and wires each menu entry and control to one MaterialCommands method; the list's
// contents come from its MaterialListLoader, which the commands reach through a
// MaterialListAdapter.
#pragma once

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "controls/ClxDialog.h"
#include "frame/ModuleState.h"
#include "material/MaterialCommands.h"
#include "material/MaterialListAdapter.h"
#include "material/MaterialListLoader.h"
#include "material/MaterialManagerUi.h"
#include "material/MaterialPickerOwner.h"
#include "platform/ImageList.h"
#include "qorvexa/SceneHost.h"

class QAbstractItemView;
class QItemSelectionModel;
class QProgressDialog;
class MaterialListModel;
class MaterialIconView;
class MaterialReportView;
struct MenuEntry;
enum class MenuKey;

class CDlgFaceStyleManager : public ClxDialog, private IMaterialManagerUi {
    Q_OBJECT
public:
    // Without a request the owner's class alone decides whether the window is a picker.
    explicit CDlgFaceStyleManager(QWidget* owner = nullptr);
    // A picker for owner, opened with what the owner hands over.
    CDlgFaceStyleManager(QWidget* owner, const MaterialPickRequest& request);
    ~CDlgFaceStyleManager() override;

    // The modeless window in the material slot (see SlotInstance).
    static CDlgFaceStyleManager* Instance(bool close, bool peek, QWidget* parent);
    // id = -1, then the id of the library's first material; the host's answer.
    static bool FirstMaterialId(int& id);

    MaterialCommands& Commands() { return m_commands; }
    const MaterialCommands& Commands() const { return m_commands; }
    // The picker's results so far.
    MaterialPickResult PickResult() const { return m_commands.PickResult(); }

    // The list, both image lists and the library afresh from the host.
    void ReloadMaterialList() { m_commands.ReloadList(); }
    // An undo or redo changed the library (see MaterialCommands::AfterHistoryStep).
    void FollowHistoryStep(bool updateWhenAuto, bool sceneUses)
    {
        m_commands.AfterHistoryStep(updateWhenAuto, sceneUses);
    }
    // Columns 1-4 of item from the file at path (left as they are when it cannot be opened).
    void FillReportColumns(int item, const std::string& path) { m_loader.FillReportColumns(item, path); }
    // A menu-bar or context-menu command.
    void OnCommand(int id);

    intptr_t OnModuleMessage(unsigned message, const ModulePayload& payload) override;

    // The list the user sees now (its objectName is "10012"), and the model every view shares.
    QAbstractItemView* CurrentView() const;
    // What the list shows beneath its pictures: a texture with alpha is drawn over it.
    QRgb ThumbnailBackground() const;
    MaterialListModel* ListModel() const { return m_loader.Model(); }
    MaterialView CurrentListView() const { return m_view; }
    std::vector<int> SelectedItems() const { return m_listAccess.SelectedItems(); }  // ascending
    int FirstSelectedItem() const;                                                   // -1 without a selection
    // Picture i of the big (100 x 100) and small (32 x 32) lists belongs to material i.
    const CImageList& BigImages() const { return m_loader.BigImages(); }
    const CImageList& SmallImages() const { return m_loader.SmallImages(); }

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
    // --- IMaterialManagerUi ---
    int Message(const std::string& text, MessageCaption caption, MessageButtons buttons,
                MessageIcon icon) override;
    MaterialEditorResult RunEditor(const MaterialEditorRequest& request) override;
    DeleteReminderAnswer RunDeleteReminder(bool inUse) override;
    void ClosePickerLater() override;
    bool Progress(int done, int total) override;
    void ProgressEnd() override;
    void ShowWhereUsed(const UsageKey& key) override;
    // A progress dialog of this window over total steps, shown at once.
    QProgressDialog* NewProgressDialog(const char* label, int total);
    // The loader's progress through a long reload.
    void ShowLoadProgress(int shown, int total);
    void EndLoadProgress();
    // Files dragged from the file manager onto the list; true when the event was handled.
    bool FileDragEvent(QEvent* event);
    void AddDroppedFiles(const std::vector<std::string>& paths);

    void LoadFlags();
    void SaveFlags();
    void ApplyTitle();
    void DecidePickerMode();
    void SetListView(MaterialView view);
    void SetAllColumnWidths(int width);
    int ListClientWidth() const;
    void UpdateDragState();
    void SwitchView(int commandId);
    // The label editor of the list closed on row holding text.
    void EndLabelEdit(int row, int id, const QString& text);
    bool IsContextEntryShown(const MenuEntry& entry, bool onSelected) const;
    void ShowContextMenu(QAbstractItemView* view, const QPoint& pos);
    void OnKey(MenuKey key);
    void OnListDoubleClicked(QAbstractItemView* view, const QPoint& pos);
    void SelectMaterialId(int id);
    int ItemOfMaterialId(int id) const;

    MaterialListLoader m_loader{ModuleHost(), [this] { return ThumbnailBackground(); }};
    MaterialListAdapter m_listAccess{m_loader, [this] { return CurrentView(); }};
    MaterialCommands m_commands{ModuleHost(), m_listAccess, *this};
    static constexpr int kBigIconSize = 100;
    static constexpr int kSmallIconSize = 32;
    static constexpr int kSmallItemMaxWidth = 220;  // pixels: picture and label of a small icon
    bool m_advanceSetting = false;                  // the advanced menu entries exist
    MaterialPickRequest m_request;
    bool m_haveRequest = false;
    QWidget* m_listBox = nullptr;  // control 10012: holds the views
    MaterialIconView* m_iconView = nullptr;
    MaterialReportView* m_reportView = nullptr;
    QItemSelectionModel* m_selection = nullptr;
    MaterialView m_view = MaterialView::BigIcons;
    bool m_destroying = false;
    int m_usageListener = 0;
    QPointer<QProgressDialog> m_progress;      // of the files being added
    QPointer<QProgressDialog> m_loadProgress;  // of a long reload
};
