// The module's exports with empty bodies: test-abi-guard.sh
// builds this against changed copies of the public headers to show what check-abi.sh reports for
// the module. Only the signatures matter here.
#include <QWidget>

#include "qorvexa/SceneCenter.h"
#include "qorvexa/SceneHost.h"

namespace QorVexaSceneCenter {
bool Init(void*, void*) { return true; }
bool ShowSceneCenter(QWidget*, void*, std::string&) { return true; }
bool ShowMaterialManager(QWidget*, void*, std::string&) { return true; }
bool ShowRenderStyleManager(QWidget*, void*, std::string&) { return true; }
bool ShowTextureTreeManager(QWidget*, void*, std::string&) { return true; }
bool ShowWaterAreaManager(QWidget*, void*, std::string&) { return true; }
}  // namespace QorVexaSceneCenter
