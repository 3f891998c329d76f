// The material manager's commands on a list of plain records: host calls, the list's items and
// pictures, the texts asked, the files of the texture folder.
#include <gtest/gtest.h>

#include "MaterialFakes.h"

namespace {
using Strings = std::vector<std::string>;

// Drives the commands through the fixture's fakes: host records calls and can be made to fail, ui
// holds the messages and prepared answers, list holds rows and selection. Tests with a table of
// cases mostly make a fresh fixture per row, so that no state carries over.
class MaterialCommandsTest : public ::testing::Test, public MaterialLogicFixture {
protected:
    // Three materials, each with a file of its own.
    void ThreeMaterials()
    {
        // The file is written before the material that names it is added. ids takes the ids in
        // library order, so ids[1] belongs to B and to row 1.
        for (const char* n : {"A", "B", "C"}) ids.push_back(AddMaterial(n, WriteName(n)));
        Open();
    }
    std::string WriteName(const std::string& n)
    {
        WriteFile(n + ".png");
        return n + ".png";
    }
    // An editor that stores the record it was prepared with (renamed when a name is given).
    void EditorStores(const std::string& name = std::string())
    {
        // Stands in for the editor dialog. Store in the host first, then report through
        // request.stored, then return: a commands object that reads the library again when told
        // must already find the new record there.
        ui.editor = [this, name](const MaterialEditorRequest& request, MaterialRecord& record) {
            if (!name.empty()) record.m_strName = name;
            if (request.mode == MaterialModify) host.UpdateMaterial(&record, 0);
            else host.AddMaterial(&record, &record.m_nId, 0);
            // On adding, the host has written the new id into record by now, so the commands learn
            // the id with the record.
            request.stored(record);
            return MaterialEditorResult{true, record, false};
        };
    }
    // The edit menu's command for mode.
    bool RunEdit(MaterialEditMode mode)
    {
        switch (mode) {
        case MaterialAdd: return commands.AddMaterial();
        case MaterialCopy: return commands.CopyMaterial();
        case MaterialModify: return commands.ModifyMaterial();
        case MaterialDelete: return commands.DeleteMaterial();
        }
        // Reached only for a mode outside the four above.
        return false;
    }
    // Ids of A, B and C in library order, filled by ThreeMaterials and empty otherwise.
    std::vector<int> ids;
};
}  // namespace

// Covers none and two selected items for the three commands that work on one material. Adding runs
// with either selection.
TEST_F(MaterialCommandsTest, CopyModifyDeleteNeedExactlyOneSelectedItemAddNeedsNone)
{
    ThreeMaterials();
    struct Case {
        MaterialEditMode mode;
        std::vector<int> selected;
        const char* text;  // null: the command runs
    } cases[] = {
        {MaterialCopy, {}, "当前没有选中的项"},
        {MaterialCopy, {0, 1}, "只能选择一项"},
        {MaterialModify, {}, "当前没有选中的项"},
        {MaterialModify, {1, 2}, "只能选择一项"},
        {MaterialDelete, {}, "当前没有选中的项"},
        {MaterialDelete, {0, 2}, "只能选择一项"},
        {MaterialAdd, {}, nullptr},
        {MaterialAdd, {0, 1}, nullptr},
    };
    for (const Case& c : cases) {
        // The rows share one fixture, so the records of the previous row have to go, or the size
        // checks below would count them too.
        ui.messages.clear();
        ui.editorRequests.clear();
        list.selected = c.selected;
        RunEdit(c.mode);
        if (c.text) {
            ASSERT_EQ(ui.messages.size(), 1u) << c.mode;
            EXPECT_EQ(ui.messages[0].text, c.text);
            EXPECT_EQ(ui.messages[0].caption, MessageCaption::Qor);
            EXPECT_EQ(ui.messages[0].buttons, MessageButtons::OkCancel);
            EXPECT_TRUE(ui.editorRequests.empty());
        } else {
            EXPECT_TRUE(ui.messages.empty()) << c.mode;
            ASSERT_EQ(ui.editorRequests.size(), 1u);
            // -1 stands for no list item: a new material has no row yet.
            EXPECT_EQ(ui.editorRequests[0].item, -1);
        }
    }
    // Neither of the two delete rows may get as far as the host.
    EXPECT_EQ(host.Count("DeleteMaterial"), 0);
}

