// The scheme manager's commands on a tree of plain records: host calls, labels, messages and the
// notices to the other windows.
#include <gtest/gtest.h>

#include "SchemeFakes.h"
#include "SchemeResources.h"
#include "frame/ModuleState.h"
#include "platform/GbkText.h"
#include "support/SceneHostScope.h"

namespace {
using Strings = std::vector<std::string>;

// Tests fill the fake host's records, call Open() to load them into state and tree, then drive
// commands. Outcomes are read from four places: host calls, tree nodes, state's copy of the
// records, and what ui recorded. Label edits take two steps: a command opens the edit, and Type()
// ends it.
class SchemeCommandsTest : public ::testing::Test, public SchemeLogicFixture {
protected:
    // Host operations that change something, with their arguments.
    Strings Changes() const
    {
        Strings out;
        // The three names skipped are reads. Tests compare the remaining list exactly, so order
        // and number of changes count as well, and another read operation would have to be skipped
        // here too.
        for (const HostCall& c : host.calls)
            if (c.op != "GetUsedSchemeModels" && c.op != "GetMaterialLibrary" && c.op != "GetMaterialSchemes")
                out.push_back(c.Text());
        return out;
    }
    // A change the scene has not had yet: a dropped material, without automatic update.
    void MakeSceneDirty()
    {
        // With automatic update on, the drop below would go straight on to UpdateScene and clear
        // the flag again. A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_FALSE(state.m_settings.m_bAutoReloadScene);
        SchemeItem lawn = FakeSchemeTree::I(tree.Model("A", "绿化"));
        // Picks a material that differs from the bound one, because dropping the same one changes
        // nothing. 绿化 starts with 2, so a first call drops 3 and a second call in the same test
        // drops 2 again.
        ASSERT_TRUE(commands.ApplyDroppedMaterial(lawn, tree.Data(lawn) == 3 ? 2 : 3));
        ASSERT_TRUE(state.m_bSceneDirty);
        // Forgets the preparing call and its notice, so the test sees only what follows.
        host.ClearCalls();
        ui.changes.clear();
    }
    // Nodes are found by name, not by shown label, so this also works while material suffixes are
    // displayed. An unknown name gives null, which means no selection.
    void SelectScheme(const std::string& s) { tree.selected = tree.Scheme(s); }
    void SelectModel(const std::string& s, const std::string& m) { tree.selected = tree.Model(s, m); }
    // Ends the running label edit with text.
    void Type(const std::string& text)
    {
        ASSERT_NE(tree.editing, nullptr);
        // An empty text stands for an abandoned edit: a new item then keeps its proposed name, and
        // a renamed one its old name.
        commands.EndLabelEdit(FakeSchemeTree::I(tree.editing), text);
    }
    // Adds a model type to scheme and types its name; false when the command did not start.
    bool AddModelType(const std::string& scheme, const std::string& typed)
    {
        SelectScheme(scheme);
        if (!commands.AddModelType()) return false;
        Type(typed);
        return true;
    }
};

std::string Assignment(const MaterialAssignment& a)
{
    // Empty fields tell the kind of change: "A||人行道|沥青" is an added type, "A|路面||" a deleted one,
    // "A|路面|人行道|沥青" a renamed one. With both types equal, only the material changed.
    return a.scheme + "|" + a.fromType + "|" + a.toType + "|" + a.material;
}

Strings Assignments(const std::vector<MaterialAssignment>& all)
{
    Strings out;
    for (const MaterialAssignment& a : all) out.push_back(Assignment(a));
    return out;
}
}  // namespace

TEST_F(SchemeCommandsTest, BuildShowsSchemesWithMaterialIds)
{
    commands.SetDisplayMaterialNames(true);
    Open();
    EXPECT_EQ(tree.Labels(),
              (Strings{"A", "  路面[名字：沥青]", "  绿化[名字：草地]", "渲染风格(默认)", "  墙体[名字：砖墙]"}));
    // A node's data is the id of its material, found in the library by the name stored in the
    // scheme: 绿化 is bound to 草地, which has id 2.
    EXPECT_EQ(tree.Model("A", "绿化")->data, 2);
    EXPECT_EQ(tree.selected, tree.Scheme("A"));  // the first visible item
}

TEST_F(SchemeCommandsTest, BuildWithOnlyUsedTypesEndsEmptyWhenTheHostCannotTell)
{
    commands.SetDisplayUsedInScene(true);
    // Only A's 绿化 is in use, so 路面 is left out, and the default scheme disappears entirely because
    // none of its types is in use.
    host.usedSchemeModels = {{"A", "绿化"}};
    Open();
    EXPECT_EQ(tree.Labels(), (Strings{"A", "  绿化"}));
    // When the query fails, the build returns false and leaves an empty tree; the nodes of the
    // earlier build do not stay behind.
    host.Fail("GetUsedSchemeModels");
    EXPECT_FALSE(commands.BuildSchemeTree());
    EXPECT_TRUE(tree.top.empty());
}

