// Thumbnails as the user sees them after this change: the same pictures as drawn from a full read
// of each texture, kept across reloads and restarts, and read again whenever the file changed.
#include <fcntl.h>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>
#include <zlib.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <atomic>
#include <map>
#include <thread>

#include "MaterialFixture.h"
#include "MaterialResources.h"
#include "frame/ModuleMessages.h"
#include "host/TexturePainter.h"
#include "material/MaterialListModel.h"
#include "material/MaterialThumbnails.h"
#include "material/ThumbnailCache.h"
#include "platform/FileOps.h"
#include "platform/ModuleDialog.h"
#include "platform/Picture.h"
#include "support/PeakMemory.h"
#include "support/TestSupport.h"

namespace {
// A pair of the big and small thumbnails' sizes, each of one colour.
ThumbnailPair BlueAndYellowPair()
{
    ThumbnailPair pair{QImage(100, 100, QImage::Format_RGB888), QImage(32, 32, QImage::Format_RGB888)};
    pair.big.fill(Qt::blue);
    pair.small.fill(Qt::yellow);
    return pair;
}

// Mean absolute difference per channel, in 1/255 steps: the largest of the three channels.
double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size()) return 1e9;
    double sum[3] = {0, 0, 0};
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            sum[0] += std::abs(qRed(p) - qRed(q));
            sum[1] += std::abs(qGreen(p) - qGreen(q));
            sum[2] += std::abs(qBlue(p) - qBlue(q));
        }
    const double n = static_cast<double>(x.width()) * x.height();
    return std::max({sum[0] / n, sum[1] / n, sum[2] / n});
}

// The thumbnail as it has always been drawn: the whole picture decoded, area-averaged.
QImage FullReadThumbnail(const std::string& path, int edge)
{
    QImageReader reader(NativePath(path));
    QImage full;
    EXPECT_TRUE(reader.read(&full)) << path;
    return ScalePictureArea(full, edge, edge);
}

// The host's picture calls in order, as text.
std::vector<std::string> PictureCalls(const RecordingHost& host)
{
    std::vector<std::string> calls;
    for (const HostCall& c : host.calls)
        if (c.op == "GetTextureFolder" || c.op == "LoadTextureImage") calls.push_back(c.Text());
    return calls;
}

// The threads of this process now, but for those Qt's own pool of workers keeps a while.
int ThreadCount()
{
    int count = 0;
    const QString tasks = QStringLiteral("/proc/self/task/");
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks + task + QStringLiteral("/comm"));
        if (name.open(QIODevice::ReadOnly) && !name.readAll().startsWith("Thread (pooled)")) ++count;
    }
    return count;
}

std::string CacheFileOf(const std::string& folder)
{
    const QStringList files =
        QDir(QString::fromStdString(folder)).entryList({QStringLiteral("*.png")}, QDir::Files);
    return files.size() == 1 ? folder + "/" + files[0].toStdString() : std::string();
}
}  // namespace

class Thumbnails : public MaterialFixture {
protected:
    void SetUp() override
    {
        MaterialFixture::SetUp();
        m_savedCacheFolder = ThumbnailCache::Shared().Folder();
        m_cacheFolder = m_cacheDir.path().toStdString() + "/thumbnails";
        ThumbnailCache::Shared().SetFolder(m_cacheFolder);
    }
    void TearDown() override
    {
        ThumbnailCache::Shared().SetFolder(m_savedCacheFolder);
        MaterialFixture::TearDown();
    }
    // A texture painted as the demo paints its own, at size, in format.
    std::string WritePainted(const std::string& name, const char* painted, QSize size, const char* format)
    {
        const QImage picture = QorVexaDemo::PaintTexture(QString::fromLatin1(painted))
                                   .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_FALSE(picture.isNull()) << painted;
        EXPECT_TRUE(picture.save(NativePath(TexturePath(name)), format, 85));
        return TexturePath(name);
    }
    // Opens the manager again from nothing, as after a restart when memory too is forgotten.
    std::unique_ptr<CDlgFaceStyleManager> Reopen(bool forgetMemory)
    {
        if (forgetMemory) ThumbnailCache::Shared().ForgetMemory();
        host.ClearCalls();
        return OpenManager();
    }

    QTemporaryDir m_cacheDir;
    std::string m_cacheFolder, m_savedCacheFolder;
};

