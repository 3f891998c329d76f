/*
 * Turns the scene tree window's clicks, menu choices, drops and module messages into calls on a
 * SceneCommands object, which works on the tree through a SceneTreeAdapter and gets this dialog as
 * its ISceneManagerUi. CreateCustomControls makes the tree, the adapter and the commands, so it
 * has to run before OnInitDialog, which restores the settings, builds the first tree and only then
 * connects the signals. The category switch and the search text are held twice, in the controls
 * and in two members: ReadControls and WriteControls move them across, and a handler reads the
 * controls before it uses the members. Where an event loop can run between picking an item and
 * acting on it, the item is looked up again by its path and the tree generation. Closing saves the
 * size and the switches but keeps the object, so the window state lives on in its slot.
 */
#include "scene/CDlgSceneManager.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "HistoryResources.h"
#include "SceneResources.h"
#include "controls/CStateTreeCtrl.h"
#include "controls/ClxComboBox.h"
#include "frame/ModuleHistory.h"
#include "frame/ModuleMessages.h"
#include "frame/ModuleState.h"
#include "frame/Settings.h"
#include "frame/WindowSize.h"
#include "frame/WindowSlots.h"
#include "material/MaterialDropTarget.h"
#include "platform/GbkText.h"
#include "platform/MenuTable.h"
#include "platform/ResourceSwitch.h"
#include "scene/SceneMenuRules.h"
#include "scene/SceneTreeAdapter.h"
#include "scene/SceneTreeFilter.h"
#include "scene/WhereUsedBar.h"
#include "frame/WhereUsedRequest.h"

namespace {
const AnchorRule kAnchorRules[] = {
    {IDC_SCENE_SEARCH, StretchWidth, 100},
    {IDC_SCENE_TREE, StretchBoth, 100},
    {IDC_SCENE_QUERY, MoveHorizontal, 100},
};

// The factory only makes the object. Instance casts whatever the slot holds to this class, so both
// must name the same slot.
const WindowSlotRegistrar g_registrar(WindowSlot::SceneManager,
                                      [] { return static_cast<CModuleDialog*>(new CDlgSceneManager); });

// Context menu commands: the entries offered are those present for the item (SceneMenuRules)
// that have a command here.
struct ContextCommand {
    // Matched against the ids of kSceneContextMenu and against the id the popup menu returns.
    int id;
    void (*run)(SceneCommands& commands, SceneItem item);
};
// An entry of kSceneContextMenu without a row here is left out of the menu, so a new command needs
// both. The material command passes -1 where a drop in eventFilter passes the id that was dragged.
const ContextCommand kContextCommands[] = {
    {ID_SCENECTX_LOCATE, [](SceneCommands& c, SceneItem i) { c.LocateNode(i, true); }},
    {ID_SCENECTX_SET_SCHEME, [](SceneCommands& c, SceneItem i) { c.SetNodeScheme(i); }},
    {ID_SCENECTX_ADD_KNOWN_TYPE, [](SceneCommands& c, SceneItem i) { c.AddAsKnownType(i); }},
    {ID_SCENECTX_ASSIGN_MATERIAL, [](SceneCommands& c, SceneItem i) { c.AssignNodeMaterial(i, -1); }},
    {ID_SCENECTX_EDIT_MATERIAL, [](SceneCommands& c, SceneItem i) { c.EditNodeMaterial(i); }},
    {ID_SCENECTX_ISOLATE, [](SceneCommands& c, SceneItem i) { c.IsolateBranch(i); }},
    {ID_SCENECTX_RESTORE, [](SceneCommands& c, SceneItem) { c.RestoreIsolated(); }},
};

// Null for an id without a row. OnTreeRightClicked relies on that twice: to leave an entry out,
// and to stop when the menu closed without a known choice.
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
    {"m_bAutoReloadScene", ID_SCENE_AUTO_RELOAD, &SceneCommands::AutoReloadScene,
     &SceneCommands::SetAutoReloadScene, false},
    {"m_bShowBoundingBox", ID_SCENE_SHOW_BOUNDING_BOX, &SceneCommands::ShowBoundingBox,
     &SceneCommands::SetShowBoundingBox, false},
    {"m_bPostfixRenderStyle", ID_SCENE_POSTFIX_SCHEME, &SceneCommands::PostfixScheme,
     &SceneCommands::SetPostfixScheme, true},
    {"m_bPostfixModelType", ID_SCENE_POSTFIX_MODEL_TYPE, &SceneCommands::PostfixModelType,
     &SceneCommands::SetPostfixModelType, true},
    {"m_bPostfixMltType", ID_SCENE_POSTFIX_MATERIAL, &SceneCommands::PostfixMaterial,
     &SceneCommands::SetPostfixMaterial, true},
};

