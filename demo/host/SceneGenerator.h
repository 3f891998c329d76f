// Big scenes for trying the module and the plan view: a grid of city blocks (roads with lamps,
// buildings of walls and roofs, a lawn with trees) beside the sample's water, with the sample's
// materials, schemes and water styles and models.
#pragma once

#include <QByteArray>

namespace QorVexaDemo {
// The most nodes a generated scene may have: about 107 bytes of JSON a node, so 2,000,000 nodes
// give some 214 MB, a document the demo still loads (it refuses scene files over 256 MB).
constexpr int kMaxGeneratedNodes = 2000000;

// A scene document (UTF-8 JSON) of exactly nodes nodes (1 to kMaxGeneratedNodes), in time and
// memory proportional to nodes.
QByteArray GenerateSceneJson(int nodes);
}  // namespace QorVexaDemo
