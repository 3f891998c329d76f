// The module's exports: a host calls Init with its SceneHost, then the Show functions.
#pragma once

#include <string>

class QWidget;

#define QORVEXA_EXPORT __attribute__((visibility("default")))

namespace QorVexaSceneCenter {
// host: a SceneHost* (null closes every tool window); reserved: not used. With a host: stores it,
// initialises the sibling libraries (false when either refuses) and starts the 1 s scene watcher.
QORVEXA_EXPORT bool Init(void* host, void* reserved);
// Each opens its tool window (created on the first call, shown again later); always true.
// ShowTextureTreeManager runs the block-library sibling's selection window instead.
QORVEXA_EXPORT bool ShowSceneCenter(QWidget* parent, void* reserved, std::string& unused);
QORVEXA_EXPORT bool ShowMaterialManager(QWidget* parent, void* reserved, std::string& unused);
QORVEXA_EXPORT bool ShowRenderStyleManager(QWidget* parent, void* reserved, std::string& unused);
QORVEXA_EXPORT bool ShowTextureTreeManager(QWidget* parent, void* reserved, std::string& unused);
QORVEXA_EXPORT bool ShowWaterAreaManager(QWidget* parent, void* reserved, std::string& unused);
}  // namespace QorVexaSceneCenter
