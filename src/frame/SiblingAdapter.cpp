/*
 * Hands out one shared adapter, which stays valid until DestroyBlockLibAdapter; a later request
 * makes a new one.
 */
#include "frame/SiblingAdapter.h"

#include <memory>

#include "frame/ModuleState.h"

namespace {
std::unique_ptr<QorVexaRDBlockLibManager::CQor3DView_RDBlockLibManager>& Adapter()
{
    // The holder itself is never deleted, so it can still be reset during unload.
    static auto* adapter = new std::unique_ptr<QorVexaRDBlockLibManager::CQor3DView_RDBlockLibManager>;
    return *adapter;
}
}  // namespace

QorVexaRDBlockLibManager::CQor3DView_RDBlockLibManager* BlockLibAdapter()
{
    if (!Adapter())
        Adapter() = std::make_unique<QorVexaRDBlockLibManager::CQor3DView_RDBlockLibManager>(&GetSceneHost);
    return Adapter().get();
}

void DestroyBlockLibAdapter() { Adapter().reset(); }
