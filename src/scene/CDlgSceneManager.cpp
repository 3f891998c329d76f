#include "scene/CDlgSceneManager.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

#include "SceneResources.h"
#include "controls/CStateTreeCtrl.h"
#include "controls/ClxComboBox.h"
#include "frame/ModuleMessages.h"
#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"
#include "frame/Settings.h"
#include "frame/WindowSize.h"
#include "frame/WindowSlots.h"
#include "platform/GbkText.h"
#include "platform/MenuTable.h"
#include "platform/ResourceSwitch.h"
#include "scene/SceneMenuRules.h"
#include "scene/ScenePaths.h"
#include "scene/SceneTreeFilter.h"
#include "scene/SceneTreePlan.h"

namespace {
const AnchorRule kAnchorRules[] = {
    {IDC_SCENE_SEARCH, StretchWidth, 100},
    {IDC_SCENE_TREE, StretchBoth, 100},
    {IDC_SCENE_QUERY, MoveHorizontal, 100},
};

const WindowSlotRegistrar g_registrar(WindowSlot::SceneManager,
                                      [] { return static_cast<CModuleDialog*>(new CDlgSceneManager); });

// The tree's items as FindNodeByPath walks them.
class ItemPathTree {
public:
    using Node = QTreeWidgetItem*;
    explicit ItemPathTree(const CDlgSceneManager& window) : m_window(window) {}
    std::string Name(Node n) const { return m_window.GetItemNodeName(n); }
    int ChildCount(Node n) const { return n->childCount(); }
    Node Child(Node n, int i) const { return n->child(i); }

private:
    const CDlgSceneManager& m_window;
};
}  // namespace

// Settings kept as check marks of the Settings menu, in the order they are read and written.
const CDlgSceneManager::SwitchSetting CDlgSceneManager::kSwitchSettings[] = {
    {"m_bAutoReloadScene", ID_SCENE_AUTO_RELOAD, &CDlgSceneManager::m_bAutoReloadScene},
    {"m_bShowBoundingBox", ID_SCENE_SHOW_BOUNDING_BOX, &CDlgSceneManager::m_bShowBoundingBox},
    {"m_bPostfixRenderStyle", ID_SCENE_POSTFIX_SCHEME, &CDlgSceneManager::m_bPostfixRenderStyle},
    {"m_bPostfixModelType", ID_SCENE_POSTFIX_MODEL_TYPE, &CDlgSceneManager::m_bPostfixModelType},
    {"m_bPostfixMltType", ID_SCENE_POSTFIX_MATERIAL, &CDlgSceneManager::m_bPostfixMltType},
};

const CDlgSceneManager::ContextCommand CDlgSceneManager::kContextCommands[] = {
    {ID_SCENECTX_LOCATE, &CDlgSceneManager::LocateFromContextMenu},
    {ID_SCENECTX_SET_SCHEME, &CDlgSceneManager::SetNodeSchemeFromContextMenu},
    {ID_SCENECTX_ADD_KNOWN_TYPE, &CDlgSceneManager::AddAsKnownTypeFromContextMenu},
    {ID_SCENECTX_ASSIGN_MATERIAL, &CDlgSceneManager::AssignFromContextMenu},
    {ID_SCENECTX_EDIT_MATERIAL, &CDlgSceneManager::EditFromContextMenu},
};

CDlgSceneManager::CDlgSceneManager() : ClxDialog(kSceneManagerDialog, nullptr) {}

CDlgSceneManager::~CDlgSceneManager()
{
    // The items point into m_scene: they go first.
    if (m_tree) m_tree->clear();
}

CDlgSceneManager* CDlgSceneManager::Instance(bool close, bool peek, QWidget* parent)
{
    return TypedSlotInstance<CDlgSceneManager>(WindowSlot::SceneManager, close, peek, parent);
}

std::map<int, QWidget*> CDlgSceneManager::CreateCustomControls(QWidget* client)
{
    m_tree = new CStateTreeCtrl(client);
    m_combo = new ClxComboBox(client);
    return {{IDC_SCENE_TREE, m_tree}, {IDC_SCENE_SEARCH, m_combo}};
}

QMenuBar* CDlgSceneManager::CreateMenuBar() { return BuildMenuBar(kSceneManagerMenu, this); }

