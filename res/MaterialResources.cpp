/*
 * Describes, as constant data, the material manager window, the delete question and the material
 * editor, together with the manager's menu bar and context menu. Each dialog template points to a
 * control table in the unnamed namespace and carries that table's row count, taken with sizeof, so
 * a new row needs no other change here. The manager's template also holds the id of its menu, the
 * same id the menu template carries, while the two other dialogs hold 0 there. The tables contain
 * no behaviour: a row ties an id to a place, a text and a style, and code elsewhere acts on the
 * id.
 */
#include "MaterialResources.h"

#include "platform/MessageBox.h"

namespace {
// Many rows share this value, so it cannot pick out a single control. A text that has to change at
// run time needs an id of its own, as IDC_EDIT_WEIGHT_LABEL has.
constexpr int kNoId = -1;  // static texts and group boxes nobody addresses

// The four numbers are x, y, width and height. The list fills the 279 by 191 dialog up to a margin
// of 7 on each side: 7 + 265 = 272 = 279 - 7 and 7 + 177 = 184 = 191 - 7. Change them together
// with the dialog size.
const ControlTemplate kManagerControls[] = {
    {IDC_MATERIAL_LIST, ControlKind::Custom, nullptr, 7, 7, 265, 177, StyleNone},
};

// The two line breaks in the question put a blank line in its middle, hence the height of 33. It
// ends at y 48, just above the bottom row at 51, so a longer text means moving that row and
// enlarging the dialog.
const ControlTemplate kDeleteControls[] = {
    {IDC_DELETE_TEXT, ControlKind::Static,
     "材质正在漫游场景中使用，删除将会造成显示不全等问题，\n\n确定删除此材质吗？", 18, 15, 214, 33, StyleNone},
    {IDC_DELETE_NO_REMIND, ControlKind::CheckBox, "不再提醒", 19, 51, 83, 10, StyleNone},
    {IDOK, ControlKind::DefPushButton, "确定", 117, 51, 50, 14, StyleNone},
    {IDCANCEL, ControlKind::PushButton, "取消", 171, 51, 50, 14, StyleNone},
};

// Left column: name and lighting; right column: effects and texture; OK and Cancel at the bottom
// right. Beside each lighting slider and the transparency slider stands its value; under
// "纹理图..." the texture's file name and a small preview of it.
const ControlTemplate kEditorControls[] = {
    {kNoId, ControlKind::GroupBox, "材质名", 7, 4, 168, 32, StyleNone},
    {IDC_EDIT_NAME, ControlKind::Edit, nullptr, 15, 17, 152, 13, StyleNone},

    {kNoId, ControlKind::GroupBox, "光照配置", 7, 40, 168, 250, StyleNone},
    {IDC_EDIT_LIGHTING, ControlKind::CheckBox, "开启照明", 15, 53, 70, 10, StyleNone},
    {kNoId, ControlKind::Static, "环境照明", 13, 70, 38, 9, StyleCenter},
    {kNoId, ControlKind::Static, "漫反射", 53, 70, 38, 9, StyleCenter},
    {kNoId, ControlKind::Static, "镜面反射", 93, 70, 38, 9, StyleCenter},
    {kNoId, ControlKind::Static, "镜面指数", 133, 70, 38, 9, StyleCenter},
    {IDC_EDIT_AMBIENT, ControlKind::Slider, nullptr, 24, 82, 16, 188, StyleVertical},
    {IDC_EDIT_DIFFUSE, ControlKind::Slider, nullptr, 64, 82, 16, 188, StyleVertical},
    {IDC_EDIT_SPECULAR, ControlKind::Slider, nullptr, 104, 82, 16, 188, StyleVertical},
    {IDC_EDIT_SHININESS, ControlKind::Slider, nullptr, 144, 82, 16, 188, StyleVertical},
    {IDC_EDIT_AMBIENT_VALUE, ControlKind::Static, nullptr, 13, 274, 38, 9, StyleCenter},
    {IDC_EDIT_DIFFUSE_VALUE, ControlKind::Static, nullptr, 53, 274, 38, 9, StyleCenter},
    {IDC_EDIT_SPECULAR_VALUE, ControlKind::Static, nullptr, 93, 274, 38, 9, StyleCenter},
    {IDC_EDIT_SHININESS_VALUE, ControlKind::Static, nullptr, 133, 274, 38, 9, StyleCenter},

    {kNoId, ControlKind::GroupBox, "特效", 182, 4, 175, 60, StyleNone},
    {IDC_EDIT_TRANSLUCENT, ControlKind::CheckBox, "半透明", 190, 17, 44, 10, StyleNone},
    {IDC_EDIT_TRANSPARENCY, ControlKind::Edit, nullptr, 236, 16, 40, 12, StyleNone},
    {kNoId, ControlKind::Static, "%透明度", 279, 17, 70, 9, StyleNone},
    {IDC_EDIT_TRANSPARENCY_SLIDER, ControlKind::Slider, nullptr, 188, 31, 126, 14, StyleNone},
    {IDC_EDIT_TRANSPARENCY_VALUE, ControlKind::Static, nullptr, 316, 34, 36, 9, StyleRightAlign},
    {IDC_EDIT_CAST_SHADOW, ControlKind::CheckBox, "投射阴影", 190, 49, 70, 10, StyleNone},

    {kNoId, ControlKind::GroupBox, "纹理配置", 182, 67, 175, 223, StyleNone},
    {IDC_EDIT_TEXTURE, ControlKind::CheckBox, "开启纹理", 190, 80, 60, 10, StyleNone},
    {IDC_EDIT_PICTURE, ControlKind::PushButton, "纹理图...", 290, 78, 60, 14, StyleNone},
    {IDC_EDIT_TEXTURE_PREVIEW, ControlKind::Static, nullptr, 190, 95, 20, 18, StyleSunken | StyleCenter},
    {IDC_EDIT_TEXTURE_NAME, ControlKind::Static, nullptr, 214, 99, 136, 9, StyleNone},
    {kNoId, ControlKind::Static, "映射方式:", 190, 119, 42, 9, StyleNone},
    {IDC_EDIT_MAPPING, ControlKind::ComboDropList, nullptr, 236, 117, 72, 60, StyleNone},

    {kNoId, ControlKind::Static, "宽度:", 190, 136, 24, 9, StyleNone},
    {IDC_EDIT_WIDTH, ControlKind::Edit, nullptr, 216, 134, 46, 12, StyleNone},
    {kNoId, ControlKind::Static, "米", 264, 136, 10, 9, StyleNone},
    {kNoId, ControlKind::Static, "倍数", 282, 136, 20, 9, StyleNone},
    {IDC_EDIT_WIDTH_FACTOR, ControlKind::Edit, nullptr, 304, 134, 40, 12, StyleNone},
    {kNoId, ControlKind::Static, "0.1倍", 188, 151, 24, 9, StyleNone},
    {IDC_EDIT_WIDTH_SLIDER, ControlKind::Slider, nullptr, 212, 148, 110, 14, StyleNone},
    {kNoId, ControlKind::Static, "10倍", 324, 151, 24, 9, StyleNone},

    {kNoId, ControlKind::Static, "长度:", 190, 168, 24, 9, StyleNone},
    {IDC_EDIT_LENGTH, ControlKind::Edit, nullptr, 216, 166, 46, 12, StyleNone},
    {kNoId, ControlKind::Static, "米", 264, 168, 10, 9, StyleNone},
    {kNoId, ControlKind::Static, "倍数", 282, 168, 20, 9, StyleNone},
    {IDC_EDIT_LENGTH_FACTOR, ControlKind::Edit, nullptr, 304, 166, 40, 12, StyleNone},
    {kNoId, ControlKind::Static, "0.1倍", 188, 183, 24, 9, StyleNone},
    {IDC_EDIT_LENGTH_SLIDER, ControlKind::Slider, nullptr, 212, 180, 110, 14, StyleNone},
    {kNoId, ControlKind::Static, "10倍", 324, 183, 24, 9, StyleNone},

    {kNoId, ControlKind::Static, "X偏移:", 190, 200, 28, 9, StyleNone},
    {IDC_EDIT_OFFSET_X, ControlKind::Edit, nullptr, 220, 198, 40, 12, StyleNone},
    {kNoId, ControlKind::Static, "%", 262, 200, 8, 9, StyleNone},
    {IDC_EDIT_OFFSET_X_SLIDER, ControlKind::Slider, nullptr, 272, 197, 78, 14, StyleNone},
    {kNoId, ControlKind::Static, "Y偏移:", 190, 216, 28, 9, StyleNone},
    {IDC_EDIT_OFFSET_Y, ControlKind::Edit, nullptr, 220, 214, 40, 12, StyleNone},
    {kNoId, ControlKind::Static, "%", 262, 216, 8, 9, StyleNone},
    {IDC_EDIT_OFFSET_Y_SLIDER, ControlKind::Slider, nullptr, 272, 213, 78, 14, StyleNone},

    {IDC_EDIT_WEIGHT_LABEL, ControlKind::Static, "纹理比重:", 190, 232, 120, 9, StyleNone},
    {kNoId, ControlKind::Static, "100%光照", 188, 247, 38, 9, StyleNone},
    {IDC_EDIT_WEIGHT_SLIDER, ControlKind::Slider, nullptr, 226, 244, 86, 14, StyleNone},
    {kNoId, ControlKind::Static, "100%纹理", 314, 247, 38, 9, StyleNone},
    {IDC_EDIT_DYNAMIC, ControlKind::CheckBox, "开启动态修改(响应慢时不推荐)", 190, 262, 160, 10, StyleHidden},

    {IDCANCEL, ControlKind::PushButton, "取消", 253, 278, 50, 14, StyleNone},
    {IDOK, ControlKind::DefPushButton, "确定", 307, 278, 50, 14, StyleNone},
};

// The first field is the menu title. Rows of one title stand together, which gives four menus of
// 6, 3, 4 and 2 rows. The bool is true for rows that stand for a state, the settings and the view
// modes, and false for commands that run once. Only the delete row has a key.
const MenuEntry kManagerMenuEntries[] = {
    {"设置", ID_MTL_AUTO_RELOAD, "自动更新场景", true},
    {"设置", ID_MTL_DRAG_TO_SCENE, "拖放到场景", true},
    {"设置", ID_MTL_DRAG_TO_RENDER_MANAGER, "拖放到配材方案管理器", true},
    {"设置", ID_MTL_DRAG_TO_SCENE_MANAGER, "拖放到场景资源管理器", true},
    {"设置", ID_MTL_FUZZY_DRAG, "模糊拖动", true},
    {"设置", ID_MTL_DISPLAY_USED, "只显示在用材质", true},
    {"视图", ID_MTL_BIG_ICON, "大图标", true},
    {"视图", ID_MTL_SMALL_ICON, "小图标", true},
    {"视图", ID_MTL_REPORT, "报表", true},
    {"编辑", ID_MTL_ADD, "添加材质", false},
    {"编辑", ID_MTL_COPY, "复制材质", false},
    {"编辑", ID_MTL_MODIFY, "修改材质", false},
    {"编辑", ID_MTL_DELETE, "删除材质", false, MenuKey::Delete},
    {"工具", ID_MTL_DYNAMIC_PREVIEW, "动态预览...", false},
    {"工具", ID_MTL_UPDATE_SCENE, "更新场景", false},
};
}  // namespace

