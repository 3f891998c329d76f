#include "scene/CDlgSceneManager.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "SceneResources.h"
#include "controls/CStateTreeCtrl.h"
#include "controls/ClxComboBox.h"
#include "frame/ModuleMessages.h"
#include "frame/ModuleState.h"
#include "frame/Settings.h"
#include "frame/WindowSize.h"
#include "frame/WindowSlots.h"
#include "platform/GbkText.h"
#include "platform/MenuTable.h"
#include "platform/ResourceSwitch.h"
#include "scene/SceneMenuRules.h"
#include "scene/SceneTreeAdapter.h"
#include "scene/SceneTreeFilter.h"
#include "scene/WhereUsedBar.h"
#include "usage/WhereUsedRequest.h"

namespace {
const AnchorRule kAnchorRules[] = {
    {IDC_SCENE_SEARCH, StretchWidth, 100},
    {IDC_SCENE_TREE, StretchBoth, 100},
    {IDC_SCENE_QUERY, MoveHorizontal, 100},
};

const WindowSlotRegistrar g_registrar(WindowSlot::SceneManager,
                                      [] { return static_cast<CModuleDialog*>(new CDlgSceneManager); });

// Context menu commands: the entries offered are those present for the item (SceneMenuRules)
// that have a command here.
struct ContextCommand {
    int id;
    void (*run)(SceneCommands& commands, SceneItem item);
};
const ContextCommand kContextCommands[] = {
    {ID_SCENECTX_LOCATE, [](SceneCommands& c, SceneItem i) { c.LocateNode(i, true); }},
    {ID_SCENECTX_SET_SCHEME, [](SceneCommands& c, SceneItem i) { c.SetNodeScheme(i); }},
    {ID_SCENECTX_ADD_KNOWN_TYPE, [](SceneCommands& c, SceneItem i) { c.AddAsKnownType(i); }},
    {ID_SCENECTX_ASSIGN_MATERIAL, [](SceneCommands& c, SceneItem i) { c.AssignNodeMaterial(i, -1); }},
    {ID_SCENECTX_EDIT_MATERIAL, [](SceneCommands& c, SceneItem i) { c.EditNodeMaterial(i); }},
    {ID_SCENECTX_ISOLATE, [](SceneCommands& c, SceneItem i) { c.IsolateBranch(i); }},
    {ID_SCENECTX_RESTORE, [](SceneCommands& c, SceneItem) { c.RestoreIsolated(); }},
};

const ContextCommand* FindContextCommand(int id)
{
    for (const ContextCommand& c : kContextCommands)
        if (c.id == id) return &c;
    return nullptr;
}

SceneItem H(const QModelIndex& item) { return SceneTreeAdapter::FromQt(item); }
}  // namespace

// Settings kept as check marks of the Settings menu, in the order they are read and written.
const CDlgSceneManager::SwitchSetting CDlgSceneManager::kSwitchSettings[] = {
    {"m_bAutoReloadScene", ID_SCENE_AUTO_RELOAD, &SceneManagerState::m_bAutoReloadScene, false},
    {"m_bShowBoundingBox", ID_SCENE_SHOW_BOUNDING_BOX, &SceneManagerState::m_bShowBoundingBox, false},
    {"m_bPostfixRenderStyle", ID_SCENE_POSTFIX_SCHEME, &SceneManagerState::m_bPostfixRenderStyle, true},
    {"m_bPostfixModelType", ID_SCENE_POSTFIX_MODEL_TYPE, &SceneManagerState::m_bPostfixModelType, true},
    {"m_bPostfixMltType", ID_SCENE_POSTFIX_MATERIAL, &SceneManagerState::m_bPostfixMltType, true},
};

CDlgSceneManager::CDlgSceneManager() : ClxDialog(kSceneManagerDialog, nullptr) {}

// The adapter's items point into m_scene: as a member, it goes first.
CDlgSceneManager::~CDlgSceneManager() = default;

CDlgSceneManager* CDlgSceneManager::Instance(bool close, bool peek, QWidget* parent)
{
    return TypedSlotInstance<CDlgSceneManager>(WindowSlot::SceneManager, close, peek, parent);
}

std::map<int, QWidget*> CDlgSceneManager::CreateCustomControls(QWidget* client)
{
    m_tree = new CStateTreeCtrl(client);
    m_combo = new ClxComboBox(client);
    m_adapter = std::make_unique<SceneTreeAdapter>(m_tree);
    ISceneManagerUi& ui = *this;
    m_commands = std::make_unique<SceneCommands>(ModuleHost(), *this, *m_adapter, ui);
    m_whereUsedBar = new WhereUsedBar(m_tree, [this] { m_commands->ClearWhereUsed(); });
    return {{IDC_SCENE_TREE, m_tree}, {IDC_SCENE_SEARCH, m_combo}};
}

QMenuBar* CDlgSceneManager::CreateMenuBar() { return BuildMenuBar(kSceneManagerMenu, this); }

