/*
 * Supplies the host tests with one shared scene: the JSON text, a loader that puts it into a
 * MemoryHost, and a shorthand for the ids it uses. Tests depend on its exact names, ids and list
 * order, so a change here reaches their expected values.
 */
#include "HostFixture.h"

#include <gtest/gtest.h>

QByteArray FixtureJson()
{
    // The u8 prefix fixes these bytes as UTF-8, whereas plain literals in the tests are treated as
    // GBK.
    return QByteArray(
        u8R"json({
  "format": "qorvexa-scene", "version": 1, "textureFolder": "tex", "systemScheme": "系统",
  "root": {"id": "1-0-0-0", "name": "R", "kind": 0, "scheme": "S1", "children": [
    {"id": "2-0-0-0", "name": "A", "kind": 0, "children": [
      {"id": "3-0-0-0", "name": "m1", "kind": 1, "modelType": "T1"},
      {"id": "4-0-0-0", "name": "m2", "kind": 1, "modelType": "T1", "material": "Mat2"},
      {"id": "5-0-0-0", "name": "m3", "kind": 1, "modelType": "Tx"}]},
    {"id": "6-0-0-0", "name": "B", "kind": 0, "scheme": "S2", "children": [
      {"id": "7-0-0-0", "name": "C", "kind": 2, "scheme": "S3", "children": [
        {"id": "8-0-0-0", "name": "m4", "kind": 1, "modelType": "T2"}]},
      {"id": "9-0-0-0", "name": "湖面", "kind": 1, "nodeType": 3}]}]},
  "materials": [
    {"id": 1, "name": "Mat1", "texture": "a.png", "textureOn": true},
    {"id": 2, "name": "Mat2", "texture": "b.png"},
    {"id": 5, "name": "Mat3"}],
  "schemes": [
    {"name": "S1", "models": {"T1": "Mat1", "T9": "Mat3"}},
    {"name": "S2", "models": {"T2": "Mat2"}},
    {"name": "S3", "models": {}},
    {"name": "系统", "models": {"T1": "Mat1"}}],
  "waterStyles": [
    {"name": "默认", "systemDefault": true, "parameters": [
      {"name": "p0", "min": 0, "max": 1, "index": 0, "value": 0.5},
      {"name": "p1", "min": 0, "max": 2, "index": 1, "value": 1}]},
    {"name": "湖", "parameters": [
      {"name": "second", "min": 0, "max": 10, "index": 1, "value": 2},
      {"name": "first", "min": 0, "max": 10, "index": 0, "value": 1}]},
    {"name": "空", "parameters": []}],
  "waterModels": [
    {"name": "湖面模型", "nodePath": "R.B.湖面", "style": "湖"}]
})json");
}

// A failed ASSERT leaves this helper but not the calling test, which goes on with the host as it
// is.
void LoadFixture(MemoryHost& host, const QString& baseFolder)
{
    QString error;
    ASSERT_TRUE(host.LoadJson(FixtureJson(), baseFolder, QString(), &error)) << error.toStdString();
}

// Fills the first of the four parts, so Id(3) is the node written "3-0-0-0" in the JSON.
QorVexa::ID Id(uint32_t n) { return QorVexa::ID{{n, 0, 0, 0}}; }
