#include "MaterialResources.h"

namespace {
constexpr int kNoId = -1;  // static texts and group boxes nobody addresses

const ControlTemplate kManagerControls[] = {
    {10012, ControlKind::Custom, nullptr, 7, 7, 265, 177, StyleNone},
};

const ControlTemplate kDeleteControls[] = {
    {10022, ControlKind::Static, "材质正在漫游场景中使用，删除将会造成显示不全等问题，\n\n确定删除此材质吗？", 18,
     15, 214, 33, StyleNone},
    {10021, ControlKind::CheckBox, "不再提醒", 19, 51, 83, 10, StyleNone},
    {1, ControlKind::DefPushButton, "确定", 117, 51, 50, 14, StyleNone},
    {2, ControlKind::PushButton, "取消", 171, 51, 50, 14, StyleNone},
};

// Left column: name and lighting; right column: effects and texture; OK at the bottom right.
const ControlTemplate kEditorControls[] = {
    {kNoId, ControlKind::GroupBox, "材质名", 7, 4, 168, 32, StyleNone},
    {10008, ControlKind::Edit, nullptr, 15, 17, 152, 13, StyleNone},

    {kNoId, ControlKind::GroupBox, "光照配置", 7, 40, 168, 250, StyleNone},
    {1018, ControlKind::CheckBox, "开启照明", 15, 53, 70, 10, StyleNone},
    {kNoId, ControlKind::Static, "环境照明", 13, 70, 38, 9, StyleCenter},
    {kNoId, ControlKind::Static, "漫反射", 53, 70, 38, 9, StyleCenter},
    {kNoId, ControlKind::Static, "镜面反射", 93, 70, 38, 9, StyleCenter},
    {kNoId, ControlKind::Static, "镜面指数", 133, 70, 38, 9, StyleCenter},
    {1010, ControlKind::Slider, nullptr, 24, 82, 16, 200, StyleVertical},
    {1011, ControlKind::Slider, nullptr, 64, 82, 16, 200, StyleVertical},
    {1012, ControlKind::Slider, nullptr, 104, 82, 16, 200, StyleVertical},
    {1013, ControlKind::Slider, nullptr, 144, 82, 16, 200, StyleVertical},

    {kNoId, ControlKind::GroupBox, "特效", 182, 4, 175, 60, StyleNone},
    {10003, ControlKind::CheckBox, "半透明", 190, 17, 44, 10, StyleNone},
    {1043, ControlKind::Edit, nullptr, 236, 16, 40, 12, StyleNone},
    {kNoId, ControlKind::Static, "%透明度", 279, 17, 44, 9, StyleNone},
    {1037, ControlKind::Slider, nullptr, 188, 31, 162, 14, StyleNone},
    {1020, ControlKind::CheckBox, "投射阴影", 190, 49, 70, 10, StyleNone},

    {kNoId, ControlKind::GroupBox, "纹理配置", 182, 67, 175, 223, StyleNone},
    {1017, ControlKind::CheckBox, "开启纹理", 190, 80, 60, 10, StyleNone},
    {1031, ControlKind::PushButton, "纹理图...", 290, 78, 60, 14, StyleNone},
    {kNoId, ControlKind::Static, "映射方式:", 190, 99, 42, 9, StyleNone},
    {1029, ControlKind::ComboDropList, nullptr, 236, 97, 72, 60, StyleNone},

    {kNoId, ControlKind::Static, "宽度:", 190, 118, 24, 9, StyleNone},
    {1032, ControlKind::Edit, nullptr, 216, 116, 46, 12, StyleNone},
    {kNoId, ControlKind::Static, "米", 264, 118, 10, 9, StyleNone},
    {kNoId, ControlKind::Static, "倍数", 282, 118, 20, 9, StyleNone},
    {10023, ControlKind::Edit, nullptr, 304, 116, 40, 12, StyleNone},
    {kNoId, ControlKind::Static, "0.1倍", 188, 135, 24, 9, StyleNone},
    {1035, ControlKind::Slider, nullptr, 212, 132, 110, 14, StyleNone},
    {kNoId, ControlKind::Static, "10倍", 324, 135, 24, 9, StyleNone},

    {kNoId, ControlKind::Static, "长度:", 190, 154, 24, 9, StyleNone},
    {1033, ControlKind::Edit, nullptr, 216, 152, 46, 12, StyleNone},
    {kNoId, ControlKind::Static, "米", 264, 154, 10, 9, StyleNone},
    {kNoId, ControlKind::Static, "倍数", 282, 154, 20, 9, StyleNone},
    {10024, ControlKind::Edit, nullptr, 304, 152, 40, 12, StyleNone},
    {kNoId, ControlKind::Static, "0.1倍", 188, 171, 24, 9, StyleNone},
    {1036, ControlKind::Slider, nullptr, 212, 168, 110, 14, StyleNone},
    {kNoId, ControlKind::Static, "10倍", 324, 171, 24, 9, StyleNone},

    {kNoId, ControlKind::Static, "X偏移:", 190, 190, 28, 9, StyleNone},
    {1038, ControlKind::Edit, nullptr, 220, 188, 40, 12, StyleNone},
    {kNoId, ControlKind::Static, "%", 262, 190, 8, 9, StyleNone},
    {1040, ControlKind::Slider, nullptr, 272, 187, 78, 14, StyleNone},
    {kNoId, ControlKind::Static, "Y偏移:", 190, 208, 28, 9, StyleNone},
    {1039, ControlKind::Edit, nullptr, 220, 206, 40, 12, StyleNone},
    {kNoId, ControlKind::Static, "%", 262, 208, 8, 9, StyleNone},
    {1041, ControlKind::Slider, nullptr, 272, 205, 78, 14, StyleNone},

    {10029, ControlKind::Static, "纹理比重:", 190, 226, 120, 9, StyleNone},
    {kNoId, ControlKind::Static, "100%光照", 188, 243, 38, 9, StyleNone},
    {1034, ControlKind::Slider, nullptr, 226, 240, 86, 14, StyleNone},
    {kNoId, ControlKind::Static, "100%纹理", 314, 243, 38, 9, StyleNone},
    {1019, ControlKind::CheckBox, "开启动态修改(响应慢时不推荐)", 190, 262, 160, 10, StyleHidden},

    {1, ControlKind::DefPushButton, "确定", 307, 278, 50, 14, StyleNone},
};

const MenuEntry kManagerMenuEntries[] = {
    {"设置", 32826, "自动更新场景", true},
    {"设置", 32827, "拖放到场景", true},
    {"设置", 32828, "拖放到配材方案管理器", true},
    {"设置", 32829, "拖放到场景资源管理器", true},
    {"设置", 32830, "模糊拖动", true},
    {"设置", 32831, "只显示在用材质", true},
    {"视图", 32832, "大图标", true},
    {"视图", 32833, "小图标", true},
    {"视图", 32834, "报表", true},
    {"编辑", 32835, "添加材质", false},
    {"编辑", 32836, "复制材质", false},
    {"编辑", 32837, "修改材质", false},
    {"编辑", 32838, "删除材质", false, MenuKey::Delete},
    {"工具", 32839, "动态预览...", false},
    {"工具", 32840, "更新场景", false},
};
}  // namespace

