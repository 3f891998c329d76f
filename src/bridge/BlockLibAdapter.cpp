/*
 * Passes calls made on the block library's interface on to the scene host. Each method asks
 * m_host() anew and keeps no pointer, so a host that appears or goes away between calls is noticed
 * as soon as m_host() reports it. Without a host nothing is forwarded, and methods with a result
 * return false or an empty string.
 */
#include "bridge/BlockLibAdapter.h"

#include "qorvexa/SceneHost.h"

namespace QorVexaRDBlockLibManager {
// A false result means either that there is no host or that the host itself returned false; the
// caller cannot tell which.
bool CQor3DView_RDBlockLibManager::RelayBlockRequest(int a, std::string text, double value, int b)
{
    SceneHost* h = m_host();
    return h ? h->RelayBlockRequest(a, std::move(text), value, b) : false;
}
std::string CQor3DView_RDBlockLibManager::GetTempImagePath(std::string hint)
{
    SceneHost* h = m_host();
    return h ? h->GetTempImagePath(std::move(hint)) : std::string();
}
std::string CQor3DView_RDBlockLibManager::RelayTextQuery()
{
    SceneHost* h = m_host();
    return h ? h->RelayTextQuery() : std::string();
}
void CQor3DView_RDBlockLibManager::RelayTextPair(std::string a, std::string b)
{
    // Without a host both strings are dropped, and the void result gives the caller no sign of it.
    if (SceneHost* h = m_host()) h->RelayTextPair(std::move(a), std::move(b));
}
bool CQor3DView_RDBlockLibManager::RelayIntRequestA(int value)
{
    SceneHost* h = m_host();
    return h ? h->RelayIntRequestA(value) : false;
}
bool CQor3DView_RDBlockLibManager::RelayIntRequestB(int value)
{
    SceneHost* h = m_host();
    return h ? h->RelayIntRequestB(value) : false;
}
bool CQor3DView_RDBlockLibManager::RelayIntRequestC(int value)
{
    SceneHost* h = m_host();
    return h ? h->RelayIntRequestC(value) : false;
}
bool CQor3DView_RDBlockLibManager::UpdateScene(int value)
{
    SceneHost* h = m_host();
    return h ? h->UpdateScene(value) : false;
}
bool CQor3DView_RDBlockLibManager::RelayIntPair(int a, int b)
{
    SceneHost* h = m_host();
    return h ? h->RelayIntPair(a, b) : false;
}
}  // namespace QorVexaRDBlockLibManager