TEST_F(Thumbnails, PicturesStayTheOnesDrawnFromAFullRead)
{
    const QStringList painted = QorVexaDemo::PaintedTextureNames();
    ASSERT_GE(painted.size(), 3);
    struct Case {
        const char* name;
        QSize size;
        const char* format;
    } cases[] = {
        {"a.jpg", {512, 512}, "JPG"},  // decoded at a quarter by the module
        {"b.jpg", {400, 300}, "JPG"},  // at a half
        {"c.jpg", {333, 250}, "JPG"},  // no whole division: in full
        {"d.png", {256, 256}, "PNG"}, {"e.jpg", {1024, 640}, "JPG"},
    };
    int i = 0;
    for (const Case& c : cases) {
        const std::string source = painted[i++ % painted.size()].toStdString();
        WritePainted(c.name, source.c_str(), c.size, c.format);
        AddLibraryMaterial(c.name, c.name);
    }
    auto m = OpenManager();
    for (size_t k = 0; k < std::size(cases); ++k) {
        const std::string path = TexturePath(cases[k].name);
        const int image = m->ListModel()->Row(static_cast<int>(k)).image;
        // Through the host's read (the list) and through the module's own (a modify).
        EXPECT_LE(MeanDifference(m->BigImages().Pixmap(image).toImage(), FullReadThumbnail(path, 100)), 2.0)
            << path;
        EXPECT_LE(MeanDifference(m->SmallImages().Pixmap(image).toImage(), FullReadThumbnail(path, 32)), 2.0)
            << path;
        MaterialThumbnails own;
        ASSERT_TRUE(MakeFileThumbnails(path, &own)) << path;
        EXPECT_LE(MeanDifference(own.big, FullReadThumbnail(path, 100)), 2.0) << path;
        EXPECT_LE(MeanDifference(own.small, FullReadThumbnail(path, 32)), 2.0) << path;
    }
    // The placeholder, read by the module, for a material without a picture.
    WritePainted("default.jpg", "default.jpg", QSize(512, 512), "JPG");
    AddLibraryMaterial("none", "");
    m->ReloadMaterialList();
    const int none = m->ListModel()->Row(m->ListModel()->Count() - 1).image;
    EXPECT_LE(
        MeanDifference(m->BigImages().Pixmap(none).toImage(), FullReadThumbnail(TexturePath("default.jpg"), 100)),
        2.0);
}

TEST_F(Thumbnails, ReloadsAndRestartsReadNoTextureAgain)
{
    WritePicture("red.png", Qt::red);
    WritePicture("blue.jpg", Qt::blue, QSize(256, 256), "JPG");
    AddLibraryMaterial("Red", "red.png");
    AddLibraryMaterial("Blue", "blue.jpg");
    AddLibraryMaterial("None", "");
    auto m = OpenManager();
    EXPECT_EQ(host.Count("LoadTextureImage"), 2);
    host.ClearCalls();
    m->ReloadMaterialList();
    EXPECT_EQ(host.Count("LoadTextureImage"), 0);
    // A restart: nothing in memory, everything on disk, still the same pictures.
    auto again = Reopen(true);
    EXPECT_EQ(host.Count("LoadTextureImage"), 0);
    ASSERT_EQ(again->ListModel()->Count(), 3);
    EXPECT_TRUE(Near(BigPictureColour(*again, 0), Qt::red));
    EXPECT_TRUE(Near(SmallPictureColour(*again, 1), Qt::blue));
    EXPECT_TRUE(Near(BigPictureColour(*again, 2), QColor(200, 200, 200)));
    EXPECT_EQ(Gbk(again->ListModel()->index(2, 4).data().toString()), "默认图片");
    ThumbnailCache::Shared().WaitForWrites();
    const QDir cache(QString::fromStdString(m_cacheFolder));
    const QStringList files = cache.entryList({QStringLiteral("*.png")}, QDir::Files);
    EXPECT_EQ(files.size(), 3);
    // Plain PNG pictures: the big thumbnail at the left, the small one at the top right.
    int reds = 0;
    for (const QString& name : files) {
        QImage both;
        ASSERT_TRUE(both.load(cache.filePath(name), "PNG")) << name.toStdString();
        EXPECT_EQ(both.size(), QSize(132, 100));
        reds += Near(both.pixelColor(50, 50), Qt::red) && Near(both.pixelColor(116, 16), Qt::red);
    }
    EXPECT_EQ(reds, 1);
}

