// The module's settings file "QorVexaSceneCenter.ini" (where it lies: SettingsLocation.h), and
// the reads and writes every manager uses. Texts are GBK; booleans are "1" or "0".
#pragma once

#include <string>

std::string GetModuleFolder();
// The file settings are read from and written to.
std::string GetSettingsFilePath();
// The file that gives defaults for keys the settings file lacks ("" for none).
std::string GetSettingsDefaultsPath();
// Points the module folder elsewhere (tests, and hosts that keep settings apart).
void SetModuleFolderOverride(const std::string& folder);

// The stored text, or def when the key is missing (then stored when writeDefault).
std::string ReadSetting(const std::string& section, const std::string& key, const std::string& def,
                        bool writeDefault);
void WriteSetting(const std::string& section, const std::string& key, const std::string& value);
// False only for the exact text "0".
bool ReadBoolSetting(const std::string& section, const std::string& key, const std::string& def,
                     bool writeDefault);
void WriteBoolSetting(const std::string& section, const std::string& key, bool value);
// The text read as atoi reads it; a missing key is always stored with its default.
int ReadIntSetting(const std::string& section, const std::string& key, const std::string& def);
void WriteIntSetting(const std::string& section, const std::string& key, int value);
