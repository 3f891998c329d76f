// Labels and pictures of the scene tree's items, from a node record and its NodeInfo.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "qorvexa/SceneHost.h"

// SceneNodeRecord::kind
enum SceneNodeKind : int32_t {
    SchemeNode = 0,  // can be given a material scheme
    ModelNode = 1,   // has a model type and a material through its scheme
};

// Indexes into the scene manager's picture list.
enum ScenePicture : int {
    PictureOtherNode = 0,  // a model node whose nodeType is not 1, every other kind
    PictureOwnScheme = 1,
    PictureInheritedScheme = 2,
    PictureNoScheme = 3,
    PictureOwnMaterial = 4,
    PictureInheritedMaterial = 5,
    PictureNoMaterial = 6,
    PictureChangedType = 7,  // its (scheme, model type) pair changed while the window was open
    PictureNoData = 8,
};
constexpr int kScenePictureCount = 9;

// (scheme, model type) pairs.
using SchemeModelPairs = std::set<std::pair<std::string, std::string>>;

struct LabelPostfixes {
    bool scheme = false;
    bool modelType = false;
    bool material = false;
};

// A model node's type is unknown when it has a scheme and a type but no material, and the
// scheme is known without that type.
bool IsUnknownModelType(const SchemeMap& schemes, const std::string& scheme, const std::string& modelType,
                        const std::string& material);

// The node's name followed by the postfixes that are switched on.
std::string BuildNodeLabel(const SceneNodeRecord& node, const NodeInfo& info, const SchemeMap& schemes,
                           LabelPostfixes postfixes);

int ChooseNodeImage(const SceneNodeRecord& node, const NodeInfo& info, const SchemeModelPairs& changedTypes);
