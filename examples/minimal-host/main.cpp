// A minimal host: a SceneHost over a tiny scene held in memory, every tool window opened through
// the exports and closed with Init(nullptr, nullptr). --smoke opens each window offscreen, checks
// the calls the module made, quits with every window open and exits (0 when all was as expected).
#include <qorvexa/SceneCenter.h>
#include <qorvexa/SceneHost.h>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <map>

namespace {
// The number goes into the first part of the id and the rest stays zero; GetNodeInfo tells the
// nodes apart by that part.
SceneNodeRecord Node(uint32_t id, const char* name, int kind, std::vector<SceneNodeRecord> children = {})
{
    return SceneNodeRecord{QorVexa::ID{{id, 0, 0, 0}}, {}, name, kind, std::move(children)};
}

MaterialRecord Material(int32_t id, const char* name)
{
    MaterialRecord m;  // the other members keep their defaults: lit, no texture
    m.m_nId = id;
    m.m_strName = name;
    return m;
}

// Answers the module from fixed data and counts what it asks. Each override passes its own name to
// Hit, and main compares these counts to see whether a window really used the host. An override
// added without Hit would be missing from both the checks and the printed list.
class TinyHost : public SceneHost {
public:
    std::map<std::string, int> calls;  // operation name to number of calls
    // Reads answer from the scene below; edits are refused, which every window handles.
    bool PollSceneChanges(SceneSnapshot* s, int) override
    {
        Hit("PollSceneChanges");
        s->root = root_;
        // Nothing modifies root_ after construction, so each poll hands over the same tree and
        // gives the same answer.
        return false;
    }
    bool IsSceneReady() override { return Hit("IsSceneReady"); }
    void SetNodeHidden(QorVexa::ID, bool, int) override { Hit("SetNodeHidden"); }
    bool CenterOnNode(QorVexa::ID, double) override { return Hit("CenterOnNode"); }
    bool GetNodeInfo(QorVexa::ID id, NodeInfo* info) override
    {
        Hit("GetNodeInfo");
        // A default id names no node here, and info is left untouched for it.
        if (id == QorVexa::ID{}) return false;
        info->scheme = "默认方案";
        // The number given to Node decides: node 3 is answered with 路面 and 沥青, node 10 with 水面 and
        // 湖水. Renumbering the tree below shifts this border.
        info->modelType = id.part[0] < 9 ? "路面" : "水面";
        info->material = id.part[0] < 9 ? "沥青" : "湖水";
        return true;
    }
    bool ShowBoundingBox(QorVexa::ID, int) override { return Hit("ShowBoundingBox"); }
    bool GetMaterialLibrary(std::vector<MaterialRecord>* library, int) override
    {
        *library = materials_;
        return Hit("GetMaterialLibrary");
    }
    // Hit always returns true, so its negation counts the call and refuses it in one expression.
    // The overrides that return Hit itself count and agree.
    bool AddMaterial(MaterialRecord*, int*, int) override { return !Hit("AddMaterial"); }
    bool UpdateMaterial(MaterialRecord*, int) override { return !Hit("UpdateMaterial"); }
    void DeleteMaterial(int, int) override { Hit("DeleteMaterial"); }
    // Counted and refused like an edit, with the image left as the caller passed it.
    bool LoadTextureImage(std::string, QImage*, int) override { return !Hit("LoadTextureImage"); }
    // These two names must also exist in materials_, whose third entry, 草地, is therefore a
    // material in the library that is not in use.
    void GetUsedMaterialNames(std::set<std::string>* names, int) override
    {
        Hit("GetUsedMaterialNames");
        *names = {"沥青", "湖水"};
    }
    bool GetTextureFolder(std::string*) override { return !Hit("GetTextureFolder"); }
    void GetMaterialSchemes(SchemeMap* schemes, int) override
    {
        // One scheme with two model types. Its names are the ones GetNodeInfo and
        // GetUsedSchemeModels report, so a change here has to be made there too.
        Hit("GetMaterialSchemes");
        *schemes = {{"默认方案", {"", {{"路面", "沥青"}, {"水面", "湖水"}}}}};
    }
    bool AddScheme(std::string, int) override { return !Hit("AddScheme"); }
    bool RenameScheme(std::string, std::string, int) override { return !Hit("RenameScheme"); }
    bool DeleteScheme(std::string, int) override { return !Hit("DeleteScheme"); }
    bool GetUsedSchemeModels(UsedModelSet* used, int) override
    {
        *used = {{"默认方案", "路面"}, {"默认方案", "水面"}};
        return Hit("GetUsedSchemeModels");
    }
    bool AddSchemeModel(std::string, std::string, int, int) override { return !Hit("AddSchemeModel"); }
    bool SetSchemeModelMaterial(std::string, std::string, int, int) override
    {
        return !Hit("SetSchemeModelMaterial");
    }
    bool DeleteSchemeModel(std::string, std::string, int) override { return !Hit("DeleteSchemeModel"); }
    // Relayed for the sibling libraries; this host has nothing for them.
    bool RelayBlockRequest(int, std::string, double, int) override { return !Hit("RelayBlockRequest"); }
    std::string GetTempImagePath(std::string) override
    {
        Hit("GetTempImagePath");
        return {};
    }
    std::string RelayTextQuery() override
    {
        Hit("RelayTextQuery");
        return {};
    }
    void RelayTextPair(std::string, std::string) override { Hit("RelayTextPair"); }
    bool RelayIntRequestA(int) override { return !Hit("RelayIntRequestA"); }
    bool RelayIntRequestB(int) override { return !Hit("RelayIntRequestB"); }
    bool RelayIntRequestC(int) override { return !Hit("RelayIntRequestC"); }
    bool UpdateScene(int) override { return Hit("UpdateScene"); }
    bool RelayIntPair(int, int) override { return !Hit("RelayIntPair"); }
    // The name 湖水 ties this style to the entry of GetWaterModels; rename it in both.
    bool GetWaterStyles(std::vector<WaterStyle>* styles) override
    {
        *styles = {{"湖水", 0, {"湖面"}, {{"波浪高度", 0.0f, 2.0f, 0, 0.5f}}}};
        return Hit("GetWaterStyles");
    }
    bool GetWaterModels(std::vector<WaterModel>* models) override
    {
        *models = {{"场景/水域/湖面", "湖面", "湖水"}};
        return Hit("GetWaterModels");
    }
    bool SetWaterStyleParameter(std::string, WaterStyleParameter*) override
    {
        return !Hit("SetWaterStyleParameter");
    }
    bool CommitWaterChanges(int) override { return !Hit("CommitWaterChanges"); }
    bool AddWaterStyle(std::string, std::string) override { return !Hit("AddWaterStyle"); }
    bool RenameWaterStyle(std::string, std::string) override { return !Hit("RenameWaterStyle"); }
    bool DeleteWaterStyle(std::string) override { return !Hit("DeleteWaterStyle"); }
    bool SetWaterModelStyle(std::string, std::string) override { return !Hit("SetWaterModelStyle"); }

private:
    // The first call for a name creates its count at zero before raising it.
    bool Hit(const char* name)
    {
        ++calls[name];
        return true;
    }
    // A dozen nodes: the root, four categories, seven models.
    SceneNodeRecord root_ =
        Node(1, "示例场景", 0,
             {Node(2, "道路", 0, {Node(3, "主路", 1), Node(4, "辅路", 1), Node(5, "匝道", 1)}),
              Node(6, "路灯", 0, {Node(7, "路灯1", 1), Node(8, "路灯2", 1)}),
              Node(9, "水域", 0, {Node(10, "湖面", 1)}), Node(11, "植物", 0, {Node(12, "行道树", 1)})});
    std::vector<MaterialRecord> materials_ = {Material(1, "沥青"), Material(2, "湖水"), Material(3, "草地")};
};
}  // namespace

