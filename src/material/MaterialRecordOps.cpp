/*
 * Looks up materials by id or name in a library copy, and fills in the starting values of a new
 * record. The functions that take a host fetch a fresh copy of the library on each call, so
 * changing that copy does not change the host.
 */
#include "material/MaterialRecordOps.h"

#include "frame/ModuleState.h"

void SetNewMaterialDefaults(MaterialRecord& r)
{
    r.m_dAmbient = 0.0;
    r.m_dDiffuse = 0.416;
    r.m_dSpecular = 0.705;
    r.m_dShininess = 0.393;
    r.m_dTextureWeight = 0.5;
    r.m_dTextureWidth = 3.0;
    r.m_dTextureLength = 3.0;
    r.m_bCastShadow = true;
}

bool FindMaterialById(SceneHost* host, int id, MaterialRecord* record)
{
    // Tested before the pointers, so id -1 succeeds even without a host or a record.
    if (id == -1) return true;
    if (!host || !record) return false;
    std::vector<MaterialRecord> library;
    if (!host->GetMaterialLibrary(&library, 0)) return false;
    const int i = FindMaterialIndexById(library, id);
    if (i < 0) return false;
    *record = library[static_cast<size_t>(i)];
    return true;
}

bool FirstMaterialId(SceneHost* host, int& id)
{
    id = -1;
    if (!host) return false;
    std::vector<MaterialRecord> library;
    const bool ok = host->GetMaterialLibrary(&library, 0);
    // An empty library that the host did deliver gives true with id still -1, so callers must look
    // at both.
    if (ok && !library.empty()) id = library.front().m_nId;
    return ok;
}

int FindMaterialByName(const std::vector<MaterialRecord>& library, const std::string& name)
{
    for (size_t i = 0; i < library.size(); ++i)
        if (library[i].m_strName == name) return static_cast<int>(i);
    return -1;
}

int FindMaterialIndexById(const std::vector<MaterialRecord>& library, int id)
{
    for (size_t i = 0; i < library.size(); ++i)
        if (library[i].m_nId == id) return static_cast<int>(i);
    return -1;
}

bool MaterialNameTaken(const std::vector<MaterialRecord>& library, const std::string& name)
{
    return FindMaterialByName(library, name) >= 0;
}
