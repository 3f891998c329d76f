// The demo program as a newcomer runs it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "support/TestSupport.h"

#include "platform/GbkText.h"

namespace {
// One finished or killed run of the demo. An exitCode of -1 marks a crash or a kill, and ms starts
// counting just before the process is started.
struct DemoRun {
    int exitCode = -1;
    bool finished = false;
    QString out, err;
    QByteArray rawOut;  // standard output as written
    qint64 ms = 0;      // from start to exit
};

QString DemoBinary()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qorvexa-demo"));
}

// Runs the demo to its end and blocks meanwhile, up to timeoutMs. The environment is handed over
// whole, so the callers decide what the child inherits. Output is read only after the process is
// gone.
DemoRun RunDemoIn(const QProcessEnvironment& env, const QStringList& arguments, int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(DemoBinary(), arguments);
    DemoRun run;
    run.finished = process.waitForFinished(timeoutMs);
    // Taken before the kill and the reading of the output, so it measures the run alone.
    run.ms = clock.elapsed();
    // A demo past its time is killed and waited for again, which lets the output it wrote so far
    // be read. finished stays false, so a test can tell this from an exit of its own.
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Reading empties the channel, so the bytes are kept first and the text is decoded from them.
    run.rawOut = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.rawOut);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Draws on Qt's offscreen platform, so it needs no display. Without a settingsFile the variable is
// left as the session has it rather than cleared.
DemoRun RunDemo(const QStringList& arguments, const QString& settingsFile = QString(), int timeoutMs = 120000)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!settingsFile.isEmpty()) env.insert(QStringLiteral("QORVEXA_SETTINGS_FILE"), settingsFile);
    return RunDemoIn(env, arguments, timeoutMs);
}

// As on a console without any window system.
DemoRun RunDemoWithoutScreen(const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these gone Qt finds no display to connect to, so a run succeeds only if it never needs
    // one.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    return RunDemoIn(env, arguments);
}

class DemoProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so a build without the demo
        // doesn't fail.
        if (!QFileInfo(DemoBinary()).isExecutable()) GTEST_SKIP() << "no demo binary beside the tests";
    }
    // New for each test and deleted with its contents afterwards, so shots and work start out
    // missing.
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};
}  // namespace

TEST_F(DemoProgram, ScreenshotRunSavesTheHostWindowAndExits)
{
    const DemoRun run =
        RunDemo({QStringLiteral("--screenshot"), Path("shots"), QStringLiteral("--workdir"), Path("work")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString png = QDir(Path("shots")).filePath(QStringLiteral("DemoMainWindow.png"));
    ASSERT_TRUE(QFileInfo::exists(png)) << run.out.toStdString();
    EXPECT_GT(QFileInfo(png).size(), 0);
    const QImage picture(png);
    // A picture that can't be read is a null image of width 0, so these sizes also prove the file
    // is a valid image.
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
    // Breaks off after a key, so the parser meets the end of the file where a value should stand.
    bad.write("{ \"root\": { \"name\": ");
    bad.close();
    struct Case {
        const char* what;
        QString scene;
    } cases[] = {
        {"malformed", Path("bad.json")}, {"missing", Path("none.json")}, {"endless", QStringLiteral("/dev/zero")}};
    // /dev/zero never ends, so the demo has to give up reading by itself for finished to become
    // true. The shots folder is shared by the three runs and must hold no host window picture
    // after each of them.
    for (const Case& c : cases) {
        const DemoRun run = RunDemo({QStringLiteral("--scene"), c.scene, QStringLiteral("--workdir"), Path("work"),
                                     QStringLiteral("--screenshot"), Path("shots")});
        ASSERT_TRUE(run.finished) << c.what;
        EXPECT_NE(run.exitCode, 0) << c.what;
        EXPECT_TRUE(run.err.contains(c.scene)) << c.what << ": " << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QDir(Path("shots")).filePath(QStringLiteral("DemoMainWindow.png"))))
            << c.what;
    }
}

