#include "scheme/SchemeTreePlan.h"

#include "scheme/SchemeLabels.h"

namespace {
// The pairs of a set in step with the schemes and model types, which come in the same order:
// one pass over both instead of a search per model type.
class PairCursor {
public:
    explicit PairCursor(const UsedModelSet* pairs) : m_pairs(pairs)
    {
        if (pairs) m_at = pairs->begin();
    }
    bool Active() const { return m_pairs != nullptr; }
    // Whether (scheme, type) is in the set; calls come in ascending order.
    bool Holds(const std::string& scheme, const std::string& type)
    {
        while (m_at != m_pairs->end() && (m_at->first < scheme || (m_at->first == scheme && m_at->second < type)))
            ++m_at;
        return m_at != m_pairs->end() && m_at->first == scheme && m_at->second == type;
    }

private:
    const UsedModelSet* m_pairs;
    UsedModelSet::const_iterator m_at;
};
}  // namespace

std::vector<PlannedScheme> PlanSchemeTree(const SchemeMap& schemes, const SchemeTreeFilter& filter,
                                          const MaterialNameIndex& materials)
{
    std::vector<PlannedScheme> plan;
    plan.reserve(schemes.size());
    const bool filtered = filter.usedInScene || filter.pickerPairs;
    PairCursor used(filter.usedInScene), picked(filter.pickerPairs);
    for (const auto& [schemeName, entry] : schemes) {
        PlannedScheme scheme;
        scheme.name = schemeName;
        scheme.modelTypes.reserve(entry.m_modelMaterials.size());
        for (const auto& [modelType, material] : entry.m_modelMaterials) {
            if (used.Active() && !used.Holds(schemeName, modelType)) continue;
            if (picked.Active() && !picked.Holds(schemeName, modelType)) continue;
            const int useCount =
                filter.showMaterialSuffix && filter.useCount ? filter.useCount(schemeName, modelType) : -1;
            scheme.modelTypes.push_back(
                PlannedModelType{modelType, ModelTypeLabel(modelType, material, filter.showMaterialSuffix),
                                 materials.IdOfName(material), useCount});
        }
        if (filtered && scheme.modelTypes.empty()) continue;
        plan.push_back(std::move(scheme));
    }
    return plan;
}