// The fields are id, title, width, height, controls, control count and menu id. The count has to
// be taken here, where the array type is known: through the template's pointer the length is lost.
// The header's extern declaration gives this const object external linkage, so the include must
// stay.
const DialogTemplate kMaterialManagerDialog = {
    IDD_MATERIAL_MANAGER,
    "材质/贴图管理器",
    279,
    191,
    kManagerControls,
    static_cast<int>(sizeof kManagerControls / sizeof kManagerControls[0]),
    IDR_MATERIAL_MENU};

// The buttons end at y 51 + 14 = 65, which leaves 14 units below them in the height of 79.
const DialogTemplate kMaterialDeleteDialog = {IDD_MATERIAL_DELETE,
                                              "材质删除提醒",
                                              245,
                                              79,
                                              kDeleteControls,
                                              static_cast<int>(sizeof kDeleteControls / sizeof kDeleteControls[0]),
                                              0};

// The group boxes fit this size with a margin of 7: the right column ends at 182 + 175 = 357 = 364
// - 7, the lower boxes at 67 + 223 = 290 = 297 - 7. Each lighting slider is centred under its
// caption, for example 24 + 16 / 2 = 32 and 13 + 38 / 2 = 32, and the four columns are 40 apart,
// so a caption, its slider and its value must move together.
const DialogTemplate kMaterialEditorDialog = {IDD_MATERIAL_EDITOR,
                                              "材质编辑",
                                              364,
                                              297,
                                              kEditorControls,
                                              static_cast<int>(sizeof kEditorControls / sizeof kEditorControls[0]),
                                              0};

