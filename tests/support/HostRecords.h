// Host records as the tests write them: the fields a case names, the construction values for
// the rest.
#pragma once

#include <string>

#include "qorvexa/SceneHost.h"

inline MaterialRecord Material(int id, const std::string& name, const std::string& texture = std::string())
{
    MaterialRecord m;
    m.m_nId = id;
    m.m_strName = name;
    m.m_strTexture = texture;
    return m;
}

inline NodeInfo NodeInfoOf(const std::string& scheme, const std::string& modelType, const std::string& material,
                           int nodeType = 1, bool schemeInherited = false, bool materialInherited = false)
{
    NodeInfo i;
    i.scheme = scheme;
    i.modelType = modelType;
    i.material = material;
    i.nodeType = nodeType;
    i.schemeInherited = schemeInherited;
    i.materialInherited = materialInherited;
    return i;
}
