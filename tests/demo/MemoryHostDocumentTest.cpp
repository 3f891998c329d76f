// Loading and saving the scene document.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <thread>

#include "HostFixture.h"
#include "host/SceneGenerator.h"
#include "platform/GbkText.h"

namespace {
// True only when the open succeeded and the whole array was written. The file is closed, and so
// flushed, when f goes out of scope, before a caller hands the path to a host.
bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}
}  // namespace

// One host serves all rows, so a refused file that damaged the loaded scene would show at its own
// row and at those after it. The binary row passes its length, 8, because its first byte is zero
// and would end a C string at once.
TEST(MemoryHostDocument, BadFilesAreRefusedWithAReasonAndTheLoadedSceneStays)
{
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QByteArray text;     // null: the file does not exist
        const char* reason;  // part of the message (GBK)
    } cases[] = {
        {"missing file", QByteArray(), "不存在"},
        {"not JSON", "{ \"root\": ", "JSON"},
        {"binary", QByteArray("\x00\x01\xff\xfe\x89PNG", 8), "JSON"},
        {"array at top", "[1, 2]", "顶层"},
        {"no root", "{\"materials\": []}", "root"},
        {"other format", "{\"format\": \"x\", \"root\": {\"name\": \"R\"}}", "format"},
        {"newer version", "{\"version\": 9, \"root\": {\"name\": \"R\"}}", "版本"},
        {"children not a list", "{\"root\": {\"name\": \"R\", \"children\": 5}}", "children"},
        {"bad id", "{\"root\": {\"id\": \"xyz\", \"name\": \"R\"}}", "标识"},
        {"duplicate node id",
         "{\"root\": {\"id\": \"1-0-0-0\", \"name\": \"R\", \"children\": [{\"id\": \"1-0-0-0\"}]}}", "重复"},
        {"duplicate material",
         "{\"root\": {\"name\": \"R\"}, \"materials\": [{\"id\": 1, \"name\": \"M\"}, {\"id\": 2, \"name\": \"M\"}]}",
         "重复"},
        {"duplicate material id",
         "{\"root\": {\"name\": \"R\"}, \"materials\": [{\"id\": 1, \"name\": \"M\"}, {\"id\": 1, \"name\": \"N\"}]}",
         "重复"},
        {"duplicate water style",
         "{\"root\": {\"name\": \"R\"}, \"waterStyles\": [{\"name\": \"w\"}, {\"name\": \"w\"}]}", "重复"},
        {"duplicate parameter index",
         "{\"root\": {\"name\": \"R\"}, \"waterStyles\": [{\"name\": \"w\", \"parameters\": [{\"index\": 1}, {\"index\": 1}]}]}",
         "重复"},
        {"duplicate water model",
         "{\"root\": {\"name\": \"R\"}, \"waterStyles\": [{\"name\": \"s\"}], \"waterModels\": [{\"name\": \"w\", \"style\": \"s\"}, {\"name\": \"w\", \"style\": \"s\"}]}",
         "重复"},
        {"water model of no style",
         "{\"root\": {\"name\": \"R\"}, \"waterModels\": [{\"name\": \"w\", \"style\": \"none\"}]}", "不存在"},
    };
    MemoryHost host;
    LoadFixture(host);
    for (const Case& c : cases) {
        // The row's label becomes the file name, so no row can load what an earlier one wrote.
        const QString path = dir.filePath(QString::fromLatin1(c.what) + QStringLiteral(".json"));
        // Null and empty differ here: an empty array that is not null would still be written, as a
        // file of no bytes.
        if (!c.text.isNull()) {
            ASSERT_TRUE(WriteFile(path, c.text));
        }
        QString error;
        EXPECT_FALSE(host.LoadFile(path, &error)) << c.what;
        EXPECT_TRUE(error.contains(path)) << c.what << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(FromGbk(c.reason))) << c.what << ": " << error.toStdString();
        EXPECT_TRUE(host.IsLoaded());
        EXPECT_EQ(host.NodeCount(), 9) << c.what;
    }
}

namespace {
// Feeds the FIFO at path with blanks until its reader goes away, or, should the reader read
// without end, until limit bytes or a minute have passed, so that a failing test ends.
class EndlessWriter {
public:
    // Opening a FIFO for writing waits until a reader opens it, so the open has to happen on the
    // thread. In the constructor it would block the test before it reached LoadFile. The name is
    // captured as a copy and does not depend on the caller's string.
    EndlessWriter(const QString& path, qint64 limit)
        : m_thread([this, name = QFile::encodeName(path), limit] {
              // A write to a pipe its reader closed fails with EPIPE instead of ending the test.
              sigset_t pipe;
              // The mask belongs to the calling thread, so it is set inside the thread and leaves
              // the signal handling of the test's own thread alone.
              sigemptyset(&pipe);
              sigaddset(&pipe, SIGPIPE);
              pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
              const int fd = ::open(name.constData(), O_WRONLY);
              if (fd < 0) return;
              // Blanks are legal white space in JSON, so the stream's content gives a reader no
              // reason to refuse it before its size does.
              const std::string blanks(1 << 16, ' ');
              QElapsedTimer clock;
              clock.start();
              while (m_written < limit && clock.elapsed() < 60000) {
                  const ssize_t n = ::write(fd, blanks.data(), blanks.size());
                  if (n <= 0) break;
                  // A pipe may take less than the 65536 bytes offered, so what it took is counted,
                  // not the block size.
                  m_written += n;
              }
              ::close(fd);
          })
    {
    }
    // Destroying a thread that is still joinable ends the program, so the join also happens when a
    // test leaves early.
    ~EndlessWriter() { Wait(); }
    // The bytes written by the time the writer stopped.
    qint64 Wait()
    {
        // The check lets a test call Wait() itself and the destructor call it again. The count is
        // read after the join, which is why a plain integer does for two threads.
        if (m_thread.joinable()) m_thread.join();
        return m_written;
    }

private:
    // Declared before the thread, and so initialised before the thread can start adding to it.
    qint64 m_written = 0;
    std::thread m_thread;
};
}  // namespace