TEST_F(SchemeCommandsTest, UniqueNamesTakeTheFirstFreeNumber)
{
    // Indexing is enough to create an empty scheme under that name.
    host.schemes["新建方案_0"];
    host.schemes["A_0"];
    host.schemes["A_1"];
    host.schemes["A"].m_modelMaterials["新建模型_0"] = "沥青";
    Open();
    // Without an item the generic base name is used; _0 is taken, so the search stops at _1.
    EXPECT_EQ(commands.MakeUniqueName(nullptr, false), "新建方案_1");
    // While a copy's name is being edited, a scheme's name is proposed from its source's.
    SelectScheme("A");
    ASSERT_TRUE(commands.CopyScheme());
    EXPECT_EQ(tree.editing->label, "A_2");
    // The unfinished copy already shows A_2 in the tree, yet A_2 is proposed again: a name still
    // being edited does not count as taken.
    EXPECT_EQ(commands.MakeUniqueName(FakeSchemeTree::I(tree.Scheme("A")), false), "A_2");
    // Type names are numbered within one scheme. A already has 新建模型_0 and gets _1, while the
    // default scheme below starts at _0. A model item stands for the scheme it belongs to.
    EXPECT_EQ(commands.MakeUniqueName(FakeSchemeTree::I(tree.Model("A", "路面")), true), "新建模型_1");
    EXPECT_EQ(commands.MakeUniqueName(FakeSchemeTree::I(tree.Scheme("渲染风格(默认)")), true), "新建模型_0");
}

TEST_F(SchemeCommandsTest, AddSchemeCreatesTheTypedNameOrTheProposedOne)
{
    // typed ends the label edit, created is the name the host must receive, and message is what
    // the user is told, empty for nothing.
    struct Case {
        std::string typed, created, message;
    } cases[] = {
        {"道路方案", "道路方案", ""},
        {"A", "新建方案_0", "方案名称不可以重命名"},  // an existing name: the proposed one is kept
        {"", "新建方案_0", ""},                       // abandoned: the proposed one is kept
    };
    for (const Case& c : cases) {
        // The rows share one host, so schemes created by earlier rows are removed; otherwise the
        // proposal would move on to 新建方案_1. The exact call list below also relies on Open()
        // starting with no recorded calls.
        host.schemes.erase("新建方案_0");
        host.schemes.erase("道路方案");
        Open();
        ui.informs.clear();
        ASSERT_TRUE(commands.AddScheme());
        EXPECT_EQ(tree.editing->label, "新建方案_0");
        Type(c.typed);
        // The single call carries the final name, so nothing is sent under the proposed name
        // before the edit has ended.
        EXPECT_EQ(Changes(), (Strings{"AddScheme(" + c.created + ", 0)"})) << c.typed;
        EXPECT_EQ(ui.informs, c.message.empty() ? Strings{} : Strings{c.message});
        EXPECT_TRUE(state.SchemeExists(c.created));
        EXPECT_EQ(tree.top.back()->label, c.created);
        EXPECT_TRUE(state.m_bSceneDirty);
        // Rename is the resting value: once an add is finished, the next label edit must not be
        // taken for another add.
        EXPECT_EQ(state.m_nSchemeEditOp, SchemeEditOp::Rename);
        EXPECT_EQ(tree.editing, nullptr);
    }
}

TEST_F(SchemeCommandsTest, RenameSchemeGuardsAndSends)
{
    Open();
    // A selected model type does not stand for its scheme here, unlike in AddModelType, so the
    // command reports that no scheme is selected.
    SelectModel("A", "路面");
    EXPECT_FALSE(commands.RenameScheme());
    SelectScheme("渲染风格(默认)");
    EXPECT_FALSE(commands.RenameScheme());
    EXPECT_EQ(ui.informs, (Strings{"没有选中的方案!", "系统默认方案，不允许修改！"}));

    // In use: asked once (at the first type in use), with an empty caption; Cancel ends it.
    host.usedSchemeModels = {{"A", "路面"}, {"A", "绿化"}};
    SelectScheme("A");
    // Answers are used up one per question, and an exhausted list means yes. That is why the
    // second RenameScheme below gets past the same question.
    ui.answers = {false};
    EXPECT_FALSE(commands.RenameScheme());
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text, "方案正在场景中使用，修改会造成场景显示改变，确认修改吗？");
    EXPECT_TRUE(ui.questions[0].emptyCaption);
    EXPECT_EQ(tree.editing, nullptr);

    ASSERT_TRUE(commands.RenameScheme());
    Type("B");
    EXPECT_EQ(Changes(), (Strings{"RenameScheme(A, B, 0)"}));
    ASSERT_TRUE(state.SchemeExists("B"));
    EXPECT_FALSE(state.SchemeExists("A"));
    // The record moves to the new key with both of its types, and m_strText takes the new name
    // too. No type is sent to the host again.
    EXPECT_EQ(state.m_schemes.at("B").m_strText, "B");
    EXPECT_EQ(state.m_schemes.at("B").m_modelMaterials.size(), 2u);

    // The copy knows the scheme under its new name at once.
    host.ClearCalls();
    ASSERT_TRUE(AddModelType("B", "新类型"));
    EXPECT_EQ(Changes(), (Strings{"AddSchemeModel(B, 新类型, 1, 0)"}));
}

