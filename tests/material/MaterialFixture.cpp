/*
 * Builds the world a material test runs in: a temporary texture folder with real picture files, a
 * host whose library starts empty and a manager window opened on both. A test usually writes
 * pictures, adds library records that point at them, and then calls OpenManager. The static
 * helpers then select rows and read pixels back from the window's picture lists. The free
 * functions at the end imitate a drag from outside and run the event loop until a condition holds.
 * Paths kept as std::string are in the host's encoding, so they go through NativePath before Qt
 * opens them.
 */
#include "MaterialFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QUrl>

#include "material/MaterialListModel.h"
#include "platform/FileOps.h"
#include "support/HostRecords.h"

// The folders are made before default.jpg is written, because QImage::save creates no directories.
void MaterialFixture::SetUp()
{
    ResetSettingsFile();
    hostScope.Install(&host);
    m_folder = ToGbk(m_dir.path()) + "/textures";
    QDir().mkpath(NativePath(m_folder));
    QDir().mkpath(m_dir.path() + "/temp");
    QDir().mkpath(ChosenPath(""));
    host.textureFolder = m_folder;
    host.tempImageFolder = ToGbk(m_dir.path()) + "/temp";
    WritePicture("default.jpg", QColor(200, 200, 200), QSize(64, 64), "JPG");
}

std::string MaterialFixture::TexturePath(const std::string& name) const { return m_folder + "/" + name; }

namespace {
void SavePicture(const QString& path, QColor colour, QSize size, const char* format)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    // Quality 100 keeps JPG loss small, so a colour read back stays close to the one written.
    img.save(path, format, 100);
}
}  // namespace

std::string MaterialFixture::WritePicture(const std::string& name, QColor colour, QSize size, const char* format)
{
    SavePicture(NativePath(TexturePath(name)), colour, size, format);
    return TexturePath(name);
}

QString MaterialFixture::ChosenPath(const std::string& name) const
{
    return m_dir.path() + "/chosen/" + FromGbk(name);
}

QString MaterialFixture::WriteChosenPicture(const std::string& name, QColor colour, QSize size, const char* format)
{
    SavePicture(ChosenPath(name), colour, size, format);
    return ChosenPath(name);
}

std::string MaterialFixture::WriteStripes(const std::string& name, const std::vector<QColor>& colours, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    // Integer division, so colours must not be empty: 90 pixels and three colours give stripes 30
    // wide at x = 0, 30 and 60.
    const int w = size.width() / static_cast<int>(colours.size());
    for (size_t i = 0; i < colours.size(); ++i)
        p.fillRect(static_cast<int>(i) * w, 0, w, size.height(), colours[i]);
    p.end();
    img.save(NativePath(TexturePath(name)), "PNG");
    return TexturePath(name);
}

std::string MaterialFixture::WriteBytes(const std::string& name, const std::string& bytes)
{
    QFile f(NativePath(TexturePath(name)));
    f.open(QIODevice::WriteOnly);
    // The length is passed explicitly, so zero bytes inside the content are written too.
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return TexturePath(name);
}

int MaterialFixture::AddLibraryMaterial(const std::string& name, const std::string& texture)
{
    // Ids count up from 1 in call order, so the first three materials of a test get 1, 2 and 3.
    host.library.push_back(Material(m_nextId++, name, texture));
    return host.library.back().m_nId;
}

std::unique_ptr<CDlgFaceStyleManager> MaterialFixture::OpenManager()
{
    auto m = std::make_unique<CDlgFaceStyleManager>(nullptr);
    m->Create(nullptr);
    m->show();
    return m;
}

int MaterialFixture::RowOf(CDlgFaceStyleManager& m, int id)
{
    for (int i = 0; i < m.ListModel()->Count(); ++i)
        if (m.ListModel()->Row(i).id == id) return i;
    return -1;
}

void MaterialFixture::Select(CDlgFaceStyleManager& m, const std::vector<int>& rows)
{
    QItemSelectionModel* s = m.CurrentView()->selectionModel();
    // Without the clear, the new rows would join whatever was selected before.
    s->clearSelection();
    for (int r : rows)
        s->select(m.ListModel()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QColor MaterialFixture::BigPictureColour(CDlgFaceStyleManager& m, int p, QPoint at)
{
    // One pixel is sampled, so on striped pictures the choice of `at` decides which stripe is
    // read.
    return m.BigImages().Pixmap(p).toImage().pixelColor(at);
}

QColor MaterialFixture::SmallPictureColour(CDlgFaceStyleManager& m, int p)
{
    return m.SmallImages().Pixmap(p).toImage().pixelColor(16, 16);
}

bool MaterialFixture::Near(QColor a, QColor b, int tolerance)
{
    // The limit holds for each channel separately and is inclusive: at 12, red 200 matches 212 but
    // not 213.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The events go straight to the viewport and are handled before sendEvent returns. Move and drop
// are sent even if the enter was refused, so the two answers are independent.
DragAnswer DragOnto(QAbstractItemView* list, QMimeData* data, QPoint at)
{
    DragAnswer answer;
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    answer.enterAccepted = enter.isAccepted();
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);
    // Copy and move are both offered; a drop taken as a move counts as not accepted.
    answer.dropAccepted = drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    return answer;
}

DragAnswer DropFiles(QAbstractItemView* list, const QStringList& paths, QPoint at)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths) urls.push_back(QUrl::fromLocalFile(p));
    data.setUrls(urls);
    // data lives on this stack frame, so a handler must read the urls before the drop event
    // returns.
    return DragOnto(list, &data, at);
}

bool WaitUntil(const std::function<bool()>& done)
{
    // At most 300 waits of 10 ms, about three seconds, with events processed meanwhile. done may
    // be called again after it has said true, so it must be repeatable.
    for (int i = 0; i < 300 && !done(); ++i) QTest::qWait(10);
    return done();
}
