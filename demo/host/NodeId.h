// Node identifiers of the scene document: the 16-byte QorVexa::ID written as four groups of
// eight hex digits, one per word in order ("0000002a-00000000-00000000-51564358").
#pragma once

#include <QString>
#include <cstddef>

#include "qorvexa/SceneHost.h"

namespace QorVexaDemo {
QString IdToText(const QorVexa::ID& id);
// False for anything but four groups of 1 to 8 hex digits separated by "-".
bool IdFromText(const QString& text, QorVexa::ID* id);

bool SameId(const QorVexa::ID& a, const QorVexa::ID& b);
bool IsZeroId(const QorVexa::ID& id);

struct IdHash {
    size_t operator()(const QorVexa::ID& id) const;
};
struct IdEqual {
    bool operator()(const QorVexa::ID& a, const QorVexa::ID& b) const { return SameId(a, b); }
};
}  // namespace QorVexaDemo