bool CDlgSceneManager::OnInitDialog()
{
    ClxDialog::OnInitDialog();
    SceneHost* host = GetSceneHost();
    if (host) host->GetMaterialSchemes(&m_schemes, 0);

    for (int i = 0; i < kScenePictureFileCount; ++i) {
        QImage picture(QString::fromLatin1(kScenePictureFiles[i]));
        if (picture.isNull()) {  // keeps the indexes in place even without the picture
            picture = QImage(16, 16, QImage::Format_RGB32);
            picture.fill(Qt::black);
        }
        m_images.Add(picture, Qt::black);
    }
    m_tree->SetPictureList(&m_images);

    // Every command of the menu bar, and the enabled states computed as each popup drops down.
    if (QMenuBar* bar = MenuBar()) {
        for (QAction* popup : bar->actions()) {
            QMenu* menu = popup->menu();
            if (!menu) continue;
            connect(menu, &QMenu::aboutToShow, this, &CDlgSceneManager::UpdateMenuStates);
            for (QAction* a : menu->actions()) {
                const int id = a->data().toInt();
                if (id) connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
            }
        }
    }

    for (const SwitchSetting& setting : kSwitchSettings) {
        this->*setting.flag = ReadBoolSetting(kSceneSettingsSection, setting.key, "0", true);
        SetMenuChecked(this, setting.commandId, this->*setting.flag);
    }

    RebuildTree(std::string());

    const std::string categories = ReadSetting(kSceneSettingsSection, "Search", kSceneDefaultSearch, true);
    for (const std::string& piece : SplitList(categories, ';')) m_combo->addItem(FromGbk(piece));
    m_combo->setCurrentIndex(-1);  // the list only offers texts; the edit field starts empty
    m_combo->setEditText(QString());

    ReadControls();
    m_combo->setEnabled(m_bCategorySearch);
    if (QWidget* query = Control(IDC_SCENE_QUERY)) query->setEnabled(m_bCategorySearch);
    if (auto* box = qobject_cast<QCheckBox*>(Control(IDC_SCENE_CATEGORY_SEARCH)))
        connect(box, &QCheckBox::clicked, this, &CDlgSceneManager::OnCategorySearchClicked);
    if (auto* query = qobject_cast<QPushButton*>(Control(IDC_SCENE_QUERY)))
        connect(query, &QPushButton::clicked, this, &CDlgSceneManager::OnQueryClicked);
    connect(m_tree, &CStateTreeCtrl::StateTreeCheckChanged, this, &CDlgSceneManager::OnTreeCheckChanged);
    connect(m_tree, &CStateTreeCtrl::StateTreeRightClicked, this, &CDlgSceneManager::OnTreeRightClicked);
    connect(m_tree, &CStateTreeCtrl::StateTreeDoubleClicked, this, &CDlgSceneManager::OnTreeDoubleClicked);
    m_tree->viewport()->setAcceptDrops(true);
    m_tree->viewport()->installEventFilter(this);

    SetMinTrackSizeToClient();
    SetAnchorRules(kAnchorRules, static_cast<int>(sizeof kAnchorRules / sizeof kAnchorRules[0]));
    winId();  // the window and its frame exist now, so the stored outer size is measured whole
    LoadWindowSize(this, kSceneSettingsSection);

    m_bRemindChange = true;
    m_bAdvanced = ReadBoolSetting(kSceneSettingsSection, "AdvanceSetting", "0", true);
    if (!m_bAdvanced) {
        RemoveMenuAction(this, ID_SCENE_AUTO_RELOAD);
        RemoveMenuAction(this, ID_SCENE_SET_SCHEME);
        RemoveMenuAction(this, ID_SCENE_ASSIGN_MATERIAL);
        RemoveMenuAction(this, ID_SCENE_EDIT_MATERIAL);
    }
    RemoveMenuAction(this, ID_SCENE_CASCADE_VISIBILITY);

    // Without data at opening the category search stays off for the window's life.
    if (m_bNoData)
        if (QWidget* box = Control(IDC_SCENE_CATEGORY_SEARCH)) box->setEnabled(false);
    return true;
}