TEST_F(SchemeCommandsTest, RenameSchemeToItsOwnOrAnotherNameSendsNothing)
{
    Open();
    struct Case {
        std::string typed;
        Strings messages;
    } cases[] = {{"A", {}}, {"", {}}, {"渲染风格(默认)", {"方案名称不可以重命名"}}};
    for (const Case& c : cases) {
        ui.informs.clear();
        host.ClearCalls();
        SelectScheme("A");
        ASSERT_TRUE(commands.RenameScheme());
        Type(c.typed);
        EXPECT_EQ(Changes(), Strings{}) << c.typed;
        EXPECT_EQ(ui.informs, c.messages);
        EXPECT_EQ(tree.Scheme("A")->label, "A");
        EXPECT_FALSE(state.m_bSceneDirty);
    }
}

TEST_F(SchemeCommandsTest, CopySchemeProposesTheNextFreeNameAndCopiesEveryType)
{
    // With A_0 and A_1 taken, the copy of A is proposed as A_2.
    host.schemes["A_0"];
    host.schemes["A_1"];
    commands.SetDisplayMaterialNames(true);
    Open();
    SelectScheme("A");
    ASSERT_TRUE(commands.CopyScheme());
    FakeNode* copy = tree.editing;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->label, "A_2");
    // The copied node already has its types, with labels and material ids, while its name is still
    // being edited.
    ASSERT_EQ(copy->children.size(), 2u);
    EXPECT_EQ(copy->children[1]->label, "绿化[名字：草地]");
    EXPECT_EQ(copy->children[1]->data, 2);
    Type("");
    // The scheme is sent before its types, since they are added to it by name. Abandoning the edit
    // does not cancel the copy; it goes out under the proposed name.
    EXPECT_EQ(Changes(), (Strings{"AddScheme(A_2, 0)", "AddSchemeModel(A_2, 路面, 1, 0)",
                                  "AddSchemeModel(A_2, 绿化, 2, 0)"}));
    // There is one notice for each copied type and none for the scheme itself. The empty second
    // field marks them as additions.
    EXPECT_EQ(Assignments(ui.changes), (Strings{"A_2||路面|沥青", "A_2||绿化|草地"}));
    EXPECT_EQ(state.m_schemes.at("A_2").m_modelMaterials, state.m_schemes.at("A").m_modelMaterials);
    // Unlike a renamed scheme, a copy has no text of its own in its record.
    EXPECT_EQ(state.m_schemes.at("A_2").m_strText, "");
}

TEST_F(SchemeCommandsTest, DeleteSchemeAsksAndRemovesEveryType)
{
    Open();
    SelectScheme("渲染风格(默认)");
    EXPECT_FALSE(commands.DeleteScheme());
    EXPECT_EQ(ui.informs, (Strings{"系统默认方案，不允许删除！"}));

    SelectScheme("A");
    // Deleting asks even when nothing is in use; only the wording and the caption differ from the
    // question for a scheme in use.
    ui.answers = {false};
    EXPECT_FALSE(commands.DeleteScheme());
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text, "删除方案将删除方案下的所有模型，确认删除吗？");
    EXPECT_FALSE(ui.questions[0].emptyCaption);
    EXPECT_EQ(Changes(), Strings{});

    // Set after Open() and still effective: use in the scene is looked up when the command runs,
    // not remembered from loading.
    host.usedSchemeModels = {{"A", "绿化"}};
    EXPECT_TRUE(commands.DeleteScheme());
    EXPECT_EQ(ui.questions[1].text, "方案正在场景中使用，删除会造成场景显示改变，确认删除吗？");
    EXPECT_TRUE(ui.questions[1].emptyCaption);
    // Types go first and the scheme last, so a refusal on the way leaves a scheme that still holds
    // its remaining types.
    EXPECT_EQ(Changes(),
              (Strings{"DeleteSchemeModel(A, 路面, 0)", "DeleteSchemeModel(A, 绿化, 0)", "DeleteScheme(A, 0)"}));
    EXPECT_EQ(tree.Scheme("A"), nullptr);
    EXPECT_FALSE(state.SchemeExists("A"));
    EXPECT_EQ(Assignments(ui.changes), (Strings{"A|路面||", "A|绿化||"}));
}

