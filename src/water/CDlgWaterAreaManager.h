// The water area manager: one tree of the scene's water styles and the water models that use
// them, with the commands that add, copy, rename, delete and tune styles, give models another
// style and locate models. The data lives in the host; the window keeps copies and rebuilds.
#pragma once

#include <memory>
#include <string>

#include "controls/ClxDialog.h"
#include "frame/SceneWatcher.h"
#include "platform/ImageList.h"
#include "water/WaterAreaModel.h"
#include "water/WaterManagerUi.h"

class CWaterTree;
enum class MenuKey;
class QTreeWidget;
class QTreeWidgetItem;
class WaterCommands;
class WaterTreeAdapter;

class CDlgWaterAreaManager : public ClxDialog, public ISceneFollower, private IWaterManagerUi {
    Q_OBJECT
public:
    CDlgWaterAreaManager();
    ~CDlgWaterAreaManager() override;

    // The module's water manager slot: peek, close (hide and delete), or create once and show.
    static CDlgWaterAreaManager* Instance(bool close, bool peek, QWidget* parent);

    void RebuildTree() override;
    bool GetAdjustingStyleName(std::string* name) const;
    bool StyleNameFromItem(QTreeWidgetItem* item, std::string* name) const;
    bool ModelNameFromItem(QTreeWidgetItem* item, std::string* name) const;
    QTreeWidget* Tree() const;
    const WaterAreaModel& Model() const { return m_model; }
    WaterCommands& Commands() const { return *m_commands; }

    // A command chosen in the menu bar or the context menu; a failure shows that menu's message.
    void OnMenuCommand(int id);
    void OnContextCommand(int id);

protected:
    bool OnInitDialog() override;
    QMenuBar* CreateMenuBar() override;
    std::map<int, QWidget*> CreateCustomControls(QWidget* client) override;
    void OnClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // IWaterManagerUi
    void Inform(const std::string& text) override;
    bool IsMenuChecked(int id) const override;
    WaterNameAnswer AskName(const WaterNameRequest& request) override;
    WaterReminderAnswer Remind(const WaterReminderRequest& request) override;
    int EditParameters(const std::string& style, const std::string& title) override;
    bool LiveWindowOpen() const override;
    bool LiveStyle(std::string* style) const override;
    void BringLiveWindowToFront() override;
    void OpenLiveWindow(const std::string& style, const std::string& title) override;
    void ShowWhereUsed(const UsageKey& key) override;

    void LoadMenuSettings();
    void SaveMenuSettings();
    void UpdateEditMenu();
    QTreeWidgetItem* MakeItem(const std::string& label, WaterItemKind kind, int image) const;
    void OnRightClick(const QPoint& pos);
    void OnKey(MenuKey key);
    bool OnDoubleClick(const QPoint& pos);
    // The toggles of the settings menu; false for any other id.
    bool RunToggle(int id);

    WaterAreaModel m_model;
    CWaterTree* m_tree = nullptr;
    std::unique_ptr<WaterTreeAdapter> m_treeAccess;
    std::unique_ptr<WaterCommands> m_commands;
    CImageList m_images;
    QIcon m_icons[4];
    int m_rebuildDepth = 0;
};
