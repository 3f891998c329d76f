/*
 * Answers questions about water styles and models from local copies of the host's lists, and sends
 * edits to the host. FetchFromHost fills the copies; lookups go by name, either by scanning or
 * through a WaterNameIndex, and the first of several equal names wins. Each edit is checked
 * against the copies and then goes through CommitEdit. Edits do not change the copies, so the
 * lists must be fetched again before lookups show the result. Finding a model's scene node also
 * uses a snapshot of the scene tree.
 */
#include "water/WaterAreaModel.h"

#include <functional>

#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"

namespace {
// The host call of an edit whose checks passed, then its commit and the scene update.
WaterEditResult CommitEdit(SceneHost* host, const std::function<bool(SceneHost*)>& call)
{
    // The chain stops at the first failure: no host, a refused call and a failed commit all give
    // NotTaken, and the scene is not updated.
    if (!host || !call(host) || !host->CommitWaterChanges(1)) return WaterEditResult::NotTaken;
    host->UpdateScene(0);
    return WaterEditResult::Done;
}

constexpr int kWaterModelNodeType = 3;
}  // namespace

// The index stores positions in the lists as they are now, so it has to be built anew after a
// fetch changes them.
WaterNameIndex::WaterNameIndex(const std::vector<WaterStyle>& styles, const std::vector<WaterModel>& models)
    : m_styles(styles), m_models(models)
{
    m_firstStyle.reserve(styles.size());
    // emplace leaves an existing key alone. For the names A, B, A the entry for A stays at
    // position 0, which matches the scan in FirstStyleNamed.
    for (size_t i = 0; i < styles.size(); ++i) m_firstStyle.emplace(styles[i].m_strName, i);
    m_firstModel.reserve(models.size());
    for (size_t i = 0; i < models.size(); ++i) m_firstModel.emplace(models[i].m_strModelName, i);
}

const WaterStyle* WaterNameIndex::Style(const std::string& name) const
{
    // An empty name is never found, even if a list entry has one. The scanning lookups keep the
    // same rule.
    if (name.empty()) return nullptr;
    auto it = m_firstStyle.find(name);
    return it == m_firstStyle.end() ? nullptr : &m_styles[it->second];
}

const WaterModel* WaterNameIndex::Model(const std::string& name) const
{
    if (name.empty()) return nullptr;
    auto it = m_firstModel.find(name);
    return it == m_firstModel.end() ? nullptr : &m_models[it->second];
}

void WaterAreaModel::FetchFromHost()
{
    SceneHost* host = m_host->Get();
    // Without a host the earlier copies stay as they are.
    if (!host) return;
    if (host->GetWaterModels(&m_models)) host->GetWaterStyles(&m_styles);
}

// The result points into list, so it must not be used after the list is refilled.
const WaterStyle* WaterAreaModel::FirstStyleNamed(const std::string& name, const std::vector<WaterStyle>& list)
{
    if (name.empty()) return nullptr;
    for (const WaterStyle& s : list)
        if (s.m_strName == name) return &s;
    return nullptr;
}

bool WaterAreaModel::FindStyle(const std::string& name, WaterStyle* style, const std::vector<WaterStyle>& list)
{
    const WaterStyle* found = FirstStyleNamed(name, list);
    if (!found) return false;
    // A null style makes this a plain existence test. When nothing is found, the caller's object
    // is left untouched.
    if (style) *style = *found;
    return true;
}

WaterStyleKind WaterAreaModel::StyleKind(const std::string& name) const
{
    const WaterStyle* s = FirstStyleNamed(name, m_styles);
    if (!s) return WaterStyleKind::Unknown;
    return s->m_bSystemDefault ? WaterStyleKind::SystemDefault : WaterStyleKind::Ordinary;
}

int WaterAreaModel::CollectStyleModelNames(const std::string& styleName, std::vector<const std::string*>* names,
                                           const WaterNameIndex* index) const
{
    const WaterStyle* s = index ? index->Style(styleName) : FirstStyleNamed(styleName, m_styles);
    // -1 means the style is unknown; 0 means it exists but has no existing models.
    if (!s) return -1;
    int n = 0;
    for (const std::string& model : s->m_modelNames) {
        const bool exists = index ? index->Model(model) != nullptr : FirstModelNamed(model) != nullptr;
        // A style may list names for which there is no model. If it lists p, q and r and q does
        // not exist, p and r are appended and 2 is returned.
        if (!exists) continue;
        // The pointers refer to strings inside the style's own list and last only as long as that
        // list is unchanged. Entries are appended; names is not cleared first.
        if (names) names->push_back(&model);
        ++n;
    }
    return n;
}

int WaterAreaModel::CollectStyleModels(const std::string& styleName, std::vector<std::string>* names,
                                       const WaterNameIndex* index) const
{
    std::vector<const std::string*> found;
    // Copies the strings, so the caller's names survive a later fetch. For an unknown style
    // nothing is appended and -1 is passed on.
    const int n = CollectStyleModelNames(styleName, &found, index);
    if (names)
        for (const std::string* name : found) names->push_back(*name);
    return n;
}

const WaterModel* WaterAreaModel::FirstModelNamed(const std::string& modelName) const
{
    if (modelName.empty()) return nullptr;
    for (const WaterModel& m : m_models)
        if (m.m_strModelName == modelName) return &m;
    return nullptr;
}

