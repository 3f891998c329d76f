// The scene manager's material commands: giving a model type another material (by menu, or by
// a material dropped from the material manager) and editing a node's material.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

#include "SceneResources.h"
#include "controls/CStateTreeCtrl.h"
#include "frame/ModuleMessages.h"
#include "frame/ModuleState.h"
#include "frame/WindowSlots.h"
#include "material/MaterialPickerOwner.h"
#include "material/CDlgObjectSetting_Material.h"
#include "material/MaterialDropTarget.h"
#include "material/MaterialListModel.h"
#include "material/MaterialRecordOps.h"
#include "platform/GbkText.h"
#include "platform/MessageBox.h"
#include "platform/ResourceSwitch.h"
#include "scene/CDlgMltChangeReminder.h"
#include "scene/CDlgSceneManager.h"
#include "scene/SceneLabels.h"
#include "scene/SceneUsingNodes.h"

namespace {
// The tree's items as the node list walks them.
class ItemTree {
public:
    using Node = QTreeWidgetItem*;
    explicit ItemTree(const CDlgSceneManager& window) : m_window(window) {}
    std::string Name(Node n) const { return m_window.GetItemNodeName(n); }
    int ChildCount(Node n) const { return n->childCount(); }
    Node Child(Node n, int i) const { return n->child(i); }

private:
    const CDlgSceneManager& m_window;
};

// Turns a name into the record's id, which is not its index in the library; -1 when no record has
// that name.
int MaterialIdByName(const std::vector<MaterialRecord>& library, const std::string& name)
{
    const int index = FindMaterialByName(library, name);
    return index < 0 ? -1 : library[static_cast<size_t>(index)].m_nId;
}

void Tell(CDlgSceneManager* self, const std::string& text) { ShowMessageBox(self, text); }
}  // namespace

// Gives the item's pair of scheme and model type another material, which affects the other nodes
// with the same pair too. An id of -1 means the picker asks for the material; a drop passes the
// id. The order matters: check the node, copy its strings, list the affected nodes, confirm, pick,
// write to the host, then notify the windows.
void CDlgSceneManager::AssignNodeMaterial(QTreeWidgetItem* treeItem, int materialId)
{
    CSceneTreeItem* item = SceneItem(treeItem);
    if (!item || !item->m_data.node) {
        Tell(this, "没有选择任何节点！");
        return;
    }
    SceneHost* host = GetSceneHost();
    if (!host) return;
    if (item->m_data.node->kind != ModelNode) {
        Tell(this, "此节点不是模型节点");
        return;
    }
    if (FetchNodeInfo(item->m_data.node).material.empty()) {
        Tell(this, "没有材质，无法进行设置");
        return;
    }
    // The dialogs below run nested loops in which the tree may be rebuilt: only copies are used
    // after them.
    const std::string scheme = item->m_data.scheme;
    const std::string modelType = item->m_data.modelType;
    std::vector<MaterialRecord> library;
    host->GetMaterialLibrary(&library, 0);
    const int currentId = MaterialIdByName(library, item->m_data.material);
    // The test for -1 is needed because currentId is also -1 when the material's name is not in
    // the library; without it, a call that wants the picker would then be refused as already
    // applied.
    if (materialId != -1 && materialId == currentId) {
        Tell(this, "节点已经应用了此材质！");
        return;
    }

    if (m_tree->topLevelItemCount() > 0) {
        ItemTree tree(*this);
        m_usingNodes = CollectUsingNodePaths(tree, m_tree->topLevelItem(0), [&](QTreeWidgetItem* node) {
            const CSceneTreeItem* s = SceneItem(node);
            return s && IsSameSchemeModel(scheme, modelType, s->m_data.scheme, s->m_data.modelType);
        });
    } else {
        // Without this, the reminder would show the nodes of an earlier assignment.
        m_usingNodes.clear();
    }

    if (m_bRemindChange) {
        CResourceSwitch resources;
        CDlgMltChangeReminder reminder(this);
        reminder.m_lines = m_usingNodes;
        reminder.m_prompt = "以上节点都使用了此模型类型，修改材质会影响这些节点，确认修改吗？";
        reminder.m_title = "模型节点列表";
        reminder.DoModal();
        // Stored before the confirmation is tested, so the tick for no more reminders counts even
        // when this change is declined.
        m_bRemindChange = reminder.m_bNoRemind == 0;
        if (!reminder.m_bConfirmed) return;
    }

    if (materialId == -1) {
        m_nPickMaterialId = currentId;
        materialId = RunMaterialPicker(this, MakePickRequest(this, m_nPickMaterialId)).pickedId;
        if (materialId == -1) return;
    }
    // The picker can return the material already in use, which the earlier check could not know;
    // nothing is written then.
    if (materialId == currentId) return;

    // Indexing adds an empty entry when the window's copy lacks the scheme; the type is then not
    // found in it and goes through AddSchemeModel.
    SchemeEntry& entry = m_schemes[scheme];
    if (entry.m_modelMaterials.find(modelType) == entry.m_modelMaterials.end())
        host->AddSchemeModel(scheme, modelType, materialId, 0);
    else
        host->SetSchemeModelMaterial(scheme, modelType, materialId, 0);
    m_changedTypes.insert({scheme, modelType});

    // A material added while the picker was open is not in the library read before it.
    int index = FindMaterialIndexById(library, materialId);
    if (index < 0 && host->GetMaterialLibrary(&library, 0)) index = FindMaterialIndexById(library, materialId);
    // Stays empty when neither read of the library has the id; the notice is sent all the same.
    const std::string newName = index < 0 ? std::string() : library[static_cast<size_t>(index)].m_strName;

    MaterialAssignment change{scheme, modelType, modelType, newName};
    // The message carries the address of a local, so a receiver must copy whatever it keeps beyond
    // the call.
    SendModuleMessage(this, WM_TYPE_MATERIAL_CHANGED, reinterpret_cast<uintptr_t>(&change), 0);
    if (CModuleDialog* schemes = SlotWindow(WindowSlot::SchemeManager)) SendModuleMessage(schemes, WM_RELOAD_SCHEMES);
}

