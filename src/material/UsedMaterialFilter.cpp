/*
 * Indexes the item texts twice, as they are and with Latin case folded, then looks up each used
 * name in the exact index before the folded one.
 */
#include "material/UsedMaterialFilter.h"

#include <unordered_map>

#include "platform/GbkText.h"

std::vector<UsedMaterialItem> SelectUsedMaterials(const std::vector<std::string>& itemTexts,
                                                  const std::set<std::string>& usedNames)
{
    std::unordered_map<std::string, int> exact, folded;
    for (size_t i = 0; i < itemTexts.size(); ++i) {
        exact.emplace(itemTexts[i], static_cast<int>(i));  // the first item of a text wins
        folded.emplace(FoldLatinCase(itemTexts[i]), static_cast<int>(i));
    }
    std::vector<UsedMaterialItem> kept;
    for (const std::string& name : usedNames) {
        auto it = exact.find(name);
        if (it == exact.end()) {
            // With items "brick" and "Brick", the used name "BRICK" gets item 0, the first with
            // that folded text.
            it = folded.find(FoldLatinCase(name));
            if (it == folded.end()) continue;
        }
        kept.push_back(UsedMaterialItem{name, it->second});
    }
    return kept;
}
