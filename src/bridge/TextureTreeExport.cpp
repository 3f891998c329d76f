#include "qorvexa/BlockLibBridge.h"
#include "qorvexa/SceneCenter.h"

namespace QorVexaSceneCenter {
// The texture tree is the block-library module's own selection window; its answer is not used.
bool ShowTextureTreeManager(QWidget*, void*, std::string&)
{
    Data2D3DDwgFile file;
    QorVexaRDBlockLibManager::SelectBlock(file, 1, true);
    return true;
}
}  // namespace QorVexaSceneCenter
