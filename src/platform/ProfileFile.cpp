#include "platform/ProfileFile.h"

#include <QFile>
#include <QSaveFile>

#include <vector>

#include "platform/FileOps.h"
#include "platform/GbkText.h"

namespace {
struct Line {
    std::string text;  // without its line ending
};

std::string Trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

bool ReadAll(const std::string& path, std::string* content)
{
    QFile f(NativePath(path));
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray data = f.readAll();
    content->assign(data.constData(), static_cast<size_t>(data.size()));
    return true;
}

std::vector<std::string> SplitLines(const std::string& content, bool* crlf)
{
    std::vector<std::string> lines;
    *crlf = false;
    size_t start = 0;
    bool sawEnding = false;
    while (start < content.size()) {
        size_t nl = content.find('\n', start);
        if (nl == std::string::npos) {
            lines.push_back(content.substr(start));
            break;
        }
        size_t end = nl;
        if (end > start && content[end - 1] == '\r') {
            --end;
            if (!sawEnding) *crlf = true;
        }
        sawEnding = true;
        lines.push_back(content.substr(start, end - start));
        start = nl + 1;
    }
    return lines;
}

// "[name]" gives name; anything else is not a section line.
bool SectionName(const std::string& line, std::string* name)
{
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    size_t close = t.find(']');
    if (close == std::string::npos) return false;
    *name = Trim(t.substr(1, close - 1));
    return true;
}

bool KeyValue(const std::string& line, std::string* key, std::string* value)
{
    size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    *key = Trim(line.substr(0, eq));
    if (value) *value = Trim(line.substr(eq + 1));
    return true;
}
}  // namespace

std::string ReadProfileString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& def, size_t bufferSize)
{
    std::string result = def;
    std::string content;
    if (ReadAll(path, &content)) {
        bool crlf = false;
        bool inSection = false;
        for (const std::string& line : SplitLines(content, &crlf)) {
            std::string name, k, v;
            if (SectionName(line, &name)) {
                if (inSection) break;
                inSection = EqualsFoldedCase(name, section);
            } else if (inSection && KeyValue(line, &k, &v) && EqualsFoldedCase(k, key)) {
                result = v;
                break;
            }
        }
    }
    if (bufferSize > 0 && result.size() > bufferSize - 1) result.resize(bufferSize - 1);
    return result;
}

bool WriteProfileString(const std::string& path, const std::string& section,
                        const std::string& key, const std::string& value)
{
    std::string content;
    const bool exists = FileExists(path);
    if (exists) {
        if (!IsFileWritable(path) || !ReadAll(path, &content)) return false;
    }
    bool crlf = false;
    std::vector<std::string> lines = SplitLines(content, &crlf);
    // One value is one line: a line break inside it would make new keys out of its text.
    std::string oneLine = value;
    for (char& c : oneLine)
        if (c == '\r' || c == '\n') c = ' ';
    const std::string newLine = key + "=" + oneLine;

    // Find the section and, inside it, the key or the last value line.
    int sectionLine = -1, keyLine = -1, lastInSection = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string name, k;
        if (SectionName(lines[i], &name)) {
            if (sectionLine >= 0) break;
            if (EqualsFoldedCase(name, section)) {
                sectionLine = static_cast<int>(i);
                lastInSection = static_cast<int>(i);
            }
        } else if (sectionLine >= 0) {
            if (KeyValue(lines[i], &k, nullptr)) {
                if (EqualsFoldedCase(k, key)) {
                    keyLine = static_cast<int>(i);
                    break;
                }
            }
            if (!Trim(lines[i]).empty()) lastInSection = static_cast<int>(i);
        }
    }
    if (keyLine >= 0) {
        lines[keyLine] = newLine;
    } else if (sectionLine >= 0) {
        lines.insert(lines.begin() + lastInSection + 1, newLine);
    } else {
        lines.push_back("[" + section + "]");
        lines.push_back(newLine);
    }

    const std::string ending = crlf ? "\r\n" : "\n";
    std::string out;
    for (const std::string& l : lines) out += l + ending;

    QSaveFile f(NativePath(path));
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(out.data(), static_cast<qint64>(out.size())) != static_cast<qint64>(out.size())) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}