TEST_F(DemoProgram, SiblingAnswersCanBeSetFromTheCommandLine)
{
    const DemoRun run =
        RunDemo({QStringLiteral("--blocklib-init"), QStringLiteral("0"), QStringLiteral("--selectblock"),
                 QStringLiteral("0"), QStringLiteral("--screenshot"), Path("shots"), QStringLiteral("--workdir"),
                 Path("work")});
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
        // 2 stands for a wrong command line; a scene the demo won't load for its size ends with 1,
        // as the test of the scene past the limit expects.
        EXPECT_EQ(run.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
}

// The demo's language by the module's rule, seen in its help: --language, else the settings
// file's Language, else LANGUAGE and LANG as the user's session sets them (C and POSIX: Chinese).
TEST_F(DemoProgram, SpeaksTheLanguageOfItsOptionSettingOrSession)
{
    // Null pointers mean absent here, not empty: such a variable, file or option is left out of
    // the run.
    struct Case {
        const char* language;  // LANGUAGE (nullptr: unset)
        const char* lang;      // LANG and LC_ALL
        const char* setting;   // Language in the settings file (nullptr: none)
        const char* option;    // --language (nullptr: none)
        bool english;
    } const cases[] = {
        {nullptr, "C", nullptr, nullptr, false},
        {nullptr, "POSIX", nullptr, nullptr, false},
        {nullptr, "C.UTF-8", nullptr, nullptr, false},
        {nullptr, "zh_CN.UTF-8", nullptr, nullptr, false},
        {nullptr, "en_US.UTF-8", nullptr, nullptr, true},
        {nullptr, "de_DE.UTF-8", nullptr, nullptr, true},
        {"en", "C", nullptr, nullptr, true},
        {"zh_TW:en", "en_US.UTF-8", nullptr, nullptr, false},
        {"en_GB:zh_CN", "zh_CN.UTF-8", nullptr, nullptr, true},
        {nullptr, "C", "en", nullptr, true},
        {"en", "en_US.UTF-8", "zh_CN", nullptr, false},
        {nullptr, "en_US.UTF-8", "system", nullptr, true},
        {nullptr, "C", "zh_CN", "en", true},
        {"en", "en_US.UTF-8", nullptr, "zh_CN", false},
    };
    const QString settings = dir.filePath(QStringLiteral("language.ini"));
    // Traced rows: zh_TW:en over en_US.UTF-8 is Chinese, because the first entry of LANGUAGE
    // decides. A setting of system passes the choice on to the session, so en_US.UTF-8 gives
    // English. de_DE.UTF-8 gives English too, though it is neither of the two languages.
    for (const Case& c : cases) {
        // The file of the row before would still decide the language of a row that has no setting.
        QFile::remove(settings);
        if (c.setting) {
            QFile f(settings);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("[Interface]\nLanguage=") + c.setting + "\n");
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The tester's own locale must not leak into a row. LC_MESSAGES is removed and not set
        // again, since LC_ALL outranks it.
        for (const char* name : {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        if (c.language) env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.language));
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.lang));
        env.insert(QStringLiteral("QORVEXA_SETTINGS_FILE"), settings);
        QStringList args{QStringLiteral("--help")};
        if (c.option) args << QStringLiteral("--language") << QString::fromLatin1(c.option);
        // Goes to RunDemoIn directly, as RunDemo would start from the session's environment and
        // lose the one built here.
        const DemoRun run = RunDemoIn(env, args);
        const std::string what = std::string("LANGUAGE=") + (c.language ? c.language : "(unset)") +
                                 " LANG=" + c.lang + " Language=" + (c.setting ? c.setting : "(none)") +
                                 " --language " + (c.option ? c.option : "(none)");
        ASSERT_EQ(run.exitCode, 0) << what << run.err.toStdString();
        // The two checks together demand exactly one language: the English line present and the
        // Chinese one absent, or the reverse.
        EXPECT_EQ(run.out.contains(QStringLiteral("Shows this help.")), c.english) << what;
        EXPECT_EQ(run.out.contains(FromGbk("显示本帮助。")), !c.english) << what;
    }
    // An unknown language is refused even when --version follows, and the message has to name the
    // option.
    const DemoRun wrong =
        RunDemo({QStringLiteral("--language"), QStringLiteral("fr"), QStringLiteral("--version")});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("--language"))) << wrong.err.toStdString();
}

