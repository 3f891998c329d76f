/*
 * Both functions ask for the settings path at each call; a file that cannot be opened reads as
 * empty.
 */
#include "support/TestSupport.h"

#include <QFile>

#include "frame/Settings.h"
#include "platform/FileOps.h"

void ResetSettingsFile() { QFile::remove(NativePath(GetSettingsFilePath())); }

std::string SettingsFileText()
{
    QFile f(NativePath(GetSettingsFilePath()));
    if (!f.open(QIODevice::ReadOnly)) return std::string();
    return f.readAll().toStdString();
}
