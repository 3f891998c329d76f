// The material manager's window: its controls (menus, the list's views, the progress and the
// dialogs the commands ask for), its settings and title, and the wiring of each menu entry and
// control to its MaterialCommands method.
#include "material/CDlgFaceStyleManager.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>

#include "HistoryResources.h"
#include "MaterialResources.h"
#include "frame/ModuleHistory.h"
#include "frame/ModuleMessages.h"
#include "frame/ModuleState.h"
#include "frame/Settings.h"
#include "frame/WindowSize.h"
#include "frame/WindowSlots.h"
#include "frame/WindowTitle.h"
#include "material/CDlgFaceManagerMltDeL.h"
#include "material/CDlgObjectSetting_Material.h"
#include "material/MaterialListModel.h"
#include "material/MaterialListViews.h"
#include "material/MaterialRecordOps.h"
#include "platform/GbkText.h"
#include "platform/MenuTable.h"
#include "platform/MessageBox.h"
#include "platform/ResourceSwitch.h"
#include "platform/ToolkitTranslation.h"
#include "frame/ModuleUsage.h"
#include "frame/WhereUsedRequest.h"

namespace {
const char* const kSection = "FaceStyleManager";
const AnchorRule kRules[] = {{IDC_MATERIAL_LIST, StretchBoth, 100}};

// The slot creates the window without owner or request, so DecidePickerMode has to work out its
// mode from a null parent.
WindowSlotRegistrar g_registrar(WindowSlot::MaterialManager,
                                [] { return static_cast<CModuleDialog*>(new CDlgFaceStyleManager(nullptr)); });

// The nine flags with their keys and menu items, in the order they are read.
struct FlagKey {
    // One row ties a setting key to a flag member and a menu mark, so LoadFlags and SaveFlags both
    // loop over the same table; def is used for reading only.
    const char* key;
    bool MaterialManagerFlags::*member;
    int menuId;
    const char* def;
};
// The three view flags are separate settings, and of all the rows only m_bBigIcon starts as "1".
const FlagKey kFlags[] = {
    {"m_bAutoReload", &MaterialManagerFlags::autoReload, ID_MTL_AUTO_RELOAD, "0"},
    {"m_bDragToScene", &MaterialManagerFlags::dragToScene, ID_MTL_DRAG_TO_SCENE, "0"},
    {"m_bDragToRenderManager", &MaterialManagerFlags::dragToRenderManager, ID_MTL_DRAG_TO_RENDER_MANAGER, "0"},
    {"m_bDragToSceneManager", &MaterialManagerFlags::dragToSceneManager, ID_MTL_DRAG_TO_SCENE_MANAGER, "0"},
    {"m_bFuzzyDrag", &MaterialManagerFlags::fuzzyDrag, ID_MTL_FUZZY_DRAG, "0"},
    {"m_bDisplayUsed", &MaterialManagerFlags::displayUsed, ID_MTL_DISPLAY_USED, "0"},
    {"m_bBigIcon", &MaterialManagerFlags::bigIcon, ID_MTL_BIG_ICON, "1"},
    {"m_bSmallIcon", &MaterialManagerFlags::smallIcon, ID_MTL_SMALL_ICON, "0"},
    {"m_bReport", &MaterialManagerFlags::report, ID_MTL_REPORT, "0"},
};
}  // namespace

CDlgFaceStyleManager::CDlgFaceStyleManager(QWidget* owner) : ClxDialog(kMaterialManagerDialog, owner)
{
    // Connected here, before OnInitDialog runs the first reload, so that a long first load already
    // shows its progress.
    connect(&m_loader, &MaterialListLoader::progressed, this, &CDlgFaceStyleManager::ShowLoadProgress);
    connect(&m_loader, &MaterialListLoader::progressEnded, this, &CDlgFaceStyleManager::EndLoadProgress);
}

CDlgFaceStyleManager::CDlgFaceStyleManager(QWidget* owner, const MaterialPickRequest& request)
    : CDlgFaceStyleManager(owner)
{
    // m_haveRequest keeps DecidePickerMode from replacing this request with one made from the
    // parent.
    m_request = request;
    m_haveRequest = true;
}

CDlgFaceStyleManager::~CDlgFaceStyleManager()
{
    // The views go while the window is whole; an edit still open then renames nothing.
    m_destroying = true;
    // The listener captures this, so it has to go before the members it reaches do.
    RemoveUsageListener(m_usageListener);
    // Deleting a view can close its open label editor, whose signal still arrives here;
    // m_destroying is already set, so EndLabelEdit cancels. The pointers are cleared afterwards
    // because eventFilter and OnClientResized test them.
    delete m_iconView;
    delete m_reportView;
    m_iconView = nullptr;
    m_reportView = nullptr;
}

