// What the scheme tree shows: the schemes in map order, each with the model types that pass the
// filters, every label and item datum worked out. The window turns this into items.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "qorvexa/SceneHost.h"
#include "scheme/MaterialLookup.h"

struct PlannedModelType {
    std::string name;   // the model type
    std::string label;  // with the material suffix when shown
    int materialId;     // -1 when no library record bears the scheme's material name
    int useCount = -1;  // the scene's nodes of it, drawn after the label; -1: not shown
};

struct PlannedScheme {
    std::string name;
    std::vector<PlannedModelType> modelTypes;
};

struct SchemeTreeFilter {
    const UsedModelSet* usedInScene = nullptr;  // "只显示在用材质": only these pairs
    const UsedModelSet* pickerPairs = nullptr;  // picker mode: only the pairs the scene manager gave
    bool showMaterialSuffix = false;
    // With the material suffix: how many scene nodes are of (scheme, model type), drawn after it.
    std::function<int(const std::string& scheme, const std::string& modelType)> useCount;
};

// A scheme left without a model type by a filter is not shown at all; without filters an empty
// scheme is shown with no children.
std::vector<PlannedScheme> PlanSchemeTree(const SchemeMap& schemes, const SchemeTreeFilter& filter,
                                          const MaterialNameIndex& materials);
