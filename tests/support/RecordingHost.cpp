/*
 * Each host operation first goes through Answer, which logs the call with its arguments as text,
 * runs the hook for that name and tells whether the operation may go on. Only then does the
 * MemoryHost, or the plain data set by the test, give the result, so a failing operation is logged
 * but changes nothing. The public lists are references into the MemoryHost's document, so what a
 * test writes there and what the operations change is the same data.
 */
#include "support/RecordingHost.h"

#include <cstdio>

#include "host/SceneDocument.h"
#include "platform/GbkText.h"
#include "support/HostRecords.h"

namespace {
// Only the first word is shown, so ids that differ in a later word look the same in the log.
std::string IdText(const QorVexa::ID& id) { return "id:" + std::to_string(id.part[0]); }
// %g keeps six significant digits and drops trailing zeros: 2.0 gives "2", 0.25 gives "0.25" and
// 1234567.0 gives "1.23457e+06". Expected texts in tests have to be written in that form.
std::string Num(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
// A separate overload keeps whole numbers exact, where %g would round 1234567.
std::string Num(int v) { return std::to_string(v); }
}  // namespace

// Strings are not quoted, so an argument that contains ", " looks like two here; compare args when
// that matters. A call without arguments gives "IsSceneReady()".
std::string HostCall::Text() const
{
    std::string t = op + "(";
    for (size_t i = 0; i < args.size(); ++i) t += (i ? ", " : "") + args[i];
    return t + ")";
}

// Returns copies, so the result stays valid after ClearCalls() or further calls.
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

RecordingHostBase::RecordingHostBase()
{
    QString error;
    // The load comes before any use of Document(): the next line and the references bound in
    // RecordingHost both need the document it sets up.
    memory.LoadJson(QByteArrayLiteral("{\"root\": {\"name\": \"\"}}"), QString(), QString(), &error);
    memory.Document()->nextMaterialId = 1000;
}

// The private base is constructed before these members, so memory and its document exist when the
// references are bound. The references of a copy would still point into the first host's document,
// which is why copying is deleted.
RecordingHost::RecordingHost()
    : library(memory.Document()->materials), nextMaterialId(memory.Document()->nextMaterialId),
      schemes(memory.Document()->schemes), waterStyles(memory.Document()->waterStyles),
      waterModels(memory.Document()->waterModels)
{
}

// The other three words stay zero. The first word alone is the key of nodeInfo, so scenes built
// here need a different n for each node.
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
    nodeInfo[id] = NodeInfoOf(scheme, modelType, material, nodeType, schemeInherited, materialInherited);
}

// The order matters. The call is logged before the hook runs, so calls made by the hook come after
// it in the log. failing is read last, so a hook can use Fail() or Heal() to decide the answer of
// the operation it runs in. A hook that calls its own operation again would run itself again.
bool RecordingHost::Answer(const std::string& op, std::vector<std::string> args)
{
    calls.push_back(HostCall{op, std::move(args)});
    auto hook = hooks.find(op);
    if (hook != hooks.end() && hook->second) hook->second();
    // textureFolder is a plain field with no setter, so its value is handed on at each call; a
    // change made by the hook already counts for the current operation.
    memory.SetTextureFolder(FromGbk(textureFolder));
    return failing.count(op) == 0;
}

// --- the scene: the test's own data ---

bool RecordingHost::PollSceneChanges(SceneSnapshot* snapshot, int flag)
{
    // A poll that is made to fail leaves changed set, so the next successful poll still reports
    // the change.
    if (!Answer("PollSceneChanges", {Num(flag)})) return false;
    // The tree is copied even when nothing changed; only the return value tells the two cases
    // apart.
    snapshot->root = root;
    const bool was = changed;
    changed = false;
    return was;
}

// Answer stands first so that the question is logged even while sceneReady is false.
bool RecordingHost::IsSceneReady() { return Answer("IsSceneReady", {}) && sceneReady; }

// Nothing is stored: the hidden state can be checked only through the logged call.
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
    // Both ways to get false, a failing operation and an id without an entry, leave *info
    // untouched.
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

