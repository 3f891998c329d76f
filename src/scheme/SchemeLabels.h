// Labels of the scheme tree: a model type's label may carry its material as a suffix.
#pragma once

#include <string>

// The text before the last "[" of label; the label itself when it has none.
std::string StripMaterialSuffix(const std::string& label);
// "[名字：%s]" with the material name.
std::string MaterialSuffix(const std::string& material);
// The label of a model type item: the name, followed by the suffix when showSuffix.
std::string ModelTypeLabel(const std::string& modelType, const std::string& material, bool showSuffix);
