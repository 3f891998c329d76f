// Dialog 10022: the model node list reminder.
#pragma once

#include "platform/DialogTemplate.h"

enum ReminderTemplateId : int {
    IDD_REMINDER = 10022,
};

extern const DialogTemplate kReminderDialog;  // 10022

enum ReminderControlId : int {
    IDC_REMINDER_LIST = 10018,
    IDC_REMINDER_PROMPT = 10020,
    // 10003 is also IDC_EDIT_TRANSLUCENT in the material editor, so look it up within this dialog
    // only.
    IDC_REMINDER_NO_REMIND = 10003,
};
