// What an item of the scene tree holds besides its label and pictures: the node it shows (inside
// the window's copy of the scene) and the node's strings as the window last read or changed them.
#pragma once

#include <string>

#include "qorvexa/SceneHost.h"

struct SceneItemData {
    std::string scheme;
    std::string modelType;
    std::string material;
    const SceneNodeRecord* node = nullptr;
};
