#include "SchemeResources.h"

namespace {
const ControlTemplate kControls[] = {
    {10006, ControlKind::Custom, nullptr, 7, 7, 131, 286, StyleNone},
};

const MenuEntry kMenuEntries[] = {
    {"设置", 32853, "自动更新场景", true},
    {"设置", 32854, "拖放到场景", true},
    {"设置", 32855, "拖放到场景资源管理器", true},
    {"设置", 32856, "模糊拖动", true},
    {"设置", 32842, "显示关联材质后缀", true},
    {"设置", 32857, "只显示在用材质", true},
    {"编辑", 32844, "添加方案", false},
    {"编辑", 32845, "修改方案", false, MenuKey::Rename},
    {"编辑", 32846, "复制方案", false},
    {"编辑", 32847, "删除方案", false, MenuKey::Delete},
    {"编辑", 0, nullptr, false},
    {"编辑", 32868, "模型重命名", false, MenuKey::Rename},
    {"编辑", 32848, "添加模型材质类型", false},
    {"编辑", 32850, "删除模型材质类型", false, MenuKey::Delete},
    {"编辑", 32869, "修改关联材质", false},
    {"编辑", 32870, "修改材质参数", false},
    {"工具", 32851, "动态预览...", false},
    {"工具", 32852, "更新场景", false},
};

const MenuEntry kSchemeItemEntries[] = {
    {nullptr, 1032, "添加方案", false},         {nullptr, 1031, "修改方案", false, MenuKey::Rename},
    {nullptr, 1030, "复制方案", false},         {nullptr, 1029, "删除方案", false, MenuKey::Delete},
    {nullptr, 1034, "添加模型材质类型", false}, {nullptr, 1036, "删除模型材质类型", false},
    {nullptr, 1033, "更新场景", false},
};

const MenuEntry kModelItemEntries[] = {
    {nullptr, 1035, "重命名", false, MenuKey::Rename},
    {nullptr, 1034, "添加模型材质类型", false},
    {nullptr, 1036, "删除模型材质类型", false, MenuKey::Delete},
    {nullptr, 1037, "修改关联材质", false},
    {nullptr, 1038, "修改材质参数", false},
    {nullptr, 1033, "更新场景", false},
};

const MenuEntry kNoItemEntries[] = {
    {nullptr, 1032, "添加方案", false},
    {nullptr, 1033, "更新场景", false},
};

const MenuEntry kPickerModelItemEntries[] = {
    {nullptr, 1035, "重命名", false, MenuKey::Rename},
    {nullptr, 1037, "修改关联材质", false},
    {nullptr, 1038, "修改材质参数", false},
    {nullptr, 1034, "添加模型材质类型", false},
    {nullptr, 1036, "删除模型材质类型", false, MenuKey::Delete},
};

template <size_t N>
constexpr int Count(const MenuEntry (&)[N])
{
    return static_cast<int>(N);
}
}  // namespace

const DialogTemplate kSchemeManagerDialog = {10002, "配材方案管理器", 145, 300, kControls, 1, 10003};
const MenuTemplate kSchemeManagerMenu = {10003, kMenuEntries, Count(kMenuEntries)};

const ContextMenuTable kSchemeItemMenu = {kSchemeItemEntries, Count(kSchemeItemEntries)};
const ContextMenuTable kModelItemMenu = {kModelItemEntries, Count(kModelItemEntries)};
const ContextMenuTable kNoItemMenu = {kNoItemEntries, Count(kNoItemEntries)};
const ContextMenuTable kPickerModelItemMenu = {kPickerModelItemEntries, Count(kPickerModelItemEntries)};
const ContextMenuTable kEmptyMenu = {nullptr, 0};

const char* SchemePicturePath(int pictureId)
{
    switch (pictureId) {
    case kSchemePictureId: return ":/qorvexa/scheme/10041.xpm";
    case kModelPictureId: return ":/qorvexa/scheme/10040.xpm";
    default: return "";
    }
}