// The proposed name takes the first free number. 新建材质_0 is taken, so adding proposes 新建材质_1;
// Brick_0 is taken, so copying Brick proposes Brick_1. Modifying keeps the name.
TEST_F(MaterialCommandsTest, TheEditorStartsFromAProposedNameOrTheSelectedMaterial)
{
    AddMaterial("新建材质_0");
    AddMaterial("Brick", "brick.png");
    AddMaterial("Brick_0");
    Open();
    std::vector<std::string> names;
    ui.editor = [&](const MaterialEditorRequest&, MaterialRecord& record) {
        names.push_back(record.m_strName + "|" + record.m_strTexture);
        // An empty result means nothing was stored, so the library is the same for the next
        // command and the proposals do not influence one another.
        return MaterialEditorResult{};
    };
    commands.AddMaterial();
    list.selected = {1};
    commands.CopyMaterial();
    commands.ModifyMaterial();
    EXPECT_EQ(names, (Strings{"新建材质_1|", "Brick_1|brick.png", "Brick|brick.png"}));
    // The mode of the last command remains readable after its editor has closed.
    EXPECT_EQ(commands.EditMode(), MaterialModify);
}

TEST_F(MaterialCommandsTest, AStoredNewMaterialGetsItsOwnItemAndPicture)
{
    ThreeMaterials();
    EditorStores("D");
    commands.AddMaterial();
    EXPECT_EQ(list.Names(), (Strings{"A", "B", "C", "D"}));
    ASSERT_EQ(commands.Library().size(), 4u);
    // A row's picture is identified by the material's id, so the new row must carry the id the
    // host gave on adding.
    EXPECT_EQ(list.ImagesOfRows().back(), commands.Library().back().m_nId);
    EXPECT_EQ(list.repaints, 1);
    // Nothing in the scene uses the new material, so the scene is not behind.
    EXPECT_FALSE(commands.SceneDirty());
}

// A change to a used material leaves the scene dirty, unless automatic update brings the scene up
// to date at once. An unused one does neither.
TEST_F(MaterialCommandsTest, AModifiedMaterialIsRedrawnFromItsFileAndMarksAUsingSceneBehind)
{
    ThreeMaterials();
    struct Case {
        bool used, autoReload;
        bool dirty;
        int updates;
    } cases[] = {{false, false, false, 0}, {true, false, true, 0}, {true, true, false, 2}};
    for (const Case& c : cases) {
        MaterialLogicFixture f;
        const int id = f.AddMaterial("Wall", "wall.png");
        f.Open();
        f.commands.SetAutoReload(c.autoReload);
        // The used name is the one after the rename: the scene is compared with the record as
        // stored, not with the name the edit began with.
        f.host.usedMaterialNames = {c.used ? "Wall2" : "Other"};
        f.list.selected = {0};
        f.ui.editor = [&f](const MaterialEditorRequest& request, MaterialRecord& record) {
            record.m_strName = "Wall2";
            f.host.UpdateMaterial(&record, 0);
            request.stored(record);
            return MaterialEditorResult{true, record, false};
        };
        f.commands.ModifyMaterial();
        EXPECT_EQ(f.list.Names(), Strings{"Wall2"});
        // Redrawn from the full path in the texture folder, and just once.
        EXPECT_EQ(f.list.redrawn, Strings{f.host.textureFolder + "/wall.png"});
        EXPECT_EQ(f.commands.Library().at(0).m_strName, "Wall2");  // read again from the host
        // A rename keeps the id; it is the same material under another name.
        EXPECT_EQ(f.commands.Library().at(0).m_nId, id);
        EXPECT_EQ(f.commands.SceneDirty(), c.dirty) << c.used << c.autoReload;
        // With automatic update the scene is updated on storing and again for the using scene.
        EXPECT_EQ(f.host.Count("UpdateScene"), c.updates) << c.used << c.autoReload;
    }
}

