/*
 * Splits profile text into lines and indexes them: each section and key name, in folded case,
 * leads to the number of its line. Find answers from that index, Set replaces or inserts a line,
 * and Text joins the lines again. Because the index holds line numbers, it has to be rebuilt with
 * Index() after an insertion.
 */
#include "platform/ProfileText.h"

#include "platform/GbkText.h"

namespace {
const char kBom[] = "\xEF\xBB\xBF";

std::string Trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// The first c at or after from that is not the second byte of a double-byte character.
size_t FindGbk(const std::string& s, char c, size_t from)
{
    for (size_t i = from; i < s.size(); ++i) {
        if (s[i] == c) return i;
        if (IsGbkLeadByte(s, i)) ++i;
    }
    return std::string::npos;
}

// Trimming first lets an indented header count, and text after the bracket is ignored: " [ a ] x"
// gives "a". "[]" is a section with an empty name, while "[a" is no header.
bool SectionName(const std::string& line, std::string* name)
{
    const std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    const size_t close = FindGbk(t, ']', 1);
    if (close == std::string::npos) return false;
    *name = Trim(t.substr(1, close - 1));
    return true;
}

// The first "=" splits the line, so "a=b=c" has the key "a" and, in Find, the value "b=c".
bool KeyName(const std::string& line, std::string* key)
{
    const size_t eq = line.find('=');  // "=" is never the second byte of a GBK character
    if (eq == std::string::npos) return false;
    *key = Trim(line.substr(0, eq));
    return true;
}
}  // namespace

ProfileText::ProfileText(const std::string& content)
{
    size_t start = 0;
    if (content.compare(0, 3, kBom) == 0) {
        m_bom = true;
        start = 3;
    }
    while (start < content.size()) {
        const size_t end = content.find_first_of("\r\n", start);
        Line line;
        if (end == std::string::npos) {
            line.text = content.substr(start);
            start = content.size();
        } else {
            line.text = content.substr(start, end - start);
            const bool crlf = content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n';
            line.ending = crlf ? "\r\n" : content.substr(end, 1);
            // Text that ends in a line break leaves start at the end, so no empty last line is
            // added: "a\n" is one line.
            start = end + line.ending.size();
        }
        m_lines.push_back(std::move(line));
    }
    Index();
}

void ProfileText::Index()
{
    m_sections.clear();
    // Null until the first header, so key lines above it are not indexed. The pointer stays valid
    // through later insertions because unordered_map does not move its elements.
    Section* current = nullptr;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        std::string name;
        if (SectionName(m_lines[i].text, &name)) {
            auto inserted = m_sections.emplace(FoldLatinCase(name), Section{});
            // Only the first section of a name counts; a later copy is passed over.
            current = inserted.second ? &inserted.first->second : nullptr;
            if (current) current->header = i;
        } else if (current && KeyName(m_lines[i].text, &name)) {
            // emplace leaves an existing entry alone, so the first of two equal keys wins.
            current->keys.emplace(FoldLatinCase(name), i);
        }
    }
}

bool ProfileText::Find(const std::string& section, const std::string& key, std::string* value) const
{
    const auto s = m_sections.find(FoldLatinCase(section));
    if (s == m_sections.end()) return false;
    const auto k = s->second.keys.find(FoldLatinCase(key));
    if (k == s->second.keys.end()) return false;
    // Index() took this line in because it has an "=", so the search below succeeds. "k=" gives an
    // empty value and true.
    const std::string& line = m_lines[k->second].text;
    *value = Trim(line.substr(line.find('=') + 1));
    return true;
}

std::string ProfileText::EndingForNewLine() const
{
    for (const Line& l : m_lines)
        if (!l.ending.empty()) return l.ending;
    return "\n";
}

void ProfileText::InsertLine(size_t at, const std::string& text)
{
    // The line before gets an ending if it had none (the last line of the file).
    if (at > 0 && m_lines[at - 1].ending.empty()) m_lines[at - 1].ending = EndingForNewLine();
    // A copy, not a reference, since the insert below may move the lines.
    const std::string ending = at > 0 ? m_lines[at - 1].ending : EndingForNewLine();
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), Line{text, ending});
}

void ProfileText::Set(const std::string& section, const std::string& key, const std::string& value)
{
    // One value is one line: a line break inside it would make new keys out of its text.
    std::string oneLine = value;
    for (char& c : oneLine)
        if (c == '\r' || c == '\n') c = ' ';
    const std::string newLine = key + "=" + oneLine;

    const auto s = m_sections.find(FoldLatinCase(section));
    if (s != m_sections.end()) {
        const auto k = s->second.keys.find(FoldLatinCase(key));
        if (k != s->second.keys.end()) {
            // The line count and the folded key stay the same, so the index still fits and needs
            // no rebuild.
            m_lines[k->second].text = newLine;
            return;
        }
        // After the section's last line that is not blank.
        size_t last = s->second.header;
        std::string name;
        for (size_t i = last + 1; i < m_lines.size() && !SectionName(m_lines[i].text, &name); ++i)
            if (!Trim(m_lines[i].text).empty()) last = i;
        InsertLine(last + 1, newLine);
    } else {
        InsertLine(m_lines.size(), "[" + section + "]");
        InsertLine(m_lines.size(), newLine);
    }
    Index();
}

std::string ProfileText::Text() const
{
    std::string out = m_bom ? kBom : "";
    for (const Line& l : m_lines) out += l.text + l.ending;
    return out;
}
