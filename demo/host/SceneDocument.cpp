/*
 * Turns scene JSON into a SceneDocument and back, and answers node lookups by id and by path.
 * FromJson gets a ParsedNode tree either from the quick scanner or from Reader; Builder then moves
 * that tree into the final records and one flat list of entries, and IndexNodes hashes the entries
 * by id. Materials, schemes, water styles and water models follow, each checked for unique names;
 * the styles come before the models that refer to them. Names are held in GBK in memory and as
 * Unicode in JSON, converted at this border. ToJson writes the same structure back and relies on
 * the id index to find each node's entry.
 */
#include "host/SceneDocument.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "app/DemoText.h"
#include "host/SceneJsonScan.h"
#include "platform/GbkText.h"

namespace QorVexaDemo {
namespace {
const char kFormat[] = "qorvexa-scene";
// The version written, and the highest one accepted on reading. A document without a version
// counts as this one.
constexpr int kVersion = 1;
// Fresh ids for nodes written without one: a tag in the last word keeps them apart from the
// sample's own numbering.
constexpr uint32_t kFreshIdTag = 0x4E455749;

QString Text(const char* gbk) { return T(gbk); }

// The thorough way to read nodes, with a worded error for what it refuses. FromJson also uses it
// after a quick scan, as the holder of the scanned ids and count and for ReadArray.
class Reader {
public:
    QString error;
    QStringList warnings;
    IdSet explicitIds;
    size_t nodeCount = 0;
    QStringList namePath;  // of the node being read, from the root down

    // Keeps the first message, the one closest to the cause, and returns false so that callers can
    // write return Fail(...).
    bool Fail(const QString& message)
    {
        if (error.isEmpty()) error = message;
        return false;
    }

    std::string Gbk(const QJsonObject& o, const char* key)
    {
        return ToGbk(o.value(QLatin1String(key)).toString());
    }

    // A missing or null id is no error: the result is true, *present is false and *id stays as it
    // was. Only text that IdFromText refuses, or a value that is not a string, fails.
    bool ReadId(const QJsonObject& o, const char* key, QorVexa::ID* id, bool* present)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        *present = !v.isUndefined() && !v.isNull();
        if (!*present) return true;
        if (!v.isString() || !IdFromText(v.toString(), id))
            return Fail(Text("节点标识格式错误：") + v.toVariant().toString());
        return true;
    }

    // Reads one node and, through ReadChildren, everything below it. The parameter where names the
    // place above the node and serves error messages only.
    bool ReadNode(const QJsonValue& value, ParsedNode* node, const QString& where)
    {
        if (!value.isObject()) return Fail(Text("节点必须是 JSON 对象：") + where);
        // The total becomes Builder's reserve, so each node that ends up in the tree must be
        // counted here.
        ++nodeCount;
        const QJsonObject o = value.toObject();
        if (!ReadId(o, "id", &node->id, &node->hasId)) return false;
        // Needed only for the call: without an auxId the node keeps the value ParsedNode starts
        // with.
        bool hasAux = false;
        if (!ReadId(o, "auxId", &node->auxId, &hasAux)) return false;
        if (node->hasId) {
            // The zero id is refused here and no second node may carry the same id, so that Find
            // has one answer for each.
            if (IsZeroId(node->id)) return Fail(Text("节点标识不能全为零：") + where);
            if (!explicitIds.insert(node->id).second) return Fail(Text("节点标识重复：") + IdToText(node->id));
        }
        node->name = Gbk(o, "name");
        node->kind = o.value(QLatin1String("kind")).toInt(0);
        // The default depends on kind: 1 for kind 1, otherwise 0. NodeToJson leaves out the field
        // by the same rule, so the two must be changed together.
        node->nodeType = o.value(QLatin1String("nodeType")).toInt(node->kind == 1 ? 1 : 0);
        node->scheme = Gbk(o, "scheme");
        node->modelType = Gbk(o, "modelType");
        node->material = Gbk(o, "material");
        node->hidden = o.value(QLatin1String("hidden")).toBool(false);
        namePath.append(o.value(QLatin1String("name")).toString());
        QString why;
        // A bad shape does not stop the reading: the node is kept without a shape and a warning
        // names its full path.
        if (!ReadNodeShape(o.value(QLatin1String("shape")), &node->shape, &why))
            warnings << Text("节点 %1 的形状有误（%2），未画出").arg(namePath.join(QLatin1Char('.')), why);
        const bool ok = ReadChildren(o, node, where);
        // Removed even when a child failed, so namePath matches the depth again on the way up.
        namePath.removeLast();
        return ok;
    }

