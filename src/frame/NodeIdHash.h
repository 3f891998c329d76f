// The hash of node ids for every lookup by id over a whole scene (hash maps and the usage
// index's open table alike, so the low bits must mix well).
#pragma once

#include <cstddef>
#include <cstdint>

#include "qorvexa/SceneHost.h"

struct NodeIdHash {
    size_t operator()(const QorVexa::ID& id) const
    {
        uint64_t h = 14695981039346656037ULL;
        for (uint32_t part : id.part) h = (h ^ part) * 0x100000001B3ULL;
        return static_cast<size_t>(h ^ (h >> 31));
    }
};
