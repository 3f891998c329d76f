// A tree of plain records and a scripted window for the scheme manager's command logic.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scheme/SchemeCommands.h"
#include "support/HostRecords.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"
#include "support/ScriptedMaterialDialogs.h"

// One row of the tree: a scheme at the top level, or a model type below one. For a scheme, label
// and name start out equal and data stays 0; for a model type, data holds the material id from the
// plan.
struct FakeNode {
    std::string label, name;
    int data = 0;
    int picture = 0;
    bool expanded = false;
    // Not owning, and null for a scheme.
    FakeNode* parent = nullptr;
    std::vector<std::unique_ptr<FakeNode>> children;
};

class FakeSchemeTree : public ISchemeTree {
public:
    // A handle is the node's own address, so no lookup table is needed and null maps to null both
    // ways. Nothing checks that the node still exists.
    static FakeNode* N(SchemeItem i) { return reinterpret_cast<FakeNode*>(i); }
    static SchemeItem I(FakeNode* n) { return reinterpret_cast<SchemeItem>(n); }

    SchemeItem Selected() const override { return I(selected); }
    // Null both for a null item and for a scheme. The label, name and data accessors below have no
    // such check and need a live item.
    SchemeItem Parent(SchemeItem item) const override { return item ? I(N(item)->parent) : nullptr; }
    std::vector<SchemeItem> TopLevelItems() const override;
    std::vector<SchemeItem> Children(SchemeItem item) const override;
    std::string Label(SchemeItem item) const override { return N(item)->label; }
    void SetLabel(SchemeItem item, const std::string& label) override { N(item)->label = label; }
    std::string Name(SchemeItem item) const override { return N(item)->name; }
    void SetName(SchemeItem item, const std::string& name) override { N(item)->name = name; }
    int Data(SchemeItem item) const override { return N(item)->data; }
    void SetData(SchemeItem item, int data) override { N(item)->data = data; }
    SchemeItem AppendScheme(const std::string& name) override;
    SchemeItem AppendModelType(SchemeItem scheme, const std::string& label, const std::string& name,
                               int data) override;
    void DeleteItem(SchemeItem item) override;
    void Clear() override;
    void Populate(const std::vector<PlannedScheme>& plan) override;
    // A null item clears the selection.
    void Select(SchemeItem item) override { selected = N(item); }
    void Expand(SchemeItem item) override { N(item)->expanded = true; }
    void Focus() override { ++focused; }
    void StartLabelEdit(SchemeItem item) override { editing = N(item); }
    void DisallowLabelEdit() override { editing = nullptr; }

    // Tests' helpers.
    FakeNode* Scheme(const std::string& name) const;
    FakeNode* Model(const std::string& scheme, const std::string& modelType) const;
    std::vector<std::string> Labels() const;  // "scheme" and "  model" lines, in order

    std::vector<std::unique_ptr<FakeNode>> top;
    // Points into the nodes owned by top. DeleteItem moves it to a neighbour or the parent, and
    // Clear resets it.
    FakeNode* selected = nullptr;
    FakeNode* editing = nullptr;
    int focused = 0;
};

struct SeenQuestion {
    std::string text;
    bool emptyCaption;
};

// Stands in for the manager's window: messages and notifications are only recorded or counted,
// while the two material dialogs are handed to the scripted base class.
class FakeSchemeUi : public ISchemeManagerUi, public ScriptedMaterialDialogs {
public:
    void Inform(const std::string& text) override { informs.push_back(text); }
    bool Confirm(const std::string& text, bool emptyCaption) override;
    int PickMaterial() override { return RunPicker(); }
    MaterialRecord EditMaterial(int materialId) override { return RunEditor(materialId); }
    void NotifyTypeMaterialChanged(const MaterialAssignment& change) override { changes.push_back(change); }
    void ReloadOtherSchemeManager() override { ++reloadsOther; }
    void ReloadMaterialList() override { ++reloadsMaterialList; }

    // With {false, true} queued, the first question is refused, the second accepted, and a third
    // accepted by default.
    std::deque<bool> answers;  // Confirm's answers in order; OK when none is left
    std::vector<std::string> informs;
    std::vector<SeenQuestion> questions;
    std::vector<MaterialAssignment> changes;
    int reloadsOther = 0;
    int reloadsMaterialList = 0;
};

// A host with two schemes and a library, set as the module's host for the test's lifetime.
struct SchemeLogicFixture {
    SchemeLogicFixture();
    ~SchemeLogicFixture();
    // Declared before hostScope, hostHandle and commands, which refer to it. Members are destroyed
    // in reverse order, so the host outlives all three.
    RecordingHost host;
    SceneHostScope hostScope;  // the host before the fixture comes back after it
    FakeSchemeTree tree;
    FakeSchemeUi ui;
    HostHandle hostHandle{&host};
    // Works on the tree and ui above, so both must be declared before it.
    SchemeCommands commands{hostHandle, tree, ui};
    // A reference into commands, so a test reads the current state after each command without
    // asking again.
    const SchemeManagerState& state = commands.State();
    // Reads the host's schemes and builds the tree, then forgets the calls so far.
    void Open();
};
