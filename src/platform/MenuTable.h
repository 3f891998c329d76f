// Menus as tables: each entry names its popup, its command id and its text (GBK).
#pragma once

#include <QPoint>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The keys a user expects of a manager window. An entry carrying one shows it beside its text;
// the window answers the key itself (AddWindowKey), whatever menu is open or not.
enum class MenuKey { None, Delete, Rename, Find, Undo, Redo };  // Undo, Redo: the platform's standard keys

struct MenuEntry {
    const char* popup;  // the popup of the menu bar it belongs to (GBK); ignored for context menus
    int id;             // command id; 0 is a separator
    const char* text;   // GBK
    bool checkable;
    MenuKey key = MenuKey::None;
};

struct MenuTemplate {
    int id;
    const MenuEntry* entries;
    int count;
};

// A menu bar with one popup per distinct popup text, in table order. Every action's objectName is
// its command id.
QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* parent);
// Entries into a menu (a context menu).
void AddMenuEntries(QMenu* menu, const MenuEntry* entries, int count);
QAction* AddMenuEntry(QMenu* menu, const MenuEntry& entry);

QAction* FindMenuAction(QWidget* menuOwner, int id);
// Removes the entry for good: no action with that id remains.
void RemoveMenuAction(QWidget* menuOwner, int id);
void SetMenuChecked(QWidget* menuOwner, int id, bool checked);
void SetMenuEnabled(QWidget* menuOwner, int id, bool enabled);
// Reads the entry's check mark, flips it, and returns the new state: the one settings toggle.
bool ToggleMenuCheck(QWidget* menuOwner, int id);

// The first of count entries that carries key, or null.
const MenuEntry* FindMenuEntryWithKey(const MenuEntry* entries, int count, MenuKey key);
// An action of window for key: it fires while the focus is anywhere in the window, but runs
// nothing while a text field has the focus (there the key edits the text) or a popup is open.
// run applies the rule of the menu entry it stands for.
QAction* AddWindowKey(QWidget* window, MenuKey key, std::function<void()> run);

// Runs menu at pos (global) and returns the chosen command id, or 0.
int TrackPopupMenu(QMenu& menu, const QPoint& globalPos);
