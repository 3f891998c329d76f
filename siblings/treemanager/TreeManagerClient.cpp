// Stand-in for the tree-manager client: Init answers from QORVEXA_TREEMANAGER_INIT ("0": false).
#include <cstdlib>
#include <cstring>

#include "qorvexa/BlockLibBridge.h"

namespace QorVexaTreeManager {
__attribute__((visibility("default"))) bool Init(QorVexa::IVexa_RDBlockLibManager*, void*)
{
    const char* v = std::getenv("QORVEXA_TREEMANAGER_INIT");
    return !(v && std::strcmp(v, "0") == 0);
}
}  // namespace QorVexaTreeManager
