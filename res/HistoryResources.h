// The undo and redo entries every manager window appends to its edit menu.
#pragma once

#include "platform/MenuTable.h"

enum HistoryMenuCommand {
    ID_HISTORY_UNDO = 32960,
    ID_HISTORY_REDO = 32961,
};

// Undo, then redo, with the platform's standard keys.
extern const MenuEntry kHistoryMenuEntries[2];