void CDlgSceneManager::OnClose()
{
    SaveWindowSize(this, kSceneSettingsSection);
    for (const SwitchSetting& setting : kSwitchSettings)
        WriteBoolSetting(kSceneSettingsSection, setting.key, this->*setting.flag);
    ClxDialog::OnClose();  // hides the window; the object stays in its slot
}

// Enter (in the search field or the tree) leaves the tool window open; it has no OK button.
void CDlgSceneManager::OnOK() {}

// ---------------------------------------------------------------------------------------------
// The tree

NodeInfo CDlgSceneManager::FetchNodeInfo(const SceneNodeRecord* node) const
{
    NodeInfo info;
    SceneHost* host = GetSceneHost();
    if (host && node && !host->GetNodeInfo(node->id, &info)) info = NodeInfo();
    return info;
}

LabelPostfixes CDlgSceneManager::Postfixes() const
{
    return LabelPostfixes{m_bPostfixRenderStyle, m_bPostfixModelType, m_bPostfixMltType};
}

std::string CDlgSceneManager::BuildNodeLabel(const SceneNodeRecord& node, const NodeInfo& info,
                                             bool showScheme, bool showType, bool showMaterial) const
{
    return ::BuildNodeLabel(node, info, m_schemes, LabelPostfixes{showScheme, showType, showMaterial});
}

int CDlgSceneManager::ChooseNodeImage(const SceneNodeRecord& node, const NodeInfo& info) const
{
    return ::ChooseNodeImage(node, info, m_changedTypes);
}

bool CDlgSceneManager::IsUnknownModelType(const std::string& scheme, const std::string& modelType,
                                          const std::string& material) const
{
    return ::IsUnknownModelType(m_schemes, scheme, modelType, material);
}

void CDlgSceneManager::RebuildTree(const std::string& filter)
{
    ++m_treeGeneration;
    // The new scene is planned in plain data while the old items still stand: labels, pictures,
    // filter and order are settled first, then the tree receives finished child lists.
    SceneNodeRecord scene;
    const SceneSnapshot* snapshot = StartSceneWatcher();
    if (snapshot) scene = snapshot->root;
    const SceneNodeRecord& source = snapshot ? scene : m_scene;
    const bool noData = source.children.empty();
    SceneTreePlan plan;
    if (!noData) {
        const SceneLabelContext context{m_schemes, m_changedTypes, Postfixes()};
        plan = PlanSceneTree(
            source, filter, [this](const SceneNodeRecord& node) { return FetchNodeInfo(&node); }, context);
    }

    // Whatever the build needs exists before the old items go (its buffers and the new top
    // item), so the memory they give back goes straight to the new items.
    std::vector<CSceneTreeItem*> made(plan.items.size(), nullptr);
    std::vector<int> pending;
    pending.reserve(plan.items.size());
    int widest = 0;
    for (const PlannedItem& p : plan.items) widest = std::max(widest, p.childCount);
    QList<QTreeWidgetItem*> children;
    children.reserve(widest);
    // The labels are converted here too, while the old tree stands: made after the clear, each
    // label's small block would take the allocator's slow way through the blocks the old items
    // just gave back, which costs several times the conversion itself.
    std::vector<QString> labels(plan.items.size());
    for (size_t i = 0; i < plan.items.size(); ++i)
        if (plan.items[i].kept) labels[i] = FromGbk(plan.items[i].label);
    auto make = [&plan, &made, &labels](int index) {
        PlannedItem& p = plan.items[static_cast<size_t>(index)];
        auto* item = new CSceneTreeItem;
        item->SetLabelQuiet(std::move(labels[static_cast<size_t>(index)]));
        item->SetPictureQuiet(p.picture);
        item->SetStateQuiet(StateChecked);
        item->m_data.scheme = std::move(p.scheme);
        item->m_data.modelType = std::move(p.modelType);
        item->m_data.material = std::move(p.material);
        item->m_data.node = p.node;
        made[static_cast<size_t>(index)] = item;
        return item;
    };
    CSceneTreeItem* top = nullptr;
    if (noData) {
        top = new CSceneTreeItem;
        top->SetLabelQuiet(FromGbk(kSceneNoDataText));
        top->SetPictureQuiet(PictureNoData);
        top->SetStateQuiet(StateUnchecked);
    } else {
        top = make(0);
    }

    m_tree->clear();
    if (snapshot) std::swap(m_scene, scene);  // the children keep their places; the root is m_scene
    top->m_data.node = &m_scene;
    m_bNoData = noData;

    // First every item, in tree order (so walking the tree walks memory in order, and the new
    // items take up the memory the old ones gave back), then every child list.
    if (!noData) pending.push_back(0);
    while (!pending.empty()) {
        const int index = pending.back();
        pending.pop_back();
        if (index) make(index);
        const PlannedItem& p = plan.items[static_cast<size_t>(index)];
        for (int c = p.firstChild + p.childCount; c-- > p.firstChild;)
            pending.push_back(plan.children[static_cast<size_t>(c)]);
    }
    for (size_t i = 0; i < plan.items.size(); ++i) {
        const PlannedItem& p = plan.items[i];
        if (!p.kept || p.childCount == 0) continue;
        children.clear();
        for (int c = p.firstChild; c < p.firstChild + p.childCount; ++c)
            children.append(made[static_cast<size_t>(plan.children[static_cast<size_t>(c)])]);
        made[i]->addChildren(children);
    }
    m_tree->addTopLevelItem(top);
    for (size_t i = 0; i < plan.items.size(); ++i)
        if (plan.items[i].kept && plan.items[i].expand) made[i]->setExpanded(true);

    if (!m_strReselect.empty())
        if (CSceneTreeItem* item = FindItemByPath(m_strReselect)) m_tree->SelectItem(item);
}

