// The scene host interface: the one object a host hands to Init, and the records it exchanges
// with the module. Standard library only; the picture type is Qt's QImage, declared here.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QImage;

namespace QorVexa {
// The host's node identifier: 16 bytes copied by value and compared whole; all zero is no node.
struct ID {
    uint32_t part[4];
};
bool operator==(const ID& a, const ID& b);
bool operator!=(const ID& a, const ID& b);
bool IsNullId(const ID& id);
}  // namespace QorVexa

// One node of the scene. kind 0: a node that takes a material scheme; 1: a model node.
struct SceneNodeRecord {
    QorVexa::ID id{};
    QorVexa::ID auxId{};
    std::string name;
    int32_t kind = 0;
    std::vector<SceneNodeRecord> children;
};

// Per-node details filled by SceneHost::GetNodeInfo; callers set these initial values first.
struct NodeInfo {
    std::string text1, text2;
    bool flag1 = true;
    int32_t nodeType = 0;
    std::string scheme, modelType, material, text3;
    bool schemeInherited = true, materialInherited = true;
};

// The module-wide scene tree that the host refills on each poll.
struct SceneSnapshot {
    SceneNodeRecord root;
    int32_t periodMs = 1000;
};

// One material of the host's library; the id is the key, the name is unique.
struct MaterialRecord {
    int32_t m_nId = -1;
    std::string m_strName;
    bool m_bTexture = false;
    bool m_bLighting = true;
    std::string m_strTexture;
    double m_dTextureWeight = 0.0, m_dTextureWidth = 0.0, m_dTextureLength = 0.0;
    int32_t m_nMapping = 1;
    double m_dAmbient = 0.2, m_dDiffuse = 0.6, m_dSpecular = 0.2, m_dShininess = 100.0, m_dTransparency = 0.0,
           m_dOffsetX = 0.0, m_dOffsetY = 0.0;
    bool m_bCastShadow = true;
    bool operator==(const MaterialRecord&) const;
    bool operator!=(const MaterialRecord&) const;
};

// A material scheme: model type name to material name.
struct SchemeEntry {
    std::string m_strText;
    std::map<std::string, std::string> m_modelMaterials;
};
using SchemeMap = std::map<std::string, SchemeEntry>;
// The (scheme, model type) pairs the scene's nodes use.
using UsedModelSet = std::set<std::pair<std::string, std::string>>;

struct WaterStyleParameter {
    std::string m_strName;
    float m_fMin = 0, m_fMax = 0;
    int32_t m_nIndex = 0;
    float m_fValue = 0;
};
struct WaterStyle {
    std::string m_strName;
    uint8_t m_bSystemDefault = 0;
    std::set<std::string> m_modelNames;
    std::vector<WaterStyleParameter> m_params;
};
struct WaterModel {
    std::string m_strNodePath, m_strModelName, m_strStyleName;
};