CDlgFaceStyleManager* CDlgFaceStyleManager::Instance(bool close, bool peek, QWidget* parent)
{
    return TypedSlotInstance<CDlgFaceStyleManager>(WindowSlot::MaterialManager, close, peek, parent);
}

// The leading :: picks the free function; the plain name would find this member again.
bool CDlgFaceStyleManager::FirstMaterialId(int& id) { return ::FirstMaterialId(ModuleHost().Get(), id); }

std::map<int, QWidget*> CDlgFaceStyleManager::CreateCustomControls(QWidget* client)
{
    // The model asks for a count when it needs one, by kind and material name rather than by id.
    // While there is no usage index the count is 0.
    ListModel()->SetUseCounts([](const std::string& name) {
        const UsageIndex* usage = CurrentUsage();
        return usage ? usage->Count(UsageKey{UsageKind::Material, name, {}}) : 0;
    });
    // The returned number is kept because the destructor needs it to remove the listener.
    m_usageListener = AddUsageListener([this] { ListModel()->UseCountsChanged(); });
    m_listBox = new QWidget(client);
    // The views sit in this box without a layout; eventFilter gives them its rectangle on each
    // resize.
    m_listBox->installEventFilter(this);
    m_iconView = new MaterialIconView(m_listBox);
    m_reportView = new MaterialReportView(m_listBox);
    m_iconView->setModel(ListModel());
    m_reportView->setModel(ListModel());
    // Both views share one selection model, so a selection survives a change of view. This must
    // follow both setModel calls: setModel gives a view a new selection model, and a shared one
    // has to belong to the same model.
    m_selection = m_iconView->selectionModel();
    m_reportView->setSelectionModel(m_selection);

    const auto mayDrag = [this] { return m_commands.CanStartDrag(); };
    const auto dragStarted = [this](int row) { m_commands.BeginDrag(row); };
    const auto dragFinished = [this] { m_commands.EndDrag(); };
    m_iconView->SetMayDrag(mayDrag);
    m_reportView->SetMayDrag(mayDrag);
    connect(m_iconView, &MaterialIconView::dragStarted, this, dragStarted);
    connect(m_iconView, &MaterialIconView::dragFinished, this, dragFinished);
    connect(m_reportView, &MaterialReportView::dragStarted, this, dragStarted);
    connect(m_reportView, &MaterialReportView::dragFinished, this, dragFinished);
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(m_iconView), static_cast<QAbstractItemView*>(m_reportView)}) {
        // One delegate per view: a delegate's signals reach every view that uses it.
        auto* labels = new MaterialLabelDelegate(v);
        connect(labels, &MaterialLabelDelegate::labelEditBegun, this,
                [this](int row) { m_commands.BeginLabelEdit(row); });
        connect(labels, &MaterialLabelDelegate::labelEditEnded, this, &CDlgFaceStyleManager::EndLabelEdit);
        connect(labels, &MaterialLabelDelegate::labelEditCancelled, this,
                [this] { m_commands.CancelLabelEdit(); });
        v->setItemDelegate(labels);
        v->setSelectionMode(QAbstractItemView::ExtendedSelection);
        v->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
        v->setContextMenuPolicy(Qt::CustomContextMenu);
        // Mouse and drag events of an item view arrive at its viewport, so the filter goes there
        // and not on the view.
        v->viewport()->installEventFilter(this);
        connect(v, &QWidget::customContextMenuRequested, this,
                [this, v](const QPoint& pos) { ShowContextMenu(v, pos); });
    }
    m_iconView->setMovement(QListView::Static);
    m_iconView->setResizeMode(QListView::Adjust);
    m_iconView->setTextElideMode(Qt::ElideRight);
    m_reportView->setRootIsDecorated(false);
    m_reportView->setItemsExpandable(false);
    m_reportView->setUniformRowHeights(true);
    m_reportView->setAllColumnsShowFocus(true);
    m_reportView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_reportView->header()->setStretchLastSection(false);
    m_reportView->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_reportView->setIconSize(QSize(kSmallIconSize, kSmallIconSize));
    // A click on a column header sorts by it; the list keeps its own order until then.
    m_reportView->header()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the current indicator, so the indicator has to be at -1,
    // no column, before this line.
    m_reportView->setSortingEnabled(true);
    return {{IDC_MATERIAL_LIST, m_listBox}};
}

