// The material list as the user sees it: small icons as wide as their labels, and the report
// sorted by a click on a column header.
#include <utime.h>
#include <QAbstractItemView>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTreeView>

#include "MaterialFixture.h"
#include "MaterialResources.h"
#include "frame/ModuleMessages.h"
#include "material/MaterialListModel.h"
#include "material/MaterialListViews.h"
#include "platform/FileOps.h"
#include "platform/MenuTable.h"
#include "support/TestSupport.h"

namespace {
QAbstractItemView* ListOf(CDlgFaceStyleManager& m)
{
    return m.findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST));
}

std::vector<std::string> Names(CDlgFaceStyleManager& m)
{
    std::vector<std::string> names;
    QAbstractItemModel* model = ListOf(m)->model();
    for (int r = 0; r < model->rowCount(); ++r) names.push_back(Gbk(model->index(r, 0).data().toString()));
    return names;
}

// A click on the header of column c of the report, where it is drawn.
void ClickHeader(QTreeView* report, int c)
{
    QHeaderView* h = report->header();
    const QPoint at(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
    ClickWhereDrawn(h->viewport(), at);
}
}  // namespace

class MaterialListView : public MaterialFixture {
protected:
    // A picture of noise (so that its size follows its pixels) with a last write time.
    void WriteNoise(const std::string& name, QSize size, const char* format, std::time_t modified)
    {
        QImage img(size, QImage::Format_RGB32);
        QRandomGenerator random(7);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) img.setPixel(x, y, random.generate() | 0xFF000000u);
        ASSERT_TRUE(img.save(NativePath(TexturePath(name)), format, 100));
        utimbuf times{modified, modified};
        ASSERT_EQ(utime(NativePath(TexturePath(name)).toLocal8Bit().constData(), &times), 0);
    }
};

TEST_F(MaterialListView, SmallIconsAreAsWideAsTheirLabelsUpToACap)
{
    AddLibraryMaterial("瓦", "");
    AddLibraryMaterial("人行道地砖与路缘石", "");
    AddLibraryMaterial(std::string(300, 'W'), "");
    auto m = OpenManager();
    m->resize(700, 500);
    FindMenuAction(m.get(), ID_MTL_SMALL_ICON)->trigger();
    QApplication::processEvents();
    QAbstractItemView* list = ListOf(*m);
    ASSERT_EQ(list->property("viewMode").toInt(), 1);
    const QRect shortItem = list->visualRect(list->model()->index(0, 0));
    const QRect longItem = list->visualRect(list->model()->index(1, 0));
    const QRect hugeItem = list->visualRect(list->model()->index(2, 0));
    // The three stand in one column, each as wide as its own label needs.
    EXPECT_EQ(shortItem.left(), longItem.left());
    EXPECT_LT(shortItem.width() + 60, longItem.width());
    const int longText = list->fontMetrics().horizontalAdvance(list->model()->index(1, 0).data().toString());
    EXPECT_GE(longItem.width(), 32 + longText);  // not cut short
    EXPECT_EQ(hugeItem.width(), 220);            // the cap

    // A click on the long label's end selects it; the same distance beside the short label hits
    // nothing.
    const QPoint longEnd(longItem.right() - 3, longItem.center().y());
    ClickWhereDrawn(list->viewport(), longEnd);
    EXPECT_EQ(m->SelectedItems(), std::vector<int>{1});
    const QPoint besideShort(longItem.right() - 3, shortItem.center().y());
    ClickWhereDrawn(list->viewport(), besideShort);
    EXPECT_TRUE(m->SelectedItems().empty());

    // Big icons keep one cell size for all.
    FindMenuAction(m.get(), ID_MTL_BIG_ICON)->trigger();
    QApplication::processEvents();
    list = ListOf(*m);
    EXPECT_EQ(list->visualRect(list->model()->index(0, 0)).size(),
              list->visualRect(list->model()->index(2, 0)).size());
}

