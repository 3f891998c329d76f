#include "host/SampleScene.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>

#include "host/TexturePainter.h"
#include "platform/GbkText.h"

// The resource lives in a static library, so it is registered by hand before first use.
static void RegisterSampleResource() { Q_INIT_RESOURCE(sample); }

namespace QorVexaDemo {
QByteArray SampleSceneJson()
{
    static const bool registered = (RegisterSampleResource(), true);
    (void)registered;
    QFile file(QStringLiteral(":/qorvexa-demo/sample/scene.json"));
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

QString SampleTextureFolder(const QString& workFolder)
{
    return QDir(workFolder).filePath(QStringLiteral("textures"));
}

bool PrepareTextureFolder(const QString& folder, QStringList* written, QString* error)
{
    if (!QDir().mkpath(folder)) {
        if (error) *error = FromGbk("无法创建贴图文件夹：") + folder;
        return false;
    }
    const QDir dir(folder);
    for (const QString& name : PaintedTextureNames()) {
        const QString path = dir.filePath(name);
        if (QFile::exists(path)) continue;
        const QImage picture = PaintTexture(name);
        // Written through a temporary file, so an interrupted run leaves no half picture behind.
        QSaveFile file(path);
        const QByteArray format = name.endsWith(QLatin1String(".png")) ? "PNG" : "JPG";
        if (!file.open(QIODevice::WriteOnly) ||
            !picture.save(&file, format.constData(), format == "PNG" ? -1 : 90) || !file.commit()) {
            if (error) *error = FromGbk("无法写入贴图：") + path;
            return false;
        }
        if (written) *written << name;
    }
    return true;
}
}  // namespace QorVexaDemo
