// Material schemes and their model types.
#include <gtest/gtest.h>

#include "HostFixture.h"

namespace {
SchemeMap Schemes(MemoryHost& host)
{
    SchemeMap map;
    host.GetMaterialSchemes(&map, 0);
    return map;
}
std::string SchemeOf(MemoryHost& host, uint32_t id)
{
    NodeInfo info;
    host.GetNodeInfo(Id(id), &info);
    return info.scheme;
}
}  // namespace

TEST(MemoryHostSchemes, SchemesAreHandedOutWithTheirTypesAndTexts)
{
    MemoryHost host;
    SchemeMap map;
    map["stale"];
    host.GetMaterialSchemes(&map, 0);
    EXPECT_TRUE(map.empty());
    LoadFixture(host);
    map = Schemes(host);
    ASSERT_EQ(map.size(), 4u);
    EXPECT_EQ(map["S1"].m_strText, "S1");  // a scheme without a text of its own shows its name
    EXPECT_EQ(map["S1"].m_modelMaterials, (std::map<std::string, std::string>{{"T1", "Mat1"}, {"T9", "Mat3"}}));
    EXPECT_TRUE(map["S3"].m_modelMaterials.empty());
}

TEST(MemoryHostSchemes, AddRenameDeleteWithTheirRefusals)
{
    MemoryHost host;
    LoadFixture(host);
    EXPECT_TRUE(host.AddScheme("新建方案_0", 0));
    EXPECT_FALSE(host.AddScheme("新建方案_0", 0));
    EXPECT_FALSE(host.AddScheme("", 0));
    EXPECT_TRUE(Schemes(host).count("新建方案_0"));

    EXPECT_FALSE(host.RenameScheme("S2", "S1", 0));  // taken
    EXPECT_FALSE(host.RenameScheme("S2", "", 0));
    EXPECT_FALSE(host.RenameScheme("nope", "X", 0));
    EXPECT_FALSE(host.RenameScheme("系统", "X", 0));  // the system default scheme keeps its name
    EXPECT_FALSE(host.DeleteScheme("系统", 0));
    EXPECT_TRUE(host.RenameScheme("S2", "S2", 0));  // its own name: nothing to do
    ASSERT_TRUE(host.RenameScheme("S2", "道路方案", 0));
    SchemeMap map = Schemes(host);
    EXPECT_FALSE(map.count("S2"));
    EXPECT_EQ(map["道路方案"].m_modelMaterials.at("T2"), "Mat2");
    EXPECT_EQ(map["道路方案"].m_strText, "道路方案");
    EXPECT_EQ(SchemeOf(host, 6), "道路方案");  // the node that had it
    EXPECT_EQ(SchemeOf(host, 8), "道路方案");  // and what inherits it

    // Deleting a scheme in use: its nodes fall back on their ancestors' scheme.
    ASSERT_TRUE(host.DeleteScheme("道路方案", 0));
    EXPECT_EQ(SchemeOf(host, 6), "S1");
    EXPECT_EQ(SchemeOf(host, 8), "S1");
    EXPECT_FALSE(host.DeleteScheme("道路方案", 0));
    EXPECT_EQ(Schemes(host).size(), 4u);
}

TEST(MemoryHostSchemes, ModelTypesAreBoundToLibraryMaterials)
{
    MemoryHost host;
    LoadFixture(host);
    EXPECT_TRUE(host.AddSchemeModel("S1", "Tx", 2, 0));  // the unknown type becomes known
    NodeInfo info;
    host.GetNodeInfo(Id(5), &info);
    EXPECT_EQ(info.material, "Mat2");
    EXPECT_TRUE(host.AddSchemeModel("S3", "新建模型_0", -1, 0));  // no material yet
    EXPECT_EQ(Schemes(host)["S3"].m_modelMaterials.at("新建模型_0"), "");

    struct Refused {
        const char* what;
        const char* scheme;
        const char* type;
        int material;
    } adds[] = {{"taken type", "S1", "T1", 1},
                {"unknown scheme", "SX", "T", 1},
                {"unknown material", "S1", "T7", 99},
                {"empty type", "S1", "", 1}};
    for (const Refused& r : adds) EXPECT_FALSE(host.AddSchemeModel(r.scheme, r.type, r.material, 0)) << r.what;
    Refused sets[] = {
        {"unknown type", "S1", "T7", 1}, {"unknown scheme", "SX", "T1", 1}, {"unknown material", "S1", "T1", 99}};
    for (const Refused& r : sets)
        EXPECT_FALSE(host.SetSchemeModelMaterial(r.scheme, r.type, r.material, 0)) << r.what;

    EXPECT_TRUE(host.SetSchemeModelMaterial("S1", "T1", 5, 0));
    host.GetNodeInfo(Id(3), &info);
    EXPECT_EQ(info.material, "Mat3");
    EXPECT_TRUE(host.DeleteSchemeModel("S1", "T1", 0));
    EXPECT_FALSE(host.DeleteSchemeModel("S1", "T1", 0));
    EXPECT_FALSE(host.DeleteSchemeModel("SX", "T2", 0));
    host.GetNodeInfo(Id(3), &info);
    EXPECT_EQ(info.material, "");
}

TEST(MemoryHostSchemes, UsedPairsAreTheSchemesAndTypesOfTheModelNodes)
{
    MemoryHost host;
    UsedModelSet used;
    EXPECT_FALSE(host.GetUsedSchemeModels(&used, 0));
    LoadFixture(host);
    used.insert({"old", "pair"});
    ASSERT_TRUE(host.GetUsedSchemeModels(&used, 0));
    // T9 of S1 is bound but used by no node; Tx is used but not in S1.
    EXPECT_EQ(used, (UsedModelSet{{"S1", "T1"}, {"S1", "Tx"}, {"S2", "T2"}}));
    ASSERT_TRUE(host.RenameScheme("S1", "S1b", 0));
    ASSERT_TRUE(host.GetUsedSchemeModels(&used, 0));
    EXPECT_TRUE(used.count({"S1b", "T1"}));
}
