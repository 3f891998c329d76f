// The scene document the demo host keeps in memory: the node tree, the material library, the
// material schemes and the water styles and models, read from and written to JSON.
//
// JSON schema (UTF-8; every name below is text, compared exactly):
//
//   {
//     "format": "qorvexa-scene",            optional; when present it must be this text
//     "version": 1,                         optional; a newer version is refused
//     "textureFolder": "textures",          folder of the texture pictures; a relative path is
//                                           taken from the document's own folder; may be empty
//     "systemScheme": "渲染风格(默认)",     the protected system default scheme (not renamed or
//                                           deleted by the host)
//     "nextMaterialId": 17,                 optional; the id AddMaterial hands out next
//     "root": NODE,                         required: the scene's root node
//     "materials":   [ MATERIAL, ... ],     names and ids unique
//     "schemes":     [ { "name": "...", "text": "...",
//                        "models": { "model type": "material name", ... } }, ... ]
//     "waterStyles": [ { "name": "...", "systemDefault": true,
//                        "parameters": [ { "name": "...", "min": 0, "max": 2,
//                                          "index": 0, "value": 0.5 }, ... ] }, ... ]
//     "waterModels": [ { "name": "...", "nodePath": "root.水域.湖泊.东湖水面",
//                        "style": "..." }, ... ]
//   }
//
//   NODE = { "id": "0000002a-00000000-00000000-51564358"   16 bytes as four hex words; a node
//                                                          without one gets a fresh id on load
//            "auxId": "...",                                optional second id
//            "name": "...",
//            "kind": 0,          0 scheme node, 1 model node, other values neither
//            "nodeType": 1,      1 carries a material, 3 a water model's node; default 1 for a
//                                model node, 0 otherwise
//            "scheme": "...",    own material scheme (empty: inherited from the nearest
//                                ancestor scheme node that has one)
//            "modelType": "...", the model node's type within its scheme
//            "material": "...",  own material (empty: the scheme's material for the type)
//            "hidden": false,
//            "shape": { ... },   optional footprint on the ground plan (see NodeShape.h); a
//                                malformed one is left out and named in the load warnings
//            "children": [ NODE, ... ] }
//
//   MATERIAL = { "id": 1, "name": "...", "texture": "asphalt.jpg", "textureOn": true,
//                "lighting": true, "textureWeight": 0.5, "textureWidth": 3,
//                "textureLength": 3, "mapping": 1, "ambient": 0.2, "diffuse": 0.6,
//                "specular": 0.2, "shininess": 100, "transparency": 0, "offsetX": 0,
//                "offsetY": 0, "castShadow": true }     absent fields keep the record's
//                                                        construction values
//
// Water model node paths are the node names from the root down, joined by ".".
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "host/NodeId.h"
#include "host/NodeShape.h"
#include "qorvexa/SceneHost.h"

namespace QorVexaDemo {
// What the document says about a node beyond its SceneNodeRecord. Strings are GBK.
struct NodeEntry {
    const SceneNodeRecord* record = nullptr;
    NodeEntry* parent = nullptr;
    int nodeType = 0;
    std::string scheme, modelType, material;
    bool hidden = false;
    NodeShape shape;
};

class SceneDocument {
public:
    SceneDocument() = default;
    SceneDocument(const SceneDocument&) = delete;
    SceneDocument& operator=(const SceneDocument&) = delete;

    // Parses a document; null with a message in error when the text is not a scene document.
    // baseFolder resolves a relative texture folder (empty: the folder stays as written).
    // A well-formed document is read quickly, straight from the text; Thorough reads every
    // document through QJsonDocument (the same document, slower: for checking the quick way).
    enum class Reading { Quick, Thorough };
    static std::unique_ptr<SceneDocument> FromJson(const QByteArray& json, const QString& baseFolder,
                                                   QString* error, Reading reading = Reading::Quick);
    QByteArray ToJson() const;

    SceneNodeRecord root;  // the tree; NodeEntry::record points into it, so it never changes shape
    // One entry per node in tree order (the root first, each node before its children); the
    // entries point at each other, so the list never changes size after the load.
    std::vector<NodeEntry> nodes;
    std::vector<MaterialRecord> materials;
    int64_t nextMaterialId = 1;  // above INT_MAX: no id left to hand out
    SchemeMap schemes;
    std::string systemScheme;
    std::vector<WaterStyle> waterStyles;  // m_modelNames is derived from waterModels on demand
    std::vector<WaterModel> waterModels;
    QString textureFolder;
    QStringList warnings;  // what the load left out (malformed shapes), for the user

    NodeEntry* Find(const QorVexa::ID& id);
    const NodeEntry* Find(const QorVexa::ID& id) const;
    // The names from the root down to the node, joined by "." (GBK); empty for an unknown id.
    std::string NodePath(const QorVexa::ID& id) const;
    // The node a dotted path of names leads to (first child of each name), or null.
    const SceneNodeRecord* FindByPath(const std::string& path) const;
    // Makes Find() answer for every entry of nodes (after the list is filled).
    void IndexNodes();

private:
    // Open addressing over the ids of nodes, the id kept beside the entry's position + 1 (0: an
    // empty slot) so that a look-up reads one place of memory.
    struct Slot {
        QorVexa::ID id{};
        uint32_t entry = 0;
    };
    std::vector<Slot> m_slots;
};
}  // namespace QorVexaDemo
