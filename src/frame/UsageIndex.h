// Where each material, scheme, model type and water style is used: the scene's nodes by their
// number in breadth-first order of the tree (the root is 0, each node's children follow one
// another in the host's order), the order in which the scene manager plans its items.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "qorvexa/SceneHost.h"
#include "frame/SceneStringPool.h"

enum class UsageKind : int { Material, Scheme, ModelType, WaterStyle };

// What a "where used" question is about: a material, scheme or water style by its name, a model
// type by its scheme (name) and its type (modelType).
struct UsageKey {
    UsageKind kind = UsageKind::Material;
    std::string name;
    std::string modelType;
    // The name a user knows it by.
    const std::string& Shown() const { return kind == UsageKind::ModelType ? modelType : name; }
    bool operator==(const UsageKey& o) const
    {
        return kind == o.kind && name == o.name && modelType == o.modelType;
    }
    bool operator!=(const UsageKey& o) const { return !(*this == o); }
};

// "（使用 N）": a use count as the managers draw it after a name.
std::string UseCountText(int count);

// The kind of SceneNodeRecord whose NodeInfo says it stands for a water model.
constexpr int32_t kWaterNodeInfoType = 3;

// What a build takes of a node: its strings where they are, and its node type.
struct NodeUse {
    const std::string* scheme = nullptr;
    const std::string* modelType = nullptr;
    const std::string* material = nullptr;
    int32_t nodeType = 0;
    // The strings are a pool's, numbered by keys (alike texts, alike keys) that hold for the
    // whole build.
    bool lasting = false;
    uint32_t keys[3] = {0, 0, 0};
};

class UsageIndex {
public:
    // Points use at a node's strings: those of scratch, which comes with the initial values and
    // may be filled with the node's NodeInfo (one record serves every node, so nothing is
    // allocated per node), or strings of the caller's that last the build.
    using Describe = std::function<void(const SceneNodeRecord&, NodeInfo* scratch, NodeUse* use)>;

    // Every node of root's tree asked once, and the water models placed on their nodes.
    void Build(const SceneNodeRecord& root, const Describe& describe, const std::vector<WaterModel>& waterModels);
    void Clear();

    size_t NodeCount() const { return m_parent.size(); }
    uint32_t Parent(uint32_t node) const { return m_parent[node]; }  // kNoNode for the root
    const QorVexa::ID& IdOf(uint32_t node) const { return m_ids[node]; }
    static constexpr uint32_t kNoNode = 0xFFFFFFFFu;

    // How many nodes use a material (those whose label shows it), a scheme (those whose label or
    // reminder names it, inherited or not) or a model type (the nodes of that scheme and type);
    // how many water models have a style.
    int Count(const UsageKey& key) const;
    // The nodes using key, in order; for a water style the nodes of its models.
    std::vector<uint32_t> NodesUsing(const UsageKey& key) const;

    // --- changes ---
    // What the host now says of one node; false for a node not in the tree.
    bool UpdateNode(const QorVexa::ID& id, const NodeInfo& info);
    // The nodes of (scheme, modelType) show material now, as the scene tree relabels them.
    void SetModelTypeMaterial(const std::string& scheme, const std::string& modelType,
                              const std::string& material);
    void RenameMaterial(const std::string& oldName, const std::string& newName);
    // The host's water models, the nodes as they were.
    void SetWaterModels(const std::vector<WaterModel>& waterModels);

private:
    uint32_t NodeOf(const QorVexa::ID& id);
    void Take(uint32_t node, int32_t kind, const NodeInfo& info);
    void Take(uint32_t node, int32_t kind, const NodeUse& use);
    uint32_t Intern(const std::string* text, bool lasting, uint32_t key, uint32_t* last);
    int* PairCount(uint32_t scheme, uint32_t modelType, bool add);
    void Count(uint32_t node, int delta);
    static uint64_t Pair(uint32_t scheme, uint32_t modelType) { return uint64_t{scheme} << 32 | modelType; }
    std::vector<int>& Counts(std::vector<int>& counts, uint32_t id) const;

    SceneStringPool m_strings;
    uint32_t m_last[3] = {0, 0, 0};
    std::vector<uint32_t> m_ofKey;                // a build's string ids by the keys of its lasting strings, + 1
    std::vector<const SceneNodeRecord*> m_order;  // a build's walk, its room kept for the next
    // Per node.
    std::vector<QorVexa::ID> m_ids;
    std::vector<uint32_t> m_parent;
    std::vector<uint32_t> m_scheme, m_modelType, m_material;  // material: 0 unless the label shows it
    std::vector<int32_t> m_kind;
    std::vector<int32_t> m_nodeType;
    std::vector<uint32_t> m_rawMaterial;  // the NodeInfo's material, shown or not
    // Per string id.
    std::vector<int> m_materialCount, m_schemeCount;
    // Pairs of the first strings in a table, the others in a map.
    static constexpr uint32_t kDensePairs = 256;
    std::vector<int> m_densePairCount;
    std::unordered_map<uint64_t, int> m_pairCount;
    // The water models' nodes with their paths, and each style's models.
    std::vector<std::pair<uint32_t, std::string>> m_waterNodes;
    std::vector<WaterModel> m_waterModels;
    // Node numbers by id: open addressing, node + 1, 0 for a free slot.
    std::vector<uint32_t> m_slots;
    static constexpr int kSweepsBeforeTable = 4;
    int m_sweeps = 0;
};
