// The material library, the texture pictures and the texture folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "HostFixture.h"
#include "platform/GbkText.h"

namespace {
// Returns a copy, so tests may edit a record freely before passing it back. A document must be
// loaded: without one the call answers false and the EXPECT fails.
std::vector<MaterialRecord> Library(MemoryHost& host)
{
    std::vector<MaterialRecord> lib;
    EXPECT_TRUE(host.GetMaterialLibrary(&lib, 0));
    return lib;
}
}  // namespace

TEST(MemoryHostMaterials, TheLibraryIsHandedOutWholeInItsOwnOrder)
{
    MemoryHost host;
    // Five leftover records make the difference visible: the result must have 3, not 5 + 3.
    std::vector<MaterialRecord> lib(5);
    EXPECT_FALSE(host.GetMaterialLibrary(&lib, 0));
    LoadFixture(host);
    ASSERT_TRUE(host.GetMaterialLibrary(&lib, 0));  // what the list held before is gone
    ASSERT_EQ(lib.size(), 3u);
    EXPECT_EQ(lib[0].m_strName, "Mat1");
    EXPECT_EQ(lib[0].m_strTexture, "a.png");
    EXPECT_TRUE(lib[0].m_bTexture);
    // Position and id are separate: the third record has id 5.
    EXPECT_EQ(lib[2].m_nId, 5);
    EXPECT_EQ(lib[2].m_dShininess, 100.0);  // absent fields keep the construction values
    EXPECT_FALSE(host.GetMaterialLibrary(nullptr, 0));
}

TEST(MemoryHostMaterials, AddGivesNewIdsAndRefusesEmptyOrTakenNames)
{
    MemoryHost host;
    LoadFixture(host);
    MaterialRecord m;
    m.m_strName = "沥青";
    m.m_nId = 1;  // the host gives the id, whatever the record says
    // -7 is a marker the host would not hand out. Where it is still there after a refusal, the
    // call did not write to the output.
    int id = -7;
    ASSERT_TRUE(host.AddMaterial(&m, &id, 0));
    EXPECT_EQ(id, 6);  // after the highest id of the document
    std::vector<MaterialRecord> lib = Library(host);
    ASSERT_EQ(lib.size(), 4u);
    EXPECT_EQ(lib[3].m_nId, 6);
    EXPECT_EQ(lib[3].m_strName, "沥青");

    // One name added a moment ago, one from the document and an empty one.
    struct Case {
        const char* name;
    } refused[] = {{"沥青"}, {"Mat1"}, {""}};
    for (const Case& c : refused) {
        MaterialRecord r;
        r.m_strName = c.name;
        int other = -7;
        EXPECT_FALSE(host.AddMaterial(&r, &other, 0)) << c.name;
        EXPECT_EQ(other, -7);
    }
    MaterialRecord caseOnly;
    caseOnly.m_strName = "mat1";  // names compare case-sensitively
    EXPECT_TRUE(host.AddMaterial(&caseOnly, &id, 0));
    EXPECT_FALSE(host.AddMaterial(nullptr, &id, 0));
    EXPECT_FALSE(host.AddMaterial(&m, nullptr, 0));
    // Three from the fixture plus the two accepted additions; the refused calls added nothing.
    EXPECT_EQ(Library(host).size(), 5u);
}

