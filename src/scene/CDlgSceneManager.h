// The scene resource manager "场景资源管理器": the host's scene as one tree of nodes, labelled
// with their names and, as chosen, their scheme, model type and material; a category search;
// locating nodes in the 3D view, hiding them through their check boxes, and following the
// changes the other windows report. The rules live in SceneCommands; this window wires its
// controls to them and runs the dialogs they ask for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/ClxDialog.h"
#include "platform/ImageList.h"
#include "qorvexa/SceneHost.h"
#include "scene/SceneCommands.h"
#include "scene/SceneManagerUi.h"

class CStateTreeCtrl;
class ClxComboBox;
class SceneTreeAdapter;

class CDlgSceneManager : public ClxDialog, private ISceneManagerUi {
    Q_OBJECT
public:
    CDlgSceneManager();
    ~CDlgSceneManager() override;

    // The scene manager's slot: peek returns the window (may be null); close hides, destroys and
    // empties the slot; otherwise the window is created once with parent and shown.
    static CDlgSceneManager* Instance(bool close, bool peek, QWidget* parent);

    intptr_t OnModuleMessage(unsigned message, const ModulePayload& payload) override;

    CStateTreeCtrl* Tree() const { return m_tree; }
    // The tree control as the commands see it: the items of both are the same.
    const SceneTreeAdapter& TreeAccess() const { return *m_adapter; }
    SceneCommands& Commands() { return *m_commands; }
    const SceneCommands& Commands() const { return *m_commands; }

protected:
    bool OnInitDialog() override;
    std::map<int, QWidget*> CreateCustomControls(QWidget* client) override;
    QMenuBar* CreateMenuBar() override;
    void OnClose() override;
    void OnOK() override;
    // Materials dragged from the material manager are dropped on the tree's items.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadControls();
    void WriteControls();
    void LoadPictures();
    void ConnectMenuBar();

    void OnCommand(int id);
    void UpdateMenuStates();
    void OnCategorySearchClicked();
    void OnQueryClicked();
    void OnSearchFieldQuery();
    void OnTreeCheckChanged(const QModelIndex& item, int checked);
    void OnTreeRightClicked(const QPoint& pos);
    void OnTreeDoubleClicked(const QPoint& pos);
    void OnSceneChanged();
    // The item under a viewport point when the point is on its picture, label or check box and
    // commands act on it; null otherwise.
    SceneItem CommandTargetAt(const QPoint& viewportPos) const;

    // ISceneManagerUi
    void Inform(const std::string& text) override;
    ReminderAnswer RemindNodes(const ReminderRequest& request) override;
    int PickMaterial(int preselectId) override;
    MaterialRecord EditMaterial(int materialId) override;
    SchemePickerResult PickScheme(const SchemePickerRequest& request) override;
    void NotifyTypeMaterialChanged(const MaterialAssignment& change) override;
    void ReloadSchemeManager() override;
    void ReloadMaterialList() override;
    void ShowWhereUsedBar(const std::string& text, const std::vector<QorVexa::ID>& nodes) override;

    // A check mark of the settings menu, stored under key, and the commands' setting it shows.
    struct SwitchSetting {
        const char* key;
        int commandId;
        bool (SceneCommands::*isOn)() const;
        void (SceneCommands::*set)(bool);
        bool relabels;  // the labels show it
    };
    static const SwitchSetting kSwitchSettings[];

    CStateTreeCtrl* m_tree = nullptr;
    ClxComboBox* m_combo = nullptr;
    CImageList m_images;
    bool m_bCategorySearch = false;
    std::string m_strSearch;
    // The last query run from the search field, and the tree it made.
    std::string m_fieldQueryText;
    unsigned m_fieldQueryGeneration = ~0u;
    // The adapter's items point into the scene the commands hold: the adapter goes first.
    std::unique_ptr<SceneCommands> m_commands;
    std::unique_ptr<SceneTreeAdapter> m_adapter;
    class WhereUsedBar* m_whereUsedBar = nullptr;
};
