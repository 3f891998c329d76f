// The adapter handed to the block-library and tree-manager modules: every call is relayed to the
// scene host that the adapter's host source answers at the time of the call (none: nothing is
// relayed, and the call answers false or empty).
#pragma once

#include "qorvexa/BlockLibBridge.h"

class SceneHost;

namespace QorVexaRDBlockLibManager {
class CQor3DView_RDBlockLibManager : public QorVexa::IVexa_RDBlockLibManager {
public:
    using HostSource = SceneHost* (*)();
    explicit CQor3DView_RDBlockLibManager(HostSource host) : m_host(host) {}

    bool RelayBlockRequest(int a, std::string text, double value, int b) override;
    std::string GetTempImagePath(std::string hint) override;
    std::string RelayTextQuery() override;
    void RelayTextPair(std::string a, std::string b) override;
    bool RelayIntRequestA(int value) override;
    bool RelayIntRequestB(int value) override;
    bool RelayIntRequestC(int value) override;
    bool UpdateScene(int value) override;
    bool RelayIntPair(int a, int b) override;

private:
    HostSource m_host;
};
}  // namespace QorVexaRDBlockLibManager