void RecordingHost::GetUsedMaterialNames(std::set<std::string>* names, int flag)
{
    // On failure the caller's set keeps what it held; on success it is replaced, not added to.
    if (!Answer("GetUsedMaterialNames", {Num(flag)})) return;
    *names = usedMaterialNames;
}

bool RecordingHost::GetUsedSchemeModels(UsedModelSet* used, int flag)
{
    if (!Answer("GetUsedSchemeModels", {Num(flag)})) return false;
    *used = usedSchemeModels;
    return true;
}

// --- materials, schemes, water, relays: MemoryHost ---

bool RecordingHost::GetMaterialLibrary(std::vector<MaterialRecord>* out, int flag)
{
    return Answer("GetMaterialLibrary", {Num(flag)}) && memory.GetMaterialLibrary(out, flag);
}

bool RecordingHost::AddMaterial(MaterialRecord* record, int* newId, int flag)
{
    // The arguments become text before the record pointer is handed on, so the log holds the
    // values the caller passed in.
    return Answer("AddMaterial", {record->m_strName, record->m_strTexture, Num(flag)}) &&
           memory.AddMaterial(record, newId, flag);
}

bool RecordingHost::UpdateMaterial(MaterialRecord* record, int flag)
{
    return Answer("UpdateMaterial", {Num(record->m_nId), record->m_strName, record->m_strTexture, Num(flag)}) &&
           memory.UpdateMaterial(record, flag);
}

void RecordingHost::DeleteMaterial(int id, int flag)
{
    if (Answer("DeleteMaterial", {Num(id), Num(flag)})) memory.DeleteMaterial(id, flag);
}

bool RecordingHost::LoadTextureImage(std::string path, QImage* picture, int flag)
{
    if (!Answer("LoadTextureImage", {path, Num(flag)})) return false;
    // A given picture wins over a file at the same path. The key must equal the path text exactly,
    // and a null QImage stored here makes just that one path fail, without failing the whole
    // operation.
    auto it = pictures.find(path);
    if (it != pictures.end()) {
        *picture = it->second;
        return !picture->isNull();
    }
    return memory.LoadTextureImage(path, picture, flag);
}

bool RecordingHost::GetTextureFolder(std::string* folder)
{
    return Answer("GetTextureFolder", {}) && memory.GetTextureFolder(folder);
}

void RecordingHost::GetMaterialSchemes(SchemeMap* out, int flag)
{
    if (Answer("GetMaterialSchemes", {Num(flag)})) memory.GetMaterialSchemes(out, flag);
}

bool RecordingHost::AddScheme(std::string name, int flag)
{
    return Answer("AddScheme", {name, Num(flag)}) && memory.AddScheme(name, flag);
}

bool RecordingHost::RenameScheme(std::string oldName, std::string newName, int flag)
{
    return Answer("RenameScheme", {oldName, newName, Num(flag)}) && memory.RenameScheme(oldName, newName, flag);
}

bool RecordingHost::DeleteScheme(std::string name, int flag)
{
    return Answer("DeleteScheme", {name, Num(flag)}) && memory.DeleteScheme(name, flag);
}

bool RecordingHost::AddSchemeModel(std::string scheme, std::string modelType, int materialId, int flag)
{
    return Answer("AddSchemeModel", {scheme, modelType, Num(materialId), Num(flag)}) &&
           memory.AddSchemeModel(scheme, modelType, materialId, flag);
}

bool RecordingHost::SetSchemeModelMaterial(std::string scheme, std::string modelType, int materialId, int flag)
{
    return Answer("SetSchemeModelMaterial", {scheme, modelType, Num(materialId), Num(flag)}) &&
           memory.SetSchemeModelMaterial(scheme, modelType, materialId, flag);
}

bool RecordingHost::DeleteSchemeModel(std::string scheme, std::string modelType, int flag)
{
    return Answer("DeleteSchemeModel", {scheme, modelType, Num(flag)}) &&
           memory.DeleteSchemeModel(scheme, modelType, flag);
}

