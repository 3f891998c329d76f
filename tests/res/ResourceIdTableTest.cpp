// Every id the resources name, pinned to its number: the numbers are what the host, the settings
// and outside tests see (objectName), so a name may move but its number never does.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <set>
#include <string>

#include "HistoryResources.h"
#include "MaterialResources.h"
#include "ReminderResources.h"
#include "SceneResources.h"
#include "SchemeResources.h"
#include "WaterResources.h"
#include "platform/MessageBox.h"

namespace {
// One row of the table: the value the compiler sees beside the number typed in by hand, with the
// name kept as text for messages and for comparison with the headers.
struct NamedId {
    const char* name;
    int value;   // what the name stands for in the build
    int number;  // what it must be
};
// Takes the name once and uses it twice: #name makes it a string exactly as spelled here, even if
// the name were itself a macro, and the cast turns enumerators and constants alike into an int.
// ID(IDOK, 1) becomes {"IDOK", value of IDOK, 1}. The number must be typed as a literal; giving
// the name again would compare the value with itself.
#define ID(name, number) \
    NamedId { #name, static_cast < int>(name), number }

// Names are the key of this table, numbers are not: 10002 stands for IDR_MATERIAL_MENU,
// IDC_SCENE_SEARCH, IDD_SCHEME_MANAGER and IDC_WATER_SOURCE_COMBO, so a number means something
// only within its own window or menu. Nothing here checks for repeated numbers. When an id is
// renamed, change the name in its row and leave the number; when one is added to a header, add a
// row. A row whose name no longer exists does not compile.
const NamedId kIds[] = {
    // platform/MessageBox.h, the buttons of every dialog
    ID(IDOK, 1),
    ID(IDCANCEL, 2),
    // HistoryResources.h, the undo and redo entries of every manager's edit menu
    ID(ID_HISTORY_UNDO, 32960),
    ID(ID_HISTORY_REDO, 32961),
    // MaterialResources.h
    ID(IDD_MATERIAL_MANAGER, 10001),
    ID(IDD_MATERIAL_DELETE, 10024),
    ID(IDD_MATERIAL_EDITOR, 142),
    ID(IDR_MATERIAL_MENU, 10002),
    ID(ID_MTL_AUTO_RELOAD, 32826),
    ID(ID_MTL_DRAG_TO_SCENE, 32827),
    ID(ID_MTL_DRAG_TO_RENDER_MANAGER, 32828),
    ID(ID_MTL_DRAG_TO_SCENE_MANAGER, 32829),
    ID(ID_MTL_FUZZY_DRAG, 32830),
    ID(ID_MTL_DISPLAY_USED, 32831),
    ID(ID_MTL_BIG_ICON, 32832),
    ID(ID_MTL_SMALL_ICON, 32833),
    ID(ID_MTL_REPORT, 32834),
    ID(ID_MTL_ADD, 32835),
    ID(ID_MTL_COPY, 32836),
    ID(ID_MTL_MODIFY, 32837),
    ID(ID_MTL_DELETE, 32838),
    ID(ID_MTL_DYNAMIC_PREVIEW, 32839),
    ID(ID_MTL_UPDATE_SCENE, 32840),
    ID(ID_MTLCTX_ADD, 1044),
    ID(ID_MTLCTX_COPY, 1045),
    ID(ID_MTLCTX_MODIFY, 1046),
    ID(ID_MTLCTX_DELETE, 1047),
    ID(ID_MTLCTX_DYNAMIC_PREVIEW, 1048),
    ID(ID_MTLCTX_UPDATE_SCENE, 1049),
    ID(ID_MTLCTX_FIND_USING, 1050),
    ID(IDC_MATERIAL_LIST, 10012),
    ID(IDC_DELETE_TEXT, 10022),
    ID(IDC_DELETE_NO_REMIND, 10021),
    ID(IDC_EDIT_NAME, 10008),
    ID(IDC_EDIT_TRANSLUCENT, 10003),
    ID(IDC_EDIT_TRANSPARENCY, 1043),
    ID(IDC_EDIT_TRANSPARENCY_SLIDER, 1037),
    ID(IDC_EDIT_CAST_SHADOW, 1020),
    ID(IDC_EDIT_LIGHTING, 1018),
    ID(IDC_EDIT_AMBIENT, 1010),
    ID(IDC_EDIT_DIFFUSE, 1011),
    ID(IDC_EDIT_SPECULAR, 1012),
    ID(IDC_EDIT_SHININESS, 1013),
    ID(IDC_EDIT_TEXTURE, 1017),
    ID(IDC_EDIT_PICTURE, 1031),
    ID(IDC_EDIT_MAPPING, 1029),
    ID(IDC_EDIT_WIDTH, 1032),
    ID(IDC_EDIT_WIDTH_FACTOR, 10023),
    ID(IDC_EDIT_WIDTH_SLIDER, 1035),
    ID(IDC_EDIT_LENGTH, 1033),
    ID(IDC_EDIT_LENGTH_FACTOR, 10024),
    ID(IDC_EDIT_LENGTH_SLIDER, 1036),
    ID(IDC_EDIT_OFFSET_X, 1038),
    ID(IDC_EDIT_OFFSET_X_SLIDER, 1040),
    ID(IDC_EDIT_OFFSET_Y, 1039),
    ID(IDC_EDIT_OFFSET_Y_SLIDER, 1041),
    ID(IDC_EDIT_WEIGHT_SLIDER, 1034),
    ID(IDC_EDIT_WEIGHT_LABEL, 10029),
    ID(IDC_EDIT_DYNAMIC, 1019),
    ID(IDC_EDIT_TEXTURE_NAME, 10030),
    ID(IDC_EDIT_TEXTURE_PREVIEW, 10031),
    ID(IDC_EDIT_AMBIENT_VALUE, 10032),
    ID(IDC_EDIT_DIFFUSE_VALUE, 10033),
    ID(IDC_EDIT_SPECULAR_VALUE, 10034),
    ID(IDC_EDIT_SHININESS_VALUE, 10035),
    ID(IDC_EDIT_TRANSPARENCY_VALUE, 10036),
    // ReminderResources.h
    ID(IDD_REMINDER, 10022),
    ID(IDC_REMINDER_LIST, 10018),
    ID(IDC_REMINDER_PROMPT, 10020),
    ID(IDC_REMINDER_NO_REMIND, 10003),
    // SceneResources.h
    ID(IDC_SCENE_TREE, 10000),
    ID(IDC_SCENE_SEARCH, 10002),
    ID(IDC_SCENE_CATEGORY_SEARCH, 10009),
    ID(IDC_SCENE_QUERY, 10010),
    ID(IDC_SCENE_WHERE_USED_TEXT, 10011),
    ID(IDC_SCENE_WHERE_USED_CLEAR, 10012),
    ID(ID_SCENE_AUTO_RELOAD, 32859),
    ID(ID_SCENE_CASCADE_VISIBILITY, 32818),
    ID(ID_SCENE_POSTFIX_SCHEME, 32819),
    ID(ID_SCENE_POSTFIX_MODEL_TYPE, 32821),
    ID(ID_SCENE_POSTFIX_MATERIAL, 32822),
    ID(ID_SCENE_SHOW_BOUNDING_BOX, 32863),
    ID(ID_SCENE_LOCATE, 32823),
    ID(ID_SCENE_SET_SCHEME, 32824),
    ID(ID_SCENE_ASSIGN_MATERIAL, 32825),
    ID(ID_SCENE_EDIT_MATERIAL, 32872),
    ID(ID_SCENE_UPDATE, 32862),
    ID(ID_SCENE_CLEAR_BOXES, 32864),
    ID(ID_SCENECTX_LOCATE, 1033),
    ID(ID_SCENECTX_SET_SCHEME, 1034),
    ID(ID_SCENECTX_ASSIGN_MATERIAL, 1035),
    ID(ID_SCENECTX_EDIT_MATERIAL, 1037),
    ID(ID_SCENECTX_ADD_KNOWN_TYPE, 1036),
    ID(ID_SCENECTX_ISOLATE, 1038),
    ID(ID_SCENECTX_RESTORE, 1039),
    ID(IDD_SCENE_MANAGER, 10000),
    ID(IDR_SCENE_MENU, 10001),
    // SchemeResources.h
    ID(IDD_SCHEME_MANAGER, 10002),
    ID(IDR_SCHEME_MENU, 10003),
    ID(IDC_SCHEME_TREE, 10006),
    ID(ID_SCHEME_AUTO_RELOAD, 32853),
    ID(ID_SCHEME_DRAG_TO_SCENE, 32854),
    ID(ID_SCHEME_DRAG_TO_SCENE_MANAGER, 32855),
    ID(ID_SCHEME_FUZZY_DRAG, 32856),
    ID(ID_SCHEME_POSTFIX_MATERIAL, 32842),
    ID(ID_SCHEME_DISPLAY_USED, 32857),
    ID(ID_SCHEME_ADD, 32844),
    ID(ID_SCHEME_RENAME, 32845),
    ID(ID_SCHEME_COPY, 32846),
    ID(ID_SCHEME_DELETE, 32847),
    ID(ID_SCHEME_MODEL_RENAME, 32868),
    ID(ID_SCHEME_MODEL_ADD, 32848),
    ID(ID_SCHEME_MODEL_DELETE, 32850),
    ID(ID_SCHEME_MODEL_MATERIAL, 32869),
    ID(ID_SCHEME_MODEL_EDIT_MATERIAL, 32870),
    ID(ID_SCHEME_DYNAMIC_PREVIEW, 32851),
    ID(ID_SCHEME_UPDATE_SCENE, 32852),
    ID(ID_SCHEMECTX_ADD, 1032),
    ID(ID_SCHEMECTX_RENAME, 1031),
    ID(ID_SCHEMECTX_COPY, 1030),
    ID(ID_SCHEMECTX_DELETE, 1029),
    ID(ID_SCHEMECTX_MODEL_RENAME, 1035),
    ID(ID_SCHEMECTX_MODEL_ADD, 1034),
    ID(ID_SCHEMECTX_MODEL_DELETE, 1036),
    ID(ID_SCHEMECTX_MODEL_MATERIAL, 1037),
    ID(ID_SCHEMECTX_MODEL_EDIT_MATERIAL, 1038),
    ID(ID_SCHEMECTX_UPDATE_SCENE, 1033),
    ID(ID_SCHEMECTX_FIND_USING, 1039),
    ID(kSchemePictureId, 10041),
    ID(kModelPictureId, 10040),
    // WaterResources.h
    ID(IDD_WATER_MANAGER, 10027),
    ID(IDD_WATER_PARAMETERS, 5110),
    ID(IDD_WATER_NAME, 10046),
    ID(IDR_WATER_MENU, 10005),
    ID(ID_WATER_AUTO_RELOAD, 32886),
    ID(ID_WATER_SHOW_MODELS, 32888),
    ID(ID_WATER_SHOW_BOX, 32889),
    ID(ID_WATER_ADD, 32890),
    ID(ID_WATER_RENAME, 32893),
    ID(ID_WATER_MODIFY, 32894),
    ID(ID_WATER_ADJUST_LIVE, 32896),
    ID(ID_WATER_COPY, 32897),
    ID(ID_WATER_DELETE, 32898),
    ID(ID_WATER_CHANGE_STYLE, 32899),
    ID(ID_WATER_LOCATE, 32901),
    ID(ID_WATER_UPDATE_SCENE, 32902),
    ID(ID_WATER_CLEAR_BOXES, 32903),
    ID(ID_WATER_CTX_LOCATE, 1031),
    ID(ID_WATER_CTX_CHANGE_STYLE, 1032),
    ID(ID_WATER_CTX_ADD, 1033),
    ID(ID_WATER_CTX_RENAME, 1034),
    ID(ID_WATER_CTX_MODIFY, 1035),
    ID(ID_WATER_CTX_ADJUST_LIVE, 1036),
    ID(ID_WATER_CTX_COPY, 1037),
    ID(ID_WATER_CTX_DELETE, 1038),
    ID(ID_WATER_CTX_FIND_USING, 1039),
    ID(IDC_WATER_TREE, 10024),
    ID(IDC_WATER_STYLE_NAME, 10025),
    ID(IDC_WATER_SOURCE_LABEL, 10026),
    ID(IDC_WATER_SOURCE_COMBO, 10002),
    ID(IDC_WATER_PREV_PAGE, 1090),
    ID(IDC_WATER_NEXT_PAGE, 1089),
    ID(IDC_WATER_PAGE_LABEL, 1088),
    ID(IDC_WATER_PARAMETER_LABEL_0, 1075),
    ID(IDC_WATER_PARAMETER_SLIDER_0, 1074),
    ID(IDC_WATER_PARAMETER_LABEL_1, 1076),
    ID(IDC_WATER_PARAMETER_SLIDER_1, 1077),
    ID(IDC_WATER_PARAMETER_LABEL_2, 1078),
    ID(IDC_WATER_PARAMETER_SLIDER_2, 1079),
    ID(IDC_WATER_PARAMETER_LABEL_3, 1080),
    ID(IDC_WATER_PARAMETER_SLIDER_3, 1081),
    ID(IDC_WATER_PARAMETER_LABEL_4, 1082),
    ID(IDC_WATER_PARAMETER_SLIDER_4, 1083),
    ID(IDC_WATER_PARAMETER_LABEL_5, 1084),
    ID(IDC_WATER_PARAMETER_SLIDER_5, 1085),
    ID(IDC_WATER_PARAMETER_LABEL_6, 1086),
    ID(IDC_WATER_PARAMETER_SLIDER_6, 1087),
};
#undef ID

// The names res/*.h declares with a number (enumerators and constants).
std::set<std::string> NamesDeclaredInResourceHeaders()
{
    // Found from the path of this source file as the compiler was given it: two folders up from
    // tests/res, then into res. The test therefore reads the headers of the source tree at run
    // time and needs that tree in place. A folder that is not there gives an empty list and no
    // error at this point.
    const QDir res(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../res"));
    // Matches ID_, IDC_, IDD_ and IDR_ names, and k...PictureId constants, when "=" and a digit
    // follow. "IDD_WATER_NAME = 10046" yields IDD_WATER_NAME. The inner group does not capture, so
    // capture 1 is the whole name in both forms. An enumerator without a number of its own, one
    // set equal to another name, or a #define is not seen, and neither is IDOK, which has no
    // underscore. The text is searched as it stands, so a declaration inside a comment counts as
    // well.
    const QRegularExpression declared(QStringLiteral("\\b((?:ID[CDR]?_\\w+)|k\\w+PictureId)\\s*=\\s*\\d+"));
    std::set<std::string> names;
    // Looks only at headers directly in res, not in folders below it.
    for (const QString& header : res.entryList({QStringLiteral("*.h")}, QDir::Files)) {
        QFile file(res.filePath(header));
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. A header that
        // cannot be opened fails the test, and the loop goes on to the next one.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << header.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        // The loop has no step of its own: next() in the body moves the iterator on.
        for (auto it = declared.globalMatch(text); it.hasNext();)
            names.insert(it.next().captured(1).toStdString());
    }
    return names;
}
}  // namespace

TEST(ResourceIds, EveryNameStandsForItsNumber)
{
    // EXPECT lets the loop run to its end, so one run lists all the names whose number has moved.
    for (const NamedId& id : kIds) EXPECT_EQ(id.value, id.number) << id.name;
}

// Works in one direction: a name in the headers needs a row, while a row may name something
// declared elsewhere, as IDOK and IDCANCEL from platform/MessageBox.h do. The numbers are not
// compared here; that is left to the test above.
TEST(ResourceIds, EveryNameTheResourceHeadersDeclareIsPinned)
{
    std::set<std::string> pinned;
    for (const NamedId& id : kIds) pinned.insert(id.name);
    const std::set<std::string> declared = NamesDeclaredInResourceHeaders();
    // With no names found, because the folder was missing or the pattern no longer fits the
    // headers, the loop below would pass without checking anything.
    ASSERT_FALSE(declared.empty());
    // A set holds a name at most once, so the count is 0 or 1, and 0 means that the row is
    // missing.
    for (const std::string& name : declared) EXPECT_EQ(pinned.count(name), 1u) << name << " has no row in kIds";
}