    bool ReadChildren(const QJsonObject& o, ParsedNode* node, const QString& where)
    {
        const QJsonValue children = o.value(QLatin1String("children"));
        if (children.isUndefined() || children.isNull()) return true;
        if (!children.isArray()) return Fail(Text("children 必须是数组：") + where);
        const QJsonArray array = children.toArray();
        // Sized once before the loop, so the address given to each child stays valid while its
        // siblings are read.
        node->children.resize(static_cast<size_t>(array.size()));
        // For a root named Scene, the children get "root.Scene" as their place.
        const QString here = where + QLatin1Char('.') + o.value(QLatin1String("name")).toString();
        for (qsizetype i = 0; i < array.size(); ++i)
            if (!ReadNode(array.at(i), &node->children[static_cast<size_t>(i)], here)) return false;
        return true;
    }

    bool ReadArray(const QJsonObject& top, const char* key, QJsonArray* out)
    {
        const QJsonValue v = top.value(QLatin1String(key));
        // A missing list is an empty one: *out is left alone, so callers pass a fresh array.
        if (v.isUndefined() || v.isNull()) return true;
        if (!v.isArray()) return Fail(QString::fromLatin1(key) + Text(" 必须是数组"));
        *out = v.toArray();
        return true;
    }
};

// A value of the wrong type falls back to the default just like a missing one; it is not an error.
double Number(const QJsonObject& o, const char* key, double def)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? v.toDouble() : def;
}

bool Flag(const QJsonObject& o, const char* key, bool def) { return o.value(QLatin1String(key)).toBool(def); }

QJsonObject MaterialToJson(const MaterialRecord& m)
{
    QJsonObject o;
    o.insert(QLatin1String("id"), m.m_nId);
    o.insert(QLatin1String("name"), FromGbk(m.m_strName));
    o.insert(QLatin1String("texture"), FromGbk(m.m_strTexture));
    o.insert(QLatin1String("textureOn"), m.m_bTexture);
    o.insert(QLatin1String("lighting"), m.m_bLighting);
    o.insert(QLatin1String("textureWeight"), m.m_dTextureWeight);
    o.insert(QLatin1String("textureWidth"), m.m_dTextureWidth);
    o.insert(QLatin1String("textureLength"), m.m_dTextureLength);
    o.insert(QLatin1String("mapping"), m.m_nMapping);
    o.insert(QLatin1String("ambient"), m.m_dAmbient);
    o.insert(QLatin1String("diffuse"), m.m_dDiffuse);
    o.insert(QLatin1String("specular"), m.m_dSpecular);
    o.insert(QLatin1String("shininess"), m.m_dShininess);
    o.insert(QLatin1String("transparency"), m.m_dTransparency);
    o.insert(QLatin1String("offsetX"), m.m_dOffsetX);
    o.insert(QLatin1String("offsetY"), m.m_dOffsetY);
    o.insert(QLatin1String("castShadow"), m.m_bCastShadow);
    return o;
}

// Takes an element of the scheme map as it is, since the scheme's name exists only as the map's
// key.
QJsonObject SchemeToJson(const std::pair<const std::string, SchemeEntry>& scheme)
{
    QJsonObject o, models;
    o.insert(QLatin1String("name"), FromGbk(scheme.first));
    o.insert(QLatin1String("text"), FromGbk(scheme.second.m_strText));
    for (const auto& [type, material] : scheme.second.m_modelMaterials)
        models.insert(FromGbk(type), FromGbk(material));
    o.insert(QLatin1String("models"), models);
    return o;
}

QJsonObject WaterParameterToJson(const WaterStyleParameter& p)
{
    QJsonObject o;
    o.insert(QLatin1String("name"), FromGbk(p.m_strName));
    o.insert(QLatin1String("min"), static_cast<double>(p.m_fMin));
    o.insert(QLatin1String("max"), static_cast<double>(p.m_fMax));
    o.insert(QLatin1String("index"), p.m_nIndex);
    // Each float is exactly representable as a double, so widening it here and narrowing it in
    // FromJson changes nothing.
    o.insert(QLatin1String("value"), static_cast<double>(p.m_fValue));
    return o;
}

