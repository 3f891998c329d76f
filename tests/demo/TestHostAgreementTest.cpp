// The tests' recording host answers as the demo's host does: the same requests over the same
// lists are refused or carried out alike, and the lists change alike.
#include <gtest/gtest.h>

#include <functional>

#include "host/MemoryHost.h"
#include "host/SceneDocument.h"
#include "support/RecordingHost.h"

namespace {
WaterStyle Style(const std::string& name, bool systemDefault)
{
    WaterStyle s;
    s.m_strName = name;
    s.m_bSystemDefault = systemDefault ? 1 : 0;
    s.m_params.push_back(WaterStyleParameter{"透明度", 0, 1, 0, 0.5f});
    return s;
}

// The same lists in either host.
void Fill(std::vector<MaterialRecord>& library, SchemeMap& schemes, std::vector<WaterStyle>& styles,
          std::vector<WaterModel>& models)
{
    // The entries refer to each other by name: the scheme binds the material, and the water model
    // uses the style that is not a system default. The requests below rely on these links, for
    // example to have a style that is in use.
    MaterialRecord brick;
    brick.m_nId = 7;
    brick.m_strName = "砖墙";
    library = {brick};
    schemes["城市方案"].m_modelMaterials["路面"] = "砖墙";
    styles = {Style("默认水面", true), Style("湖水", false)};
    models = {WaterModel{"root.水域.东湖", "东湖", "湖水"}};
}

// One request, written against the SceneHost interface so that the same call runs on both hosts.
// The text labels failures, and the flag is the answer expected from either host.
struct Request {
    const char* what;
    std::function<bool(SceneHost&)> call;
    bool carriedOut;
};
}  // namespace

// Each request runs on two newly filled hosts, so the order of the table does not matter and a
// rename does not reach the next case.
TEST(TestHostAgreement, RefusesAndCarriesOutWhatTheDemoHostDoes)
{
    const Request requests[] = {
        {"rename the system default water style",
         [](SceneHost& h) { return h.RenameWaterStyle("默认水面", "新名"); }, false},
        {"delete the system default water style", [](SceneHost& h) { return h.DeleteWaterStyle("默认水面"); },
         false},
        {"delete a water style a model uses", [](SceneHost& h) { return h.DeleteWaterStyle("湖水"); }, false},
        {"copy an unknown water style", [](SceneHost& h) { return h.AddWaterStyle("副本", "没有"); }, false},
        {"give a model an unknown style", [](SceneHost& h) { return h.SetWaterModelStyle("东湖", "没有"); },
         false},
        {"add a material under a taken name",
         [](SceneHost& h) {
             MaterialRecord r;
             r.m_strName = "砖墙";
             int id = 0;
             return h.AddMaterial(&r, &id, 0);
         },
         false},
        {"bind a model type to an unknown material",
         [](SceneHost& h) { return h.AddSchemeModel("城市方案", "人行道", 99, 0); }, false},
        {"rename a water style", [](SceneHost& h) { return h.RenameWaterStyle("湖水", "湖面"); }, true},
        {"rename a material, carried to its bindings",
         [](SceneHost& h) {
             MaterialRecord r;
             // The id picks the material and the name is the new value. Bindings store names, so a
             // host that renamed only its library entry would differ from one that also changed
             // the scheme.
             r.m_nId = 7;
             r.m_strName = "红砖";
             return h.UpdateMaterial(&r, 0);
         },
         true},
    };
    for (const Request& r : requests) {
        RecordingHost recording;
        Fill(recording.library, recording.schemes, recording.waterStyles, recording.waterModels);
        MemoryHost memory;
        QString error;
        // A scene with just a root is loaded first, because the document is dereferenced below and
        // its lists are then filled by hand.
        ASSERT_TRUE(
            memory.LoadJson(QByteArrayLiteral("{\"root\": {\"name\": \"root\"}}"), QString(), QString(), &error));
        QorVexaDemo::SceneDocument& doc = *memory.Document();
        Fill(doc.materials, doc.schemes, doc.waterStyles, doc.waterModels);

        EXPECT_EQ(r.call(recording), r.carriedOut) << r.what;
        EXPECT_EQ(r.call(memory), r.carriedOut) << r.what;
        // The lists are compared after refused requests too, so a host that answers false but has
        // already changed something shows up as a difference.
        EXPECT_EQ(recording.library, doc.materials) << r.what;
        EXPECT_EQ(recording.schemes.at("城市方案").m_modelMaterials, doc.schemes.at("城市方案").m_modelMaterials)
            << r.what;
        // Styles are read through the getter because Style() sets no model names; the names
        // compared are those each host reports itself.
        std::vector<WaterStyle> a, b;
        recording.GetWaterStyles(&a);
        memory.GetWaterStyles(&b);
        // Equal sizes are required before the loop, which indexes both vectors with the same i.
        ASSERT_EQ(a.size(), b.size()) << r.what;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].m_strName, b[i].m_strName) << r.what;
            EXPECT_EQ(a[i].m_modelNames, b[i].m_modelNames) << r.what;
        }
    }
}
