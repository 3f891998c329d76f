/*
 * Reads and writes settings as strings by section and key, working out the file's place anew on
 * each access. A read tries the settings file, then the defaults file if there is one, then the
 * caller's default. The bool and int versions only convert to and from these strings.
 */
#include "frame/Settings.h"

#include <QFile>
#include <QtGlobal>
#include <set>

#include "frame/SettingsLocation.h"
#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "platform/ModuleFile.h"
#include "platform/ProfileFile.h"
#include "platform/ResourceSwitch.h"

namespace {
// Stands for "no such key", so that a key stored with an empty value still counts as set.
const char* const kMissing = "<UnexistFlag!>";
constexpr size_t kReadBuffer = 1024;

std::string& FolderCache()
{
    static std::string cache;
    return cache;
}

SettingsPlace CurrentPlace() { return ChooseSettingsPlace(CurrentSettingsPlaceFacts(GetModuleFolder())); }

// Each write replaces the file at once, so a read right after sees it. A failed write changes
// nothing; the module goes on with its values in memory, and says once why the file refused.
void WriteSettingTo(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value)
{
    if (file.empty()) return;
    const size_t cut = file.rfind('/');
    // For "/a/b/c.ini" this makes "/a/b"; a file directly under the root needs no folder.
    if (cut != std::string::npos && cut > 0) MakeFolders(file.substr(0, cut));
    std::string problem;
    if (WriteProfileString(file, section, key, value, &problem)) return;
    static std::set<std::string> told;
    // Keyed by file and problem together, so a repeated failure is logged once but a new problem
    // with the same file is logged again.
    if (told.insert(file + '\n' + problem).second)
        qWarning("QorVexaSceneCenter: settings not saved to %s: %s; the file is left as it is",
                 QFile::encodeName(NativePath(file)).constData(), problem.c_str());
}
}  // namespace

// Fills the cache GetModuleFolder looks at first; an empty folder drops the override and brings
// back the lookup.
void SetModuleFolderOverride(const std::string& folder) { FolderCache() = folder; }

std::string GetModuleFolder()
{
    std::string& cache = FolderCache();
    if (!cache.empty()) return cache;
    CResourceSwitch resources;
    const std::string file = GetThisModuleFileName();
    // A failed lookup is not cached, so the next call tries again.
    if (file.empty()) return std::string();
    const size_t cut = file.rfind('/');
    cache = cut == std::string::npos ? std::string() : file.substr(0, cut);
    return cache;
}

std::string GetSettingsFilePath() { return CurrentPlace().file; }

std::string GetSettingsDefaultsPath() { return CurrentPlace().defaults; }

std::string ReadSetting(const std::string& section, const std::string& key, const std::string& def,
                        bool writeDefault)
{
    // Taken once, so a default is written to the same file that was just read.
    const SettingsPlace place = CurrentPlace();
    std::string value = ReadProfileString(place.file, section, key, kMissing, kReadBuffer);
    if (value != kMissing) return value;
    if (!place.defaults.empty()) {
        value = ReadProfileString(place.defaults, section, key, kMissing, kReadBuffer);
        // A value from the defaults file is returned without being copied into the settings file.
        if (value != kMissing) return value;
    }
    if (writeDefault) WriteSettingTo(place.file, section, key, def);
    return def;
}

void WriteSetting(const std::string& section, const std::string& key, const std::string& value)
{
    WriteSettingTo(GetSettingsFilePath(), section, key, value);
}

bool ReadBoolSetting(const std::string& section, const std::string& key, const std::string& def, bool writeDefault)
{
    // Anything but exactly "0" is true, an empty value included.
    return ReadSetting(section, key, def, writeDefault) != "0";
}

void WriteBoolSetting(const std::string& section, const std::string& key, bool value)
{
    WriteSetting(section, key, value ? "1" : "0");
}

int ReadIntSetting(const std::string& section, const std::string& key, const std::string& def)
{
    // A missing key is written back with def, so this read can change the settings file.
    return AtoI(ReadSetting(section, key, def, true));
}

void WriteIntSetting(const std::string& section, const std::string& key, int value)
{
    WriteSetting(section, key, FormatInt(value));
}