// Works for the vectors and for the scheme map alike; the order is that of the container.
template <typename Container, typename ToJson>
QJsonArray ArrayOf(const Container& items, ToJson toJson)
{
    QJsonArray list;
    for (const auto& item : items) list.append(toJson(item));
    return list;
}

// The model names of a style are not written: they follow from the water models, which store their
// style.
QJsonObject WaterStyleToJson(const WaterStyle& s)
{
    QJsonObject o;
    o.insert(QLatin1String("name"), FromGbk(s.m_strName));
    o.insert(QLatin1String("systemDefault"), s.m_bSystemDefault != 0);
    o.insert(QLatin1String("parameters"), ArrayOf(s.m_params, WaterParameterToJson));
    return o;
}

QJsonObject WaterModelToJson(const WaterModel& m)
{
    QJsonObject o;
    o.insert(QLatin1String("name"), FromGbk(m.m_strModelName));
    o.insert(QLatin1String("nodePath"), FromGbk(m.m_strNodePath));
    o.insert(QLatin1String("style"), FromGbk(m.m_strStyleName));
    return o;
}

// Fields that are missing or of the wrong type keep the defaults of a new MaterialRecord. The id
// becomes -1 instead, which FromJson then either replaces or refuses.
MaterialRecord MaterialFromJson(const QJsonObject& o)
{
    MaterialRecord m;
    m.m_nId = o.value(QLatin1String("id")).toInt(-1);
    m.m_strName = ToGbk(o.value(QLatin1String("name")).toString());
    m.m_strTexture = ToGbk(o.value(QLatin1String("texture")).toString());
    m.m_bTexture = Flag(o, "textureOn", m.m_bTexture);
    m.m_bLighting = Flag(o, "lighting", m.m_bLighting);
    m.m_dTextureWeight = Number(o, "textureWeight", m.m_dTextureWeight);
    m.m_dTextureWidth = Number(o, "textureWidth", m.m_dTextureWidth);
    m.m_dTextureLength = Number(o, "textureLength", m.m_dTextureLength);
    m.m_nMapping = o.value(QLatin1String("mapping")).toInt(m.m_nMapping);
    m.m_dAmbient = Number(o, "ambient", m.m_dAmbient);
    m.m_dDiffuse = Number(o, "diffuse", m.m_dDiffuse);
    m.m_dSpecular = Number(o, "specular", m.m_dSpecular);
    m.m_dShininess = Number(o, "shininess", m.m_dShininess);
    m.m_dTransparency = Number(o, "transparency", m.m_dTransparency);
    m.m_dOffsetX = Number(o, "offsetX", m.m_dOffsetX);
    m.m_dOffsetY = Number(o, "offsetY", m.m_dOffsetY);
    m.m_bCastShadow = Flag(o, "castShadow", m.m_bCastShadow);
    return m;
}

// The tree structure comes from the record, the remaining properties from the entry that Find
// returns, so IndexNodes must have run. Properties at their default are left out, which keeps
// large scenes short.
QJsonObject NodeToJson(const SceneNodeRecord& r, const SceneDocument& doc)
{
    QJsonObject o;
    o.insert(QLatin1String("id"), IdToText(r.id));
    if (!IsZeroId(r.auxId)) o.insert(QLatin1String("auxId"), IdToText(r.auxId));
    o.insert(QLatin1String("name"), FromGbk(r.name));
    o.insert(QLatin1String("kind"), r.kind);
    if (const NodeEntry* e = doc.Find(r.id)) {
        // Same default as in ReadNode: kind 1 with nodeType 1 writes nothing, kind 1 with nodeType
        // 0 writes the 0.
        if (e->nodeType != (r.kind == 1 ? 1 : 0)) o.insert(QLatin1String("nodeType"), e->nodeType);
        if (!e->scheme.empty()) o.insert(QLatin1String("scheme"), FromGbk(e->scheme));
        if (!e->modelType.empty()) o.insert(QLatin1String("modelType"), FromGbk(e->modelType));
        if (!e->material.empty()) o.insert(QLatin1String("material"), FromGbk(e->material));
        if (e->hidden) o.insert(QLatin1String("hidden"), true);
        if (!e->shape.IsEmpty()) o.insert(QLatin1String("shape"), NodeShapeToJson(e->shape));
    }
    if (!r.children.empty()) {
        QJsonArray children;
        for (const SceneNodeRecord& c : r.children) children.append(NodeToJson(c, doc));
        o.insert(QLatin1String("children"), children);
    }
    return o;
}

