/*
 * Defines the shared table; its size 2 must match the header's.
 */
#include "HistoryResources.h"

const MenuEntry kHistoryMenuEntries[2] = {
    {nullptr, ID_HISTORY_UNDO, "撤销", false, MenuKey::Undo},
    {nullptr, ID_HISTORY_REDO, "重做", false, MenuKey::Redo},
};