TEST_F(Thumbnails, AChangedFileIsReadAgain)
{
    enum Change { Touched, ReplacedWithTheSameSizeAndTime, Removed, RewrittenInTheSameSecond };
    for (Change change : {Touched, ReplacedWithTheSameSizeAndTime, Removed, RewrittenInTheSameSecond}) {
        for (bool forget : {false, true}) {
            SCOPED_TRACE(testing::Message() << "change " << change << (forget ? ", after a restart" : ""));
            // A name of its own each time: a file rewritten within one tick of the file system's
            // clock keeps its time, and would meet the entry of the case before.
            const std::string name = "p" + std::to_string(change) + (forget ? "r" : "") + ".bmp";
            const std::string path = WritePicture(name, Qt::red, QSize(64, 64), "BMP");
            if (change == RewrittenInTheSameSecond) {
                // A file system of whole seconds, the file written a while ago.
                struct timespec times[2] = {};
                times[0].tv_sec = times[1].tv_sec = ::time(nullptr) - 100;
                ASSERT_EQ(::utimensat(AT_FDCWD, NativePath(path).toUtf8().constData(), times, 0), 0);
            }
            host.library.clear();
            AddLibraryMaterial("P", name);
            auto first = Reopen(true);
            ASSERT_TRUE(Near(BigPictureColour(*first, 0), Qt::red));
            struct stat before {};
            ASSERT_EQ(::stat(NativePath(path).toUtf8().constData(), &before), 0);
            if (change == Touched) {
                struct timespec times[2] = {before.st_atim, before.st_mtim};
                times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
                ASSERT_EQ(::utimensat(AT_FDCWD, NativePath(path).toUtf8().constData(), times, 0), 0);
            } else if (change == ReplacedWithTheSameSizeAndTime) {
                // Another picture of the same byte size and time: only the inode tells.
                const std::string other = WritePicture("q.bmp", Qt::green, QSize(64, 64), "BMP");
                struct timespec times[2] = {before.st_atim, before.st_mtim};
                ASSERT_EQ(::utimensat(AT_FDCWD, NativePath(other).toUtf8().constData(), times, 0), 0);
                ASSERT_TRUE(QFile::remove(NativePath(path)));
                ASSERT_TRUE(QFile::rename(NativePath(other), NativePath(path)));
            } else if (change == RewrittenInTheSameSecond) {
                // The same file rewritten in place with a picture of the same size, within the
                // second its time names: size, time and inode all stay.
                QImage green(64, 64, QImage::Format_RGB32);
                green.fill(Qt::green);
                QFile f(NativePath(path));
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));  // neither truncated nor replaced
                ASSERT_TRUE(green.save(&f, "BMP"));
                f.close();
                struct timespec times[2] = {before.st_atim, before.st_mtim};
                ASSERT_EQ(::utimensat(AT_FDCWD, NativePath(path).toUtf8().constData(), times, 0), 0);
                struct stat after {};
                ASSERT_EQ(::stat(NativePath(path).toUtf8().constData(), &after), 0);
                ASSERT_EQ(after.st_ino, before.st_ino);
                ASSERT_EQ(after.st_size, before.st_size);
            } else {
                ASSERT_TRUE(QFile::remove(NativePath(path)));
            }
            auto second = Reopen(forget);
            ASSERT_EQ(second->ListModel()->Count(), 1);
            if (change == Removed) {
                EXPECT_TRUE(Near(BigPictureColour(*second, 0), QColor(200, 200, 200)));  // the placeholder
            } else {
                EXPECT_EQ(host.Count("LoadTextureImage"), 1);
                const QColor now = change == Touched ? QColor(Qt::red) : QColor(Qt::green);  // as the file is
                EXPECT_TRUE(Near(BigPictureColour(*second, 0), now));
                EXPECT_TRUE(Near(SmallPictureColour(*second, 0), now));
            }
        }
    }
}

