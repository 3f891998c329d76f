// Module-wide state: the scene host handed to Init.
#pragma once

class SceneHost;

// Where commands find the host: read at each use, since Init may swap it (or take it away)
// after a window and its commands were built. The frame owns the module's one; tests make
// their own around a host of theirs.
class HostHandle {
public:
    explicit HostHandle(SceneHost* host = nullptr) : m_host(host) {}
    HostHandle(const HostHandle&) = delete;
    HostHandle& operator=(const HostHandle&) = delete;

    SceneHost* Get() const { return m_host; }  // null while there is no host
    void Set(SceneHost* host) { m_host = host; }

private:
    SceneHost* m_host;
};

const HostHandle& ModuleHost();  // the handle Init sets
SceneHost* GetSceneHost();       // null until Init receives a host
void SetSceneHost(SceneHost* host);
