// The module's history in English: the undo and redo entries name each step in English with the
// host's names where the English wording puts them, a refused step says why in English, and the
// trash's texts are English too. The Chinese texts are the undo tests' own.
#include <gtest/gtest.h>
#include <QAction>
#include <QUndoStack>
#include <functional>

#include "HistoryResources.h"
#include "frame/ModuleHistory.h"
#include "frame/Settings.h"
#include "frame/WindowSlots.h"
#include "material/MaterialSteps.h"
#include "platform/LanguageChoice.h"
#include "platform/MenuTable.h"
#include "platform/ModuleDialog.h"
#include "platform/ToolkitTranslation.h"
#include "platform/Trash.h"
#include "qorvexa/SceneCenter.h"
#include "scene/SceneSteps.h"
#include "scheme/SchemeSteps.h"
#include "support/ModalScript.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"
#include "support/TestSupport.h"
#include "water/WaterSteps.h"

namespace {
using MakeStep = std::function<std::unique_ptr<ModuleStep>(SceneHost*)>;

// Fills in only the name after the edit, which is where the add, copy and modify texts take theirs
// from.
MaterialStoreEdit Stored(const char* name)
{
    MaterialStoreEdit edit;
    edit.after.m_strName = name;
    return edit;
}

WaterStyle Style(const char* name)
{
    WaterStyle style;
    style.m_strName = name;
    return style;
}

// The second name matters only to steps that mention two, such as a rename; the others leave it
// empty.
std::unique_ptr<ModuleStep> Scheme(SceneHost* host, SchemeStepName name, const char* a, const char* b = "")
{
    return MakeSchemeStep(host, SchemeStepText(name, a, b), {});
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. The step is stored as a function because the table is built before any test has a
// host to give it.
struct StepCase {
    const char* name;
    MakeStep make;
    const char* english;  // what follows "Undo " and "Redo " (GBK: the host's names are Chinese)
};

const StepCase kSteps[] = {
    {"scene_hide",
     [](SceneHost* h) {
         // The flag alone decides between "hide" and "show"; the next row leaves it at its default
         // and gets "show".
         SceneCheckRecord r;
         r.name = "道路";
         r.hiddenAfter = true;
         return MakeSceneCheckStep(h, {}, r);
     },
     "hide \"道路\""},
    {"scene_show",
     [](SceneHost* h) {
         SceneCheckRecord r;
         r.name = "路灯";
         return MakeSceneCheckStep(h, {}, r);
     },
     "show \"路灯\""},
    {"scene_type_material",
     [](SceneHost* h) {
         // Only the model type and the new material appear in the text; the old material is left
         // unset and is not mentioned.
         SceneTypeMaterialRecord r;
         r.modelType = "路面";
         r.after = "沥青";
         return MakeSceneTypeMaterialStep(h, {}, r);
     },
     "change the linked material of \"路面\" to \"沥青\""},
    {"scheme_add", [](SceneHost* h) { return Scheme(h, SchemeStepName::AddScheme, "夜景"); },
     "add scheme \"夜景\""},
    {"scheme_rename", [](SceneHost* h) { return Scheme(h, SchemeStepName::RenameScheme, "夜景", "雪景"); },
     "rename scheme \"夜景\" to \"雪景\""},
    {"scheme_copy", [](SceneHost* h) { return Scheme(h, SchemeStepName::CopyScheme, "夜景_1"); },
     "copy scheme \"夜景_1\""},
    {"scheme_delete", [](SceneHost* h) { return Scheme(h, SchemeStepName::DeleteScheme, "夜景"); },
     "delete scheme \"夜景\""},
    {"type_add", [](SceneHost* h) { return Scheme(h, SchemeStepName::AddType, "路缘"); },
     "add model type \"路缘\""},
    {"type_rename", [](SceneHost* h) { return Scheme(h, SchemeStepName::RenameType, "路缘", "路肩"); },
     "rename model type \"路缘\" to \"路肩\""},
    {"type_delete", [](SceneHost* h) { return Scheme(h, SchemeStepName::DeleteType, "路缘"); },
     "delete model type \"路缘\""},
    {"types_delete_all", [](SceneHost* h) { return Scheme(h, SchemeStepName::DeleteAllTypes, "夜景"); },
     "delete every model type of \"夜景\""},
    {"type_material", [](SceneHost* h) { return Scheme(h, SchemeStepName::SetMaterial, "路缘", "石材"); },
     "change the linked material of \"路缘\" to \"石材\""},
    {"water_add", [](SceneHost* h) { return MakeAddWaterStyleStep(h, "湖水", "清澈河水", false); },
     "add water style \"湖水\""},
    {"water_copy", [](SceneHost* h) { return MakeAddWaterStyleStep(h, "湖水_1", "湖水", true); },
     "copy water style \"湖水_1\""},
    {"water_rename", [](SceneHost* h) { return MakeRenameWaterStyleStep(h, "湖水", "海水"); },
     "rename water style \"湖水\" to \"海水\""},
    {"water_delete", [](SceneHost* h) { return MakeDeleteWaterStyleStep(h, Style("湖水")); },
     "delete water style \"湖水\""},
    {"water_parameters", [](SceneHost* h) { return MakeWaterParameterStep(h, Style("湖水"), Style("湖水")); },
     "edit the parameters of water style \"湖水\""},
    {"water_model_style", [](SceneHost* h) { return MakeWaterModelStyleStep(h, "池塘", "湖水", "海水"); },
     "change the style of water model \"池塘\" to \"海水\""},
    {"material_add",
     [](SceneHost* h) { return MakeMaterialStoreStep(h, MaterialStepName::Add, {Stored("石材")}); },
     "add material \"石材\""},
    {"material_copy",
     [](SceneHost* h) { return MakeMaterialStoreStep(h, MaterialStepName::Copy, {Stored("石材_1")}); },
     "copy material \"石材_1\""},
    {"material_modify",
     [](SceneHost* h) { return MakeMaterialStoreStep(h, MaterialStepName::Modify, {Stored("石材")}); },
     "edit material \"石材\""},
    {"pictures_dropped",
     [](SceneHost* h) {
         // With several edits in one step the text gives their number and the first name, so the
         // order of the list matters: three edits become "add 3 materials" with the _0 name first.
         return MakeMaterialStoreStep(h, MaterialStepName::DroppedPictures,
                                      {Stored("新建材质_0"), Stored("新建材质_1"), Stored("新建材质_2")});
     },
     "add 3 materials, \"新建材质_0\" first"},
    {"material_rename", [](SceneHost* h) { return MakeMaterialRenameStep(h, 7, "石材", "花岗岩", false); },
     "rename material \"石材\" to \"花岗岩\""},
    {"material_delete",
     [](SceneHost* h) {
         // No texture path is set, so the text ends after the name. The next row sets a path
         // without any place in the trash, and that adds the remark about the lost file.
         MaterialDeleteEdit edit;
         edit.deleted.m_strName = "砖墙";
         return MakeMaterialDeleteStep(h, edit);
     },
     "delete material \"砖墙\""},
    {"material_delete_picture_gone",
     [](SceneHost* h) {
         MaterialDeleteEdit edit;
         edit.deleted.m_strName = "砖墙";
         edit.texture.path = "/textures/砖墙.png";  // deleted, not in the trash
         return MakeMaterialDeleteStep(h, edit);
     },
     "delete material \"砖墙\" (the texture file is gone for good)"},
    // A name that holds a pattern's own marks stays as the host wrote it.
    {"names_with_marks", [](SceneHost* h) { return MakeMaterialRenameStep(h, 7, "a%2", "%1b", false); },
     "rename material \"a%2\" to \"%1b\""},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of StepCase. Without
// it a failure would print the struct as raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// The water manager open in English on a recording host, with an empty history.
class EnglishHistory : public ::testing::Test {
protected:
    // The order matters: resetting the file would drop the language again if it came second, and
    // the language has to be stored before the window opens in it. Clearing the history makes both
    // entries start without a step name.
    void SetUp() override
    {
        ResetSettingsFile();
        WriteSetting(kLanguageSection, kLanguageKey, "en");
        History().Clear();
        scope.Install(&host);
        std::string unused;
        ModalScript script;  // whatever the window asks as it opens is answered
        QorVexaSceneCenter::ShowWaterAreaManager(nullptr, nullptr, unused);
        window = SlotWindow(WindowSlot::WaterManager);
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the
        // window without checking it again.
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(ModuleLanguage(), UiLanguage::English);
    }
    // Runs while the host member still exists. The history is emptied here too, so no step made
    // with this host's address is left in it once the host is gone. The language goes back because
    // later tests share the process.
    void TearDown() override
    {
        QorVexaSceneCenter::Init(nullptr, nullptr);
        History().Clear();
        ResetSettingsFile();
        SetLanguageSetting("system");
    }
    std::string EntryText(int id) const
    {
        // A missing entry gives a readable mismatch in place of a null access. The text is
        // converted because the expected strings are GBK.
        QAction* a = FindMenuAction(window, id);
        return a ? Gbk(a->text()) : std::string("<no entry>");
    }
    // Declared before the scope, so it is destroyed after it and the scope never outlives the host
    // it was given.
    RecordingHost host;
    SceneHostScope scope;
    CModuleDialog* window = nullptr;
};

// Joins the open window of the fixture with one row of the table per test.
class EnglishStepTexts : public EnglishHistory, public ::testing::WithParamInterface<StepCase> {};
}  // namespace

TEST_P(EnglishStepTexts, TheUndoAndRedoEntriesNameTheStepInEnglish)
{
    // Checked before the push as well, so the name seen afterwards must come from this step.
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "Undo");
    EXPECT_EQ(EntryText(ID_HISTORY_REDO), "Redo");
    History().Push(GetParam().make(&host));
    // The window was open before the push, so its entry has to follow the history without being
    // reopened. Redo stays bare, as nothing has been undone.
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), std::string("Undo ") + GetParam().english);
    EXPECT_EQ(EntryText(ID_HISTORY_REDO), "Redo");
}