TEST_F(SchemeCommandsTest, DeleteSchemeStopsAtTheFirstRefusedType)
{
    host.schemes["C"].m_modelMaterials = {{"t1", "沥青"}, {"t2", "沥青"}, {"t3", "沥青"}};
    Open();
    int deletes = 0;
    // The hook runs before the host decides, so the second delete itself is refused. t1 is gone by
    // then, t2 stays, and t3 is never tried; DeleteScheme is not sent either.
    host.hooks["DeleteSchemeModel"] = [&] {
        if (++deletes == 2) host.Fail("DeleteSchemeModel");
    };
    SelectScheme("C");
    EXPECT_FALSE(commands.DeleteScheme());
    EXPECT_EQ(Changes(), (Strings{"DeleteSchemeModel(C, t1, 0)", "DeleteSchemeModel(C, t2, 0)"}));
    ASSERT_NE(tree.Scheme("C"), nullptr);
    // Tree, state and host must agree on the two remaining types without a reload, as t1 was
    // removed from each of them when its own delete succeeded.
    EXPECT_EQ(tree.Labels(), (Strings{"A", "  路面", "  绿化", "C", "  t2", "  t3", "渲染风格(默认)", "  墙体"}));
    EXPECT_EQ(state.m_schemes.at("C").m_modelMaterials.size(), 2u);
    EXPECT_EQ(host.schemes["C"].m_modelMaterials.size(), 2u);
}

TEST_F(SchemeCommandsTest, AddModelTypeGetsTheFirstMaterialOfTheLibrary)
{
    Open();
    tree.selected = nullptr;
    EXPECT_FALSE(commands.AddModelType());
    EXPECT_EQ(ui.informs, (Strings{"没有选中的项，无法添加到某个方案中！"}));

    // With a model type selected, the new type becomes its sibling in the same scheme.
    SelectModel("A", "路面");
    ASSERT_TRUE(commands.AddModelType());
    EXPECT_EQ(tree.editing->parent, tree.Scheme("A"));
    EXPECT_EQ(tree.editing->label, "新建模型_0");
    // No material is bound during the edit. The id of the first library entry, here 1, is used
    // only when the add is sent.
    EXPECT_EQ(tree.editing->data, 0);
    Type("人行道");
    EXPECT_EQ(Changes(), (Strings{"AddSchemeModel(A, 人行道, 1, 0)"}));
    EXPECT_EQ(state.m_schemes.at("A").m_modelMaterials.at("人行道"), "沥青");
    EXPECT_EQ(Assignments(ui.changes), (Strings{"A||人行道|沥青"}));
    EXPECT_EQ(ui.reloadsOther, 1);

    // An empty library: no material (-1). A name taken in the scheme: the proposed one.
    host.library.clear();
    host.ClearCalls();
    ui.informs.clear();
    // 路面 exists in A, so the proposal is used. It is 新建模型_0 again because the earlier proposal
    // gave way to the typed 人行道.
    ASSERT_TRUE(AddModelType("A", "路面"));
    EXPECT_EQ(ui.informs, (Strings{"命名出错，模型名称已经存在"}));
    EXPECT_EQ(Changes(), (Strings{"AddSchemeModel(A, 新建模型_0, -1, 0)"}));

    // The same name in another scheme is free.
    host.ClearCalls();
    ASSERT_TRUE(AddModelType("渲染风格(默认)", "路面"));
    EXPECT_EQ(Changes(), (Strings{"AddSchemeModel(渲染风格(默认), 路面, -1, 0)"}));
}

TEST_F(SchemeCommandsTest, RenameModelTypeToItsOwnNameSendsNothingAndRestoresTheSuffix)
{
    // Both settings are run because the edit removes the suffix from the label; ending it without
    // a change has to put the suffix back only where it is displayed.
    for (bool suffix : {false, true}) {
        commands.SetDisplayMaterialNames(suffix);
        Open();
        SelectModel("A", "路面");
        ASSERT_TRUE(commands.RenameModelType());
        // The edit starts with the bare name. With the suffix in it, an unchanged text would look
        // like a new name.
        EXPECT_EQ(tree.editing->label, "路面");
        Type("路面");
        EXPECT_EQ(Changes(), Strings{});
        EXPECT_EQ(tree.Model("A", "路面")->label, suffix ? "路面[名字：沥青]" : "路面");
    }
}

TEST_F(SchemeCommandsTest, RenameModelTypeSendsDeleteThenAdd)
{
    commands.SetDisplayMaterialNames(true);
    Open();
    SelectModel("A", "路面");
    ASSERT_TRUE(commands.RenameModelType());
    Type("绿化");
    EXPECT_EQ(ui.informs, (Strings{"命名出错，模型名称已经存在"}));
    EXPECT_EQ(Changes(), Strings{});

    SelectModel("A", "路面");
    ASSERT_TRUE(commands.RenameModelType());
    Type("人行道");
    // A rename of a type is sent as a delete and an add, with the material id carried over: 路面 had
    // 1, so 人行道 gets 1.
    EXPECT_EQ(Changes(), (Strings{"DeleteSchemeModel(A, 路面, 0)", "AddSchemeModel(A, 人行道, 1, 0)"}));
    ASSERT_NE(tree.Model("A", "人行道"), nullptr);
    EXPECT_EQ(tree.Model("A", "人行道")->label, "人行道[名字：沥青]");
    // Other windows get one notice with the old and the new name, not a deletion followed by an
    // addition.
    EXPECT_EQ(Assignments(ui.changes), (Strings{"A|路面|人行道|沥青"}));
    EXPECT_FALSE(state.ModelTypeExists("A", "路面"));
}

