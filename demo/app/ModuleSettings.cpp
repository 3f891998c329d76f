/*
 * Reads, changes and puts back single keys of the module's INI file. The file is handled as a list
 * of raw lines, so comments, order and unknown entries survive a rewrite. Each call works out the
 * path and reads the file afresh. SetModuleSetting fills the record that RestoreModuleSetting
 * later needs.
 */
#include "app/ModuleSettings.h"

#include <dlfcn.h>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include "frame/SettingsLocation.h"
#include "platform/FileOps.h"
#include "platform/GbkText.h"
#include "qorvexa/SceneCenter.h"

namespace {
struct Lines {
    QList<QByteArray> lines;  // without their line ends
    QByteArray eol = "\n";
};

// A missing file counts as read and gives no lines, so a first setting can create it; false means
// it exists but can't be opened.
bool Read(const QString& path, Lines* out)
{
    QFile f(path);
    if (!f.exists()) return true;
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray all = f.readAll();
    // One such line end anywhere makes Write use it for the whole file.
    if (all.contains("\r\n")) out->eol = "\r\n";
    for (QByteArray line : all.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        out->lines << line;
    }
    // split() leaves an empty piece after the final line end: "a\nb\n" gives "a", "b" and "".
    // Kept, it would add a blank line at each rewrite.
    if (!out->lines.isEmpty() && out->lines.last().isEmpty()) out->lines.removeLast();
    return true;
}

bool Write(const QString& path, const Lines& in)
{
    // QSaveFile replaces the old file only in commit(), so a failed write leaves the old settings
    // in place.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    for (const QByteArray& line : in.lines) f.write(line + in.eol);
    return f.commit();
}

bool IsSection(const QByteArray& line, const QByteArray& section)
{
    const QByteArray t = line.trimmed();
    return t.startsWith('[') && t.endsWith(']') && t.mid(1, t.size() - 2).trimmed().toLower() == section.toLower();
}

bool IsKey(const QByteArray& line, const QByteArray& key)
{
    const int eq = line.indexOf('=');
    // A commented line such as ";Key=1" has the name ";Key" and so doesn't match Key.
    return eq > 0 && line.left(eq).trimmed().toLower() == key.toLower();
}

// Index of the key's line in the section (-1), and where the section ends.
int FindKey(const Lines& l, const QByteArray& section, const QByteArray& key, int* sectionEnd)
{
    int at = -1;
    bool inside = false;
    *sectionEnd = -1;
    for (int i = 0; i < l.lines.size(); ++i) {
        const QByteArray t = l.lines[i].trimmed();
        if (t.startsWith('[')) {
            // Only the first section of that name is searched.
            if (inside) break;
            inside = IsSection(t, section);
            if (inside) *sectionEnd = i + 1;
            continue;
        }
        if (!inside) continue;
        *sectionEnd = i + 1;
        // The first of repeated keys wins; the loop goes on because sectionEnd must still reach
        // the section's end.
        if (at < 0 && IsKey(l.lines[i], key)) at = i;
    }
    return at;
}
}  // namespace

QString ModuleSettingsPath()
{
    // The module's own rule, applied to the folder the loaded module lies in.
    Dl_info info{};
    // dladdr tells which loaded file holds the address of Init, and its folder decides the
    // settings place.
    if (!dladdr(reinterpret_cast<void*>(&QorVexaSceneCenter::Init), &info) || !info.dli_fname) return QString();
    const QString folder = QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    const SettingsPlace place = ChooseSettingsPlace(CurrentSettingsPlaceFacts(ToGbk(folder)));
    return place.file.empty() ? QString() : NativePath(place.file);
}

QByteArray ReadModuleSetting(const QByteArray& section, const QByteArray& key)
{
    const QString path = ModuleSettingsPath();
    Lines l;
    int sectionEnd = -1;
    const int at = path.isEmpty() || !Read(path, &l) ? -1 : FindKey(l, section, key, &sectionEnd);
    // Cut at the first '=', so "k=a=b" gives "a=b".
    return at < 0 ? QByteArray() : l.lines[at].mid(l.lines[at].indexOf('=') + 1).trimmed();
}

bool SetModuleSetting(const QByteArray& section, const QByteArray& key, const QByteArray& value,
                      SavedModuleSetting* saved)
{
    const QString path = ModuleSettingsPath();
    Lines l;
    if (path.isEmpty() || !Read(path, &l)) return false;
    int sectionEnd = -1;
    const int at = FindKey(l, section, key, &sectionEnd);
    SavedModuleSetting ignored;
    if (!saved) saved = &ignored;
    saved->section = section;
    saved->key = key;
    saved->existed = at >= 0;
    if (at >= 0) {
        // Kept untrimmed, so a restore writes the same bytes after the '='.
        saved->value = l.lines[at].mid(l.lines[at].indexOf('=') + 1);
        l.lines[at] = key + '=' + value;
    } else if (sectionEnd >= 0) {
        l.lines.insert(sectionEnd, key + '=' + value);
    } else {
        l.lines << '[' + section + ']' << key + '=' + value;
    }
    return Write(path, l);
}

bool RestoreModuleSetting(const SavedModuleSetting& saved)
{
    const QString path = ModuleSettingsPath();
    Lines l;
    if (path.isEmpty() || !Read(path, &l)) return false;
    int sectionEnd = -1;
    const int at = FindKey(l, saved.section, saved.key, &sectionEnd);
    // The key is gone: nothing to do if there was none before, else it is added again.
    if (at < 0) return !saved.existed || SetModuleSetting(saved.section, saved.key, saved.value, nullptr);
    if (saved.existed) l.lines[at] = saved.key + '=' + saved.value;
    else l.lines.removeAt(at);
    return Write(path, l);
}