int main(int argc, char** argv)
{
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    if (smoke && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Minimal host"));
    main.resize(480, 320);
    main.show();

    TinyHost host;
    if (!QorVexaSceneCenter::Init(&host, nullptr)) std::printf("a sibling library refused Init\n");
    using Show = bool (*)(QWidget*, void*, std::string&);
    // Each tool window with a host operation its opening must call (none for the texture
    // tree: that window belongs to the block-library sibling).
    const std::pair<Show, const char*> windows[] = {
        {QorVexaSceneCenter::ShowSceneCenter, "GetNodeInfo"},
        {QorVexaSceneCenter::ShowMaterialManager, "GetMaterialLibrary"},
        {QorVexaSceneCenter::ShowRenderStyleManager, "GetMaterialSchemes"},
        {QorVexaSceneCenter::ShowWaterAreaManager, "GetWaterModels"},
        {QorVexaSceneCenter::ShowTextureTreeManager, nullptr}};
    int failures = 0;
    std::string unused;
    for (const auto& [show, expected] : windows) {
        const int before = expected ? host.calls[expected] : 0;
        if (!show(&main, nullptr, unused)) std::printf("FAIL: a Show export answered false\n"), ++failures;
        QApplication::processEvents();
        if (expected && host.calls[expected] == before) std::printf("FAIL: no %s\n", expected), ++failures;
    }
    const auto openToolWindows = [&main] {
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) open += w != &main && w->isVisible();
        return open;
    };
    if (openToolWindows() != 4) std::printf("FAIL: %d tool windows open, not 4\n", openToolWindows()), ++failures;
    // Exit quits the event loop the usual Qt way, with the tool windows still open: each of them
    // is closed (hidden, kept in its slot) and none holds the quit up. The smoke run quits at
    // once and fails if the loop is still running a second later.
    QObject::connect(main.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit")),
                     &QAction::triggered, &app, &QCoreApplication::quit);
    bool quitHeldUp = false;
    if (smoke) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        QTimer::singleShot(1000, &app, [&quitHeldUp] {
            quitHeldUp = true;
            QCoreApplication::exit(1);
        });
    }
    app.exec();
    if (quitHeldUp) std::printf("FAIL: quit() did not end the event loop\n"), ++failures;
    QorVexaSceneCenter::Init(nullptr, nullptr);  // closes every tool window
    if (openToolWindows() != 0) std::printf("FAIL: %d tool windows still open\n", openToolWindows()), ++failures;
    for (const auto& [name, count] : host.calls) std::printf("%s: %d\n", name.c_str(), count);
    std::printf("%s\n", failures ? "minimal-host: FAILED" : "minimal-host: every window opened and closed");
    return failures ? 1 : 0;
}