// Moves the parsed tree into its final place, one entry per node in tree order; fresh ids for
// nodes without one.
class Builder {
public:
    using Taken = IdSet;
    Builder(SceneDocument& doc, const Taken& taken, size_t count) : m_doc(doc), m_taken(taken)
    {
        m_doc.nodes.reserve(count);  // the entries point at each other: no reallocation
    }

    // Keeps the address of out in the entry, so out must already be in its final place. The parsed
    // node is emptied along the way and cannot be used afterwards.
    void Build(ParsedNode& p, SceneNodeRecord& out, NodeEntry* parent)
    {
        out.id = p.hasId ? p.id : Fresh();
        out.auxId = p.auxId;
        out.name = std::move(p.name);
        out.kind = p.kind;
        // Added before the children, so a parent stands ahead of its descendants. The reference e
        // stays valid through the recursion only because the constructor reserved room for every
        // node.
        NodeEntry& e = m_doc.nodes.emplace_back();
        e.record = &out;
        e.parent = parent;
        e.nodeType = p.nodeType;
        e.scheme = std::move(p.scheme);
        e.modelType = std::move(p.modelType);
        e.material = std::move(p.material);
        e.hidden = p.hidden;
        e.shape = std::move(p.shape);
        // Resized once, before any child is built: the entries keep pointers to these records, and
        // a later resize would move them.
        out.children.resize(p.children.size());
        for (size_t i = 0; i < p.children.size(); ++i) Build(p.children[i], out.children[i], &e);
        std::vector<ParsedNode>().swap(p.children);  // given back as it goes: the peak stays lower
    }

private:
    // Counts upwards, so no two fresh ids of one build are equal. The first is
    // 00000001-00000000-00000000-4e455749.
    QorVexa::ID Fresh()
    {
        for (;;) {
            QorVexa::ID id{{++m_counter, 0, 0, kFreshIdTag}};
            // An id the document spells out may have this form too, for instance after a save that
            // wrote fresh ids; those are skipped.
            if (!m_taken.count(id)) return id;
        }
    }
    SceneDocument& m_doc;
    const Taken& m_taken;
    uint32_t m_counter = 0;
};
}  // namespace

