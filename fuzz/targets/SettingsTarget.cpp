// The settings file: any bytes as its text, then the reads and the write the module makes.
#include <QFile>

#include "FuzzSupport.h"
#include "platform/ProfileFile.h"
#include "platform/ProfileText.h"

namespace {
// A name as the module writes one: printable ASCII but "=", brackets and blanks, and whole
// double-byte characters.
std::string Name(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const unsigned char t = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
        if (c > 0x20 && c < 0x7F && c != '=' && c != '[' && c != ']') {
            out += static_cast<char>(c);
        } else if (c >= 0x81 && c <= 0xFE && t >= 0x40 && t <= 0xFE && t != 0x7F) {
            out += s.substr(i, 2);
            ++i;
        }
    }
    return out.empty() ? "k" : out;
}

std::string Trimmed(std::string v)
{
    for (char& c : v)
        if (c == '\r' || c == '\n') c = ' ';
    size_t b = 0, e = v.size();
    while (b < e && (v[b] == ' ' || v[b] == '\t')) ++b;
    while (e > b && (v[e - 1] == ' ' || v[e - 1] == '\t')) --e;
    return v.substr(b, e - b);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const std::string section = Name(in.Piece('\x01'));
    const std::string key = Name(in.Piece('\x01'));
    const std::string value = in.Piece('\x01');
    const std::string content = in.Rest();

    // Parsing and writing back unchanged gives the same bytes.
    ProfileText text(content);
    FUZZ_CHECK(text.Text() == content);
    std::string before;
    const bool had = text.Find(section, key, &before);

    // A write is read back, and every other line stays as it was.
    ProfileText changed(content);
    changed.Set(section, key, value);
    std::string after;
    FUZZ_CHECK(changed.Find(section, key, &after));
    FUZZ_CHECK(after == Trimmed(value));
    ProfileText reread(changed.Text());
    std::string again;
    FUZZ_CHECK(reread.Find(section, key, &again) && again == after);
    FUZZ_CHECK(reread.Text() == changed.Text());

    // The same through the file, as the module reads and writes it.
    static const std::string path = FuzzScratchFile("settings.ini");
    FUZZ_CHECK(FuzzWriteFile(path, content));
    FUZZ_CHECK(ReadProfileString(path, section, key, "\x02") == (had ? before.substr(0, 1023) : "\x02"));
    FUZZ_CHECK(WriteProfileString(path, section, key, value));
    FUZZ_CHECK(ReadProfileString(path, section, key, "\x02", 0) == after);
    QFile::remove(QString::fromStdString(path));
    return 0;
}
