// The water area manager's data and the lookups and checked edits its commands and dialogs use.
// Names compare byte for byte; the first match in host order wins. No windows here.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "qorvexa/SceneHost.h"

// The item data of every item of the water tree.
enum WaterItemKind { StylesRoot = 0, ModelsRoot = 1, StyleItem = 2, ModelItem = 3 };

// Name -> position of the first record with that name, built once so a rebuild with many models
// stays linear while giving the same first-match answers as the lookups below.
class WaterNameIndex {
public:
    WaterNameIndex(const std::vector<WaterStyle>& styles, const std::vector<WaterModel>& models);
    const WaterStyle* Style(const std::string& name) const;
    const WaterModel* Model(const std::string& name) const;

private:
    const std::vector<WaterStyle>& m_styles;
    const std::vector<WaterModel>& m_models;
    std::unordered_map<std::string_view, size_t> m_firstStyle, m_firstModel;
};

class WaterAreaModel {
public:
    std::vector<WaterModel> m_models;  // the host's last answer of GetWaterModels
    std::vector<WaterStyle> m_styles;  // the host's last answer of GetWaterStyles
    SceneSnapshot m_snapshot;          // copy of the shared snapshot, taken at every node search

    // Models, then (only when that worked) styles from the host; failures are silent.
    void FetchFromHost();

    // False for an empty name or no style of that name in list; else copies the first one.
    static bool FindStyle(const std::string& name, WaterStyle* style, const std::vector<WaterStyle>& list);
    static const WaterStyle* FirstStyleNamed(const std::string& name, const std::vector<WaterStyle>& list);
    // -1 for an empty or unknown name, else the style's system default flag.
    int GetStyleSystemFlag(const std::string& name) const;
    // -1 for an empty or unknown style; else appends the style's model names that exist, in
    // ascending order, and gives their number. index (optional) answers the same, faster.
    int CollectStyleModels(const std::string& styleName, std::vector<std::string>* names,
                           const WaterNameIndex* index = nullptr) const;
    // The same models as CollectStyleModels, as the style's own strings (valid until m_styles changes).
    int CollectStyleModelNames(const std::string& styleName, std::vector<const std::string*>* names,
                               const WaterNameIndex* index = nullptr) const;
    bool FindModel(const std::string& modelName, WaterModel* model) const;
    const WaterModel* FirstModelNamed(const std::string& modelName) const;
    bool GetModelStyleName(const std::string& modelName, std::string* styleName) const;
    bool GetModelNodePath(const std::string& modelName, std::string* path) const;
    // The scene node of the model: its node path walked down the shared snapshot, and a node
    // the host reports as a water model (node type 3).
    bool FindModelNode(const std::string& modelName, QorVexa::ID* id);

    // Checked edits: a negative code names the first check that failed; 0 when there is no host or
    // the host refused; 1 after the host took it, committed it and was asked to update the scene.
    int AddStyle(const std::string& newName, const std::string& sourceName);
    int RenameStyle(const std::string& oldName, const std::string& newName);
    int DeleteStyle(const std::string& name);
    int ChangeModelStyle(const std::string& modelName, const std::string& styleName);
};

// The node path split at every "." (empty components kept).
std::vector<std::string> SplitNodePath(const std::string& path);
// The node reached from root by the components (the first names root itself), or null.
const SceneNodeRecord* WalkNodePath(const SceneNodeRecord& root, const std::vector<std::string>& components);
