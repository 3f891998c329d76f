// The material manager's window: opening, settings, views, title and closing. The list's
// contents are in FaceStyleManagerList.cpp, the menus and what the commands ask of the window in
// FaceStyleManagerUi.cpp, the rules in MaterialCommands.
#include "material/CDlgFaceStyleManager.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include "MaterialResources.h"
#include "frame/ModuleMessages.h"
#include "frame/ModuleState.h"
#include "frame/Settings.h"
#include "frame/WindowSize.h"
#include "frame/WindowSlots.h"
#include "frame/WindowTitle.h"
#include "material/MaterialListModel.h"
#include "material/MaterialListViews.h"
#include "material/MaterialRecordOps.h"
#include "platform/GbkText.h"
#include "platform/MenuTable.h"
#include "usage/ModuleUsage.h"

namespace {
const char* const kSection = "FaceStyleManager";
const AnchorRule kRules[] = {{IDC_MATERIAL_LIST, StretchBoth, 100}};

WindowSlotRegistrar g_registrar(WindowSlot::MaterialManager,
                                [] { return static_cast<CModuleDialog*>(new CDlgFaceStyleManager(nullptr)); });

// The nine flags with their keys and menu items, in the order they are read.
struct FlagKey {
    const char* key;
    bool MaterialManagerFlags::*member;
    int menuId;
    const char* def;
};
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

CDlgFaceStyleManager::CDlgFaceStyleManager(QWidget* owner) : ClxDialog(kMaterialManagerDialog, owner) {}

CDlgFaceStyleManager::CDlgFaceStyleManager(QWidget* owner, const MaterialPickRequest& request)
    : ClxDialog(kMaterialManagerDialog, owner), m_request(request), m_haveRequest(true)
{
}

CDlgFaceStyleManager::~CDlgFaceStyleManager()
{
    // The views go while the window is whole; an edit still open then renames nothing.
    m_destroying = true;
    RemoveUsageListener(m_usageListener);
    delete m_iconView;
    delete m_reportView;
    m_iconView = nullptr;
    m_reportView = nullptr;
}

CDlgFaceStyleManager* CDlgFaceStyleManager::Instance(bool close, bool peek, QWidget* parent)
{
    return TypedSlotInstance<CDlgFaceStyleManager>(WindowSlot::MaterialManager, close, peek, parent);
}

bool CDlgFaceStyleManager::FirstMaterialId(int& id) { return ::FirstMaterialId(ModuleHost().Get(), id); }

std::map<int, QWidget*> CDlgFaceStyleManager::CreateCustomControls(QWidget* client)
{
    m_model = new MaterialListModel(this);
    m_model->SetImageLists(&m_bigImages, &m_smallImages);
    m_model->SetUseCounts([](const std::string& name) {
        const UsageIndex* usage = CurrentUsage();
        return usage ? usage->Count(UsageKey{UsageKind::Material, name, {}}) : 0;
    });
    m_usageListener = AddUsageListener([this] { m_model->UseCountsChanged(); });
    m_listBox = new QWidget(client);
    m_listBox->installEventFilter(this);
    m_iconView = new MaterialIconView(this, m_listBox);
    m_reportView = new MaterialReportView(this, m_listBox);
    m_iconView->setModel(m_model);
    m_reportView->setModel(m_model);
    m_selection = m_iconView->selectionModel();
    m_reportView->setSelectionModel(m_selection);

    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(m_iconView), static_cast<QAbstractItemView*>(m_reportView)}) {
        // One delegate per view: a delegate's signals reach every view that uses it.
        v->setItemDelegate(new MaterialLabelDelegate(this, v));
        v->setSelectionMode(QAbstractItemView::ExtendedSelection);
        v->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
        v->setContextMenuPolicy(Qt::CustomContextMenu);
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
    m_reportView->setSortingEnabled(true);
    return {{IDC_MATERIAL_LIST, m_listBox}};
}

