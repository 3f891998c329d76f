// The module's scene host for one scope: the host current at construction is put back at the
// end of the scope, also when a failed assertion leaves a test early, so no test hands its host
// (or the lack of one) to the next.
#pragma once

#include "frame/ModuleState.h"

class SceneHostScope {
public:
    SceneHostScope() : m_previous(GetSceneHost()) {}  // installs nothing yet
    explicit SceneHostScope(SceneHost* host) : SceneHostScope() { Install(host); }
    ~SceneHostScope() { SetSceneHost(m_previous); }
    SceneHostScope(const SceneHostScope&) = delete;
    SceneHostScope& operator=(const SceneHostScope&) = delete;

    void Install(SceneHost* host) { SetSceneHost(host); }

private:
    SceneHost* m_previous;
};
