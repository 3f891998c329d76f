/*
 * Holds the constant tables behind the water manager: the controls of its three dialogs, its menu
 * bar, a context menu for each kind of tree item, and the picture paths. Dialog and menu bar rows
 * are private and reach other code through templates that carry their count, while the context
 * menus are exported as bare arrays, each with a count constant beside it. Two further arrays turn
 * a row number of the parameter dialog into the ids of that row's label and slider.
 */
#include "WaterResources.h"

#include "platform/MessageBox.h"

namespace {
// Takes an array of any element type, so controls and menu entries share it. The size comes from
// the type, and passing a pointer does not compile.
template <class T, int N>
constexpr int Count(const T (&)[N])
{
    return N;
}

// The tree leaves a margin of 7 all round in the 161 x 306 dialog: 7 + 147 + 7 = 161 and 7 + 292 +
// 7 = 306.
const ControlTemplate kManagerControls[] = {
    {IDC_WATER_TREE, ControlKind::Custom, nullptr, 7, 7, 147, 292, StyleNone},
};

// Seven label and slider pairs lie inside the group box, which spans y 46 to 197; the last slider
// ends at 176 + 13 = 189. The labels all start with the same text and are told apart by id alone.
// Captions with id -1 share that value, so they cannot be looked up singly. The style name is
// read-only here, while the name dialog uses the same control id for an editable field.
const ControlTemplate kParameterControls[] = {
    {-1, ControlKind::Static, "水域风格名:", 13, 16, 56, 8, StyleNone},
    {IDC_WATER_STYLE_NAME, ControlKind::Edit, nullptr, 75, 13, 124, 14, StyleReadOnly},
    {-1, ControlKind::GroupBox, "水域参数", 6, 46, 195, 151, StyleNone},
    {IDC_WATER_PREV_PAGE, ControlKind::PushButton, "上一页", 90, 64, 37, 13, StyleNone},
    {IDC_WATER_NEXT_PAGE, ControlKind::PushButton, "下一页", 128, 64, 37, 13, StyleNone},
    {IDC_WATER_PAGE_LABEL, ControlKind::Static, "页码", 168, 67, 26, 9, StyleNone},
    {IDC_WATER_PARAMETER_LABEL_0, ControlKind::Static, "参数", 13, 84, 73, 8, StyleNone},
    {IDC_WATER_PARAMETER_SLIDER_0, ControlKind::Custom, nullptr, 85, 82, 106, 13, StyleNone},
    {IDC_WATER_PARAMETER_LABEL_1, ControlKind::Static, "参数", 14, 99, 73, 8, StyleNone},
    {IDC_WATER_PARAMETER_SLIDER_1, ControlKind::Custom, nullptr, 85, 97, 106, 13, StyleNone},
    {IDC_WATER_PARAMETER_LABEL_2, ControlKind::Static, "参数", 14, 114, 73, 8, StyleNone},
    {IDC_WATER_PARAMETER_SLIDER_2, ControlKind::Custom, nullptr, 85, 112, 106, 13, StyleNone},
    {IDC_WATER_PARAMETER_LABEL_3, ControlKind::Static, "参数", 14, 130, 73, 8, StyleNone},
    {IDC_WATER_PARAMETER_SLIDER_3, ControlKind::Custom, nullptr, 85, 128, 106, 13, StyleNone},
    {IDC_WATER_PARAMETER_LABEL_4, ControlKind::Static, "参数", 14, 146, 73, 8, StyleNone},
    {IDC_WATER_PARAMETER_SLIDER_4, ControlKind::Custom, nullptr, 85, 144, 106, 13, StyleNone},
    {IDC_WATER_PARAMETER_LABEL_5, ControlKind::Static, "参数", 14, 162, 73, 8, StyleNone},
    {IDC_WATER_PARAMETER_SLIDER_5, ControlKind::Custom, nullptr, 85, 160, 106, 13, StyleNone},
    {IDC_WATER_PARAMETER_LABEL_6, ControlKind::Static, "参数", 14, 178, 73, 8, StyleNone},
    {IDC_WATER_PARAMETER_SLIDER_6, ControlKind::Custom, nullptr, 85, 176, 106, 13, StyleNone},
    {IDOK, ControlKind::PushButton, "确定", 89, 201, 50, 14, StyleNone},
    {IDCANCEL, ControlKind::PushButton, "取消", 151, 201, 50, 14, StyleNone},
};

// The source label has an id of its own, so code can reach it along with the combo box. In Windows
// dialog templates a combo box's height includes its opened list, which is how 38 + 96 = 134 can
// exceed the dialog's height of 92.
const ControlTemplate kNameControls[] = {
    {-1, ControlKind::Static, "水域风格名:", 22, 15, 69, 8, StyleNone},
    {IDC_WATER_STYLE_NAME, ControlKind::Edit, nullptr, 91, 14, 171, 14, StyleNone},
    {IDC_WATER_SOURCE_LABEL, ControlKind::Static, "复制风格来源:", 22, 40, 69, 8, StyleNone},
    {IDC_WATER_SOURCE_COMBO, ControlKind::ComboDropList, nullptr, 90, 38, 172, 96, StyleNone},
    {IDOK, ControlKind::DefPushButton, "确定", 158, 68, 50, 14, StyleNone},
    {IDCANCEL, ControlKind::PushButton, "取消", 212, 68, 50, 14, StyleNone},
};

// The row with id 0 and no text carries no command; it parts the style commands from those for a
// placed model.
const MenuEntry kManagerMenuEntries[] = {
    {"设置", ID_WATER_AUTO_RELOAD, "自动更新场景", true},
    {"设置", ID_WATER_SHOW_MODELS, "显示风格下的水域模型", true},
    {"设置", ID_WATER_SHOW_BOX, "定位时显示包围框", true},
    {"编辑", ID_WATER_ADD, "添加水域风格", false},
    {"编辑", ID_WATER_RENAME, "修改水域风格名", false, MenuKey::Rename},
    {"编辑", ID_WATER_MODIFY, "修改水域风格参数", false},
    {"编辑", ID_WATER_ADJUST_LIVE, "动态调整水域风格参数", false},
    {"编辑", ID_WATER_COPY, "复制水域风格", false},
    {"编辑", ID_WATER_DELETE, "删除水域风格", false, MenuKey::Delete},
    {"编辑", 0, nullptr, false},
    {"编辑", ID_WATER_CHANGE_STYLE, "更换水域风格", false},
    {"编辑", ID_WATER_LOCATE, "居中定位", false},
    {"工具", ID_WATER_UPDATE_SCENE, "更新场景", false},
    {"工具", ID_WATER_CLEAR_BOXES, "清理包围框", false},
};
}  // namespace

