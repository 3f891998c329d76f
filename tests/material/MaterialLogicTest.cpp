// The material subsystem's rules that need no window.
#include <gtest/gtest.h>
#include <QObject>
#include <QVariant>

#include "PickerOwners.h"
#include "frame/ModuleState.h"
#include "material/MaterialEditorMath.h"
#include "material/MaterialNames.h"
#include "material/MaterialPickerOwner.h"
#include "material/MaterialRecordOps.h"
#include "material/MaterialReportText.h"
#include "material/UsedMaterialFilter.h"
#include "support/HostRecords.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"

// Name, mapping and transparency are set before the defaults are applied, so the test can tell a
// field that is left alone from one that is reset.
TEST(MaterialRecord, ConstructionValuesAndNewMaterialDefaults)
{
    MaterialRecord r;
    EXPECT_EQ(r.m_nId, -1);
    EXPECT_FALSE(r.m_bTexture);
    EXPECT_TRUE(r.m_bLighting);
    EXPECT_EQ(r.m_nMapping, 1);
    EXPECT_EQ(r.m_dShininess, 100.0);
    EXPECT_EQ(r.m_dDiffuse, 0.6);
    r.m_strName = "砖墙";
    r.m_nMapping = 2;
    r.m_dTransparency = 0.3;
    SetNewMaterialDefaults(r);
    EXPECT_EQ(r.m_dAmbient, 0.0);
    EXPECT_EQ(r.m_dDiffuse, 0.416);
    EXPECT_EQ(r.m_dSpecular, 0.705);
    EXPECT_EQ(r.m_dShininess, 0.393);
    EXPECT_EQ(r.m_dTextureWeight, 0.5);
    EXPECT_EQ(r.m_dTextureWidth, 3.0);
    EXPECT_EQ(r.m_dTextureLength, 3.0);
    EXPECT_TRUE(r.m_bCastShadow);
    // Fields the defaults do not name keep theirs, a mapping of 2 included.
    EXPECT_EQ(r.m_strName, "砖墙");
    EXPECT_EQ(r.m_nMapping, 2);
    EXPECT_EQ(r.m_dTransparency, 0.3);
}

// b is copied from a again before the next change, so each comparison differs in a single field.
TEST(MaterialRecord, EqualityComparesEveryFieldExactly)
{
    const MaterialRecord a = Material(1, "Brick");
    MaterialRecord b = a;
    EXPECT_TRUE(a == b);
    // A tolerance in the comparison would swallow a difference this small.
    b.m_dSpecular += 1e-12;
    EXPECT_TRUE(a != b);
    b = a;
    b.m_dShininess = 99.999999;
    EXPECT_FALSE(a == b);
    b = a;
    b.m_strName = "brick";
    EXPECT_FALSE(a == b);
    b = a;
    b.m_nMapping = 2;
    EXPECT_FALSE(a == b);
    MaterialRecord c = b;  // a stored 2 survives a copy
    EXPECT_EQ(c.m_nMapping, 2);
}

// A lookup by id asks the host for its library and fills the caller's record only on a match. On a
// miss or a refusing host it returns false and the record keeps its content.
TEST(MaterialRecord, FindByIdAndByName)
{
    RecordingHost host;
    host.library = {Material(5, "A"), Material(7, "B"), Material(7, "C")};
    host.library[1].m_nMapping = 2;

    MaterialRecord r = Material(99, "kept");
    // Id -1 is what a freshly constructed record carries. The lookup succeeds without asking the
    // host and leaves the record as it was.
    EXPECT_TRUE(FindMaterialById(&host, -1, &r));
    EXPECT_EQ(r.m_strName, "kept");
    EXPECT_EQ(host.Count("GetMaterialLibrary"), 0);  // nothing to load for a new material

    EXPECT_FALSE(FindMaterialById(&host, 42, &r));
    EXPECT_EQ(r.m_strName, "kept");

    ASSERT_TRUE(FindMaterialById(&host, 7, &r));
    EXPECT_EQ(r.m_strName, "B");  // the first of a repeated id
    EXPECT_EQ(r.m_nMapping, 2);

    host.Fail("GetMaterialLibrary");
    MaterialRecord untouched;
    EXPECT_FALSE(FindMaterialById(&host, 5, &untouched));
    EXPECT_TRUE(untouched == MaterialRecord());

    // The name lookup works on the vector it is given and returns an index, not an id: "C" has id
    // 7 but index 2. No match gives -1.
    EXPECT_EQ(FindMaterialByName(host.library, "C"), 2);
    EXPECT_EQ(FindMaterialByName(host.library, "c"), -1);  // case counts
    EXPECT_FALSE(MaterialNameTaken(host.library, "a"));
}

