// The module as a host sees it: libQorVexaSceneCenter.so copied into a folder of the test's own,
// loaded with dlopen and driven only through its exports, over the demo's substitute host. The
// program holds no other copy of the module, so there is one module state in the process.
#include <dlfcn.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <string>

#include "host/MemoryHost.h"
#include "host/SampleScene.h"
#include "qorvexa/BlockLibBridge.h"

namespace {
QString g_moduleFile;  // the built library, from the command line

// A host's own definition of a sibling entry point: the module's call must reach it through
// the dynamic linker instead of the stand-in library's.
QorVexa::IVexa_RDBlockLibManager* g_treeManagerAdapter = nullptr;
bool g_treeManagerAnswer = true;
}  // namespace

namespace QorVexaTreeManager {
bool Init(QorVexa::IVexa_RDBlockLibManager* adapter, void*)
{
    g_treeManagerAdapter = adapter;
    return g_treeManagerAnswer;
}
}  // namespace QorVexaTreeManager

namespace {
using InitFunction = bool (*)(void*, void*);
using ShowFunction = bool (*)(QWidget*, void*, std::string&);

// The exports of SceneCenter.h by their linker names.
const char kInit[] = "_ZN18QorVexaSceneCenter4InitEPvS0_";
const char kStringArgs[] = "EP7QWidgetPvRNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE";

class LoadedModule : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        const QString copy = s_folder->filePath(QStringLiteral("libQorVexaSceneCenter.so"));
        ASSERT_TRUE(QFile::copy(g_moduleFile, copy)) << g_moduleFile.toStdString();
        s_handle = dlopen(QFile::encodeName(copy).constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(s_handle, nullptr) << dlerror();
    }
    static void TearDownTestSuite() { delete s_folder; }  // the library stays loaded

    void SetUp() override
    {
        ASSERT_NE(s_handle, nullptr);
        QString error;
        ASSERT_TRUE(host.LoadJson(QorVexaDemo::SampleSceneJson(), work.path(), QString(), &error))
            << error.toStdString();
        g_treeManagerAnswer = true;
        g_treeManagerAdapter = nullptr;
    }
    void TearDown() override
    {
        if (s_handle) Init(nullptr);
    }

    static bool Init(void* sceneHost)
    {
        auto init = reinterpret_cast<InitFunction>(dlsym(s_handle, kInit));
        return init && init(sceneHost, nullptr);
    }
    static bool Show(const std::string& name)
    {
        const std::string symbol = "_ZN18QorVexaSceneCenter" + std::to_string(name.size()) + name + kStringArgs;
        auto show = reinterpret_cast<ShowFunction>(dlsym(s_handle, symbol.c_str()));
        std::string unused;
        return show && show(nullptr, nullptr, unused);
    }
    static QWidget* TopLevel(const char* className)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && QString::fromLatin1(w->metaObject()->className()) == QLatin1String(className))
                return w;
        return nullptr;
    }

    static QTemporaryDir* s_folder;
    static void* s_handle;
    QTemporaryDir work;
    MemoryHost host;
};
QTemporaryDir* LoadedModule::s_folder = nullptr;
void* LoadedModule::s_handle = nullptr;

TEST_F(LoadedModule, EachShowExportOpensItsToolWindowAndInitWithoutHostClosesThem)
{
    ASSERT_TRUE(Init(&host));
    const struct {
        const char* exportName;
        const char* windowClass;
    } cases[] = {{"ShowSceneCenter", "CDlgSceneManager"},
                 {"ShowMaterialManager", "CDlgFaceStyleManager"},
                 {"ShowRenderStyleManager", "CDlgRenderStyleManager"},
                 {"ShowWaterAreaManager", "CDlgWaterAreaManager"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(Show(c.exportName)) << c.exportName;
        EXPECT_NE(TopLevel(c.windowClass), nullptr) << c.exportName;
    }
    EXPECT_TRUE(Init(nullptr));
    for (const auto& c : cases) EXPECT_EQ(TopLevel(c.windowClass), nullptr) << c.windowClass;
}

TEST_F(LoadedModule, SettingsFileLiesBesideTheLoadedLibrary)
{
    const QString settings = s_folder->filePath(QStringLiteral("QorVexaSceneCenter.ini"));
    QFile::remove(settings);
    ASSERT_TRUE(Init(&host));
    ASSERT_TRUE(Show("ShowSceneCenter"));
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << settings.toStdString();
    EXPECT_TRUE(file.readAll().contains("DlgWidth=")) << settings.toStdString();
}

TEST_F(LoadedModule, SiblingEntryPointsAreTheOnesTheProcessProvides)
{
    ASSERT_TRUE(Init(&host));
    ASSERT_NE(g_treeManagerAdapter, nullptr);  // our definition was called, not the stand-in's
    // The adapter handed over relays to the host given to Init.
    EXPECT_EQ(g_treeManagerAdapter->RelayTextQuery(), host.RelayTextQuery());

    g_treeManagerAnswer = false;
    EXPECT_FALSE(Init(&host));
    // The stand-in block library is reached through the dynamic linker as well.
    g_treeManagerAnswer = true;
    qputenv("QORVEXA_BLOCKLIB_INIT", "0");
    EXPECT_FALSE(Init(&host));
    qunsetenv("QORVEXA_BLOCKLIB_INIT");
    EXPECT_TRUE(Init(&host));
}
TEST_F(LoadedModule, AfterInitQtsOwnButtonsSpeakTheModulesLanguage)
{
    ASSERT_TRUE(Init(&host));
    // Before any tool window opens: the host's own file dialog or question inside the module's
    // Chinese interface says 确定 and 取消, not OK and Cancel.
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QString::fromUtf16(u"确定"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf16(u"取消"));
}

// A host compares the records with nothing but the header (this program links no part of the
// module).
TEST(HostRecords, ComparisonsComeWithTheHeader)
{
    MaterialRecord a, b;
    EXPECT_EQ(a, b);
    b.m_nMapping = 2;
    EXPECT_NE(a, b);
    EXPECT_TRUE(QorVexa::IsNullId(QorVexa::ID{}));
    EXPECT_NE((QorVexa::ID{{0, 0, 0, 1}}), QorVexa::ID{});
    EXPECT_EQ((QorVexa::ID{{5, 6, 7, 8}}), (QorVexa::ID{{5, 6, 7, 8}}));
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The module's own language, whatever the session speaks (the tests of English choose it);
    // QORVEXA_TEST_SESSION_LANGUAGE=1 keeps the session's, to see what it changes.
    if (qgetenv("QORVEXA_TEST_SESSION_LANGUAGE") != "1") qputenv("LANGUAGE", "zh_CN");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: %s <path of libQorVexaSceneCenter.so>\n", argv[0]);
        return 2;
    }
    g_moduleFile = QFile::decodeName(argv[1]);
    return RUN_ALL_TESTS();
}
