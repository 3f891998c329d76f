// Copies a UTF-8 C++ source with every non-ASCII character inside a string or character literal
// written as octal escapes of its GBK bytes: what -fexec-charset=GBK does, for a compiler that
// has no such option. Comments, wide and UTF-16 literals and everything else are copied unchanged.
//
//   qorvexa-gbk-escape IN OUT
#include <iconv.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {
bool ToGbkBytes(const std::string& utf8, std::string* gbk)
{
    iconv_t cd = iconv_open("GB18030", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string out(utf8.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* o = &out[0];
    size_t oLeft = out.size();
    const bool ok = iconv(cd, &in, &inLeft, &o, &oLeft) != static_cast<size_t>(-1);
    iconv_close(cd);
    out.resize(out.size() - oLeft);
    *gbk = out;
    return ok;
}

// Three octal digits always, so a digit after the escape is never taken into it.
std::string Escaped(const std::string& gbk)
{
    std::string s;
    char buf[8];
    for (unsigned char c : gbk) {
        std::snprintf(buf, sizeof buf, "\\%03o", c);
        s += buf;
    }
    return s;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN OUT\n", argv[0]);
        return 2;
    }
    std::ifstream inFile(argv[1], std::ios::binary);
    if (!inFile) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream buffer;
    buffer << inFile.rdbuf();
    const std::string src = buffer.str();
    std::string out;
    enum { Code, LineComment, BlockComment, Literal } state = Code;
    char quote = 0;
    bool wide = false;
    for (size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        const char next = i + 1 < src.size() ? src[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '/' && next == '/') state = LineComment;
            else if (c == '/' && next == '*') state = BlockComment;
            else if (c == '"' || c == '\'') {
                // A digit separator (1'000) is no literal.
                const bool separator = c == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(src[i - 1]));
                if (!separator) {
                    state = Literal;
                    quote = c;
                    // u"", U"", L"", u8"" and QStringLiteral() text is not narrow: it stays.
                    const char before = i > 0 ? src[i - 1] : ' ';
                    wide = before == 'u' || before == 'U' || before == 'L' ||
                           (before == '8' && i > 1 && src[i - 2] == 'u') ||
                           (i >= 15 && src.compare(i - 15, 15, "QStringLiteral(") == 0);
                }
            }
            out += c;
            break;
        case LineComment:
            if (c == '\n') state = Code;
            out += c;
            break;
        case BlockComment:
            if (c == '*' && next == '/') {
                out += "*/";
                ++i;
                state = Code;
                continue;
            }
            out += c;
            break;
        case Literal:
            if (c == '\\') {
                out += c;
                if (i + 1 < src.size()) out += src[++i];
            } else if (c == quote) {
                out += c;
                state = Code;
            } else if (static_cast<unsigned char>(c) >= 0x80 && !wide) {
                size_t end = i;
                while (end < src.size() && static_cast<unsigned char>(src[end]) >= 0x80) ++end;
                std::string gbk;
                if (!ToGbkBytes(src.substr(i, end - i), &gbk)) {
                    std::fprintf(stderr, "%s: text that GBK cannot hold\n", argv[1]);
                    return 1;
                }
                out += Escaped(gbk);
                i = end - 1;
            } else {
                out += c;
            }
            break;
        }
    }
    std::ofstream outFile(argv[2], std::ios::binary);
    outFile << out;
    return outFile ? 0 : 1;
}