// The id -1 case must be decided before the host is looked at, since it succeeds even with a null
// host.
TEST(MaterialRecord, FindByIdWithoutHostFails)
{
    MaterialRecord r;
    EXPECT_FALSE(FindMaterialById(nullptr, 3, &r));
    EXPECT_TRUE(FindMaterialById(nullptr, -1, &r));
}

// Below 1024 the text is in bytes; from there on it is whole kb, rounded down, so 1535 is still
// "1kb". There is no larger unit. The last case, 3 * 2^40 bytes, needs 64-bit arithmetic: divided
// by 1024 it is 3221225472, which is already beyond a signed 32-bit int.
TEST(MaterialReport, SizeText)
{
    struct Case {
        int64_t size;
        const char* text;
    } cases[] = {{0, "0b"},
                 {1023, "1023b"},
                 {1024, "1kb"},
                 {1535, "1kb"},
                 {5 * 1024 * 1024, "5120kb"},
                 {int64_t(3) << 40, "3221225472kb"}};
    for (const Case& c : cases) EXPECT_EQ(FormatFileSizeText(c.size), c.text) << c.size;
}

// Only the exact file name counts as the default picture; other letter case or a further suffix
// does not.
TEST(MaterialReport, PictureStateAndTime)
{
    EXPECT_EQ(PictureStateText("/tex/default.jpg"), "默认图片");
    EXPECT_EQ(PictureStateText("/tex/Default.JPG"), "--");
    EXPECT_EQ(PictureStateText("/tex/default.jpg.bak"), "--");
    // Just the length and the separators are checked, so the result does not depend on the
    // machine's time zone.
    const std::string t = FormatModifiedTime(0);
    ASSERT_EQ(t.size(), 19u);  // "%Y/%m/%d %H:%M:%S"
    EXPECT_EQ(t[4], '/');
    EXPECT_EQ(t[7], '/');
    EXPECT_EQ(t[10], ' ');
    EXPECT_EQ(t[13], ':');
}

// The name is a base plus "_" and the first free number from 0. Adding uses a fixed base and
// ignores the name passed in; copying uses that name. "Brick_0" is taken, so copying "Brick" gives
// "Brick_1". A base that is itself free still gets a number, as "brick" shows.
TEST(MaterialNames, UniqueNameByMode)
{
    std::vector<MaterialRecord> lib = {Material(1, "Brick"), Material(2, "Brick_0"), Material(3, "新建材质_0")};
    EXPECT_EQ(MakeUniqueMaterialName(lib, MaterialAdd, "ignored"), "新建材质_1");
    EXPECT_EQ(MakeUniqueMaterialName(lib, MaterialCopy, "Brick"), "Brick_1");
    EXPECT_EQ(MakeUniqueMaterialName(lib, MaterialCopy, "brick"), "brick_0");  // case counts
    EXPECT_EQ(MakeUniqueMaterialName({}, MaterialAdd, ""), "新建材质_0");
    // A long base must come through uncut.
    const std::string longBase(5000, 'x');
    EXPECT_EQ(MakeUniqueMaterialName(lib, MaterialModify, longBase), longBase + "_0");
}

// The old name is in the library too, so an unchanged text has to be recognised before the
// duplicate search, or it would be reported as a duplicate of itself.
TEST(MaterialNames, LabelEditOutcomes)
{
    std::vector<MaterialRecord> lib = {Material(1, "Brick"), Material(2, "Stone")};
    EXPECT_EQ(DecideLabelEdit("Brick", "", lib), LabelEditOutcome::RestoreOld);
    EXPECT_EQ(DecideLabelEdit("Brick", "Brick", lib), LabelEditOutcome::Unchanged);
    EXPECT_EQ(DecideLabelEdit("Brick", "Stone", lib), LabelEditOutcome::Duplicate);
    EXPECT_EQ(DecideLabelEdit("Brick", "stone", lib), LabelEditOutcome::Rename);
    EXPECT_EQ(DecideLabelEdit("Brick", "a/b", lib), LabelEditOutcome::Rename);
}

