// The material manager window: settings, views, columns, thumbnails, filter, title, closing.
#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QTest>
#include <QTreeView>
#include <iterator>
#include <thread>

#include "MaterialFixture.h"
#include "MaterialResources.h"
#include "frame/ModuleMessages.h"
#include "frame/Settings.h"
#include "frame/WindowSlots.h"
#include "material/MaterialListModel.h"
#include "platform/FileOps.h"
#include "platform/MenuTable.h"
#include "qorvexa/SceneCenter.h"
#include "support/SceneHostScope.h"
#include "support/TestSupport.h"

namespace {
// Tests a real manager window against a scripted scene host, a settings file and small texture
// files made for each test. The window reads settings, library and textures while it opens, so a
// test prepares these first, opens the window, then acts on it through commands, menu actions,
// messages, keys or resizing. Results are read from the list model, the two image lists, the menu
// marks, the stored settings and the calls the host recorded. A view switch changes which widget
// carries the list's id, so tests look the view up again after switching, while the model stays
// the same.
QString Text(CDlgFaceStyleManager& m, int row, int column)
{
    return m.ListModel()->index(row, column).data(Qt::DisplayRole).toString();
}

// Sets an environment variable for one scope. The destructor restores it even when a failed ASSERT
// leaves the test early. Only the pointer to the name is kept, so the name must outlive the
// object, as a string literal does.
struct EnvVar {
    const char* name;
    QByteArray saved;
    // Tells an unset variable from one set to an empty value; qgetenv returns an empty array for
    // both.
    bool had;
    // Members are initialised in the order they are declared and before the body runs, so saved
    // and had hold the old state by the time qputenv overwrites it.
    EnvVar(const char* n, const char* value) : name(n), saved(qgetenv(n)), had(qEnvironmentVariableIsSet(n))
    {
        qputenv(name, value);
    }
    ~EnvVar()
    {
        // A variable that was not set before is removed again, since leaving it empty would still
        // count as set.
        if (had) qputenv(name, saved);
        else qunsetenv(name);
    }
};
}  // namespace

// Adds nothing to the fixture; it gives the tests in this file a suite name of their own.
class MaterialManager : public MaterialFixture {};

TEST_F(MaterialManager, FreshSettingsAreWrittenWithDefaultsAndTheListShowsBigIcons)
{
    WritePicture("red.png", Qt::red);
    AddLibraryMaterial("红砖", "red.png");
    auto m = OpenManager();
    // Read before anything is closed or saved, so the defaults must have been written by opening
    // alone.
    const std::string ini = SettingsFileText();
    // Each entry is searched for as plain text anywhere in the file, so neither the order of the
    // keys nor their section is checked here.
    for (const char* line : {"[FaceStyleManager]", "AdvanceSetting=0", "m_bAutoReload=0", "m_bDragToScene=0",
                             "m_bDragToRenderManager=0", "m_bDragToSceneManager=0", "m_bFuzzyDrag=0",
                             "m_bDisplayUsed=0", "m_bBigIcon=1", "m_bSmallIcon=0", "m_bReport=0"})
        EXPECT_NE(ini.find(line), std::string::npos) << line;
    // The "0" default makes a missing key fail the comparison instead of passing unnoticed.
    EXPECT_GT(ReadIntSetting("FaceStyleManager", "DlgWidth", "0"), 0);
    EXPECT_GT(ReadIntSetting("FaceStyleManager", "DlgHeight", "0"), 0);

    auto* view = m->findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST));
    ASSERT_TRUE(view);
    EXPECT_TRUE(qobject_cast<QListView*>(view));
    EXPECT_TRUE(view->isVisible());
    // The viewMode property has the manager's own numbers: 0 for big icons, 1 for small icons, 2
    // for the report. It is separate from QListView::viewMode, which has no value for the report.
    EXPECT_EQ(view->property("viewMode").toInt(), 0);
    EXPECT_EQ(qobject_cast<QListView*>(view)->viewMode(), QListView::IconMode);  // labels under the pictures
    EXPECT_EQ(view->iconSize(), QSize(100, 100));
    ASSERT_EQ(view->model()->rowCount(), 1);
    // The model has six columns, but the width checks further down cover only the first five.
    EXPECT_EQ(view->model()->columnCount(), 6);
    EXPECT_EQ(Gbk(Text(*m, 0, 0)), "红砖");
    EXPECT_EQ(view->model()->index(0, 0).data(Qt::UserRole).toInt(), 1);
    EXPECT_EQ(view->model()->index(0, 0).data(Qt::UserRole + 1).toInt(), 0);
    EXPECT_EQ(Gbk(m->windowTitle()), "材质/贴图管理器");
    EXPECT_TRUE(m->MenuBar());
    EXPECT_TRUE(FindMenuAction(m.get(), ID_MTL_BIG_ICON)->isChecked());
}

