// The material library, the texture pictures and the material schemes of MemoryHost.
#include <algorithm>
#include <climits>

#include <QDir>
#include <QImage>
#include <QImageReader>

#include "app/DemoText.h"
#include "host/HostCallText.h"
#include "host/MemoryHost.h"
#include "host/SceneDocument.h"
#include "platform/GbkText.h"

using namespace QorVexaDemo;

// The pointer leads into the document's material list, so it must not be kept across a call that
// adds or deletes materials.
const MaterialRecord* MemoryHost::MaterialById(int id) const
{
    if (!m_doc) return nullptr;
    for (const MaterialRecord& m : m_doc->materials)
        if (m.m_nId == id) return &m;
    return nullptr;
}

// Names are compared byte for byte, so two that differ only in case are different materials.
const MaterialRecord* MemoryHost::MaterialByName(const std::string& name) const
{
    if (!m_doc) return nullptr;
    for (const MaterialRecord& m : m_doc->materials)
        if (m.m_strName == name) return &m;
    return nullptr;
}

// --- materials ---

bool MemoryHost::GetMaterialLibrary(std::vector<MaterialRecord>* library, int flag)
{
    const QString args = QStringLiteral("library, %1").arg(flag);
    // The caller gets a copy, so editing it does not change the document; that takes AddMaterial,
    // UpdateMaterial or DeleteMaterial.
    if (!m_doc || !library) return Note("GetMaterialLibrary", args, false);
    *library = m_doc->materials;
    return Note("GetMaterialLibrary", args, true, T("（%1 种材质）").arg(library->size()));
}

bool MemoryHost::AddMaterial(MaterialRecord* record, int* newId, int flag)
{
    const QString args = Args({record ? MaterialText(*record) : QStringLiteral("null"), QString::number(flag)});
    if (!m_doc || !record || !newId) return Note("AddMaterial", args, false);
    if (record->m_strName.empty()) return Note("AddMaterial", args, false, T("（名称为空）"));
    // Schemes and nodes refer to a material by name, not by id, so a second material of the same
    // name could not be told apart.
    if (MaterialByName(record->m_strName)) return Note("AddMaterial", args, false, T("（名称已存在）"));
    // INT_MAX itself is still handed out; beyond it the cast below would no longer fit an int.
    if (m_doc->nextMaterialId > INT_MAX) return Note("AddMaterial", args, false, T("（没有可用的材质标识）"));
    // The id in the caller's record is ignored and the record is not written to; the new id goes
    // back through newId alone. The counter only steps up here, so deleting a material does not
    // free its id for the next add.
    MaterialRecord stored = *record;
    stored.m_nId = static_cast<int>(m_doc->nextMaterialId++);
    m_doc->materials.push_back(stored);
    *newId = stored.m_nId;
    Changed(false);
    return Note("AddMaterial", args, true, QStringLiteral("id %1").arg(stored.m_nId));
}

bool MemoryHost::UpdateMaterial(MaterialRecord* record, int flag)
{
    const QString args = Args({record ? MaterialText(*record) : QStringLiteral("null"), QString::number(flag)});
    if (!m_doc || !record) return Note("UpdateMaterial", args, false);
    // Searched here because MaterialById gives a const pointer and the record is overwritten in
    // place.
    MaterialRecord* target = nullptr;
    for (MaterialRecord& m : m_doc->materials)
        if (m.m_nId == record->m_nId) {
            target = &m;
            break;
        }
    if (!target) return Note("UpdateMaterial", args, false, T("（未知材质）"));
    if (record->m_strName.empty()) return Note("UpdateMaterial", args, false, T("（名称为空）"));
    // Comparing addresses lets a material keep its own name: the lookup then finds the target
    // itself, and only a different record counts as a clash.
    const MaterialRecord* same = MaterialByName(record->m_strName);
    if (same && same != target) return Note("UpdateMaterial", args, false, T("（名称已被其他材质使用）"));
    // A new name is carried to every scheme binding and node that named the material.
    const std::string oldName = target->m_strName, newName = record->m_strName;
    *target = *record;
    // Both names were copied before the overwrite above. The target already holds the new name, so
    // the old one could no longer be read from it.
    if (oldName != newName) {
        // Only the material names are rewritten, not the model types that are the keys, so the
        // maps can be changed while they are walked.
        for (auto& [scheme, entry] : m_doc->schemes)
            for (auto& [type, material] : entry.m_modelMaterials)
                if (material == oldName) material = newName;
        for (NodeEntry& node : m_doc->nodes)
            if (node.material == oldName) node.material = newName;
    }
    Changed(true);
    return Note("UpdateMaterial", args, true);
}