// The arguments are mode, new name, old name and library. Only when modifying may the new name
// equal the old one: "Brick" to "Brick" is Ok there but Exists when adding. Taking another
// material's name is refused in any of the three modes.
TEST(MaterialNames, EditorNameCheck)
{
    std::vector<MaterialRecord> lib = {Material(1, "Brick"), Material(2, "Stone")};
    EXPECT_EQ(CheckEditedMaterialName(MaterialAdd, "", "", lib), MaterialNameCheck::Empty);
    EXPECT_EQ(CheckEditedMaterialName(MaterialAdd, "Brick", "Brick", lib), MaterialNameCheck::Exists);
    EXPECT_EQ(CheckEditedMaterialName(MaterialCopy, "Stone", "Brick_0", lib), MaterialNameCheck::Exists);
    EXPECT_EQ(CheckEditedMaterialName(MaterialModify, "Brick", "Brick", lib), MaterialNameCheck::Ok);
    EXPECT_EQ(CheckEditedMaterialName(MaterialModify, "Stone", "Brick", lib), MaterialNameCheck::Exists);
    EXPECT_EQ(CheckEditedMaterialName(MaterialModify, "Clay", "Brick", lib), MaterialNameCheck::Ok);
    EXPECT_EQ(CheckEditedMaterialName(MaterialAdd, "brick", "", lib), MaterialNameCheck::Ok);
}

// A result holds the used name as it was spelled in the request and the index of the matching
// item. An exact spelling wins over one that differs in case, so "Brick" finds item 1 and "brick"
// item 3. "ZINC" has no exact match and falls back to "Zinc", item 0. "Glass" matches nothing and
// is dropped.
TEST(UsedMaterialFilter, KeepsUsedItemsInNameOrderAndSkipsUnknownNames)
{
    const std::vector<std::string> items = {"Zinc", "Brick", "Stone", "brick"};
    const auto kept = SelectUsedMaterials(items, {"Brick", "Glass", "Stone", "ZINC"});
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].name, "Brick");
    EXPECT_EQ(kept[0].item, 1);
    EXPECT_EQ(kept[1].name, "Stone");
    EXPECT_EQ(kept[1].item, 2);
    EXPECT_EQ(kept[2].name, "ZINC");  // the list's search ignores Latin case
    EXPECT_EQ(kept[2].item, 0);
    // Both spellings in the library: each used name keeps its own item.
    const auto both = SelectUsedMaterials(items, {"brick"});
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(both[0].item, 3);
}

// The lighting slider runs backwards over 0 to 1000: position = (1 - value) * 1000, so 0.2 sits at
// 800. Values outside 0 to 1 are clamped to the ends. The linear slider runs forwards and
// truncates, so 0.2555 gives 255; NaN goes to 0.
TEST(EditorMath, SliderPositions)
{
    EXPECT_EQ(LightingSliderPosition(1.0), 0);
    EXPECT_EQ(LightingSliderPosition(100.0), 0);  // shininess as constructed: the top
    EXPECT_EQ(LightingSliderPosition(0.2), 800);
    EXPECT_EQ(LightingSliderPosition(-3), 1000);
    // The comparison is exact, so the order of arithmetic matters: (1000 - 800) / 1000.0 gives
    // 0.2, while 1.0 - 0.8 in doubles falls just short of it.
    EXPECT_EQ(LightingSliderValue(800), 0.2);
    EXPECT_EQ(LinearSliderPosition(0.2555), 255);
    EXPECT_EQ(LinearSliderPosition(7.0), 1000);
    EXPECT_EQ(LinearSliderPosition(std::nan("")), 0);
    EXPECT_EQ(LinearSliderValue(250), 0.25);
}

// Two straight pieces meet at position 500, which is factor 1. The lower half covers 0.1 to 1, so
// 250 gives 0.1 + 0.9 / 2 = 0.55. The upper half covers 1 to 10, so 5.5 lies halfway, at 750.
// Factors beyond the range are clamped, and NaN becomes the lower limit.
TEST(EditorMath, TwoPieceScale)
{
    EXPECT_DOUBLE_EQ(ScaleFactorFromPosition(0), 0.1);
    EXPECT_DOUBLE_EQ(ScaleFactorFromPosition(500), 1.0);
    EXPECT_DOUBLE_EQ(ScaleFactorFromPosition(1000), 10.0);
    EXPECT_DOUBLE_EQ(ScaleFactorFromPosition(250), 0.55);
    EXPECT_EQ(ScalePositionFromFactor(0.1), 0);
    EXPECT_EQ(ScalePositionFromFactor(1.0), 500);
    EXPECT_EQ(ScalePositionFromFactor(10.0), 1000);
    EXPECT_EQ(ScalePositionFromFactor(5.5), 750);
    EXPECT_EQ(ScalePositionFromFactor(50), 1000);
    EXPECT_EQ(ClampScaleFactor(0.05), 0.1);
    EXPECT_EQ(ClampScaleFactor(1e300), 10);
    EXPECT_EQ(ClampScaleFactor(std::nan("")), 0.1);
}

