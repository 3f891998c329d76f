/*
 * Pairs a scheme's name with each key of its m_modelMaterials, in that container's order, hinting
 * each insertion at the end.
 */
#include "scene/SchemePickerPairs.h"

SchemeModelPairs PickerPairsOfScheme(const SchemeMap& schemes, const std::string& scheme)
{
    SchemeModelPairs pairs;
    auto it = schemes.find(scheme);
    if (it == schemes.end()) return pairs;
    for (const auto& entry : it->second.m_modelMaterials) pairs.emplace_hint(pairs.end(), scheme, entry.first);
    return pairs;
}