void MemoryHost::DeleteMaterial(int id, int flag)
{
    const QString args = Args({QString::number(id), QString::number(flag)});
    if (!m_doc) {
        Note("DeleteMaterial", args, false);
        return;
    }
    auto& list = m_doc->materials;
    auto it = std::find_if(list.begin(), list.end(), [id](const MaterialRecord& m) { return m.m_nId == id; });
    if (it == list.end()) {
        Note("DeleteMaterial", args, false, T("（未知材质）"));
        return;
    }
    // Bindings keep the name: the scheme shows a material the library no longer has.
    const QString name = FromGbk(it->m_strName);
    // The name was copied out above because the iterator is invalid from here on. Nodes and
    // schemes are not touched, so ResolveMaterial goes on returning the deleted name.
    list.erase(it);
    Changed(true);
    Note("DeleteMaterial", args, true, name);
}

bool MemoryHost::LoadTextureImage(std::string path, QImage* picture, int flag)
{
    const QString args = Args({Quoted(path), QStringLiteral("picture"), QString::number(flag)});
    // No document is needed. The path is used as given, without putting the document's texture
    // folder in front of it.
    if (!picture) return Note("LoadTextureImage", args, false);
    QImageReader reader(FromGbk(path));
    // The size comes from the header; a picture too large to hold is refused before decoding.
    const QSize size = reader.size();
    // An invalid size covers a missing file as well as one whose format is not recognised or does
    // not state its size.
    if (!size.isValid()) return Note("LoadTextureImage", args, false, T("（不是可读的图片）"));
    // The product is taken in 64 bits, as 65536 x 65536 would overflow an int. With the default
    // budget of 67108864 pixels, 8192 x 8192 just fits and 8193 x 8192 is refused.
    if (static_cast<qint64>(size.width()) * size.height() > m_pixelBudget)
        return Note("LoadTextureImage", args, false,
                    T("（图片 %1 x %2 超过像素上限）").arg(size.width()).arg(size.height()));
    QImage image;
    // Decoded into a local image, so a failure halfway leaves the caller's picture as it was.
    if (!reader.read(&image)) return Note("LoadTextureImage", args, false, reader.errorString());
    *picture = image;
    return Note("LoadTextureImage", args, true, QStringLiteral("%1 x %2").arg(image.width()).arg(image.height()));
}

void MemoryHost::GetUsedMaterialNames(std::set<std::string>* names, int flag)
{
    const QString args = QStringLiteral("names, %1").arg(flag);
    if (!names) {
        Note("GetUsedMaterialNames", args, false);
        return;
    }
    // Cleared before the document is looked at, so without one the caller gets an empty set rather
    // than its old names.
    names->clear();
    if (m_doc)
        for (const NodeEntry& node : m_doc->nodes) {
            bool inherited = true;
            // Gives the effective material, the node's own or the one from its scheme, and an
            // empty name for nodes without one. The name need not be in the library any more.
            const std::string material = ResolveMaterial(node, &inherited);
            if (!material.empty()) names->insert(material);
        }
    Note("GetUsedMaterialNames", args, m_doc != nullptr, T("（%1 种）").arg(names->size()));
}

