// Menus as tables: each entry names its popup, its command id and its text (GBK).
#pragma once

#include <QPoint>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

struct MenuEntry {
    const char* popup;  // the popup of the menu bar it belongs to (GBK); ignored for context menus
    int id;             // command id; 0 is a separator
    const char* text;   // GBK
    bool checkable;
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

// Runs menu at pos (global) and returns the chosen command id, or 0.
int TrackPopupMenu(QMenu& menu, const QPoint& globalPos);
