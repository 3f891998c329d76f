// Getting the demo host ready: the working folder, the painted textures and the scene document.
#pragma once

#include <QString>

class MemoryHost;
struct DemoOptions;

struct DemoScene {
    QString workFolder;
    QString label;  // how the window names the scene when it has no file
};

// Fills the host from the options; false with a message when the demo cannot start.
bool PrepareDemoScene(const DemoOptions& options, MemoryHost& host, DemoScene* scene, QString* error);
