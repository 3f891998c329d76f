#include "platform/GbkText.h"

#include <iconv.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <vector>

namespace {
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1)) iconv_close(m_cd);
    }
    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd() const { return m_cd; }

private:
    iconv_t m_cd;
};

bool IsAscii(const std::string& s)
{
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}
}  // namespace

QString FromGbk(const std::string& gbk)
{
    if (IsAscii(gbk)) return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
    static Converter conv("UTF-16LE", "GB18030");
    if (!conv.ok()) return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
    iconv(conv.cd(), nullptr, nullptr, nullptr, nullptr);
    // One scratch buffer per thread: trees convert thousands of labels in a row.
    thread_local std::vector<char> out;
    out.resize(std::max(out.size(), gbk.size() * 2 + 8));
    char* in = const_cast<char*>(gbk.data());
    size_t inLeft = gbk.size();
    QString result;
    result.reserve(static_cast<qsizetype>(gbk.size()));
    while (inLeft > 0) {
        char* o = out.data();
        size_t oLeft = out.size();
        size_t r = iconv(conv.cd(), &in, &inLeft, &o, &oLeft);
        result.append(reinterpret_cast<const QChar*>(out.data()),
                      static_cast<qsizetype>((out.size() - oLeft) / 2));
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // Invalid or truncated sequence: show a replacement character and go on.
            result.append(QChar(0xFFFD));
            ++in;
            --inLeft;
            iconv(conv.cd(), nullptr, nullptr, nullptr, nullptr);
        }
    }
    return result;
}

std::string ToGbk(const QString& text)
{
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() >= 0x80) { ascii = false; break; }
    if (ascii) return text.toLatin1().toStdString();
    static Converter conv("GB18030", "UTF-16LE");
    if (!conv.ok()) return text.toLatin1().toStdString();
    iconv(conv.cd(), nullptr, nullptr, nullptr, nullptr);
    std::string result;
    std::vector<char> out(static_cast<size_t>(text.size()) * 4 + 8);
    char* in = reinterpret_cast<char*>(const_cast<QChar*>(text.constData()));
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    while (inLeft > 0) {
        char* o = out.data();
        size_t oLeft = out.size();
        size_t r = iconv(conv.cd(), &in, &inLeft, &o, &oLeft);
        result.append(out.data(), out.size() - oLeft);
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            result.push_back('?');  // a lone surrogate: nothing GB18030 can hold
            in += 2;
            inLeft = inLeft >= 2 ? inLeft - 2 : 0;
            iconv(conv.cd(), nullptr, nullptr, nullptr, nullptr);
        }
    }
    return result;
}

bool IsGbkLeadByte(const std::string& text, size_t i)
{
    const unsigned char c = static_cast<unsigned char>(text[i]);
    return c >= 0x81 && c <= 0xFE && i + 1 < text.size();
}

std::string FoldLatinCase(const std::string& gbk)
{
    std::string out = gbk;
    for (size_t i = 0; i < out.size(); ++i) {
        if (IsGbkLeadByte(out, i)) {
            ++i;  // the trail byte stays as it is
            continue;
        }
        if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
    }
    return out;
}

bool StartsWithFoldedCase(const std::string& text, const std::string& prefix)
{
    if (prefix.size() > text.size()) return false;
    return FoldLatinCase(text.substr(0, prefix.size())) == FoldLatinCase(prefix);
}

bool EqualsFoldedCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && FoldLatinCase(a) == FoldLatinCase(b);
}

// Like atoi, but a number beyond the int range is clamped instead of being undefined.
int AtoI(const std::string& text)
{
    errno = 0;
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}
std::string ToGbkKeeping(const QString& text, const std::string& original)
{
    return text == FromGbk(original) ? original : ToGbk(text);
}

double AtoF(const std::string& text) { return std::atof(text.c_str()); }
std::string FormatInt(int value) { return std::to_string(value); }
