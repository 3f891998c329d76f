/*
 * Numbers the nodes of a scene tree and keeps string ids for each in place of texts, with running
 * totals per id, so that counting the users of a material, scheme or model type is a lookup and
 * listing them a scan over integers. Build fills the per-node arrays and the totals; later edits
 * subtract a node's share, change its ids and add the share back, which keeps both in step. Ids
 * mean something only within the current string pool, so Clear drops the pool together with all
 * that is indexed by it. Water styles are not totalled: their models are matched by name and node
 * path when asked.
 */
#include "frame/UsageIndex.h"

#include <algorithm>

#include "platform/ToolkitTranslation.h"
#include "frame/NodeIdHash.h"

namespace {
// SceneNodeRecord::kind of a node with a model type and a material through its scheme.
constexpr int32_t kModelNodeKind = 1;

// Whether a node's label shows its material, as the scene tree labels it.
bool ShowsMaterial(int32_t kind, int32_t nodeType) { return kind == kModelNodeKind && nodeType == 1; }

// Climbs the parent numbers to the root, then joins the names root first: "A" over "B" over "C"
// gives "A.B.C". NodesUsing compares this text with a water model's m_strNodePath, so the
// separator and the leading root name matter.
std::string PathOf(const std::vector<const SceneNodeRecord*>& order, const std::vector<uint32_t>& parent,
                   uint32_t node)
{
    std::vector<uint32_t> up;
    for (uint32_t n = node; n != UsageIndex::kNoNode; n = parent[n]) up.push_back(n);
    std::string path;
    for (auto it = up.rbegin(); it != up.rend(); ++it) {
        if (!path.empty()) path += '.';
        path += order[*it]->name;
    }
    return path;
}
}  // namespace

std::string UseCountText(int count) { return TrGbkArg(TR_NOOP("（使用 %1）"), {std::to_string(count)}); }

void UsageIndex::Clear()
{
    m_strings = SceneStringPool();
    // These values go to the pool with each Intern of a node's strings and belong to the pool just
    // replaced, so they must not outlive it.
    std::fill(std::begin(m_last), std::end(m_last), 0u);
    m_ofKey.clear();
    m_densePairCount.clear();
    m_ids.clear();
    m_parent.clear();
    m_scheme.clear();
    m_modelType.clear();
    m_material.clear();
    m_rawMaterial.clear();
    m_kind.clear();
    m_nodeType.clear();
    m_materialCount.clear();
    m_schemeCount.clear();
    m_pairCount.clear();
    m_waterNodes.clear();
    m_waterModels.clear();
    m_slots.clear();
    m_sweeps = 0;
}

// Grows the table so that id can index it. Tables are therefore only as long as the highest id
// counted so far, and readers must check the size first.
std::vector<int>& UsageIndex::Counts(std::vector<int>& counts, uint32_t id) const
{
    if (counts.size() <= id) counts.resize(id + 1, 0);
    return counts;
}

// Adds delta to each total the node takes part in, using the ids it holds at this moment. Id 0
// counts for nothing, and a model type counts only together with a scheme.
void UsageIndex::Count(uint32_t node, int delta)
{
    if (const uint32_t m = m_material[node]) Counts(m_materialCount, m)[m] += delta;
    if (const uint32_t s = m_scheme[node]) {
        Counts(m_schemeCount, s)[s] += delta;
        if (const uint32_t t = m_modelType[node]) *PairCount(s, t, true) += delta;
    }
}

// Lasting strings are interned once per key; afterwards the key alone gives the id and the text is
// not read. Scheme, model type and material share the one table, so a key must stand for the same
// text in all three.
uint32_t UsageIndex::Intern(const std::string* text, bool lasting, uint32_t key, uint32_t* last)
{
    if (!lasting) return m_strings.Intern(*text, last);
    if (key >= m_ofKey.size()) m_ofKey.resize(key + 1, 0);
    // The stored value is the id plus one, which leaves 0 to mean "not met yet": id 7 is kept as 8
    // and returned as 7.
    if (!m_ofKey[key]) m_ofKey[key] = m_strings.Intern(*text, last) + 1;
    return m_ofKey[key] - 1;
}

