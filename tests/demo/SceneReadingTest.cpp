// The scene document's two readings, and looking nodes up by id: a well-formed document read
// straight from the text is the document QJsonDocument gives, node for node; anything else is
// refused or warned about in the same words.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "host/MemoryHost.h"
#include "host/SceneDocument.h"
#include "host/SceneGenerator.h"
#include "platform/GbkText.h"

using QorVexaDemo::SceneDocument;

namespace {
// The outcome of reading one text in both ways. A null document means that this reading refused
// the text, and each reading has its own error string so that the wording can be compared.
struct Both {
    std::unique_ptr<SceneDocument> quick, thorough;
    QString quickError, thoroughError;
};

Both ReadBoth(const QByteArray& json)
{
    Both b;
    // Leaves the reading at its default, while the call below asks for the thorough one by name.
    // Both get the same bytes and the same empty second argument, so any difference comes from the
    // reading.
    b.quick = SceneDocument::FromJson(json, QString(), &b.quickError);
    b.thorough = SceneDocument::FromJson(json, QString(), &b.thoroughError, SceneDocument::Reading::Thorough);
    return b;
}

// A generated city with what it lacks added on: ids on some nodes, hidden and own schemes and
// materials, escapes and characters beyond the basic plane in names, an unknown member.
QByteArray RicherDocument(int nodes)
{
    // Qt's JSON values are copies, so each change has to be put back level by level: the child
    // into the array, the array into the root, the root into the top object. Without that the
    // edits would be lost.
    QJsonObject top = QJsonDocument::fromJson(QorVexaDemo::GenerateSceneJson(nodes)).object();
    QJsonObject root = top.value(QStringLiteral("root")).toObject();
    QJsonArray children = root.value(QStringLiteral("children")).toArray();
    // Changes only every third direct child of the root. No node is added, so the node count stays
    // what the caller asked for.
    for (qsizetype i = 0; i < children.size(); i += 3) {
        QJsonObject c = children.at(i).toObject();
        // The first part is i + 1 in hexadecimal, so no two ids are alike: i = 0 gives 1-0-0-77
        // and i = 15 gives 10-0-0-77.
        c.insert(QStringLiteral("id"), QStringLiteral("%1-0-0-77").arg(i + 1, 0, 16));
        // With steps of three, the odd indices 3, 9, 15 are hidden and 0, 15, 30 get a scheme, so
        // child 15 has both.
        if (i % 2) c.insert(QStringLiteral("hidden"), true);
        if (i % 5 == 0) c.insert(QStringLiteral("scheme"), FromGbk("城市建筑方案"));
        // Appends a quote, a backslash, a slash and a tab, then a character that takes two UTF-16
        // units, so the names cannot be read without handling escapes and surrogate pairs.
        c.insert(QStringLiteral("name"), c.value(QStringLiteral("name")).toString() + QStringLiteral("\"\\/\t") +
                                             QString::fromUtf16(u"\U0001F600"));
        // Nested on purpose: a reader has to step over a whole array with an object and a null in
        // it to reach the next member.
        c.insert(QStringLiteral("extra"), QJsonArray{1, QJsonObject{{QStringLiteral("a"), QJsonValue()}}});
        children.replace(i, c);
    }
    root.insert(QStringLiteral("children"), children);
    top.insert(QStringLiteral("root"), root);
    // The indented form puts white space between the tokens, which the reader must skip as well.
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}
}  // namespace

TEST(SceneReading, AGeneratedDocumentReadsAsTheThoroughReadingReadsIt)
{
    const QByteArray json = RicherDocument(3000);
    const Both b = ReadBoth(json);
    ASSERT_TRUE(b.quick && b.thorough) << b.quickError.toStdString();
    EXPECT_EQ(b.quick->ToJson(), b.thorough->ToJson());
    EXPECT_EQ(b.quick->warnings, b.thorough->warnings);
    ASSERT_EQ(b.quick->nodes.size(), 3000u);

    // The host answers alike for every node, found by its id.
    MemoryHost quick, thorough;
    QString error;
    ASSERT_TRUE(quick.LoadJson(json, QString(), QString(), &error));
    // This host loads the thorough document written out again, not the original text, so the
    // comparisons below also cover a round trip through ToJson.
    ASSERT_TRUE(thorough.LoadJson(b.thorough->ToJson(), QString(), QString(), &error));
    EXPECT_EQ(quick.NodeCount(), 3000);
    EXPECT_EQ(quick.HiddenNodes().size(), thorough.HiddenNodes().size());
    // Makes sure that the equal sizes above are not merely 0 and 0.
    EXPECT_FALSE(quick.HiddenNodes().empty());
    // The ids come from the thorough document and are looked up in both hosts. Nodes without an id
    // in the text must therefore be given the same one by each load.
    for (const QorVexaDemo::NodeEntry& e : b.thorough->nodes) {
        const QorVexa::ID id = e.record->id;
        NodeInfo a, t;
        ASSERT_TRUE(quick.GetNodeInfo(id, &a));
        ASSERT_TRUE(thorough.GetNodeInfo(id, &t));
        EXPECT_EQ(a.nodeType, t.nodeType);
        EXPECT_EQ(a.scheme, t.scheme);
        EXPECT_EQ(a.schemeInherited, t.schemeInherited);
        EXPECT_EQ(a.material, t.material);
        EXPECT_EQ(quick.NodePath(id), thorough.NodePath(id));
    }
}

