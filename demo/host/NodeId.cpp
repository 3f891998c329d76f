#include "host/NodeId.h"

#include <QStringList>
#include <cstring>

namespace QorVexaDemo {
QString IdToText(const QorVexa::ID& id)
{
    QStringList words;
    for (uint32_t w : id.part) words << QString::number(w, 16).rightJustified(8, QLatin1Char('0'));
    return words.join(QLatin1Char('-'));
}

bool IdFromText(const QString& text, QorVexa::ID* id)
{
    // Empty groups are kept by the split, so a doubled "-" is caught below as an empty word. The
    // result is assigned only after all four words parse.
    const QStringList words = text.split(QLatin1Char('-'));
    if (words.size() != 4) return false;
    QorVexa::ID parsed{};
    for (int i = 0; i < 4; ++i) {
        const QString& w = words[i];
        if (w.isEmpty() || w.size() > 8) return false;
        bool ok = false;
        parsed.part[i] = w.toUInt(&ok, 16);
        if (!ok) return false;
    }
    *id = parsed;
    return true;
}

bool SameId(const QorVexa::ID& a, const QorVexa::ID& b) { return std::memcmp(a.part, b.part, sizeof a.part) == 0; }

bool IsZeroId(const QorVexa::ID& id) { return SameId(id, QorVexa::ID{}); }

// Every bit of the id reaches the low bits, which a table of a power-of-two size uses: ids that
// differ in one counter word only (most of a scene's) spread over the whole table.
size_t IdHash::operator()(const QorVexa::ID& id) const
{
    uint64_t h = (uint64_t(id.part[0]) | uint64_t(id.part[1]) << 32) * 0x9E3779B97F4A7C15ull;
    h ^= (uint64_t(id.part[2]) | uint64_t(id.part[3]) << 32) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 31;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return size_t(h);
}
}  // namespace QorVexaDemo
