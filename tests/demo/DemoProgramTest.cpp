// The demo program as a newcomer runs it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {
struct DemoRun {
    int exitCode = -1;
    bool finished = false;
    QString out, err;
};

QString DemoBinary() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qorvexa-demo")); }

DemoRun RunDemo(const QStringList& arguments, const QString& settingsFile = QString())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!settingsFile.isEmpty()) env.insert(QStringLiteral("QORVEXA_SETTINGS_FILE"), settingsFile);
    process.setProcessEnvironment(env);
    process.start(DemoBinary(), arguments);
    DemoRun run;
    run.finished = process.waitForFinished(120000);
    if (!run.finished) process.kill();
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

class DemoProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo(DemoBinary()).isExecutable()) GTEST_SKIP() << "no demo binary beside the tests";
    }
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};
}  // namespace

TEST_F(DemoProgram, ScreenshotRunSavesTheHostWindowAndExits)
{
    const DemoRun run = RunDemo({QStringLiteral("--screenshot"), Path("shots"), QStringLiteral("--workdir"), Path("work")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString png = QDir(Path("shots")).filePath(QStringLiteral("DemoMainWindow.png"));
    ASSERT_TRUE(QFileInfo::exists(png)) << run.out.toStdString();
    EXPECT_GT(QFileInfo(png).size(), 0);
    const QImage picture(png);
    EXPECT_GE(picture.width(), 400);
    EXPECT_GE(picture.height(), 300);
    EXPECT_TRUE(run.out.contains(QStringLiteral("DemoMainWindow.png")));
    // The working folder got the painted textures, the placeholder among them.
    EXPECT_TRUE(QFileInfo::exists(QDir(Path("work")).filePath(QStringLiteral("textures/default.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(Path("work")).filePath(QStringLiteral("textures/asphalt.jpg"))));
}

TEST_F(DemoProgram, ABadSceneFileStopsWithAMessage)
{
    QFile bad(Path("bad.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{ \"root\": { \"name\": ");
    bad.close();
    struct Case {
        const char* what;
        QString scene;
    } cases[] = {{"malformed", Path("bad.json")}, {"missing", Path("none.json")}};
    for (const Case& c : cases) {
        const DemoRun run = RunDemo({QStringLiteral("--scene"), c.scene, QStringLiteral("--workdir"), Path("work"),
                                 QStringLiteral("--screenshot"), Path("shots")});
        ASSERT_TRUE(run.finished) << c.what;
        EXPECT_NE(run.exitCode, 0) << c.what;
        EXPECT_TRUE(run.err.contains(c.scene)) << c.what << ": " << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QDir(Path("shots")).filePath(QStringLiteral("DemoMainWindow.png")))) << c.what;
    }
}

TEST_F(DemoProgram, SiblingAnswersCanBeSetFromTheCommandLine)
{
    const DemoRun run = RunDemo({QStringLiteral("--blocklib-init"), QStringLiteral("0"), QStringLiteral("--selectblock"),
                                 QStringLiteral("0"), QStringLiteral("--screenshot"), Path("shots"),
                                 QStringLiteral("--workdir"), Path("work")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(Path("shots")).filePath(QStringLiteral("DemoMainWindow.png"))));
}

TEST_F(DemoProgram, WrongOptionsAreRefused)
{
    const QStringList cases[] = {{QStringLiteral("--no-such-option")},
                                 {QStringLiteral("--software-type"), QStringLiteral("one")},
                                 {QStringLiteral("--open"), QStringLiteral("kitchen")},
                                 {QStringLiteral("--blocklib-init"), QStringLiteral("yes")}};
    for (const QStringList& args : cases) {
        const DemoRun run = RunDemo(args);
        ASSERT_TRUE(run.finished) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
}

namespace {
// Every settings file the module could use outside a screenshot run: the one beside the module
// and the one the environment names, each with its content and time ("" when absent).
QStringList SettingsFilesState(const QString& named)
{
    QStringList state;
    const QDir lib(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib"));
    for (const QString& path : {lib.filePath(QStringLiteral("QorVexaSceneCenter.ini")), named}) {
        QFile f(path);
        state << path;
        if (f.open(QIODevice::ReadOnly))
            state << QString::fromLatin1(f.readAll().toHex()) << QFileInfo(path).lastModified().toString(Qt::ISODateWithMs);
    }
    return state;
}
}  // namespace

TEST_F(DemoProgram, ScreenshotRunNeverTouchesTheUsersSettings)
{
    const QString user = Path("user.ini");
    QFile f(user);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[SceneManager]\nAdvanceSetting=0\n");
    f.close();
    const QStringList before = SettingsFilesState(user);
    const DemoRun run = RunDemo({QStringLiteral("--screenshot"), Path("shots"), QStringLiteral("--workdir"), Path("work")}, user);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(SettingsFilesState(user), before);
}