TEST_F(MaterialManager, TheFirstStoredViewWins)
{
    WriteSetting("FaceStyleManager", "m_bBigIcon", "0");
    WriteSetting("FaceStyleManager", "m_bSmallIcon", "1");
    // With big 0, small 1 and report 1, two views claim to be the stored one. Small icons come
    // before the report, so the window opens in mode 1.
    WriteSetting("FaceStyleManager", "m_bReport", "1");
    auto m = OpenManager();
    auto* view = m->findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST));
    EXPECT_EQ(view->property("viewMode").toInt(), 1);
    EXPECT_EQ(qobject_cast<QListView*>(view)->viewMode(), QListView::ListMode);
    EXPECT_EQ(view->iconSize(), QSize(32, 32));
    // The first window is still open, so it has not yet saved its flags over this value. With big
    // and small both 0, the next window falls through to the report, mode 2.
    WriteSetting("FaceStyleManager", "m_bSmallIcon", "0");
    auto report = OpenManager();
    auto* table = report->findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST));
    EXPECT_TRUE(qobject_cast<QTreeView*>(table));
    EXPECT_EQ(table->property("viewMode").toInt(), 2);
}

TEST_F(MaterialManager, ViewSwitchesShareTheModelAndResetColumnWidths)
{
    WritePicture("a.png", Qt::red);
    AddLibraryMaterial("A", "a.png");
    AddLibraryMaterial("B", "a.png");
    auto m = OpenManager();
    // Kept to compare with the model of each later view. One shared model is what lets the rows
    // and the selection carry over from view to view.
    QAbstractItemModel* model = m->findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST))->model();
    Select(*m, {1});

    m->OnCommand(ID_MTL_SMALL_ICON);
    auto* small = m->findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST));
    EXPECT_EQ(small->property("viewMode").toInt(), 1);
    EXPECT_EQ(small->model(), model);
    EXPECT_TRUE(m->Commands().Flags().smallIcon);
    EXPECT_FALSE(m->Commands().Flags().bigIcon);
    EXPECT_TRUE(FindMenuAction(m.get(), ID_MTL_SMALL_ICON)->isChecked());
    EXPECT_FALSE(FindMenuAction(m.get(), ID_MTL_BIG_ICON)->isChecked());

    m->OnCommand(ID_MTL_REPORT);
    // This widget stays alive after another view takes its place, so the pointer is used again
    // below to read the column widths while big icons are showing.
    auto* report = qobject_cast<QTreeView*>(m->findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST)));
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->model(), model);
    EXPECT_EQ(m->SelectedItems(), std::vector<int>{1});  // the selection survives
    EXPECT_EQ(Gbk(report->model()->headerData(0, Qt::Horizontal).toString()), "文件");
    EXPECT_EQ(Gbk(report->model()->headerData(4, Qt::Horizontal).toString()), "图片状态");
    // Taken straight after the switch to the report, as the reference width for the reset checks
    // that follow.
    const int fifth = report->columnWidth(0);
    // Clicking the marked entry again keeps it marked and the view as it is.
    FindMenuAction(m.get(), ID_MTL_SMALL_ICON)->trigger();
    // The first trigger leaves the report for small icons. This second one hits an entry that is
    // already marked, where a plain checkable action would drop its mark.
    FindMenuAction(m.get(), ID_MTL_SMALL_ICON)->trigger();
    EXPECT_TRUE(FindMenuAction(m.get(), ID_MTL_SMALL_ICON)->isChecked());
    EXPECT_FALSE(FindMenuAction(m.get(), ID_MTL_REPORT)->isChecked());
    EXPECT_EQ(m->findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST))->property("viewMode").toInt(), 1);
    FindMenuAction(m.get(), ID_MTL_REPORT)->trigger();
    for (int c = 1; c < 5; ++c) EXPECT_EQ(report->columnWidth(c), fifth);
    // Any width other than the reference would do. The next command must bring it back although
    // the view does not change.
    report->setColumnWidth(2, 7);
    m->OnCommand(ID_MTL_REPORT);  // already marked: only the widths are reset
    EXPECT_EQ(report->columnWidth(2), fifth);
    EXPECT_TRUE(FindMenuAction(m.get(), ID_MTL_REPORT)->isChecked());

    // Resizing sets all five to a fifth of the new client width, in any view.
    m->OnCommand(ID_MTL_BIG_ICON);
    m->resize(m->width() + 100, m->height() + 40);
    // Lets the pending resize and layout events run before the client width is measured.
    QApplication::processEvents();
    const int w = m->ClientArea()->width();
    // Integer division drops the remainder: a client width of 503 gives five columns of 100 and
    // leaves 3 pixels over.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(report->columnWidth(c), w / 5);
    // The list follows the window.
    EXPECT_EQ(m->findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST))->width(),
              m->findChild<QWidget*>(IdName(IDC_MATERIAL_LIST))->width());
}

