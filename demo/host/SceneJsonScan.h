// A quick reading of a scene document for the common case of a well-formed one: the node tree
// is read straight from the text into ParsedNode, without a JSON document in between (at a
// million nodes, the document alone costs seconds and gigabytes' worth of allocations). Only the
// small rest of the document (materials, schemes, water) goes through QJsonDocument.
//
// Anything the quick reading is not sure of (a syntax error, a malformed node or shape, a
// repeated key, an id that is wrong or repeated) makes it answer false: the caller then reads
// the document the thorough way, which gives the same answers and words the error or warning.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/NodeId.h"
#include "host/NodeShape.h"

namespace QorVexaDemo {
// A node as read, before the tree takes its final place in memory. Strings are GBK.
struct ParsedNode {
    bool hasId = false;
    QorVexa::ID id{}, auxId{};
    std::string name;
    int kind = 0;
    int nodeType = 0;
    std::string scheme, modelType, material;
    bool hidden = false;
    NodeShape shape;
    std::vector<ParsedNode> children;
};

using IdSet = std::unordered_set<QorVexa::ID, IdHash, IdEqual>;

struct ScannedDocument {
    QJsonObject top;  // every member but "root"
    ParsedNode root;
    IdSet explicitIds;
    size_t nodeCount = 0;
};

// False when the text is not plainly a well-formed document with a root object of well-formed
// nodes; out is then of no use.
bool ScanSceneJson(const QByteArray& json, ScannedDocument* out);
}  // namespace QorVexaDemo