TEST_F(SchemeCommandsTest, RenameModelTypeRefusedHalfWayLosesNothing)
{
    Open();
    int adds = 0;
    // Refuses the first add, which is the new name, and lets the second through. The command uses
    // that second add to put 路面 back with its old material after the delete had already happened.
    host.hooks["AddSchemeModel"] = [&] {
        if (++adds == 1) host.Fail("AddSchemeModel");
        else host.Heal("AddSchemeModel");
    };
    SelectModel("A", "路面");
    ASSERT_TRUE(commands.RenameModelType());
    Type("人行道");
    EXPECT_EQ(Changes(), (Strings{"DeleteSchemeModel(A, 路面, 0)", "AddSchemeModel(A, 人行道, 1, 0)",
                                  "AddSchemeModel(A, 路面, 1, 0)"}));
    EXPECT_EQ(host.schemes["A"].m_modelMaterials["路面"], "沥青");
    // The host ends up where it started, so the other windows are told nothing.
    EXPECT_TRUE(ui.changes.empty());
    // The tree shows the host's state again after a reload.
    commands.ReloadSchemes();
    EXPECT_EQ(tree.Labels(), (Strings{"A", "  路面", "  绿化", "渲染风格(默认)", "  墙体"}));
}

TEST_F(SchemeCommandsTest, ChooseMaterialChangesOnlyForAnotherMaterial)
{
    commands.SetDisplayMaterialNames(true);
    Open();
    // Neither -1, which is no material, nor 1, the material already bound, counts as a change.
    for (int picked : {-1, 1}) {
        SelectModel("A", "路面");
        ui.picked = picked;
        EXPECT_FALSE(commands.ChooseMaterial());
        // The picker is opened with the type's present material preselected.
        EXPECT_EQ(state.m_nPreselectId, 1);
    }
    EXPECT_EQ(Changes(), Strings{});

    SelectModel("A", "路面");
    ui.picked = 3;
    // A reload during the picker's nested loop rebuilds the tree; the command goes on by name.
    ui.duringModal = [&] { commands.ReloadSchemes(); };
    EXPECT_TRUE(commands.ChooseMaterial());
    EXPECT_EQ(Changes(), (Strings{"SetSchemeModelMaterial(A, 路面, 3, 0)"}));
    // The node is looked up afresh, because the reload during the picker replaced the one selected
    // before.
    EXPECT_EQ(tree.Model("A", "路面")->data, 3);
    EXPECT_EQ(tree.Model("A", "路面")->label, "路面[名字：砖墙]");
    EXPECT_EQ(Assignments(ui.changes), (Strings{"A|路面|路面|砖墙"}));
    EXPECT_EQ(state.m_schemes.at("A").m_modelMaterials.at("路面"), "砖墙");
}

TEST_F(SchemeCommandsTest, ModelChangeAsksWhenInUseAndNeedsAModelType)
{
    Open();
    SelectScheme("A");
    EXPECT_FALSE(commands.RenameModelType());
    EXPECT_EQ(ui.informs, (Strings{"没有选中的模型！"}));
    host.usedSchemeModels = {{"A", "路面"}};
    SelectModel("A", "路面");
    // The question comes before the label edit, so Cancel leaves no edit open.
    ui.answers = {false};
    EXPECT_FALSE(commands.RenameModelType());
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text, "模型正在场景中使用，修改会造成场景显示改变，确认修改吗？");
    EXPECT_TRUE(ui.questions[0].emptyCaption);
    EXPECT_EQ(tree.editing, nullptr);
}