TEST_F(MaterialListView, TheReportSortsByAClickedHeaderAndTheCommandsFollowTheRows)
{
    // Sizes and dates chosen so that their texts sort otherwise than their values ("12kb" before
    // "5kb" before "900b"; letters of either case).
    const std::time_t day = 24 * 3600;
    const std::time_t base = 1'600'000'000;
    WriteNoise("small.png", QSize(12, 12), "PNG", base + 2 * day);  // some hundred bytes
    WriteNoise("mid.BMP", QSize(40, 40), "BMP", base);              // about 5kb
    WriteNoise("big.jpg", QSize(90, 90), "JPG", base + 400 * day);  // above 10kb
    const int idSmall = AddLibraryMaterial("b路面", "small.png");
    const int idMid = AddLibraryMaterial("C砖", "mid.BMP");
    const int idBig = AddLibraryMaterial("a草", "big.jpg");
    auto m = OpenManager();
    FindMenuAction(m.get(), ID_MTL_REPORT)->trigger();
    auto* report = qobject_cast<QTreeView*>(ListOf(*m));
    ASSERT_TRUE(report);
    ASSERT_EQ(Names(*m), (std::vector<std::string>{"b路面", "C砖", "a草"}));  // as the library has them
    FileStatus s;
    ASSERT_TRUE(GetFileStatus(TexturePath("small.png"), &s));
    ASSERT_LT(s.size, 1024);
    ASSERT_TRUE(GetFileStatus(TexturePath("big.jpg"), &s));
    ASSERT_GE(s.size, 10 * 1024);

    const std::map<std::string, int> ids = {{"b路面", idSmall}, {"C砖", idMid}, {"a草", idBig}};
    struct Case {
        int column;
        std::vector<std::string> ascending;
    } cases[] = {
        {0, {"a草", "b路面", "C砖"}},  // Latin letters folded
        {1, {"C砖", "b路面", "a草"}},  // oldest first
        {2, {"C砖", "a草", "b路面"}},  // bmp, jpg, png
        {3, {"b路面", "C砖", "a草"}},  // bytes, not the texts
    };
    for (const Case& c : cases) {
        ClickHeader(report, c.column);
        EXPECT_EQ(Names(*m), c.ascending) << c.column;
        EXPECT_EQ(report->header()->sortIndicatorSection(), c.column);
        EXPECT_EQ(report->header()->sortIndicatorOrder(), Qt::AscendingOrder);
        ClickHeader(report, c.column);
        EXPECT_EQ(Names(*m), std::vector<std::string>(c.ascending.rbegin(), c.ascending.rend())) << c.column;
        // Each row keeps its own material: its id and its picture.
        for (int r = 0; r < 3; ++r) {
            const QModelIndex i = report->model()->index(r, 0);
            EXPECT_EQ(i.data(Qt::UserRole).toInt(), ids.at(Gbk(i.data().toString()))) << c.column;
            EXPECT_EQ(i.data(Qt::UserRole + 1).toInt(), ids.at(Gbk(i.data().toString())) - idSmall) << c.column;
        }
    }

    // Sorted by name, descending: the first row is C砖; a click on it and "修改材质" edit C砖.
    ClickHeader(report, 0);
    ClickHeader(report, 0);
    ASSERT_EQ(Names(*m).front(), "C砖");
    const QRect first = report->visualRect(report->model()->index(0, 0));
    ClickWhereDrawn(report->viewport(), first.center());
    std::string edited;
    ModalScript script;
    script.OnModal([&](QWidget* w) {
        edited = Gbk(w->findChild<QLineEdit*>(IdName(IDC_EDIT_NAME))->text());
        static_cast<QDialog*>(w)->reject();
    });
    FindMenuAction(m.get(), ID_MTL_MODIFY)->trigger();
    EXPECT_EQ(edited, "C砖");

    // A rebuild keeps the order the user chose.
    AddLibraryMaterial("B石", "small.png");
    SendModuleMessage(m.get(), WM_RELOAD_MATERIAL_LIST);
    EXPECT_EQ(Names(*m), (std::vector<std::string>{"C砖", "B石", "b路面", "a草"}));
}

// The list's views know no window: whatever ends a label edit, Enter or Escape, they tell who
// listens which row and material it was and the text the box held, and rename nothing themselves.
TEST(MaterialListViewAlone, ALabelEditReportsItsRowMaterialAndText)
{
    MaterialListModel model;
    std::vector<MaterialListRow> rows(2);
    rows[0].name = "Brick";
    rows[0].id = 7;
    rows[1].name = "Stone";
    rows[1].id = 8;
    model.Append(rows);
    MaterialIconView view(nullptr);
    view.setModel(&model);
    view.setEditTriggers(QAbstractItemView::EditKeyPressed);
    auto* labels = new MaterialLabelDelegate(&view);
    view.setItemDelegate(labels);
    std::vector<std::string> heard;
    QObject::connect(labels, &MaterialLabelDelegate::labelEditBegun,
                     [&](int row) { heard.push_back("begun " + std::to_string(row)); });
    QObject::connect(labels, &MaterialLabelDelegate::labelEditEnded, [&](int row, int id, const QString& text) {
        heard.push_back("ended " + std::to_string(row) + " " + std::to_string(id) + " " + Gbk(text));
    });
    view.resize(300, 200);
    view.show();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        heard.clear();
        view.setCurrentIndex(model.index(1, 0));
        QTest::keyClick(&view, Qt::Key_F2);
        auto* box = view.viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(box) << key;
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("Clay"));
        QTest::keyClick(box, key);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(heard, (std::vector<std::string>{"begun 1", "ended 1 8 Clay"})) << key;
        EXPECT_EQ(Gbk(model.index(1, 0).data().toString()), "Stone") << key;
    }
}
