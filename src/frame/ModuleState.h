// Module-wide state: the scene host handed to Init.
#pragma once

class SceneHost;

SceneHost* GetSceneHost();  // null until Init receives a host
void SetSceneHost(SceneHost* host);
