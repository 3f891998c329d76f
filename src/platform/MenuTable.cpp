/*
 * Builds menus from tables of entries and finds their actions again by command id. The id is
 * stored twice on an action: as its object name, by which the lookups search under an owner
 * widget, and as its data, which a context menu returns as the choice. Check marks change through
 * the calls here and not by the click itself. Keys shown in the menus are answered by separate
 * actions placed on the window.
 */
#include "platform/MenuTable.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <string>

#include "platform/ToolkitTranslation.h"

namespace {
QList<QKeySequence> KeysOf(MenuKey key)
{
    switch (key) {
    case MenuKey::Delete: return {QKeySequence(Qt::Key_Delete)};
    case MenuKey::Rename: return {QKeySequence(Qt::Key_F2)};
    case MenuKey::Find: return {QKeySequence(Qt::CTRL | Qt::Key_F)};
    // Every binding the platform has for them (redo is Ctrl+Shift+Z and, on some, Ctrl+Y).
    case MenuKey::Undo: return QKeySequence::keyBindings(QKeySequence::Undo);
    case MenuKey::Redo: return QKeySequence::keyBindings(QKeySequence::Redo);
    case MenuKey::None: break;
    }
    return {};
}

// Null fails every cast and gives false, so AddWindowKey still runs its command when no widget has
// the focus.
bool IsTextField(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) return true;
    const auto* combo = qobject_cast<const QComboBox*>(w);
    return combo && combo->isEditable();
}
}  // namespace

QAction* AddMenuEntry(QMenu* menu, const MenuEntry& e)
{
    // A separator gets neither name nor data, so no lookup by id finds it.
    if (e.id == 0) return menu->addSeparator();
    QAction* a = menu->addAction(Tr(e.text ? e.text : ""));
    a->setObjectName(QString::number(e.id));
    a->setData(e.id);
    a->setCheckable(e.checkable);
    if (e.key != MenuKey::None) {
        // Shown beside the text, context menus included. The window's own action answers the key
        // (AddWindowKey): this one would answer only while the menu bar itself had the focus.
        a->setShortcuts(KeysOf(e.key));
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setShortcutVisibleInContextMenu(true);
    }
    // A menu entry's mark changes only when its command says so (ToggleMenuCheck, SetMenuChecked):
    // undo the flip a checkable action makes by itself before its command runs.
    if (e.checkable) QObject::connect(a, &QAction::triggered, a, [a](bool checked) { a->setChecked(!checked); });
    return a;
}

void AddMenuEntries(QMenu* menu, const MenuEntry* entries, int count)
{
    for (int i = 0; i < count; ++i) AddMenuEntry(menu, entries[i]);
}

QMenuBar* BuildMenuBar(const MenuTemplate& t, QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    bar->setObjectName(QString::number(t.id));
    bar->setNativeMenuBar(false);
    std::map<std::string, QMenu*> popups;
    for (int i = 0; i < t.count; ++i) {
        const MenuEntry& e = t.entries[i];
        const std::string name = e.popup ? e.popup : "";
        // A new name gets a null pointer in the map, and the reference lets the next line fill
        // that slot. Entries of one popup need not be adjacent: "File", "Edit", "File" give two
        // popups, in the order they were first met and not in the map's sorted order.
        QMenu*& popup = popups[name];
        if (!popup) popup = bar->addMenu(Tr(name));
        AddMenuEntry(popup, e);
    }
    return bar;
}

QAction* FindMenuAction(QWidget* owner, int id)
{
    if (!owner) return nullptr;
    // The search goes through all descendants, so owner may be the window, its menu bar or a
    // single menu.
    return owner->findChild<QAction*>(QString::number(id));
}

void RemoveMenuAction(QWidget* owner, int id)
{
    // Each pass deletes the action it found, so the next search cannot meet it again and the loop
    // ends.
    while (QAction* a = FindMenuAction(owner, id)) {
        for (QObject* o = a->parent(); o; o = o->parent())
            if (auto* w = qobject_cast<QWidget*>(o)) {
                w->removeAction(a);
                break;
            }
        delete a;
    }
}

void SetMenuChecked(QWidget* owner, int id, bool checked)
{
    if (QAction* a = FindMenuAction(owner, id)) a->setChecked(checked);
}

void SetMenuEnabled(QWidget* owner, int id, bool enabled)
{
    if (QAction* a = FindMenuAction(owner, id)) a->setEnabled(enabled);
}

bool ToggleMenuCheck(QWidget* owner, int id)
{
    QAction* a = FindMenuAction(owner, id);
    if (!a) return false;
    // setChecked does not emit triggered, so the handler from AddMenuEntry stays out of this. A
    // click on an unchecked entry checks it, that handler unchecks it, and the command's call to
    // this function checks it for good.
    a->setChecked(!a->isChecked());
    return a->isChecked();
}

const MenuEntry* FindMenuEntryWithKey(const MenuEntry* entries, int count, MenuKey key)
{
    // Asking for MenuKey::None gives the first entry without a key, which may be a separator.
    for (int i = 0; i < count; ++i)
        if (entries[i].key == key) return &entries[i];
    return nullptr;
}

QAction* AddWindowKey(QWidget* window, MenuKey key, std::function<void()> run)
{
    auto* a = new QAction(window);
    a->setShortcuts(KeysOf(key));
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    window->addAction(a);
    QObject::connect(a, &QAction::triggered, window, [run = std::move(run)] {
        if (QApplication::activePopupWidget() || IsTextField(QApplication::focusWidget())) return;
        run();
    });
    return a;
}

int TrackPopupMenu(QMenu& menu, const QPoint& globalPos)
{
    QAction* chosen = menu.exec(globalPos);
    // Null means the menu was closed without a choice; otherwise the data is the id AddMenuEntry
    // stored.
    return chosen ? chosen->data().toInt() : 0;
}
