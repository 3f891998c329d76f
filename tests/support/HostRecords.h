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
