/*
 * Connects the water manager window to its tree and menus and leaves the work on styles and models
 * to WaterCommands. CreateCustomControls builds the tree, its adapter and the commands;
 * RebuildTree then fetches the model from the host, plans the tree and makes the items. Context
 * menu choices and keys end in OnContextCommand, menu bar entries in OnMenuCommand, while label
 * edits and double clicks go to the commands directly. Window size and menu checks are loaded in
 * OnInitDialog and saved in OnClose.
 */
#include "water/CDlgWaterAreaManager.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <map>

#include "HistoryResources.h"
#include "WaterResources.h"
#include "controls/TrailingTextDelegate.h"
#include "frame/ModuleHistory.h"
#include "frame/Settings.h"
#include "frame/WindowSize.h"
#include "frame/WindowSlots.h"
#include "frame/WindowTitle.h"
#include "platform/GbkText.h"
#include "platform/MenuTable.h"
#include "platform/MessageBox.h"
#include "platform/ToolkitTranslation.h"
#include "frame/WhereUsedRequest.h"
#include "water/CWaterTree.h"
#include "water/WaterCommands.h"
#include "water/WaterLiveSlot.h"
#include "water/WaterTreeAdapter.h"
#include "water/WaterTreeLabels.h"

namespace {
const char* const kMenuSection = "WaterManager";
// The window size is kept under a different section name from the menu checks.
const char* const kSizeSection = "WaterStyleManager";

const AnchorRule kRules[] = {{IDC_WATER_TREE, StretchBoth, 100}};

struct MenuSetting {
    const char* key;
    int id;
};
// LoadMenuSettings and SaveMenuSettings both walk this table, so an entry is read and written
// under the same key.
const MenuSetting kMenuSettings[] = {
    {"m_bAutoReload", ID_WATER_AUTO_RELOAD},
    {"m_bDisplayStyleType", ID_WATER_SHOW_MODELS},
    {"m_bDisplayBoundingBoxWaterManager", ID_WATER_SHOW_BOX},
};

// The tree's context menu for an item of kind (-1: no item).
struct ContextMenu {
    const MenuEntry* entries;
    int count;
};
// Both root items and the empty area (-1) fall through to the root menu. OnRightClick and OnKey
// both choose here, which keeps keys and menus in agreement.
ContextMenu ContextMenuFor(int kind)
{
    if (kind == StyleItem) return {kWaterStyleItemMenu, kWaterStyleItemMenuCount};
    if (kind == ModelItem) return {kWaterModelItemMenu, kWaterModelItemMenuCount};
    return {kWaterRootMenu, kWaterRootMenuCount};
}

// Constructed during static initialization, so the slot knows how to make this window before
// anyone asks for it. The cast gives the lambda the base pointer as its return type.
const WindowSlotRegistrar g_registrar(WindowSlot::WaterManager,
                                      [] { return static_cast<CModuleDialog*>(new CDlgWaterAreaManager); });
}  // namespace

CDlgWaterAreaManager::CDlgWaterAreaManager() : ClxDialog(kWaterManagerDialog) {}

CDlgWaterAreaManager::~CDlgWaterAreaManager()
{
    // The tree outlives the commands it reports to (children go last); it reports nothing more.
    if (!m_tree) return;
    m_tree->disconnect(this);
    m_tree->canBeginLabelEdit = nullptr;
    m_tree->labelEditEnded = nullptr;
    m_tree->labelEditCancelled = nullptr;
}

CDlgWaterAreaManager* CDlgWaterAreaManager::Instance(bool close, bool peek, QWidget* parent)
{
    return TypedSlotInstance<CDlgWaterAreaManager>(WindowSlot::WaterManager, close, peek, parent);
}

QTreeWidget* CDlgWaterAreaManager::Tree() const { return m_tree; }

