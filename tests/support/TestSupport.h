// Small helpers shared by the tests.
#pragma once

#include <QString>
#include <string>

#include "platform/GbkText.h"

// GBK text of a widget's QString, for comparing with the module's literals.
inline std::string Gbk(const QString& s) { return ToGbk(s); }

// Removes the settings file so a test starts from defaults.
void ResetSettingsFile();
// The settings file's text.
std::string SettingsFileText();
