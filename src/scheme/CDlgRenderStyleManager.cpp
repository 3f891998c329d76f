/*
 * Connects a scheme tree, its menus, keys and material drops to a SchemeCommands object, which
 * does the work and calls back into this window for questions, pickers and news to other windows.
 * OnInitDialog restores the settings before it loads the schemes, and closing writes them back
 * except in picker mode. Menu, key, drop and label edit actions run inside a BusyScope. A reload
 * requested during one of them, or during a label edit, is only noted in m_bReloadPending and
 * tried again when the last scope ends.
 */
#include "scheme/CDlgRenderStyleManager.h"

#include <QAction>
#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "HistoryResources.h"
#include "SchemeResources.h"
#include "frame/ModuleHistory.h"
#include "frame/ModuleMessages.h"
#include "frame/ModuleState.h"
#include "frame/Settings.h"
#include "frame/WindowSize.h"
#include "frame/WindowSlots.h"
#include "material/CDlgObjectSetting_Material.h"
#include "material/MaterialDropTarget.h"
#include "material/MaterialListModel.h"
#include "material/MaterialPickerOwner.h"
#include "platform/GbkText.h"
#include "platform/MenuTable.h"
#include "platform/MessageBox.h"
#include "platform/ResourceSwitch.h"
#include "platform/ToolkitTranslation.h"
#include "qorvexa/BlockLibBridge.h"
#include "scheme/SchemeContextMenu.h"
#include "scheme/SchemePickerOwner.h"
#include "scheme/SchemeTreeAdapter.h"
#include "scheme/SchemeTreeWidget.h"
#include "frame/WhereUsedRequest.h"

namespace {
const char* const kSection = "RenderStyleManager";
const char* const kTitle = TR_NOOP("配材方案管理器");

// A toggle of the settings menu: its key in the settings file, its flag, its entry and the
// command that sets it.
struct BoolSetting {
    const char* key;
    // Pointers to members let the loops in OnInitDialog and CloseWindow and the toggle in
    // OnCommand handle any row without naming its flag.
    bool SchemeSettings::*member;
    int menuId;
    void (SchemeCommands::*toggle)(bool on);
};
// In the order they are read and written.
const BoolSetting kBoolSettings[] = {
    {"m_bAutoReloadScene", &SchemeSettings::m_bAutoReloadScene, ID_SCHEME_AUTO_RELOAD,
     &SchemeCommands::SetAutoReloadScene},
    {"m_bDragToScene", &SchemeSettings::m_bDragToScene, ID_SCHEME_DRAG_TO_SCENE, &SchemeCommands::SetDragToScene},
    {"m_bDragToSceneManager", &SchemeSettings::m_bDragToSceneManager, ID_SCHEME_DRAG_TO_SCENE_MANAGER,
     &SchemeCommands::SetDragToSceneManager},
    {"m_bFuzzyDrag", &SchemeSettings::m_bFuzzyDrag, ID_SCHEME_FUZZY_DRAG, &SchemeCommands::SetFuzzyDrag},
    {"m_bDisplayUsedInScene", &SchemeSettings::m_bDisplayUsedInScene, ID_SCHEME_DISPLAY_USED,
     &SchemeCommands::SetDisplayUsedInScene},
    {"m_bDisplayMltName", &SchemeSettings::m_bDisplayMltName, ID_SCHEME_POSTFIX_MATERIAL,
     &SchemeCommands::SetDisplayMaterialNames},
};

// Null means the entry is no toggle; OnCommand then passes its id to RunCommand.
const BoolSetting* SettingOfEntry(int id)
{
    for (const BoolSetting& s : kBoolSettings)
        if (s.menuId == id) return &s;
    return nullptr;
}
// OnInitDialog removes these entries unless AdvanceSetting is on. The three drag flags are still
// read and saved through kBoolSettings, so hiding their entries does not reset them.
const int kAdvancedOnly[] = {ID_SCHEME_DRAG_TO_SCENE, ID_SCHEME_DRAG_TO_SCENE_MANAGER, ID_SCHEME_FUZZY_DRAG,
                             ID_SCHEME_DYNAMIC_PREVIEW};

const AnchorRule kRules[] = {{IDC_SCHEME_TREE, StretchBoth, 100}, {IDOK, MoveBoth, 100}};

// The tree has two levels: an item without a parent is a scheme, one with a parent is a model
// type. Null, as for a click beside the items, gives None.
SchemeItemKind KindOf(const QTreeWidgetItem* item)
{
    return !item ? SchemeItemKind::None : item->parent() ? SchemeItemKind::ModelType : SchemeItemKind::Scheme;
}

// Registered during static initialization; the window itself is created only when the factory is
// called.
WindowSlotRegistrar s_slot(WindowSlot::SchemeManager,
                           [] { return static_cast<CModuleDialog*>(new CDlgRenderStyleManager()); });
}  // namespace