std::map<int, QWidget*> CDlgWaterAreaManager::CreateCustomControls(QWidget* client)
{
    // The order is fixed: the adapter is built from the tree, and the commands from the adapter.
    // The tree belongs to client, its Qt parent, while the other two are owned by this window.
    m_tree = new CWaterTree(client);
    m_treeAccess = std::make_unique<WaterTreeAdapter>(*m_tree, this);
    m_commands = std::make_unique<WaterCommands>(ModuleHost(), m_model, *m_treeAccess,
                                                 static_cast<IWaterManagerUi&>(*this));
    m_tree->canBeginLabelEdit = [this](QTreeWidgetItem*) { return m_commands->CanBeginLabelEdit(); };
    // The commands deal in handles and GBK text, so both the item and the typed label are
    // converted at this border.
    m_tree->labelEditEnded = [this](QTreeWidgetItem* item, const QString& text) {
        m_commands->EndLabelEdit(WaterTreeAdapter::HandleOf(item), ToGbk(text));
    };
    m_tree->labelEditCancelled = [this] { m_commands->CancelLabelEdit(); };
    connect(m_tree, &QWidget::customContextMenuRequested, this, &CDlgWaterAreaManager::OnRightClick);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &CDlgWaterAreaManager::UpdateEditMenu);
    // Mouse events of a tree go to its viewport, so a filter on the tree itself would miss the
    // double clicks.
    m_tree->viewport()->installEventFilter(this);
    return {{IDC_WATER_TREE, m_tree}};
}

QMenuBar* CDlgWaterAreaManager::CreateMenuBar()
{
    QMenuBar* bar = BuildMenuBar(kWaterManagerMenu, this);
    for (QAction* popup : bar->actions())
        if (QMenu* menu = popup->menu()) {
            connect(menu, &QMenu::aboutToShow, this, &CDlgWaterAreaManager::UpdateEditMenu);
            for (QAction* a : menu->actions()) {
                // The object name is read as the command id. toInt gives 0 for a name that is not
                // a number, so such an action stays unconnected.
                const int id = a->objectName().toInt();
                if (id != 0) connect(a, &QAction::triggered, this, [this, id] { OnMenuCommand(id); });
            }
        }
    // Added after the loop, so the history entries are not also connected to OnMenuCommand.
    AddHistoryEntries(this, bar, ID_WATER_ADD, kHistoryMenuEntries);
    return bar;
}

bool CDlgWaterAreaManager::OnInitDialog()
{
    ClxDialog::OnInitDialog();
    m_tree->SetTallerItems(true);
    SetMinTrackSizeToClient();
    SetAnchorRules(kRules, 1);
    LoadWindowSize(this, kSizeSection);
    // Must come before RebuildTree, which reads the check of ID_WATER_SHOW_MODELS to decide
    // whether styles list their models.
    LoadMenuSettings();
    RebuildTree();
    for (MenuKey key : {MenuKey::Delete, MenuKey::Rename}) AddWindowKey(this, key, [this, key] { OnKey(key); });
    if (UsesTitlePrefix()) setWindowTitle(FromGbk(PrefixedWindowTitle(TrGbk("水域管理器"))));
    return true;
}

bool CDlgWaterAreaManager::IsMenuChecked(int id) const
{
    // The const_cast only serves the lookup; nothing is changed. A missing entry counts as
    // unchecked here, whereas SaveMenuSettings writes it as set.
    QAction* a = FindMenuAction(const_cast<CDlgWaterAreaManager*>(this), id);
    return a && a->isChecked();
}

void CDlgWaterAreaManager::LoadMenuSettings()
{
    for (const MenuSetting& s : kMenuSettings)
        SetMenuChecked(this, s.id, ReadBoolSetting(kMenuSection, s.key, "0", true));
    // The water manager follows the scene through the watcher; it offers no automatic update.
    RemoveMenuAction(this, ID_WATER_AUTO_RELOAD);
}

void CDlgWaterAreaManager::SaveMenuSettings()
{
    // The state of an entry the menu no longer has reads as set, so "m_bAutoReload" is kept as 1.
    for (const MenuSetting& s : kMenuSettings) {
        QAction* a = FindMenuAction(this, s.id);
        WriteSetting(kMenuSection, s.key, !a || a->isChecked() ? "1" : "0");
    }
    RemoveMenuAction(this, ID_WATER_AUTO_RELOAD);
}

void CDlgWaterAreaManager::OnClose()
{
    // Size and checks are saved before the base class acts on the close.
    SaveWindowSize(this, kSizeSection);
    SaveMenuSettings();
    ClxDialog::OnClose();
}

