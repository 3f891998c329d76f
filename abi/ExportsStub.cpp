// The module's exports and the record helpers of SceneHost.h with empty bodies: test-abi-guard.sh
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

namespace QorVexa {
QORVEXA_EXPORT bool operator==(const ID&, const ID&) { return true; }
QORVEXA_EXPORT bool operator!=(const ID&, const ID&) { return false; }
QORVEXA_EXPORT bool IsNullId(const ID&) { return true; }
}  // namespace QorVexa
QORVEXA_EXPORT bool MaterialRecord::operator==(const MaterialRecord&) const { return true; }
QORVEXA_EXPORT bool MaterialRecord::operator!=(const MaterialRecord&) const { return false; }
