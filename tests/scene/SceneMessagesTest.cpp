// The messages the other windows send: a model type's material changed, a material renamed.
#include "SceneFixture.h"

namespace {
class SceneMessages : public SceneManagerFixture {
protected:
    void SetUp() override
    {
        SceneManagerFixture::SetUp();
        WriteSetting(kSceneSettingsSection, "m_bPostfixMltType", "1");
        Open();
    }
    void Assign(const char* scheme, const char* from, const char* to, const char* material)
    {
        EXPECT_EQ(SendMaterialAssignment(dlg, MaterialAssignment{scheme, from, to, material}), 0);
    }
    void Rename(const char* from, const char* to)
    {
        EXPECT_EQ(SendMaterialRename(dlg, MaterialRename{from, to}), 0);
    }
};
}  // namespace

TEST_F(SceneMessages, ANewMaterialOfATypeRelabelsEveryNodeOfThatTypeInTheScheme)
{
    host.ClearCalls();
    host.schemes["方案A"].m_modelMaterials["沥青"] = "红色";
    Assign("方案A", "沥青", "沥青", "红色");
    EXPECT_EQ(host.Count("GetMaterialSchemes"), 1);
    EXPECT_EQ(Label("路面"), "路面 [材质：红色]");
    EXPECT_EQ(Label("楼"), "楼 [材质：继承-红色]");
    EXPECT_EQ(Label("道路边坡"), "道路边坡 [材质：灰色]");  // another scheme
    EXPECT_EQ(Label("路缘"), "路缘");                       // another type
    // The host still reports the old types; the picture marks the changed pair.
    EXPECT_EQ(Picture("路面"), PictureChangedType);
    EXPECT_EQ(Picture("楼"), PictureChangedType);
    EXPECT_EQ(Picture("道路边坡"), PictureOwnMaterial);
    EXPECT_EQ(Picture("道路"), PictureOwnScheme);
    EXPECT_EQ(Commands().ChangedTypes(), (SchemeModelPairs{{"方案A", "沥青"}}));
    EXPECT_EQ(host.Count("UpdateScene"), 0);  // automatic update is off
}

TEST_F(SceneMessages, MovingAMaterialToAnotherTypeClearsTheOldTypeAndSetsTheNew)
{
    Assign("方案A", "沥青", "石材", "白色");
    EXPECT_EQ(Label("路面"), "路面");  // type 沥青 lost its material
    EXPECT_EQ(Label("楼"), "楼");
    EXPECT_EQ(Label("路缘"), "路缘 [材质：白色]");
    EXPECT_EQ(Label("道路边坡"), "道路边坡 [材质：灰色]");
    EXPECT_EQ(Commands().ChangedTypes(), (SchemeModelPairs{{"方案A", "沥青"}, {"方案A", "石材"}}));
    EXPECT_EQ(Picture("路缘"), PictureChangedType);
    EXPECT_EQ(Picture("路面"), PictureChangedType);
    EXPECT_EQ(Picture("道路边坡"), PictureOwnMaterial);
}

TEST_F(SceneMessages, AnEmptySchemeOrAnUnknownPairChangesNothing)
{
    host.ClearCalls();
    Assign("", "沥青", "沥青", "红色");
    EXPECT_TRUE(host.calls.empty());
    Assign("方案C", "沥青", "沥青", "红色");
    EXPECT_EQ(Label("路面"), "路面 [材质：黑色]");
    EXPECT_TRUE(Commands().ChangedTypes().empty());
    EXPECT_EQ(host.Count("UpdateScene"), 0);
    SendModuleMessage(dlg, WM_TYPE_MATERIAL_CHANGED);  // no record at all
    SendModuleMessage(dlg, WM_MATERIAL_RENAMED);
    // A record of the other message's type is no record either.
    SendModuleMessage(dlg, WM_TYPE_MATERIAL_CHANGED, ModulePayload(MaterialRename{"黑色", "红色"}));
    SendModuleMessage(dlg, WM_MATERIAL_RENAMED,
                      ModulePayload(MaterialAssignment{"方案A", "沥青", "沥青", "红色"}));
    EXPECT_EQ(Label("路面"), "路面 [材质：黑色]");
    EXPECT_TRUE(Commands().ChangedTypes().empty());
    EXPECT_EQ(host.Count("UpdateScene"), 0);
}

TEST_F(SceneMessages, WithAutomaticUpdateTheSceneIsUpdatedAndTheSelectionKept)
{
    WriteSetting(kSceneSettingsSection, "m_bAutoReloadScene", "1");
    CDlgSceneManager::Instance(true, false, nullptr);
    Open();
    Tree()->SelectItem(Item("楼"));
    host.ClearCalls();
    Assign("方案A", "沥青", "沥青", "红色");
    EXPECT_EQ(CallTexts("UpdateScene"), (std::vector<std::string>{"UpdateScene(0)"}));
    Tree()->SelectItem(QModelIndex());
    PublishScene();  // the host reports the change: the remembered node is selected again
    ASSERT_TRUE(Tree()->SelectedItem().isValid());
    EXPECT_EQ(Path(Tree()->SelectedItem()), "场景.建筑.楼");
}

TEST_F(SceneMessages, ARenamedMaterialIsRelabelledWhereverItIsUsed)
{
    Rename("黑色", "墨黑");
    EXPECT_EQ(Label("路面"), "路面 [材质：墨黑]");
    EXPECT_EQ(Label("楼"), "楼 [材质：继承-墨黑]");
    EXPECT_EQ(Label("道路边坡"), "道路边坡 [材质：灰色]");
    EXPECT_EQ(Commands().ChangedTypes(), (SchemeModelPairs{{"方案A", "沥青"}}));
    EXPECT_EQ(Picture("路面"), PictureChangedType);
    // The new name is cached: a later rename of the old name finds nothing.
    Rename("黑色", "别的");
    EXPECT_EQ(Label("路面"), "路面 [材质：墨黑]");
    Rename("墨黑", "黑色");
    EXPECT_EQ(Label("楼"), "楼 [材质：继承-黑色]");
}
