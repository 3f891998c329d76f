#include "frame/SettingsLocation.h"

#include <QFile>
#include <cstdlib>

#include "platform/FileOps.h"
#include "platform/GbkText.h"

namespace {
std::string Variable(const char* name)
{
    const char* v = std::getenv(name);
    return v ? ToGbk(QFile::decodeName(v)) : std::string();
}
}  // namespace

SettingsPlace ChooseSettingsPlace(const SettingsPlaceFacts& facts)
{
    if (!facts.overrideFile.empty()) return {facts.overrideFile, std::string()};
    const std::string beside = JoinPath(facts.moduleFolder, kSettingsFileName);
    if (facts.moduleFolderTakesNewFiles &&
        (facts.moduleFolderWritable || (facts.besideFileExists && facts.besideFileWritable)))
        return {beside, std::string()};
    const std::string defaults = facts.besideFileExists ? beside : std::string();
    const auto absolute = [](const std::string& p) { return !p.empty() && p.front() == '/'; };
    std::string configHome = facts.configHome;
    if (!absolute(configHome)) {
        if (!absolute(facts.home)) return {std::string(), defaults};
        configHome = JoinPath(facts.home, ".config");
    }
    return {JoinPath(JoinPath(configHome, "QorVexaSceneCenter"), kSettingsFileName), defaults};
}

SettingsPlaceFacts CurrentSettingsPlaceFacts(const std::string& moduleFolder)
{
    SettingsPlaceFacts facts;
    facts.overrideFile = Variable(kSettingsFileVariable);
    facts.moduleFolder = moduleFolder;
    if (!facts.overrideFile.empty()) return facts;
    const std::string beside = JoinPath(moduleFolder, kSettingsFileName);
    facts.moduleFolderWritable = IsFolderWritable(moduleFolder);
    facts.besideFileExists = FileExists(beside);
    facts.besideFileWritable = facts.besideFileExists && IsFileWritable(beside);
    facts.moduleFolderTakesNewFiles = FolderTakesNewFiles(moduleFolder);
    facts.configHome = Variable("XDG_CONFIG_HOME");
    facts.home = UserHomeFolder();
    return facts;
}
