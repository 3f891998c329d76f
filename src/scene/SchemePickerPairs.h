// The (scheme, model type) pairs the scheme picker shows for a node: every model type of the
// node's scheme.
#pragma once

#include <string>

#include "qorvexa/SceneHost.h"
#include "scene/SceneLabels.h"

// Empty when the schemes do not hold the scheme or it has no model type.
SchemeModelPairs PickerPairsOfScheme(const SchemeMap& schemes, const std::string& scheme);