QMenuBar* CDlgFaceStyleManager::CreateMenuBar()
{
    QMenuBar* bar = BuildMenuBar(kMaterialManagerMenu, this);
    SetMenuChecked(bar, ID_MTL_BIG_ICON, true);  // marked in the resource
    for (QAction* a : bar->findChildren<QAction*>()) {
        // The command id is stored as the action's data. An action without data gives 0 and is
        // left unconnected.
        const int id = a->data().toInt();
        if (id == 0) continue;
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
    // Added after the loop above, so the history entries are not connected to OnCommand.
    AddHistoryEntries(this, bar, ID_MTL_ADD, kHistoryMenuEntries);
    return bar;
}

bool CDlgFaceStyleManager::OnInitDialog()
{
    ClxDialog::OnInitDialog();
    // Also read by IsContextEntryShown. With the setting off the entries below leave the menu, but
    // their flags are still loaded and later saved with the others.
    m_advanceSetting = ReadBoolSetting(kSection, "AdvanceSetting", "0", true);
    if (!m_advanceSetting) {
        for (int id : {ID_MTL_DRAG_TO_SCENE, ID_MTL_DRAG_TO_RENDER_MANAGER, ID_MTL_DRAG_TO_SCENE_MANAGER,
                       ID_MTL_FUZZY_DRAG, ID_MTL_DYNAMIC_PREVIEW})
            RemoveMenuAction(this, id);
    }
    SetMinTrackSizeToClient();
    SetAnchorRules(kRules, 1);
    LoadWindowSize(this, kSection);
    LoadFlags();
    // Comes after LoadFlags, which marks the entries of a menu bar that a picker then deletes, and
    // before UpdateDragState and the title, which both depend on IsPicker.
    DecidePickerMode();
    for (MenuKey key : {MenuKey::Delete, MenuKey::Rename}) AddWindowKey(this, key, [this, key] { OnKey(key); });

    // The columns exist in every view; their first widths come from the list's client width.
    const int w = ListClientWidth();
    // These first widths may exceed the list: a width of 500 gives 250 for column 0 and 100 for
    // each of columns 1 to 4. A later resize goes through SetAllColumnWidths and makes all five
    // equal.
    m_reportView->setColumnWidth(0, w / 2);
    for (int c = 1; c < 5; ++c) m_reportView->setColumnWidth(c, w / 5);
    m_reportView->setColumnWidth(MaterialListModel::kUseColumn,
                                 m_reportView->header()->sectionSizeHint(MaterialListModel::kUseColumn));
    m_iconView->setGridSize(QSize(kBigIconSize + 15, kBigIconSize + 50));
    // Needs the flags from LoadFlags. The view is settled before the reload below, so the list is
    // filled with the picture size already chosen.
    SetListView(m_commands.Flags().View());
    UpdateDragState();

    ReloadMaterialList();
    // Has to follow the reload, because the id is looked up among the rows of the filled list.
    if (m_commands.IsPicker()) SelectMaterialId(m_commands.PickRequest().preselectId);
    ApplyTitle();
    return true;
}

void CDlgFaceStyleManager::LoadFlags()
{
    MaterialManagerFlags flags;
    for (const FlagKey& f : kFlags) {
        // The flag and its menu mark are set from the same value, so they start out in agreement;
        // the commands get the whole set once the loop is done.
        flags.*f.member = ReadBoolSetting(kSection, f.key, f.def, true);
        SetMenuChecked(this, f.menuId, flags.*f.member);
    }
    m_commands.SetFlags(flags);
}

void CDlgFaceStyleManager::SaveFlags()
{
    // Written from the commands' flags, not from the menu marks, so entries that were removed from
    // the menu keep their values.
    for (const FlagKey& f : kFlags) WriteBoolSetting(kSection, f.key, m_commands.Flags().*f.member);
}

void CDlgFaceStyleManager::DecidePickerMode()
{
    // Without a request from the constructor, one is made from the parent window. Kind None means
    // the ordinary manager, which keeps its menu bar and editable labels.
    if (!m_haveRequest) m_request = MakePickRequest(parentWidget(), -1);
    if (m_request.kind == PickerOwnerKind::None) return;
    m_commands.EnterPickerMode(m_request);
    if (QMenuBar* bar = MenuBar()) {
        // The bar is detached from the dialog before it is deleted.
        SetMenuBar(nullptr);
        delete bar;
    }
    ListModel()->SetEditable(false);
}

void CDlgFaceStyleManager::ApplyTitle()
{
    std::string title = TrGbk(kMaterialManagerDialog.title);
    if (m_commands.IsPicker()) title = PickerTitle(m_commands.PickRequest(), title);
    // With the prefix, the title is built again from the resource title, so the picker's title
    // from the line above is not part of it.
    if (UsesTitlePrefix()) title = PrefixedWindowTitle(TrGbk(kMaterialManagerDialog.title));
    setWindowTitle(FromGbk(title));
}

QAbstractItemView* CDlgFaceStyleManager::CurrentView() const
{
    return m_view == MaterialView::Report ? static_cast<QAbstractItemView*>(m_reportView)
                                          : static_cast<QAbstractItemView*>(m_iconView);
}

void CDlgFaceStyleManager::SetListView(MaterialView view)
{
    // Set first, because CurrentView below chooses the view from m_view.
    m_view = view;
    ListModel()->SetBigImages(view == MaterialView::BigIcons);
    ListModel()->SetCountsShown(view == MaterialView::Report);
    // Big icons share one grid cell size; small icons are each as wide as their label, up to a cap.
    m_iconView->setUniformItemSizes(view != MaterialView::SmallIcons);
    m_iconView->setWordWrap(view != MaterialView::SmallIcons);
    // A limit of 0 is passed for the other views; small icons get 220 pixels for picture and label
    // together.
    if (auto* d = qobject_cast<MaterialLabelDelegate*>(m_iconView->itemDelegate()))
        d->SetMaxWidth(view == MaterialView::SmallIcons ? kSmallItemMaxWidth : 0);
    if (view == MaterialView::BigIcons) {
        m_iconView->setViewMode(QListView::IconMode);
        m_iconView->setFlow(QListView::LeftToRight);
        m_iconView->setIconSize(QSize(kBigIconSize, kBigIconSize));
        // A cell is 115 by 150 pixels for a picture of 100, which leaves 15 pixels across and 50
        // in height for the label. OnInitDialog sets the same grid.
        m_iconView->setGridSize(QSize(kBigIconSize + 15, kBigIconSize + 50));
    } else if (view == MaterialView::SmallIcons) {
        m_iconView->setViewMode(QListView::ListMode);
        // Items run down a column and, with the wrapping set below, continue in the next. The
        // empty grid size turns the fixed cells off so that each item takes its own width.
        m_iconView->setFlow(QListView::TopToBottom);
        m_iconView->setGridSize(QSize());
        m_iconView->setIconSize(QSize(kSmallIconSize, kSmallIconSize));
    }
    // ListMode/IconMode reset these; the list always arranges itself and wraps.
    m_iconView->setMovement(QListView::Static);
    m_iconView->setWrapping(true);
    m_iconView->setResizeMode(QListView::Adjust);

    QAbstractItemView* shown = CurrentView();
    QAbstractItemView* other = view == MaterialView::Report ? static_cast<QAbstractItemView*>(m_iconView)
                                                            : static_cast<QAbstractItemView*>(m_reportView);
    // The control's object name belongs to the visible view. It is cleared here before the other
    // view receives it, so the two never carry it together.
    other->setObjectName(QString());
    other->hide();
    shown->setObjectName(QString::number(IDC_MATERIAL_LIST));
    // The geometry is set again here, so the view fills the box from the moment it appears.
    shown->setGeometry(m_listBox->rect());
    shown->show();
    m_iconView->SetManagerViewMode(static_cast<int>(view));
    m_reportView->SetManagerViewMode(static_cast<int>(view));
    if (view == MaterialView::Report) {
        // A selection made in an icon view covers the label only; the report marks whole rows.
        for (int row : SelectedItems())
            m_selection->select(ListModel()->index(row, 0),
                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

int CDlgFaceStyleManager::ListClientWidth() const
{
    // The frame is taken off on both sides: 504 pixels with a frame of 2 leave 500. A box narrower
    // than its frame gives 0, not a negative width.
    return std::max(0, m_listBox->width() - 2 * m_reportView->frameWidth());
}

void CDlgFaceStyleManager::SetAllColumnWidths(int width)
{
    // Integer division drops the remainder: 503 gives five columns of 100 and leaves 3 pixels
    // over.
    for (int c = 0; c < 5; ++c) m_reportView->setColumnWidth(c, width / 5);
}

void CDlgFaceStyleManager::UpdateDragState()
{
    const bool on = m_commands.CanStartDrag();
    ListModel()->SetDraggable(on);
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(m_iconView), static_cast<QAbstractItemView*>(m_reportView)}) {
        v->setDragEnabled(on);
        // setDragDropMode also sets whether the view accepts drops, so the setAcceptDrops call
        // below has to stay after it.
        v->setDragDropMode(on ? QAbstractItemView::DragOnly : QAbstractItemView::NoDragDrop);
        // Picture files from the file manager are taken in any case (the mode above refuses
        // drops); a picker only picks.
        v->setAcceptDrops(!m_commands.IsPicker());
    }
}

int CDlgFaceStyleManager::FirstSelectedItem() const
{
    const std::vector<int> rows = SelectedItems();
    // SelectedItems is ascending, so this is the topmost selected row, whichever row was clicked
    // first.
    return rows.empty() ? -1 : rows.front();
}

void CDlgFaceStyleManager::SelectMaterialId(int id)
{
    // An id that is not in the list leaves the selection as it is. A found row is added to the
    // selection, since the Select flag clears nothing.
    const int item = ItemOfMaterialId(id);
    if (item < 0) return;
    // Selected, not focused or scrolled to.
    m_selection->select(ListModel()->index(item, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

int CDlgFaceStyleManager::ItemOfMaterialId(int id) const
{
    // Rows and ids are separate numbers, so the list is searched from the top; the first match
    // wins and -1 means none.
    for (int i = 0; i < ListModel()->Count(); ++i)
        if (ListModel()->Row(i).id == id) return i;
    return -1;
}

void CDlgFaceStyleManager::OnClientResized(QSize newSize, bool minimised)
{
    ClxDialog::OnClientResized(newSize, minimised);
    // A resize can arrive before the views exist, and a minimised window keeps its column widths.
    if (!minimised && m_reportView) SetAllColumnWidths(newSize.width());
}

bool CDlgFaceStyleManager::eventFilter(QObject* watched, QEvent* event)
{
    // The box has this filter before the views are created and outlives them in the destructor,
    // hence the tests for null.
    if (watched == m_listBox && event->type() == QEvent::Resize && m_iconView && m_reportView) {
        for (QAbstractItemView* v :
             {static_cast<QAbstractItemView*>(m_iconView), static_cast<QAbstractItemView*>(m_reportView)})
            v->setGeometry(m_listBox->rect());
    }
    const QEvent::Type t = event->type();
    // FileDragEvent returns true for each of these events, so the views' own drag handling does
    // not see them.
    if ((t == QEvent::DragEnter || t == QEvent::DragMove || t == QEvent::Drop) && m_iconView && m_reportView &&
        (watched == m_iconView->viewport() || watched == m_reportView->viewport()))
        return FileDragEvent(event);
    if (event->type() == QEvent::MouseButtonDblClick && m_iconView && m_reportView &&
        (watched == m_iconView->viewport() || watched == m_reportView->viewport())) {
        auto* view = watched == m_iconView->viewport() ? static_cast<QAbstractItemView*>(m_iconView)
                                                       : static_cast<QAbstractItemView*>(m_reportView);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The position is relative to the viewport, which is what indexAt expects. Returning
            // true afterwards keeps a left double click from the view; other buttons go on to the
            // base class.
            OnListDoubleClicked(view, mouse->position().toPoint());
            return true;
        }
    }
    return ClxDialog::eventFilter(watched, event);
}

namespace {
// The local files a drag carries (text/uri-list of file:// URLs), GBK.
std::vector<std::string> DraggedFiles(const QMimeData* data)
{
    std::vector<std::string> paths;
    if (!data || !data->hasUrls()) return paths;
    // URLs that are not local are skipped, so a mixed drag still yields its local files.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths.push_back(ToGbk(url.toLocalFile()));
    return paths;
}
}  // namespace

bool CDlgFaceStyleManager::FileDragEvent(QEvent* event)
{
    // Drag enter and move events are drop events too.
    auto* e = static_cast<QDropEvent*>(event);
    // Copied into strings now, because the mime data belongs to the drag and AddDroppedFiles runs
    // after it has ended.
    std::vector<std::string> paths = DraggedFiles(e->mimeData());
    // Anything else (a material of this list, text) is not dropped on the list.
    if (paths.empty() || m_commands.IsPicker()) {
        // Refused, yet reported as handled, so that the view does not go on to judge the drag
        // itself.
        e->ignore();
        return true;
    }
    // A copy action tells the source to keep its files; a move could make it remove them.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    // The file manager's drag ends first; the files are added (with their dialogs) afterwards.
    if (event->type() == QEvent::Drop)
        QTimer::singleShot(0, this, [this, paths = std::move(paths)] { AddDroppedFiles(paths); });
    return true;
}

void CDlgFaceStyleManager::AddDroppedFiles(const std::vector<std::string>& paths)
{
    // Adding files runs dialogs and events, during which this window may be destroyed; alive is
    // tested before anything follows.
    QPointer<CDlgFaceStyleManager> alive(this);
    const int added = m_commands.AddPictureFiles(paths);
    // The scheme manager lists the library's materials, as after the editor's OK.
    if (alive && added > 0)
        if (CModuleDialog* schemes = SlotWindow(WindowSlot::SchemeManager))
            SendModuleMessage(schemes, WM_RELOAD_SCHEMES);
}

void CDlgFaceStyleManager::showEvent(QShowEvent* event)
{
    ClxDialog::showEvent(event);
    // One pixel wider and back: the anchors and the columns are laid out again.
    const QSize s = size();
    resize(s.width() + 1, s.height());
    resize(s);
}

void CDlgFaceStyleManager::hideEvent(QHideEvent* event)
{
    ClxDialog::hideEvent(event);
    const QSize s = size();
    // The same nudge as in showEvent: two layouts, and the size ends where it began.
    resize(s.width() + 1, s.height());
    resize(s);
}

void CDlgFaceStyleManager::OnListDoubleClicked(QAbstractItemView* view, const QPoint& pos)
{
    const QModelIndex hit = view->indexAt(pos);
    // A double click on the empty part of the list does nothing, even when something is selected.
    if (!hit.isValid()) return;
    if (m_commands.IsPicker()) {
        // Selection looks different per view: the report marks whole rows, while an icon view
        // selects only the cell in column 0. Either one counts as selected.
        const bool selected = m_selection->isRowSelected(hit.row(), QModelIndex()) ||
                              m_selection->isSelected(hit.siblingAtColumn(0));
        m_commands.PickerDoubleClick(hit.row(), selected);
        return;
    }
    m_commands.ModifyMaterial();
}

void CDlgFaceStyleManager::OnOK()
{
    SaveWindowSize(this, kSection);
    // ClxDialog::OnOK is not called, so Enter does not by itself end the window. Only a picker
    // opened for the scheme manager goes on to PickerEnter.
    m_commands.ScenePrompt();
    if (m_commands.IsPicker() && m_commands.PickRequest().kind == PickerOwnerKind::SchemeManager)
        m_commands.PickerEnter();
}

void CDlgFaceStyleManager::OnCancel()
{
    // Escape: the modeless window hides at once, a picker ends; nothing is saved.
    ClxDialog::OnCancel();
}

void CDlgFaceStyleManager::OnClose()
{
    SaveWindowSize(this, kSection);
    // A picker stores the window size but not the flags. Both are saved before ScenePrompt, and
    // PickerClosing runs while the dialog is still open.
    if (!m_commands.IsPicker()) SaveFlags();
    m_commands.ScenePrompt();
    if (m_commands.IsPicker()) m_commands.PickerClosing();
    ClxDialog::OnCancel();
}

intptr_t CDlgFaceStyleManager::OnModuleMessage(unsigned message, const ModulePayload& payload)
{
    if (message == WM_RELOAD_MATERIAL_LIST) {
        ReloadMaterialList();
        return 0;
    }
    return ClxDialog::OnModuleMessage(message, payload);
}

QRgb CDlgFaceStyleManager::ThumbnailBackground() const
{
    // Taken from the view shown at that moment, as the loader asks through the callback it was
    // given and keeps no colour from here.
    return CurrentView()->palette().color(QPalette::Base).rgb();
}

// Each entry runs one command; a switch of the settings menu flips its mark first, and the
// command follows the new state.
void CDlgFaceStyleManager::OnCommand(int id)
{
    switch (id) {
    case ID_MTL_AUTO_RELOAD: m_commands.SetAutoReload(ToggleMenuCheck(this, id)); break;
    case ID_MTL_DRAG_TO_SCENE: m_commands.SetDragToScene(ToggleMenuCheck(this, id)); break;
    case ID_MTL_DRAG_TO_RENDER_MANAGER:
        // The flag has to be set before UpdateDragState, which asks the commands again whether a
        // drag may start.
        m_commands.SetDragToRenderManager(ToggleMenuCheck(this, id));
        UpdateDragState();
        break;
    case ID_MTL_DRAG_TO_SCENE_MANAGER:
        m_commands.SetDragToSceneManager(ToggleMenuCheck(this, id));
        UpdateDragState();
        break;
    case ID_MTL_FUZZY_DRAG: m_commands.SetFuzzyDrag(ToggleMenuCheck(this, id)); break;
    case ID_MTL_DISPLAY_USED: m_commands.ShowOnlyUsedMaterials(ToggleMenuCheck(this, id)); break;
    case ID_MTL_BIG_ICON:
    case ID_MTL_SMALL_ICON:
    case ID_MTL_REPORT: SwitchView(id); break;
    case ID_MTL_ADD:
    // The menu bar and the context menu use different ids for the same command, so both lead to
    // one call.
    case ID_MTLCTX_ADD: m_commands.AddMaterial(); break;
    case ID_MTL_COPY:
    case ID_MTLCTX_COPY: m_commands.CopyMaterial(); break;
    case ID_MTL_MODIFY:
    case ID_MTLCTX_MODIFY: m_commands.ModifyMaterial(); break;
    case ID_MTL_DELETE:
    case ID_MTLCTX_DELETE: m_commands.DeleteMaterial(); break;
    case ID_MTL_UPDATE_SCENE:
    case ID_MTLCTX_UPDATE_SCENE: m_commands.UpdateScene(); break;
    default: break;  // the dynamic previews have no behaviour
    }
}

void CDlgFaceStyleManager::SwitchView(int commandId)
{
    QAction* item = FindMenuAction(this, commandId);
    const bool marked = item && item->isChecked();
    if (!marked) {
        // A checkable entry flips its own mark when triggered; the marks are set here as a set.
        SetMenuChecked(this, ID_MTL_BIG_ICON, commandId == ID_MTL_BIG_ICON);
        SetMenuChecked(this, ID_MTL_SMALL_ICON, commandId == ID_MTL_SMALL_ICON);
        SetMenuChecked(this, ID_MTL_REPORT, commandId == ID_MTL_REPORT);
        // The command records the view in the flags and SetListView then reads it back from them,
        // so the shown view and the flags saved on closing agree.
        m_commands.ShowAs(commandId == ID_MTL_BIG_ICON     ? MaterialView::BigIcons
                          : commandId == ID_MTL_SMALL_ICON ? MaterialView::SmallIcons
                                                           : MaterialView::Report);
        SetListView(m_commands.Flags().View());
    } else {
        // Choosing the current view again must not leave it unmarked; the view itself stays as it
        // is.
        SetMenuChecked(this, commandId, true);
    }
    // Runs for an already marked report too, so choosing it again makes the five columns equal:
    // 100 each in a list 500 wide.
    if (commandId == ID_MTL_REPORT) SetAllColumnWidths(ListClientWidth());
}

bool CDlgFaceStyleManager::IsContextEntryShown(const MenuEntry& e, bool onSelected) const
{
    // These four entries need a selected material under the pointer. The preview entry also needs
    // the advanced setting; any other entry is shown regardless.
    const bool itemEntry = e.id == ID_MTLCTX_COPY || e.id == ID_MTLCTX_MODIFY || e.id == ID_MTLCTX_DELETE ||
                           e.id == ID_MTLCTX_DYNAMIC_PREVIEW;
    if (itemEntry && !onSelected) return false;
    return e.id != ID_MTLCTX_DYNAMIC_PREVIEW || m_advanceSetting;
}

// A key runs the context menu's entry for it as a right click on the selection would; F2 edits
// the label of the one selected material. A picker offers neither.
void CDlgFaceStyleManager::OnKey(MenuKey key)
{
    if (m_commands.IsPicker()) return;
    const std::vector<int> selected = SelectedItems();
    if (key == MenuKey::Rename) {
        // With no selection or several selected rows, F2 does nothing, as the editor works on one
        // label.
        if (selected.size() == 1) CurrentView()->edit(ListModel()->index(selected.front(), 0));
        return;
    }
    const MenuEntry* e = FindMenuEntryWithKey(kMaterialContextMenu, kMaterialContextMenuCount, key);
    // The same rule as for the context menu: with nothing selected, the Delete key finds its entry
    // hidden and runs nothing.
    if (e && IsContextEntryShown(*e, !selected.empty())) OnCommand(e->id);
}

void CDlgFaceStyleManager::ShowContextMenu(QAbstractItemView* view, const QPoint& pos)
{
    if (m_commands.IsPicker()) return;
    const QModelIndex hit = view->indexAt(pos);
    // Column 0 is tested because it is selected in every view, whichever report column was
    // clicked.
    const bool onSelected = hit.isValid() && m_selection->isSelected(hit.siblingAtColumn(0));
    QMenu menu(this);
    for (int i = 0; i < kMaterialContextMenuCount; ++i)
        if (IsContextEntryShown(kMaterialContextMenu[i], onSelected)) AddMenuEntry(&menu, kMaterialContextMenu[i]);
    if (onSelected) {
        // This entry is not in the context menu's table, so it is added by hand and only on a
        // selected material.
        const MenuEntry findUsing{nullptr, ID_MTLCTX_FIND_USING, kFindUsingNodesText, false};
        AddMenuAddition(&menu, &findUsing, 1);
    }
    const int chosen = TrackPopupMenu(menu, view->viewport()->mapToGlobal(pos));
    // Finding the nodes needs the clicked row, which OnCommand does not take, so this id is
    // handled here. A result of 0 means that nothing was chosen.
    if (chosen == ID_MTLCTX_FIND_USING) m_commands.FindUsingNodes(hit.row());
    else if (chosen) OnCommand(chosen);
}

// The :: calls the free function; without it this method would call itself.
void CDlgFaceStyleManager::ShowWhereUsed(const UsageKey& key) { ::ShowWhereUsed(this, key); }

void CDlgFaceStyleManager::EndLabelEdit(int row, int id, const QString& text)
{
    // An editor closed by a rebuild of the list, or by the window going away, renames nothing.
    if (m_destroying || m_loader.IsReloading()) {
        // Cancelling still tells the commands that the edit begun by BeginLabelEdit is over.
        m_commands.CancelLabelEdit();
        return;
    }
    m_commands.EndLabelEdit(row, id, ToGbkKeeping(text, m_commands.OldLabel()));
}

int CDlgFaceStyleManager::Message(const std::string& text, MessageCaption caption, MessageButtons buttons,
                                  MessageIcon icon)
{
    return ShowMessageBox(this, text, caption, buttons, icon);
}

MaterialEditorResult CDlgFaceStyleManager::RunEditor(const MaterialEditorRequest& request)
{
    MaterialEditorResult result;
    QPointer<CDlgFaceStyleManager> alive(this);
    // Declared before the editor, so it is in place while the editor is built and is released
    // after the editor is destroyed.
    CResourceSwitch resources;
    CDlgObjectSetting_Material editor(request, this);
    result.accepted = editor.DoModal() == IDOK;
    // The record is copied whether or not the editor was accepted, so a caller must look at
    // accepted first. windowGone tells it that this window was destroyed while the editor ran.
    result.record = editor.m_material;
    result.windowGone = !alive;
    return result;
}

DeleteReminderAnswer CDlgFaceStyleManager::RunDeleteReminder(bool inUse)
{
    DeleteReminderAnswer answer;
    QPointer<CDlgFaceStyleManager> alive(this);
    CResourceSwitch resources;
    CDlgFaceManagerMltDeL reminder(inUse, this);
    reminder.DoModal();
    answer.confirmed = reminder.m_bConfirmed;
    // Both answers come from the reminder's fields, not from DoModal. The switch is passed on
    // after a Cancel too, since the reminder stores it either way.
    answer.dontRemind = reminder.m_bDontRemind != 0;
    answer.windowGone = !alive;
    return answer;
}

QProgressDialog* CDlgFaceStyleManager::NewProgressDialog(const char* label, int total)
{
    auto* progress = new QProgressDialog(this);
    progress->setWindowModality(Qt::WindowModal);
    progress->setCancelButton(nullptr);
    // Zero means no waiting time before it appears. With auto close and auto reset off, reaching
    // total neither hides nor resets the dialog; it stays until its owner deletes it.
    progress->setMinimumDuration(0);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setWindowTitle(windowTitle());
    progress->setLabelText(Tr(label));
    progress->setRange(0, total);
    progress->show();
    return progress;
}

void CDlgFaceStyleManager::ShowLoadProgress(int shown, int total)
{
    // Created on the first report, so only that call's total sets the range. Deleting the dialog
    // clears the QPointer, and the next long reload gets a new one.
    if (!m_loadProgress) m_loadProgress = NewProgressDialog(TR_NOOP("正在载入材质..."), total);
    m_loadProgress->setValue(shown);
}

void CDlgFaceStyleManager::EndLoadProgress()
{
    if (m_loadProgress) delete m_loadProgress.data();
}

bool CDlgFaceStyleManager::Progress(int done, int total)
{
    QPointer<CDlgFaceStyleManager> alive(this);  // events run in here (a modal progress runs them too)
    if (!m_progress) m_progress = NewProgressDialog(TR_NOOP("正在添加材质..."), total);
    // Setting the value of a modal progress dialog may run events that destroy this window, so
    // alive is checked before processEvents and again for the result. False tells the caller that
    // the window is gone.
    m_progress->setValue(done);
    if (alive) QCoreApplication::processEvents();
    return !alive.isNull();
}

void CDlgFaceStyleManager::ProgressEnd()
{
    // The QPointer becomes null with the deletion, so a later Progress starts a new dialog.
    if (m_progress) delete m_progress.data();
}

void CDlgFaceStyleManager::ClosePickerLater()
{
    // Closing waits for the event loop, so the command that asked for it can return first. With
    // this as context, the call is dropped if the window is destroyed before then.
    QTimer::singleShot(0, this, [this] { close(); });
}
