/*
 * Converts between QString and GBK bytes with UTF-8 as the middle form. Pure ASCII reads the same
 * in both encodings, so such text skips iconv; the rest goes through Convert, which always returns
 * a string and never reports an error.
 */
#include "host/GbkCodec.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace QorVexaDemo {
namespace {
bool IsAscii(const char* data, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80) return false;
    return true;
}

// One conversion with iconv; an input byte it cannot take is replaced and skipped.
std::string Convert(const char* to, const char* from, const char* data, size_t size,
                    const std::string& replacement)
{
    iconv_t cd = iconv_open(to, from);
    // Without a converter for this pair the input bytes come back unconverted.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(data, size);
    std::string result;
    // The buffer is reused each round, so its size is no limit: E2BIG means it was full, and the
    // loop goes on from where in now points.
    std::vector<char> out(size * 2 + 16);
    char* in = const_cast<char*>(data);
    size_t inLeft = size;
    while (inLeft > 0) {
        char* o = out.data();
        size_t oLeft = out.size();
        size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        result.append(out.data(), out.size() - oLeft);
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: one bad byte (or a cut-off double byte at the end).
            result += replacement;
            // Stepping over the byte guarantees progress; otherwise iconv would stop at the same
            // place forever.
            ++in;
            --inLeft;
        }
    }
    char* o = out.data();
    size_t oLeft = out.size();
    // A call without input flushes what the converter still holds back.
    iconv(cd, nullptr, nullptr, &o, &oLeft);
    result.append(out.data(), out.size() - oLeft);
    iconv_close(cd);
    return result;
}
}  // namespace

QString FromGbk(const std::string& gbk)
{
    if (IsAscii(gbk.data(), gbk.size()))
        return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
    const std::string utf8 = Convert("UTF-8", "GB18030", gbk.data(), gbk.size(), "\xEF\xBF\xBD");
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToGbk(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    if (IsAscii(utf8.constData(), static_cast<size_t>(utf8.size())))
        return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
    return Convert("GB18030", "UTF-8", utf8.constData(), static_cast<size_t>(utf8.size()), "?");
}
}  // namespace QorVexaDemo