TEST_F(Thumbnails, ATransparentTextureLiesOverTheListsBackground)
{
    // Red at half opacity at the left, nothing at all at the right: the list's own background
    // shows through as it would beneath the picture, not black.
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x) picture.setPixelColor(x, y, QColor(255, 0, 0, 128));
    ASSERT_TRUE(picture.save(NativePath(TexturePath("glass.png")), "PNG"));
    AddLibraryMaterial("Glass", "glass.png");
    const QPalette saved = QApplication::palette();
    for (QColor base : {QColor(Qt::white), QColor(40, 40, 40)}) {
        SCOPED_TRACE(base.name().toStdString());
        QPalette palette = saved;
        palette.setColor(QPalette::Base, base);
        QApplication::setPalette(palette);
        auto m = Reopen(false);
        ASSERT_EQ(m->ListModel()->Count(), 1);
        auto* view = m->findChild<QAbstractItemView*>(IdName(IDC_MATERIAL_LIST));
        ASSERT_TRUE(view);
        EXPECT_EQ(view->palette().color(QPalette::Base), base);
        const auto over = [&](int alpha, int channel, int beneath) {
            return (channel * alpha + beneath * (255 - alpha) + 127) / 255;
        };
        const QColor half(over(128, 255, base.red()), over(128, 0, base.green()), over(128, 0, base.blue()));
        EXPECT_TRUE(Near(BigPictureColour(*m, 0, QPoint(10, 50)), half, 2))
            << BigPictureColour(*m, 0, QPoint(10, 50)).name().toStdString();
        EXPECT_TRUE(Near(BigPictureColour(*m, 0, QPoint(90, 50)), base, 2));
        EXPECT_TRUE(Near(m->SmallImages().Pixmap(0).toImage().pixelColor(4, 16), half, 2));
        EXPECT_TRUE(Near(m->SmallImages().Pixmap(0).toImage().pixelColor(28, 16), base, 2));
        // The module's own read, as a modify draws the item again.
        MaterialThumbnails own;
        ASSERT_TRUE(MakeFileThumbnails(TexturePath("glass.png"), &own, base.rgb()));
        EXPECT_TRUE(Near(own.big.pixelColor(10, 50), half, 2));
        EXPECT_TRUE(Near(own.big.pixelColor(90, 50), base, 2));
    }
    QApplication::setPalette(saved);
}

// A reload draws each material's thumbnails while the host reads the next picture: the list is
// the one drawn a material at a time, the same host calls in the same order and the same pixels,
// and a texture its neighbour shares is read once.
TEST_F(Thumbnails, AReloadGivesWhatDrawingOneMaterialAtATimeGives)
{
    const QStringList painted = QorVexaDemo::PaintedTextureNames();
    ASSERT_GE(painted.size(), 2);
    WritePainted("brick.jpg", qPrintable(painted[0]), QSize(512, 384), "JPG");
    WritePainted("tall.png", qPrintable(painted[1]), QSize(70, 900), "PNG");
    QImage glass(300, 200, QImage::Format_ARGB32);
    glass.fill(QColor(0, 120, 255, 90));
    ASSERT_TRUE(glass.save(NativePath(TexturePath("glass.png")), "PNG"));
    WriteBytes("huge.ppm", "P6\n30000 30000\n255\n");
    WriteBytes("text.jpg", "no picture");
    for (const char* t : {"brick.jpg", "brick.jpg", "tall.png", "missing.jpg", "", "huge.ppm", "glass.png",
                          "tall.png", "text.jpg", "brick.jpg", "glass.png", "glass.png"})
        AddLibraryMaterial(std::string("M ") + t, t);
    const int n = static_cast<int>(host.library.size());
    host.ClearCalls();
    auto m = OpenManager();
    ASSERT_EQ(m->BigImages().Count(), n);
    const std::vector<std::string> listed = PictureCalls(host);
    std::vector<std::string> read;
    for (const HostCall& c : host.CallsOf("LoadTextureImage")) read.push_back(c.args.at(0));
    const std::vector<std::string> once = {TexturePath("brick.jpg"), TexturePath("tall.png"),
                                           TexturePath("missing.jpg"), TexturePath("glass.png"),
                                           TexturePath("text.jpg")};
    EXPECT_EQ(read, once);  // each picture once, and never the huge one

    QTemporaryDir other;
    ThumbnailCache::Shared().SetFolder(other.path().toStdString());  // as cold as before the reload
    host.ClearCalls();
    const QRgb background = m->ThumbnailBackground();
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(host.library[static_cast<size_t>(i)].m_strTexture);
        const MaterialThumbnails alone =
            MakeMaterialThumbnails(&host, host.library[static_cast<size_t>(i)], background);
        EXPECT_EQ(m->BigImages().Pixmap(i).toImage().convertToFormat(QImage::Format_RGB32),
                  alone.big.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(m->SmallImages().Pixmap(i).toImage().convertToFormat(QImage::Format_RGB32),
                  alone.small.convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_EQ(listed, PictureCalls(host));
}

// The window closed while its list is being drawn (from the progress dialog's events): the
// reload stops there, and no thread of it is left drawing.
TEST_F(Thumbnails, ClosingTheWindowDuringAReloadStopsItsDrawing)
{
    for (int i = 0; i < 12; ++i) {
        WritePicture("p" + std::to_string(i) + ".png", QColor(10 * i, 100, 200 - 10 * i));
        AddLibraryMaterial("M" + std::to_string(i), "p" + std::to_string(i) + ".png");
    }
    auto m = OpenManager();
    ThumbnailCache::Shared().SetFolder(std::string());  // every picture is read again (and no disk thread runs)
    const int threads = ThreadCount();
    host.ClearCalls();
    bool closing = false;
    host.hooks["LoadTextureImage"] = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(90));
        if (closing || m->findChildren<QProgressDialog*>().isEmpty()) return;
        closing = true;
        QTimer::singleShot(0, [&] { m.reset(); });  // as the host closes the window
    };
    SendModuleMessage(m.get(), WM_RELOAD_MATERIAL_LIST);
    host.hooks.erase("LoadTextureImage");
    EXPECT_TRUE(closing);
    EXPECT_FALSE(m);
    EXPECT_LT(host.Count("LoadTextureImage"), 12);  // it stopped at the close
    EXPECT_EQ(ThreadCount(), threads);
}