void CDlgSceneManager::RefreshLabels()
{
    if (!m_scene.children.empty()) {
        const LabelPostfixes postfixes = Postfixes();
        for (CSceneTreeItem* item : CollectItems()) {
            const SceneItemData& itemData = item->m_data;
            if (!itemData.node) continue;
            NodeInfo info = FetchNodeInfo(itemData.node);
            info.scheme = itemData.scheme;
            info.modelType = itemData.modelType;
            info.material = itemData.material;
            item->SetLabelQuiet(FromGbk(::BuildNodeLabel(*itemData.node, info, m_schemes, postfixes)));
        }
        m_tree->ItemsChanged();
    }
    WriteControls();
}

void CDlgSceneManager::RefreshImages()
{
    if (m_bNoData) return;  // the no-data item keeps its own picture
    for (CSceneTreeItem* item : CollectItems()) {
        if (!item->m_data.node) continue;
        item->SetPictureQuiet(ChooseNodeImage(*item->m_data.node, FetchNodeInfo(item->m_data.node)));
    }
    m_tree->ItemsChanged();
}

std::string CDlgSceneManager::GetItemNodeName(const QTreeWidgetItem* item) const
{
    const CSceneTreeItem* scene = CSceneTreeItem::Cast(const_cast<QTreeWidgetItem*>(item));
    if (!scene || !scene->m_data.node) return std::string();
    static const NodeInfo noInfo;
    return BuildNodeLabel(*scene->m_data.node, noInfo, false, false, false);
}

std::string CDlgSceneManager::GetItemPath(const QTreeWidgetItem* item) const
{
    std::vector<std::string> names;
    for (const QTreeWidgetItem* i = item; i; i = i->parent()) names.push_back(GetItemNodeName(i));
    std::reverse(names.begin(), names.end());
    return JoinItemPath(names);
}

CSceneTreeItem* CDlgSceneManager::FindItemByPath(const std::string& path) const
{
    if (m_tree->topLevelItemCount() == 0) return nullptr;
    ItemPathTree tree(*this);
    return CSceneTreeItem::Cast(FindNodeByPath(tree, m_tree->topLevelItem(0), path));
}

std::vector<CSceneTreeItem*> CDlgSceneManager::CollectItems() const
{
    std::vector<CSceneTreeItem*> items;
    struct Frame {
        QTreeWidgetItem* item;
        int next;
    };
    std::vector<Frame> stack;
    for (int t = 0; t < m_tree->topLevelItemCount(); ++t) {
        stack.push_back(Frame{m_tree->topLevelItem(t), 0});
        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.next < f.item->childCount()) {
                QTreeWidgetItem* child = f.item->child(f.next++);
                stack.push_back(Frame{child, 0});
                continue;
            }
            if (CSceneTreeItem* scene = CSceneTreeItem::Cast(f.item)) items.push_back(scene);
            stack.pop_back();
        }
    }
    return items;
}