CDlgSceneManager::CDlgSceneManager() : ClxDialog(kSceneManagerDialog, nullptr) {}

CDlgSceneManager::~CDlgSceneManager() = default;

CDlgSceneManager* CDlgSceneManager::Instance(bool close, bool peek, QWidget* parent)
{
    return TypedSlotInstance<CDlgSceneManager>(WindowSlot::SceneManager, close, peek, parent);
}

std::map<int, QWidget*> CDlgSceneManager::CreateCustomControls(QWidget* client)
{
    // The order matters: the adapter needs the tree, and the commands need the adapter. The bar's
    // callback reads m_commands only when it is called. The returned map ties the two widgets to
    // their control ids.
    m_tree = new CStateTreeCtrl(client);
    m_combo = new ClxComboBox(client);
    m_adapter = std::make_unique<SceneTreeAdapter>(m_tree);
    ISceneManagerUi& ui = *this;
    m_commands = std::make_unique<SceneCommands>(ModuleHost(), *m_adapter, ui);
    m_whereUsedBar = new WhereUsedBar(m_tree, [this] { m_commands->ClearWhereUsed(); });
    return {{IDC_SCENE_TREE, m_tree}, {IDC_SCENE_SEARCH, m_combo}};
}

QMenuBar* CDlgSceneManager::CreateMenuBar()
{
    QMenuBar* bar = BuildMenuBar(kSceneManagerMenu, this);
    AddHistoryEntries(this, bar, ID_SCENE_LOCATE, kHistoryMenuEntries);
    return bar;
}

void CDlgSceneManager::LoadPictures()
{
    // Each file adds exactly one entry, so picture n in the list is file n of the table.
    for (int i = 0; i < kScenePictureFileCount; ++i) {
        const QString path = QString::fromLatin1(kScenePictureFiles[i]);
        QImage picture(path);
        if (picture.isNull()) {  // keeps the indexes in place even without the picture
            // A QImage made from a size alone has undefined pixels, so it is filled, with the same
            // black that is passed as the mask colour below.
            picture = QImage(16, 16, QImage::Format_RGB32);
            picture.fill(Qt::black);
        }
        m_images.Add(ApplyMaskColour(picture, Qt::black), ApplyMaskColour(ReadPicture2x(path), Qt::black));
    }
    // The tree is given the address of the member, so the list has to stay in place while the tree
    // uses it.
    m_tree->SetPictureList(&m_images);
}

void CDlgSceneManager::ConnectMenuBar()
{
    // Every command of the menu bar, and the enabled states computed as each popup drops down.
    QMenuBar* bar = MenuBar();
    if (!bar) return;
    // Only the direct entries of each top-level popup are connected; a nested submenu would need
    // its own pass.
    for (QAction* popup : bar->actions()) {
        QMenu* menu = popup->menu();
        if (!menu) continue;
        connect(menu, &QMenu::aboutToShow, this, &CDlgSceneManager::UpdateMenuStates);
        for (QAction* a : menu->actions()) {
            const int id = a->data().toInt();
            // An action without data, such as a separator, reads as 0 and gets no handler.
            if (id) connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        }
    }
}