QMenuBar* CDlgFaceStyleManager::CreateMenuBar()
{
    QMenuBar* bar = BuildMenuBar(kMaterialManagerMenu, this);
    SetMenuChecked(bar, ID_MTL_BIG_ICON, true);  // marked in the resource
    for (QAction* a : bar->findChildren<QAction*>()) {
        const int id = a->data().toInt();
        if (id == 0) continue;
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
    return bar;
}

bool CDlgFaceStyleManager::OnInitDialog()
{
    ClxDialog::OnInitDialog();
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
    DecidePickerMode();
    for (MenuKey key : {MenuKey::Delete, MenuKey::Rename}) AddWindowKey(this, key, [this, key] { OnKey(key); });

    const MaterialManagerFlags& flags = m_commands.Flags();
    ListView view = BigIcons;
    if (flags.bigIcon) view = BigIcons;
    else if (flags.smallIcon) view = SmallIcons;
    else if (flags.report) view = Report;
    // The columns exist in every view; their first widths come from the list's client width.
    const int w = ListClientWidth();
    m_reportView->setColumnWidth(0, w / 2);
    for (int c = 1; c < 5; ++c) m_reportView->setColumnWidth(c, w / 5);
    m_reportView->setColumnWidth(MaterialListModel::kUseColumn,
                                 m_reportView->header()->sectionSizeHint(MaterialListModel::kUseColumn));
    m_iconView->setGridSize(QSize(kBigIconSize + 15, kBigIconSize + 50));
    SetListView(view);
    UpdateDragState();

    ReloadMaterialList();
    if (m_commands.IsPicker()) SelectMaterialId(m_commands.PickRequest().preselectId);
    ApplyTitle();
    return true;
}

void CDlgFaceStyleManager::LoadFlags()
{
    MaterialManagerFlags& flags = m_commands.Flags();
    for (const FlagKey& f : kFlags) {
        flags.*f.member = ReadBoolSetting(kSection, f.key, f.def, true);
        SetMenuChecked(this, f.menuId, flags.*f.member);
    }
}

void CDlgFaceStyleManager::SaveFlags()
{
    for (const FlagKey& f : kFlags) WriteBoolSetting(kSection, f.key, m_commands.Flags().*f.member);
}

void CDlgFaceStyleManager::DecidePickerMode()
{
    if (!m_haveRequest) m_request = MakePickRequest(parentWidget(), -1);
    if (m_request.kind == PickerOwnerKind::None) return;
    m_commands.EnterPickerMode(m_request);
    if (QMenuBar* bar = MenuBar()) {
        SetMenuBar(nullptr);
        delete bar;
    }
    m_model->SetEditable(false);
}

void CDlgFaceStyleManager::ApplyTitle()
{
    std::string title = kMaterialManagerDialog.title;
    if (m_commands.IsPicker()) title = PickerTitle(m_commands.PickRequest(), title);
    if (UsesTitlePrefix()) title = PrefixedWindowTitle(kMaterialManagerDialog.title);
    setWindowTitle(FromGbk(title));
}

QAbstractItemView* CDlgFaceStyleManager::CurrentView() const
{
    return m_view == Report ? static_cast<QAbstractItemView*>(m_reportView)
                            : static_cast<QAbstractItemView*>(m_iconView);
}

void CDlgFaceStyleManager::SetListView(ListView view)
{
    m_view = view;
    m_model->SetBigImages(view == BigIcons);
    m_model->SetCountsShown(view == Report);
    // Big icons share one grid cell size; small icons are each as wide as their label, up to a cap.
    m_iconView->setUniformItemSizes(view != SmallIcons);
    m_iconView->setWordWrap(view != SmallIcons);
    if (auto* d = qobject_cast<MaterialLabelDelegate*>(m_iconView->itemDelegate()))
        d->SetMaxWidth(view == SmallIcons ? kSmallItemMaxWidth : 0);
    if (view == BigIcons) {
        m_iconView->setViewMode(QListView::IconMode);
        m_iconView->setFlow(QListView::LeftToRight);
        m_iconView->setIconSize(QSize(kBigIconSize, kBigIconSize));
        m_iconView->setGridSize(QSize(kBigIconSize + 15, kBigIconSize + 50));
    } else if (view == SmallIcons) {
        m_iconView->setViewMode(QListView::ListMode);
        m_iconView->setFlow(QListView::TopToBottom);
        m_iconView->setGridSize(QSize());
        m_iconView->setIconSize(QSize(kSmallIconSize, kSmallIconSize));
    }
    // ListMode/IconMode reset these; the list always arranges itself and wraps.
    m_iconView->setMovement(QListView::Static);
    m_iconView->setWrapping(true);
    m_iconView->setResizeMode(QListView::Adjust);

    QAbstractItemView* shown = CurrentView();
    QAbstractItemView* other = view == Report ? static_cast<QAbstractItemView*>(m_iconView)
                                              : static_cast<QAbstractItemView*>(m_reportView);
    other->setObjectName(QString());
    other->hide();
    shown->setObjectName(QString::number(IDC_MATERIAL_LIST));
    shown->setGeometry(m_listBox->rect());
    shown->show();
    m_iconView->SetManagerViewMode(view);
    m_reportView->SetManagerViewMode(view);
    if (view == Report) {
        // A selection made in an icon view covers the label only; the report marks whole rows.
        for (int row : SelectedItems())
            m_selection->select(m_model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

int CDlgFaceStyleManager::ListClientWidth() const
{
    return std::max(0, m_listBox->width() - 2 * m_reportView->frameWidth());
}

void CDlgFaceStyleManager::SetAllColumnWidths(int width)
{
    for (int c = 0; c < 5; ++c) m_reportView->setColumnWidth(c, width / 5);
}

void CDlgFaceStyleManager::UpdateDragState()
{
    const bool on = CanStartDrag();
    m_model->SetDraggable(on);
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(m_iconView), static_cast<QAbstractItemView*>(m_reportView)}) {
        v->setDragEnabled(on);
        v->setDragDropMode(on ? QAbstractItemView::DragOnly : QAbstractItemView::NoDragDrop);
        // Picture files from the file manager are taken in any case (the mode above refuses
        // drops); a picker only picks.
        v->setAcceptDrops(!m_commands.IsPicker());
    }
}

void CDlgFaceStyleManager::DragStarted(int item)
{
    m_dragging = true;
    m_dragItem = item;
}

void CDlgFaceStyleManager::DragFinished() { m_dragging = false; }

std::vector<int> CDlgFaceStyleManager::SelectedItems() const
{
    std::vector<int> rows;
    if (!m_selection) return rows;
    std::vector<bool> seen(static_cast<size_t>(m_model->Count()), false);
    for (const QModelIndex& i : m_selection->selectedIndexes())
        if (i.row() >= 0 && i.row() < m_model->Count() && !seen[static_cast<size_t>(i.row())]) {
            seen[static_cast<size_t>(i.row())] = true;
        }
    for (size_t r = 0; r < seen.size(); ++r)
        if (seen[r]) rows.push_back(static_cast<int>(r));
    return rows;
}

int CDlgFaceStyleManager::FirstSelectedItem() const
{
    const std::vector<int> rows = SelectedItems();
    return rows.empty() ? -1 : rows.front();
}

void CDlgFaceStyleManager::SelectMaterialId(int id)
{
    const int item = ItemOfMaterialId(id);
    if (item < 0) return;
    // Selected, not focused or scrolled to.
    m_selection->select(m_model->index(item, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

int CDlgFaceStyleManager::ItemOfMaterialId(int id) const
{
    for (int i = 0; i < m_model->Count(); ++i)
        if (m_model->Row(i).id == id) return i;
    return -1;
}

void CDlgFaceStyleManager::OnClientResized(QSize newSize, bool minimised)
{
    ClxDialog::OnClientResized(newSize, minimised);
    if (!minimised && m_reportView) SetAllColumnWidths(newSize.width());
}

bool CDlgFaceStyleManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_listBox && event->type() == QEvent::Resize && m_iconView && m_reportView) {
        for (QAbstractItemView* v :
             {static_cast<QAbstractItemView*>(m_iconView), static_cast<QAbstractItemView*>(m_reportView)})
            v->setGeometry(m_listBox->rect());
    }
    const QEvent::Type t = event->type();
    if ((t == QEvent::DragEnter || t == QEvent::DragMove || t == QEvent::Drop) && m_iconView && m_reportView &&
        (watched == m_iconView->viewport() || watched == m_reportView->viewport()))
        return FileDragEvent(event);
    if (event->type() == QEvent::MouseButtonDblClick && m_iconView && m_reportView &&
        (watched == m_iconView->viewport() || watched == m_reportView->viewport())) {
        auto* view = watched == m_iconView->viewport() ? static_cast<QAbstractItemView*>(m_iconView)
                                                       : static_cast<QAbstractItemView*>(m_reportView);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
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
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths.push_back(ToGbk(url.toLocalFile()));
    return paths;
}
}  // namespace

bool CDlgFaceStyleManager::FileDragEvent(QEvent* event)
{
    // Drag enter and move events are drop events too.
    auto* e = static_cast<QDropEvent*>(event);
    std::vector<std::string> paths = DraggedFiles(e->mimeData());
    // Anything else (a material of this list, text) is not dropped on the list.
    if (paths.empty() || m_commands.IsPicker()) {
        e->ignore();
        return true;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    // The file manager's drag ends first; the files are added (with their dialogs) afterwards.
    if (event->type() == QEvent::Drop)
        QTimer::singleShot(0, this, [this, paths = std::move(paths)] { AddDroppedFiles(paths); });
    return true;
}

void CDlgFaceStyleManager::AddDroppedFiles(const std::vector<std::string>& paths)
{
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
    resize(s.width() + 1, s.height());
    resize(s);
}

void CDlgFaceStyleManager::OnListDoubleClicked(QAbstractItemView* view, const QPoint& pos)
{
    const QModelIndex hit = view->indexAt(pos);
    if (!hit.isValid()) return;
    if (m_commands.IsPicker()) {
        const bool selected = m_selection->isRowSelected(hit.row(), QModelIndex()) ||
                              m_selection->isSelected(hit.siblingAtColumn(0));
        m_commands.PickerDoubleClick(hit.row(), selected);
        return;
    }
    m_commands.RunEditCommand(MaterialModify);
}

void CDlgFaceStyleManager::OnOK()
{
    SaveWindowSize(this, kSection);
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
