/*
 * Holds the constant tables from which the scheme manager's dialog, menu bar and context menus are
 * built, and maps a picture id to its resource path. The row arrays are private to this file; the
 * exported templates and menu tables point into them and carry a row count, so readers go by the
 * count and find no end marker. Menu bar rows name their top menu in the first field, while
 * context menu rows leave it null and use a separate set of command ids.
 */
#include "SchemeResources.h"

namespace {
// The tree keeps a margin of 7 on every side of the 145 x 300 dialog: 7 + 131 + 7 = 145 and 7 +
// 286 + 7 = 300. Change the two sizes together.
const ControlTemplate kControls[] = {
    {IDC_SCHEME_TREE, ControlKind::Custom, nullptr, 7, 7, 131, 286, StyleNone},
};

// The row with id 0 and no text carries no command; it parts the scheme commands from the model
// commands. Each MenuKey stands on one row of both groups, so the key alone does not identify a
// command.
const MenuEntry kMenuEntries[] = {
    {"设置", ID_SCHEME_AUTO_RELOAD, "自动更新场景", true},
    {"设置", ID_SCHEME_DRAG_TO_SCENE, "拖放到场景", true},
    {"设置", ID_SCHEME_DRAG_TO_SCENE_MANAGER, "拖放到场景资源管理器", true},
    {"设置", ID_SCHEME_FUZZY_DRAG, "模糊拖动", true},
    {"设置", ID_SCHEME_POSTFIX_MATERIAL, "显示关联材质后缀", true},
    {"设置", ID_SCHEME_DISPLAY_USED, "只显示在用材质", true},
    {"编辑", ID_SCHEME_ADD, "添加方案", false},
    {"编辑", ID_SCHEME_RENAME, "修改方案", false, MenuKey::Rename},
    {"编辑", ID_SCHEME_COPY, "复制方案", false},
    {"编辑", ID_SCHEME_DELETE, "删除方案", false, MenuKey::Delete},
    {"编辑", 0, nullptr, false},
    {"编辑", ID_SCHEME_MODEL_RENAME, "模型重命名", false, MenuKey::Rename},
    {"编辑", ID_SCHEME_MODEL_ADD, "添加模型材质类型", false},
    {"编辑", ID_SCHEME_MODEL_DELETE, "删除模型材质类型", false, MenuKey::Delete},
    {"编辑", ID_SCHEME_MODEL_MATERIAL, "修改关联材质", false},
    {"编辑", ID_SCHEME_MODEL_EDIT_MATERIAL, "修改材质参数", false},
    {"工具", ID_SCHEME_DYNAMIC_PREVIEW, "动态预览...", false},
    {"工具", ID_SCHEME_UPDATE_SCENE, "更新场景", false},
};

// Delete belongs to the scheme in this menu, so the model type's delete row has no key here,
// unlike in kModelItemEntries.
const MenuEntry kSchemeItemEntries[] = {
    {nullptr, ID_SCHEMECTX_ADD, "添加方案", false},
    {nullptr, ID_SCHEMECTX_RENAME, "修改方案", false, MenuKey::Rename},
    {nullptr, ID_SCHEMECTX_COPY, "复制方案", false},
    {nullptr, ID_SCHEMECTX_DELETE, "删除方案", false, MenuKey::Delete},
    {nullptr, ID_SCHEMECTX_MODEL_ADD, "添加模型材质类型", false},
    {nullptr, ID_SCHEMECTX_MODEL_DELETE, "删除模型材质类型", false},
    {nullptr, ID_SCHEMECTX_UPDATE_SCENE, "更新场景", false},
};

const MenuEntry kModelItemEntries[] = {
    {nullptr, ID_SCHEMECTX_MODEL_RENAME, "重命名", false, MenuKey::Rename},
    {nullptr, ID_SCHEMECTX_MODEL_ADD, "添加模型材质类型", false},
    {nullptr, ID_SCHEMECTX_MODEL_DELETE, "删除模型材质类型", false, MenuKey::Delete},
    {nullptr, ID_SCHEMECTX_MODEL_MATERIAL, "修改关联材质", false},
    {nullptr, ID_SCHEMECTX_MODEL_EDIT_MATERIAL, "修改材质参数", false},
    {nullptr, ID_SCHEMECTX_UPDATE_SCENE, "更新场景", false},
};

const MenuEntry kNoItemEntries[] = {
    {nullptr, ID_SCHEMECTX_ADD, "添加方案", false},
    {nullptr, ID_SCHEMECTX_UPDATE_SCENE, "更新场景", false},
};

// The same model commands as kModelItemEntries in another order, without the scene update.
const MenuEntry kPickerModelItemEntries[] = {
    {nullptr, ID_SCHEMECTX_MODEL_RENAME, "重命名", false, MenuKey::Rename},
    {nullptr, ID_SCHEMECTX_MODEL_MATERIAL, "修改关联材质", false},
    {nullptr, ID_SCHEMECTX_MODEL_EDIT_MATERIAL, "修改材质参数", false},
    {nullptr, ID_SCHEMECTX_MODEL_ADD, "添加模型材质类型", false},
    {nullptr, ID_SCHEMECTX_MODEL_DELETE, "删除模型材质类型", false, MenuKey::Delete},
};

// N is deduced from the array itself, so a count follows its rows; a plain pointer does not
// compile here.
template <size_t N>
constexpr int Count(const MenuEntry (&)[N])
{
    return static_cast<int>(N);
}
}  // namespace

// The control count is a literal because Count takes MenuEntry arrays only; a new row in kControls
// needs it raised by hand.
const DialogTemplate kSchemeManagerDialog = {IDD_SCHEME_MANAGER, "配材方案管理器", 145, 300, kControls, 1,
                                             IDR_SCHEME_MENU};
const MenuTemplate kSchemeManagerMenu = {IDR_SCHEME_MENU, kMenuEntries, Count(kMenuEntries)};

const ContextMenuTable kSchemeItemMenu = {kSchemeItemEntries, Count(kSchemeItemEntries)};
const ContextMenuTable kModelItemMenu = {kModelItemEntries, Count(kModelItemEntries)};
const ContextMenuTable kNoItemMenu = {kNoItemEntries, Count(kNoItemEntries)};
const ContextMenuTable kPickerModelItemMenu = {kPickerModelItemEntries, Count(kPickerModelItemEntries)};
// A loop bounded by the count never reads the null pointer.
const ContextMenuTable kEmptyMenu = {nullptr, 0};

const char* SchemePicturePath(int pictureId)
{
    switch (pictureId) {
    case kSchemePictureId: return ":/qorvexa/scheme/10041.xpm";
    case kModelPictureId: return ":/qorvexa/scheme/10040.xpm";
    // An unknown id gives an empty string, never null.
    default: return "";
    }
}