TEST(MemoryHostMaterials, UpdateTakesEveryFieldAndCarriesANewNameToItsUsers)
{
    MemoryHost host;
    LoadFixture(host);
    // The record is found again by its id, 2, which is why its name can change in the same call.
    MaterialRecord m = Library(host)[1];  // Mat2: bound in S2.T2 and the own material of m2
    m.m_strName = "Mat2新";
    m.m_dSpecular = 0.75;
    m.m_nMapping = 2;
    ASSERT_TRUE(host.UpdateMaterial(&m, 0));
    EXPECT_EQ(Library(host)[1], m);
    // Two routes to the same material: node 4 names it itself, node 8 gets it through scheme S2.
    // Both must follow the new name.
    NodeInfo own, fromScheme;
    host.GetNodeInfo(Id(4), &own);
    host.GetNodeInfo(Id(8), &fromScheme);
    EXPECT_EQ(own.material, "Mat2新");
    EXPECT_EQ(fromScheme.material, "Mat2新");
    SchemeMap schemes;
    host.GetMaterialSchemes(&schemes, 0);
    EXPECT_EQ(schemes["S2"].m_modelMaterials["T2"], "Mat2新");

    // A copy of Mat1 tries a name taken by another material, then an empty one, and last its own.
    MaterialRecord clash = Library(host)[0];
    clash.m_strName = "Mat3";
    EXPECT_FALSE(host.UpdateMaterial(&clash, 0));
    clash.m_strName = "";
    EXPECT_FALSE(host.UpdateMaterial(&clash, 0));
    clash.m_strName = "Mat1";
    clash.m_dAmbient = 0.9;
    EXPECT_TRUE(host.UpdateMaterial(&clash, 0));  // keeping its own name is fine
    MaterialRecord unknown;
    unknown.m_nId = 77;
    unknown.m_strName = "X";
    EXPECT_FALSE(host.UpdateMaterial(&unknown, 0));
    EXPECT_EQ(Library(host).size(), 3u);
}

TEST(MemoryHostMaterials, DeleteRemovesByIdAndLeavesBindingsByName)
{
    MemoryHost host;
    LoadFixture(host);
    // Deleting an unknown id changes nothing, so the document must not count as modified.
    host.DeleteMaterial(77, 0);
    EXPECT_FALSE(host.IsModified());
    host.DeleteMaterial(1, 0);
    std::vector<MaterialRecord> lib = Library(host);
    ASSERT_EQ(lib.size(), 2u);
    EXPECT_EQ(lib[0].m_strName, "Mat2");
    SchemeMap schemes;
    host.GetMaterialSchemes(&schemes, 0);
    // The scheme keeps the name although its material is gone; deleting does not clear bindings.
    EXPECT_EQ(schemes["S1"].m_modelMaterials["T1"], "Mat1");
}

TEST(MemoryHostMaterials, UsedNamesComeFromTheNodesOwnOrSchemeMaterials)
{
    MemoryHost host;
    // The old entry shows that the set is emptied even when no document is loaded.
    std::set<std::string> names = {"old"};
    host.GetUsedMaterialNames(&names, 0);
    EXPECT_TRUE(names.empty());
    LoadFixture(host);
    host.GetUsedMaterialNames(&names, 0);
    EXPECT_EQ(names, (std::set<std::string>{"Mat1", "Mat2"}));  // Mat3 is only bound to an unused type
    // The call takes the material's id, 5, which is Mat3. Node 3 then uses Mat3 while node 4 keeps
    // its own Mat2, so Mat1 drops out of the result.
    ASSERT_TRUE(host.SetSchemeModelMaterial("S1", "T1", 5, 0));
    host.GetUsedMaterialNames(&names, 0);
    EXPECT_EQ(names, (std::set<std::string>{"Mat2", "Mat3"}));
}