const DialogTemplate kMaterialManagerDialog = {
    10001, "材质/贴图管理器", 279,
    191,   kManagerControls,  static_cast<int>(sizeof kManagerControls / sizeof kManagerControls[0]),
    10002};

const DialogTemplate kMaterialDeleteDialog = {
    10024, "材质删除提醒",  245,
    79,    kDeleteControls, static_cast<int>(sizeof kDeleteControls / sizeof kDeleteControls[0]),
    0};

const DialogTemplate kMaterialEditorDialog = {
    142, "材质编辑",      364,
    297, kEditorControls, static_cast<int>(sizeof kEditorControls / sizeof kEditorControls[0]),
    0};

const MenuTemplate kMaterialManagerMenu = {
    10002, kManagerMenuEntries, static_cast<int>(sizeof kManagerMenuEntries / sizeof kManagerMenuEntries[0])};

const MenuEntry kMaterialContextMenu[] = {
    {nullptr, 1044, "添加材质", false}, {nullptr, 1045, "复制材质", false},
    {nullptr, 1046, "修改材质", false}, {nullptr, 1047, "删除材质", false, MenuKey::Delete},
    {nullptr, 1048, "动态预览", false}, {nullptr, 1049, "更新场景", false},
};
const int kMaterialContextMenuCount =
    static_cast<int>(sizeof kMaterialContextMenu / sizeof kMaterialContextMenu[0]);
