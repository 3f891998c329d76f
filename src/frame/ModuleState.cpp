/*
 * Keeps the module's single host handle, which the getters and the setter below share.
 */
#include "frame/ModuleState.h"

namespace {
HostHandle& Handle()
{
    static HostHandle handle;
    return handle;
}
}  // namespace

const HostHandle& ModuleHost() { return Handle(); }
SceneHost* GetSceneHost() { return Handle().Get(); }
void SetSceneHost(SceneHost* host) { Handle().Set(host); }