// The last field ties the dialog to its menu bar by id; the two dialogs below have 0 there and no
// menu bar.
const DialogTemplate kWaterManagerDialog = {IDD_WATER_MANAGER,       "水域管理器",  161, 306, kManagerControls,
                                            Count(kManagerControls), IDR_WATER_MENU};
const DialogTemplate kWaterParameterDialog = {IDD_WATER_PARAMETERS, "修改水域风格参数",        209, 225,
                                              kParameterControls,   Count(kParameterControls), 0};
const DialogTemplate kWaterNameDialog = {IDD_WATER_NAME,       "Dialog", 279, 92, kNameControls,
                                         Count(kNameControls), 0};

const MenuTemplate kWaterManagerMenu = {IDR_WATER_MENU, kManagerMenuEntries, Count(kManagerMenuEntries)};

// These context ids are unique within this manager only: 1033 adds a style here but updates the
// scene in the scheme manager, so a handler has to know which menu was open.
const MenuEntry kWaterStyleItemMenu[] = {
    {nullptr, ID_WATER_CTX_RENAME, "修改水域风格名称", false, MenuKey::Rename},
    {nullptr, ID_WATER_CTX_MODIFY, "修改水域风格参数", false},
    {nullptr, ID_WATER_CTX_ADJUST_LIVE, "动态调整水域风格参数", false},
    {nullptr, ID_WATER_CTX_COPY, "复制水域风格", false},
    {nullptr, ID_WATER_CTX_DELETE, "删除水域风格", false, MenuKey::Delete},
    {nullptr, ID_WATER_CTX_ADD, "添加水域风格", false},
};
// The header declares the array without a bound, so its length can be taken only here, where the
// rows are visible.
const int kWaterStyleItemMenuCount = Count(kWaterStyleItemMenu);

// Besides the two commands for the model itself, this menu repeats style commands, but not copy
// and delete.
const MenuEntry kWaterModelItemMenu[] = {
    {nullptr, ID_WATER_CTX_CHANGE_STYLE, "更换水域风格", false},
    {nullptr, ID_WATER_CTX_LOCATE, "居中定位", false},
    {nullptr, ID_WATER_CTX_RENAME, "修改水域风格名称", false, MenuKey::Rename},
    {nullptr, ID_WATER_CTX_MODIFY, "修改水域风格参数", false},
    {nullptr, ID_WATER_CTX_ADJUST_LIVE, "动态调整水域风格参数", false},
    {nullptr, ID_WATER_CTX_ADD, "添加水域风格", false},
};
const int kWaterModelItemMenuCount = Count(kWaterModelItemMenu);

const MenuEntry kWaterRootMenu[] = {
    {nullptr, ID_WATER_CTX_ADD, "添加水域风格", false},
};
const int kWaterRootMenuCount = Count(kWaterRootMenu);

// The index is the row number. The ids follow no formula: row 0 has label 1075 and slider 1074,
// while row 1 has label 1076 and slider 1077, so look them up here rather than compute them.
const int kWaterParameterLabelIds[7] = {IDC_WATER_PARAMETER_LABEL_0, IDC_WATER_PARAMETER_LABEL_1,
                                        IDC_WATER_PARAMETER_LABEL_2, IDC_WATER_PARAMETER_LABEL_3,
                                        IDC_WATER_PARAMETER_LABEL_4, IDC_WATER_PARAMETER_LABEL_5,
                                        IDC_WATER_PARAMETER_LABEL_6};
const int kWaterParameterSliderIds[7] = {IDC_WATER_PARAMETER_SLIDER_0, IDC_WATER_PARAMETER_SLIDER_1,
                                         IDC_WATER_PARAMETER_SLIDER_2, IDC_WATER_PARAMETER_SLIDER_3,
                                         IDC_WATER_PARAMETER_SLIDER_4, IDC_WATER_PARAMETER_SLIDER_5,
                                         IDC_WATER_PARAMETER_SLIDER_6};

// The position is the image list index, so the order matters more than the ids: sorting by id
// would swap pictures 0 and 1, and 2 and 3.
const char* const kWaterPicturePaths[4] = {":/qorvexa/water/10043.xpm", ":/qorvexa/water/10042.xpm",
                                           ":/qorvexa/water/10045.xpm", ":/qorvexa/water/10044.xpm"};