// Builds the document step by step and gives up at the first error with a null result and the
// message in error, which may be null. The partly built document is then freed with its
// unique_ptr.
std::unique_ptr<SceneDocument> SceneDocument::FromJson(const QByteArray& json, const QString& baseFolder,
                                                       QString* error, Reading reading)
{
    auto fail = [error](const QString& message) {
        if (error) *error = message;
        return std::unique_ptr<SceneDocument>();
    };
    // A well-formed document is read the quick way; anything else the thorough way, which words
    // what is wrong (and gives the same document where the quick way succeeds).
    ScannedDocument scanned;
    Reader reader;
    ParsedNode parsedRoot;
    QJsonObject top;
    // With any other reading mode the scanner is not called at all.
    const bool quick = reading == Reading::Quick && ScanSceneJson(json, &scanned);
    if (quick) {
        top = std::move(scanned.top);
    } else {
        scanned = ScannedDocument();  // what the quick reading left behind
        QJsonParseError parseError;
        const QJsonDocument jd = QJsonDocument::fromJson(json, &parseError);
        if (parseError.error != QJsonParseError::NoError)
            return fail(Text("场景文件不是有效的 JSON：%1（第 %2 个字节）")
                            .arg(parseError.errorString())
                            .arg(parseError.offset));
        if (!jd.isObject()) return fail(Text("场景文件的顶层必须是 JSON 对象"));
        top = jd.object();
    }
    const QJsonValue format = top.value(QLatin1String("format"));
    if (!format.isUndefined() && format.toString() != QLatin1String(kFormat))
        return fail(Text("不是场景文件（format 应为 \"%1\"）").arg(QLatin1String(kFormat)));
    // Older versions pass; with kVersion at 1, a document of version 2 is refused instead of being
    // half understood.
    if (top.value(QLatin1String("version")).toInt(kVersion) > kVersion)
        return fail(Text("场景文件的版本 %1 比本程序新").arg(top.value(QLatin1String("version")).toInt()));
    // Both ways meet here: the tree in parsedRoot, the ids and the node count in reader. The nodes
    // were already checked while being scanned or read.
    if (quick) {
        parsedRoot = std::move(scanned.root);
        reader.explicitIds = std::move(scanned.explicitIds);
        reader.nodeCount = scanned.nodeCount;
    } else {
        if (!top.value(QLatin1String("root")).isObject()) return fail(Text("场景文件缺少根节点（root）"));
        if (!reader.ReadNode(top.value(QLatin1String("root")), &parsedRoot, QStringLiteral("root")))
            return fail(reader.error);
    }

    auto doc = std::make_unique<SceneDocument>();
    // Root is built in place inside the heap-allocated document. Returning the unique_ptr moves
    // only the pointer, so the record addresses in the entries stay right.
    Builder(*doc, reader.explicitIds, reader.nodeCount).Build(parsedRoot, doc->root, nullptr);
    // Needs the finished node list, and must come before any Find.
    doc->IndexNodes();
    doc->warnings = reader.warnings;

    // Materials: names and ids unique; a material without an id gets the next free one.
    QJsonArray materialArray;
    if (!reader.ReadArray(top, "materials", &materialArray)) return fail(reader.error);
    std::set<std::string> names;
    std::set<int> ids;
    int maxId = 0;
    // Positions, not pointers, because doc->materials still grows. Ids are given out only after
    // the loop, when all explicit ones are known.
    std::vector<size_t> withoutId;
    for (const QJsonValue& v : materialArray) {
        if (!v.isObject()) return fail(Text("材质必须是 JSON 对象"));
        const QJsonObject o = v.toObject();
        MaterialRecord m = MaterialFromJson(o);
        if (m.m_strName.empty()) return fail(Text("材质名称不能为空"));
        if (!names.insert(m.m_strName).second) return fail(Text("材质名称重复：") + FromGbk(m.m_strName));
        if (o.value(QLatin1String("id")).isUndefined()) {
            withoutId.push_back(doc->materials.size());
        } else {
            // An id that is present but not an integer has become -1 and ends here as well.
            if (m.m_nId < 0) return fail(Text("材质标识无效：") + FromGbk(m.m_strName));
            if (!ids.insert(m.m_nId).second) return fail(Text("材质标识重复：%1").arg(m.m_nId));
            maxId = std::max(maxId, m.m_nId);
        }
        doc->materials.push_back(m);
    }
    // In 64 bits: the largest int in use leaves no id above it, and nothing may wrap around.
    const int64_t noIdLeft = static_cast<int64_t>(INT_MAX) + 1;
    // Never below the highest id in use plus one, while a larger stored value is kept. With ids 1
    // and 7 and a stored 3 the result is 8; two materials without an id then get 8 and 9, and 10
    // remains as the next. Since maxId is an int, the lower bound cannot exceed the upper one,
    // which clamp requires.
    doc->nextMaterialId = std::clamp<int64_t>(top.value(QLatin1String("nextMaterialId")).toInteger(1),
                                              static_cast<int64_t>(maxId) + 1, noIdLeft);
    // Checked before anything is assigned, so the cast below cannot overflow. If the next id is
    // INT_MAX, one material without an id still fits and two are refused.
    if (!withoutId.empty() && doc->nextMaterialId + static_cast<int64_t>(withoutId.size()) > noIdLeft)
        return fail(Text("没有可用的材质标识：") + FromGbk(doc->materials[withoutId.front()].m_strName));
    for (size_t i : withoutId) doc->materials[i].m_nId = static_cast<int>(doc->nextMaterialId++);

    // Schemes.
    QJsonArray schemeArray;
    if (!reader.ReadArray(top, "schemes", &schemeArray)) return fail(reader.error);
    for (const QJsonValue& v : schemeArray) {
        if (!v.isObject()) return fail(Text("配材方案必须是 JSON 对象"));
        const QJsonObject o = v.toObject();
        const std::string name = ToGbk(o.value(QLatin1String("name")).toString());
        if (name.empty()) return fail(Text("配材方案名称不能为空"));
        if (doc->schemes.count(name)) return fail(Text("配材方案名称重复：") + FromGbk(name));
        SchemeEntry& entry = doc->schemes[name];
        // Only a missing text is replaced by the name.
        entry.m_strText =
            o.contains(QLatin1String("text")) ? ToGbk(o.value(QLatin1String("text")).toString()) : name;
        const QJsonValue models = o.value(QLatin1String("models"));
        if (!models.isUndefined() && !models.isObject())
            return fail(Text("配材方案的 models 必须是对象：") + FromGbk(name));
        const QJsonObject map = models.toObject();
        // Maps model type to material name. The names are not checked against the materials read
        // above.
        for (auto it = map.begin(); it != map.end(); ++it)
            entry.m_modelMaterials[ToGbk(it.key())] = ToGbk(it.value().toString());
    }
    const QJsonValue sys = top.value(QLatin1String("systemScheme"));
    // The built-in name applies when the entry is missing or not a string.
    doc->systemScheme = sys.isString() ? ToGbk(sys.toString()) : std::string("渲染风格(默认)");

    // Water styles: names unique, parameter indices unique within a style.
    std::set<std::string> styleNames;
    QJsonArray styleArray;
    if (!reader.ReadArray(top, "waterStyles", &styleArray)) return fail(reader.error);
    for (const QJsonValue& v : styleArray) {
        if (!v.isObject()) return fail(Text("水域风格必须是 JSON 对象"));
        const QJsonObject o = v.toObject();
        WaterStyle style;
        style.m_strName = ToGbk(o.value(QLatin1String("name")).toString());
        if (style.m_strName.empty()) return fail(Text("水域风格名称不能为空"));
        if (!styleNames.insert(style.m_strName).second)
            return fail(Text("水域风格名称重复：") + FromGbk(style.m_strName));
        style.m_bSystemDefault = Flag(o, "systemDefault", false) ? 1 : 0;
        QJsonArray params;
        if (!reader.ReadArray(o, "parameters", &params)) return fail(reader.error);
        std::set<int> indices;
        for (const QJsonValue& pv : params) {
            const QJsonObject po = pv.toObject();
            WaterStyleParameter p;
            p.m_strName = ToGbk(po.value(QLatin1String("name")).toString());
            p.m_fMin = static_cast<float>(Number(po, "min", 0));
            p.m_fMax = static_cast<float>(Number(po, "max", 0));
            // Without an index the parameter takes its position: the third one gets 2. That may
            // clash with an explicit index, which the check below then reports.
            p.m_nIndex = po.value(QLatin1String("index")).toInt(static_cast<int>(style.m_params.size()));
            p.m_fValue = static_cast<float>(Number(po, "value", 0));
            // SetWaterStyleParameter takes the first parameter with a matching index, so a second
            // one could never be reached.
            if (!indices.insert(p.m_nIndex).second)
                return fail(Text("水域风格 %1 的参数序号 %2 重复").arg(FromGbk(style.m_strName)).arg(p.m_nIndex));
            style.m_params.push_back(p);
        }
        doc->waterStyles.push_back(style);
    }

    // Water models: names unique, each with a known style.
    std::set<std::string> modelNames;
    QJsonArray modelArray;
    if (!reader.ReadArray(top, "waterModels", &modelArray)) return fail(reader.error);
    for (const QJsonValue& v : modelArray) {
        const QJsonObject o = v.toObject();
        WaterModel model;
        model.m_strModelName = ToGbk(o.value(QLatin1String("name")).toString());
        model.m_strNodePath = ToGbk(o.value(QLatin1String("nodePath")).toString());
        model.m_strStyleName = ToGbk(o.value(QLatin1String("style")).toString());
        if (model.m_strModelName.empty()) return fail(Text("水域模型名称不能为空"));
        if (!modelNames.insert(model.m_strModelName).second)
            return fail(Text("水域模型名称重复：") + FromGbk(model.m_strModelName));
        // Keeps the rule that MemoryHost's rename and delete also respect: a model names a style
        // that exists.
        if (!styleNames.count(model.m_strStyleName))
            return fail(Text("水域模型 %1 使用的风格 %2 不存在")
                            .arg(FromGbk(model.m_strModelName), FromGbk(model.m_strStyleName)));
        doc->waterModels.push_back(model);
    }

    QString folder = top.value(QLatin1String("textureFolder")).toString();
    // With base folder /work, "textures" becomes /work/textures. An absolute folder is taken as it
    // is, and without a base folder a relative one stays relative.
    if (!folder.isEmpty() && QDir::isRelativePath(folder) && !baseFolder.isEmpty())
        folder = QDir(baseFolder).filePath(folder);
    doc->textureFolder = folder.isEmpty() ? folder : QDir::cleanPath(folder);
    return doc;
}

