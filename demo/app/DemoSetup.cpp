/*
 * Creates the working folder, has the textures prepared in it, then loads the built-in scene or
 * the chosen file into the host. The textures come first, so a failure there leaves the host
 * without a scene.
 */
#include "app/DemoSetup.h"

#include <QDir>
#include <QStandardPaths>

#include "app/DemoOptions.h"
#include "app/DemoText.h"
#include "host/MemoryHost.h"
#include "host/SampleScene.h"

bool PrepareDemoScene(const DemoOptions& options, MemoryHost& host, DemoScene* scene, QString* error)
{
    scene->workFolder = options.workFolder.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                            : QDir(options.workFolder).absolutePath();
    // mkpath also succeeds when the folder is already there, so later runs pass.
    if (scene->workFolder.isEmpty() || !QDir().mkpath(scene->workFolder)) {
        *error = T("无法创建工作文件夹：") + scene->workFolder;
        return false;
    }
    const QString textures = QorVexaDemo::SampleTextureFolder(scene->workFolder);
    if (!QorVexaDemo::PrepareTextureFolder(textures, nullptr, error)) return false;

    if (options.sceneFile.isEmpty()) {
        // The sample's texture folder is "textures", taken from the working folder.
        scene->label = T("示例场景");
        return host.LoadJson(QorVexaDemo::SampleSceneJson(), scene->workFolder, QString(), error);
    }
    scene->label = options.sceneFile;
    if (!host.LoadFile(options.sceneFile, error)) return false;
    // Needed only for a file: the built-in scene gets its folder through LoadJson.
    host.AssumeTextureFolder(textures);
    return true;
}