TEST_F(MaterialManager, ReportColumnsDescribeThePictureFile)
{
    // One byte below 1024, so the size is still shown in bytes as "1023b". The 2048 bytes of
    // "noext" are shown as "2kb".
    WriteBytes("one.bin", std::string(1023, 'x'));
    WritePicture("brick.jpg", QColor(180, 60, 40), QSize(64, 64), "JPG");
    WriteBytes("noext", std::string(2048, 'y'));
    AddLibraryMaterial("Brick", "brick.jpg");
    AddLibraryMaterial("NoTexture", "");
    auto m = OpenManager();
    // Column 1 holds the modification time, 2 the extension, 3 the size and 4 the picture state,
    // where "--" stands for a texture that could be shown.
    EXPECT_EQ(Gbk(Text(*m, 0, 2)), "jpg");
    // The encoded size depends on the JPEG writer, so only the unit is checked; the ending matches
    // both "b" and "kb".
    EXPECT_TRUE(Text(*m, 0, 3).endsWith("b"));
    EXPECT_EQ(Gbk(Text(*m, 0, 4)), "--");
    // The expected time is read from the file and put through the same formatter, so the check
    // does not depend on when the test runs.
    FileStatus st;
    ASSERT_TRUE(GetFileStatus(TexturePath("brick.jpg"), &st));
    EXPECT_EQ(Gbk(Text(*m, 0, 1)), FormatModifiedTime(st.modified));
    // Without a texture the placeholder is described.
    EXPECT_EQ(Gbk(Text(*m, 1, 4)), "默认图片");
    // This extension belongs to the placeholder picture, since the material itself names no
    // texture.
    EXPECT_EQ(Gbk(Text(*m, 1, 2)), "jpg");
    // Fills the columns of row 0 from a given path, so several files can be tried without adding a
    // material or reloading the list.
    m->FillReportColumns(0, TexturePath("one.bin"));
    EXPECT_EQ(Gbk(Text(*m, 0, 3)), "1023b");
    EXPECT_EQ(Gbk(Text(*m, 0, 2)), "bin");
    m->FillReportColumns(0, TexturePath("noext"));
    EXPECT_EQ(Gbk(Text(*m, 0, 2)), "");
    EXPECT_EQ(Gbk(Text(*m, 0, 3)), "2kb");
    m->FillReportColumns(0, TexturePath("missing.jpg"));  // cannot be opened: columns stay
    // Still the size of "noext" from the call before: a file that cannot be opened neither clears
    // nor overwrites the row.
    EXPECT_EQ(Gbk(Text(*m, 0, 3)), "2kb");
}

TEST_F(MaterialManager, ThumbnailsAreSquaresOfTheTextureFromOneHostRead)
{
    // Four stripes in a picture of 400 by 100 are 100 pixels wide each. The thumbnail squeezes the
    // whole picture into 100 by 100, so each stripe becomes 25 pixels wide and its middle lies
    // near x = 12, 37, 62 and 87. A thumbnail cut from the centre would lose the red and yellow
    // ends.
    WriteStripes("wide.png", {Qt::red, Qt::green, Qt::blue, Qt::yellow}, QSize(400, 100));
    AddLibraryMaterial("Wide", "wide.png");
    auto m = OpenManager();
    ASSERT_EQ(m->BigImages().Count(), 1);
    ASSERT_EQ(m->SmallImages().Count(), 1);
    const QImage big = m->BigImages().Pixmap(0).toImage();
    EXPECT_EQ(big.size(), QSize(100, 100));
    EXPECT_TRUE(Near(big.pixelColor(12, 50), Qt::red));
    EXPECT_TRUE(Near(big.pixelColor(37, 50), Qt::green));
    EXPECT_TRUE(Near(big.pixelColor(62, 50), Qt::blue));
    EXPECT_TRUE(Near(big.pixelColor(87, 50), Qt::yellow));
    EXPECT_EQ(m->SmallImages().Pixmap(0).size(), QSize(32, 32));
    // The host read the texture once for both thumbnails; no temporary file went through it.
    const auto loads = host.CallsOf("LoadTextureImage");
    // One call for two thumbnails: the big and the small picture come from the same read, so a
    // second entry here would mean the texture is loaded twice.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].args, (std::vector<std::string>{TexturePath("wide.png"), "1"}));
    EXPECT_EQ(host.Count("GetTempImagePath"), 0);
    EXPECT_FALSE(FileExists(host.tempImageFolder + "/qv_temp_0.bmp"));
}