CSceneTreeItem* CDlgSceneManager::SelectedSceneItem() const
{
    return CSceneTreeItem::Cast(m_tree->SelectedItem());
}

void CDlgSceneManager::ReadControls()
{
    if (auto* box = qobject_cast<QCheckBox*>(Control(IDC_SCENE_CATEGORY_SEARCH)))
        m_bCategorySearch = box->isChecked();
    m_strSearch = ToGbk(m_combo->currentText());
}

void CDlgSceneManager::WriteControls()
{
    if (auto* box = qobject_cast<QCheckBox*>(Control(IDC_SCENE_CATEGORY_SEARCH)))
        box->setChecked(m_bCategorySearch);
    m_combo->setEditText(FromGbk(m_strSearch));
}

// ---------------------------------------------------------------------------------------------
// Menus and controls

void CDlgSceneManager::OnCommand(int id)
{
    switch (id) {
    case ID_SCENE_AUTO_RELOAD: m_bAutoReloadScene = ToggleMenuCheck(this, id); break;
    case ID_SCENE_SHOW_BOUNDING_BOX: m_bShowBoundingBox = ToggleMenuCheck(this, id); break;
    case ID_SCENE_POSTFIX_SCHEME:
        m_bPostfixRenderStyle = ToggleMenuCheck(this, id);
        RefreshLabels();
        break;
    case ID_SCENE_POSTFIX_MODEL_TYPE:
        m_bPostfixModelType = ToggleMenuCheck(this, id);
        RefreshLabels();
        break;
    case ID_SCENE_POSTFIX_MATERIAL:
        m_bPostfixMltType = ToggleMenuCheck(this, id);
        RefreshLabels();
        break;
    case ID_SCENE_LOCATE: {
        CSceneTreeItem* item = SelectedSceneItem();
        const SceneSelectionState state{m_bNoData, item != nullptr,
                                        item && item->m_data.node ? item->m_data.node->kind : -1};
        if (IsSceneMenuCommandEnabled(id, state)) LocateNode(item, false);
        break;
    }
    case ID_SCENE_SET_SCHEME: SetNodeScheme(SelectedSceneItem()); break;
    case ID_SCENE_UPDATE: UpdateScene(); break;
    case ID_SCENE_CLEAR_BOXES: ClearBoundingBoxes(); break;
    case ID_SCENE_ASSIGN_MATERIAL: AssignNodeMaterial(SelectedSceneItem(), -1); break;
    case ID_SCENE_EDIT_MATERIAL: {
        CSceneTreeItem* item = SelectedSceneItem();
        const SceneSelectionState state{m_bNoData, item != nullptr,
                                        item && item->m_data.node ? item->m_data.node->kind : -1};
        if (IsSceneMenuCommandEnabled(id, state)) EditNodeMaterial(item);
        break;
    }
    default: break;
    }
}

void CDlgSceneManager::UpdateMenuStates()
{
    CSceneTreeItem* item = SelectedSceneItem();
    const SceneSelectionState state{m_bNoData, item != nullptr,
                                    item && item->m_data.node ? item->m_data.node->kind : -1};
    for (int id : {ID_SCENE_LOCATE, ID_SCENE_SET_SCHEME, ID_SCENE_ASSIGN_MATERIAL, ID_SCENE_EDIT_MATERIAL})
        SetMenuEnabled(this, id, IsSceneMenuCommandEnabled(id, state));
}

void CDlgSceneManager::OnCategorySearchClicked()
{
    ReadControls();
    QWidget* query = Control(IDC_SCENE_QUERY);
    if (!m_bCategorySearch) {
        m_combo->setEnabled(false);
        if (query) query->setEnabled(false);
        RebuildTree(std::string());
    } else {
        m_combo->setEnabled(true);
        if (query) query->setEnabled(true);
    }
}

void CDlgSceneManager::OnQueryClicked()
{
    ReadControls();
    if (m_bCategorySearch) RebuildTree(m_strSearch);
}

// ---------------------------------------------------------------------------------------------
// Commands