TEST(EditorMath, Texts)
{
    EXPECT_EQ(FormatTwoDecimals(2.5), "2.50");
    // The percentage is cut, not rounded, and a value too big for an int stops at the largest int.
    EXPECT_EQ(FormatWholePercent(0.256), "25");
    EXPECT_EQ(FormatWholePercent(1e300), "2147483647");
    EXPECT_EQ(FormatWeightLabel(0.5), "纹理比重50.00%");
    EXPECT_EQ(MappingEntryForValue(0), 0);
    EXPECT_EQ(MappingEntryForValue(1), 1);
    EXPECT_EQ(MappingEntryForValue(2), 2);  // a stored 2 shows "二维轴"
    // Stored values 2 and 3 share entry 2, so the entry alone does not tell which of them was
    // stored.
    EXPECT_EQ(MappingEntryForValue(3), 2);
    EXPECT_EQ(MappingEntryForValue(4), 3);
}

// Boxes are checked one after another, and the first fault ends the check. That is why "100.5"
// followed by "abc" reports TooLarge for the transparency, not NotANumber for the offset. Signs,
// exponents and leading spaces are not accepted as numbers. The limits themselves pass: 100 for
// transparency and offsets, 0.1 and 10 for the factors. 400 nines are more than a double can hold
// and must still count as TooLarge.
TEST(EditorMath, BoxChecksInOrder)
{
    struct Case {
        std::string texts[kEditorBoxCount];
        EditorBoxFault fault;
        int box;
    } cases[] = {
        {{"1", "1", "0", "0", "0", "1", "1"}, EditorBoxFault::None, -1},
        {{"", "1", "0", "0", "0", "1", "1"}, EditorBoxFault::NotANumber, BoxWidth},
        {{"1", "-2", "0", "0", "0", "1", "1"}, EditorBoxFault::NotANumber, BoxLength},
        {{"1", "1", "1.2.3", "0", "0", "1", "1"}, EditorBoxFault::NotANumber, BoxTransparency},
        {{"1", "1", "100", "1e5", "0", "1", "1"}, EditorBoxFault::NotANumber, BoxOffsetX},
        {{"1", "1", "100.5", "abc", "0", "1", "1"}, EditorBoxFault::TooLarge, BoxTransparency},
        {{"1", "1", "0", "100", "101", "1", "1"}, EditorBoxFault::TooLarge, BoxOffsetY},
        {{"1", "1", "0", "0", "0", "0.05", "1"}, EditorBoxFault::OutOfRange, BoxWidthFactor},
        {{"1", "1", "0", "0", "0", "10", "10.01"}, EditorBoxFault::OutOfRange, BoxLengthFactor},
        {{"1", "1", "0", "0", "0", "0.1", "10"}, EditorBoxFault::None, -1},
        {{std::string(400, '9'), "1", "0", "0", "0", "1", "1"}, EditorBoxFault::TooLarge, BoxWidth},
        {{"1", "1", " 5", "0", "0", "1", "1"}, EditorBoxFault::NotANumber, BoxTransparency},
    };
    for (const Case& c : cases) {
        const EditorBoxCheck r = CheckEditorBoxes(c.texts);
        EXPECT_EQ(r.fault, c.fault) << c.texts[0] << " " << c.texts[2];
        EXPECT_EQ(r.box, c.box) << c.texts[0] << " " << c.texts[2];
    }
}

// The title follows from the request alone, so the test edits the request in place to reach the
// other cases. A scheme manager gets the "关联" title only with ownerIsSchemePicker set; a scene
// manager gets it with the flag off. Kind None leaves the base title unchanged.
TEST(PickerOwner, ClassAndTitle)
{
    QObject plain;
    EXPECT_EQ(PickerOwnerKindOf(&plain), PickerOwnerKind::None);
    EXPECT_EQ(PickerOwnerKindOf(nullptr), PickerOwnerKind::None);

    stand_in::CDlgRenderStyleManager scheme;
    MaterialPickRequest v = MakePickRequest(&scheme, 12, true);
    EXPECT_EQ(v.kind, PickerOwnerKind::SchemeManager);
    EXPECT_TRUE(v.ownerIsSchemePicker);
    EXPECT_EQ(v.preselectId, 12);
    EXPECT_EQ(PickerTitle(v, "材质/贴图管理器"), "选择关联材质（双击进行选择）");
    v.ownerIsSchemePicker = false;
    EXPECT_EQ(PickerTitle(v, "材质/贴图管理器"), "材质/贴图管理器(双击选择材质)");
    v.kind = PickerOwnerKind::SceneManager;
    EXPECT_EQ(PickerTitle(v, "材质/贴图管理器"), "选择关联材质（双击进行选择）");
    v.kind = PickerOwnerKind::None;
    EXPECT_EQ(PickerTitle(v, "材质/贴图管理器"), "材质/贴图管理器");
    EXPECT_EQ(MakePickRequest(&plain, 12).kind, PickerOwnerKind::None);
}
