// The sample road scene and its painted texture pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <map>

#include "host/MemoryHost.h"
#include "host/SampleScene.h"
#include "host/TexturePainter.h"
#include "platform/GbkText.h"

namespace {
// Counts the record itself plus its whole subtree by recursion, so a leaf gives 1 and a node with
// two leaf children gives 1 + 1 + 1 = 3.
int Count(const SceneNodeRecord& r)
{
    int n = 1;
    for (const SceneNodeRecord& c : r.children) n += Count(c);
    return n;
}

// Each test gets its own temporary folder and a freshly loaded host, so whatever one test writes
// or renames cannot reach another. The tests read the tree either from the snapshot taken in SetUp
// or by asking the host again.
class SampleScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        // A fatal failure here makes gtest skip the test body, so no test runs against a host that
        // failed to load.
        ASSERT_TRUE(host.LoadJson(QorVexaDemo::SampleSceneJson(), dir.path(), QString(), &error))
            << error.toStdString();
        host.PollSceneChanges(&snapshot, 0);
    }
    // Declared before the host, so it is destroyed after it: the folder is removed only once the
    // host is gone.
    QTemporaryDir dir;
    MemoryHost host;
    SceneSnapshot snapshot;
};
}  // namespace

TEST_F(SampleScene, IsARoadSceneWithTheNineCategoriesAndAFewHundredNodes)
{
    EXPECT_EQ(snapshot.root.name, "道路场景");
    std::vector<std::string> categories;
    for (const SceneNodeRecord& c : snapshot.root.children) categories.push_back(c.name);
    // Comparing whole vectors fixes the order of the categories as well as their names, and fails
    // on an extra one.
    EXPECT_EQ(categories, (std::vector<std::string>{"CAD图形", "标志标线", "道路", "地形", "建筑", "路灯", "模型",
                                                    "水域", "植物"}));
    const int nodes = Count(snapshot.root);
    EXPECT_GE(nodes, 200);
    EXPECT_LE(nodes, 1000);
    // The host's own count must agree with a walk of the snapshot, root included.
    EXPECT_EQ(host.NodeCount(), nodes);
    EXPECT_EQ(host.TextureFolder(), QDir(dir.path()).filePath(QStringLiteral("textures")));
}

TEST_F(SampleScene, HasSchemesWithUsedUnusedAndUnknownModelTypes)
{
    SchemeMap schemes;
    host.GetMaterialSchemes(&schemes, 0);
    EXPECT_GE(schemes.size(), 5u);
    EXPECT_TRUE(schemes.count("渲染风格(默认)"));  // the module's default name of the system scheme
    EXPECT_FALSE(host.RenameScheme("渲染风格(默认)", "x", 0));
    // The set holds (scheme, model type) pairs in use by nodes. It is compared with the schemes in
    // both directions: pairs no scheme binds count as unknown, and bound types that no pair names
    // count as unused.
    UsedModelSet used;
    ASSERT_TRUE(host.GetUsedSchemeModels(&used, 0));
    int unknown = 0, unused = 0;
    // The count test must come first: operator[] would add an empty entry for a scheme that is
    // missing, and the loops below would then walk it too.
    for (const auto& [scheme, type] : used)
        if (!schemes.count(scheme) || !schemes[scheme].m_modelMaterials.count(type)) ++unknown;
    for (const auto& [scheme, entry] : schemes)
        for (const auto& [type, material] : entry.m_modelMaterials)
            if (!used.count({scheme, type})) ++unused;
    EXPECT_GE(unknown, 1);
    EXPECT_GE(unused, 3);
    // Every material a scheme binds is in the library.
    std::vector<MaterialRecord> lib;
    host.GetMaterialLibrary(&lib, 0);
    std::set<std::string> names;
    for (const MaterialRecord& m : lib) names.insert(m.m_strName);
    for (const auto& [scheme, entry] : schemes)
        for (const auto& [type, material] : entry.m_modelMaterials) EXPECT_TRUE(names.count(material)) << material;
}

