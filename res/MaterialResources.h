// The material subsystem's resources: dialogs 10001 (manager), 10024 (delete reminder) and 142
// (material editor), menu 10002 and the manager's context menu.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/MenuTable.h"

// Dialog templates and menus.
enum MaterialTemplateId : int {
    IDD_MATERIAL_MANAGER = 10001,
    // The length factor field of the editor, IDC_EDIT_LENGTH_FACTOR, is 10024 too; one names a
    // dialog and the other a control, so keep the two kinds of id apart.
    IDD_MATERIAL_DELETE = 10024,
    IDD_MATERIAL_EDITOR = 142,
    IDR_MATERIAL_MENU = 10002,
};

extern const DialogTemplate kMaterialManagerDialog;  // 10001
extern const DialogTemplate kMaterialDeleteDialog;   // 10024
extern const DialogTemplate kMaterialEditorDialog;   // 142
extern const MenuTemplate kMaterialManagerMenu;      // 10002
extern const MenuEntry kMaterialContextMenu[];       // 1044-1049, in order
// The loop bound for kMaterialContextMenu; it does not count ID_MTLCTX_FIND_USING, which has no
// row in that table.
extern const int kMaterialContextMenuCount;

// Command ids of menu 10002.
enum MaterialMenuId {
    // The values run without a gap from here to 32840, in the order of the menu's rows.
    ID_MTL_AUTO_RELOAD = 32826,
    ID_MTL_DRAG_TO_SCENE = 32827,
    ID_MTL_DRAG_TO_RENDER_MANAGER = 32828,
    ID_MTL_DRAG_TO_SCENE_MANAGER = 32829,
    ID_MTL_FUZZY_DRAG = 32830,
    ID_MTL_DISPLAY_USED = 32831,
    ID_MTL_BIG_ICON = 32832,
    ID_MTL_SMALL_ICON = 32833,
    ID_MTL_REPORT = 32834,
    ID_MTL_ADD = 32835,
    ID_MTL_COPY = 32836,
    ID_MTL_MODIFY = 32837,
    ID_MTL_DELETE = 32838,
    ID_MTL_DYNAMIC_PREVIEW = 32839,
    ID_MTL_UPDATE_SCENE = 32840,
};

// Command ids of the context menu.
enum MaterialContextId {
    // These six follow the order of ID_MTL_ADD to ID_MTL_UPDATE_SCENE at a fixed distance of
    // 31791: 1044 + 31791 = 32835 and 1049 + 31791 = 32840.
    ID_MTLCTX_ADD = 1044,
    ID_MTLCTX_COPY = 1045,
    ID_MTLCTX_MODIFY = 1046,
    ID_MTLCTX_DELETE = 1047,
    ID_MTLCTX_DYNAMIC_PREVIEW = 1048,
    ID_MTLCTX_UPDATE_SCENE = 1049,
    ID_MTLCTX_FIND_USING = 1050,  // "查找使用的节点", behind the entries above
};

// Control ids.
enum MaterialControlId {
    IDC_MATERIAL_LIST = 10012,
    IDC_DELETE_TEXT = 10022,
    IDC_DELETE_NO_REMIND = 10021,
    IDC_EDIT_NAME = 10008,
    IDC_EDIT_TRANSLUCENT = 10003,
    IDC_EDIT_TRANSPARENCY = 1043,
    IDC_EDIT_TRANSPARENCY_SLIDER = 1037,
    IDC_EDIT_CAST_SHADOW = 1020,
    IDC_EDIT_LIGHTING = 1018,
    // The four lighting sliders are numbered in the same order as their value texts, 1010 to 1013
    // beside 10032 to 10035.
    IDC_EDIT_AMBIENT = 1010,
    IDC_EDIT_DIFFUSE = 1011,
    IDC_EDIT_SPECULAR = 1012,
    IDC_EDIT_SHININESS = 1013,
    IDC_EDIT_TEXTURE = 1017,
    IDC_EDIT_PICTURE = 1031,
    IDC_EDIT_MAPPING = 1029,
    IDC_EDIT_WIDTH = 1032,
    // The width has three controls: the size in metres, this factor and a slider labelled from 0.1
    // to 10 times. The length has the same three.
    IDC_EDIT_WIDTH_FACTOR = 10023,
    IDC_EDIT_WIDTH_SLIDER = 1035,
    IDC_EDIT_LENGTH = 1033,
    IDC_EDIT_LENGTH_FACTOR = 10024,
    IDC_EDIT_LENGTH_SLIDER = 1036,
    IDC_EDIT_OFFSET_X = 1038,
    IDC_EDIT_OFFSET_X_SLIDER = 1040,
    IDC_EDIT_OFFSET_Y = 1039,
    IDC_EDIT_OFFSET_Y_SLIDER = 1041,
    IDC_EDIT_WEIGHT_SLIDER = 1034,
    IDC_EDIT_WEIGHT_LABEL = 10029,
    // The template gives this check box StyleHidden, so it is not visible unless code shows it.
    IDC_EDIT_DYNAMIC = 1019,
    IDC_EDIT_TEXTURE_NAME = 10030,
    IDC_EDIT_TEXTURE_PREVIEW = 10031,
    IDC_EDIT_AMBIENT_VALUE = 10032,
    IDC_EDIT_DIFFUSE_VALUE = 10033,
    IDC_EDIT_SPECULAR_VALUE = 10034,
    IDC_EDIT_SHININESS_VALUE = 10035,
    IDC_EDIT_TRANSPARENCY_VALUE = 10036,
};
