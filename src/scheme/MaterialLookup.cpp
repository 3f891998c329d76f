/*
 * Translates material names to ids through a hash map filled once, and ids to names by searching
 * the library copy on each call, so many id lookups cost a search apiece.
 */
#include "scheme/MaterialLookup.h"

#include "material/MaterialRecordOps.h"

MaterialNameIndex::MaterialNameIndex(const std::vector<MaterialRecord>& library)
{
    m_idByName.reserve(library.size());
    for (const MaterialRecord& m : library) m_idByName.emplace(m.m_strName, m.m_nId);  // keeps the first
}

int MaterialNameIndex::IdOfName(const std::string& name) const
{
    auto it = m_idByName.find(name);
    return it == m_idByName.end() ? -1 : it->second;
}

std::string MaterialNameOfId(const std::vector<MaterialRecord>& library, int id)
{
    const int i = FindMaterialIndexById(library, id);
    return i < 0 ? std::string() : library[static_cast<size_t>(i)].m_strName;
}
