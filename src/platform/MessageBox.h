// Message boxes with the module's caption rules. Texts are GBK.
#pragma once

#include <string>

class QWidget;

enum class MessageCaption {
    Qor,          // "Qor提示"
    Application,  // no caption of its own: the application's display name
    Empty,        // an empty caption
};

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Question, Error };

// Results as the platform numbers them.
enum MessageResult { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Runs a QMessageBox with exec() and returns the button pressed.
int ShowMessageBox(QWidget* owner, const std::string& text, MessageCaption caption = MessageCaption::Application,
                   MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);
// A caption given as text (GBK).
int ShowMessageBoxTitled(QWidget* owner, const std::string& text, const std::string& caption,
                         MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);
std::string CaptionText(MessageCaption caption);
