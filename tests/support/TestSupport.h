// Small helpers shared by the tests.
#pragma once

#include <QString>
#include <Qt>
#include <string>

#include "platform/GbkText.h"

// GBK text of a widget's QString, for comparing with the module's literals.
inline std::string Gbk(const QString& s) { return ToGbk(s); }

// Removes the settings file so a test starts from defaults.
void ResetSettingsFile();
// The settings file's text.
std::string SettingsFileText();

class QWidget;
// Shows window as the active window with the keyboard focus on focus (when given), as a user's
// click on it would leave it; false when the window could not be made active.
bool ActivateWindow(QWidget* window, QWidget* focus = nullptr);
// Types key where the keyboard focus is (the focused widget of the active window).
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