// Uses the row's name in place of a number, giving tests that end in "/scene_hide" or "/water_add"
// and can be picked by a filter.
INSTANTIATE_TEST_SUITE_P(Steps, EnglishStepTexts, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& p) { return std::string(p.param.name); });

TEST_F(EnglishHistory, ARefusedUndoSaysWhyInEnglishAndTheRedoEntryNamesTheStepsLeft)
{
    // The recording host has no water styles: the rename cannot be taken back.
    History().Push(MakeAddWaterStyleStep(&host, "湖水", "清澈河水", false));
    // Pushed last, so this is the step that Ctrl+Z tries first. The add below it shows that a
    // refusal clears the whole history: otherwise the undo entry would name it afterwards.
    History().Push(MakeRenameWaterStyleStep(&host, "湖水", "海水"));
    // Must be in place before the key press, because the message box is modal and would otherwise
    // wait for a user.
    ModalScript script;
    script.AcceptMessage();
    // The shortcut is sent as a real key press, so the window has to be active to receive it.
    ASSERT_TRUE(ActivateWindow(window));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(MessageTexts(script),
              std::vector<std::string>{"Cannot undo: rename water style \"湖水\" to \"海水\"\n"
                                       "The scene has changed: what this step touched is no "
                                       "longer as it was.\n"
                                       "The undo history has been cleared."});
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(EntryText(ID_HISTORY_UNDO), "Undo");
    EXPECT_EQ(EntryText(ID_HISTORY_REDO), "Redo");
}