TEST_F(MaterialCommandsTest, AnEditorLeftWithoutStoringChangesNothing)
{
    ThreeMaterials();
    // A is in use, so a stored change would have made the scene dirty. That it stays clean shows
    // the unstored result was respected.
    host.usedMaterialNames = {"A"};
    list.selected = {0};
    ui.editor = [](const MaterialEditorRequest&, MaterialRecord& record) {
        return MaterialEditorResult{false, record, false};
    };
    commands.ModifyMaterial();
    EXPECT_FALSE(commands.SceneDirty());
    EXPECT_EQ(list.Names(), (Strings{"A", "B", "C"}));
    EXPECT_EQ(list.repaints, 0);
}

// While the editor is open the host gains a fourth material, so the three pictures no longer match
// the library. Updating one row would leave the new material out, so the list is built again.
TEST_F(MaterialCommandsTest, AModifiedMaterialWhosePicturesNoLongerMatchTheLibraryRebuildsTheList)
{
    ThreeMaterials();
    list.selected = {1};
    ui.editor = [this](const MaterialEditorRequest& request, MaterialRecord& record) {
        AddMaterial("Added elsewhere");
        host.UpdateMaterial(&record, 0);
        request.stored(record);
        return MaterialEditorResult{true, record, false};
    };
    commands.ModifyMaterial();
    EXPECT_EQ(list.reloads, 1);
    EXPECT_EQ(list.Names(), (Strings{"A", "B", "C", "Added elsewhere"}));
}

// The check for schemes comes before the reminder: the user gets the refusal and no question, and
// neither the host nor the texture file is touched.
TEST_F(MaterialCommandsTest, AMaterialNamedByAModelTypeIsNeverDeleted)
{
    ThreeMaterials();
    // Schemes refer to materials by name, so the entry holds "B" and not an id.
    host.schemes["方案"].m_modelMaterials["路灯"] = "B";
    list.selected = {1};
    commands.DeleteMaterial();
    ASSERT_EQ(ui.Texts(), Strings{"材质被模型类型引用，无法删除此材质！"});
    EXPECT_EQ(ui.messages[0].caption, MessageCaption::Application);
    EXPECT_TRUE(ui.remindersInUse.empty());
    EXPECT_EQ(host.Count("DeleteMaterial"), 0);
    EXPECT_TRUE(FileInFolder("B.png"));
}

