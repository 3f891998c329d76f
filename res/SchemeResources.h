// Dialog 10002 (the material scheme manager), its menu bar 10003 and its context menus.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/MenuTable.h"

extern const DialogTemplate kSchemeManagerDialog;  // 10002
extern const MenuTemplate kSchemeManagerMenu;      // 10003

// Context menus of the scheme tree, by where the right button was released.
struct ContextMenuTable {
    const MenuEntry* entries;
    int count;
};
extern const ContextMenuTable kSchemeItemMenu;       // normal mode, on a scheme
extern const ContextMenuTable kModelItemMenu;        // normal mode, on a model type
extern const ContextMenuTable kNoItemMenu;           // normal mode, off the items
extern const ContextMenuTable kPickerModelItemMenu;  // picker mode, on a model type
extern const ContextMenuTable kEmptyMenu;            // picker mode elsewhere

// Pictures of the tree's image list, in the order they are added (index 0, then 1).
constexpr int kSchemePictureId = 10041;        // a painter's palette
constexpr int kModelPictureId = 10040;         // a group of simple solids
const char* SchemePicturePath(int pictureId);  // ":/qorvexa/scheme/<id>.xpm"