void CDlgWaterAreaManager::keyPressEvent(QKeyEvent* event)
{
    // Enter ends the dialog as the platform's OK does (it hides; nothing is saved), except while
    // it commits a label.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !m_tree->IsEditingLabel()) {
        OnOK();
        return;
    }
    ClxDialog::keyPressEvent(event);
}

bool CDlgWaterAreaManager::eventFilter(QObject* watched, QEvent* event)
{
    if (m_tree && watched == m_tree->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        // A double click beside the items is passed on to the tree untouched.
        if (!m_tree->HitTest(pos)) return false;
        // The point is handed over, not the item, and is tested again after a failure. No item
        // pointer is thus held across a command, during which the tree could be rebuilt.
        if (!OnDoubleClick(pos)) {
            // The command failed: the tree's own double click (open or close the item) follows.
            if (QTreeWidgetItem* item = m_tree->HitTest(pos)) item->setExpanded(!item->isExpanded());
        }
        // Consumed in both cases; otherwise the tree would toggle the item a second time.
        return true;
    }
    return ClxDialog::eventFilter(watched, event);
}

QTreeWidgetItem* CDlgWaterAreaManager::MakeItem(const std::string& label, WaterItemKind kind, int image) const
{
    // image indexes m_icons as well: 0 styles root, 1 models root, 2 style, 3 model. RebuildTree
    // fills the icons before it makes its first item.
    return new CWaterTreeItem(label, kind, image, m_icons[image]);
}

void CDlgWaterAreaManager::RebuildTree()
{
    // Counts the runs in progress: one started while a message at the end is open sees a depth of
    // 2. The count therefore drops only after the messages.
    ++m_rebuildDepth;
    // Done before clear deletes the items that a pending rename could refer to.
    m_commands->DisarmRename();
    m_tree->clear();
    m_model.FetchFromHost();
    // The pictures are read on the first run only; later rebuilds find the list filled.
    if (m_images.Count() == 0) {
        for (int i = 0; i < 4; ++i) {
            const QString path = QString::fromLatin1(kWaterPicturePaths[i]);
            m_images.Add(QImage(path).convertToFormat(QImage::Format_RGB888),
                         ReadPicture2x(path).convertToFormat(QImage::Format_RGB888));
            m_icons[i] = m_images.Icon(i);
        }
    }
    m_tree->setIconSize(m_images.ImageSize());

    const bool showModels = IsMenuChecked(ID_WATER_SHOW_MODELS);
    const WaterTreePlan plan = PlanWaterTree(m_model, showModels);
    QTreeWidgetItem* stylesRoot = MakeItem(TrGbk(kWaterStylesRootLabel), StylesRoot, 0);
    QTreeWidgetItem* modelsRoot = MakeItem(TrGbk(kWaterModelsRootLabel), ModelsRoot, 1);

    QList<QTreeWidgetItem*> styleItems;
    styleItems.reserve(static_cast<qsizetype>(plan.styles.size()));
    std::vector<QTreeWidgetItem*> withModels;
    // Each style's models, drawn after its label.
    std::map<std::string, int> useCounts;
    // Counts all models, also when the tree does not list them under their styles. Three models
    // with the same style name give that name a count of 3.
    for (const WaterModel& m : m_model.Models()) ++useCounts[m.m_strStyleName];
    for (const WaterStylePlan& s : plan.styles) {
        QTreeWidgetItem* item = MakeItem(s.label, StyleItem, 2);
        // The counts are keyed by plain style name, while a label can depend on the number of
        // children and on showModels, so the name is worked back from the label first.
        const std::string name = StyleNameFromLabel(s.label, static_cast<int>(s.models.size()), showModels);
        const auto used = useCounts.find(name);
        // find adds no key to the map; a style that no model uses takes the other branch and shows
        // the text for 0.
        item->setData(0, kTrailingTextRole, FromGbk(UseCountText(used == useCounts.end() ? 0 : used->second)));
        if (!s.models.empty()) {
            QList<QTreeWidgetItem*> children;
            children.reserve(static_cast<qsizetype>(s.models.size()));
            // s.models holds pointers, not copies, so the strings they point to must stay
            // unchanged until the items are made.
            for (const std::string* m : s.models) children.append(MakeItem(*m, ModelItem, 3));
            item->addChildren(children);
            withModels.push_back(item);
        }
        styleItems.append(item);
    }
    // Whole lists are attached while the roots are still outside the tree, so the view is not
    // notified item by item; addTopLevelItems brings in everything at once.
    stylesRoot->addChildren(styleItems);

    QList<QTreeWidgetItem*> modelItems;
    modelItems.reserve(static_cast<qsizetype>(plan.modelLabels.size()));
    for (const std::string& label : plan.modelLabels) modelItems.append(MakeItem(label, ModelItem, 3));
    modelsRoot->addChildren(modelItems);

    m_tree->addTopLevelItems({stylesRoot, modelsRoot});
    // Expanding has an effect only on items that are already in a tree, which is why withModels
    // collects them until now.
    for (QTreeWidgetItem* item : withModels) item->setExpanded(true);
    stylesRoot->setExpanded(true);
    modelsRoot->setExpanded(true);
    // The old selection went with the old items, so the style entries are enabled or disabled
    // anew.
    UpdateEditMenu();

    // Shown once the tree is whole; a rebuild from inside the message's loop shows none again.
    if (m_rebuildDepth == 1)
        for (int i = 0; i < plan.loadFailures; ++i) ShowMessageBox(this, TR_NOOP("加载失败!"));
    --m_rebuildDepth;
}