// The texture folder is written as resolved by FromJson, so a folder that was relative in the
// source may come out absolute.
QByteArray SceneDocument::ToJson() const
{
    QJsonObject top;
    top.insert(QLatin1String("format"), QLatin1String(kFormat));
    top.insert(QLatin1String("version"), kVersion);
    top.insert(QLatin1String("textureFolder"), textureFolder);
    top.insert(QLatin1String("systemScheme"), FromGbk(systemScheme));
    // Written as 64 bits, because the counter may stand at INT_MAX + 1 once the ids are used up.
    top.insert(QLatin1String("nextMaterialId"), static_cast<qint64>(nextMaterialId));
    top.insert(QLatin1String("root"), NodeToJson(root, *this));
    top.insert(QLatin1String("materials"), ArrayOf(materials, MaterialToJson));
    top.insert(QLatin1String("schemes"), ArrayOf(schemes, SchemeToJson));
    top.insert(QLatin1String("waterStyles"), ArrayOf(waterStyles, WaterStyleToJson));
    top.insert(QLatin1String("waterModels"), ArrayOf(waterModels, WaterModelToJson));
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

// Builds an open-addressing hash table over nodes from scratch. It holds copies of the ids and
// positions in nodes, so it must be rebuilt whenever nodes are added, removed or reordered.
void SceneDocument::IndexNodes()
{
    // Stays a power of two, so that size - 1 works as a bit mask. With 100 nodes it doubles from
    // 16 to 256, the first size that is at least 200.
    size_t size = 16;
    while (size < 2 * nodes.size()) size *= 2;  // at most half full: short probes
    m_slots.assign(size, Slot());
    const size_t mask = size - 1;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const QorVexa::ID& id = nodes[i].record->id;
        size_t slot = IdHash()(id) & mask;
        while (m_slots[slot].entry != 0) slot = (slot + 1) & mask;
        // Stores the position plus one, because entry 0 marks a free slot.
        m_slots[slot] = Slot{id, static_cast<uint32_t>(i + 1)};
    }
}

