// Picture files dragged from the file manager onto the material manager's list.
#include <QAbstractItemView>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <set>

#include "MaterialFixture.h"
#include "MaterialResources.h"
#include "material/MaterialListModel.h"
#include "material/MaterialRecordOps.h"
#include "platform/FileOps.h"
#include "platform/MenuTable.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"

namespace {
QAbstractItemView* ListOf(CDlgFaceStyleManager& m)
{
    return m.findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST));
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keeps the calls in the order CallsOf gives them, so one comparison covers their number, their
// order and their arguments.
std::vector<std::string> CallTexts(const RecordingHost& host, const std::string& op)
{
    std::vector<std::string> texts;
    for (const HostCall& c : host.CallsOf(op)) texts.push_back(c.Text());
    return texts;
}
}  // namespace

class MaterialDrop : public MaterialFixture {
protected:
    // Writes plain text whatever the extension says, so fake.png is a picture by name alone. The
    // file is closed when f goes out of scope, so the caller gets a path whose bytes are already
    // written.
    QString WriteNotAPicture(const std::string& name)
    {
        QFile f(ChosenPath(name));
        f.open(QIODevice::WriteOnly);
        f.write("no picture here");
        return ChosenPath(name);
    }
    // The centre of the first item as the list draws it.
    static QPoint OnFirstItem(QAbstractItemView* list)
    {
        // The rectangle is in viewport coordinates and needs a first row, which is why the tests
        // add a material before they drop here.
        return list->visualRect(list->model()->index(0, 0)).center();
    }
};

TEST_F(MaterialDrop, PicturesBecomeMaterialsUnderOneProgressAndTheRestAreRefusedInOneMessage)
{
    WritePicture("old.png", Qt::gray);
    AddLibraryMaterial("旧", "old.png");
    const QString grass = WriteChosenPicture("grass.png", Qt::green, QSize(20, 20));
    const QString sky = WriteChosenPicture("sky.jpg", Qt::blue, QSize(20, 20), "JPG");
    const QString brick = WriteChosenPicture("红砖.png", Qt::red, QSize(20, 20));
    const QString notes = WriteNotAPicture("notes.txt");
    const QString fake = WriteNotAPicture("fake.png");
    auto m = OpenManager();
    QAbstractItemView* list = ListOf(*m);

    std::set<QProgressDialog*> progress;
    // Looks for dialogs each time the host is asked to add. The set holds a dialog seen at several
    // adds once, so its size is the number of different dialogs.
    host.hooks["AddMaterial"] = [&] {
        for (QProgressDialog* p : m->findChildren<QProgressDialog*>())
            if (p->isVisible()) progress.insert(p);
    };
    ModalScript script;
    script.AcceptMessage();
    host.ClearCalls();
    const DragAnswer answer = DropFiles(list, {grass, notes, sky, fake, brick}, OnFirstItem(list));
    EXPECT_TRUE(answer.enterAccepted);
    EXPECT_TRUE(answer.dropAccepted);
    // The adding may go on after the drop returns, so the wait is for both ends: the message
    // answered, and 4 rows (the old one and 3 pictures).
    ASSERT_TRUE(WaitUntil([&] { return script.Finished() && m->ListModel()->Count() == 4; }));

    // Names count up over the accepted files, but texture numbers count per extension: grass takes
    // User_0.png, sky can still take User_0.jpg, and brick moves on to User_1.png. The refused
    // files use up no number.
    EXPECT_EQ(CallTexts(host, "AddMaterial"),
              (std::vector<std::string>{"AddMaterial(新建材质_0, User_0.png, 0)",
                                        "AddMaterial(新建材质_1, User_0.jpg, 0)",
                                        "AddMaterial(新建材质_2, User_1.png, 0)"}));
    EXPECT_EQ(Bytes(NativePath(TexturePath("User_0.png"))), Bytes(grass));
    EXPECT_EQ(Bytes(NativePath(TexturePath("User_0.jpg"))), Bytes(sky));
    EXPECT_EQ(Bytes(NativePath(TexturePath("User_1.png"))), Bytes(brick));
    EXPECT_FALSE(FileExists(TexturePath("User_2.png")));
    EXPECT_TRUE(QFile::exists(grass));  // copied, not moved
    ASSERT_EQ(host.library.size(), 4u);
    const QColor colours[] = {Qt::green, Qt::blue, Qt::red};
    for (int i = 1; i < 4; ++i) {
        // Row i and library entry i must be the same material. Index 0 is the old one, so the loop
        // starts at 1 and reads colours[i - 1].
        EXPECT_EQ(m->ListModel()->Row(i).id, host.library[static_cast<size_t>(i)].m_nId) << i;
        EXPECT_TRUE(Near(BigPictureColour(*m, m->ListModel()->Row(i).image), colours[i - 1], 40)) << i;
    }
    EXPECT_EQ(progress.size(), 1u);  // one dialog for all the files
    EXPECT_TRUE(m->findChildren<QProgressDialog*>().isEmpty());
    ASSERT_EQ(script.messages.size(), 1u);
    // The names stand without their folder, in the order dropped. fake.png is among them because
    // its content decides, not its extension.
    EXPECT_EQ(script.messages[0].text, "文件格式不支持!\n\nnotes.txt\nfake.png");
    EXPECT_EQ(script.messages[0].title, "Qor提示");
}

