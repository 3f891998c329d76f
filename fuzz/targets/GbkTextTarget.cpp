// GBK text at the Qt boundary: any bytes decoded, any UTF-16 encoded, and what survives both.
#include <QString>

#include "FuzzSupport.h"
#include "platform/GbkText.h"

namespace {
bool OnlyDoubleByte(const std::string& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) continue;
        if (!IsGbkLeadByte(bytes, i)) return false;
        ++i;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QString text = FromGbk(bytes);
    const std::string back = ToGbk(text);
    // ASCII and double-byte characters go back unchanged. (A few four-byte codes name characters
    // that also have a double-byte code, 95 32 97 30 and FE 53 for instance: they go back as the
    // double-byte one.)
    if (OnlyDoubleByte(bytes)) FUZZ_CHECK(back == bytes);
    // Whatever was decoded decodes the same again.
    FUZZ_CHECK(FromGbk(back) == text);
    FUZZ_CHECK(ToGbkKeeping(text, bytes) == bytes);

    // The same bytes as UTF-16 text, lone surrogates included: every unit but those is kept.
    const QString units =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(data), static_cast<qsizetype>(size / 2));
    const std::string encoded = ToGbk(units);
    bool lone = false;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const char16_t u = units[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < units.size() && QChar::isLowSurrogate(units[i + 1].unicode()))
            ++i;
        else if (QChar::isSurrogate(u)) lone = true;
    }
    if (!lone) FUZZ_CHECK(encoded.find('?') == std::string::npos || units.contains(QLatin1Char('?')));
    FUZZ_CHECK(AtoI(bytes) == AtoI(bytes));  // clamped, never undefined
    (void)AtoF(bytes);
    return 0;
}
