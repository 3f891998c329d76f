#include "WaterResources.h"

namespace {
template <class T, int N>
constexpr int Count(const T (&)[N])
{
    return N;
}

const ControlTemplate kManagerControls[] = {
    {10024, ControlKind::Custom, nullptr, 7, 7, 147, 292, StyleNone},
};

const ControlTemplate kParameterControls[] = {
    {-1, ControlKind::Static, "水域风格名:", 13, 16, 56, 8, StyleNone},
    {10025, ControlKind::Edit, nullptr, 75, 13, 124, 14, StyleReadOnly},
    {-1, ControlKind::GroupBox, "水域参数", 6, 46, 195, 151, StyleNone},
    {1090, ControlKind::PushButton, "上一页", 90, 64, 37, 13, StyleNone},
    {1089, ControlKind::PushButton, "下一页", 128, 64, 37, 13, StyleNone},
    {1088, ControlKind::Static, "页码", 168, 67, 26, 9, StyleNone},
    {1075, ControlKind::Static, "参数", 13, 84, 73, 8, StyleNone},
    {1074, ControlKind::Custom, nullptr, 85, 82, 106, 13, StyleNone},
    {1076, ControlKind::Static, "参数", 14, 99, 73, 8, StyleNone},
    {1077, ControlKind::Custom, nullptr, 85, 97, 106, 13, StyleNone},
    {1078, ControlKind::Static, "参数", 14, 114, 73, 8, StyleNone},
    {1079, ControlKind::Custom, nullptr, 85, 112, 106, 13, StyleNone},
    {1080, ControlKind::Static, "参数", 14, 130, 73, 8, StyleNone},
    {1081, ControlKind::Custom, nullptr, 85, 128, 106, 13, StyleNone},
    {1082, ControlKind::Static, "参数", 14, 146, 73, 8, StyleNone},
    {1083, ControlKind::Custom, nullptr, 85, 144, 106, 13, StyleNone},
    {1084, ControlKind::Static, "参数", 14, 162, 73, 8, StyleNone},
    {1085, ControlKind::Custom, nullptr, 85, 160, 106, 13, StyleNone},
    {1086, ControlKind::Static, "参数", 14, 178, 73, 8, StyleNone},
    {1087, ControlKind::Custom, nullptr, 85, 176, 106, 13, StyleNone},
    {1, ControlKind::PushButton, "确定", 89, 201, 50, 14, StyleNone},
    {2, ControlKind::PushButton, "取消", 151, 201, 50, 14, StyleNone},
};

const ControlTemplate kNameControls[] = {
    {-1, ControlKind::Static, "水域风格名:", 22, 15, 69, 8, StyleNone},
    {10025, ControlKind::Edit, nullptr, 91, 14, 171, 14, StyleNone},
    {10026, ControlKind::Static, "复制风格来源:", 22, 40, 69, 8, StyleNone},
    {10002, ControlKind::ComboDropList, nullptr, 90, 38, 172, 96, StyleNone},
    {1, ControlKind::DefPushButton, "确定", 158, 68, 50, 14, StyleNone},
    {2, ControlKind::PushButton, "取消", 212, 68, 50, 14, StyleNone},
};

const MenuEntry kManagerMenuEntries[] = {
    {"设置", 32886, "自动更新场景", true},
    {"设置", 32888, "显示风格下的水域模型", true},
    {"设置", 32889, "定位时显示包围框", true},
    {"编辑", 32890, "添加水域风格", false},
    {"编辑", 32893, "修改水域风格名", false, MenuKey::Rename},
    {"编辑", 32894, "修改水域风格参数", false},
    {"编辑", 32896, "动态调整水域风格参数", false},
    {"编辑", 32897, "复制水域风格", false},
    {"编辑", 32898, "删除水域风格", false, MenuKey::Delete},
    {"编辑", 0, nullptr, false},
    {"编辑", 32899, "更换水域风格", false},
    {"编辑", 32901, "居中定位", false},
    {"工具", 32902, "更新场景", false},
    {"工具", 32903, "清理包围框", false},
};
}  // namespace

const DialogTemplate kWaterManagerDialog = {
    10027, "水域管理器", 161, 306, kManagerControls, Count(kManagerControls), 10005};
const DialogTemplate kWaterParameterDialog = {
    5110, "修改水域风格参数", 209, 225, kParameterControls, Count(kParameterControls), 0};
const DialogTemplate kWaterNameDialog = {10046, "Dialog", 279, 92, kNameControls, Count(kNameControls), 0};

const MenuTemplate kWaterManagerMenu = {10005, kManagerMenuEntries, Count(kManagerMenuEntries)};

const MenuEntry kWaterStyleItemMenu[] = {
    {nullptr, 1034, "修改水域风格名称", false, MenuKey::Rename},
    {nullptr, 1035, "修改水域风格参数", false},
    {nullptr, 1036, "动态调整水域风格参数", false},
    {nullptr, 1037, "复制水域风格", false},
    {nullptr, 1038, "删除水域风格", false, MenuKey::Delete},
    {nullptr, 1033, "添加水域风格", false},
};
const int kWaterStyleItemMenuCount = Count(kWaterStyleItemMenu);

const MenuEntry kWaterModelItemMenu[] = {
    {nullptr, 1032, "更换水域风格", false},
    {nullptr, 1031, "居中定位", false},
    {nullptr, 1034, "修改水域风格名称", false, MenuKey::Rename},
    {nullptr, 1035, "修改水域风格参数", false},
    {nullptr, 1036, "动态调整水域风格参数", false},
    {nullptr, 1033, "添加水域风格", false},
};
const int kWaterModelItemMenuCount = Count(kWaterModelItemMenu);

const MenuEntry kWaterRootMenu[] = {
    {nullptr, 1033, "添加水域风格", false},
};
const int kWaterRootMenuCount = Count(kWaterRootMenu);

const int kWaterParameterLabelIds[7] = {1075, 1076, 1078, 1080, 1082, 1084, 1086};
const int kWaterParameterSliderIds[7] = {1074, 1077, 1079, 1081, 1083, 1085, 1087};

const char* const kWaterPicturePaths[4] = {":/qorvexa/water/10043.xpm", ":/qorvexa/water/10042.xpm",
                                           ":/qorvexa/water/10045.xpm", ":/qorvexa/water/10044.xpm"};