TEST_F(SchemeCommandsTest, EditMaterialNotifiesOnlyWhenTheRecordChanged)
{
    // Binds a type of another scheme to the same material, to show that relabelling reaches beyond
    // the selected scheme.
    host.schemes["渲染风格(默认)"].m_modelMaterials["路灯"] = "沥青";
    commands.SetDisplayMaterialNames(true);
    Open();
    SelectModel("A", "路面");
    // The editor hands back the record unchanged. It was opened, as editedIds shows, but the
    // command returns false and sends no notice.
    ui.editorResult = host.library[0];
    EXPECT_FALSE(commands.EditMaterial());
    EXPECT_EQ(ui.editedIds, (std::vector<int>{1}));
    EXPECT_TRUE(ui.changes.empty());

    ui.editorResult.m_strName = "新沥青";
    host.ClearCalls();
    EXPECT_TRUE(commands.EditMaterial());
    // Only the selected type is reported, although 路灯 uses the material as well; its label is
    // checked further down.
    EXPECT_EQ(Assignments(ui.changes), (Strings{"A|路面|路面|新沥青"}));
    EXPECT_EQ(ui.reloadsOther, 1);
    EXPECT_EQ(ui.reloadsMaterialList, 1);
    EXPECT_EQ(host.Count("GetMaterialSchemes"), 1);
    EXPECT_TRUE(state.m_bSceneDirty);
    // Every model type bound to the material shows its new name.
    EXPECT_EQ(tree.Model("A", "路面")->label, "路面[名字：新沥青]");
    EXPECT_EQ(tree.Model("渲染风格(默认)", "路灯")->label, "路灯[名字：新沥青]");
    EXPECT_EQ(tree.Model("A", "绿化")->label, "绿化[名字：草地]");
}

TEST_F(SchemeCommandsTest, EditMaterialOfAModelTypeWithoutMaterialIsRefused)
{
    // The bound name matches no library entry, so there is no id to edit, and the command refuses
    // before the editor opens.
    host.schemes["A"].m_modelMaterials["路面"] = "不在库里";
    Open();
    SelectModel("A", "路面");
    EXPECT_FALSE(commands.EditMaterial());
    EXPECT_TRUE(ui.editedIds.empty());
    EXPECT_EQ(ui.informs, (Strings{"没有材质，无法进行设置"}));
}

TEST_F(SchemeCommandsTest, DeleteModelType)
{
    Open();
    tree.selected = nullptr;
    EXPECT_FALSE(commands.DeleteModelType());
    EXPECT_EQ(ui.informs, (Strings{"没有选中的项！"}));

    host.usedSchemeModels = {{"A", "路面"}};
    SelectModel("A", "路面");
    // Cancel for the first attempt, yes for the second, which the host then refuses. The third
    // attempt finds no answers left, which counts as yes.
    ui.answers = {false, true};
    EXPECT_FALSE(commands.DeleteModelType());
    EXPECT_EQ(Changes(), Strings{});
    host.Fail("DeleteSchemeModel");
    EXPECT_FALSE(commands.DeleteModelType());
    EXPECT_NE(tree.Model("A", "路面"), nullptr);  // refused: the item stays
    host.Heal("DeleteSchemeModel");
    SelectModel("A", "路面");
    EXPECT_TRUE(commands.DeleteModelType());
    EXPECT_EQ(ui.questions[0].text, "模型正在场景中使用，删除会造成场景显示改变，确认修改吗？");
    EXPECT_TRUE(ui.questions[0].emptyCaption);
    EXPECT_EQ(tree.Model("A", "路面"), nullptr);
    EXPECT_FALSE(state.ModelTypeExists("A", "路面"));
    EXPECT_EQ(Assignments(ui.changes), (Strings{"A|路面||"}));
}

TEST_F(SchemeCommandsTest, DeleteModelTypeWithASchemeSelectedEmptiesTheSchemeAfterAsking)
{
    host.schemes["空"];
    Open();
    // An empty scheme has no types to delete, so the command reports a missing model instead of
    // asking.
    SelectScheme("空");
    EXPECT_FALSE(commands.DeleteModelType());
    EXPECT_EQ(ui.informs, (Strings{"没有选中的模型！"}));

    SelectScheme("A");
    ui.answers = {false};
    EXPECT_FALSE(commands.DeleteModelType());
    EXPECT_EQ(Changes(), Strings{});
    ASSERT_TRUE(commands.DeleteModelType());
    EXPECT_EQ(ui.questions[1].text, "删除方案下的所有模型材质类型，确认删除吗？");
    // The scheme itself is kept: its types are deleted one by one, and no DeleteScheme follows.
    EXPECT_EQ(Changes(), (Strings{"DeleteSchemeModel(A, 路面, 0)", "DeleteSchemeModel(A, 绿化, 0)"}));
    ASSERT_NE(tree.Scheme("A"), nullptr);
    EXPECT_TRUE(tree.Scheme("A")->children.empty());
    EXPECT_TRUE(state.SchemeExists("A"));

    // In use: the question about the scene, empty caption.
    host.schemes["A"].m_modelMaterials["x"] = "沥青";
    host.usedSchemeModels = {{"A", "x"}};
    Open();
    SelectScheme("A");
    ui.answers = {false};
    commands.DeleteModelType();
    EXPECT_EQ(ui.questions.back().text, "模型正在场景中使用，删除会造成场景显示改变，确认修改吗？");
    EXPECT_TRUE(ui.questions.back().emptyCaption);
}