// A device or a pipe has no size; the cap on scene files holds while they are read.
TEST(MemoryHostDocument, EndlessStreamsAreRefusedAsTooLarge)
{
    constexpr qint64 kCap = 256ll * 1024 * 1024;
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("endless.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/zero")}) {
        MemoryHost host;
        LoadFixture(host);
        std::unique_ptr<EndlessWriter> writer;
        // The writer must exist before LoadFile, whose open of the FIFO waits for a writing end.
        // Its limit of four caps lies above the two caps checked below, so a reader without a cap
        // fails that check instead of running on for good.
        if (path == fifo) writer = std::make_unique<EndlessWriter>(fifo, 4 * kCap);
        QString error;
        EXPECT_FALSE(host.LoadFile(path, &error)) << path.toStdString();
        EXPECT_TRUE(error.contains(FromGbk("场景文件过大")) && error.contains(path)) << error.toStdString();
        EXPECT_EQ(host.NodeCount(), 9) << "the loaded scene stays";
        if (writer) {
            // The writer runs ahead of the reader by what the pipe and the reader's buffers hold,
            // so the bound is 512 MiB and not the cap of 256 MiB itself.
            EXPECT_LT(writer->Wait(), 2 * kCap) << "the reading stopped at the cap";
        }
    }
}

TEST(MemoryHostDocument, NodesWithoutIdsGetFreshDistinctOnes)
{
    MemoryHost host;
    QString error;
    // The root and "a" bring no id while "b" does, so the ids made up here must differ from each
    // other and from one the document already uses.
    ASSERT_TRUE(host.LoadJson(
        R"({"root": {"name": "R", "children": [{"name": "a"}, {"name": "b", "id": "1-0-0-4e455749"}]}})",
        QString(), QString(), &error))
        << error.toStdString();
    SceneSnapshot snap;
    host.PollSceneChanges(&snap, 0);
    ASSERT_EQ(snap.root.children.size(), 2u);
    QorVexa::ID ids[] = {snap.root.id, snap.root.children[0].id, snap.root.children[1].id};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(QorVexaDemo::IsZeroId(ids[i]));
        // Comparing with the earlier ones covers the three pairs: 1 with 0, then 2 with 0 and 1.
        for (int j = 0; j < i; ++j) EXPECT_FALSE(QorVexaDemo::SameId(ids[i], ids[j]));
    }
    EXPECT_EQ(host.NodePath(snap.root.children[1].id), "R.b");
}