// Reminds(true) is the switch for materials in use, Reminds(false) the one for the others. In an
// answer the first value confirms the delete and the second turns the switch off, which takes
// effect only together with a confirmed delete.
TEST_F(MaterialCommandsTest, TheReminderAsksPerKindOfMaterialAndItsSwitchSticks)
{
    struct Case {
        bool inUse;
        bool remind;  // the switch for that kind before the delete
        DeleteReminderAnswer answer;
        bool asked, deleted, remindsAfter, dirty;
    } cases[] = {
        {false, true, {true, false, false}, true, true, true, false},
        {false, true, {true, true, false}, true, true, false, false},
        {false, true, {false, true, false}, true, false, false, false},  // cancelled, switch kept
        {false, false, {}, false, true, false, false},
        {true, true, {true, false, false}, true, true, true, true},
        {true, true, {false, false, false}, true, false, true, false},
        {true, false, {}, false, true, false, true},
    };
    for (const Case& c : cases) {
        MaterialLogicFixture f;
        f.AddMaterial("A");
        const int b = f.AddMaterial("B");
        f.Open();
        if (c.inUse) f.host.usedMaterialNames = {"B"};
        f.commands.SetReminds(c.inUse, c.remind);
        f.ui.reminderAnswers = {c.answer};
        f.list.selected = {1};
        f.commands.DeleteMaterial();
        const std::string what =
            std::to_string(c.inUse) + std::to_string(c.remind) + std::to_string(c.answer.confirmed);
        // The fake notes for each question which kind it was asked for, so an empty list means
        // that no question was asked.
        EXPECT_EQ(f.ui.remindersInUse, c.asked ? std::vector<bool>{c.inUse} : std::vector<bool>{}) << what;
        EXPECT_EQ(f.host.Count("DeleteMaterial"), c.deleted ? 1 : 0) << what;
        if (c.deleted) {
            // The host is called with the material's id, not with its row.
            EXPECT_EQ(f.host.CallsOf("DeleteMaterial")[0].args, (Strings{std::to_string(b), "0"})) << what;
        }
        EXPECT_EQ(f.list.Names(), c.deleted ? Strings{"A"} : (Strings{"A", "B"})) << what;
        EXPECT_EQ(f.commands.Reminds(c.inUse), c.remindsAfter) << what;
        EXPECT_TRUE(f.commands.Reminds(!c.inUse)) << what;  // the other kind's switch is untouched
        // Deleting makes the scene dirty only when the material was in use: a cancelled delete and
        // an unused material leave it as it was.
        EXPECT_EQ(f.commands.SceneDirty(), c.dirty) << what;
    }
}

TEST_F(MaterialCommandsTest, DeletingMovesTheLaterPicturesDownAndDeletesAFileNoOneNeeds)
{
    ThreeMaterials();
    // A second material on the same file. The file of a deleted material goes only when no
    // remaining material names it.
    AddMaterial("Shares A", "A.png");
    Open();
    list.selected = {1};
    commands.DeleteMaterial();
    EXPECT_EQ(list.Names(), (Strings{"A", "C", "Shares A"}));
    // Rows and pictures must shift together: after B is gone, row 1 shows C and has to carry C's
    // id.
    EXPECT_EQ(list.ImagesOfRows(), (std::vector<int>{ids[0], ids[2], commands.Library().back().m_nId}));
    EXPECT_EQ(commands.Library().size(), 3u);
    EXPECT_FALSE(FileInFolder("B.png"));
    // A file another material still names stays.
    list.selected = {0};
    commands.DeleteMaterial();
    EXPECT_TRUE(FileInFolder("A.png"));
    EXPECT_EQ(list.Names(), (Strings{"C", "Shares A"}));
}

// The reminder runs while the list can change beneath it. The material is therefore remembered by
// id and looked up again after the answer, since the row number may mean another material by then.
TEST_F(MaterialCommandsTest, AListRebuiltDuringTheReminderDeletesTheSameMaterialOrNothing)
{
    ThreeMaterials();
    list.selected = {2};
    // The list now starts with another material: C is found again one place further down.
    ui.duringReminder = [this] {
        host.library.insert(host.library.begin(), MaterialRecord{});
        host.library.front().m_nId = 99;
        host.library.front().m_strName = "New";
        commands.ReloadList();
    };
    commands.DeleteMaterial();
    // C moved from row 2 to row 3. Going by the old row would have deleted B.
    EXPECT_EQ(host.CallsOf("DeleteMaterial").at(0).args, (Strings{std::to_string(ids[2]), "0"}));
    EXPECT_EQ(list.Names(), (Strings{"New", "A", "B"}));
    // B is gone meanwhile: nothing is deleted.
    host.ClearCalls();
    list.selected = {2};
    ui.duringReminder = [this] {
        // C was deleted above, so the last record in the host is now B, the selected one.
        host.library.pop_back();
        commands.ReloadList();
    };
    EXPECT_FALSE(commands.DeleteMaterial());
    EXPECT_EQ(host.Count("DeleteMaterial"), 0);
    EXPECT_TRUE(FileInFolder("A.png"));
}