TEST_F(MaterialManager, BadTexturesShowThePlaceholder)
{
    WriteBytes("empty.jpg", "");
    WriteBytes("text.jpg", "this is not a picture");
    // Only a header, with no pixel data behind it. It announces 30000 x 30000, or 900 million
    // pixels, so the size has to be judged before any decoding.
    WriteBytes("huge.ppm", "P6\n30000 30000\n255\n");
    WriteBytes("huge.jpg", HugeJpegHeader());
    WriteBytes("huge.png", HugePngHeader());
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.save(NativePath(TexturePath("full.jpg")), "JPG");
    {
        // Takes the first 40 bytes of a valid JPEG, which leaves a file that starts correctly but
        // holds no complete picture. "full.jpg" is only the source of these bytes and is not added
        // to the library.
        QFile f(NativePath(TexturePath("full.jpg")));
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        WriteBytes("cut.jpg", bytes.left(40).toStdString());
    }
    const char* const textures[] = {"missing.jpg", "empty.jpg", "text.jpg", "huge.ppm",
                                    "huge.jpg",    "huge.png",  "cut.jpg"};
    for (const char* t : textures) AddLibraryMaterial(t, t);
    auto m = OpenManager();
    ASSERT_EQ(m->ListModel()->Count(), static_cast<int>(std::size(textures)));
    // The row number also serves as the picture number here, because an unfiltered list gives row
    // i picture i. The expected grey is the colour of the placeholder.
    for (int i = 0; i < m->ListModel()->Count(); ++i) {
        EXPECT_TRUE(Near(BigPictureColour(*m, i), QColor(200, 200, 200))) << i;
        EXPECT_EQ(Gbk(Text(*m, i, 4)), "默认图片") << i;
    }
    // The huge pictures were refused from their headers: the host was never asked to decode them.
    for (const HostCall& c : host.CallsOf("LoadTextureImage"))
        EXPECT_EQ(c.args[0].find("huge"), std::string::npos);
}

TEST_F(MaterialManager, AMaterialThatCannotBeDrawnKeepsItsPlaceAndShiftsNoPicture)
{
    // Without the placeholder file, a material whose texture is missing has nothing at all to
    // draw. It must be gone before the window opens and loads its pictures.
    QFile::remove(NativePath(TexturePath("default.jpg")));
    WritePicture("red.png", Qt::red);
    WritePicture("blue.png", Qt::blue);
    const int red = AddLibraryMaterial("Red", "red.png");
    AddLibraryMaterial("Broken", "missing.png");
    const int blue = AddLibraryMaterial("Blue", "blue.png");
    auto m = OpenManager();
    ASSERT_EQ(m->ListModel()->Count(), 3);
    // The broken material still takes up a picture slot. If it were skipped, the blue picture
    // would move from slot 2 to slot 1, and each later material would show its neighbour's
    // picture.
    ASSERT_EQ(m->BigImages().Count(), 3);
    EXPECT_EQ(Text(*m, 1, 3), QString());  // nothing to describe
    // Goes from the material id to its row, then from the row to its picture number, so the check
    // does not depend on the order of the list.
    EXPECT_TRUE(Near(BigPictureColour(*m, m->ListModel()->Row(RowOf(*m, blue)).image), Qt::blue));
    // Filter on and off again: every material still shows its own picture.
    host.usedMaterialNames = {"Blue"};
    m->OnCommand(ID_MTL_DISPLAY_USED);
    ASSERT_EQ(m->ListModel()->Count(), 1);
    // Row 0 now stands for the third material, so its picture number has to come from the row's
    // own data and not from its position.
    EXPECT_TRUE(Near(BigPictureColour(*m, m->ListModel()->Row(0).image), Qt::blue));
    m->OnCommand(ID_MTL_DISPLAY_USED);
    ASSERT_EQ(m->ListModel()->Count(), 3);
    EXPECT_TRUE(Near(BigPictureColour(*m, m->ListModel()->Row(RowOf(*m, red)).image), Qt::red));
    EXPECT_TRUE(Near(BigPictureColour(*m, m->ListModel()->Row(RowOf(*m, blue)).image), Qt::blue));
}

TEST_F(MaterialManager, NoLibraryNoListAndNoCrash)
{
    AddLibraryMaterial("A", "");
    // Has to be set before opening, as the library is read at that point. The window must still
    // open, with an empty list.
    host.Fail("GetMaterialLibrary");
    auto m = OpenManager();
    EXPECT_EQ(m->ListModel()->Count(), 0);
    EXPECT_TRUE(m->Commands().Library().empty());
    // From here on the test runs without a scene host. Locals are destroyed in reverse order, so
    // the second window goes while there is still no host, and the first one after the scope has
    // ended.
    SceneHostScope noHost(nullptr);
    auto without = OpenManager();
    EXPECT_EQ(without->ListModel()->Count(), 0);
    // Starts at a value other than -1, so the last check shows that a failed lookup writes -1 and
    // does not leave the caller's number in place.
    int id = 5;
    EXPECT_FALSE(CDlgFaceStyleManager::FirstMaterialId(id));
    EXPECT_EQ(id, -1);
}

