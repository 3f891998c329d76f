#include "support/RecordingHost.h"

#include <algorithm>
#include <cstdio>

#include "platform/GbkText.h"

namespace {
std::string IdText(const QorVexa::ID& id) { return "id:" + std::to_string(id.part[0]); }
std::string Num(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
std::string Num(int v) { return std::to_string(v); }
}  // namespace

std::string HostCall::Text() const
{
    std::string t = op + "(";
    for (size_t i = 0; i < args.size(); ++i) t += (i ? ", " : "") + args[i];
    return t + ")";
}

std::vector<HostCall> RecordingHost::CallsOf(const std::string& op) const
{
    std::vector<HostCall> out;
    for (const HostCall& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

int RecordingHost::Count(const std::string& op) const { return static_cast<int>(CallsOf(op).size()); }

std::vector<std::string> RecordingHost::Ops() const
{
    std::vector<std::string> out;
    for (const HostCall& c : calls) out.push_back(c.op);
    return out;
}

QorVexa::ID RecordingHost::MakeId(uint32_t n) { return QorVexa::ID{{n, 0, 0, 0}}; }

SceneNodeRecord RecordingHost::Node(uint32_t id, const std::string& name, int kind,
                                    std::vector<SceneNodeRecord> children)
{
    SceneNodeRecord r;
    r.id = MakeId(id);
    r.name = name;
    r.kind = kind;
    r.children = std::move(children);
    return r;
}

void RecordingHost::SetInfo(uint32_t id, const std::string& scheme, const std::string& modelType,
                            const std::string& material, int nodeType, bool schemeInherited,
                            bool materialInherited)
{
    NodeInfo& i = nodeInfo[id];
    i.scheme = scheme;
    i.modelType = modelType;
    i.material = material;
    i.nodeType = nodeType;
    i.schemeInherited = schemeInherited;
    i.materialInherited = materialInherited;
}

bool RecordingHost::Answer(const std::string& op, std::vector<std::string> args)
{
    calls.push_back(HostCall{op, std::move(args)});
    auto hook = hooks.find(op);
    if (hook != hooks.end() && hook->second) hook->second();
    return failing.count(op) == 0;
}

const MaterialRecord* RecordingHost::MaterialById(int id) const
{
    for (const MaterialRecord& m : library)
        if (m.m_nId == id) return &m;
    return nullptr;
}

bool RecordingHost::PollSceneChanges(SceneSnapshot* snapshot, int flag)
{
    if (!Answer("PollSceneChanges", {Num(flag)})) return false;
    snapshot->root = root;
    const bool was = changed;
    changed = false;
    return was;
}

bool RecordingHost::IsSceneReady()
{
    return Answer("IsSceneReady", {}) && sceneReady;
}

void RecordingHost::SetNodeHidden(QorVexa::ID id, bool hidden, int flag)
{
    Answer("SetNodeHidden", {IdText(id), hidden ? "true" : "false", Num(flag)});
}

bool RecordingHost::CenterOnNode(QorVexa::ID id, double zoom)
{
    return Answer("CenterOnNode", {IdText(id), Num(zoom)});
}

bool RecordingHost::GetNodeInfo(QorVexa::ID id, NodeInfo* info)
{
    if (!Answer("GetNodeInfo", {IdText(id)})) return false;
    auto it = nodeInfo.find(id.part[0]);
    if (it == nodeInfo.end()) return false;
    *info = it->second;
    return true;
}

bool RecordingHost::ShowBoundingBox(QorVexa::ID id, int show)
{
    return Answer("ShowBoundingBox", {IdText(id), Num(show)});
}

bool RecordingHost::GetMaterialLibrary(std::vector<MaterialRecord>* out, int flag)
{
    if (!Answer("GetMaterialLibrary", {Num(flag)})) return false;
    *out = library;
    return true;
}

bool RecordingHost::AddMaterial(MaterialRecord* record, int* newId, int flag)
{
    if (!Answer("AddMaterial", {record->m_strName, record->m_strTexture, Num(flag)})) return false;
    MaterialRecord copy = *record;
    copy.m_nId = nextMaterialId++;
    library.push_back(copy);
    if (newId) *newId = copy.m_nId;
    return true;
}

bool RecordingHost::UpdateMaterial(MaterialRecord* record, int flag)
{
    if (!Answer("UpdateMaterial", {Num(record->m_nId), record->m_strName, record->m_strTexture, Num(flag)}))
        return false;
    for (MaterialRecord& m : library)
        if (m.m_nId == record->m_nId) {
            m = *record;
            return true;
        }
    return false;
}

void RecordingHost::DeleteMaterial(int id, int flag)
{
    if (!Answer("DeleteMaterial", {Num(id), Num(flag)})) return;
    library.erase(std::remove_if(library.begin(), library.end(),
                                 [id](const MaterialRecord& m) { return m.m_nId == id; }),
                  library.end());
}

bool RecordingHost::LoadTextureImage(std::string path, QImage* picture, int flag)
{
    if (!Answer("LoadTextureImage", {path, Num(flag)})) return false;
    auto it = pictures.find(path);
    if (it != pictures.end()) {
        *picture = it->second;
        return !picture->isNull();
    }
    QImage img;
    if (!img.load(FromGbk(path))) return false;
    *picture = img;
    return true;
}

void RecordingHost::GetUsedMaterialNames(std::set<std::string>* names, int flag)
{
    if (!Answer("GetUsedMaterialNames", {Num(flag)})) return;
    *names = usedMaterialNames;
}

bool RecordingHost::GetTextureFolder(std::string* folder)
{
    if (!Answer("GetTextureFolder", {})) return false;
    *folder = textureFolder;
    return true;
}

void RecordingHost::GetMaterialSchemes(SchemeMap* out, int flag)
{
    if (!Answer("GetMaterialSchemes", {Num(flag)})) return;
    *out = schemes;
}

bool RecordingHost::AddScheme(std::string name, int flag)
{
    if (!Answer("AddScheme", {name, Num(flag)})) return false;
    if (schemes.count(name)) return false;
    schemes[name];
    return true;
}

bool RecordingHost::RenameScheme(std::string oldName, std::string newName, int flag)
{
    if (!Answer("RenameScheme", {oldName, newName, Num(flag)})) return false;
    auto it = schemes.find(oldName);
    if (it == schemes.end() || schemes.count(newName)) return false;
    SchemeEntry e = it->second;
    schemes.erase(it);
    schemes[newName] = e;
    return true;
}

bool RecordingHost::DeleteScheme(std::string name, int flag)
{
    if (!Answer("DeleteScheme", {name, Num(flag)})) return false;
    return schemes.erase(name) > 0;
}

bool RecordingHost::GetUsedSchemeModels(UsedModelSet* used, int flag)
{
    if (!Answer("GetUsedSchemeModels", {Num(flag)})) return false;
    *used = usedSchemeModels;
    return true;
}

bool RecordingHost::AddSchemeModel(std::string scheme, std::string modelType, int materialId, int flag)
{
    if (!Answer("AddSchemeModel", {scheme, modelType, Num(materialId), Num(flag)})) return false;
    const MaterialRecord* m = MaterialById(materialId);
    schemes[scheme].m_modelMaterials[modelType] = m ? m->m_strName : std::string();
    return true;
}

bool RecordingHost::SetSchemeModelMaterial(std::string scheme, std::string modelType, int materialId,
                                           int flag)
{
    if (!Answer("SetSchemeModelMaterial", {scheme, modelType, Num(materialId), Num(flag)})) return false;
    auto it = schemes.find(scheme);
    if (it == schemes.end()) return false;
    const MaterialRecord* m = MaterialById(materialId);
    it->second.m_modelMaterials[modelType] = m ? m->m_strName : std::string();
    return true;
}

bool RecordingHost::DeleteSchemeModel(std::string scheme, std::string modelType, int flag)
{
    if (!Answer("DeleteSchemeModel", {scheme, modelType, Num(flag)})) return false;
    auto it = schemes.find(scheme);
    return it != schemes.end() && it->second.m_modelMaterials.erase(modelType) > 0;
}

bool RecordingHost::RelayBlockRequest(int a, std::string text, double value, int b)
{
    return Answer("RelayBlockRequest", {Num(a), text, Num(value), Num(b)});
}

std::string RecordingHost::GetTempImagePath(std::string hint)
{
    if (!Answer("GetTempImagePath", {hint})) return std::string();
    std::string folder = tempImageFolder.empty() ? std::string("/tmp") : tempImageFolder;
    return folder + "/qv_temp_" + std::to_string(tempCounter++) + ".bmp";
}

std::string RecordingHost::RelayTextQuery()
{
    if (!Answer("RelayTextQuery", {})) return std::string();
    return relayText;
}

void RecordingHost::RelayTextPair(std::string a, std::string b) { Answer("RelayTextPair", {a, b}); }
bool RecordingHost::RelayIntRequestA(int v) { return Answer("RelayIntRequestA", {Num(v)}); }
bool RecordingHost::RelayIntRequestB(int v) { return Answer("RelayIntRequestB", {Num(v)}); }
bool RecordingHost::RelayIntRequestC(int v) { return Answer("RelayIntRequestC", {Num(v)}); }
bool RecordingHost::UpdateScene(int flag) { return Answer("UpdateScene", {Num(flag)}); }
bool RecordingHost::RelayIntPair(int a, int b) { return Answer("RelayIntPair", {Num(a), Num(b)}); }

bool RecordingHost::GetWaterStyles(std::vector<WaterStyle>* styles)
{
    if (!Answer("GetWaterStyles", {})) return false;
    *styles = waterStyles;
    return true;
}

bool RecordingHost::GetWaterModels(std::vector<WaterModel>* models)
{
    if (!Answer("GetWaterModels", {})) return false;
    *models = waterModels;
    return true;
}

bool RecordingHost::SetWaterStyleParameter(std::string style, WaterStyleParameter* p)
{
    if (!Answer("SetWaterStyleParameter", {style, p->m_strName, Num(p->m_nIndex), Num(p->m_fValue)}))
        return false;
    for (WaterStyle& s : waterStyles)
        if (s.m_strName == style)
            for (WaterStyleParameter& q : s.m_params)
                if (q.m_nIndex == p->m_nIndex) {
                    q.m_fValue = p->m_fValue;
                    return true;
                }
    return false;
}

bool RecordingHost::CommitWaterChanges(int flag) { return Answer("CommitWaterChanges", {Num(flag)}); }

bool RecordingHost::AddWaterStyle(std::string newName, std::string sourceName)
{
    if (!Answer("AddWaterStyle", {newName, sourceName})) return false;
    WaterStyle s;
    for (const WaterStyle& w : waterStyles)
        if (w.m_strName == sourceName) {
            s = w;
            break;
        }
    s.m_strName = newName;
    s.m_bSystemDefault = 0;
    s.m_modelNames.clear();
    waterStyles.push_back(s);
    return true;
}

bool RecordingHost::RenameWaterStyle(std::string oldName, std::string newName)
{
    if (!Answer("RenameWaterStyle", {oldName, newName})) return false;
    for (WaterStyle& s : waterStyles)
        if (s.m_strName == oldName) {
            s.m_strName = newName;
            for (WaterModel& m : waterModels)
                if (m.m_strStyleName == oldName) m.m_strStyleName = newName;
            return true;
        }
    return false;
}

bool RecordingHost::DeleteWaterStyle(std::string name)
{
    if (!Answer("DeleteWaterStyle", {name})) return false;
    auto it = std::find_if(waterStyles.begin(), waterStyles.end(),
                           [&](const WaterStyle& s) { return s.m_strName == name; });
    if (it == waterStyles.end()) return false;
    waterStyles.erase(it);
    return true;
}

bool RecordingHost::SetWaterModelStyle(std::string modelName, std::string styleName)
{
    if (!Answer("SetWaterModelStyle", {modelName, styleName})) return false;
    for (WaterModel& m : waterModels)
        if (m.m_strModelName == modelName) {
            for (WaterStyle& s : waterStyles) s.m_modelNames.erase(modelName);
            m.m_strStyleName = styleName;
            for (WaterStyle& s : waterStyles)
                if (s.m_strName == styleName) s.m_modelNames.insert(modelName);
            return true;
        }
    return false;
}