// Probes from the hashed slot onwards, wrapping at the end, and stops at the first free slot. The
// table is at most half full, so there is one and the loop ends.
const NodeEntry* SceneDocument::Find(const QorVexa::ID& id) const
{
    // Before IndexNodes there are no slots, and the mask would wrap around to all ones.
    if (m_slots.empty()) return nullptr;
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = IdHash()(id) & mask; m_slots[slot].entry != 0; slot = (slot + 1) & mask)
        if (SameId(m_slots[slot].id, id)) return &nodes[m_slots[slot].entry - 1];
    return nullptr;
}

NodeEntry* SceneDocument::Find(const QorVexa::ID& id)
{
    // Dropping const is legal because this overload runs on a non-const document.
    return const_cast<NodeEntry*>(static_cast<const SceneDocument*>(this)->Find(id));
}

// Walks up the parents and puts each name in front, giving "root.group.lamp" for a lamp in a
// group. An unknown id gives an empty path.
std::string SceneDocument::NodePath(const QorVexa::ID& id) const
{
    const NodeEntry* e = Find(id);
    if (!e) return std::string();
    std::string path = e->record->name;
    for (const NodeEntry* p = e->parent; p; p = p->parent) path = p->record->name + "." + path;
    return path;
}

// Follows the names down from the root. Among siblings of the same name the first one is taken,
// and the others are not tried if the rest of the path is missing below it.
const SceneNodeRecord* SceneDocument::FindByPath(const std::string& path) const
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        // Searching bytes is sound for GBK text: the second byte of a character is 0x40 or higher,
        // so it cannot be mistaken for a dot (0x2E).
        size_t dot = path.find('.', start);
        parts.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // There is at least one part even without a dot, so front() is valid. The first part must be
    // the root's own name.
    if (parts.front() != root.name) return nullptr;
    const SceneNodeRecord* node = &root;
    for (size_t i = 1; i < parts.size(); ++i) {
        const SceneNodeRecord* next = nullptr;
        for (const SceneNodeRecord& c : node->children)
            if (c.name == parts[i]) {
                next = &c;
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}
}  // namespace QorVexaDemo
