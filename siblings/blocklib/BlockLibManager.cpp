// Stand-in for the block-library module: answers come from the environment at each call
// (QORVEXA_BLOCKLIB_INIT, QORVEXA_SELECTBLOCK: "0" answers false).
#include <cstdlib>
#include <cstring>

#include "qorvexa/BlockLibBridge.h"

namespace {
bool Answer(const char* variable)
{
    const char* v = std::getenv(variable);
    return !(v && std::strcmp(v, "0") == 0);
}
QorVexa::IVexa_RDBlockLibManager* g_adapter = nullptr;
}  // namespace

namespace QorVexaRDBlockLibManager {
__attribute__((visibility("default"))) bool Init(QorVexa::IVexa_RDBlockLibManager* adapter, void*)
{
    g_adapter = adapter;
    return Answer("QORVEXA_BLOCKLIB_INIT");
}

__attribute__((visibility("default"))) bool SelectBlock(Data2D3DDwgFile&, int, bool)
{
    return Answer("QORVEXA_SELECTBLOCK");
}
}  // namespace QorVexaRDBlockLibManager
