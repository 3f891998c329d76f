// The labels of the water tree and the names read back from them, and the plan of one rebuild:
// which items the tree gets, in order. No windows here.
#pragma once

#include <string>
#include <vector>

#include "water/WaterAreaModel.h"

// "水域风格" and "水域模型", the two root items.
extern const char* const kWaterStylesRootLabel;
extern const char* const kWaterModelsRootLabel;

// The style's name, followed by the number of its models when that is above 0 (no separator).
std::string StyleItemLabel(const std::string& styleName, int modelCount);
// model + "[风格：" + style + "]".
std::string ModelItemLabel(const std::string& modelName, const std::string& styleName);

// The style name a style item shows: with models shown under styles and children present, the
// label without the digits of the child count; otherwise the label.
std::string StyleNameFromLabel(const std::string& label, int childCount, bool showModels);
// The model name a model item shows: the label under a style item; under the models root the
// text before the one "[" of the label (false with none or more than one).
bool ModelNameFromLabel(const std::string& label, bool underStyleItem, std::string* name);

struct WaterStylePlan {
    std::string label;
    // The model items under it (models shown under styles): the style's own names.
    std::vector<const std::string*> models;
};

// Refers to the names of the data it was made from: use it before that data changes.
struct WaterTreePlan {
    std::vector<WaterStylePlan> styles;    // under "水域风格", in host order
    std::vector<std::string> modelLabels;  // under "水域模型", in host order
    int loadFailures = 0;                  // styles left out because their models could not be collected
};

// One rebuild's items from the data as last fetched; linear in styles and models.
WaterTreePlan PlanWaterTree(const WaterAreaModel& data, bool showModels);
