/*
 * Lays out a list of nodes above a question, with OK, Cancel and a check box to stop the reminder.
 */
#include "ReminderResources.h"

#include "platform/MessageBox.h"

namespace {
// List, prompt and Cancel share the right edge 344, for example 48 + 296 and 294 + 50; the prompt
// is right-aligned to end there.
const ControlTemplate kControls[] = {
    {IDC_REMINDER_LIST, ControlKind::Custom, nullptr, 7, 7, 337, 141, StyleNone},
    {IDC_REMINDER_PROMPT, ControlKind::Static, "以上节点都使用了此模型类型，修改材质会影响这些节点，确认修改吗？",
     48, 150, 296, 8, StyleRightAlign},
    {IDC_REMINDER_NO_REMIND, ControlKind::CheckBox, "不再提醒", 7, 156, 72, 10, StyleNone},
    {IDOK, ControlKind::DefPushButton, "确定", 232, 162, 50, 14, StyleNone},
    {IDCANCEL, ControlKind::PushButton, "取消", 294, 162, 50, 14, StyleNone},
};
}  // namespace

const DialogTemplate kReminderDialog = {IDD_REMINDER,
                                        "模型节点列表",
                                        351,
                                        183,
                                        kControls,
                                        static_cast<int>(sizeof kControls / sizeof kControls[0]),
                                        0};