bool CDlgSceneManager::OnInitDialog()
{
    ClxDialog::OnInitDialog();
    m_commands->ReadSchemes();

    LoadPictures();
    ConnectMenuBar();
    // Ctrl+F: the keyboard goes to the search field, the category search turned on first as a
    // click on its box would.
    AddWindowKey(this, MenuKey::Find, [this] {
        auto* box = qobject_cast<QCheckBox*>(Control(IDC_SCENE_CATEGORY_SEARCH));
        // click() emits clicked, so OnCategorySearchClicked runs before the next line and enables
        // the field; setChecked would leave it disabled. The second test covers a box that is
        // itself disabled, as it is when the window opened without data.
        if (!m_combo->isEnabled() && box && box->isEnabled() && !box->isChecked()) box->click();
        if (!m_combo->isEnabled()) return;
        m_combo->setFocus(Qt::ShortcutFocusReason);
        if (QLineEdit* edit = m_combo->lineEdit()) edit->selectAll();
    });

    // The switches are set before the first RebuildTree, so that tree is built with them in force.
    // OnClose writes the same rows back.
    for (const SwitchSetting& setting : kSwitchSettings) {
        const bool on = ReadBoolSetting(kSceneSettingsSection, setting.key, "0", true);
        ((*m_commands).*setting.set)(on);
        SetMenuChecked(this, setting.commandId, on);
    }

    // The empty text matches the search field, which also starts empty. The check signal is
    // connected further down, so building this tree does not reach OnTreeCheckChanged.
    m_commands->RebuildTree(std::string());

    const std::string categories = ReadSetting(kSceneSettingsSection, "Search", kSceneDefaultSearch, true);
    for (const std::string& piece : SplitList(categories, ';')) m_combo->addItem(FromGbk(piece));
    // QComboBox makes the first entry added to an empty list current by itself.
    m_combo->setCurrentIndex(-1);  // the list only offers texts; the edit field starts empty
    m_combo->setEditText(QString());

    // Takes the box's initial state, so that the field and the button start out agreeing with it.
    ReadControls();
    m_combo->setEnabled(m_bCategorySearch);
    if (QWidget* query = Control(IDC_SCENE_QUERY)) query->setEnabled(m_bCategorySearch);
    // The signal is clicked and not toggled: WriteControls sets the box with setChecked, which
    // emits toggled, and that must not start or clear a search.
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
    // Drag events over a scroll area go to its viewport, not to this dialog, so they are caught
    // with a filter there.
    m_tree->viewport()->installEventFilter(this);

    SetMinTrackSizeToClient();
    SetAnchorRules(kAnchorRules, static_cast<int>(sizeof kAnchorRules / sizeof kAnchorRules[0]));
    winId();  // the window and its frame exist now, so the stored outer size is measured whole
    LoadWindowSize(this, kSceneSettingsSection);

    const bool advanced = ReadBoolSetting(kSceneSettingsSection, "AdvanceSetting", "0", true);
    m_commands->SetAdvanced(advanced);
    // Only the menu entries go. The auto reload switch was still read above, and OnClose still
    // writes it.
    if (!advanced) {
        RemoveMenuAction(this, ID_SCENE_AUTO_RELOAD);
        RemoveMenuAction(this, ID_SCENE_SET_SCHEME);
        RemoveMenuAction(this, ID_SCENE_ASSIGN_MATERIAL);
        RemoveMenuAction(this, ID_SCENE_EDIT_MATERIAL);
    }
    RemoveMenuAction(this, ID_SCENE_CASCADE_VISIBILITY);

    // Without data at opening the category search stays off for the window's life.
    if (m_commands->IsNoData())
        if (QWidget* box = Control(IDC_SCENE_CATEGORY_SEARCH)) box->setEnabled(false);
    return true;
}

void CDlgSceneManager::OnClose()
{
    SaveWindowSize(this, kSceneSettingsSection);
    // The values come from the commands, not from the check marks, so a switch whose menu entry
    // was removed is saved as well.
    for (const SwitchSetting& setting : kSwitchSettings)
        WriteBoolSetting(kSceneSettingsSection, setting.key, ((*m_commands).*setting.isOn)());
    ClxDialog::OnClose();  // hides the window; the object stays in its slot
}

// Enter (in the search field or the tree) leaves the tool window open; it has no OK button.
void CDlgSceneManager::OnOK() {}

// ---------------------------------------------------------------------------------------------
// The search controls' values, read before the commands that use them and written back