bool MemoryHost::GetTextureFolder(std::string* folder)
{
    // A document that names no folder answers false and leaves the caller's string alone.
    if (!folder || !m_doc || m_doc->textureFolder.isEmpty()) return Note("GetTextureFolder", QString(), false);
    *folder = ToGbk(m_doc->textureFolder);
    return Note("GetTextureFolder", QString(), true, m_doc->textureFolder);
}

// --- schemes ---

void MemoryHost::GetMaterialSchemes(SchemeMap* schemes, int flag)
{
    const QString args = QStringLiteral("schemes, %1").arg(flag);
    if (!schemes) {
        Note("GetMaterialSchemes", args, false);
        return;
    }
    // Unlike GetMaterialLibrary, a missing document empties the caller's map instead of leaving
    // the old contents.
    if (m_doc) *schemes = m_doc->schemes;
    else schemes->clear();
    Note("GetMaterialSchemes", args, m_doc != nullptr, T("（%1 个方案）").arg(schemes->size()));
}

bool MemoryHost::AddScheme(std::string name, int flag)
{
    const QString args = Args({Quoted(name), QString::number(flag)});
    if (!m_doc || name.empty()) return Note("AddScheme", args, false);
    if (m_doc->schemes.count(name)) return Note("AddScheme", args, false, T("（方案已存在）"));
    // Indexing creates the entry with no bindings. Its text repeats the map key, and RenameScheme
    // has to change both.
    m_doc->schemes[name].m_strText = name;
    Changed(false);
    return Note("AddScheme", args, true);
}

bool MemoryHost::RenameScheme(std::string oldName, std::string newName, int flag)
{
    const QString args = Args({Quoted(oldName), Quoted(newName), QString::number(flag)});
    if (!m_doc || newName.empty()) return Note("RenameScheme", args, false);
    auto it = m_doc->schemes.find(oldName);
    if (it == m_doc->schemes.end()) return Note("RenameScheme", args, false, T("（未知方案）"));
    // Tested before the equal names below, so even renaming the system scheme to itself is
    // refused.
    if (oldName == m_doc->systemScheme) return Note("RenameScheme", args, false, T("（系统默认方案）"));
    // Has to come before the next check, which would find the scheme itself and refuse. Nothing
    // changes, so the document is not marked modified.
    if (oldName == newName) return Note("RenameScheme", args, true);
    if (m_doc->schemes.count(newName)) return Note("RenameScheme", args, false, T("（方案已存在）"));
    // The entry is moved out before the erase destroys it, so its bindings carry over to the new
    // key.
    SchemeEntry entry = std::move(it->second);
    m_doc->schemes.erase(it);
    entry.m_strText = newName;
    m_doc->schemes[newName] = std::move(entry);
    // Nodes hold the scheme by name; without this they would point to a scheme that is gone and
    // lose the materials it gives them.
    for (NodeEntry& node : m_doc->nodes)
        if (node.scheme == oldName) node.scheme = newName;
    Changed(true);
    return Note("RenameScheme", args, true);
}

bool MemoryHost::DeleteScheme(std::string name, int flag)
{
    const QString args = Args({Quoted(name), QString::number(flag)});
    if (!m_doc) return Note("DeleteScheme", args, false);
    auto it = m_doc->schemes.find(name);
    if (it == m_doc->schemes.end()) return Note("DeleteScheme", args, false, T("（未知方案）"));
    // The system scheme can be neither deleted nor renamed, so the name in systemScheme keeps its
    // entry.
    if (name == m_doc->systemScheme) return Note("DeleteScheme", args, false, T("（系统默认方案）"));
    m_doc->schemes.erase(it);
    // Nodes that had the scheme take their ancestors' scheme from now on.
    for (NodeEntry& node : m_doc->nodes)
        if (node.scheme == name) node.scheme.clear();
    Changed(true);
    return Note("DeleteScheme", args, true);
}

