// Dialog 10002 (the material scheme manager), its menu bar 10003 and its context menus.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/MenuTable.h"

// Dialog templates and menus.
enum SchemeTemplateId : int {
    IDD_SCHEME_MANAGER = 10002,
    IDR_SCHEME_MENU = 10003,
};

extern const DialogTemplate kSchemeManagerDialog;  // 10002
extern const MenuTemplate kSchemeManagerMenu;      // 10003

enum SchemeControlId : int {
    IDC_SCHEME_TREE = 10006,
};

// Command ids of menu bar 10003.
enum SchemeMenuId : int {
    ID_SCHEME_AUTO_RELOAD = 32853,
    ID_SCHEME_DRAG_TO_SCENE = 32854,
    ID_SCHEME_DRAG_TO_SCENE_MANAGER = 32855,
    ID_SCHEME_FUZZY_DRAG = 32856,
    ID_SCHEME_POSTFIX_MATERIAL = 32842,
    ID_SCHEME_DISPLAY_USED = 32857,
    ID_SCHEME_ADD = 32844,
    ID_SCHEME_RENAME = 32845,
    ID_SCHEME_COPY = 32846,
    ID_SCHEME_DELETE = 32847,
    ID_SCHEME_MODEL_RENAME = 32868,
    ID_SCHEME_MODEL_ADD = 32848,
    ID_SCHEME_MODEL_DELETE = 32850,
    ID_SCHEME_MODEL_MATERIAL = 32869,
    ID_SCHEME_MODEL_EDIT_MATERIAL = 32870,
    ID_SCHEME_DYNAMIC_PREVIEW = 32851,
    ID_SCHEME_UPDATE_SCENE = 32852,
};

// Command ids of the context menus.
enum SchemeContextId : int {
    ID_SCHEMECTX_ADD = 1032,
    ID_SCHEMECTX_RENAME = 1031,
    ID_SCHEMECTX_COPY = 1030,
    ID_SCHEMECTX_DELETE = 1029,
    ID_SCHEMECTX_MODEL_RENAME = 1035,
    ID_SCHEMECTX_MODEL_ADD = 1034,
    ID_SCHEMECTX_MODEL_DELETE = 1036,
    ID_SCHEMECTX_MODEL_MATERIAL = 1037,
    ID_SCHEMECTX_MODEL_EDIT_MATERIAL = 1038,
    ID_SCHEMECTX_UPDATE_SCENE = 1033,
    ID_SCHEMECTX_FIND_USING = 1039,  // "查找使用的节点", behind the entries above
};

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