TEST(SceneReading, WhatTheQuickReadingIsNotSureOfIsReadOrRefusedAsBefore)
{
    // The table does not say whether a text is accepted or refused. It only supplies input on
    // which both readings have to agree, so a new case needs just a label for the failure message
    // and the text.
    const struct {
        const char* what;
        const char* json;
    } cases[] = {
        {"not JSON", R"({"root": {"name": "r",})"},
        {"a repeated id", R"({"root": {"id": "1-0-0-0", "children": [{"id": "1-0-0-0"}]}})"},
        {"an id of zeros", R"({"root": {"id": "0-0-0-0"}})"},
        {"a malformed id", R"({"root": {"id": "xyz"}})"},
        {"an id that is a number", R"({"root": {"id": 7}})"},
        {"a child that is no object", R"({"root": {"children": [3]}})"},
        {"children that are no array", R"({"root": {"children": {}}})"},
        {"a malformed shape", R"({"root": {"name": "r", "children": [{"name": "a", "shape": {"point": [1]}}]}})"},
        {"two kinds of shape", R"({"root": {"shape": {"point": [1, 2], "radius": 1, "polygon": []}}})"},
        {"a negative height", R"({"root": {"shape": {"point": [1, 2], "radius": 1, "height": -1}}})"},
        {"a repeated member", R"({"root": {"name": "a", "name": "b"}})"},
        {"no root", R"({"format": "qorvexa-scene"})"},
        {"another format", R"({"format": "x", "root": {}})"},
        {"a newer version", R"({"version": 9, "root": {}})"},
        {"values of other types",
         R"({"root": {"name": 5, "kind": 1.5, "nodeType": "3", "hidden": 1, "scheme": null}})"},
        {"numbers as integers", R"({"root": {"kind": 1.0, "nodeType": -0, "children": [{"kind": 1e0}]}})"},
        {"a shape of null", R"({"root": {"shape": null, "children": null, "id": null}})"},
        {"a bad material", R"({"root": {}, "materials": [{"name": ""}]})"},
        {"escapes", R"({"root": {"name": "\u4e2d\ud83d\ude00\n\"", "modelType": "\/"}})"},
        {"a lone surrogate", R"({"root": {"name": "\ud800"}})"},
        {"text after the document", R"({"root": {}} x)"},
        {"a top level array", R"([{"root": {}}])"},
    };
    for (const auto& c : cases) {
        const Both b = ReadBoth(QByteArray(c.json));
        // Fatal, because the block below uses both documents after testing only one of them. A
        // failure here also ends the remaining cases.
        ASSERT_EQ(b.quick != nullptr, b.thorough != nullptr) << c.what;
        EXPECT_EQ(b.quickError, b.thoroughError) << c.what;
        // When both readings refuse the text there is nothing more to compare than the error,
        // checked above.
        if (b.quick) {
            EXPECT_EQ(b.quick->ToJson(), b.thorough->ToJson()) << c.what;
            EXPECT_EQ(b.quick->warnings, b.thorough->warnings) << c.what;
        }
    }
}

TEST(SceneReading, EveryNodeIsFoundByItsIdAndNoOtherId)
{
    const Both b = ReadBoth(QorVexaDemo::GenerateSceneJson(20000));
    ASSERT_TRUE(b.quick);
    const SceneDocument& doc = *b.quick;
    // Compares addresses: Find must return the very entry held in the node list, not an equal
    // copy. It is fatal so that a broken lookup stops at the first of 20000 nodes.
    for (const QorVexaDemo::NodeEntry& e : doc.nodes) ASSERT_EQ(doc.Find(e.record->id), &e);
    // Ids next to the fresh ones and the sample's: none is a node.
    for (uint32_t n : {0u, 20001u, 30000u, 0xFFFFFFFFu}) {
        EXPECT_EQ(doc.Find(QorVexa::ID{{n, 0, 0, 0x4E455749}}), nullptr) << n;
        EXPECT_EQ(doc.Find(QorVexa::ID{{n, 1, 0, 0}}), nullptr) << n;
    }
    // The list starts with the root, and its entry points at the document's own root record.
    EXPECT_EQ(doc.nodes.front().record, &doc.root);
}
