// The adapter handed to the block-library and tree-manager modules: every call is relayed to the
// module's current scene host, read at the time of the call.
#pragma once

#include "qorvexa/BlockLibBridge.h"

namespace QorVexaRDBlockLibManager {
class CQor3DView_RDBlockLibManager : public QorVexa::IVexa_RDBlockLibManager {
public:
    bool RelayBlockRequest(int a, std::string text, double value, int b) override;
    std::string GetTempImagePath(std::string hint) override;
    std::string RelayTextQuery() override;
    void RelayTextPair(std::string a, std::string b) override;
    bool RelayIntRequestA(int value) override;
    bool RelayIntRequestB(int value) override;
    bool RelayIntRequestC(int value) override;
    bool UpdateScene(int value) override;
    bool RelayIntPair(int a, int b) override;
};
}  // namespace QorVexaRDBlockLibManager

// The module's one adapter: made on first use, destroyed at unload.
QorVexaRDBlockLibManager::CQor3DView_RDBlockLibManager* BlockLibAdapter();
void DestroyBlockLibAdapter();
