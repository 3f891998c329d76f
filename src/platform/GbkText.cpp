#include "platform/GbkText.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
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

// The two-byte characters (lead 0x81-0xFE, trail 0x40-0xFE but 0x7F), each decoded once by
// iconv: most text is ASCII and two-byte characters, and a table lookup spares one iconv call
// per string. 0 marks a pair iconv does not take as one character.
constexpr int kTrailSpan = 0xFE - 0x40 + 1;

const char16_t* DoubleByteTable()
{
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> t(static_cast<size_t>(0xFE - 0x81 + 1) * kTrailSpan, 0);
        Converter conv("UTF-16LE", "GB18030");
        if (!conv.ok()) return t;
        for (int lead = 0x81; lead <= 0xFE; ++lead)
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F) continue;
                char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                char16_t unit[2] = {0, 0};
                char* inp = in;
                char* outp = reinterpret_cast<char*>(unit);
                size_t inLeft = 2, outLeft = sizeof unit;
                iconv(conv.cd(), nullptr, nullptr, nullptr, nullptr);
                if (iconv(conv.cd(), &inp, &inLeft, &outp, &outLeft) != static_cast<size_t>(-1) && inLeft == 0 &&
                    outLeft == sizeof unit - 2)
                    t[static_cast<size_t>((lead - 0x81) * kTrailSpan + (trail - 0x40))] = unit[0];
            }
        return t;
    }();
    return table.data();
}

QString FromGbkByIconv(const std::string& gbk);

// Private-use characters that older tables gave to 24 double-byte codes; the converter now gives
// those codes standard characters and refuses the private-use ones. Text typed or pasted with
// them still means those codes.
struct PrivateUseHome {
    char16_t unit;
    char gbk[2];
};
constexpr PrivateUseHome kPrivateUseHomes[] = {
    {0xE78D, {'\xA6', '\xD9'}}, {0xE78E, {'\xA6', '\xDA'}}, {0xE78F, {'\xA6', '\xDB'}}, {0xE790, {'\xA6', '\xDC'}},
    {0xE791, {'\xA6', '\xDD'}}, {0xE792, {'\xA6', '\xDE'}}, {0xE793, {'\xA6', '\xDF'}}, {0xE794, {'\xA6', '\xEC'}},
    {0xE795, {'\xA6', '\xED'}}, {0xE796, {'\xA6', '\xF3'}}, {0xE816, {'\xFE', '\x51'}}, {0xE817, {'\xFE', '\x52'}},
    {0xE818, {'\xFE', '\x53'}}, {0xE81E, {'\xFE', '\x59'}}, {0xE826, {'\xFE', '\x61'}}, {0xE82B, {'\xFE', '\x66'}},
    {0xE82C, {'\xFE', '\x67'}}, {0xE831, {'\xFE', '\x6C'}}, {0xE832, {'\xFE', '\x6D'}}, {0xE83B, {'\xFE', '\x76'}},
    {0xE843, {'\xFE', '\x7E'}}, {0xE854, {'\xFE', '\x90'}}, {0xE855, {'\xFE', '\x91'}}, {0xE864, {'\xFE', '\xA0'}},
};

const PrivateUseHome* HomeOf(char16_t unit)
{
    for (const PrivateUseHome& h : kPrivateUseHomes)
        if (h.unit == unit) return &h;
    return nullptr;
}
}  // namespace

QString FromGbk(const std::string& gbk)
{
    if (IsAscii(gbk)) return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
    const size_t n = gbk.size();
    const auto* s = reinterpret_cast<const unsigned char*>(gbk.data());
    QString out(static_cast<qsizetype>(n), Qt::Uninitialized);  // never more units than bytes here
    auto* d = reinterpret_cast<char16_t*>(out.data());
    const char16_t* table = DoubleByteTable();
    size_t i = 0, k = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            d[k++] = c;
            ++i;
            continue;
        }
        const unsigned char t = i + 1 < n ? s[i + 1] : 0;
        const char16_t u = (c >= 0x81 && c <= 0xFE && t >= 0x40 && t <= 0xFE && t != 0x7F)
                               ? table[(c - 0x81) * kTrailSpan + (t - 0x40)]
                               : 0;
        if (!u) return FromGbkByIconv(gbk);  // four-byte characters, invalid bytes
        d[k++] = u;
        i += 2;
    }
    out.truncate(static_cast<qsizetype>(k));
    return out;
}

namespace {
QString FromGbkByIconv(const std::string& gbk)
{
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

}  // namespace

std::string ToGbk(const QString& text)
{
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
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
            char16_t unit = 0;
            if (inLeft >= 2) std::memcpy(&unit, in, 2);
            if (const PrivateUseHome* home = HomeOf(unit)) result.append(home->gbk, 2);
            else result.push_back('?');  // a lone surrogate: nothing GB18030 can hold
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
    if (c < 0x81 || c > 0xFE || i + 1 >= text.size()) return false;
    // Only a byte that can end a double-byte character is taken as its second byte: after a
    // byte that is no character, "/" or "]" is itself again.
    const unsigned char t = static_cast<unsigned char>(text[i + 1]);
    return t >= 0x40 && t <= 0xFE && t != 0x7F;
}

size_t FindLastSingleByteOf(const std::string& text, const char* chars)
{
    size_t last = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsGbkLeadByte(text, i)) {
            ++i;
            continue;
        }
        if (text[i] != '\0' && std::strchr(chars, text[i])) last = i;
    }
    return last;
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
    // Both are folded in step, without copies: up to the first difference they hold the same
    // double-byte characters (folding never touches a first byte), so one flag tells a second
    // byte in both.
    const size_t n = prefix.size();
    if (n > text.size()) return false;
    bool trail = false;
    for (size_t i = 0; i < n; ++i) {
        char a = text[i], b = prefix[i];
        if (!trail) {
            if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
            if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        }
        if (a != b) return false;
        trail = !trail && IsGbkLeadByte(prefix, i);
    }
    return true;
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
