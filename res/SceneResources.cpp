/*
 * Supplies the scene manager's fixed data: its dialog, menu bar, two context menu tables, picture
 * paths and texts. The dialog and the menu template are joined by the id IDR_SCENE_MENU, and each
 * table open to other files has a count beside it, computed from the table itself.
 */
#include "SceneResources.h"

namespace {
// The search box's height of 196 would reach across the tree that starts at y 24, so it covers the
// opened list, as in a Windows dialog resource.
const ControlTemplate kControls[] = {
    {IDC_SCENE_CATEGORY_SEARCH, ControlKind::CheckBox, "分类查询", 7, 7, 44, 13, StyleNone},
    {IDC_SCENE_SEARCH, ControlKind::ComboDropDown, nullptr, 53, 7, 76, 196, StyleNone},
    {IDC_SCENE_QUERY, ControlKind::PushButton, "查询", 137, 7, 22, 14, StyleNone},
    {IDC_SCENE_TREE, ControlKind::Custom, nullptr, 7, 24, 152, 245, StyleNone},
};

// True marks the settings, which stay on or off; the edit and tool rows are commands that run
// once.
const MenuEntry kMenuEntries[] = {
    {"设置", ID_SCENE_AUTO_RELOAD, "自动更新场景", true},
    {"设置", ID_SCENE_CASCADE_VISIBILITY, "级联可见性", true},
    {"设置", ID_SCENE_POSTFIX_SCHEME, "显示配材方案后缀", true},
    {"设置", ID_SCENE_POSTFIX_MODEL_TYPE, "显示模型类型名后缀", true},
    {"设置", ID_SCENE_POSTFIX_MATERIAL, "显示材质名后缀", true},
    {"设置", ID_SCENE_SHOW_BOUNDING_BOX, "定位时显示包围框", true},
    {"编辑", ID_SCENE_LOCATE, "居中定位", false},
    {"编辑", ID_SCENE_SET_SCHEME, "设置配材方案", false},
    {"编辑", ID_SCENE_ASSIGN_MATERIAL, "修改关联材质", false},
    {"编辑", ID_SCENE_EDIT_MATERIAL, "修改关联材质参数", false},
    {"工具", ID_SCENE_UPDATE, "更新场景", false},
    {"工具", ID_SCENE_CLEAR_BOXES, "清理包围框", false},
};
}  // namespace

const DialogTemplate kSceneManagerDialog = {IDD_SCENE_MANAGER,
                                            "场景资源管理器",
                                            166,
                                            276,
                                            kControls,
                                            static_cast<int>(sizeof kControls / sizeof kControls[0]),
                                            IDR_SCENE_MENU};

const MenuTemplate kSceneManagerMenu = {IDR_SCENE_MENU, kMenuEntries,
                                        static_cast<int>(sizeof kMenuEntries / sizeof kMenuEntries[0])};

// The first four rows repeat the edit menu under separate ids; the last one exists only here.
const MenuEntry kSceneContextMenu[] = {
    {nullptr, ID_SCENECTX_LOCATE, "居中定位", false},
    {nullptr, ID_SCENECTX_SET_SCHEME, "设置配材方案", false},
    {nullptr, ID_SCENECTX_ASSIGN_MATERIAL, "修改关联材质", false},
    {nullptr, ID_SCENECTX_EDIT_MATERIAL, "修改关联材质参数", false},
    {nullptr, ID_SCENECTX_ADD_KNOWN_TYPE, "添加为已知类型", false},
};
const int kSceneContextMenuCount = static_cast<int>(sizeof kSceneContextMenu / sizeof kSceneContextMenu[0]);

// A table with its own count, so these two rows can be added or left out independently of the ones
// above.
const MenuEntry kSceneIsolateMenu[] = {
    {nullptr, ID_SCENECTX_ISOLATE, "仅显示此分支", false},
    {nullptr, ID_SCENECTX_RESTORE, "恢复显示", false},
};
const int kSceneIsolateMenuCount = static_cast<int>(sizeof kSceneIsolateMenu / sizeof kSceneIsolateMenu[0]);

// The order is not that of the file numbers, so code that picks a picture by index depends on it:
// do not sort the list.
const char* const kScenePictureFiles[] = {
    ":/qorvexa/scene/10039.xpm", ":/qorvexa/scene/10036.xpm", ":/qorvexa/scene/10038.xpm",
    ":/qorvexa/scene/10037.xpm", ":/qorvexa/scene/10033.xpm", ":/qorvexa/scene/10035.xpm",
    ":/qorvexa/scene/10034.xpm", ":/qorvexa/scene/10023.xpm", ":/qorvexa/scene/10025.xpm",
};
const int kScenePictureFileCount = static_cast<int>(sizeof kScenePictureFiles / sizeof kScenePictureFiles[0]);

// Values stored under this name are no longer found once it changes.
const char* const kSceneSettingsSection = "SceneManager";
// The host's category names: never translated.
const char* const kSceneDefaultSearch =
    "CAD图形;标志标线;道路;地形;建筑;路灯;模型;水域;植物;";  // never translated
const char* const kSceneNoDataText = "-尚未加载任何数据-";
const char* const kSceneNoMatchText = "没有匹配的节点";

const char* const kSceneWhereUsedClearText = "清除";