// Finds the total of a scheme and model type pair. With add a missing entry is created at 0;
// without it nothing changes, and null means the pair was never counted.
int* UsageIndex::PairCount(uint32_t scheme, uint32_t modelType, bool add)
{
    if (scheme < kDensePairs && modelType < kDensePairs) {
        if (m_densePairCount.empty()) {
            if (!add) return nullptr;
            m_densePairCount.assign(kDensePairs * kDensePairs, 0);
        }
        // Ids 3 and 5 land at 3 * 256 + 5 = 773. If either id is 256 or more, the pair goes to the
        // map instead.
        return &m_densePairCount[scheme * kDensePairs + modelType];
    }
    if (add) return &m_pairCount[Pair(scheme, modelType)];
    const auto it = m_pairCount.find(Pair(scheme, modelType));
    return it == m_pairCount.end() ? nullptr : &it->second;
}

// Writes the node's fields but not the totals, so callers must pair it with Count. The raw
// material is kept even when the label hides it, so that RenameMaterial still reaches it.
void UsageIndex::Take(uint32_t node, int32_t kind, const NodeUse& use)
{
    m_kind[node] = kind;
    m_nodeType[node] = use.nodeType;
    m_scheme[node] = Intern(use.scheme, use.lasting, use.keys[0], &m_last[0]);
    m_modelType[node] = Intern(use.modelType, use.lasting, use.keys[1], &m_last[1]);
    m_rawMaterial[node] = Intern(use.material, use.lasting, use.keys[2], &m_last[2]);
    m_material[node] = ShowsMaterial(kind, use.nodeType) ? m_rawMaterial[node] : 0;
}

void UsageIndex::Take(uint32_t node, int32_t kind, const NodeInfo& info)
{
    m_kind[node] = kind;
    m_nodeType[node] = info.nodeType;
    m_scheme[node] = m_strings.Intern(info.scheme, &m_last[0]);
    m_modelType[node] = m_strings.Intern(info.modelType, &m_last[1]);
    m_rawMaterial[node] = m_strings.Intern(info.material, &m_last[2]);
    m_material[node] = ShowsMaterial(kind, info.nodeType) ? m_rawMaterial[node] : 0;
}

void UsageIndex::Build(const SceneNodeRecord& root, const Describe& describe,
                       const std::vector<WaterModel>& waterModels)
{
    Clear();
    // Breadth first, each node's children together; in the room of the last build.
    std::vector<const SceneNodeRecord*>& order = m_order;
    order.assign(1, &root);
    m_parent.push_back(kNoNode);
    // The vector grows while it is walked, which is why it is indexed. A root with children A and
    // B, where A has child C, gives the order root, A, B, C and the parents kNoNode, 0, 0, 1.
    for (size_t i = 0; i < order.size(); ++i)
        for (const SceneNodeRecord& child : order[i]->children) {
            order.push_back(&child);
            m_parent.push_back(static_cast<uint32_t>(i));
        }
    const size_t n = order.size();
    m_ids.resize(n);
    m_scheme.resize(n);
    m_modelType.resize(n);
    m_material.resize(n);
    m_rawMaterial.resize(n);
    m_kind.resize(n);
    m_nodeType.resize(n);
    NodeInfo info;
    const NodeInfo initial;
    bool scratchUsed = false;
    for (size_t i = 0; i < n; ++i) {
        const SceneNodeRecord& node = *order[i];
        m_ids[i] = node.id;
        // The reset follows only a node whose strings came from scratch. A describe that sets
        // lasting must therefore leave scratch untouched, or the next node would start with its
        // leftovers.
        if (scratchUsed) {
            // The initial values field by field: the strings keep their room.
            info.text1.clear();
            info.text2.clear();
            info.text3.clear();
            info.scheme.clear();
            info.modelType.clear();
            info.material.clear();
            info.flag1 = initial.flag1;
            info.nodeType = initial.nodeType;
            info.schemeInherited = initial.schemeInherited;
            info.materialInherited = initial.materialInherited;
        }
        NodeUse use{&info.scheme, &info.modelType, &info.material, 0, false};
        describe(node, &info, &use);
        scratchUsed = !use.lasting;
        // With scratch strings the node type comes from the NodeInfo; with lasting ones describe
        // has to set it in use itself.
        if (scratchUsed) use.nodeType = info.nodeType;
        Take(static_cast<uint32_t>(i), node.kind, use);
        Count(static_cast<uint32_t>(i), 1);
        if (m_nodeType[i] == kWaterNodeInfoType)
            m_waterNodes.emplace_back(static_cast<uint32_t>(i), PathOf(order, m_parent, static_cast<uint32_t>(i)));
    }
    m_waterModels = waterModels;
    // The pointers lead into the caller's tree, which need not outlive the build; clear drops them
    // but keeps the capacity.
    order.clear();
}

