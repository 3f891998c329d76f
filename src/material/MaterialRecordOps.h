// Operations on material records and on a copy of the library.
#pragma once

#include <string>
#include <vector>

#include "qorvexa/SceneHost.h"

// The values a material about to be created starts with; the other fields keep theirs.
void SetNewMaterialDefaults(MaterialRecord& record);
// Id -1: true, record untouched (a new material has nothing to load). Otherwise the first
// record of the host's library with that id; false (record untouched) when the host cannot
// deliver the library or no record has the id.
bool FindMaterialById(SceneHost* host, int id, MaterialRecord* record);
// id = -1, then the id of the first material of the host's library; the host's answer (false
// without a host).
bool FirstMaterialId(SceneHost* host, int& id);
// Index of the first record with that name (exact, case-sensitive), or -1.
int FindMaterialByName(const std::vector<MaterialRecord>& library, const std::string& name);
// Index of the first record with that id, or -1.
int FindMaterialIndexById(const std::vector<MaterialRecord>& library, int id);
// True when some record of library bears name (exact, case-sensitive).
bool MaterialNameTaken(const std::vector<MaterialRecord>& library, const std::string& name);
