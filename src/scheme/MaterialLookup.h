// Material names and ids of a copy of the library. Schemes name their materials; the tree keeps
// ids. The first record in library order wins, as in every lookup of the module.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "qorvexa/SceneHost.h"

// One pass over the library, then constant-time lookups (a tree build asks once per model type).
class MaterialNameIndex {
public:
    explicit MaterialNameIndex(const std::vector<MaterialRecord>& library);
    int IdOfName(const std::string& name) const;  // -1 when no record bears the name

private:
    std::unordered_map<std::string, int> m_idByName;
};

// The name of the first record with that id; empty when none has it.
std::string MaterialNameOfId(const std::vector<MaterialRecord>& library, int id);