// Both ways of searching return the lowest number if an id occurs twice. The table stays valid
// until Clear, because edits never change m_ids.
uint32_t UsageIndex::NodeOf(const QorVexa::ID& id)
{
    // The first few changes of single nodes after a build look the node up in one sweep (a few
    // milliseconds at a million nodes); more of them make the table, which a build alone never
    // needs.
    if (m_slots.empty() && m_sweeps < kSweepsBeforeTable) {
        ++m_sweeps;
        const auto it = std::find(m_ids.begin(), m_ids.end(), id);
        return it == m_ids.end() ? kNoNode : static_cast<uint32_t>(it - m_ids.begin());
    }
    if (m_slots.empty() && !m_ids.empty()) {
        // A power of two lets the mask replace a modulo, and at least twice as many slots as nodes
        // leaves free ones, so that every probe ends. For 100 nodes the size goes 64, 128, 256.
        size_t slotCount = 64;
        while (slotCount < 2 * m_ids.size()) slotCount *= 2;
        m_slots.assign(slotCount, 0);
        const size_t mask = slotCount - 1;
        for (size_t i = 0; i < m_ids.size(); ++i) {
            size_t s = NodeIdHash{}(m_ids[i]) & mask;
            while (m_slots[s]) s = (s + 1) & mask;
            m_slots[s] = static_cast<uint32_t>(i + 1);
        }
    }
    if (m_slots.empty()) return kNoNode;
    const size_t mask = m_slots.size() - 1;
    for (size_t s = NodeIdHash{}(id)&mask; m_slots[s]; s = (s + 1) & mask)
        if (m_ids[m_slots[s] - 1] == id) return m_slots[s] - 1;
    return kNoNode;
}

int UsageIndex::Count(const UsageKey& key) const
{
    auto countOf = [this](const std::vector<int>& counts, const std::string& name) {
        const uint32_t id = m_strings.Find(name);
        return id && id < counts.size() ? counts[id] : 0;
    };
    switch (key.kind) {
    case UsageKind::Material: return countOf(m_materialCount, key.name);
    case UsageKind::Scheme: return countOf(m_schemeCount, key.name);
    case UsageKind::ModelType: {
        if (key.name.empty() || key.modelType.empty()) return 0;
        const uint32_t s = m_strings.Find(key.name), t = m_strings.Find(key.modelType);
        if (!s || !t) return 0;
        // The cast is harmless because PairCount without add modifies nothing.
        const int* count = const_cast<UsageIndex*>(this)->PairCount(s, t, false);
        return count ? *count : 0;
    }
    // Counts models, not nodes: a model whose path matches no water node is included here but
    // yields nothing in NodesUsing.
    case UsageKind::WaterStyle:
        return static_cast<int>(std::count_if(m_waterModels.begin(), m_waterModels.end(),
                                              [&](const WaterModel& m) { return m.m_strStyleName == key.name; }));
    }
    return 0;
}