TEST_F(EnglishHistory, TheTrashSaysInEnglishWhyAFileCannotComeBack)
{
    // The path is only put into the texts; no such file is needed. A successful restore has
    // nothing to report and gives an empty text.
    const std::string path = "/textures/砖墙.png";
    EXPECT_EQ(TrashRestoreText(TrashRestore::NameTaken, path),
              "Cannot restore the file \"/textures/砖墙.png\": a file of that name exists.");
    EXPECT_EQ(TrashRestoreText(TrashRestore::NotInTrash, path),
              "Cannot restore the file \"/textures/砖墙.png\": it is no longer in the trash.");
    EXPECT_EQ(TrashRestoreText(TrashRestore::Failed, path),
              "Cannot restore the file \"/textures/砖墙.png\": it could not be moved back.");
    EXPECT_EQ(TrashRestoreText(TrashRestore::Restored, path), "");
}

TEST(ChineseStepTexts, ANameThatHoldsAPatternsMarksStaysAsTheHostWroteIt)
{
    // No window is opened here: the step texts follow the language setting alone.
    SetLanguageSetting("zh_CN");
    RecordingHost host;
    // Filling in the names one after the other would go wrong: once "a%2" stands in the text, its
    // %2 would be taken for the second place and become "a%1b". Both names have to be inserted in
    // one pass.
    EXPECT_EQ(MakeMaterialRenameStep(&host, 7, "a%2", "%1b", false)->Text(), "修改材质名“a%2”为“%1b”");
    EXPECT_EQ(SchemeStepText(SchemeStepName::DeleteAllTypes, "%1%2"), "删除“%1%2”的全部模型材质类型");
    // Reached even when a comparison fails, since EXPECT does not leave the test, so the language
    // does not leak into later tests.
    SetLanguageSetting("system");
}
