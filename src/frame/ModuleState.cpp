/*
 * Holds the module's one scene host pointer, without owning the host.
 */
#include "frame/ModuleState.h"

namespace {
SceneHost* g_host = nullptr;
}

SceneHost* GetSceneHost() { return g_host; }
void SetSceneHost(SceneHost* host) { g_host = host; }