TEST_F(SampleScene, WaterModelsLeadToWaterNodesUnderTheWaterCategory)
{
    std::vector<WaterStyle> styles;
    ASSERT_TRUE(host.GetWaterStyles(&styles));
    int systemDefault = 0;
    for (const WaterStyle& s : styles) {
        EXPECT_GE(s.m_params.size(), 9u) << s.m_strName;
        // A set drops duplicates and sorts, so its size shows whether an index was repeated and
        // its last element is the largest. Nine parameters must give nine distinct indices with 8
        // as the largest.
        std::set<int> indices;
        for (const WaterStyleParameter& p : s.m_params) {
            indices.insert(p.m_nIndex);
            EXPECT_LT(p.m_fMin, p.m_fMax);
            EXPECT_GE(p.m_fValue, p.m_fMin);
            EXPECT_LE(p.m_fValue, p.m_fMax);
        }
        EXPECT_EQ(static_cast<int>(indices.size()), static_cast<int>(s.m_params.size()));
        EXPECT_EQ(*indices.rbegin(), static_cast<int>(s.m_params.size()) - 1);  // 0 .. count-1
        systemDefault += s.m_bSystemDefault ? 1 : 0;
    }
    // Together these two ask for at least one system default style and at least one that is not.
    EXPECT_GE(systemDefault, 1);
    EXPECT_LT(systemDefault, static_cast<int>(styles.size()));
    std::vector<WaterModel> models;
    ASSERT_TRUE(host.GetWaterModels(&models));
    EXPECT_GE(models.size(), 3u);
    for (const WaterModel& m : models) {
        QorVexa::ID id{};
        // Fatal on failure, because the id is used for the node lookup just below.
        ASSERT_TRUE(host.FindNode(m.m_strNodePath, &id)) << m.m_strNodePath;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the path begins with this prefix.
        EXPECT_EQ(m.m_strNodePath.rfind("道路场景.水域.", 0), 0u) << m.m_strNodePath;
        NodeInfo info;
        ASSERT_TRUE(host.GetNodeInfo(id, &info));
        EXPECT_EQ(info.nodeType, 3) << m.m_strNodePath;
    }
}

TEST_F(SampleScene, TexturesArePaintedOnceAndEveryOneLooksDifferent)
{
    const QString folder = host.TextureFolder();
    QStringList written;
    QString error;
    // The first run has to report as many written files as there are painted names.
    ASSERT_TRUE(QorVexaDemo::PrepareTextureFolder(folder, &written, &error)) << error.toStdString();
    EXPECT_EQ(written.size(), QorVexaDemo::PaintedTextureNames().size());
    EXPECT_TRUE(written.contains(QStringLiteral("default.jpg")));

    // Each material's texture is there (but the one kept missing on purpose, which shows the placeholder).
    std::vector<MaterialRecord> lib;
    host.GetMaterialLibrary(&lib, 0);
    EXPECT_GE(lib.size(), 10u);
    int missing = 0, withoutTexture = 0, withAlpha = 0;
    for (const MaterialRecord& m : lib) {
        if (m.m_strTexture.empty()) {
            ++withoutTexture;
            continue;
        }
        QImage picture;
        if (host.LoadTextureImage(ToGbk(folder) + "/" + m.m_strTexture, &picture, 1)) {
            EXPECT_EQ(picture.size(), QSize(256, 256)) << m.m_strTexture;
            withAlpha += picture.hasAlphaChannel();
        } else {
            ++missing;
        }
    }
    EXPECT_EQ(missing, 1);
    EXPECT_GE(withoutTexture, 1);
    EXPECT_GE(withAlpha, 1);  // so that the material list shows one over its background

    // Recognisably different pictures: their 8 x 8 reductions differ by more than 12 per channel on average.
    std::map<QString, QImage> small;
    // Smooth scaling averages each picture down to 64 colours, so fine grain hardly counts and the
    // overall look decides.
    for (const QString& name : QorVexaDemo::PaintedTextureNames())
        small[name] =
            QImage(QDir(folder).filePath(name)).scaled(8, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Starting the inner loop after a compares each pair once and no picture with itself: three
    // pictures give three comparisons.
    for (auto a = small.begin(); a != small.end(); ++a)
        for (auto b = std::next(a); b != small.end(); ++b) {
            int diff = 0;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    const QColor p = a->second.pixelColor(x, y), q = b->second.pixelColor(x, y);
                    diff += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                            std::abs(p.blue() - q.blue());
                }
            // The limit is 64 pixels x 3 channels x 12 = 2304, and a sum of exactly 2304 still
            // fails.
            EXPECT_GT(diff, 8 * 8 * 3 * 12) << a->first.toStdString() << " vs " << b->first.toStdString();
        }

    // A second run paints nothing and keeps what is there.
    QFile user(QDir(folder).filePath(QStringLiteral("brick.jpg")));
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write("the user's own");
    user.close();
    // Emptied by hand so that names left from the first run cannot fail the check below.
    written.clear();
    ASSERT_TRUE(QorVexaDemo::PrepareTextureFolder(folder, &written, &error));
    EXPECT_TRUE(written.isEmpty());
    // Still 14 bytes: the file was kept although its content is no picture.
    EXPECT_EQ(QFileInfo(QDir(folder).filePath(QStringLiteral("brick.jpg"))).size(), 14);
}
