// Every type of the host interface, reachable from one exported function, so that an ABI dump of
// this small library holds their layouts and the order of the virtual functions.
#include "qorvexa/BlockLibBridge.h"
#include "qorvexa/SceneCenter.h"
#include "qorvexa/SceneHost.h"

QORVEXA_EXPORT void QorVexaInterfaceTypes(SceneHost*, SceneSnapshot*, SceneNodeRecord*, NodeInfo*, MaterialRecord*,
                                          SchemeMap*, UsedModelSet*, WaterStyle*, WaterStyleParameter*,
                                          WaterModel*, QorVexa::IVexa_RDBlockLibManager*, Data2D3DDwgFile*,
                                          VexaSoftwareType*, CVexaLibUitils*)
{
}