TEST_F(MaterialManager, AMissingOrUnreadableTextureFolderStillListsEveryMaterial)
{
    AddLibraryMaterial("A", "a.png");
    AddLibraryMaterial("B", "");
    // The host still answers with a folder, but that folder does not exist. Further down the call
    // for the folder fails as well, which is a separate path.
    host.textureFolder = m_folder + "/does-not-exist";
    auto m = OpenManager();
    EXPECT_EQ(m->ListModel()->Count(), 2);
    host.Fail("GetTextureFolder");
    m->ReloadMaterialList();
    EXPECT_EQ(m->ListModel()->Count(), 2);
    // Two pictures after the second load, not four: a reload rebuilds the image list and does not
    // append to it.
    EXPECT_EQ(m->BigImages().Count(), 2);
}

TEST_F(MaterialManager, DuplicateIdsAndNamesEachKeepTheirOwnPicture)
{
    WritePicture("red.png", Qt::red);
    WritePicture("blue.png", Qt::blue);
    AddLibraryMaterial("Same", "red.png");
    AddLibraryMaterial("Same", "blue.png");
    // Gives both records the same id after they were added; their names are already equal. Only
    // the position in the list still tells them apart.
    host.library[1].m_nId = host.library[0].m_nId;
    auto m = OpenManager();
    ASSERT_EQ(m->ListModel()->Count(), 2);
    EXPECT_TRUE(Near(BigPictureColour(*m, 0), Qt::red));
    EXPECT_TRUE(Near(BigPictureColour(*m, 1), Qt::blue));
    MaterialRecord r;
    // The second argument is the item's row. A search by id would stop at the first record and
    // return "red.png".
    ASSERT_TRUE(m->Commands().PrepareEditorRecord(MaterialModify, 1, r));
    EXPECT_EQ(r.m_strTexture, "blue.png");  // the item's own record, not the first of its id
}

TEST_F(MaterialManager, InUseFilterKeepsPicturesAndRestoresTheWholeLibrary)
{
    WritePicture("red.png", Qt::red);
    WritePicture("green.png", Qt::green);
    WritePicture("blue.png", Qt::blue);
    AddLibraryMaterial("Zed", "red.png");
    const int b = AddLibraryMaterial("Bee", "green.png");
    AddLibraryMaterial("Cee", "blue.png");
    // "Unknown" matches no library material and yields no row, so two of the three materials
    // remain.
    host.usedMaterialNames = {"Cee", "Bee", "Unknown"};
    auto m = OpenManager();
    m->OnCommand(ID_MTL_DISPLAY_USED);
    EXPECT_TRUE(m->Commands().Flags().displayUsed);
    EXPECT_TRUE(FindMenuAction(m.get(), ID_MTL_DISPLAY_USED)->isChecked());
    ASSERT_EQ(m->ListModel()->Count(), 2);
    EXPECT_EQ(Gbk(Text(*m, 0, 0)), "Bee");  // the set's order
    EXPECT_EQ(Gbk(Text(*m, 1, 0)), "Cee");
    EXPECT_EQ(m->ListModel()->Row(0).id, b);
    // Bee is the second library material, so it keeps picture 1 although the filter moves it to
    // row 0. Pictures are not renumbered while the filter is on.
    EXPECT_EQ(m->ListModel()->Row(0).image, 1);
    EXPECT_TRUE(Near(BigPictureColour(*m, m->ListModel()->Row(1).image), Qt::blue));
    EXPECT_EQ(Gbk(Text(*m, 0, 2)), "png");  // columns describe the texture file
    m->OnCommand(ID_MTL_DISPLAY_USED);
    EXPECT_FALSE(m->Commands().Flags().displayUsed);
    ASSERT_EQ(m->ListModel()->Count(), 3);
    // With the whole library listed again, row and picture numbers match once more, so nothing is
    // left over from the filtered list.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m->ListModel()->Row(i).image, i);
}

TEST_F(MaterialManager, TheStoredFilterOnlyMarksTheMenu)
{
    WriteSetting("FaceStyleManager", "m_bDisplayUsed", "1");
    AddLibraryMaterial("A", "");
    AddLibraryMaterial("B", "");
    host.usedMaterialNames = {"A"};
    auto m = OpenManager();
    EXPECT_TRUE(FindMenuAction(m.get(), ID_MTL_DISPLAY_USED)->isChecked());
    // Both materials are listed although only A is in use: opening the window takes the mark from
    // the setting but does not apply the filter.
    EXPECT_EQ(m->ListModel()->Count(), 2);
}

