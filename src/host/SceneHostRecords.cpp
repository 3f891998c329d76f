#include "qorvexa/SceneHost.h"
#include "qorvexa/SceneCenter.h"

#include <cstring>

// SceneHost.h declares these for hosts as well, so they stay exported when the module hides the rest.
namespace QorVexa {
QORVEXA_EXPORT bool operator==(const ID& a, const ID& b) { return std::memcmp(a.part, b.part, sizeof a.part) == 0; }
QORVEXA_EXPORT bool operator!=(const ID& a, const ID& b) { return !(a == b); }
QORVEXA_EXPORT bool IsNullId(const ID& id) { return id == ID{}; }
}  // namespace QorVexa

// Exact equality, every member including the mapping (a stored value of 2 must survive).
QORVEXA_EXPORT bool MaterialRecord::operator==(const MaterialRecord& o) const
{
    return m_nId == o.m_nId && m_strName == o.m_strName && m_bTexture == o.m_bTexture &&
           m_bLighting == o.m_bLighting && m_strTexture == o.m_strTexture &&
           m_dTextureWeight == o.m_dTextureWeight && m_dTextureWidth == o.m_dTextureWidth &&
           m_dTextureLength == o.m_dTextureLength && m_nMapping == o.m_nMapping &&
           m_dAmbient == o.m_dAmbient && m_dDiffuse == o.m_dDiffuse && m_dSpecular == o.m_dSpecular &&
           m_dShininess == o.m_dShininess && m_dTransparency == o.m_dTransparency &&
           m_dOffsetX == o.m_dOffsetX && m_dOffsetY == o.m_dOffsetY && m_bCastShadow == o.m_bCastShadow;
}
QORVEXA_EXPORT bool MaterialRecord::operator!=(const MaterialRecord& o) const { return !(*this == o); }