TEST_F(DemoProgram, HelpVersionAndManualPageNeedNoScreen)
{
    const DemoRun help = RunDemoWithoutScreen({QStringLiteral("--help")});
    ASSERT_TRUE(help.finished);
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: qorvexa-demo [options]\n"))) << help.out.toStdString();
    // Wrapped by words: the list of tool window names stays whole, no line is wider than 79
    // columns (a Chinese character takes two).
    EXPECT_TRUE(help.out.contains(QStringLiteral("scene,material,scheme,water,texture")))
        << help.out.toStdString();
    // The help may be in either language, so the width counts columns and not characters: 30
    // Chinese characters and 19 Latin ones make 60 + 19 = 79, just allowed.
    for (const QString& line : help.out.split(QLatin1Char('\n'))) {
        int columns = 0;
        for (QChar c : line) columns += c.unicode() >= 0x1100 ? 2 : 1;
        EXPECT_LE(columns, 79) << line.toStdString();
    }
    for (const char* option : {"--generate <N>", "--screenshot <DIR>", "-v, --version"})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(option))) << option;

    const DemoRun version = RunDemoWithoutScreen({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, QStringLiteral("qorvexa-demo %1\n").arg(QStringLiteral(QORVEXA_VERSION)));

    // The manual page is the same text: every option of the help, as troff.
    const DemoRun man = RunDemoWithoutScreen({QStringLiteral("--man-page")});
    EXPECT_EQ(man.exitCode, 0) << man.err.toStdString();
    // troff reads a bare hyphen as a typographic one, so the page writes \- for a minus that can
    // be copied and searched.
    EXPECT_TRUE(man.out.startsWith(QStringLiteral(".TH QORVEXA\\-DEMO 1 "))) << man.out.toStdString();
    // \fB, \fI and \fR switch to bold, italic and roman, so the help's --generate becomes a bold
    // option and its N an italic one without the angle brackets.
    for (const char* entry : {"\\fB\\-\\-generate\\fR \\fIN\\fR", "\\fB\\-\\-screenshot\\fR \\fIDIR\\fR"})
        EXPECT_TRUE(man.out.contains(QString::fromLatin1(entry))) << entry;
    EXPECT_TRUE(man.out.contains(QStringLiteral("scene,material,scheme,water,texture")));
}

TEST_F(DemoProgram, HalfAMillionNodesAreGeneratedInSeconds)
{
    // Time proportional to the nodes: half a million take about a second (twenty times as long when
    // every block copied the ones before it).
    const DemoRun run = RunDemo({QStringLiteral("--generate"), QStringLiteral("500000")}, QString(), 30000);
    // Checked first, with the time in the message: a run killed after 30 s would otherwise fail
    // the checks below for no visible reason.
    ASSERT_TRUE(run.finished) << run.ms << " ms";
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_LT(run.ms, 5000 * kSanitizerSlowdown);
    // Counted in the raw bytes, with no need to parse the document; the last brace then shows it
    // was written to its end.
    EXPECT_EQ(run.rawOut.count("\"kind\":"), 500000) << "one kind member a node";
    EXPECT_TRUE(run.rawOut.endsWith('}'));
}

TEST_F(DemoProgram, GeneratingMoreNodesThanTheDemoLoadsIsRefused)
{
    // 3000000000 doesn't fit a signed 32-bit integer, 2147483647 is the largest that does, and
    // 2000001 is one past the limit.
    for (const char* nodes : {"3000000000", "2147483647", "2000001"}) {
        const DemoRun run = RunDemo({QStringLiteral("--generate"), QLatin1String(nodes)}, QString(), 20000);
        ASSERT_TRUE(run.finished) << nodes;
        EXPECT_EQ(run.exitCode, 2) << nodes;
        // Refused before the first byte, so a redirected file stays empty rather than holding part
        // of a scene.
        EXPECT_TRUE(run.rawOut.isEmpty()) << nodes;
        EXPECT_TRUE(run.err.contains(FromGbk("--generate 的节点数最多为 2000000"))) << run.err.toStdString();
        // The number appears as it was typed, so 3000000000 must not come back wrapped to another
        // value.
        EXPECT_TRUE(run.err.contains(QLatin1String(nodes))) << run.err.toStdString();
    }
}