TEST_F(MaterialManager, AdvancedEntriesExistOnlyWithTheSetting)
{
    auto m = OpenManager();
    for (int id : {ID_MTL_DRAG_TO_SCENE, ID_MTL_DRAG_TO_RENDER_MANAGER, ID_MTL_DRAG_TO_SCENE_MANAGER,
                   ID_MTL_FUZZY_DRAG, ID_MTL_DYNAMIC_PREVIEW})
        EXPECT_FALSE(FindMenuAction(m.get(), id)) << id;
    for (int id : {ID_MTL_AUTO_RELOAD, ID_MTL_DISPLAY_USED, ID_MTL_BIG_ICON, ID_MTL_SMALL_ICON, ID_MTL_REPORT,
                   ID_MTL_ADD, ID_MTL_COPY, ID_MTL_MODIFY, ID_MTL_DELETE, ID_MTL_UPDATE_SCENE})
        EXPECT_TRUE(FindMenuAction(m.get(), id)) << id;
    const QList<QAction*> popups = m->MenuBar()->actions();
    ASSERT_EQ(popups.size(), 4);
    // actions() counts separators too, so one left behind after an advanced entry is removed would
    // also change these numbers.
    EXPECT_EQ(popups[0]->menu()->actions().size(), 2);
    EXPECT_EQ(popups[3]->menu()->actions().size(), 1);
    // The settings of removed entries are still read and written.
    m->Commands().SetFuzzyDrag(true);
    m->close();
    EXPECT_EQ(ReadSetting("FaceStyleManager", "m_bFuzzyDrag", "", false), "1");

    WriteSetting("FaceStyleManager", "AdvanceSetting", "1");
    auto advanced = OpenManager();
    for (int id : {ID_MTL_DRAG_TO_SCENE, ID_MTL_DRAG_TO_RENDER_MANAGER, ID_MTL_DRAG_TO_SCENE_MANAGER,
                   ID_MTL_FUZZY_DRAG, ID_MTL_DYNAMIC_PREVIEW})
        EXPECT_TRUE(FindMenuAction(advanced.get(), id)) << id;
    // The flag comes from the first window by way of the settings file; nothing else links the two
    // windows.
    EXPECT_TRUE(advanced->Commands().Flags().fuzzyDrag);
    EXPECT_TRUE(FindMenuAction(advanced.get(), ID_MTL_FUZZY_DRAG)->isChecked());
}

TEST_F(MaterialManager, TogglesFlipTheMarkAndTheFlag)
{
    WriteSetting("FaceStyleManager", "AdvanceSetting", "1");
    AddLibraryMaterial("A", "");
    auto m = OpenManager();
    // Pairs a menu command with the flag it controls. The pointer to member lets one loop read a
    // different flag on each pass.
    struct Case {
        int id;
        bool MaterialManagerFlags::*flag;
    } cases[] = {{ID_MTL_AUTO_RELOAD, &MaterialManagerFlags::autoReload},
                 {ID_MTL_DRAG_TO_SCENE, &MaterialManagerFlags::dragToScene},
                 {ID_MTL_DRAG_TO_RENDER_MANAGER, &MaterialManagerFlags::dragToRenderManager},
                 {ID_MTL_DRAG_TO_SCENE_MANAGER, &MaterialManagerFlags::dragToSceneManager},
                 {ID_MTL_FUZZY_DRAG, &MaterialManagerFlags::fuzzyDrag}};
    for (const Case& c : cases) {
        FindMenuAction(m.get(), c.id)->trigger();  // as a click on the entry
        // The dot in c.flag binds tighter than .*, so this reads the member that c.flag points to.
        EXPECT_TRUE(m->Commands().Flags().*c.flag) << c.id;
        EXPECT_TRUE(FindMenuAction(m.get(), c.id)->isChecked());
        // The second click returns each flag to off. The drag checks after the loop rely on this,
        // as they begin with no drag target enabled.
        FindMenuAction(m.get(), c.id)->trigger();
        EXPECT_FALSE(m->Commands().Flags().*c.flag) << c.id;
        EXPECT_FALSE(FindMenuAction(m.get(), c.id)->isChecked());
    }
    // The drag flags decide whether the list lets a drag start.
    auto* view = m->findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST));
    const QModelIndex item = view->model()->index(0, 0);
    EXPECT_FALSE(view->dragEnabled());
    EXPECT_FALSE(view->model()->flags(item) & Qt::ItemIsDragEnabled);
    m->OnCommand(ID_MTL_DRAG_TO_RENDER_MANAGER);
    EXPECT_TRUE(view->dragEnabled());
    EXPECT_TRUE(view->model()->flags(item) & Qt::ItemIsDragEnabled);
    // Called directly, mimeData hands its object to the caller, so the smart pointer has to delete
    // it.
    std::unique_ptr<QMimeData> data(view->model()->mimeData({item}));
    EXPECT_EQ(MaterialIdFromMime(data.get()), host.library[0].m_nId);
    // The first target is switched off before the second is switched on, so the last check shows
    // that the scene manager flag enables dragging by itself.
    m->OnCommand(ID_MTL_DRAG_TO_RENDER_MANAGER);
    m->OnCommand(ID_MTL_DRAG_TO_SCENE_MANAGER);
    EXPECT_TRUE(view->dragEnabled());
}

