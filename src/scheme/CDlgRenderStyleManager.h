// The material scheme manager "配材方案管理器": the schemes of the host as a two-level tree of
// schemes and their model types. Modeless single instance through its slot; run modally with a
// scene manager as owner it is that window's scheme picker ("设置节点的配材方案").
#pragma once

#include <memory>

#include "controls/ClxDialog.h"
#include "platform/ImageList.h"
#include "scheme/SchemeCommands.h"
#include "scheme/SchemeManagerUi.h"
#include "scheme/SchemePickerOwner.h"

class CSchemeTreeWidget;
enum class MenuKey;
class QTreeWidgetItem;
class SchemeTreeAdapter;

class CDlgRenderStyleManager : public ClxDialog, private ISchemeManagerUi {
    Q_OBJECT
public:
    // A scene manager as owner makes this window its picker, showing what request asks for.
    explicit CDlgRenderStyleManager(QWidget* owner = nullptr, SchemePickerRequest request = {});
    ~CDlgRenderStyleManager() override;

    // The module's single instance (its slot): peek, close, or create once and show.
    static CDlgRenderStyleManager* Instance(bool close, bool peek, QWidget* parent);

    bool BuildSchemeTree();
    // What a picker hands back to its scene manager once it has closed.
    SchemePickerResult PickerResult() const;
    // A material dropped from the material manager onto an item of this tree.
    bool ApplyDroppedMaterial(QTreeWidgetItem* item, int materialId);
    // The item of this tree under a global point when that point lies on its picture or label.
    QTreeWidgetItem* ItemAtGlobal(const QPoint& globalPos) const;
    // A step of the module's history was undone or redone (changed: the host took a change of
    // the schemes): the tree shows the host's schemes again, once no command or label edit runs.
    void FollowHistoryStep(bool changed);

    CSchemeTreeWidget* Tree() const { return m_tree; }
    SchemeCommands& Commands() { return *m_commands; }
    const SchemeCommands& Commands() const { return *m_commands; }

    intptr_t OnModuleMessage(unsigned message, const ModulePayload& payload) override;

protected:
    bool OnInitDialog() override;
    std::map<int, QWidget*> CreateCustomControls(QWidget* client) override;
    QMenuBar* CreateMenuBar() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    // Materials dragged from the material manager are taken over the tree's items.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An entry of the menu bar or the context menu: its toggle or its command.
    void OnCommand(int id);
    void OnContextMenu(QTreeWidgetItem* item, const QPoint& globalPos);
    void OnKey(MenuKey key);
    void OnLabelEditEnded(QTreeWidgetItem* item, const QString& text);
    void CloseWindow();
    void EnterPickerMode(QWidget* owner);
    void RunDeferredReload();

    // ISchemeManagerUi
    void Inform(const std::string& text) override;
    bool Confirm(const std::string& text, bool emptyCaption) override;
    int PickMaterial() override;
    MaterialRecord EditMaterial(int materialId) override;
    void NotifyTypeMaterialChanged(const MaterialAssignment& change) override;
    void ReloadOtherSchemeManager() override;
    void ReloadMaterialList() override;
    void ShowWhereUsed(const UsageKey& key) override;

    // A command is running: a reload that arrives meanwhile waits for its end (the command holds
    // items of the tree, and a label edit would lose its editor).
    class BusyScope;
    int m_nBusy = 0;
    bool m_bReloadPending = false;

    SchemePickerRequest m_request;
    CSchemeTreeWidget* m_tree = nullptr;
    CImageList m_images;
    std::unique_ptr<SchemeTreeAdapter> m_adapter;
    std::unique_ptr<SchemeCommands> m_commands;
};
