// Where the module keeps "QorVexaSceneCenter.ini". Paths are GBK.
//
// 1. QORVEXA_SETTINGS_FILE in the environment names the file outright (tests, screenshot runs,
//    hosts that keep settings apart).
// 2. Otherwise the file beside the module, when that folder is writable or the file is already
//    there and writable, and the folder takes the new file a rewrite makes (the file is always
//    replaced whole, never rewritten in place).
//    Never in a system folder (below /usr, /opt or the root's lib and bin folders), even when
//    root could write there: an installed module's folder belongs to its package.
// 3. Otherwise (a module installed into a system folder) $XDG_CONFIG_HOME/QorVexaSceneCenter/
//    QorVexaSceneCenter.ini, ~/.config/... when the variable is unset or not absolute (the home
//    from the password database when $HOME is unset too); the file beside the module, if any,
//    then gives the first defaults. Without any home there is no per-user file: reads give the
//    defaults and writes are dropped, never written to the working folder.
#pragma once

#include <string>

constexpr const char* kSettingsFileName = "QorVexaSceneCenter.ini";
constexpr const char* kSettingsFileVariable = "QORVEXA_SETTINGS_FILE";

struct SettingsPlaceFacts {
    std::string overrideFile;  // the environment's file, "" when unset
    std::string moduleFolder;
    bool moduleFolderWritable = false;
    bool besideFileExists = false;
    bool besideFileWritable = false;
    bool moduleFolderTakesNewFiles = true;
    bool moduleFolderIsSystem = false;  // IsSystemFolder of the folder as links resolve it
    std::string configHome;             // $XDG_CONFIG_HOME, "" when unset
    std::string home;                   // the user's home (UserHomeFolder), "" for none
};

struct SettingsPlace {
    std::string file;      // read and written; "" for none
    std::string defaults;  // read when file lacks a key; "" for none
};

SettingsPlace ChooseSettingsPlace(const SettingsPlaceFacts& facts);
// Whether folder (absolute, links resolved) lies in the system's own tree: below /usr, /opt,
// /lib*, /bin or /sbin, where packages install.
bool IsSystemFolder(const std::string& folder);
// The facts as they are now for moduleFolder.
SettingsPlaceFacts CurrentSettingsPlaceFacts(const std::string& moduleFolder);