// Counts the actions in progress. Scopes may nest: when one action starts another, the count goes
// 1, 2, 1, 0, and only the step to 0 tries the waiting reload, so the tree is not reloaded while
// an outer action still uses its items. The window must outlive the scope, whose destructor uses
// it.
class CDlgRenderStyleManager::BusyScope {
public:
    explicit BusyScope(CDlgRenderStyleManager* w) : m_w(w) { ++m_w->m_nBusy; }
    ~BusyScope()
    {
        if (--m_w->m_nBusy == 0) m_w->RunDeferredReload();
    }

private:
    CDlgRenderStyleManager* m_w;
};

CDlgRenderStyleManager::CDlgRenderStyleManager(QWidget* owner, SchemePickerRequest request)
    : ClxDialog(kSchemeManagerDialog, owner), m_request(std::move(request))
{
}

CDlgRenderStyleManager::~CDlgRenderStyleManager() = default;

CDlgRenderStyleManager* CDlgRenderStyleManager::Instance(bool close, bool peek, QWidget* parent)
{
    return TypedSlotInstance<CDlgRenderStyleManager>(WindowSlot::SchemeManager, close, peek, parent);
}

std::map<int, QWidget*> CDlgRenderStyleManager::CreateCustomControls(QWidget* client)
{
    m_tree = new CSchemeTreeWidget(client);
    m_adapter = std::make_unique<SchemeTreeAdapter>(m_tree);
    ISchemeManagerUi& ui = *this;
    // The adapter needs the tree and the commands need the adapter, so the three are created in
    // this order.
    m_commands = std::make_unique<SchemeCommands>(ModuleHost(), *m_adapter, ui);
    connect(m_tree, &CSchemeTreeWidget::LabelEditEnded, this, &CDlgRenderStyleManager::OnLabelEditEnded);
    connect(m_tree, &CSchemeTreeWidget::RightButtonReleased, this, &CDlgRenderStyleManager::OnContextMenu);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem*, int) { OnCommand(ID_SCHEME_MODEL_MATERIAL); });
    m_tree->viewport()->setAcceptDrops(true);
    // In a Qt scroll area, drag and drop events arrive at the viewport, not at the tree widget, so
    // both drops and the filter are set there.
    m_tree->viewport()->installEventFilter(this);
    return {{IDC_SCHEME_TREE, m_tree}};
}

