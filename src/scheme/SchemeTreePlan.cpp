#include "scheme/SchemeTreePlan.h"

#include "scheme/SchemeLabels.h"

std::vector<PlannedScheme> PlanSchemeTree(const SchemeMap& schemes, const SchemeTreeFilter& filter,
                                          const MaterialNameIndex& materials)
{
    std::vector<PlannedScheme> plan;
    plan.reserve(schemes.size());
    const bool filtered = filter.usedInScene || filter.pickerPairs;
    for (const auto& [schemeName, entry] : schemes) {
        PlannedScheme scheme;
        scheme.name = schemeName;
        scheme.modelTypes.reserve(entry.m_modelMaterials.size());
        for (const auto& [modelType, material] : entry.m_modelMaterials) {
            const std::pair<std::string, std::string> pair(schemeName, modelType);
            if (filter.usedInScene && !filter.usedInScene->count(pair)) continue;
            if (filter.pickerPairs && !filter.pickerPairs->count(pair)) continue;
            scheme.modelTypes.push_back(PlannedModelType{
                modelType, ModelTypeLabel(modelType, material, filter.showMaterialSuffix),
                materials.IdOfName(material)});
        }
        if (filtered && scheme.modelTypes.empty()) continue;
        plan.push_back(std::move(scheme));
    }
    return plan;
}
