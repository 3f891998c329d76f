// Big scenes for trying the module and the plan view: a grid of city blocks (roads with lamps,
// buildings of walls and roofs, a lawn with trees) beside the sample's water, with the sample's
// materials, schemes and water styles and models.
#pragma once

#include <QByteArray>

namespace QorVexaDemo {
// A scene document (UTF-8 JSON) of exactly nodes nodes (at least 1).
QByteArray GenerateSceneJson(int nodes);
}  // namespace QorVexaDemo