TEST_F(MaterialCommandsTest, AWindowGoneDuringTheReminderDeletesNothing)
{
    ThreeMaterials();
    list.selected = {0};
    // Confirmed, but the third value reports that the window has gone, and that outweighs the
    // confirmation.
    ui.reminderAnswers = {DeleteReminderAnswer{true, true, true}};
    EXPECT_FALSE(commands.DeleteMaterial());
    EXPECT_EQ(host.Count("DeleteMaterial"), 0);
    EXPECT_TRUE(FileInFolder("A.png"));
}

TEST_F(MaterialCommandsTest, WithoutATextureFolderTheMaterialIsStillDeletedAndNoFileTouched)
{
    ThreeMaterials();
    // The folder is needed only to find the file. Without it the delete in the host and the list
    // goes on, and A.png stays where it is.
    host.Fail("GetTextureFolder");
    // Switches the reminder off for materials not in use, so the delete runs without a question.
    commands.SetReminds(false, false);
    list.selected = {0};
    commands.DeleteMaterial();
    EXPECT_EQ(host.Count("DeleteMaterial"), 1);
    EXPECT_EQ(list.Names(), (Strings{"B", "C"}));
    EXPECT_TRUE(FileInFolder("A.png"));
}

// An unchanged name must not be taken for a duplicate: "A" typed on A ends quietly, while "B"
// belongs to the other material and brings the message. Either way the label returns to A.
TEST_F(MaterialCommandsTest, TheEndOfALabelEdit)
{
    struct Case {
        const char* text;
        const char* shown;    // the item's label afterwards
        const char* message;  // null: none
        int updates;          // UpdateMaterial calls
    } cases[] = {
        {"", "A", nullptr, 0},                    // empty: the old text comes back
        {"A", "A", nullptr, 0},                   // unchanged
        {"B", "A", "已经存在同名的材质名称", 0},  // taken
        {"Z", "Z", nullptr, 1},                   // renamed
    };
    for (const Case& c : cases) {
        MaterialLogicFixture f;
        const int a = f.AddMaterial("A");
        f.AddMaterial("B");
        f.Open();
        f.commands.BeginLabelEdit(0);
        f.commands.EndLabelEdit(0, a, c.text);
        EXPECT_EQ(f.list.rows[0].name, c.shown) << c.text;
        EXPECT_EQ(f.ui.Texts(), c.message ? Strings{c.message} : Strings{}) << c.text;
        EXPECT_EQ(f.host.Count("UpdateMaterial"), c.updates) << c.text;
        // The library kept by the commands follows the host: it changes with the one successful
        // update and stays at "A" otherwise.
        EXPECT_EQ(f.commands.Library()[0].m_strName, c.updates ? c.text : "A") << c.text;
    }
}

TEST_F(MaterialCommandsTest, ARenameMovesTheMaterialsFileAndAHostRefusalKeepsTheOldName)
{
    const int a = AddMaterial("Brick");
    Open();
    // This file has the material's own name, without an extension, and so it moves along when the
    // material is renamed.
    WriteFile("Brick");
    commands.BeginLabelEdit(0);
    commands.EndLabelEdit(0, a, "Stone");
    EXPECT_EQ(host.CallsOf("UpdateMaterial").at(0).args[1], "Stone");
    EXPECT_TRUE(FileInFolder("Stone"));
    EXPECT_FALSE(FileInFolder("Brick"));

    // From here on the host refuses updates. Label, library and file must then all stay at Stone,
    // the last name the host accepted.
    host.Fail("UpdateMaterial");
    commands.BeginLabelEdit(0);
    commands.EndLabelEdit(0, a, "Clay");
    EXPECT_EQ(list.Names(), Strings{"Stone"});
    EXPECT_EQ(commands.Library()[0].m_strName, "Stone");
    ASSERT_EQ(ui.Texts(), Strings{"材质名称修改失败！"});
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(FileInFolder("Stone"));
}