void CDlgSceneManager::ReadControls()
{
    // Without the box, the member keeps its last value.
    if (auto* box = qobject_cast<QCheckBox*>(Control(IDC_SCENE_CATEGORY_SEARCH)))
        m_bCategorySearch = box->isChecked();
    m_strSearch = ToGbk(m_combo->currentText());
}

void CDlgSceneManager::WriteControls()
{
    if (auto* box = qobject_cast<QCheckBox*>(Control(IDC_SCENE_CATEGORY_SEARCH)))
        box->setChecked(m_bCategorySearch);
    // setEditText emits neither returnPressed nor activated, so writing the text back starts no
    // query.
    m_combo->setEditText(FromGbk(m_strSearch));
}

// ---------------------------------------------------------------------------------------------
// Menus and controls

void CDlgSceneManager::OnCommand(int id)
{
    // Switches are handled first and return, so the cases below see only plain commands. The
    // toggled mark's result is what the setter receives.
    for (const SwitchSetting& setting : kSwitchSettings) {
        if (setting.commandId != id) continue;
        ((*m_commands).*setting.set)(ToggleMenuCheck(this, id));
        if (setting.relabels) WriteControls();  // as after every relabel of the whole tree
        return;
    }
    const SceneItem selected = m_adapter->Selected();
    switch (id) {
    case ID_SCENE_LOCATE:
        // The enabled states are refreshed only when a popup is about to show. A trigger that
        // opens no popup, such as a shortcut, could meet an action left enabled for an earlier
        // selection, so the rule is asked again for the present one.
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
    // Taken once, so that all four entries are judged by the same selection.
    const SceneSelectionState state = m_commands->SelectionState();
    for (int id : {ID_SCENE_LOCATE, ID_SCENE_SET_SCHEME, ID_SCENE_ASSIGN_MATERIAL, ID_SCENE_EDIT_MATERIAL})
        SetMenuEnabled(this, id, IsSceneMenuCommandEnabled(id, state));
}

// Turning the box on only enables the field and the button; the tree waits for a query. Turning it
// off searches for the empty text at once.
void CDlgSceneManager::OnCategorySearchClicked()
{
    ReadControls();
    m_combo->setEnabled(m_bCategorySearch);
    if (QWidget* query = Control(IDC_SCENE_QUERY)) query->setEnabled(m_bCategorySearch);
    if (!m_bCategorySearch) m_commands->Search(std::string());
}

void CDlgSceneManager::OnQueryClicked()
{
    ReadControls();
    if (m_bCategorySearch) m_commands->Search(m_strSearch);
}

void CDlgSceneManager::OnSearchFieldQuery()
{
    // One Enter reaches the field more than once (and chooses a matching entry too): a query
    // of the text the tree already shows, with nothing rebuilt since, is that same Enter.
    ReadControls();
    // Both halves are needed: a new text has to run on an unchanged tree, and the same text has to
    // run again after a rebuild.
    if (m_commands->TreeGeneration() == m_fieldQueryGeneration && m_strSearch == m_fieldQueryText) return;
    OnQueryClicked();
    // Recorded after the query because the search may itself move the generation on. If it went
    // from 7 to 8, remembering 7 would let the second signal of the same Enter run the query
    // again.
    m_fieldQueryGeneration = m_commands->TreeGeneration();
    m_fieldQueryText = m_strSearch;
}

void CDlgSceneManager::OnTreeCheckChanged(const QModelIndex& item, int checked)
{
    m_commands->CheckChanged(H(item), checked != 0);
}

// The item at a point that a command may act on, else null: without data, off the item's state
// image, picture and label, or when the commands refuse the item. The context menu, the drag's
// hover test and the drop all ask here, so they agree on what is a target.
SceneItem CDlgSceneManager::CommandTargetAt(const QPoint& viewportPos) const
{
    if (m_commands->IsNoData()) return nullptr;
    StateTreeHit hit;
    const SceneItem item = H(m_tree->HitTest(viewportPos, &hit));
    const bool onItem =
        hit == StateTreeHit::StateImage || hit == StateTreeHit::Picture || hit == StateTreeHit::Label;
    return onItem && m_commands->IsCommandTarget(item) ? item : nullptr;
}

// Wider than CommandTargetAt: an item hit on its image, picture or label is located even if
// IsCommandTarget would refuse it.
void CDlgSceneManager::OnTreeDoubleClicked(const QPoint& pos)
{
    if (m_commands->IsNoData()) return;
    StateTreeHit hit;
    const QModelIndex item = m_tree->HitTest(pos, &hit);
    if (hit == StateTreeHit::StateImage || hit == StateTreeHit::Picture || hit == StateTreeHit::Label)
        m_commands->LocateNode(H(item), true);
}

void CDlgSceneManager::OnTreeRightClicked(const QPoint& pos)
{
    // The item may be null here. ContextTargetOf decides whether there is still a menu to show.
    const SceneItem item = CommandTargetAt(pos);
    SceneContextTarget target;
    if (!m_commands->ContextTargetOf(item, &target)) return;

    // Declared before the menu and alive until the method returns, so this module's resources are
    // current while the menu is built and shown and while the chosen command runs. Its destructor
    // restores the previous module on every return path.
    CResourceSwitch resources;
    QMenu menu(this);
    for (int i = 0; i < kSceneContextMenuCount; ++i) {
        const MenuEntry& entry = kSceneContextMenu[i];
        if (IsContextEntryPresent(entry.id, target) && FindContextCommand(entry.id)) AddMenuEntry(&menu, entry);
    }
    // Tested before the isolate entries are added, so those never make a menu on their own.
    if (menu.isEmpty()) return;
    // The added actions carry their id as text in the object name.
    for (QAction* action : AddMenuAddition(&menu, kSceneIsolateMenu, kSceneIsolateMenuCount))
        if (action->objectName().toInt() == ID_SCENECTX_RESTORE)
            action->setEnabled(m_commands->CanRestoreIsolated());

    // The menu runs a nested loop in which the watcher may rebuild the tree.
    const std::string path = m_commands->ItemPath(item);
    // Path and generation are noted while the item is still valid; after a rebuild the item itself
    // may point at nothing.
    const unsigned generation = m_commands->TreeGeneration();
    const ContextCommand* command = FindContextCommand(TrackPopupMenu(menu, QCursor::pos()));
    if (!command) return;
    // Null means the item could not be found again, and the command is dropped. That includes the
    // restore command, although its row ignores the item.
    if (SceneItem chosen = m_commands->ItemAfterNestedLoop(item, path, generation))
        command->run(*m_commands, chosen);
}

bool CDlgSceneManager::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_tree || watched != m_tree->viewport()) return ClxDialog::eventFilter(watched, event);
    // The first callback answers whether the point under the drag takes a drop, the second carries
    // the drop out.
    const bool handled = HandleMaterialDragEvent(
        event, [this](const QPoint& pos) { return CommandTargetAt(pos) != nullptr; },
        [this](const QPoint& pos, int id) {
            // The assignment opens dialogs: it runs once the drag has let go of the mouse.
            const SceneItem target = CommandTargetAt(pos);
            const std::string path = m_commands->ItemPath(target);
            const unsigned generation = m_commands->TreeGeneration();
            // The values are captured by copy because the timer fires after this callback has
            // returned. With the dialog as context object, Qt drops the call if the dialog is
            // destroyed first.
            QTimer::singleShot(0, this, [this, target, path, generation, id] {
                if (SceneItem item = m_commands->ItemAfterNestedLoop(target, path, generation))
                    m_commands->AssignNodeMaterial(item, id);
            });
        });
    return handled || ClxDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Messages

intptr_t CDlgSceneManager::OnModuleMessage(unsigned message, const ModulePayload& payload)
{
    // A payload that does not hold the expected type gives null, and the message is then ignored.
    // The answer is 0 either way.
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
    // Reads the field as it stands, so text typed but not yet queried is passed on too.
    ReadControls();
    // Hidden so that no half-built tree is painted. A return added before the matching call would
    // leave the tree invisible.
    m_tree->setVisible(false);
    m_commands->OnSceneChanged(m_strSearch);
    m_tree->setVisible(true);
}