QMenuBar* CDlgRenderStyleManager::CreateMenuBar()
{
    QMenuBar* bar = BuildMenuBar(kSchemeManagerMenu, this);
    // Actions without an object name are left unconnected. The history entries are added after
    // this loop, so it does not route them to OnCommand.
    for (QAction* a : bar->findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            connect(a, &QAction::triggered, this, [this, id = a->data().toInt()] { OnCommand(id); });
    AddHistoryEntries(this, bar, ID_SCHEME_ADD, kHistoryMenuEntries);
    return bar;
}

bool CDlgRenderStyleManager::OnInitDialog()
{
    ClxDialog::OnInitDialog();
    const bool advanced = ReadBoolSetting(kSection, "AdvanceSetting", "0", true);

    m_images.Clear();
    for (int id : {kSchemePictureId, kModelPictureId}) {
        const QString path = QString::fromLatin1(SchemePicturePath(id));
        m_images.Add(QImage(path), ReadPicture2x(path));
    }
    m_tree->SetImages(m_images);

    SchemeSettings settings;
    for (const BoolSetting& s : kBoolSettings) {
        // The value goes to the check mark as well as to the settings, because a later toggle
        // takes its new state from that mark.
        settings.*s.member = ReadBoolSetting(kSection, s.key, "0", true);
        SetMenuChecked(this, s.menuId, settings.*s.member);
    }
    m_commands->RestoreSettings(settings);
    if (!advanced)
        for (int id : kAdvancedOnly) RemoveMenuAction(this, id);

    QWidget* owner = parentWidget();
    const bool picker = IsSchemePickerOwner(owner);
    // Entered before ReloadSchemes, so the first load already runs in picker mode.
    if (picker) EnterPickerMode(owner);

    m_commands->ReloadSchemes();

    SetAnchorRules(kRules, static_cast<int>(sizeof kRules / sizeof kRules[0]));
    SetMinTrackSizeToClient();
    LoadWindowSize(this, kSection);

    m_commands->SetSystemScheme(ReadSetting(kSection, "sSysPrj", "渲染风格(默认)", true));

    for (MenuKey key : {MenuKey::Delete, MenuKey::Rename}) AddWindowKey(this, key, [this, key] { OnKey(key); });

    // Comes after the schemes are loaded and the system scheme is set, so the new type is added
    // with both in place.
    if (picker && !m_request.typeToAdd.empty())
        m_commands->AddTypeForPicker(m_request.typeToAdd, m_request.schemeOfType);

    // The default prefix and kTitle are only marked by TR_NOOP; Tr translates them here, at the
    // time of use.
    if (CVexaLibUitils::GetSoftwareType() == 1)
        setWindowTitle(Tr(ReadSetting("DialogName", "PreName", TR_NOOP("扩展模型"), true)) + Tr(kTitle));
    return true;
}

void CDlgRenderStyleManager::EnterPickerMode(QWidget* owner)
{
    m_commands->EnterPickerMode(owner, m_request.pairs);
    setWindowTitle(Tr("设置节点的配材方案"));
    if (QMenuBar* bar = MenuBar()) {
        // Detached before it is deleted, so the window does not keep a deleted bar. OnInitDialog
        // has finished with the menu's check marks and entries by then.
        SetMenuBar(nullptr);
        delete bar;
    }
}

bool CDlgRenderStyleManager::BuildSchemeTree() { return m_commands->BuildSchemeTree(); }

SchemePickerResult CDlgRenderStyleManager::PickerResult() const
{
    // The commands exist only from CreateCustomControls on; before that the result is empty.
    return m_commands ? SchemePickerResult{m_commands->PickerPairs()} : SchemePickerResult{};
}

bool CDlgRenderStyleManager::ApplyDroppedMaterial(QTreeWidgetItem* item, int materialId)
{
    // Holds back a reload until the change has returned, since a reload could replace the item
    // being changed.
    BusyScope busy(this);
    return m_commands->ApplyDroppedMaterial(SchemeTreeAdapter::FromQt(item), materialId);
}

QTreeWidgetItem* CDlgRenderStyleManager::ItemAtGlobal(const QPoint& globalPos) const
{
    // Items are looked up in viewport coordinates, hence the conversion. Null when there is no
    // tree yet or no item at the point.
    return m_tree ? m_tree->ItemAtContent(m_tree->viewport()->mapFromGlobal(globalPos)) : nullptr;
}

intptr_t CDlgRenderStyleManager::OnModuleMessage(unsigned message, const ModulePayload&)
{
    if (message == WM_RELOAD_SCHEMES) {
        // A flag, not a count: three messages during one command lead to one reload after it.
        m_bReloadPending = true;
        RunDeferredReload();
    }
    return 0;
}

void CDlgRenderStyleManager::FollowHistoryStep(bool changed)
{
    // The argument only decides whether the commands are told of a change; the reload is requested
    // either way.
    if (changed) m_commands->NoteSchemesChanged();
    m_bReloadPending = true;
    RunDeferredReload();
}

// Called for each new request and by the last BusyScope. A request that cannot run yet keeps its
// flag for the next call. The flag is cleared before the reload, so a request that arrives during
// ReloadSchemes is not wiped out afterwards.
void CDlgRenderStyleManager::RunDeferredReload()
{
    if (!m_bReloadPending || m_nBusy > 0 || (m_tree && m_tree->IsLabelEditing())) return;
    m_bReloadPending = false;
    m_commands->ReloadSchemes();
}

// --- commands ---

// A toggle sets its flag from the entry's new check mark; every other entry is a command.
void CDlgRenderStyleManager::OnCommand(int id)
{
    BusyScope busy(this);
    // unique_ptr has no ->* operator, hence get().
    if (const BoolSetting* s = SettingOfEntry(id)) (m_commands.get()->*s->toggle)(ToggleMenuCheck(this, id));
    else m_commands->RunCommand(id);
}

void CDlgRenderStyleManager::OnContextMenu(QTreeWidgetItem* item, const QPoint& globalPos)
{
    if (m_tree->IsLabelEditing()) m_tree->FinishLabelEdit();
    if (item) {
        // RunCommand receives only an id, so the clicked item must be the selected one before a
        // command is chosen.
        m_tree->setCurrentItem(item);
        item->setSelected(true);
    }
    const ContextMenuTable& table = ContextMenuFor(m_commands->State().m_bPickerMode, KindOf(item));
    if (table.count == 0) return;
    int chosen = 0;
    {
        // The block destroys the menu and ends the resource switch before the chosen command runs,
        // as that command may open windows of its own.
        CResourceSwitch resources;
        QMenu menu(this);
        AddMenuEntries(&menu, table.entries, table.count);
        const SchemeItemKind kind = KindOf(item);
        // This entry is not in the table; it is added only outside picker mode and only on a
        // scheme or model type.
        if (!m_commands->State().m_bPickerMode && kind != SchemeItemKind::None) {
            const MenuEntry findUsing{nullptr, ID_SCHEMECTX_FIND_USING, kFindUsingNodesText, false};
            AddMenuAddition(&menu, &findUsing, 1);
        }
        chosen = TrackPopupMenu(menu, globalPos);
    }
    // 0 means the menu was left without a choice.
    if (chosen != 0) {
        BusyScope busy(this);
        m_commands->RunCommand(chosen);
    }
}

// A key runs the entry that the selected item's context menu offers for it; without a selected
// item, or without such an entry, it does nothing.
void CDlgRenderStyleManager::OnKey(MenuKey key)
{
    QTreeWidgetItem* item = SchemeTreeAdapter::ToQt(m_adapter->Selected());
    if (!item) return;
    const ContextMenuTable& table = ContextMenuFor(m_commands->State().m_bPickerMode, KindOf(item));
    // Searches the table alone, so the entry for finding using nodes, which OnContextMenu adds
    // separately, cannot be reached by a key here.
    const MenuEntry* entry = FindMenuEntryWithKey(table.entries, table.count, key);
    if (!entry) return;
    BusyScope busy(this);
    m_commands->RunCommand(entry->id);
}

void CDlgRenderStyleManager::OnLabelEditEnded(QTreeWidgetItem* item, const QString& text)
{
    {
        // A reload held back by the edit gets its next chance when this scope ends, after the new
        // name has gone to the commands and editing is turned off again.
        BusyScope busy(this);
        m_commands->EndLabelEdit(SchemeTreeAdapter::FromQt(item), ToGbk(text));
        m_tree->DisallowLabelEdit();
    }
}

bool CDlgRenderStyleManager::eventFilter(QObject* watched, QEvent* event)
{
    // Only the viewport's events can be material drags; everything else goes straight to the base
    // class.
    if (!m_tree || watched != m_tree->viewport()) return ClxDialog::eventFilter(watched, event);
    const bool handled = HandleMaterialDragEvent(
        event, [this](const QPoint& pos) { return m_tree->ItemAtContent(pos) != nullptr; },
        [this](const QPoint& pos, int id) {
            // The change may ask questions: it runs once the drag has let go of the mouse, on the
            // item found again by its names.
            QTreeWidgetItem* target = m_tree->ItemAtContent(pos);
            // An empty scheme marks a drop on a scheme itself: dropping on type "Door" of scheme
            // "A" keeps "A" and "Door", dropping on "A" keeps "" and "A". Names are kept because a
            // reload before the timer fires could replace the items.
            const std::string scheme =
                target->parent() ? m_adapter->Name(SchemeTreeAdapter::FromQt(target->parent())) : std::string();
            const std::string name = m_adapter->Name(SchemeTreeAdapter::FromQt(target));
            // With this as the timer's context, Qt does not run the function once the window is
            // destroyed.
            QTimer::singleShot(0, this, [this, scheme, name, id] {
                SchemeItem item =
                    scheme.empty() ? m_commands->FindScheme(name) : m_commands->FindModelType(scheme, name);
                // An item renamed or removed in the meantime is not found, and the drop then
                // changes nothing.
                if (item) ApplyDroppedMaterial(SchemeTreeAdapter::ToQt(item), id);
            });
        });
    return handled || ClxDialog::eventFilter(watched, event);
}

// Enter ends a running label edit and goes no further: it never closes the window.
void CDlgRenderStyleManager::OnOK()
{
    if (m_tree && m_tree->IsLabelEditing()) m_tree->FinishLabelEdit();
}

void CDlgRenderStyleManager::keyPressEvent(QKeyEvent* event)
{
    // Both the main and the keypad Enter stop here, before the base class can treat them as a
    // dialog key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnOK();
        return;
    }
    ClxDialog::keyPressEvent(event);
}

