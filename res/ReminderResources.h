// Dialog 10022: the model node list reminder.
#pragma once

#include "platform/DialogTemplate.h"

extern const DialogTemplate kReminderDialog;  // 10022
