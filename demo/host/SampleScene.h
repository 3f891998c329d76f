// The sample road scene that ships with the demo (demo/sample/scene.json, built in as a
// resource) and its working folder, where the texture pictures are painted on first use.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace QorVexaDemo {
// The sample document's JSON text.
QByteArray SampleSceneJson();
// The sample's texture folder inside a working folder: workFolder/textures.
QString SampleTextureFolder(const QString& workFolder);
// Creates the texture folder and paints every picture that is not there yet (pictures already
// there are kept: they may be the user's). written lists the files painted now.
bool PrepareTextureFolder(const QString& folder, QStringList* written, QString* error);
}  // namespace QorVexaDemo
