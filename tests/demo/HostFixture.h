// A small scene document for the MemoryHost tests, and helpers around it.
//
//   R (scheme S1)                         id 1
//     A                                   id 2   inherits S1
//       m1  model T1                      id 3   material from S1.T1 = Mat1
//       m2  model T1, own material Mat2   id 4
//       m3  model Tx                      id 5   type missing from S1
//     B (scheme S2)                       id 6
//       C  (kind 2, scheme S3 of its own) id 7   not a scheme node: its children skip it
//         m4 model T2                     id 8   material from S2.T2 = Mat2
//       湖面 (water model node, type 3)   id 9
#pragma once

#include <QByteArray>
#include <string>

#include "host/MemoryHost.h"
#include "host/NodeId.h"

QByteArray FixtureJson();
// Loads the fixture (texture folder "tex" under baseFolder when given); asserts it loaded.
void LoadFixture(MemoryHost& host, const QString& baseFolder = QString());
QorVexa::ID Id(uint32_t n);
