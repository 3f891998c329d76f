// The demo host's scene document: any bytes as JSON; what loads saves and loads back the same,
// and the quick reading loads what the thorough one does.
#include <QByteArray>
#include <QString>

#include "FuzzSupport.h"
#include "host/SceneDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    auto doc = QorVexaDemo::SceneDocument::FromJson(json, QString(), &error);
    QString thoroughError;
    auto thorough = QorVexaDemo::SceneDocument::FromJson(json, QString(), &thoroughError,
                                                         QorVexaDemo::SceneDocument::Reading::Thorough);
    FUZZ_CHECK((doc != nullptr) == (thorough != nullptr));
    if (!doc) {
        FUZZ_CHECK(!error.isEmpty());
        FUZZ_CHECK(error == thoroughError);
        return 0;
    }
    const QByteArray saved = doc->ToJson();
    FUZZ_CHECK(thorough->ToJson() == saved);
    FUZZ_CHECK(thorough->warnings == doc->warnings);
    auto again = QorVexaDemo::SceneDocument::FromJson(saved, QString(), &error);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(again->ToJson() == saved);
    FUZZ_CHECK(again->materials.size() == doc->materials.size());
    for (const MaterialRecord& m : again->materials) FUZZ_CHECK(m.m_nId >= 0);
    return 0;
}
