// A scene host for tests: the demo's MemoryHost does the work, so tests, demo and benchmarks
// agree on what a host does (a system default water style is not renamed, a material name is
// not taken twice, ...). On top of it every call is recorded with its arguments, any operation
// can be made to answer false, and a hook can run inside an operation. The material library,
// the schemes and the water lists are MemoryHost's own, handed out for the test to set; the
// scene itself (the tree, node details, what is in use) is plain data the test sets, odd data
// welcome.
#pragma once

#include <QImage>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/MemoryHost.h"
#include "qorvexa/SceneHost.h"

struct HostCall {
    std::string op;
    std::vector<std::string> args;  // each argument as text: ids as "id:<first word>"
    std::string Text() const;       // "op(a, b, c)"
};

// Holds the host that does the work, so that it exists before the lists that refer into it.
struct RecordingHostBase {
    RecordingHostBase();
    MemoryHost memory;
};

class RecordingHost : private RecordingHostBase, public SceneHost {
public:
    RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // --- the scene: plain data the answers come from ---
    SceneNodeRecord root;  // what PollSceneChanges copies into the snapshot
    bool sceneReady = true;
    bool changed = false;                   // PollSceneChanges' answer (cleared after a true)
    std::map<uint32_t, NodeInfo> nodeInfo;  // by the id's first word; missing: GetNodeInfo false
    std::set<std::string> usedMaterialNames;
    UsedModelSet usedSchemeModels;
    std::string tempImageFolder;      // GetTempImagePath answers a file in it (empty: the host's)
    std::string relayText = "relay";  // RelayTextQuery's answer
    // --- MemoryHost's lists (set freely) ---
    std::vector<MaterialRecord>& library;
    int64_t& nextMaterialId;  // the id AddMaterial hands out next (1000 at first)
    SchemeMap& schemes;
    std::vector<WaterStyle>& waterStyles;  // m_modelNames is answered from waterModels
    std::vector<WaterModel>& waterModels;
    std::string textureFolder;  // GBK; empty: the host has no texture folder
    // Pictures: LoadTextureImage reads the file at path unless a picture is given here.
    std::map<std::string, QImage> pictures;

    // Operations named here answer false (or, for void ones, do nothing).
    std::set<std::string> failing;
    void Fail(const std::string& op) { failing.insert(op); }
    void Heal(const std::string& op) { failing.erase(op); }
    // Runs inside the named operation before it answers (to simulate a host that changes things).
    std::map<std::string, std::function<void()>> hooks;

    // --- what was called ---
    std::vector<HostCall> calls;
    std::vector<HostCall> CallsOf(const std::string& op) const;
    int Count(const std::string& op) const;
    std::vector<std::string> Ops() const;  // the names, in order
    void ClearCalls() { calls.clear(); }

    // Helpers to build scenes.
    static QorVexa::ID MakeId(uint32_t n);
    static SceneNodeRecord Node(uint32_t id, const std::string& name, int kind,
                                std::vector<SceneNodeRecord> children = {});
    // What GetNodeInfo answers for node id from now on (any earlier answer is replaced).
    void SetInfo(uint32_t id, const std::string& scheme, const std::string& modelType, const std::string& material,
                 int nodeType = 1, bool schemeInherited = false, bool materialInherited = false);

    // --- SceneHost ---
    bool PollSceneChanges(SceneSnapshot* snapshot, int flag) override;
    bool IsSceneReady() override;
    void SetNodeHidden(QorVexa::ID id, bool hidden, int flag) override;
    bool CenterOnNode(QorVexa::ID id, double zoom) override;
    bool GetNodeInfo(QorVexa::ID id, NodeInfo* info) override;
    bool ShowBoundingBox(QorVexa::ID id, int show) override;
    bool GetMaterialLibrary(std::vector<MaterialRecord>* library, int flag) override;
    bool AddMaterial(MaterialRecord* record, int* newId, int flag) override;
    bool UpdateMaterial(MaterialRecord* record, int flag) override;
    void DeleteMaterial(int id, int flag) override;
    bool LoadTextureImage(std::string path, QImage* picture, int flag) override;
    void GetUsedMaterialNames(std::set<std::string>* names, int flag) override;
    bool GetTextureFolder(std::string* folder) override;
    void GetMaterialSchemes(SchemeMap* schemes, int flag) override;
    bool AddScheme(std::string name, int flag) override;
    bool RenameScheme(std::string oldName, std::string newName, int flag) override;
    bool DeleteScheme(std::string name, int flag) override;
    bool GetUsedSchemeModels(UsedModelSet* used, int flag) override;
    bool AddSchemeModel(std::string scheme, std::string modelType, int materialId, int flag) override;
    bool SetSchemeModelMaterial(std::string scheme, std::string modelType, int materialId, int flag) override;
    bool DeleteSchemeModel(std::string scheme, std::string modelType, int flag) override;
    bool RelayBlockRequest(int a, std::string text, double value, int b) override;
    std::string GetTempImagePath(std::string hint) override;
    std::string RelayTextQuery() override;
    void RelayTextPair(std::string a, std::string b) override;
    bool RelayIntRequestA(int value) override;
    bool RelayIntRequestB(int value) override;
    bool RelayIntRequestC(int value) override;
    bool UpdateScene(int flag) override;
    bool RelayIntPair(int a, int b) override;
    bool GetWaterStyles(std::vector<WaterStyle>* styles) override;
    bool GetWaterModels(std::vector<WaterModel>* models) override;
    bool SetWaterStyleParameter(std::string style, WaterStyleParameter* parameter) override;
    bool CommitWaterChanges(int flag) override;
    bool AddWaterStyle(std::string newName, std::string sourceName) override;
    bool RenameWaterStyle(std::string oldName, std::string newName) override;
    bool DeleteWaterStyle(std::string name) override;
    bool SetWaterModelStyle(std::string modelName, std::string styleName) override;

private:
    // Records the call and runs its hook; false when the operation is made to fail.
    bool Answer(const std::string& op, std::vector<std::string> args);
    int tempCounter = 0;
};