// The end of an edit brings both row and id. Both must still fit together, or a list rebuilt
// during the edit would give the text to the wrong material.
TEST_F(MaterialCommandsTest, AnEditEndingOnAnItemThatNoLongerShowsTheMaterialRenamesNothing)
{
    ThreeMaterials();
    commands.BeginLabelEdit(0);
    commands.EndLabelEdit(0, ids[1], "Z");  // the item shows A now, not B
    commands.EndLabelEdit(7, ids[0], "Z");  // no such item
    EXPECT_EQ(host.Count("UpdateMaterial"), 0);
    EXPECT_EQ(list.Names(), (Strings{"A", "B", "C"}));
}

TEST_F(MaterialCommandsTest, TheScenePromptAsksOnlyWhenTheSceneIsBehind)
{
    ThreeMaterials();
    commands.ScenePrompt();
    EXPECT_TRUE(ui.messages.empty());
    host.usedMaterialNames = {"A"};
    // No reminder for materials in use, so the delete below goes straight through and makes the
    // scene dirty.
    commands.SetReminds(true, false);
    list.selected = {0};
    commands.DeleteMaterial();
    ASSERT_TRUE(commands.SceneDirty());
    // Serves the first prompt only. Cancelling keeps the scene dirty, so the next prompt asks
    // again.
    ui.answers = {IDCANCEL};
    commands.ScenePrompt();
    ASSERT_EQ(ui.Texts(), Strings{"材质已经有了改动,是否更新场景!"});
    EXPECT_EQ(ui.messages[0].caption, MessageCaption::Qor);
    EXPECT_TRUE(commands.SceneDirty());
    EXPECT_EQ(host.Count("UpdateScene"), 0);
    commands.ScenePrompt();  // OK
    EXPECT_EQ(host.Count("UpdateScene"), 1);
    // The update clears the mark, and a further prompt would have nothing to ask.
    EXPECT_FALSE(commands.SceneDirty());
}

TEST_F(MaterialCommandsTest, TheInUseFilterShowsTheUsedMaterialsOrTheWholeLibrary)
{
    ThreeMaterials();
    // Named in another order than the library's on purpose: the filtered list must keep library
    // order and give A, C.
    host.usedMaterialNames = {"C", "A"};
    commands.ShowOnlyUsedMaterials(true);
    EXPECT_EQ(list.Names(), (Strings{"A", "C"}));
    EXPECT_EQ(list.ImagesOfRows(), (std::vector<int>{ids[0], ids[2]}));
    commands.ShowOnlyUsedMaterials(false);
    EXPECT_EQ(list.Names(), (Strings{"A", "B", "C"}));
    EXPECT_EQ(list.ImagesOfRows(), ids);
}

// The flags are set to the opposite of what a picker needs, so that entering picker mode has to
// change every one checked below except smallIcon.
TEST_F(MaterialCommandsTest, APickerClearsItsSwitchesAndNeverDrags)
{
    ThreeMaterials();
    MaterialManagerFlags set;
    set.autoReload = set.dragToRenderManager = set.dragToSceneManager = set.displayUsed = true;
    set.bigIcon = false;
    set.report = true;
    commands.SetFlags(set);
    EXPECT_TRUE(commands.CanStartDrag());
    commands.EnterPickerMode(MakePickRequest(nullptr, ids[1]));
    EXPECT_TRUE(commands.IsPicker());
    EXPECT_EQ(commands.PickRequest().preselectId, ids[1]);
    const MaterialManagerFlags& flags = commands.Flags();
    EXPECT_FALSE(flags.autoReload || flags.dragToRenderManager || flags.dragToSceneManager || flags.displayUsed ||
                 flags.report || flags.smallIcon);
    EXPECT_TRUE(flags.bigIcon);
    // Even a switch turned on afterwards does not bring dragging back, as picker mode itself rules
    // it out.
    commands.SetDragToSceneManager(true);
    EXPECT_FALSE(commands.CanStartDrag());
}

