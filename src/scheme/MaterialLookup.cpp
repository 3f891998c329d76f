#include "scheme/MaterialLookup.h"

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
    for (const MaterialRecord& m : library)
        if (m.m_nId == id) return m.m_strName;
    return std::string();
}