void CDlgSceneManager::LocateNode(QTreeWidgetItem* treeItem, bool testResults)
{
    CSceneTreeItem* item = SceneItem(treeItem);
    if (!item || !item->m_data.node) return;
    SceneHost* host = GetSceneHost();
    if (!host) return;
    const QorVexa::ID id = item->m_data.node->id;
    const bool centred = host->CenterOnNode(id, 0.0);
    if (testResults && !centred) return;
    if (m_bShowBoundingBox) {
        const bool shown = host->ShowBoundingBox(id, 1);
        if (!testResults || shown) m_boxedNodes.push_back(id);
    } else {
        host->ShowBoundingBox(id, 0);
    }
}

void CDlgSceneManager::ClearBoundingBoxes()
{
    if (SceneHost* host = GetSceneHost())
        for (const QorVexa::ID& id : m_boxedNodes) host->ShowBoundingBox(id, 0);
    m_boxedNodes.clear();
}

void CDlgSceneManager::UpdateScene()
{
    if (CSceneTreeItem* item = SelectedSceneItem()) m_strReselect = GetItemPath(item);
    if (SceneHost* host = GetSceneHost()) host->UpdateScene(0);
}

void CDlgSceneManager::OnTreeCheckChanged(QTreeWidgetItem* treeItem, int checked)
{
    CSceneTreeItem* item = SceneItem(treeItem);
    if (!item) return;
    m_tree->SelectItem(item);
    SceneHost* host = GetSceneHost();
    // The no-data item stands for no node: there is nothing to hide.
    if (!host || m_bNoData || !item->m_data.node) return;
    host->SetNodeHidden(item->m_data.node->id, checked == 0, 1);
}

void CDlgSceneManager::OnTreeDoubleClicked(const QPoint& pos)
{
    if (m_bNoData) return;
    StateTreeHit hit;
    QTreeWidgetItem* item = m_tree->HitTest(pos, &hit);
    if (hit == StateTreeHit::StateImage || hit == StateTreeHit::Picture || hit == StateTreeHit::Label)
        LocateNode(item, true);
}

const CDlgSceneManager::ContextCommand* CDlgSceneManager::FindContextCommand(int id)
{
    for (const ContextCommand& c : kContextCommands)
        if (c.id == id) return &c;
    return nullptr;
}

void CDlgSceneManager::OnTreeRightClicked(const QPoint& pos)
{
    if (m_bNoData) return;
    StateTreeHit hit;
    CSceneTreeItem* item = SceneItem(m_tree->HitTest(pos, &hit));
    if (!item || !item->m_data.node) return;
    if (hit != StateTreeHit::StateImage && hit != StateTreeHit::Picture && hit != StateTreeHit::Label) return;

    const SceneItemData& itemData = item->m_data;
    SceneContextTarget target;
    target.advanced = m_bAdvanced;
    target.kind = itemData.node->kind;
    target.hasMaterial = !itemData.material.empty();
    target.unknownType = IsUnknownModelType(itemData.scheme, itemData.modelType, itemData.material);
    if (m_bAdvanced && itemData.node->kind == ModelNode) {
        SceneHost* host = GetSceneHost();
        NodeInfo info;
        if (!host || !host->GetNodeInfo(itemData.node->id, &info)) return;  // no menu at all
        target.nodeType = info.nodeType;
    }

    CResourceSwitch resources;
    QMenu menu(this);
    for (int i = 0; i < kSceneContextMenuCount; ++i) {
        const MenuEntry& entry = kSceneContextMenu[i];
        if (IsContextEntryPresent(entry.id, target) && FindContextCommand(entry.id)) AddMenuEntry(&menu, entry);
    }
    if (menu.isEmpty()) return;

    // The menu runs a nested loop in which the watcher may rebuild the tree.
    const std::string path = GetItemPath(item);
    const unsigned generation = m_treeGeneration;
    const int chosen = TrackPopupMenu(menu, QCursor::pos());
    const ContextCommand* command = FindContextCommand(chosen);
    if (!command) return;
    if (CSceneTreeItem* current = ItemAfterNestedLoop(item, path, generation)) (this->*command->run)(current);
}

CSceneTreeItem* CDlgSceneManager::ItemAfterNestedLoop(CSceneTreeItem* item, const std::string& path,
                                                      unsigned generation) const
{
    if (generation == m_treeGeneration) return item;
    CSceneTreeItem* found = FindItemByPath(path);
    return found && GetItemPath(found) == path ? found : nullptr;
}

