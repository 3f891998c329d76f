// A hash of node ids, for the lookups by id over a whole scene.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qorvexa/SceneHost.h"

struct SceneNodeIdHash {
    size_t operator()(const QorVexa::ID& id) const
    {
        uint64_t h = 0;
        for (uint32_t part : id.part) h = (h ^ part) * 0x100000001B3ULL;
        return static_cast<size_t>(h);
    }
};
