/*
 * Converts node ids to text and back, and compares and hashes them word by word so that they can
 * serve as keys in hashed containers.
 */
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

size_t IdHash::operator()(const QorVexa::ID& id) const
{
    size_t h = 1469598103934665603ull;
    // Multiplying after each xor makes the order of the words count.
    for (uint32_t w : id.part) h = (h ^ w) * 1099511628211ull;
    return h;
}
}  // namespace QorVexaDemo