// Escape closes the window as its close box does, with the update question and the settings.
void CDlgRenderStyleManager::OnCancel() { CloseWindow(); }
void CDlgRenderStyleManager::OnClose() { CloseWindow(); }

void CDlgRenderStyleManager::CloseWindow()
{
    if (m_tree && m_tree->IsLabelEditing()) m_tree->FinishLabelEdit();  // a typed name is not lost
    // Runs after the edit has ended, so the offer comes with the typed name already handed to the
    // commands.
    m_commands->OfferSceneUpdate();
    SaveWindowSize(this, kSection);
    const SchemeManagerState& state = m_commands->State();
    // A picker leaves the saved toggles as they were; the window size is saved in both modes.
    if (!state.m_bPickerMode)
        for (const BoolSetting& s : kBoolSettings) WriteBoolSetting(kSection, s.key, state.m_settings.*s.member);
    EndDialog(IDCANCEL);
}

// --- what the commands ask of the window ---

void CDlgRenderStyleManager::Inform(const std::string& text) { ShowMessageBox(this, text); }

bool CDlgRenderStyleManager::Confirm(const std::string& text, bool emptyCaption)
{
    // Any answer other than OK, including closing the box, counts as no.
    return ShowMessageBox(this, text, emptyCaption ? MessageCaption::Empty : MessageCaption::Application,
                          MessageButtons::OkCancel) == IDOK;
}