TEST(MemoryHostDocument, SaveAndLoadGiveBackEveryChange)
{
    QTemporaryDir dir;
    MemoryHost host;
    LoadFixture(host, dir.path());
    MaterialRecord added;
    added.m_strName = "新材质";
    added.m_strTexture = "草地.jpg";
    added.m_dShininess = 0.393;
    added.m_nMapping = 2;
    int newId = 0;
    ASSERT_TRUE(host.AddMaterial(&added, &newId, 0));
    host.SetNodeHidden(Id(3), true, 1);
    ASSERT_TRUE(host.RenameScheme("S2", "S2新", 0));
    // Bound by id here but read back by name below, so the saved binding has to lead to the new
    // material.
    ASSERT_TRUE(host.AddSchemeModel("S1", "T5", newId, 0));
    WaterStyleParameter p;
    p.m_nIndex = 1;
    p.m_fValue = 0.123456f;
    ASSERT_TRUE(host.SetWaterStyleParameter("默认", &p));
    ASSERT_TRUE(host.SetWaterModelStyle("湖面模型", "空"));
    EXPECT_TRUE(host.IsModified());

    const QString path = dir.filePath(QString::fromUtf16(u"场景.json"));
    QString error;
    ASSERT_TRUE(host.SaveFile(path, &error)) << error.toStdString();
    EXPECT_FALSE(host.IsModified());
    EXPECT_EQ(host.FilePath(), QFileInfo(path).absoluteFilePath());

    // This host never saw the fixture, so what it knows comes from the file alone. Equal JSON
    // would not reveal an edit that ToJson() leaves out on both sides, hence the direct look at
    // the edited values after it.
    MemoryHost again;
    ASSERT_TRUE(again.LoadFile(path, &error)) << error.toStdString();
    EXPECT_EQ(again.ToJson(), host.ToJson());
    std::vector<MaterialRecord> a, b;
    host.GetMaterialLibrary(&a, 0);
    again.GetMaterialLibrary(&b, 0);
    EXPECT_EQ(a, b);
    SchemeMap sa, sb;
    host.GetMaterialSchemes(&sa, 0);
    again.GetMaterialSchemes(&sb, 0);
    EXPECT_EQ(sa.size(), sb.size());
    EXPECT_EQ(sb["S1"].m_modelMaterials["T5"], "新材质");
    EXPECT_TRUE(sb.count("S2新"));
    std::vector<WaterStyle> styles;
    again.GetWaterStyles(&styles);
    // Compared exactly: the number in the file needs enough digits to give back the same float.
    EXPECT_EQ(styles[0].m_params[1].m_fValue, 0.123456f);
    EXPECT_EQ(styles[2].m_modelNames, std::set<std::string>{"湖面模型"});
    ASSERT_EQ(again.HiddenNodes().size(), 1u);
    EXPECT_EQ(again.NodePath(again.HiddenNodes()[0]), "R.A.m1");
    NodeInfo info;
    ASSERT_TRUE(again.GetNodeInfo(Id(8), &info));
    EXPECT_EQ(info.scheme, "S2新");
    // The next material id goes on where the saved document stopped.
    MaterialRecord next;
    next.m_strName = "再一个";
    int nextId = 0;
    ASSERT_TRUE(again.AddMaterial(&next, &nextId, 0));
    EXPECT_GT(nextId, newId);
    EXPECT_EQ(again.TextureFolder(), QDir(dir.path()).filePath(QStringLiteral("tex")));
}

TEST(MemoryHostDocument, SaveReplacesTheFileWholeAndAFailedSaveSaysWhy)
{
    QTemporaryDir dir;
    MemoryHost host;
    LoadFixture(host);
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    // If the save wrote over the old bytes without cutting the file, the rest of the 100000 would
    // follow the document and the reload below would fail.
    ASSERT_TRUE(WriteFile(path, QByteArray(100000, 'x')));  // longer than the document
    QString error;
    ASSERT_TRUE(host.SaveFile(path, &error));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("scene.json")});  // no leftovers
    MemoryHost reread;
    EXPECT_TRUE(reread.LoadFile(path, &error)) << error.toStdString();

    // The save above cleared the modified flag. This edit sets it again, so that the check after
    // the failed save can tell whether that save cleared it.
    host.SetNodeHidden(Id(2), true, 1);
    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/scene.json"));
    EXPECT_FALSE(host.SaveFile(nowhere, &error));
    EXPECT_TRUE(error.contains(nowhere));
    EXPECT_TRUE(host.IsModified());  // nothing was saved
    EXPECT_FALSE(QFile::exists(nowhere));

    // A host without a document has nothing to write and must refuse before it touches the good
    // file at the same path.
    MemoryHost empty;
    EXPECT_FALSE(empty.SaveFile(path, &error));
    EXPECT_TRUE(reread.LoadFile(path, &error));  // the saved file was not touched
}

TEST(MemoryHostDocument, ADocumentWithoutTextureFolderOpensUnmodifiedInTheFolderItIsGiven)
{
    QTemporaryDir dir;
    MemoryHost host;
    QString error;
    // A generated scene names no texture folder; the demo hands it its working one.
    ASSERT_TRUE(host.LoadJson(QorVexaDemo::GenerateSceneJson(50), dir.path(), QString(), &error))
        << error.toStdString();
    ASSERT_TRUE(host.TextureFolder().isEmpty());
    const QString textures = QDir(dir.path()).filePath(QStringLiteral("textures"));
    // Fills in the folder only while none is set, which is why the second call below changes
    // nothing.
    host.AssumeTextureFolder(textures);
    EXPECT_EQ(host.TextureFolder(), textures);
    EXPECT_FALSE(host.IsModified());  // nothing to save, no question on closing
    // A document that names its folder keeps it.
    host.AssumeTextureFolder(dir.path());
    EXPECT_EQ(host.TextureFolder(), textures);
    // An edit is still one, and the saved document names the folder it was shown with.
    SchemeMap schemes;
    host.GetMaterialSchemes(&schemes, 0);
    ASSERT_FALSE(schemes.empty());
    // The scheme's name is taken from the host since the document is generated. The check before
    // it keeps begin() from being read on an empty map.
    ASSERT_TRUE(host.RenameScheme(schemes.begin()->first, "改名方案", 0));
    EXPECT_TRUE(host.IsModified());
    const QString path = dir.filePath(QStringLiteral("saved.json"));
    ASSERT_TRUE(host.SaveFile(path, &error)) << error.toStdString();
    MemoryHost again;
    ASSERT_TRUE(again.LoadFile(path, &error)) << error.toStdString();
    EXPECT_EQ(again.TextureFolder(), textures);
}