std::vector<uint32_t> UsageIndex::NodesUsing(const UsageKey& key) const
{
    std::vector<uint32_t> nodes;
    if (key.kind == UsageKind::WaterStyle) {
        for (const auto& [node, path] : m_waterNodes)
            for (const WaterModel& m : m_waterModels)
                if (m.m_strStyleName == key.name && m.m_strNodePath == path) {
                    // Several models of the style may name the same path; leaving the loop at the
                    // first lists the node once.
                    nodes.push_back(node);
                    break;
                }
        return nodes;
    }
    // A name the pool does not know has no users, which spares the scan.
    const uint32_t name = m_strings.Find(key.name);
    if (!name) return nodes;
    auto collect = [&](const std::vector<uint32_t>& field) {
        const uint32_t* p = field.data();
        for (size_t i = 0, n = field.size(); i < n; ++i)
            if (p[i] == name) nodes.push_back(static_cast<uint32_t>(i));
    };
    switch (key.kind) {
    case UsageKind::Material: collect(m_material); break;
    case UsageKind::Scheme: collect(m_scheme); break;
    case UsageKind::ModelType: {
        if (key.modelType.empty()) break;
        const uint32_t type = m_strings.Find(key.modelType);
        if (!type) break;
        for (size_t i = 0, n = m_scheme.size(); i < n; ++i)
            if (m_scheme[i] == name && m_modelType[i] == type) nodes.push_back(static_cast<uint32_t>(i));
        break;
    }
    case UsageKind::WaterStyle: break;
    }
    return nodes;
}

bool UsageIndex::UpdateNode(const QorVexa::ID& id, const NodeInfo& info)
{
    const uint32_t node = NodeOf(id);
    if (node == kNoNode) return false;
    // The old share must go before Take overwrites the ids it was counted under; otherwise the old
    // names would keep a use too many.
    Count(node, -1);
    Take(node, m_kind[node], info);
    Count(node, 1);
    return true;
}

void UsageIndex::SetModelTypeMaterial(const std::string& scheme, const std::string& modelType,
                                      const std::string& material)
{
    if (scheme.empty() || modelType.empty()) return;
    const uint32_t s = m_strings.Intern(scheme), t = m_strings.Intern(modelType), m = m_strings.Intern(material);
    for (size_t i = 0, n = m_scheme.size(); i < n; ++i) {
        if (m_scheme[i] != s || m_modelType[i] != t) continue;
        const auto node = static_cast<uint32_t>(i);
        // Scheme and pair totals fall and rise again by the same amount, so only the material
        // totals can end up different.
        Count(node, -1);
        m_rawMaterial[i] = m;
        m_material[i] = ShowsMaterial(m_kind[i], m_nodeType[i]) ? m : 0;
        Count(node, 1);
    }
}

// Matches the raw material, so nodes that do not show it are renamed too. If newName is already in
// use the totals merge: 2 nodes of the old and 3 of the new make 5.
void UsageIndex::RenameMaterial(const std::string& oldName, const std::string& newName)
{
    if (oldName.empty() || oldName == newName) return;
    const uint32_t from = m_strings.Intern(oldName), to = m_strings.Intern(newName);
    for (size_t i = 0, n = m_rawMaterial.size(); i < n; ++i) {
        if (m_rawMaterial[i] != from) continue;
        const auto node = static_cast<uint32_t>(i);
        Count(node, -1);
        m_rawMaterial[i] = to;
        // A 0 here means the label hides the material, and it must stay 0 or the node would begin
        // to count as a user.
        if (m_material[i]) m_material[i] = to;
        Count(node, 1);
    }
}

void UsageIndex::SetWaterModels(const std::vector<WaterModel>& waterModels) { m_waterModels = waterModels; }