void CDlgSceneManager::LocateFromContextMenu(CSceneTreeItem* item) { LocateNode(item, true); }
void CDlgSceneManager::AssignFromContextMenu(CSceneTreeItem* item) { AssignNodeMaterial(item, -1); }
void CDlgSceneManager::EditFromContextMenu(CSceneTreeItem* item) { EditNodeMaterial(item); }

// ---------------------------------------------------------------------------------------------
// Messages

intptr_t CDlgSceneManager::OnModuleMessage(unsigned message, uintptr_t wParam, intptr_t)
{
    switch (message) {
    case WM_SCENE_CHANGED: OnSceneChanged(); break;
    case WM_TYPE_MATERIAL_CHANGED:
        if (wParam) OnTypeMaterialChanged(*reinterpret_cast<const MaterialAssignment*>(wParam));
        break;
    case WM_MATERIAL_RENAMED:
        if (wParam) OnMaterialRenamed(*reinterpret_cast<const MaterialRename*>(wParam));
        break;
    default: break;
    }
    return 0;
}

void CDlgSceneManager::OnSceneChanged()
{
    m_changedTypes.clear();
    if (CSceneTreeItem* item = SelectedSceneItem()) m_strReselect = GetItemPath(item);
    ReadControls();
    m_tree->setVisible(false);
    RebuildTree(m_strSearch);
    m_tree->setVisible(true);
    m_strReselect.clear();
}

void CDlgSceneManager::OnTypeMaterialChanged(const MaterialAssignment& change)
{
    if (change.scheme.empty()) return;
    // A copy: the record lives on the sender's side and may be one of our own strings.
    const MaterialAssignment r = change;
    if (SceneHost* host = GetSceneHost()) host->GetMaterialSchemes(&m_schemes, 0);
    const LabelPostfixes postfixes = Postfixes();
    bool anyChanged = false;
    for (CSceneTreeItem* item : CollectItems()) {
        SceneItemData& itemData = item->m_data;
        if (!itemData.node || itemData.node->kind == SchemeNode || itemData.scheme != r.scheme) continue;
        if (itemData.modelType == r.fromType) {
            itemData.material = r.fromType == r.toType ? r.material : std::string();
        } else if (r.fromType != r.toType && itemData.modelType == r.toType) {
            itemData.material = r.material;
        } else {
            continue;
        }
        NodeInfo info = FetchNodeInfo(itemData.node);
        info.scheme = itemData.scheme;
        info.modelType = itemData.modelType;
        info.material = itemData.material;
        item->SetLabelQuiet(FromGbk(::BuildNodeLabel(*itemData.node, info, m_schemes, postfixes)));
        m_changedTypes.insert({itemData.scheme, itemData.modelType});
        anyChanged = true;
    }
    if (anyChanged) m_tree->ItemsChanged();
    FinishMaterialRelabel(anyChanged);
}

void CDlgSceneManager::OnMaterialRenamed(const MaterialRename& rename)
{
    const MaterialRename n = rename;
    const LabelPostfixes postfixes = Postfixes();
    bool anyChanged = false;
    for (CSceneTreeItem* item : CollectItems()) {
        SceneItemData& itemData = item->m_data;
        if (!itemData.node || itemData.node->kind == SchemeNode || itemData.material != n.oldName) continue;
        itemData.material = n.newName;
        NodeInfo info = FetchNodeInfo(itemData.node);
        info.material = itemData.material;
        item->SetLabelQuiet(FromGbk(::BuildNodeLabel(*itemData.node, info, m_schemes, postfixes)));
        m_changedTypes.insert({itemData.scheme, itemData.modelType});
        anyChanged = true;
    }
    if (anyChanged) m_tree->ItemsChanged();
    FinishMaterialRelabel(anyChanged);
}

void CDlgSceneManager::FinishMaterialRelabel(bool anyChanged)
{
    if (!anyChanged) return;
    if (m_bAutoReloadScene) {
        if (CSceneTreeItem* item = SelectedSceneItem()) m_strReselect = GetItemPath(item);
        if (SceneHost* host = GetSceneHost()) host->UpdateScene(0);
    }
    RefreshImages();
}
