// The water area manager's resources: dialog templates 10027 (manager), 5110 (parameters) and
// 10046 (style name), menu bar 10005 and the tree's context menus.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/MenuTable.h"

// Dialog templates and menus.
enum WaterTemplateId : int {
    IDD_WATER_MANAGER = 10027,
    IDD_WATER_PARAMETERS = 5110,
    IDD_WATER_NAME = 10046,
    IDR_WATER_MENU = 10005,
};

extern const DialogTemplate kWaterManagerDialog;    // 10027
extern const DialogTemplate kWaterParameterDialog;  // 5110
extern const DialogTemplate kWaterNameDialog;       // 10046

extern const MenuTemplate kWaterManagerMenu;  // 10005

// Context menus of the tree, by the kind of item under the pointer.
extern const MenuEntry kWaterStyleItemMenu[];
extern const int kWaterStyleItemMenuCount;
extern const MenuEntry kWaterModelItemMenu[];
extern const int kWaterModelItemMenuCount;
extern const MenuEntry kWaterRootMenu[];
extern const int kWaterRootMenuCount;

// Command ids of the menu bar.
enum WaterMenuCommand {
    ID_WATER_AUTO_RELOAD = 32886,
    ID_WATER_SHOW_MODELS = 32888,
    ID_WATER_SHOW_BOX = 32889,
    ID_WATER_ADD = 32890,
    ID_WATER_RENAME = 32893,
    ID_WATER_MODIFY = 32894,
    ID_WATER_ADJUST_LIVE = 32896,
    ID_WATER_COPY = 32897,
    ID_WATER_DELETE = 32898,
    ID_WATER_CHANGE_STYLE = 32899,
    ID_WATER_LOCATE = 32901,
    ID_WATER_UPDATE_SCENE = 32902,
    ID_WATER_CLEAR_BOXES = 32903,
};

// Command ids of the context menus.
enum WaterContextCommand {
    ID_WATER_CTX_LOCATE = 1031,
    ID_WATER_CTX_CHANGE_STYLE = 1032,
    ID_WATER_CTX_ADD = 1033,
    ID_WATER_CTX_RENAME = 1034,
    ID_WATER_CTX_MODIFY = 1035,
    ID_WATER_CTX_ADJUST_LIVE = 1036,
    ID_WATER_CTX_COPY = 1037,
    ID_WATER_CTX_DELETE = 1038,
    ID_WATER_CTX_FIND_USING = 1039,  // "查找使用的节点", behind the entries above
};

// Controls.
constexpr int IDC_WATER_TREE = 10024;
constexpr int IDC_WATER_STYLE_NAME = 10025;  // edit of dialogs 5110 and 10046
constexpr int IDC_WATER_SOURCE_LABEL = 10026;
constexpr int IDC_WATER_SOURCE_COMBO = 10002;
constexpr int IDC_WATER_PREV_PAGE = 1090;
constexpr int IDC_WATER_NEXT_PAGE = 1089;
constexpr int IDC_WATER_PAGE_LABEL = 1088;
// Rows 0 to 6 of the parameter dialog: the parameter's name and its slider.
constexpr int IDC_WATER_PARAMETER_LABEL_0 = 1075;
constexpr int IDC_WATER_PARAMETER_SLIDER_0 = 1074;
constexpr int IDC_WATER_PARAMETER_LABEL_1 = 1076;
constexpr int IDC_WATER_PARAMETER_SLIDER_1 = 1077;
constexpr int IDC_WATER_PARAMETER_LABEL_2 = 1078;
constexpr int IDC_WATER_PARAMETER_SLIDER_2 = 1079;
constexpr int IDC_WATER_PARAMETER_LABEL_3 = 1080;
constexpr int IDC_WATER_PARAMETER_SLIDER_3 = 1081;
constexpr int IDC_WATER_PARAMETER_LABEL_4 = 1082;
constexpr int IDC_WATER_PARAMETER_SLIDER_4 = 1083;
constexpr int IDC_WATER_PARAMETER_LABEL_5 = 1084;
constexpr int IDC_WATER_PARAMETER_SLIDER_5 = 1085;
constexpr int IDC_WATER_PARAMETER_LABEL_6 = 1086;
constexpr int IDC_WATER_PARAMETER_SLIDER_6 = 1087;
// Rows 0 to 6 of the parameter dialog.
extern const int kWaterParameterLabelIds[7];
extern const int kWaterParameterSliderIds[7];

// Pictures 10043, 10042, 10045, 10044 as resource paths, in image list order.
extern const char* const kWaterPicturePaths[4];
