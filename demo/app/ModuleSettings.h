// The module's settings file (the one QORVEXA_SETTINGS_FILE names, else "QorVexaSceneCenter.ini"
// beside the loaded module), for a screenshot run that needs a setting on while windows open (the
// advanced entries lead to the scheme picker) and then puts it back as it was.
#pragma once

#include <QByteArray>
#include <QString>

// What a key held before the run changed it.
struct SavedModuleSetting {
    QByteArray section, key;
    bool existed = false;
    QByteArray value;
};

// The settings file the loaded module uses (by the module's own rule: the environment's file, the
// one beside the module, or the per-user one); empty when it has none.
QString ModuleSettingsPath();
// The value of section/key (ASCII names) in the module's settings file; empty when missing.
QByteArray ReadModuleSetting(const QByteArray& section, const QByteArray& key);
// Sets section/key (ASCII names) to value, keeping every other line; saved receives what was there.
bool SetModuleSetting(const QByteArray& section, const QByteArray& key, const QByteArray& value,
                      SavedModuleSetting* saved);
// Puts back what SetModuleSetting found (removes the key again when there was none).
bool RestoreModuleSetting(const SavedModuleSetting& saved);