bool MemoryHost::GetUsedSchemeModels(UsedModelSet* used, int flag)
{
    const QString args = QStringLiteral("used, %1").arg(flag);
    if (!m_doc || !used) return Note("GetUsedSchemeModels", args, false);
    used->clear();
    for (const NodeEntry& node : m_doc->nodes) {
        // Selects by the record's kind, whereas ResolveMaterial goes by nodeType.
        if (node.record->kind != 1 || node.modelType.empty()) continue;
        bool inherited = true;
        const std::string scheme = ResolveScheme(node, &inherited);
        // The pair is recorded even when the scheme has no binding for that model type, so a
        // caller can find types still to be bound. Nodes sharing a pair count once.
        if (!scheme.empty()) used->insert({scheme, node.modelType});
    }
    return Note("GetUsedSchemeModels", args, true, T("（%1 对）").arg(used->size()));
}

// A material id of a binding: -1 binds the type to no material; any other id must exist.
static bool MaterialNameOf(int materialId, const MaterialRecord* found, std::string* name)
{
    if (materialId == -1) {
        // An empty name stored in a binding keeps the model type listed in the scheme, which
        // differs from removing it with DeleteSchemeModel.
        name->clear();
        return true;
    }
    if (!found) return false;
    *name = found->m_strName;
    return true;
}

bool MemoryHost::AddSchemeModel(std::string scheme, std::string modelType, int materialId, int flag)
{
    const QString args =
        Args({Quoted(scheme), Quoted(modelType), QString::number(materialId), QString::number(flag)});
    if (!m_doc || modelType.empty()) return Note("AddSchemeModel", args, false);
    auto it = m_doc->schemes.find(scheme);
    if (it == m_doc->schemes.end()) return Note("AddSchemeModel", args, false, T("（未知方案）"));
    // Adding does not replace an existing binding; SetSchemeModelMaterial is the call for that,
    // and it in turn refuses a type that is not there.
    if (it->second.m_modelMaterials.count(modelType))
        return Note("AddSchemeModel", args, false, T("（模型类型已存在）"));
    std::string material;
    // The lookup also runs for -1, but its result is then ignored. An unknown id returns before
    // the scheme is changed.
    if (!MaterialNameOf(materialId, MaterialById(materialId), &material))
        return Note("AddSchemeModel", args, false, T("（未知材质）"));
    it->second.m_modelMaterials[modelType] = material;
    Changed(true);
    return Note("AddSchemeModel", args, true);
}

bool MemoryHost::SetSchemeModelMaterial(std::string scheme, std::string modelType, int materialId, int flag)
{
    const QString args =
        Args({Quoted(scheme), Quoted(modelType), QString::number(materialId), QString::number(flag)});
    if (!m_doc) return Note("SetSchemeModelMaterial", args, false);
    auto it = m_doc->schemes.find(scheme);
    if (it == m_doc->schemes.end()) return Note("SetSchemeModelMaterial", args, false, T("（未知方案）"));
    // Looked up with find because indexing the map would add the missing type instead of reporting
    // it.
    auto type = it->second.m_modelMaterials.find(modelType);
    if (type == it->second.m_modelMaterials.end())
        return Note("SetSchemeModelMaterial", args, false, T("（未知模型类型）"));
    std::string material;
    if (!MaterialNameOf(materialId, MaterialById(materialId), &material))
        return Note("SetSchemeModelMaterial", args, false, T("（未知材质）"));
    type->second = material;
    Changed(true);
    return Note("SetSchemeModelMaterial", args, true);
}

bool MemoryHost::DeleteSchemeModel(std::string scheme, std::string modelType, int flag)
{
    const QString args = Args({Quoted(scheme), Quoted(modelType), QString::number(flag)});
    if (!m_doc) return Note("DeleteSchemeModel", args, false);
    auto it = m_doc->schemes.find(scheme);
    // The erase runs only when the scheme was found, and returns 0 when it has no such model type.
    // Both cases answer false and leave the document unmodified.
    if (it == m_doc->schemes.end() || !it->second.m_modelMaterials.erase(modelType))
        return Note("DeleteSchemeModel", args, false);
    Changed(true);
    return Note("DeleteSchemeModel", args, true);
}