// Three conditions in turn: outside picker mode nothing happens, a double click that is not on a
// selected item picks nothing and leaves the picker open, and the last one picks and closes it
// once.
TEST_F(MaterialCommandsTest, APickerPicksByDoubleClickOnASelectedItem)
{
    ThreeMaterials();
    commands.PickerDoubleClick(1, true);  // not a picker: nothing
    EXPECT_EQ(ui.closes, 0);
    commands.EnterPickerMode(MaterialPickRequest{PickerOwnerKind::SceneManager, false, -1});
    commands.PickerDoubleClick(1, false);
    EXPECT_EQ(commands.PickResult().pickedId, -1);
    EXPECT_EQ(ui.closes, 0);
    commands.PickerDoubleClick(1, true);
    EXPECT_EQ(commands.PickResult().pickedId, ids[1]);
    EXPECT_EQ(ui.closes, 1);
}

// A single selected item is the pick and needs no fallback. With none or several selected, nothing
// is picked and the first material of the library becomes the fallback; an empty library leaves
// both at -1.
TEST_F(MaterialCommandsTest, APickerEndsWithTheOneSelectedItemOrTheFallback)
{
    struct Case {
        std::vector<int> selected;
        bool emptyLibrary;
        int picked, fallback;  // positions in the library, -1 for none
    } cases[] = {{{2}, false, 2, -1}, {{0, 1}, false, -1, 0}, {{}, false, -1, 0}, {{}, true, -1, -1}};
    for (const Case& c : cases) {
        MaterialLogicFixture f;
        std::vector<int> idsHere;
        if (!c.emptyLibrary)
            for (const char* n : {"A", "B", "C"}) idsHere.push_back(f.AddMaterial(n));
        f.Open();
        f.commands.EnterPickerMode(MaterialPickRequest{PickerOwnerKind::SceneManager, false, -1});
        f.list.selected = c.selected;
        f.commands.PickerClosing();
        // The table holds positions, as the ids exist only after AddMaterial; idsHere turns one
        // into the other.
        EXPECT_EQ(f.commands.PickResult().pickedId, c.picked < 0 ? -1 : idsHere[static_cast<size_t>(c.picked)]);
        EXPECT_EQ(f.commands.PickResult().fallbackId,
                  c.fallback < 0 ? -1 : idsHere[static_cast<size_t>(c.fallback)]);
    }
}

// The texts differ for no selection and for several. OK sends the user back to the list, Cancel
// settles for the fallback.
TEST_F(MaterialCommandsTest, EnterInAPickerAsksUnlessExactlyOneIsSelected)
{
    ThreeMaterials();
    commands.EnterPickerMode(MaterialPickRequest{PickerOwnerKind::SchemeManager, false, -1});
    list.selected = {};
    commands.PickerEnter();  // OK: back to the list
    list.selected = {0, 2};
    ui.answers = {IDCANCEL};
    commands.PickerEnter();  // Cancel: the first material is the fallback
    EXPECT_EQ(ui.Texts(),
              (Strings{"没有选择任何材质！是否进行返回进行选择？", "只需要选择一项材质！是否进行返回进行选择？"}));
    EXPECT_EQ(ui.messages[0].caption, MessageCaption::Qor);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::OkCancel);
    // After two questions nothing has been picked yet; cancelling the second one set the fallback
    // alone.
    EXPECT_EQ(commands.PickResult().pickedId, -1);
    EXPECT_EQ(commands.PickResult().fallbackId, ids[0]);
    // With one item selected Enter records the pick without a question.
    list.selected = {1};
    commands.PickerEnter();
    EXPECT_EQ(commands.PickResult().pickedId, ids[1]);
    EXPECT_EQ(ui.closes, 0);  // Enter never closes the picker
}
