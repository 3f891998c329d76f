// The text of a sectioned profile file, parsed once: "[section]" lines open sections, "key=value"
// lines hold values. Names match without regard to Latin case and are scanned as GBK, so a
// double-byte character whose second byte is "]" stays part of a name. Every line keeps its own
// ending and a leading UTF-8 byte order mark is kept, so a rewrite changes only the line written.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

class ProfileText {
public:
    explicit ProfileText(const std::string& content = std::string());

    // The value of the first key of that name in the first section of that name.
    bool Find(const std::string& section, const std::string& key, std::string* value) const;
    // Sets key=value (one line: line breaks in value become spaces), adding the key at the end of
    // its section or a new section at the end of the text.
    void Set(const std::string& section, const std::string& key, const std::string& value);
    std::string Text() const;

private:
    struct Line {
        std::string text;    // without its ending
        std::string ending;  // "\r\n", "\n", "\r", or "" for a last line without one
    };
    struct Section {
        size_t header = 0;                             // index of the "[name]" line
        std::unordered_map<std::string, size_t> keys;  // folded key -> its first line
    };
    void Index();
    std::string EndingForNewLine() const;
    void InsertLine(size_t at, const std::string& text);

    bool m_bom = false;
    std::vector<Line> m_lines;
    std::unordered_map<std::string, Section> m_sections;  // folded name -> its first occurrence
};
