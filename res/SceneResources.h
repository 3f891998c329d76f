// The scene resource manager's resources: dialog 10000, menu bar 10001, the tree's context
// menu, its pictures and the texts it shows.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/MenuTable.h"

enum SceneControlId : int {
    IDC_SCENE_TREE = 10000,
    IDC_SCENE_SEARCH = 10002,           // drop-down combo box with an edit field
    IDC_SCENE_CATEGORY_SEARCH = 10009,  // check box "分类查询"
    IDC_SCENE_QUERY = 10010,            // push button "查询"
    // The bar above the tree while it shows where something is used.
    IDC_SCENE_WHERE_USED_TEXT = 10011,   // static text "显示使用“X”的 N 个节点"
    IDC_SCENE_WHERE_USED_CLEAR = 10012,  // push button "清除"
};

enum SceneCommandId : int {
    // Menu bar 10001
    ID_SCENE_AUTO_RELOAD = 32859,
    ID_SCENE_CASCADE_VISIBILITY = 32818,
    ID_SCENE_POSTFIX_SCHEME = 32819,
    ID_SCENE_POSTFIX_MODEL_TYPE = 32821,
    ID_SCENE_POSTFIX_MATERIAL = 32822,
    ID_SCENE_SHOW_BOUNDING_BOX = 32863,
    ID_SCENE_LOCATE = 32823,
    ID_SCENE_SET_SCHEME = 32824,
    ID_SCENE_ASSIGN_MATERIAL = 32825,
    ID_SCENE_EDIT_MATERIAL = 32872,
    ID_SCENE_UPDATE = 32862,
    ID_SCENE_CLEAR_BOXES = 32864,
    // Context menu of the tree
    ID_SCENECTX_LOCATE = 1033,
    ID_SCENECTX_SET_SCHEME = 1034,
    ID_SCENECTX_ASSIGN_MATERIAL = 1035,
    ID_SCENECTX_EDIT_MATERIAL = 1037,
    ID_SCENECTX_ADD_KNOWN_TYPE = 1036,
    // Behind a separator after the entries above.
    ID_SCENECTX_ISOLATE = 1038,  // "仅显示此分支"
    ID_SCENECTX_RESTORE = 1039,  // "恢复显示"
};

// Dialog templates and menus.
enum SceneTemplateId : int {
    IDD_SCENE_MANAGER = 10000,
    IDR_SCENE_MENU = 10001,
};

extern const DialogTemplate kSceneManagerDialog;  // 10000
extern const MenuTemplate kSceneManagerMenu;      // 10001
// Every entry the context menu can have, in the order they appear.
extern const MenuEntry kSceneContextMenu[];
extern const int kSceneContextMenuCount;
// Appended behind a separator to a context menu that has entries: "仅显示此分支", "恢复显示".
extern const MenuEntry kSceneIsolateMenu[];
extern const int kSceneIsolateMenuCount;

// The picture list of the tree, index 0-8: bitmaps 10039, 10036, 10038, 10037, 10033, 10035,
// 10034, icons 10023, 10025 (black shows transparent).
extern const char* const kScenePictureFiles[];
extern const int kScenePictureFileCount;

extern const char* const kSceneSettingsSection;  // "SceneManager"
extern const char* const kSceneDefaultSearch;    // the categories offered by the search box
extern const char* const kSceneNoDataText;       // the one item shown without scene data
extern const char* const kSceneNoMatchText;
extern const char* const
    kSceneWhereUsedClearText;  // the bar's button      // shown beneath the root when a search finds nothing