TEST_F(SchemeCommandsTest, DroppedMaterial)
{
    Open();
    // The result tells whether the drop landed on a model type, not whether anything changed: a
    // scheme or null gives false, while an equal material or a cancelled question below still
    // gives true.
    EXPECT_FALSE(commands.ApplyDroppedMaterial(FakeSchemeTree::I(tree.Scheme("A")), 2));
    EXPECT_FALSE(commands.ApplyDroppedMaterial(nullptr, 2));
    SchemeItem road = FakeSchemeTree::I(tree.Model("A", "路面"));
    EXPECT_TRUE(commands.ApplyDroppedMaterial(road, 1));
    // A drop without a material is answered like one of the material already applied.
    EXPECT_TRUE(commands.ApplyDroppedMaterial(road, -1));
    EXPECT_EQ(ui.informs, (Strings{"没有选中的模型！", "没有选中的模型！", "节点已经应用了此材质！",
                                   "节点已经应用了此材质！"}));
    host.usedSchemeModels = {{"A", "路面"}};
    ui.answers = {false};
    EXPECT_TRUE(commands.ApplyDroppedMaterial(road, 2));
    EXPECT_EQ(Changes(), Strings{});
    EXPECT_EQ(tree.Model("A", "路面")->data, 1);
    EXPECT_TRUE(commands.ApplyDroppedMaterial(road, 2));
    EXPECT_EQ(Changes(), (Strings{"SetSchemeModelMaterial(A, 路面, 2, 0)"}));
    EXPECT_EQ(Assignments(ui.changes), (Strings{"A|路面|路面|草地"}));
}

TEST_F(SchemeCommandsTest, SceneUpdateStepFollowsAutomaticUpdate)
{
    Open();
    MakeSceneDirty();
    // Switching automatic update on sends nothing by itself. The next change brings a single
    // UpdateScene after it, which also covers the earlier pending one.
    commands.SetAutoReloadScene(true);
    EXPECT_TRUE(commands.ApplyDroppedMaterial(FakeSchemeTree::I(tree.Model("A", "路面")), 2));
    EXPECT_EQ(Changes(), (Strings{"SetSchemeModelMaterial(A, 路面, 2, 0)", "UpdateScene(0)"}));
    EXPECT_FALSE(state.m_bSceneDirty);
}

TEST_F(SchemeCommandsTest, UpdateSceneFromMenuBarClearsEvenWhenRefused)
{
    Open();
    MakeSceneDirty();
    host.Fail("UpdateScene");
    // The context menu's command keeps the flag when the host refuses, so the update stays
    // pending. The menu bar's command clears it regardless, though both send the same call.
    commands.RunCommand(ID_SCHEMECTX_UPDATE_SCENE);
    EXPECT_TRUE(state.m_bSceneDirty);
    commands.RunCommand(ID_SCHEME_UPDATE_SCENE);
    EXPECT_FALSE(state.m_bSceneDirty);
    EXPECT_EQ(Changes(), (Strings{"UpdateScene(0)", "UpdateScene(0)"}));
    host.Heal("UpdateScene");
    // The earlier run left the flag cleared, so it is set again to show that the context menu's
    // command clears it on success.
    MakeSceneDirty();
    commands.RunCommand(ID_SCHEMECTX_UPDATE_SCENE);
    EXPECT_FALSE(state.m_bSceneDirty);
}