// Every query and change of the scene goes through these operations, called on the UI thread only.
// Strings are GBK; lists and sets passed out are replaced whole; false is a refusal, after which
// the module stops the command (docs/host-guide.md has the full table).
class SceneHost {  // virtual functions in exactly this order
public:
    virtual ~SceneHost() = default;
    virtual void Reserved1() {}
    // Once at Init, then each second after IsSceneReady: rewrite snapshot->root with the whole
    // scene; true when it changed since the last call (the scene and water trees are rebuilt).
    // Keep it cheap when nothing changed: answer false without copying the scene again.
    virtual bool PollSceneChanges(SceneSnapshot* snapshot, int flag) = 0;
    // Each second before polling; false skips the tick.
    virtual bool IsSceneReady() = 0;
    // A node's check box in the scene manager: hide or show it in the 3D view.
    virtual void SetNodeHidden(QorVexa::ID id, bool hidden, int flag) = 0;
    // A node double-clicked or located (scene manager), a water model located: centre the view.
    virtual bool CenterOnNode(QorVexa::ID id, double zoom) = 0;
    // Labels, context menu and material commands of model nodes: fill info (defaults preset);
    // false: the defaults are used and the command stops.
    virtual bool GetNodeInfo(QorVexa::ID id, NodeInfo* info) = 0;
    // After centring (1) and to remove it again (0).
    virtual bool ShowBoundingBox(QorVexa::ID id, int show) = 0;
    // Every material window and picker: the whole library, ids and names unique; false: none.
    virtual bool GetMaterialLibrary(std::vector<MaterialRecord>* library, int flag) = 0;
    // The editor's OK after Add or Copy: store, write the new id; false: "保存材质失败！".
    virtual bool AddMaterial(MaterialRecord* record, int* newId, int flag) = 0;
    // The editor's OK after Modify and list renames: store under its id; false keeps the old one.
    virtual bool UpdateMaterial(MaterialRecord* record, int flag) = 0;
    // Delete in the material manager, after its checks and questions.
    virtual void DeleteMaterial(int id, int flag) = 0;
    // Thumbnails: decode the picture at path, once per file until it changes (the module caches
    // the thumbnails); false shows the folder's default.jpg.
    virtual bool LoadTextureImage(std::string path, QImage* picture, int flag) = 0;
    // Marks and delete checks of the material manager: names the scene uses.
    virtual void GetUsedMaterialNames(std::set<std::string>* names, int flag) = 0;
    // Thumbnails and texture file copies: the folder of the pictures; false: no thumbnails.
    virtual bool GetTextureFolder(std::string* folder) = 0;
    // Scheme manager, scene manager labels and picker: every scheme, model type to material.
    virtual void GetMaterialSchemes(SchemeMap* schemes, int flag) = 0;
    // Scheme edits in the scheme manager; false leaves its tree unchanged.
    virtual bool AddScheme(std::string name, int flag) = 0;
    virtual bool RenameScheme(std::string oldName, std::string newName, int flag) = 0;
    virtual bool DeleteScheme(std::string name, int flag) = 0;
    // Scheme tree with "used in the scene" on: the (scheme, model type) pairs the nodes use.
    virtual bool GetUsedSchemeModels(UsedModelSet* used, int flag) = 0;
    // Model type edits and material assignments; false leaves the scheme tree unchanged.
    virtual bool AddSchemeModel(std::string scheme, std::string modelType, int materialId, int flag) = 0;
    virtual bool SetSchemeModelMaterial(std::string scheme, std::string modelType, int materialId, int flag) = 0;
    virtual bool DeleteSchemeModel(std::string scheme, std::string modelType, int flag) = 0;
    // Called only when a sibling library calls the adapter; answers are handed back unchanged.
    virtual bool RelayBlockRequest(int a, std::string text, double value, int b) = 0;
    virtual std::string GetTempImagePath(std::string hint) = 0;
    virtual std::string RelayTextQuery() = 0;
    virtual void RelayTextPair(std::string a, std::string b) = 0;
    virtual bool RelayIntRequestA(int value) = 0;
    virtual bool RelayIntRequestB(int value) = 0;
    virtual bool RelayIntRequestC(int value) = 0;
    // After a change that affects the 3D view (automatic update, or when a manager closes).
    virtual bool UpdateScene(int flag) = 0;
    virtual bool RelayIntPair(int a, int b) = 0;
    // Water tree, copy and parameter dialogs: every style with parameters and model names.
    virtual bool GetWaterStyles(std::vector<WaterStyle>* styles) = 0;
    virtual void Reserved33() {}
    // Water tree, at open and after each change: every water model; false: an empty tree.
    virtual bool GetWaterModels(std::vector<WaterModel>* models) = 0;
    // Water edits, each followed by CommitWaterChanges (1 after style edits, 0 after
    // parameters); false fails the edit and the window shows its message.
    virtual bool SetWaterStyleParameter(std::string style, WaterStyleParameter* parameter) = 0;
    virtual bool CommitWaterChanges(int flag) = 0;
    virtual bool AddWaterStyle(std::string newName, std::string sourceName) = 0;
    virtual bool RenameWaterStyle(std::string oldName, std::string newName) = 0;
    virtual bool DeleteWaterStyle(std::string name) = 0;
    virtual bool SetWaterModelStyle(std::string modelName, std::string styleName) = 0;
};

// The records' comparisons, defined here so that a host has them from this header alone (the
// module exports nothing but the functions of SceneCenter.h).
namespace QorVexa {
inline bool operator==(const ID& a, const ID& b) { return std::memcmp(a.part, b.part, sizeof a.part) == 0; }
inline bool operator!=(const ID& a, const ID& b) { return !(a == b); }
inline bool IsNullId(const ID& id) { return id == ID{}; }
}  // namespace QorVexa

// Exact equality, every member including the mapping (a stored value of 2 must survive).
inline bool MaterialRecord::operator==(const MaterialRecord& o) const
{
    return m_nId == o.m_nId && m_strName == o.m_strName && m_bTexture == o.m_bTexture &&
           m_bLighting == o.m_bLighting && m_strTexture == o.m_strTexture &&
           m_dTextureWeight == o.m_dTextureWeight && m_dTextureWidth == o.m_dTextureWidth &&
           m_dTextureLength == o.m_dTextureLength && m_nMapping == o.m_nMapping && m_dAmbient == o.m_dAmbient &&
           m_dDiffuse == o.m_dDiffuse && m_dSpecular == o.m_dSpecular && m_dShininess == o.m_dShininess &&
           m_dTransparency == o.m_dTransparency && m_dOffsetX == o.m_dOffsetX && m_dOffsetY == o.m_dOffsetY &&
           m_bCastShadow == o.m_bCastShadow;
}
inline bool MaterialRecord::operator!=(const MaterialRecord& o) const { return !(*this == o); }
