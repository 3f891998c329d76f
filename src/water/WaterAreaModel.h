// The water area manager's data and the lookups and checked edits its commands and dialogs use.
// Names compare byte for byte; the first match in host order wins. No windows here.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/ModuleState.h"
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

// What a checked edit came to. Only Done and NotTaken tell the commands anything; the others name
// the first check that stopped the edit before any host call.
enum class WaterEditResult {
    Done,           // the host took the edit, committed it and was asked to update the scene
    NotTaken,       // no host, or the host refused the edit or its commit
    NewNameEmpty,   // add, rename: the new name is empty
    NoSuchStyle,    // the style to copy, rename, delete or give is empty or not in the list
    NoSuchModel,    // the model to give a style is empty or not in the list
    NameTaken,      // add, rename: a style of the new name exists (also the old one itself)
    SystemDefault,  // rename, delete: the style is a system default
};

// What the list says about a style name.
enum class WaterStyleKind { Unknown, Ordinary, SystemDefault };

class WaterAreaModel {
public:
    explicit WaterAreaModel(const HostHandle& host = ModuleHost()) : m_host(&host) {}

    const std::vector<WaterModel>& Models() const { return m_models; }  // the host's last GetWaterModels
    const std::vector<WaterStyle>& Styles() const { return m_styles; }  // the host's last GetWaterStyles
    // The lists as a host would have answered them (tests, benchmarks).
    void SetModels(std::vector<WaterModel> models) { m_models = std::move(models); }
    void SetStyles(std::vector<WaterStyle> styles) { m_styles = std::move(styles); }

    // Models, then (only when that worked) styles from the host; failures are silent.
    void FetchFromHost();

    // False for an empty name or no style of that name in list; else copies the first one.
    static bool FindStyle(const std::string& name, WaterStyle* style, const std::vector<WaterStyle>& list);
    static const WaterStyle* FirstStyleNamed(const std::string& name, const std::vector<WaterStyle>& list);
    bool HasStyle(const std::string& name) const { return FirstStyleNamed(name, m_styles) != nullptr; }
    // Unknown for an empty name or one not in the list.
    WaterStyleKind StyleKind(const std::string& name) const;
    // -1 for an empty or unknown style; else appends the style's model names that exist, in
    // ascending order, and gives their number. index (optional) answers the same, faster.
    int CollectStyleModels(const std::string& styleName, std::vector<std::string>* names,
                           const WaterNameIndex* index = nullptr) const;
    // The same models as CollectStyleModels, as the style's own strings (valid until the styles change).
    int CollectStyleModelNames(const std::string& styleName, std::vector<const std::string*>* names,
                               const WaterNameIndex* index = nullptr) const;
    bool FindModel(const std::string& modelName, WaterModel* model) const;
    const WaterModel* FirstModelNamed(const std::string& modelName) const;
    bool GetModelStyleName(const std::string& modelName, std::string* styleName) const;
    bool GetModelNodePath(const std::string& modelName, std::string* path) const;
    // The scene node of the model: its node path walked down the shared snapshot, and a node
    // the host reports as a water model (node type 3).
    bool FindModelNode(const std::string& modelName, QorVexa::ID* id);

    // Checked edits against the lists as last fetched; they do not fetch again.
    WaterEditResult AddStyle(const std::string& newName, const std::string& sourceName);
    WaterEditResult RenameStyle(const std::string& oldName, const std::string& newName);
    WaterEditResult DeleteStyle(const std::string& name);
    WaterEditResult ChangeModelStyle(const std::string& modelName, const std::string& styleName);

private:
    const HostHandle* m_host;
    std::vector<WaterModel> m_models;
    std::vector<WaterStyle> m_styles;
    SceneSnapshot m_snapshot;  // copy of the shared snapshot, taken at every node search
};

// The node path split at every "." (empty components kept).
std::vector<std::string> SplitNodePath(const std::string& path);
// The node reached from root by the components (the first names root itself), or null.
const SceneNodeRecord* WalkNodePath(const SceneNodeRecord& root, const std::vector<std::string>& components);
