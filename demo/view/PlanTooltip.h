// What the plan view's tooltip says about a node: its path, scheme, model type and material
// (for a water node its water model's style).
#pragma once

#include <QString>

#include "qorvexa/SceneHost.h"

class MemoryHost;

namespace QorVexaDemo {
QString PlanTooltipText(const MemoryHost& host, const QorVexa::ID& id);
}  // namespace QorVexaDemo
