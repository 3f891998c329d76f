/*
 * Gathers what the environment and the file system say about a module folder, then derives the
 * settings file from those facts. CurrentSettingsPlaceFacts does the probing; ChooseSettingsPlace
 * works on the struct alone and touches neither disk nor environment, so its rules can be tried
 * with made-up facts. Between calls only the resolved path of the last folder is kept.
 */
#include "frame/SettingsLocation.h"

#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <cstring>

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
    // A probe skipped by CurrentSettingsPlaceFacts leaves moduleFolderTakesNewFiles at true, but
    // then another condition here fails, so that default never selects the folder.
    if (facts.moduleFolderTakesNewFiles && !facts.moduleFolderIsSystem &&
        (facts.moduleFolderWritable || (facts.besideFileExists && facts.besideFileWritable)))
        return {beside, std::string()};
    const std::string defaults = facts.besideFileExists ? beside : std::string();
    const auto absolute = [](const std::string& p) { return !p.empty() && p.front() == '/'; };
    std::string configHome = facts.configHome;
    // With configHome "conf" and home "/home/u" the result is
    // /home/u/.config/QorVexaSceneCenter/QorVexaSceneCenter.ini.
    if (!absolute(configHome)) {
        if (!absolute(facts.home)) return {std::string(), defaults};
        configHome = JoinPath(facts.home, ".config");
    }
    return {JoinPath(JoinPath(configHome, "QorVexaSceneCenter"), kSettingsFileName), defaults};
}

bool IsSystemFolder(const std::string& folder)
{
    for (const char* top : {"/usr", "/opt", "/lib", "/lib32", "/lib64", "/libx32", "/bin", "/sbin"}) {
        const size_t n = std::strlen(top);
        // The match must end at a path component: "/usr/lib" lies below "/usr", while "/usrlocal"
        // does not, its next character being 'l'.
        if (folder.compare(0, n, top) == 0 && (folder.size() == n || folder[n] == '/')) return true;
    }
    return false;
}

SettingsPlaceFacts CurrentSettingsPlaceFacts(const std::string& moduleFolder)
{
    SettingsPlaceFacts facts;
    facts.overrideFile = Variable(kSettingsFileVariable);
    facts.moduleFolder = moduleFolder;
    // The override settles the choice alone, so the folder is not probed.
    if (!facts.overrideFile.empty()) return facts;
    const std::string beside = JoinPath(moduleFolder, kSettingsFileName);
    facts.moduleFolderWritable = IsFolderWritable(moduleFolder);
    facts.besideFileExists = FileExists(beside);
    facts.besideFileWritable = facts.besideFileExists && IsFileWritable(beside);
    // Where the links lead does not change while the module runs: resolved once per folder.
    static std::string resolvedFor, resolvedPath;
    if (resolvedFor != moduleFolder || resolvedPath.empty()) {
        const QString resolved = QFileInfo(NativePath(moduleFolder)).canonicalFilePath();
        resolvedFor = moduleFolder;
        // The canonical path is empty for a folder that does not exist; the path as given is then
        // tested.
        resolvedPath = resolved.isEmpty() ? moduleFolder : ToGbk(resolved);
    }
    facts.moduleFolderIsSystem = IsSystemFolder(resolvedPath);
    // Trying a new file there matters only where the file beside the module could be chosen.
    if (!facts.moduleFolderIsSystem && (facts.moduleFolderWritable || facts.besideFileWritable))
        facts.moduleFolderTakesNewFiles = FolderTakesNewFiles(moduleFolder);
    facts.configHome = Variable("XDG_CONFIG_HOME");
    facts.home = UserHomeFolder();
    return facts;
}