bool CDlgWaterAreaManager::GetAdjustingStyleName(std::string* name) const { return LiveAdjustingStyleName(name); }

bool CDlgWaterAreaManager::StyleNameFromItem(QTreeWidgetItem* item, std::string* name) const
{
    return m_commands->StyleNameFromItem(WaterTreeAdapter::HandleOf(item), name);
}

bool CDlgWaterAreaManager::ModelNameFromItem(QTreeWidgetItem* item, std::string* name) const
{
    return m_commands->ModelNameFromItem(WaterTreeAdapter::HandleOf(item), name);
}

// Runs on a selection change, before a menu bar popup opens and after a rebuild, and asks the
// commands each time, so no enabled state is stored here.
void CDlgWaterAreaManager::UpdateEditMenu()
{
    const bool enabled = m_commands->StyleEntriesEnabled();
    for (int id : {ID_WATER_RENAME, ID_WATER_MODIFY, ID_WATER_ADJUST_LIVE}) SetMenuEnabled(this, id, enabled);
}

void CDlgWaterAreaManager::OnRightClick(const QPoint& pos)
{
    int kind = -1;
    if (QTreeWidgetItem* item = m_tree->HitTest(pos)) {
        // Made current before the menu opens, so commands that work on the selection act on the
        // item under the pointer.
        m_tree->setCurrentItem(item);
        kind = m_treeAccess->Kind(WaterTreeAdapter::HandleOf(item));
    }
    QMenu menu(this);
    const ContextMenu entries = ContextMenuFor(kind);
    AddMenuEntries(&menu, entries.entries, entries.count);
    // Only a style gets the search for using nodes, placed after the entries of its menu table.
    if (kind == StyleItem) {
        const MenuEntry findUsing{nullptr, ID_WATER_CTX_FIND_USING, kFindUsingNodesText, false};
        AddMenuAddition(&menu, &findUsing, 1);
    }
    const int id = TrackPopupMenu(menu, m_tree->viewport()->mapToGlobal(pos));
    if (id != 0) OnContextCommand(id);
}

// A key runs the entry that the selected item's context menu offers for it; without a selected
// item, or without such an entry, it does nothing.
void CDlgWaterAreaManager::OnKey(MenuKey key)
{
    const WaterItem item = m_treeAccess->Selected();
    if (!item) return;
    const ContextMenu entries = ContextMenuFor(m_treeAccess->Kind(item));
    if (const MenuEntry* entry = FindMenuEntryWithKey(entries.entries, entries.count, key))
        OnContextCommand(entry->id);
}

// The result steers eventFilter: false, from a miss or a failed command, makes it open or close
// the item under the point instead.
bool CDlgWaterAreaManager::OnDoubleClick(const QPoint& pos)
{
    QTreeWidgetItem* item = m_tree->HitTest(pos);
    if (!item) return false;
    // The item becomes current first, so the selection and the handle passed to the command agree.
    m_tree->setCurrentItem(item);
    return m_commands->DoubleClick(WaterTreeAdapter::HandleOf(item));
}
