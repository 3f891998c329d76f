#include "qorvexa/SceneHost.h"

#include <cstring>

namespace QorVexa {
bool operator==(const ID& a, const ID& b) { return std::memcmp(a.part, b.part, sizeof a.part) == 0; }
bool operator!=(const ID& a, const ID& b) { return !(a == b); }
bool IsNullId(const ID& id) { return id == ID{}; }
}  // namespace QorVexa

// Exact equality, every member including the mapping (a stored value of 2 must survive).
bool MaterialRecord::operator==(const MaterialRecord& o) const
{
    return m_nId == o.m_nId && m_strName == o.m_strName && m_bTexture == o.m_bTexture &&
           m_bLighting == o.m_bLighting && m_strTexture == o.m_strTexture &&
           m_dTextureWeight == o.m_dTextureWeight && m_dTextureWidth == o.m_dTextureWidth &&
           m_dTextureLength == o.m_dTextureLength && m_nMapping == o.m_nMapping &&
           m_dAmbient == o.m_dAmbient && m_dDiffuse == o.m_dDiffuse && m_dSpecular == o.m_dSpecular &&
           m_dShininess == o.m_dShininess && m_dTransparency == o.m_dTransparency &&
           m_dOffsetX == o.m_dOffsetX && m_dOffsetY == o.m_dOffsetY && m_bCastShadow == o.m_bCastShadow;
}
bool MaterialRecord::operator!=(const MaterialRecord& o) const { return !(*this == o); }
