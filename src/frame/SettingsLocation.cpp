/*
 * Decides where the settings file lies in two steps: one function gathers facts from the
 * environment and the disk, the other chooses from those facts alone, without touching either.
 */
#include "frame/SettingsLocation.h"

#include <QFile>
#include <cstdlib>

#include "platform/FileOps.h"
#include "platform/GbkText.h"

namespace {
std::string Variable(const char* name)
{
    const char* v = std::getenv(name);
    // An unset variable and an empty one both come out as "".
    return v ? ToGbk(QFile::decodeName(v)) : std::string();
}
}  // namespace

SettingsPlace ChooseSettingsPlace(const SettingsPlaceFacts& facts)
{
    if (!facts.overrideFile.empty()) return {facts.overrideFile, std::string()};
    const std::string beside = JoinPath(facts.moduleFolder, kSettingsFileName);
    // A writable file is enough even in a folder that takes no new files.
    if (facts.moduleFolderWritable || (facts.besideFileExists && facts.besideFileWritable))
        return {beside, std::string()};
    // A relative value such as "conf" is ignored; with home "/home/u" the base becomes
    // "/home/u/.config".
    const std::string configHome = !facts.configHome.empty() && facts.configHome.front() == '/'
                                       ? facts.configHome
                                       : JoinPath(facts.home, ".config");
    const std::string file = JoinPath(JoinPath(configHome, "QorVexaSceneCenter"), kSettingsFileName);
    return {file, facts.besideFileExists ? beside : std::string()};
}

SettingsPlaceFacts CurrentSettingsPlaceFacts(const std::string& moduleFolder)
{
    SettingsPlaceFacts facts;
    facts.overrideFile = Variable(kSettingsFileVariable);
    facts.moduleFolder = moduleFolder;
    // The override alone decides the place, so the disk checks are skipped and the other facts
    // keep their defaults.
    if (!facts.overrideFile.empty()) return facts;
    const std::string beside = JoinPath(moduleFolder, kSettingsFileName);
    facts.moduleFolderWritable = IsFolderWritable(moduleFolder);
    facts.besideFileExists = FileExists(beside);
    facts.besideFileWritable = facts.besideFileExists && IsFileWritable(beside);
    facts.configHome = Variable("XDG_CONFIG_HOME");
    facts.home = Variable("HOME");
    return facts;
}