TEST(MemoryHostMaterials, TexturePicturesAreReadWithinThePixelBudget)
{
    QTemporaryDir dir;
    const QString picturePath = dir.filePath(QString::fromUtf16(u"贴图.png"));
    // 40 * 30 = 1200 pixels, the number the budget is tested against below. PNG is lossless, so
    // the colour can be compared exactly.
    QImage made(40, 30, QImage::Format_RGB32);
    made.fill(QColor(10, 200, 30));
    ASSERT_TRUE(made.save(picturePath));
    // The extension promises a picture but the content is text, so the load has to fail on
    // decoding.
    const QString textPath = dir.filePath(QStringLiteral("notes.png"));
    QFile text(textPath);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is not a picture");
    text.close();

    MemoryHost host;
    QImage picture;
    ASSERT_TRUE(host.LoadTextureImage(ToGbk(picturePath), &picture, 1));  // GBK path
    EXPECT_EQ(picture.size(), QSize(40, 30));
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(10, 200, 30));

    // A 2 x 2 image serves as the marker: its size must survive each refused load.
    QImage untouched(2, 2, QImage::Format_RGB32);
    EXPECT_FALSE(host.LoadTextureImage(ToGbk(textPath), &untouched, 1));
    EXPECT_FALSE(host.LoadTextureImage(ToGbk(dir.filePath(QStringLiteral("none.jpg"))), &untouched, 1));
    EXPECT_FALSE(host.LoadTextureImage(ToGbk(picturePath), nullptr, 1));
    // A budget of 1199 refuses the 1200 pixels and one of 1200 admits them, so the limit itself is
    // allowed.
    host.SetPixelBudget(40 * 30 - 1);
    EXPECT_FALSE(host.LoadTextureImage(ToGbk(picturePath), &untouched, 1));
    EXPECT_EQ(untouched.size(), QSize(2, 2));
    host.SetPixelBudget(40 * 30);
    EXPECT_TRUE(host.LoadTextureImage(ToGbk(picturePath), &untouched, 1));
}

TEST(MemoryHostMaterials, TheTextureFolderIsTheDocumentsResolvedFolder)
{
    MemoryHost host;
    std::string folder = "old";
    EXPECT_FALSE(host.GetTextureFolder(&folder));
    // The folder is joined as text and need not exist on disk.
    LoadFixture(host, QStringLiteral("/data/scenes"));
    ASSERT_TRUE(host.GetTextureFolder(&folder));
    EXPECT_EQ(folder, "/data/scenes/tex");  // no trailing separator
    host.SetTextureFolder(QString::fromUtf16(u"/data/贴图/"));
    ASSERT_TRUE(host.GetTextureFolder(&folder));
    EXPECT_EQ(folder, "/data/贴图");  // GBK
    // An empty name takes the folder away, and the query answers false again.
    host.SetTextureFolder(QString());
    EXPECT_FALSE(host.GetTextureFolder(&folder));
    EXPECT_FALSE(host.GetTextureFolder(nullptr));
}

// 2147483647 is the largest 32-bit int. Adding one to it has no valid result, so the host has to
// refuse.
TEST(MemoryHostMaterials, TheLargestIdInUseLeavesNoIdToHandOutAndNothingWraps)
{
    MemoryHost host;
    QString error;
    // A material without an id needs one above the largest: there is none.
    EXPECT_FALSE(
        host.LoadJson("{\"root\": {\"name\": \"R\"}, \"materials\": [{\"id\": 2147483647, \"name\": \"A\"},"
                      " {\"name\": \"B\"}]}",
                      QString(), QString(), &error));
    EXPECT_TRUE(error.contains(FromGbk("标识"))) << error.toStdString();
    // The limit is reached in two ways: by a material that already has the largest id, and by a
    // stored counter that stands at it with no materials present.
    for (const char* json :
         {"{\"root\": {\"name\": \"R\"}, \"materials\": [{\"id\": 2147483647, \"name\": \"A\"}]}",
          "{\"root\": {\"name\": \"R\"}, \"nextMaterialId\": 2147483647, \"materials\": []}"}) {
        ASSERT_TRUE(host.LoadJson(json, QString(), QString(), &error)) << error.toStdString();
        MaterialRecord m;
        m.m_strName = "C";
        int id = -7;
        // Either answer is accepted for the first addition, but a successful one must carry
        // exactly the largest id.
        const bool added = host.AddMaterial(&m, &id, 0);
        // The last id may be handed out once; after it the host refuses, never a negative id.
        if (added) {
            EXPECT_EQ(id, 2147483647) << json;
        }
        MaterialRecord d;
        d.m_strName = "D";
        int other = -7;
        // By now the id is used up in both documents, so the second addition must fail and leave
        // its output alone.
        EXPECT_FALSE(host.AddMaterial(&d, &other, 0)) << json;
        EXPECT_EQ(other, -7);
        // An id that had wrapped around would show up as a negative number in the library.
        for (const MaterialRecord& r : Library(host)) EXPECT_GE(r.m_nId, 0) << json;
    }
}
