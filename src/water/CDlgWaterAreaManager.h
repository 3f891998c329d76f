// The water area manager: one tree of the scene's water styles and the water models that use
// them, with the commands that add, copy, rename, delete and tune styles, give models another
// style and locate models. The data lives in the host; the window keeps copies and rebuilds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "controls/ClxDialog.h"
#include "frame/SceneWatcher.h"
#include "platform/ImageList.h"
#include "water/WaterAreaModel.h"

class CWaterTree;
class QTreeWidget;
class QTreeWidgetItem;

class CDlgWaterAreaManager : public ClxDialog, public WaterAreaModel, public ISceneFollower {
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

    // The commands: true when finished, cancelled or refused with a message of their own.
    bool OnAddStyle();
    bool OnCopyStyle();
    bool OnDeleteStyle();
    bool OnRenameStyle();
    bool OnChangeStyle();
    bool OnLocate();
    bool OnUpdateScene();
    bool OnClearBoundingBoxes();
    bool OnModifyParameters(bool live);
    // A command chosen in the menu bar or the context menu; a failure shows that menu's message.
    void OnMenuCommand(int id);
    void OnContextCommand(int id);

    std::vector<QorVexa::ID> m_boxedNodes;
    uint8_t m_bRenameArmed = 0;
    uint8_t m_bRemindBeforeEdit = 1;

protected:
    bool OnInitDialog() override;
    QMenuBar* CreateMenuBar() override;
    std::map<int, QWidget*> CreateCustomControls(QWidget* client) override;
    void OnClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsMenuChecked(int id) const;
    void LoadMenuSettings();
    void SaveMenuSettings();
    void UpdateEditMenu();
    QTreeWidgetItem* SelectedItem() const;
    QTreeWidgetItem* ItemUnderPointer() const;
    static int KindOf(const QTreeWidgetItem* item);
    bool StyleOfItem(QTreeWidgetItem* item, std::string* style) const;
    QTreeWidgetItem* MakeItem(const std::string& label, WaterItemKind kind, int image) const;
    void OnRightClick(const QPoint& pos);
    bool OnDoubleClick(const QPoint& pos);
    bool CanBeginLabelEdit(QTreeWidgetItem* item);
    void OnLabelEditEnded(QTreeWidgetItem* item, const std::string& newText);
    bool RunCommand(int id, bool* known);

    CWaterTree* m_tree = nullptr;
    CImageList m_images;
    QIcon m_icons[4];
    int m_rebuildDepth = 0;
};