TEST_F(MaterialManager, ClosingSavesSizeAndFlagsEscapeSavesNothing)
{
    auto m = OpenManager();
    m->resize(640, 480);
    // Changes the flag in memory only; the settings file still holds the 0 written on opening.
    m->Commands().SetAutoReload(true);
    QTest::keyClick(m.get(), Qt::Key_Escape);
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(ReadSetting("FaceStyleManager", "m_bAutoReload", "", false), "0");
    EXPECT_NE(ReadIntSetting("FaceStyleManager", "DlgWidth", "0"), m->frameGeometry().width());

    // The same window is shown again and still has autoReload set, because Escape discards only
    // the saving and not the change. The close below is what writes it.
    m->show();
    m->resize(650, 470);
    // Kept in a variable so that the window opened later can be compared with it.
    const int savedWidth = m->frameGeometry().width();
    m->close();
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(ReadSetting("FaceStyleManager", "m_bAutoReload", "", false), "1");
    EXPECT_EQ(ReadIntSetting("FaceStyleManager", "DlgWidth", "0"), m->frameGeometry().width());
    EXPECT_EQ(ReadIntSetting("FaceStyleManager", "DlgHeight", "0"), m->frameGeometry().height());

    // The stored size comes back on the next opening.
    auto again = OpenManager();
    EXPECT_NEAR(again->frameGeometry().width(), savedWidth, 10);  // the window frame comes with showing
    EXPECT_TRUE(again->Commands().Flags().autoReload);
    EXPECT_TRUE(FindMenuAction(again.get(), ID_MTL_AUTO_RELOAD)->isChecked());
}

TEST_F(MaterialManager, EnterSavesTheSizeAndStaysOpen)
{
    auto m = OpenManager();
    m->resize(610, 420);
    // Sent to the list and not to the window, so the test also covers the way the key takes from
    // the list to the manager.
    QTest::keyClick(m->findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST)), Qt::Key_Return);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(ReadIntSetting("FaceStyleManager", "DlgWidth", "0"), m->frameGeometry().width());
}

TEST_F(MaterialManager, TitleWithTheExtensionSoftware)
{
    // Must be set before the window opens and stay alive to the end of the test, because the
    // second window is opened under it too.
    EnvVar type("QORVEXA_SOFTWARE_TYPE", "1");
    auto m = OpenManager();
    EXPECT_EQ(Gbk(m->windowTitle()), "扩展模型材质/贴图管理器");
    // The first opening stores the prefix it used. A later opening takes the stored text, which is
    // why changing it to "道路" below changes the title.
    EXPECT_EQ(ReadSetting("DialogName", "PreName", "", false), "扩展模型");
    WriteSetting("DialogName", "PreName", "道路");
    auto renamed = OpenManager();
    EXPECT_EQ(Gbk(renamed->windowTitle()), "道路材质/贴图管理器");
}

TEST_F(MaterialManager, ReloadMessageRebuildsFromTheHost)
{
    AddLibraryMaterial("A", "");
    auto m = OpenManager();
    ASSERT_EQ(m->ListModel()->Count(), 1);
    AddLibraryMaterial("B", "");
    // The list is rebuilt by the time this returns; the checks below run without processing events
    // first.
    EXPECT_EQ(SendModuleMessage(m.get(), WM_RELOAD_MATERIAL_LIST), 0);
    ASSERT_EQ(m->ListModel()->Count(), 2);
    EXPECT_EQ(Gbk(Text(*m, 1, 0)), "B");
    EXPECT_EQ(m->Commands().Library().size(), 2u);
    // FirstMaterialId is static and takes no window. The start value 0 has to be replaced by the
    // first record's id.
    int first = 0;
    EXPECT_TRUE(CDlgFaceStyleManager::FirstMaterialId(first));
    EXPECT_EQ(first, host.library[0].m_nId);
}