bool WaterAreaModel::FindModel(const std::string& modelName, WaterModel* model) const
{
    const WaterModel* m = FirstModelNamed(modelName);
    if (!m) return false;
    if (model) *model = *m;
    return true;
}

bool WaterAreaModel::GetModelStyleName(const std::string& modelName, std::string* styleName) const
{
    const WaterModel* m = FirstModelNamed(modelName);
    if (!m) return false;
    if (styleName) *styleName = m->m_strStyleName;
    return true;
}

bool WaterAreaModel::GetModelNodePath(const std::string& modelName, std::string* path) const
{
    const WaterModel* m = FirstModelNamed(modelName);
    if (!m) return false;
    if (path) *path = m->m_strNodePath;
    return true;
}

// Splits at every dot and keeps empty parts: "a.b" gives a and b, "a." gives a and an empty part,
// and an empty path gives one empty part. The result therefore has at least one element.
std::vector<std::string> SplitNodePath(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t dot = path.find('.', start);
        if (dot == std::string::npos) {
            parts.push_back(path.substr(start));
            return parts;
        }
        parts.push_back(path.substr(start, dot - start));
        start = dot + 1;
    }
}

const SceneNodeRecord* WalkNodePath(const SceneNodeRecord& root, const std::vector<std::string>& components)
{
    // The first component names the root itself, not a child of it. With a root R, the path R
    // gives the root and R, X gives its child X.
    if (components.empty() || components.front() != root.name) return nullptr;
    const SceneNodeRecord* node = &root;
    for (size_t i = 1; i < components.size(); ++i) {
        const SceneNodeRecord* next = nullptr;
        // Among children of the same name the first is taken, and the walk does not come back to
        // try another.
        for (const SceneNodeRecord& child : node->children)
            if (child.name == components[i]) {
                next = &child;
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

bool WaterAreaModel::FindModelNode(const std::string& modelName, QorVexa::ID* id)
{
    std::string path;
    if (!GetModelNodePath(modelName, &path)) return false;
    const std::vector<std::string> components = SplitNodePath(path);
    SceneHost* host = m_host->Get();
    if (!host) return false;
    SceneSnapshot* shared = StartSceneWatcher();
    if (!shared) return false;
    // The walk returns a pointer into this copy, so the copy is refreshed first and the id is
    // taken out of the node before the host is asked about it.
    m_snapshot = *shared;
    const SceneNodeRecord* node = WalkNodePath(m_snapshot.root, components);
    if (!node) return false;
    const QorVexa::ID found = node->id;
    NodeInfo info;
    // A path can lead to a node of another type, so the host's node type decides. id is written
    // only after every check has passed.
    if (!host->GetNodeInfo(found, &info) || info.nodeType != kWaterModelNodeType) return false;
    if (id) *id = found;
    return true;
}

WaterEditResult WaterAreaModel::AddStyle(const std::string& newName, const std::string& sourceName)
{
    // The order of the checks decides which result the caller sees. A taken new name with an empty
    // source gives NoSuchStyle, while a taken new name with an unknown source gives NameTaken.
    if (newName.empty()) return WaterEditResult::NewNameEmpty;
    if (sourceName.empty()) return WaterEditResult::NoSuchStyle;
    if (HasStyle(newName)) return WaterEditResult::NameTaken;
    if (!HasStyle(sourceName)) return WaterEditResult::NoSuchStyle;
    return CommitEdit(m_host->Get(), [&](SceneHost* h) { return h->AddWaterStyle(newName, sourceName); });
}

WaterEditResult WaterAreaModel::RenameStyle(const std::string& oldName, const std::string& newName)
{
    if (oldName.empty()) return WaterEditResult::NoSuchStyle;
    if (newName.empty()) return WaterEditResult::NewNameEmpty;
    const WaterStyle* style = FirstStyleNamed(oldName, m_styles);
    if (!style) return WaterEditResult::NoSuchStyle;
    if (style->m_bSystemDefault) return WaterEditResult::SystemDefault;
    // The style being renamed is itself in the list, so renaming it to its current name gives
    // NameTaken.
    if (HasStyle(newName)) return WaterEditResult::NameTaken;
    return CommitEdit(m_host->Get(), [&](SceneHost* h) { return h->RenameWaterStyle(oldName, newName); });
}

WaterEditResult WaterAreaModel::DeleteStyle(const std::string& name)
{
    // An empty name needs no test of its own, since the lookup returns null for it.
    const WaterStyle* style = FirstStyleNamed(name, m_styles);
    if (!style) return WaterEditResult::NoSuchStyle;
    if (style->m_bSystemDefault) return WaterEditResult::SystemDefault;
    return CommitEdit(m_host->Get(), [&](SceneHost* h) { return h->DeleteWaterStyle(name); });
}

WaterEditResult WaterAreaModel::ChangeModelStyle(const std::string& modelName, const std::string& styleName)
{
    if (modelName.empty()) return WaterEditResult::NoSuchModel;
    // The style is checked before the model, so if both names are unknown the result is
    // NoSuchStyle. Only an empty model name is reported earlier.
    if (!HasStyle(styleName)) return WaterEditResult::NoSuchStyle;
    if (!FirstModelNamed(modelName)) return WaterEditResult::NoSuchModel;
    return CommitEdit(m_host->Get(), [&](SceneHost* h) { return h->SetWaterModelStyle(modelName, styleName); });
}