// The id must equal the last field of kMaterialManagerDialog, which refers to the menu by number
// alone.
const MenuTemplate kMaterialManagerMenu = {
    IDR_MATERIAL_MENU, kManagerMenuEntries,
    static_cast<int>(sizeof kManagerMenuEntries / sizeof kManagerMenuEntries[0])};

// Repeats the edit and tool commands of the menu bar under ids of their own: delete is
// ID_MTLCTX_DELETE here and ID_MTL_DELETE there, so a command handler has to accept both. The null
// title marks rows that belong to no menu bar title.
const MenuEntry kMaterialContextMenu[] = {
    {nullptr, ID_MTLCTX_ADD, "添加材质", false},
    {nullptr, ID_MTLCTX_COPY, "复制材质", false},
    {nullptr, ID_MTLCTX_MODIFY, "修改材质", false},
    {nullptr, ID_MTLCTX_DELETE, "删除材质", false, MenuKey::Delete},
    {nullptr, ID_MTLCTX_DYNAMIC_PREVIEW, "动态预览", false},
    {nullptr, ID_MTLCTX_UPDATE_SCENE, "更新场景", false},
};
// Follows the table by itself, 6 for the rows above. Other files need it because the header
// declares the array without a bound, where sizeof does not compile.
const int kMaterialContextMenuCount =
    static_cast<int>(sizeof kMaterialContextMenu / sizeof kMaterialContextMenu[0]);