TEST_F(MaterialManager, ShowMaterialManagerMakesOneWindowInItsSlot)
{
    AddLibraryMaterial("A", "");
    QWidget hostWindow;
    std::string unused;
    EXPECT_TRUE(QorVexaSceneCenter::ShowMaterialManager(&hostWindow, nullptr, unused));
    // With these arguments Instance only looks the window up and creates none, as the null result
    // at the end of this test shows.
    CDlgFaceStyleManager* first = CDlgFaceStyleManager::Instance(false, true, nullptr);
    ASSERT_TRUE(first);
    // className gives the name of the nearest class declared with Q_OBJECT, so without that macro
    // the name of a base class would appear here.
    EXPECT_STREQ(first->metaObject()->className(), "CDlgFaceStyleManager");
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->Commands().IsPicker());  // the host's window is no picker owner
    first->hide();
    EXPECT_TRUE(QorVexaSceneCenter::ShowMaterialManager(&hostWindow, nullptr, unused));
    EXPECT_EQ(CDlgFaceStyleManager::Instance(false, true, nullptr), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(host.Count("GetMaterialLibrary"), 1);  // showing again does not reload
    // Empties the slot while the host window still exists, so no manager is left behind for the
    // next test.
    QorVexaSceneCenter::Init(nullptr, nullptr);
    EXPECT_FALSE(CDlgFaceStyleManager::Instance(false, true, nullptr));
}

TEST_F(MaterialManager, ShowAndHideLayTheListOutAgain)
{
    auto m = OpenManager();
    m->hide();
    // Qt holds back the resize event of a hidden widget until it is shown, so the layout for the
    // new size can only happen as part of show().
    m->resize(700, 500);
    m->show();
    QApplication::processEvents();
    auto* view = m->findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST));
    EXPECT_EQ(view->width(), m->findChild<QWidget*>(IdName(IDC_MATERIAL_LIST))->width());
    EXPECT_EQ(m->width(), 700);
}

TEST_F(MaterialManager, ALongReloadShowsProgressAndSurvivesAReloadRequestedMeanwhile)
{
    for (int i = 0; i < 12; ++i) {
        // Each picture gets its own colour, for example (30, 100, 170) for i = 3, so a picture
        // that ends up in the wrong slot is noticed.
        WritePicture("p" + std::to_string(i) + ".png", QColor(10 * i, 100, 200 - 10 * i));
        AddLibraryMaterial("M" + std::to_string(i), "p" + std::to_string(i) + ".png");
    }
    // Built by hand because the hook below must refer to the window before Create starts loading
    // the textures.
    auto m = std::make_unique<CDlgFaceStyleManager>(nullptr);
    bool progressSeen = false, requested = false;
    host.hooks["LoadTextureImage"] = [&] {
        // Twelve textures at 90 ms each stretch the load to more than a second, long enough for
        // the progress window to appear.
        std::this_thread::sleep_for(std::chrono::milliseconds(90));
        for (QProgressDialog* p : m->findChildren<QProgressDialog*>())
            if (p->isVisible()) progressSeen = true;
        // The requested flag is set before the message is sent, because the reload can run this
        // hook again. Without it each pass would add another "Late" material and ask for another
        // reload.
        if (progressSeen && !requested) {
            // Another window changes the library and asks for a reload while this one runs.
            requested = true;
            AddLibraryMaterial("Late", "p0.png");
            SendModuleMessage(m.get(), WM_RELOAD_MATERIAL_LIST);
        }
    };
    m->Create(nullptr);
    // The hook holds references to locals of this test and would slow down later loads, so it is
    // removed as soon as the load is over.
    host.hooks.erase("LoadTextureImage");
    EXPECT_TRUE(progressSeen);
    // Twelve materials plus "Late". A reload that appended to the interrupted one would leave more
    // rows, and one that was dropped would leave 12.
    ASSERT_EQ(m->ListModel()->Count(), 13);
    ASSERT_EQ(m->Commands().Library().size(), 13u);
    ASSERT_EQ(m->BigImages().Count(), 13);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(m->ListModel()->Row(i).image, i);
        EXPECT_TRUE(Near(BigPictureColour(*m, i), QColor(10 * i, 100, 200 - 10 * i))) << i;
    }
    EXPECT_TRUE(m->findChildren<QProgressDialog*>().isEmpty());
}

TEST_F(MaterialManager, AQuickReloadShowsNoProgress)
{
    for (int i = 0; i < 5; ++i) AddLibraryMaterial("M" + std::to_string(i), "");
    auto m = std::make_unique<CDlgFaceStyleManager>(nullptr);
    bool progressSeen = false;
    // Stricter than the test before: a progress dialog counts as soon as it exists, even if it is
    // not visible.
    host.hooks["LoadTextureImage"] = [&] { progressSeen |= !m->findChildren<QProgressDialog*>().isEmpty(); };
    m->Create(nullptr);
    EXPECT_FALSE(progressSeen);
    EXPECT_EQ(m->ListModel()->Count(), 5);
}