bool RecordingHost::RelayBlockRequest(int a, std::string text, double value, int b)
{
    return Answer("RelayBlockRequest", {Num(a), text, Num(value), Num(b)}) &&
           memory.RelayBlockRequest(a, text, value, b);
}

std::string RecordingHost::GetTempImagePath(std::string hint)
{
    if (!Answer("GetTempImagePath", {hint})) return std::string();
    // The counter moves only when tempImageFolder is set. With the folder "T" the first two
    // answers are "T/qv_temp_0.bmp" and "T/qv_temp_1.bmp", and the hint is merely logged. Each
    // host counts from 0, so two hosts given the same folder would repeat names.
    if (tempImageFolder.empty()) return memory.GetTempImagePath(hint);
    return tempImageFolder + "/qv_temp_" + std::to_string(tempCounter++) + ".bmp";
}

std::string RecordingHost::RelayTextQuery()
{
    // A failure gives an empty string, which a caller cannot tell from an empty relayText.
    if (!Answer("RelayTextQuery", {})) return std::string();
    return relayText;
}

void RecordingHost::RelayTextPair(std::string a, std::string b)
{
    if (Answer("RelayTextPair", {a, b})) memory.RelayTextPair(a, b);
}
bool RecordingHost::RelayIntRequestA(int v)
{
    return Answer("RelayIntRequestA", {Num(v)}) && memory.RelayIntRequestA(v);
}
bool RecordingHost::RelayIntRequestB(int v)
{
    return Answer("RelayIntRequestB", {Num(v)}) && memory.RelayIntRequestB(v);
}
bool RecordingHost::RelayIntRequestC(int v)
{
    return Answer("RelayIntRequestC", {Num(v)}) && memory.RelayIntRequestC(v);
}
bool RecordingHost::UpdateScene(int flag)
{
    return Answer("UpdateScene", {Num(flag)}) && memory.UpdateScene(flag);
}
bool RecordingHost::RelayIntPair(int a, int b)
{
    return Answer("RelayIntPair", {Num(a), Num(b)}) && memory.RelayIntPair(a, b);
}

bool RecordingHost::GetWaterStyles(std::vector<WaterStyle>* styles)
{
    return Answer("GetWaterStyles", {}) && memory.GetWaterStyles(styles);
}

bool RecordingHost::GetWaterModels(std::vector<WaterModel>* models)
{
    return Answer("GetWaterModels", {}) && memory.GetWaterModels(models);
}

bool RecordingHost::SetWaterStyleParameter(std::string style, WaterStyleParameter* p)
{
    // Style "S" with parameter "p", index 2 and value 0.25 is logged as "SetWaterStyleParameter(S,
    // p, 2, 0.25)".
    return Answer("SetWaterStyleParameter", {style, p->m_strName, Num(p->m_nIndex), Num(p->m_fValue)}) &&
           memory.SetWaterStyleParameter(style, p);
}

bool RecordingHost::CommitWaterChanges(int flag)
{
    return Answer("CommitWaterChanges", {Num(flag)}) && memory.CommitWaterChanges(flag);
}

bool RecordingHost::AddWaterStyle(std::string newName, std::string sourceName)
{
    // The new name comes first here and the existing one second, the reverse of RenameWaterStyle;
    // expected log texts must follow that.
    return Answer("AddWaterStyle", {newName, sourceName}) && memory.AddWaterStyle(newName, sourceName);
}

bool RecordingHost::RenameWaterStyle(std::string oldName, std::string newName)
{
    return Answer("RenameWaterStyle", {oldName, newName}) && memory.RenameWaterStyle(oldName, newName);
}

bool RecordingHost::DeleteWaterStyle(std::string name)
{
    return Answer("DeleteWaterStyle", {name}) && memory.DeleteWaterStyle(name);
}

bool RecordingHost::SetWaterModelStyle(std::string modelName, std::string styleName)
{
    return Answer("SetWaterModelStyle", {modelName, styleName}) && memory.SetWaterModelStyle(modelName, styleName);
}