// The picker's own fallback (the library's first material when it was left without exactly one
// selection) is not taken: leaving the picker without a choice changes nothing.
int CDlgRenderStyleManager::PickMaterial()
{
    const SchemeManagerState& state = m_commands->State();
    return RunMaterialPicker(this, MakePickRequest(this, state.m_nPreselectId, state.m_bPickerMode)).pickedId;
}

MaterialRecord CDlgRenderStyleManager::EditMaterial(int materialId) { return RunMaterialEditor(this, materialId); }

void CDlgRenderStyleManager::NotifyTypeMaterialChanged(const MaterialAssignment& change)
{
    // Without a scene manager window in the slot, nothing is sent.
    if (CModuleDialog* scene = SlotWindow(WindowSlot::SceneManager)) SendMaterialAssignment(scene, change);
}

void CDlgRenderStyleManager::ReloadOtherSchemeManager()
{
    CModuleDialog* single = SlotWindow(WindowSlot::SchemeManager);
    // A picker can be open beside the slot's own window, which is then told to reload. When this
    // is the slot's window, the check keeps it from sending the message to itself.
    if (single && single != this) SendModuleMessage(single, WM_RELOAD_SCHEMES);
}

// Without the leading :: the name would find this member instead of the free function.
void CDlgRenderStyleManager::ShowWhereUsed(const UsageKey& key) { ::ShowWhereUsed(this, key); }

void CDlgRenderStyleManager::ReloadMaterialList()
{
    if (CModuleDialog* materials = SlotWindow(WindowSlot::MaterialManager))
        SendModuleMessage(materials, WM_RELOAD_MATERIAL_LIST);
}