void CDlgSceneManager::LoadPictures()
{
    for (int i = 0; i < kScenePictureFileCount; ++i) {
        const QString path = QString::fromLatin1(kScenePictureFiles[i]);
        QImage picture(path);
        if (picture.isNull()) {  // keeps the indexes in place even without the picture
            picture = QImage(16, 16, QImage::Format_RGB32);
            picture.fill(Qt::black);
        }
        m_images.Add(ApplyMaskColour(picture, Qt::black), ApplyMaskColour(ReadPicture2x(path), Qt::black));
    }
    m_tree->SetPictureList(&m_images);
}

void CDlgSceneManager::ConnectMenuBar()
{
    // Every command of the menu bar, and the enabled states computed as each popup drops down.
    QMenuBar* bar = MenuBar();
    if (!bar) return;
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

bool CDlgSceneManager::OnInitDialog()
{
    ClxDialog::OnInitDialog();
    SceneHost* host = ModuleHost().Get();
    if (host) host->GetMaterialSchemes(&m_schemes, 0);

    LoadPictures();
    ConnectMenuBar();
    // Ctrl+F: the keyboard goes to the search field, the category search turned on first as a
    // click on its box would.
    AddWindowKey(this, MenuKey::Find, [this] {
        auto* box = qobject_cast<QCheckBox*>(Control(IDC_SCENE_CATEGORY_SEARCH));
        if (!m_combo->isEnabled() && box && box->isEnabled() && !box->isChecked()) box->click();
        if (!m_combo->isEnabled()) return;
        m_combo->setFocus(Qt::ShortcutFocusReason);
        if (QLineEdit* edit = m_combo->lineEdit()) edit->selectAll();
    });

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
    // Enter in the search field and an entry chosen from its list run the query as the button does.
    if (QLineEdit* edit = m_combo->lineEdit())
        connect(edit, &QLineEdit::returnPressed, this, &CDlgSceneManager::OnSearchFieldQuery);
    connect(m_combo, &QComboBox::activated, this, &CDlgSceneManager::OnSearchFieldQuery);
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

void CDlgSceneManager::RebuildTree(const std::string& filter) { m_commands->RebuildTree(filter); }

void CDlgSceneManager::Search(const std::string& filter) { m_commands->Search(filter); }

void CDlgSceneManager::RefreshLabels()
{
    m_commands->RefreshLabels();
    WriteControls();
}

void CDlgSceneManager::RefreshImages() { m_commands->RefreshImages(); }

std::string CDlgSceneManager::GetItemNodeName(const QModelIndex& item) const
{
    return m_commands->ItemName(H(item));
}

std::string CDlgSceneManager::GetItemPath(const QModelIndex& item) const { return m_commands->ItemPath(H(item)); }

SceneItemData CDlgSceneManager::GetItemData(const QModelIndex& item) const { return m_adapter->Data(H(item)); }

QModelIndex CDlgSceneManager::FindItemByPath(const std::string& path) const
{
    return m_adapter->ToQt(m_commands->FindItemByPath(path));
}

std::vector<QModelIndex> CDlgSceneManager::CollectItems() const
{
    std::vector<QModelIndex> items;
    for (SceneItem item : m_commands->CollectItems()) items.push_back(m_adapter->ToQt(item));
    return items;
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
// Commands

void CDlgSceneManager::LocateNode(const QModelIndex& item, bool testResults)
{
    m_commands->LocateNode(H(item), testResults);
}
void CDlgSceneManager::ClearBoundingBoxes() { m_commands->ClearBoundingBoxes(); }
void CDlgSceneManager::UpdateScene() { m_commands->UpdateScene(); }
void CDlgSceneManager::SetNodeScheme(const QModelIndex& item) { m_commands->SetNodeScheme(H(item)); }
void CDlgSceneManager::AddAsKnownType(const QModelIndex& item) { m_commands->AddAsKnownType(H(item)); }
void CDlgSceneManager::FillPickerPairs(const std::string& scheme) { m_commands->FillPickerPairs(scheme); }
void CDlgSceneManager::AssignNodeMaterial(const QModelIndex& item, int materialId)
{
    m_commands->AssignNodeMaterial(H(item), materialId);
}
void CDlgSceneManager::EditNodeMaterial(const QModelIndex& item) { m_commands->EditNodeMaterial(H(item)); }

// ---------------------------------------------------------------------------------------------
// Menus and controls

void CDlgSceneManager::OnCommand(int id)
{
    for (const SwitchSetting& setting : kSwitchSettings) {
        if (setting.commandId != id) continue;
        this->*setting.flag = ToggleMenuCheck(this, id);
        if (setting.relabels) RefreshLabels();
        return;
    }
    const SceneItem selected = m_adapter->Selected();
    switch (id) {
    case ID_SCENE_LOCATE:
        if (IsSceneMenuCommandEnabled(id, m_commands->SelectionState())) m_commands->LocateNode(selected, false);
        break;
    case ID_SCENE_SET_SCHEME: m_commands->SetNodeScheme(selected); break;
    case ID_SCENE_UPDATE: m_commands->UpdateScene(); break;
    case ID_SCENE_CLEAR_BOXES: m_commands->ClearBoundingBoxes(); break;
    case ID_SCENE_ASSIGN_MATERIAL: m_commands->AssignNodeMaterial(selected, -1); break;
    case ID_SCENE_EDIT_MATERIAL:
        if (IsSceneMenuCommandEnabled(id, m_commands->SelectionState())) m_commands->EditNodeMaterial(selected);
        break;
    default: break;
    }
}

void CDlgSceneManager::UpdateMenuStates()
{
    const SceneSelectionState state = m_commands->SelectionState();
    for (int id : {ID_SCENE_LOCATE, ID_SCENE_SET_SCHEME, ID_SCENE_ASSIGN_MATERIAL, ID_SCENE_EDIT_MATERIAL})
        SetMenuEnabled(this, id, IsSceneMenuCommandEnabled(id, state));
}

void CDlgSceneManager::OnCategorySearchClicked()
{
    ReadControls();
    m_combo->setEnabled(m_bCategorySearch);
    if (QWidget* query = Control(IDC_SCENE_QUERY)) query->setEnabled(m_bCategorySearch);
    if (!m_bCategorySearch) Search(std::string());
}

void CDlgSceneManager::OnQueryClicked()
{
    ReadControls();
    if (m_bCategorySearch) Search(m_strSearch);
}

void CDlgSceneManager::OnSearchFieldQuery()
{
    // One Enter reaches the field more than once (and chooses a matching entry too): a query
    // of the text the tree already shows, with nothing rebuilt since, is that same Enter.
    ReadControls();
    if (m_treeGeneration == m_fieldQueryGeneration && m_strSearch == m_fieldQueryText) return;
    OnQueryClicked();
    m_fieldQueryGeneration = m_treeGeneration;
    m_fieldQueryText = m_strSearch;
}

void CDlgSceneManager::OnTreeCheckChanged(const QModelIndex& item, int checked)
{
    m_commands->CheckChanged(H(item), checked != 0);
}

SceneItem CDlgSceneManager::CommandTargetAt(const QPoint& viewportPos) const
{
    if (m_bNoData) return nullptr;
    StateTreeHit hit;
    const SceneItem item = H(m_tree->HitTest(viewportPos, &hit));
    const bool onItem =
        hit == StateTreeHit::StateImage || hit == StateTreeHit::Picture || hit == StateTreeHit::Label;
    return onItem && m_commands->IsCommandTarget(item) ? item : nullptr;
}

void CDlgSceneManager::OnTreeDoubleClicked(const QPoint& pos)
{
    if (m_bNoData) return;
    StateTreeHit hit;
    const QModelIndex item = m_tree->HitTest(pos, &hit);
    if (hit == StateTreeHit::StateImage || hit == StateTreeHit::Picture || hit == StateTreeHit::Label)
        m_commands->LocateNode(H(item), true);
}

void CDlgSceneManager::OnTreeRightClicked(const QPoint& pos)
{
    const SceneItem item = CommandTargetAt(pos);
    SceneContextTarget target;
    if (!m_commands->ContextTargetOf(item, &target)) return;

    CResourceSwitch resources;
    QMenu menu(this);
    for (int i = 0; i < kSceneContextMenuCount; ++i) {
        const MenuEntry& entry = kSceneContextMenu[i];
        if (IsContextEntryPresent(entry.id, target) && FindContextCommand(entry.id)) AddMenuEntry(&menu, entry);
    }
    if (menu.isEmpty()) return;
    menu.addSeparator();
    for (int i = 0; i < kSceneIsolateMenuCount; ++i) {
        QAction* action = AddMenuEntry(&menu, kSceneIsolateMenu[i]);
        if (kSceneIsolateMenu[i].id == ID_SCENECTX_RESTORE) action->setEnabled(m_commands->CanRestoreIsolated());
    }

    // The menu runs a nested loop in which the watcher may rebuild the tree.
    const std::string path = m_commands->ItemPath(item);
    const unsigned generation = m_treeGeneration;
    const ContextCommand* command = FindContextCommand(TrackPopupMenu(menu, QCursor::pos()));
    if (!command) return;
    if (SceneItem chosen = m_commands->ItemAfterNestedLoop(item, path, generation))
        command->run(*m_commands, chosen);
}

// ---------------------------------------------------------------------------------------------
// Messages

intptr_t CDlgSceneManager::OnModuleMessage(unsigned message, const ModulePayload& payload)
{
    switch (message) {
    case WM_SCENE_CHANGED: OnSceneChanged(); break;
    case WM_TYPE_MATERIAL_CHANGED:
        if (const auto* change = payload.Get<MaterialAssignment>()) m_commands->OnTypeMaterialChanged(*change);
        break;
    case WM_MATERIAL_RENAMED:
        if (const auto* rename = payload.Get<MaterialRename>()) m_commands->OnMaterialRenamed(*rename);
        break;
    case WM_SHOW_WHERE_USED:
        if (const auto* key = payload.Get<UsageKey>()) m_commands->ShowWhereUsed(*key);
        break;
    default: break;
    }
    return 0;
}

void CDlgSceneManager::OnSceneChanged()
{
    ReadControls();
    m_tree->setVisible(false);
    m_commands->OnSceneChanged(m_strSearch);
    m_tree->setVisible(true);
}
