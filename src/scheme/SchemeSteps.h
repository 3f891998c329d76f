// The scheme manager's host changes as steps of the module's history. A command records each
// change the host took (SchemeEdit); the step makes them again in order and takes them back in
// reverse, through the host's own operations. Before calling anything it checks every change
// against the schemes the host has now: a scheme or model type gone or taken since, or bound to
// another material, refuses the step. After each undo and redo the scheme manager reads the
// schemes again and the scene manager hears of each model type changed, as after the command.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/ModuleHistory.h"
#include "qorvexa/SceneHost.h"

// A model type's material: the library id and the name the host keeps for it (empty, id -1:
// none).
struct SchemeBinding {
    int id = -1;
    std::string material;
};

enum class SchemeEditKind { AddScheme, RenameScheme, DeleteScheme, AddType, RenameType, SetMaterial, DeleteType };

struct SchemeEdit {
    SchemeEditKind kind = SchemeEditKind::AddScheme;
    std::string scheme, toScheme;  // toScheme: a scheme rename's new name
    std::string type, toType;      // toType: a model type rename's new name
    SchemeBinding before, after;   // the type's material before and after (a rename: both the same)
    // A scheme added or deleted with model types of its own (a delete takes those the tree did
    // not show with it).
    std::map<std::string, SchemeBinding> types;
};

// The change that takes edit back.
SchemeEdit InverseSchemeEdit(const SchemeEdit& edit);

// What each step is called in the edit menu (GBK): the command's menu text and its names.
enum class SchemeStepName {
    AddScheme,       // name
    RenameScheme,    // old, new
    CopyScheme,      // the copy's name
    DeleteScheme,    // name
    AddType,         // model type
    RenameType,      // old, new
    DeleteType,      // model type
    DeleteAllTypes,  // scheme
    SetMaterial,     // model type, material
};
std::string SchemeStepText(SchemeStepName name, const std::string& a, const std::string& b = std::string());

// One step of the edits of one command, in the order the host took them.
std::unique_ptr<ModuleStep> MakeSchemeStep(SceneHost* host, const std::string& text,
                                           std::vector<SchemeEdit> edits);