TEST_F(SchemeCommandsTest, WithoutAHostNothingHappens)
{
    // Loaded while the host was still there, so a scheme can be selected and the refusals come
    // from the missing host, not from an empty tree.
    Open();
    hostHandle.Set(nullptr);
    SelectScheme("A");
    for (int id : std::initializer_list<int>{ID_SCHEME_ADD, ID_SCHEME_RENAME, ID_SCHEME_COPY, ID_SCHEME_DELETE,
                                             ID_SCHEME_MODEL_RENAME, ID_SCHEME_MODEL_ADD, ID_SCHEME_MODEL_DELETE,
                                             ID_SCHEME_MODEL_MATERIAL, ID_SCHEME_MODEL_EDIT_MATERIAL,
                                             ID_SCHEME_UPDATE_SCENE, ID_SCHEMECTX_UPDATE_SCENE})
        EXPECT_FALSE(commands.RunCommand(id)) << id;
    EXPECT_TRUE(ui.informs.empty());
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(tree.editing, nullptr);
    // The raw list is checked instead of Changes(), so not even a read may have gone out.
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(SchemeCommandsTest, HostRefusalsLeaveTheHostStateForTheNextReload)
{
    Open();
    host.Fail("AddScheme");
    // Still starts, because the host is first asked when the edit ends.
    ASSERT_TRUE(commands.AddScheme());
    Type("新方案");
    EXPECT_FALSE(state.SchemeExists("新方案"));
    EXPECT_TRUE(ui.informs.empty());  // refusals are silent
    host.Fail("RenameScheme");
    SelectScheme("A");
    ASSERT_TRUE(commands.RenameScheme());
    Type("B");
    EXPECT_TRUE(state.SchemeExists("A"));
    // The reload reads the host's records again, and neither 新方案 nor B is among them.
    commands.ReloadSchemes();
    EXPECT_EQ(tree.Labels(), (Strings{"A", "  路面", "  绿化", "渲染风格(默认)", "  墙体"}));
}

// Names the user types or the host hands over that are odd: brackets, bytes that are not GBK,
// great length. Commands act on the exact name.
TEST_F(SchemeCommandsTest, OddNamesAreHandledExactly)
{
    // The second escape ends at n, which is no hex digit; a letter from a to f in that place would
    // become part of the escape.
    const std::string notGbk = "bad\xFF\x80name";
    const std::string longName(5000, 'x');
    host.schemes[notGbk].m_modelMaterials["t"] = "沥青";
    host.schemes["A"].m_modelMaterials["a[b"] = "x[1]";
    host.library.push_back(Material(4, "x[1]"));
    host.schemes[longName];
    commands.SetDisplayMaterialNames(true);
    Open();

    // An unchanged edit of a name GBK cannot show is no rename.
    SelectScheme(notGbk);
    ASSERT_TRUE(commands.RenameScheme());
    // This is the text after a trip through the conversion, where the odd bytes may not survive.
    // It has to be recognised as the unchanged name.
    Type(ToGbk(FromGbk(notGbk)));
    EXPECT_EQ(Changes(), Strings{});
    SelectModel(notGbk, "t");
    ui.picked = 2;
    EXPECT_TRUE(commands.ChooseMaterial());
    // The host gets the original bytes, not the converted form, or it would not find the scheme.
    EXPECT_EQ(Changes(), (Strings{"SetSchemeModelMaterial(" + notGbk + ", t, 2, 0)"}));

    // Brackets in the model type and in its material's name.
    host.ClearCalls();
    EXPECT_EQ(tree.Model("A", "a[b")->label, "a[b[名字：x[1]]");
    EXPECT_EQ(tree.Model("A", "a[b")->data, 4);
    SelectModel("A", "a[b");
    ASSERT_TRUE(commands.RenameModelType());
    // The bare name cannot be had by cutting the label at a bracket: the first one would leave
    // "a", the last one "a[b[名字：x".
    EXPECT_EQ(tree.editing->label, "a[b");
    Type("c[");
    EXPECT_EQ(Changes(), (Strings{"DeleteSchemeModel(A, a[b, 0)", "AddSchemeModel(A, c[, 4, 0)"}));
    EXPECT_EQ(tree.Model("A", "c[")->label, "c[[名字：x[1]]");

    // 5,000 characters: copied and renamed whole.
    host.ClearCalls();
    SelectScheme(longName);
    ASSERT_TRUE(commands.CopyScheme());
    Type("");
    // The scheme has no types, so the copy is a single call, with the suffix added after all 5,000
    // characters.
    EXPECT_EQ(Changes(), (Strings{"AddScheme(" + longName + "_0, 0)"}));
    host.ClearCalls();
    SelectScheme(longName);
    ASSERT_TRUE(commands.RenameScheme());
    Type(longName + "y");
    EXPECT_EQ(Changes(), (Strings{"RenameScheme(" + longName + ", " + longName + "y, 0)"}));
}

TEST_F(SchemeCommandsTest, PickerAddsTheTypeToTheNodesSchemeEvenWhenNotShown)
{
    host.schemes["B"];
    commands.EnterPickerMode(nullptr, {{"A", "路面"}});  // shows the material suffixes
    Open();
    // Only the listed type and its scheme are shown. 绿化, the empty scheme B and the default scheme
    // are hidden.
    EXPECT_EQ(tree.Labels(), (Strings{"A", "  路面[名字：沥青]"}));
    commands.AddTypeForPicker("新类型", "B");
    EXPECT_EQ(Changes(), (Strings{"AddSchemeModel(B, 新类型, 1, 0)"}));
    // The new type appears although it was not in the list given to EnterPickerMode, and brings
    // its scheme with it. 绿化 and the default scheme stay hidden.
    EXPECT_EQ(tree.Labels(), (Strings{"A", "  路面[名字：沥青]", "B", "  新类型[名字：沥青]"}));
    EXPECT_EQ(tree.selected, tree.Model("B", "新类型"));
    EXPECT_EQ(Assignments(ui.changes), (Strings{"B||新类型|沥青"}));

    // Without the node's scheme: the first scheme shown. A type already known: only selected.
    host.ClearCalls();
    commands.AddTypeForPicker("另一类型", "");
    EXPECT_EQ(Changes(), (Strings{"AddSchemeModel(A, 另一类型, 1, 0)"}));
    host.ClearCalls();
    commands.AddTypeForPicker("路面", "A");
    EXPECT_EQ(Changes(), Strings{});
    EXPECT_EQ(tree.selected, tree.Model("A", "路面"));
}