TEST_F(Thumbnails, AnUnreadableCacheFileIsIgnoredAndRebuilt)
{
    const std::string path = WritePicture("red.png", Qt::red);
    AddLibraryMaterial("Red", "red.png");
    OpenManager();
    ThumbnailCache::Shared().WaitForWrites();
    const std::string file = CacheFileOf(m_cacheFolder);
    ASSERT_FALSE(file.empty());
    struct Damage {
        const char* what;
        QByteArray bytes;
    } damages[] = {
        {"not a picture", "garbage, not a PNG"},
        {"empty", QByteArray()},
        {"cut short", QByteArray()},  // filled below
        {"another key", QByteArray()},
    };
    {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        damages[2].bytes = f.readAll().left(60);
    }
    {
        // A valid thumbnail file of another picture (two paths sharing one file name).
        WritePicture("green.png", Qt::green);
        host.library.push_back(host.library[0]);
        host.library[1].m_strTexture = "green.png";
        Reopen(true);
        ThumbnailCache::Shared().WaitForWrites();
        host.library.pop_back();
        QStringList files =
            QDir(QString::fromStdString(m_cacheFolder)).entryList({QStringLiteral("*.png")}, QDir::Files);
        files.removeAll(QString::fromStdString(FileNamePart(file)));
        ASSERT_EQ(files.size(), 1);
        QFile other(QString::fromStdString(m_cacheFolder) + "/" + files[0]);
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
        damages[3].bytes = other.readAll();
    }
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        {
            QFile f(QString::fromStdString(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(d.bytes);
        }
        auto m = Reopen(true);
        EXPECT_EQ(host.Count("LoadTextureImage"), 1);  // read again
        EXPECT_TRUE(Near(BigPictureColour(*m, 0), Qt::red));
        auto warm = Reopen(true);  // and the file was rebuilt
        EXPECT_EQ(host.Count("LoadTextureImage"), 0);
        EXPECT_TRUE(Near(BigPictureColour(*warm, 0), Qt::red));
    }
}

namespace {
// Thumbnails of noise that does not compress (an entry of about 40 KB), told apart by i.
ThumbnailPair NoisePair(int i)
{
    ThumbnailPair p{QImage(100, 100, QImage::Format_RGB888), QImage(32, 32, QImage::Format_RGB888)};
    uint32_t seed = 17u + static_cast<uint32_t>(i);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x) {
            seed = seed * 1664525u + 1013904223u;
            p.big.scanLine(y)[x] = static_cast<uchar>(seed >> 24);
        }
    p.small.fill(QColor(i, 0, 0));
    return p;
}

std::string TextureKey(int i)
{
    FileIdentity f;
    f.absolutePath = "/textures/t" + std::to_string(i) + ".jpg";
    return ThumbnailCache::Key(ThumbnailReader::Host, f);
}

int64_t FolderBytes(const std::string& folder)
{
    int64_t total = 0;
    for (const QFileInfo& f : QDir(QString::fromStdString(folder)).entryInfoList(QDir::Files)) total += f.size();
    return total;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Sets a file's modification time seconds ago (not following a link).
void Age(const QString& path, int seconds)
{
    struct timespec times[2] = {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    EXPECT_EQ(::utimensat(AT_FDCWD, path.toUtf8().constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}
}  // namespace

TEST(ThumbnailCacheFolder, PrunedToItsLimitKeepingTheMostRecent)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/thumbnails";
    const int64_t limit = 100 * 1024;  // about three entries
    ThumbnailCache cache(folder, limit);
    const auto pair = NoisePair;
    std::vector<std::string> keys;
    for (int i = 0; i < 12; ++i) {
        keys.push_back(TextureKey(i));
        cache.Store(keys.back(), pair(i));
    }
    cache.WaitForWrites();
    const int64_t total = FolderBytes(folder);
    EXPECT_LE(total, limit);
    EXPECT_EQ(cache.DiskBytes(), total);
    cache.ForgetMemory();
    ThumbnailPair back;
    ASSERT_TRUE(cache.Find(keys.back(), &back));  // the newest stays
    EXPECT_EQ(back.small.pixelColor(0, 0), QColor(11, 0, 0));
    EXPECT_EQ(back.big, pair(11).big);
    EXPECT_FALSE(cache.Find(keys.front(), &back));  // the oldest went
}

TEST(ThumbnailCacheFolder, FollowsTheEnvironment)
{
    const QByteArray savedXdg = qgetenv("XDG_CACHE_HOME"), savedHome = qgetenv("HOME");
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* home;
        const char* folder;
    } cases[] = {
        {"/x/cache", "/home/u", "/x/cache/QorVexaSceneCenter/thumbnails"},
        {nullptr, "/home/u", "/home/u/.cache/QorVexaSceneCenter/thumbnails"},
        {"", "/home/u", "/home/u/.cache/QorVexaSceneCenter/thumbnails"},
        {"relative/cache", "/home/u", "/home/u/.cache/QorVexaSceneCenter/thumbnails"},  // ignored
        {nullptr, "", ""},  // nowhere to keep it: memory only
        // Bytes that are no UTF-8, in either variable: the folder of exactly those bytes.
        {"/x/caf\xE9/\xFF", "/home/u", "/x/caf\xE9/\xFF/QorVexaSceneCenter/thumbnails"},
        {nullptr, "/home/j\xF6rg", "/home/j\xF6rg/.cache/QorVexaSceneCenter/thumbnails"},
    };
    for (const Case& c : cases) {
        if (c.xdg) qputenv("XDG_CACHE_HOME", c.xdg);
        else qunsetenv("XDG_CACHE_HOME");
        qputenv("HOME", c.home);
        EXPECT_EQ(ThumbnailCache::FolderFromEnvironment(), c.folder) << (c.xdg ? c.xdg : "(unset)");
    }
    qputenv("XDG_CACHE_HOME", savedXdg);
    qputenv("HOME", savedHome);
}

TEST(ThumbnailCacheFolder, WritesAskedForAreOnDiskWhenTheCacheGoes)
{
    // As at the end of the process: nothing asked for is lost, and the next start finds it.
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/a/b/thumbnails";  // made as needed
    FileIdentity f;
    f.absolutePath = "/textures/only.jpg";
    const std::string key = ThumbnailCache::Key(ThumbnailReader::Module, f);
    const ThumbnailPair pair = BlueAndYellowPair();
    {
        ThumbnailCache cache(folder);
        cache.Store(key, pair);
    }
    ThumbnailCache next(folder);
    ThumbnailPair back;
    ASSERT_TRUE(next.Find(key, &back));
    EXPECT_EQ(back.big, pair.big);
    EXPECT_EQ(back.small, pair.small);
    f.inode = 1;  // the same path in another state is not this entry
    EXPECT_FALSE(next.Find(ThumbnailCache::Key(ThumbnailReader::Module, f), &back));
    EXPECT_FALSE(next.Find(ThumbnailCache::Key(ThumbnailReader::Host, f), &back));
}

namespace {
// A deflate stream of count zero bytes, made a megabyte at a time.
QByteArray DeflatedZeros(int64_t count)
{
    z_stream z{};
    EXPECT_EQ(deflateInit(&z, 9), Z_OK);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray out;
    char buffer[1 << 16];
    for (int64_t left = count;;) {
        const int64_t take = std::min<int64_t>(left, zeros.size());
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        z.avail_in = static_cast<uInt>(take);
        left -= take;
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int result = Z_OK;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            result = deflate(&z, flush);
            out.append(buffer, static_cast<qsizetype>(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
        if (flush == Z_FINISH) break;
    }
    deflateEnd(&z);
    return out;
}
}  // namespace

TEST(ThumbnailFile, AStreamThatInflatesPastItsStatedSizeIsRefusedInBoundedMemory)
{
    FileIdentity f;
    f.absolutePath = "/textures/a.jpg";
    const std::string key = ThumbnailCache::Key(ThumbnailReader::Module, f);
    const ThumbnailPair pair = BlueAndYellowPair();
    const QByteArray good = EncodeThumbnailFile(pair, key);
    // The writer's file with its data chunk's stream put in place of another.
    const auto withStream = [&](const QByteArray& stream) {
        const qsizetype data = good.indexOf("IDAT") - 4;
        const uint32_t length = qFromBigEndian<uint32_t>(good.constData() + data);
        QByteArray out = good.left(data);
        const uint32_t size = qToBigEndian(static_cast<uint32_t>(stream.size()));
        out.append(reinterpret_cast<const char*>(&size), 4)
            .append("IDAT")
            .append(stream)
            .append(QByteArray(4, '\0'));  // no CRC is checked
        return out.append(good.mid(data + 12 + length));
    };
    ThumbnailPair back;
    ASSERT_TRUE(DecodeThumbnailFile(withStream(qCompress(QByteArray(397 * 100, '\0')).mid(4)), key,
                                    &back));  // the rows, each unfiltered and black
    EXPECT_EQ(back.big.pixelColor(50, 50), QColor(Qt::black));
    const struct {
        const char* what;
        QByteArray stream;
    } cases[] = {
        // Well under the 1 MB a cache file may have, a stream of 64 MB: Qt's inflate kept doubling
        // its buffer to hold it all before the size was looked at.
        {"64 MB of zeros", DeflatedZeros(64ll << 20)},
        {"one row short", qCompress(QByteArray(397 * 99, '\0')).mid(4)},
        {"one byte more", qCompress(QByteArray(397 * 100 + 1, '\0')).mid(4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray file = withStream(c.stream);
        ASSERT_LT(file.size(), 1 << 20);
        bool read = true;
        const int64_t grown = PeakResidentGrowth([&] { read = DecodeThumbnailFile(file, key, &back); });
        EXPECT_FALSE(read);
        if (grown >= 0) {
            EXPECT_LT(grown, 8ll << 20);
        }
    }
}

TEST(ThumbnailCacheFolder, LeavesLinksAndFilesNotItsOwnAlone)
{
    const int64_t limit = 100 * 1024;  // about three entries
    enum Place { FolderIsALinkToTheUsersFolder, UsersFilesInTheFolder };
    for (Place place : {FolderIsALinkToTheUsersFolder, UsersFilesInTheFolder}) {
        SCOPED_TRACE(place == FolderIsALinkToTheUsersFolder ? "the folder a link" : "user files in the folder");
        QTemporaryDir dir;
        const QString user = dir.filePath(QStringLiteral("documents"));
        const QString folder = dir.filePath(QStringLiteral("thumbnails"));
        ASSERT_TRUE(QDir().mkpath(user));
        if (place == FolderIsALinkToTheUsersFolder) ASSERT_TRUE(QFile::link(user, folder));
        else ASSERT_TRUE(QDir().mkpath(folder));
        const QString files = place == FolderIsALinkToTheUsersFolder ? user : folder;
        // The user's files, older than any entry and together far past the limit; one of them
        // even named as an entry would be, in the folder the link leads to.
        std::map<QString, QByteArray> kept;
        for (int i = 0; i < 20; ++i)
            kept[files + QStringLiteral("/photo_%1.jpg").arg(i)] = QByteArray(20'000, 'a' + i);
        if (place == FolderIsALinkToTheUsersFolder)
            kept[files + QStringLiteral("/00000000000000aa.png")] = QByteArray(20'000, 'z');
        for (const auto& [path, bytes] : kept) {
            ASSERT_TRUE(WriteFile(path, bytes));
            Age(path, 3 * 24 * 3600);
        }
        // An entry's name that is a link to another of the user's files.
        const QString outside = dir.filePath(QStringLiteral("notes.txt"));
        ASSERT_TRUE(WriteFile(outside, QByteArray(50'000, 'n')));
        kept[outside] = QByteArray(50'000, 'n');
        {
            ThumbnailCache cache(folder.toStdString(), limit);
            for (int i = 0; i < 8; ++i) {
                if (i == 1 && place == UsersFilesInTheFolder) {
                    // The name the next entry would take, put there as a link.
                    const QStringList made = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
                    ASSERT_EQ(made.size(), 1);
                    const QString entry = folder + "/" + made[0];
                    ASSERT_TRUE(QFile::remove(entry));
                    ASSERT_TRUE(QFile::link(outside, entry));
                }
                cache.Store(TextureKey(i % 2 ? 0 : i), NoisePair(i));
                cache.WaitForWrites();
            }
            ThumbnailPair back;
            EXPECT_TRUE(cache.Find(TextureKey(6), &back));  // from memory, at least
        }
        for (const auto& [path, bytes] : kept) EXPECT_EQ(ReadFile(path), bytes) << path.toStdString();
        const QStringList now = QDir(files).entryList(QDir::Files | QDir::System);
        if (place == FolderIsALinkToTheUsersFolder) {
            EXPECT_EQ(static_cast<size_t>(now.size()), kept.size() - 1);  // nothing written there either
        } else {
            EXPECT_LE(FolderBytes(folder.toStdString()) - 20 * 20'000, limit);  // the entries still pruned
        }
    }
}

TEST(ThumbnailCacheFolder, AFifoInPlaceOfAnEntryIsNoEntry)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/thumbnails";
    {
        ThumbnailCache cache(folder);
        cache.Store(TextureKey(1), NoisePair(1));
    }
    const std::string entry = CacheFileOf(folder);
    ASSERT_FALSE(entry.empty());
    ASSERT_TRUE(QFile::remove(QString::fromStdString(entry)));
    ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0);
    ThumbnailCache cache(folder);
    std::atomic<int> found{-1};
    std::thread reader([&] {
        ThumbnailPair back;
        found = cache.Find(TextureKey(1), &back) ? 1 : 0;
    });
    QElapsedTimer clock;
    clock.start();
    while (found < 0 && clock.elapsed() < 3000) QThread::msleep(5);
    const bool answered = found >= 0;
    if (!answered) {
        // Let the blocked open go on (a writer that comes and goes), so that the test can end.
        const int fd = ::open(entry.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    reader.join();
    EXPECT_TRUE(answered) << "the read of the entry waited for a writer of the FIFO";
    EXPECT_EQ(found, 0);
}

TEST(ThumbnailCacheFolder, TheLimitHoldsForTheFolderWhateverWroteIt)
{
    // Four processes showing thumbnails at once, each with its own cache over the one folder.
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/thumbnails";
    const int64_t limit = 300 * 1024;  // seven entries; each process alone writes four
    std::vector<std::unique_ptr<ThumbnailCache>> caches;
    for (int p = 0; p < 4; ++p) caches.push_back(std::make_unique<ThumbnailCache>(folder, limit));
    for (int round = 0; round < 4; ++round)
        for (int p = 0; p < 4; ++p) {
            caches[static_cast<size_t>(p)]->Store(TextureKey(10 * p + round), NoisePair(10 * p + round));
            caches[static_cast<size_t>(p)]->WaitForWrites();
        }
    EXPECT_LE(FolderBytes(folder), limit);
    ThumbnailPair back;
    caches[3]->ForgetMemory();
    EXPECT_TRUE(caches[3]->Find(TextureKey(33), &back));  // the last written stays
}

TEST(ThumbnailCacheFolder, TemporaryFilesOfKilledWritersAreRemoved)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("thumbnails"));
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Case {
        const char* name;
        int ageSeconds;
        bool stays;
    } cases[] = {
        {"0123456789abcdef.png.tmp4242_0", 3600, false},  // a writer killed an hour ago
        {"0123456789abcdef.png.tmp4242_1", 5, true},      // one still writing
        {"notes.png.tmp4242_0", 3600, true},              // not a name the cache makes
        {"0123456789abcdef.png.tmp", 3600, true},
    };
    for (const Case& c : cases) {
        const QString path = folder + "/" + c.name;
        ASSERT_TRUE(WriteFile(path, QByteArray(1000, 't')));
        Age(path, c.ageSeconds);
    }
    {
        ThumbnailCache cache(folder.toStdString());
        cache.Store(TextureKey(1), NoisePair(1));
    }
    for (const Case& c : cases) EXPECT_EQ(QFile::exists(folder + "/" + c.name), c.stays) << c.name;
}