// Runs the material editor on the node's material and notifies the windows only if the record
// comes back different. Scheme and model type are copied first, because the item may be gone after
// the editor's nested loop.
void CDlgSceneManager::EditNodeMaterial(QTreeWidgetItem* treeItem)
{
    CSceneTreeItem* item = SceneItem(treeItem);
    SceneHost* host = GetSceneHost();
    if (!item || !item->m_data.node || !host) return;
    const std::string scheme = item->m_data.scheme;
    const std::string modelType = item->m_data.modelType;
    std::vector<MaterialRecord> library;
    host->GetMaterialLibrary(&library, 0);
    const int id = MaterialIdByName(library, item->m_data.material);
    MaterialRecord before;
    FindMaterialById(id, &before);

    MaterialRecord after;
    {
        CResourceSwitch resources;
        CDlgObjectSetting_Material editor(id, this);
        editor.DoModal();
        // Copied out before the end of the block destroys the editor.
        after = editor.m_material;
    }
    if (after == before) return;

    MaterialAssignment change{scheme, modelType, modelType, after.m_strName};
    SendModuleMessage(this, WM_TYPE_MATERIAL_CHANGED, reinterpret_cast<uintptr_t>(&change), 0);
    if (CModuleDialog* schemes = SlotWindow(WindowSlot::SchemeManager)) SendModuleMessage(schemes, WM_RELOAD_SCHEMES);
    // An edit changes a library record and not just an assignment, so the material list is
    // reloaded as well.
    if (CModuleDialog* materials = SlotWindow(WindowSlot::MaterialManager))
        SendModuleMessage(materials, WM_RELOAD_MATERIAL_LIST);
}

// Serves both as the test for accepting a drag at a point and as the lookup of the item a drop
// changes, so the two agree. Null when the point misses the item's state image, picture and label.
CSceneTreeItem* CDlgSceneManager::DropTargetAt(const QPoint& viewportPos) const
{
    if (m_bNoData) return nullptr;
    StateTreeHit hit;
    CSceneTreeItem* item = SceneItem(m_tree->HitTest(viewportPos, &hit));
    const bool onItem = hit == StateTreeHit::StateImage || hit == StateTreeHit::Picture || hit == StateTreeHit::Label;
    return onItem && item && item->m_data.node ? item : nullptr;
}

bool CDlgSceneManager::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_tree || watched != m_tree->viewport()) return ClxDialog::eventFilter(watched, event);
    const bool handled = HandleMaterialDragEvent(
        event, [this](const QPoint& pos) { return DropTargetAt(pos) != nullptr; },
        [this](const QPoint& pos, int id) {
            // The assignment opens dialogs: it runs once the drag has let go of the mouse.
            CSceneTreeItem* target = DropTargetAt(pos);
            const std::string path = GetItemPath(target);
            const unsigned generation = m_treeGeneration;
            // The tree may be rebuilt before this runs, leaving target dangling, so the path and
            // generation go along to check it. With this as context, Qt drops the call if the
            // window is destroyed first.
            QTimer::singleShot(0, this, [this, target, path, generation, id] {
                if (CSceneTreeItem* item = ItemAfterNestedLoop(target, path, generation))
                    AssignNodeMaterial(item, id);
            });
        });
    return handled || ClxDialog::eventFilter(watched, event);
}
