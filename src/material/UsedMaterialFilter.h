// The "只显示在用材质" filter: which list items the used names keep, in the names' order.
#pragma once

#include <set>
#include <string>
#include <vector>

struct UsedMaterialItem {
    std::string name;  // the used name (the new item's text)
    int item;          // index of the list item it matched
};

// For each used name (in the set's order) the list item whose text equals it; a name that
// matches no item is skipped. The list's own text search ignores Latin letter case; an item with
// the exact name is preferred, so "Brick" and "brick" both in the library keep their own items.
std::vector<UsedMaterialItem> SelectUsedMaterials(const std::vector<std::string>& itemTexts,
                                                  const std::set<std::string>& usedNames);