TEST_F(MaterialDrop, ADroppedPictureIsAddedAsTheAddCommandAddsItsChosenPicture)
{
    AddLibraryMaterial("旧", "");
    const QString grass = WriteChosenPicture("grass.png", Qt::green, QSize(20, 20));
    auto m = OpenManager();

    // "添加材质" with the picture chosen in the editor, confirmed with OK.
    ModalScript script;
    script.OnModal([&](QWidget* editor) {
        ModalScript files;  // a script's own timer does not run again inside its step
        files.OnModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            dialog->setDirectory(QFileInfo(grass).absolutePath());
            dialog->selectFile(QFileInfo(grass).fileName());
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        QPushButton* choose = editor->findChild<QPushButton*>(IdName(IDC_EDIT_PICTURE));
        // The click returns once the nested file dialog is closed, so the picture is chosen before
        // OK is clicked.
        ClickWhereDrawn(choose, choose->rect().center());
        QPushButton* ok = editor->findChild<QPushButton*>(IdName(IDOK));
        ClickWhereDrawn(ok, ok->rect().center());
    });
    host.ClearCalls();
    FindMenuAction(m.get(), ID_MTL_ADD)->trigger();
    ASSERT_TRUE(script.Finished());
    ASSERT_EQ(host.library.size(), 2u);
    const std::vector<std::string> editorOps = host.Ops();
    const MaterialRecord added = host.library[1];

    std::set<QProgressDialog*> progress;
    host.hooks["AddMaterial"] = [&] {
        // Hidden dialogs count here too, unlike in the test above.
        for (QProgressDialog* p : m->findChildren<QProgressDialog*>()) progress.insert(p);
    };
    host.ClearCalls();
    QAbstractItemView* list = ListOf(*m);
    const QPoint empty(list->viewport()->width() - 5, list->viewport()->height() - 5);
    ASSERT_FALSE(list->indexAt(empty).isValid());
    EXPECT_TRUE(DropFiles(list, {grass}, empty).dropAccepted);
    ASSERT_TRUE(WaitUntil([&] { return m->ListModel()->Count() == 3; }));
    ASSERT_EQ(host.library.size(), 3u);
    const MaterialRecord dropped = host.library[2];

    // The same record but for its id, its next free name and its own copy of the picture.
    EXPECT_EQ(added.m_strName, "新建材质_0");
    EXPECT_EQ(dropped.m_strName, "新建材质_1");
    EXPECT_EQ(added.m_strTexture, "User_0.png");
    EXPECT_EQ(dropped.m_strTexture, "User_1.png");
    // Levels the three fields that have to differ, so that == compares the whole rest of the
    // record.
    MaterialRecord same = dropped;
    same.m_nId = added.m_nId;
    same.m_strName = added.m_strName;
    same.m_strTexture = added.m_strTexture;
    EXPECT_TRUE(same == added);
    EXPECT_EQ(Bytes(NativePath(TexturePath("User_1.png"))), Bytes(grass));
    // The host hears what the editor's OK and the list's update make it hear, in that order (the
    // editor alone reads the library and the folder while it is open).
    const std::vector<std::string> dropOps = host.Ops();
    // Guards the next check: end() minus a larger size would point before begin().
    ASSERT_LE(dropOps.size(), editorOps.size());
    // Compares with the tail of the editor's calls: had the editor made 7 and the drop 3, the
    // drop's must equal the editor's last 3.
    EXPECT_EQ(dropOps,
              std::vector<std::string>(editorOps.end() - static_cast<long>(dropOps.size()), editorOps.end()));
    EXPECT_EQ(host.Count("AddMaterial"), 1);
    EXPECT_TRUE(progress.empty());  // one file: no progress dialog
    EXPECT_EQ(m->ListModel()->Row(2).id, dropped.m_nId);
}

TEST_F(MaterialDrop, OnlyLocalFilesAreTakenAndAPickerTakesNone)
{
    AddLibraryMaterial("A", "");
    const QString grass = WriteChosenPicture("grass.png", Qt::green);
    auto m = OpenManager();
    QAbstractItemView* list = ListOf(*m);
    const QPoint at = OnFirstItem(list);

    QMimeData text;
    // The path of a real picture, but as plain text: without a file URL it must be refused.
    text.setText(grass);
    QMimeData web;
    web.setUrls({QUrl("http://example.com/grass.png")});
    QMimeData material;
    material.setData(QLatin1String(kMaterialIdMimeType), "1");
    for (QMimeData* data : {&text, &web, &material}) {
        const DragAnswer a = DragOnto(list, data, at);
        EXPECT_FALSE(a.enterAccepted) << Gbk(data->formats().join(","));
        EXPECT_FALSE(a.dropAccepted) << Gbk(data->formats().join(","));
    }

    auto picker =
        std::make_unique<CDlgFaceStyleManager>(nullptr, MaterialPickRequest{PickerOwnerKind::SceneManager});
    picker->Create(nullptr);
    picker->show();
    QAbstractItemView* pickerList = ListOf(*picker);
    EXPECT_FALSE(DropFiles(pickerList, {grass}, OnFirstItem(pickerList)).dropAccepted);

    // Files that are all no pictures: the message alone.
    ModalScript script;
    script.AcceptMessage();
    // The drop itself is accepted because a local file was offered; that it is no picture comes
    // out afterwards, in the message.
    EXPECT_TRUE(DropFiles(list, {WriteNotAPicture("a.doc")}, at).dropAccepted);
    ASSERT_TRUE(WaitUntil([&] { return script.Finished(); }));
    // No event marks that nothing happened, so a short wait gives a late add the chance to show up
    // in the counts below.
    QTest::qWait(20);
    EXPECT_EQ(MessageTexts(script), std::vector<std::string>{"文件格式不支持!\n\na.doc"});
    EXPECT_EQ(host.Count("AddMaterial"), 0);
    EXPECT_EQ(m->ListModel()->Count(), 1);
    EXPECT_EQ(picker->ListModel()->Count(), 1);
}