TEST_F(DemoProgram, SettingsPathSaysWhereTheLoadedModuleKeepsItsSettings)
{
    // A build tree: beside the module, in the folder of libQorVexaSceneCenter.so.
    const DemoRun beside = RunDemoWithoutScreen({QStringLiteral("--settings-path")});
    EXPECT_EQ(beside.exitCode, 0) << beside.err.toStdString();
    const QString lib = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lib"));
    EXPECT_EQ(beside.out, QDir::cleanPath(lib) + QStringLiteral("/QorVexaSceneCenter.ini\n"));
    // The file the environment names wins.
    const DemoRun named = RunDemo({QStringLiteral("--settings-path")}, Path("named.ini"));
    EXPECT_EQ(named.exitCode, 0) << named.err.toStdString();
    EXPECT_EQ(named.out, Path("named.ini") + QLatin1Char('\n'));
}

TEST_F(DemoProgram, GeneratedScenesLoadAndThePlanViewIsPicturedForThem)
{
    QProcess generate;
    generate.start(DemoBinary(), {QStringLiteral("--generate"), QStringLiteral("2000")});
    ASSERT_TRUE(generate.waitForFinished(60000));
    EXPECT_EQ(generate.exitCode(), 0);
    // Saved byte for byte and loaded back, so the generator's output has to be a document the
    // loader accepts.
    const QByteArray json = generate.readAllStandardOutput();
    QFile file(Path("big.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
    file.close();
    const DemoRun run =
        RunDemo({QStringLiteral("--scene"), Path("big.json"), QStringLiteral("--open"), QStringLiteral("scene"),
                 QStringLiteral("--screenshot"), Path("shots"), QStringLiteral("--workdir"), Path("work")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const char* name : {"PlanView_whole.png", "PlanView_after_walk.png", "PlanView_road_centred.png"}) {
        const QImage picture(QDir(Path("shots")).filePath(QLatin1String(name)));
        EXPECT_GE(picture.width(), 300) << name;
    }
    // The walk changed the picture: a building hidden, a box, a material, a water colour.
    EXPECT_NE(QImage(QDir(Path("shots")).filePath(QStringLiteral("PlanView_whole.png"))),
              QImage(QDir(Path("shots")).filePath(QStringLiteral("PlanView_after_walk.png"))));
}

TEST_F(DemoProgram, AScreenshotRunOfAHundredThousandNodesTakesSeconds)
{
    // The scene manager's tree asks about every node: the host window's call log must not lay out
    // a line per call (that took half a minute here, and over two minutes at 200,000 nodes).
    const DemoRun generate = RunDemo({QStringLiteral("--generate"), QStringLiteral("100000")});
    ASSERT_EQ(generate.exitCode, 0) << generate.err.toStdString();
    QFile file(Path("big.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // rawOut and not out, so that no decoding changes the document; a short write fails here and
    // not as a puzzling scene error.
    ASSERT_EQ(file.write(generate.rawOut), generate.rawOut.size());
    file.close();
    const DemoRun run =
        RunDemo({QStringLiteral("--scene"), Path("big.json"), QStringLiteral("--open"), QStringLiteral("scene"),
                 QStringLiteral("--screenshot"), Path("shots"), QStringLiteral("--workdir"), Path("work")},
                QString(), 60000);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_LT(run.ms, 15000 * kSanitizerSlowdown);
    for (const char* name : {"CDlgSceneManager.png", "DemoMainWindow.png", "PlanView_after_walk.png"})
        EXPECT_FALSE(QImage(QDir(Path("shots")).filePath(QLatin1String(name))).isNull()) << name;
}

TEST_F(DemoProgram, AScreenshotRunOfAScenePastTheLargestGeneratedOneSaysWhyAtOnce)
{
    // The smallest document of that many nodes: a root with bare children.
    const int nodes = 2000001;
    QByteArray json =
        "{\"format\": \"qorvexa-scene\", \"version\": 1, \"root\": {\"name\": \"R\", \"children\": [";
    // Each child takes 13 bytes with its comma, so some 26 MB are reserved at once and the loop
    // below does not reallocate. The 8 covers the closing brackets.
    json.reserve(json.size() + qsizetype(nodes) * 13 + 8);
    // Starts at 1 because the root is a node too: 2000000 children and the root make 2000001, one
    // past the limit.
    for (int i = 1; i < nodes; ++i) json += i > 1 ? ",{\"name\":\"n\"}" : "{\"name\":\"n\"}";
    json += "]}}";
    QFile file(Path("many.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(json), json.size());
    file.close();
    const DemoRun run = RunDemo({QStringLiteral("--scene"), Path("many.json"), QStringLiteral("--screenshot"),
                                 Path("shots"), QStringLiteral("--workdir"), Path("work")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("2000000"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("2000001"))) << run.err.toStdString();
    // Also empty when the folder was never made, so the demo may stop before or after creating it.
    EXPECT_TRUE(QDir(Path("shots")).entryList(QDir::Files).isEmpty());
}

TEST_F(DemoProgram, AScreenshotRunWaitsForALongMaterialReload)
{
    // Enough big pictures that loading the library takes long enough for its progress dialog.
    QDir(dir.path()).mkpath(QStringLiteral("pictures"));
    // Random pixels hardly compress, so each picture stays large and slow to decode.
    QImage noise(900, 900, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            // A linear congruential step; the unsigned product wraps by design. The shift drops
            // the lowest bits, the least random ones, and leaves 24 for red, green and blue.
            seed = seed * 1664525u + 1013904223u;
            noise.setPixel(x, y, seed >> 8);
        }
    const QByteArray picture = QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("pictures/noise.png")));
    ASSERT_TRUE(noise.save(QFile::decodeName(picture)));
    // A name of its own for every material (hard links: no disk for copies), so that no
    // thumbnail comes from the cache of another.
    QByteArray materials;
    for (int i = 1; i <= 160; ++i) {
        const QByteArray name = "noise" + QByteArray::number(i) + ".png";
        // A hard link works only within one file system and fails when the name exists. The links
        // lie beside noise.png and are numbered, so both conditions hold.
        ASSERT_EQ(
            ::link(picture.constData(),
                   (QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("pictures/"))) + name).constData()),
            0);
        // Comma before every entry but the first. For i = 2 this appends ,{"id": 2, "name": "m2",
        // "texture": "noise2.png"}.
        materials += QByteArray(i > 1 ? "," : "") + "{\"id\": " + QByteArray::number(i) + ", \"name\": \"m" +
                     QByteArray::number(i) + "\", \"texture\": \"" + name + "\"}";
    }
    QFile scene(Path("library.json"));
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
    scene.write("{\"textureFolder\": \"pictures\", \"root\": {\"name\": \"R\", \"kind\": 0}, \"materials\": [" +
                materials + "]}");
    scene.close();
    const DemoRun run = RunDemo({QStringLiteral("--scene"), Path("library.json"), QStringLiteral("--open"),
                                 QStringLiteral("material"), QStringLiteral("--screenshot"), Path("shots"),
                                 QStringLiteral("--workdir"), Path("work")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The pattern matches any picture whose name starts with unexpected_; the progress dialog must
    // not lead to one.
    const QStringList unexpected = QDir(Path("shots")).entryList({QStringLiteral("unexpected_*")});
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(Path("shots")).filePath(QStringLiteral("QProgressDialog.png"))))
        << "the library was too small to show the progress dialog";
    EXPECT_TRUE(QFileInfo::exists(QDir(Path("shots")).filePath(QStringLiteral("CDlgFaceStyleManager.png"))));
}

namespace {
// Every settings file the module could use outside a screenshot run: the one beside the module
// and the one the environment names, each with its content and time ("" when absent).
QStringList SettingsFilesState(const QString& named)
{
    // A missing file adds its path alone, one that opens adds its content and time as well, so
    // creating or deleting a file changes the list just as writing does.
    QStringList state;
    const QDir lib(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib"));
    for (const QString& path : {lib.filePath(QStringLiteral("QorVexaSceneCenter.ini")), named}) {
        QFile f(path);
        state << path;
        // The time is kept to the millisecond, which shows a rewrite with equal content. Hex keeps
        // every byte comparable.
        if (f.open(QIODevice::ReadOnly))
            state << QString::fromLatin1(f.readAll().toHex())
                  << QFileInfo(path).lastModified().toString(Qt::ISODateWithMs);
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
    const DemoRun run =
        RunDemo({QStringLiteral("--screenshot"), Path("shots"), QStringLiteral("--workdir"), Path("work")}, user);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(SettingsFilesState(user), before);
}
