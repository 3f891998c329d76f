// A tree of plain records and a scripted window for the scene manager's command logic.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RoadScene.h"
#include "controls/StateCheckLogic.h"
#include "scene/SceneCommands.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"
#include "support/ScriptedMaterialDialogs.h"

struct FakeSceneNode {
    int planned = -1;  // its item in the plan shown
    std::string label;
    int picture = -1;
    int state = StateNone;  // its check box
    bool expanded = false;
    SceneItemData data;
    FakeSceneNode* parent = nullptr;
    std::vector<std::unique_ptr<FakeSceneNode>> children;
};

class FakeSceneTree : public ISceneTree {
public:
    static FakeSceneNode* N(SceneItem i) { return reinterpret_cast<FakeSceneNode*>(i); }
    static SceneItem I(FakeSceneNode* n) { return reinterpret_cast<SceneItem>(n); }

    SceneItem Root() const override { return I(root.get()); }
    SceneItem Parent(SceneItem item) const override { return I(N(item)->parent); }
    int ChildCount(SceneItem item) const override { return static_cast<int>(N(item)->children.size()); }
    SceneItem Child(SceneItem item, int index) const override;
    SceneItem Selected() const override { return I(selected); }
    void Select(SceneItem item) override { selected = N(item); }
    const SceneNodeRecord* Node(SceneItem item) const override { return N(item)->data.node; }
    SceneItemData Data(SceneItem item) const override { return N(item)->data; }
    void SetMaterial(SceneItem item, const std::string& material) override { N(item)->data.material = material; }
    void SetLabel(SceneItem item, const std::string& label) override { N(item)->label = label; }
    void SetPicture(SceneItem item, int picture) override { N(item)->picture = picture; }
    void ItemsChanged() override { ++repaints; }
    int CheckState(SceneItem item) const override { return N(item)->state; }
    void SetCheckQuiet(SceneItem item, bool check) override;
    std::vector<SceneCheckChange> LastCheckChanges() const override { return m_lastChanges; }
    void SetStatesExactly(const std::vector<std::pair<SceneItem, int>>& states) override;
    int PlannedOf(SceneItem item) const override { return N(item)->planned; }
    SceneItem ItemOfPlanned(int planned) const override;
    std::vector<SceneItem> ExpandedItems() const override;
    void ExpandOnly(const std::vector<SceneItem>& items) override;
    void ShowNoMatch(bool show) override { noMatch = show; }
    void Populate(SceneTreePlan&& plan, const SceneNodeRecord& rootNode) override;
    void Clear() override;
    SceneTreePlan* Plan() override;
    void Reshow() override;

    // Tests' helpers: the first node of that name (depth first), and every label indented by depth.
    FakeSceneNode* Find(const std::string& name) const;
    std::vector<std::string> Labels() const;

    std::unique_ptr<FakeSceneNode> root;
    // The items of earlier builds stay readable, every string kRetired and no node, so a command
    // that uses an item after a rebuild shows in what it sends.
    static constexpr const char* kRetired = "<retired>";
    std::vector<std::unique_ptr<FakeSceneNode>> retired;
    FakeSceneNode* selected = nullptr;
    int populated = 0;
    bool noMatch = false;  // the tree says a search found nothing
    int repaints = 0;

private:
    void Retire(std::unique_ptr<FakeSceneNode> old);

    // The plan shown; the nodes keep their own copies of its items, as widget items would, and
    // hand them back when the plan is asked for.
    SceneTreePlan m_plan;
    std::vector<FakeSceneNode*> m_made;  // by plan item, null when not shown
    std::vector<SceneCheckChange> m_lastChanges;
    const SceneNodeRecord* m_root = nullptr;
};

class FakeSceneUi : public ISceneManagerUi, public ScriptedMaterialDialogs {
public:
    void Inform(const std::string& text) override { informs.push_back(text); }
    ReminderAnswer RemindNodes(const ReminderRequest& request) override;
    int PickMaterial(int preselectId) override;
    MaterialRecord EditMaterial(int materialId) override;
    SchemePickerResult PickScheme(const SchemePickerRequest& request) override;
    void NotifyTypeMaterialChanged(const MaterialAssignment& change) override
    {
        changes.push_back(change);
        if (onNotify) onNotify(change);
    }
    void ReloadSchemeManager() override { ++schemeReloads; }
    void ReloadMaterialList() override { ++materialReloads; }

    std::vector<std::string> informs;
    std::vector<ReminderRequest> reminders;
    ReminderAnswer reminderAnswer{true, false};
    std::vector<int> preselected;  // the material picker's preselections
    // duringModal also runs inside every reminder and scheme picker.
    std::vector<SchemePickerRequest> schemeRequests;
    SchemePickerResult schemeResult;
    std::vector<MaterialAssignment> changes;
    // Where the window sends its notice (to itself, as the scene manager does); none: nowhere.
    std::function<void(const MaterialAssignment&)> onNotify;
    int schemeReloads = 0;
    int materialReloads = 0;
};

// The road scene (RoadScene.h) as the host's scene, published by the watcher, with the
// module's host set for the fixture's lifetime.
struct SceneLogicFixture {
    SceneLogicFixture();
    // Reads the host's schemes and rebuilds the tree from the published scene, then forgets the
    // calls so far.
    void Open();
    // The host reports its scene as changed and the watcher ticks.
    void PublishScene();
    SceneItem Item(const std::string& name) const { return FakeSceneTree::I(tree.Find(name)); }

    RecordingHost host;
    SceneHostScope hostScope;  // the host before the test comes back after it
    FakeSceneTree tree;
    FakeSceneUi ui;
    HostHandle hostHandle{&host};
    SceneCommands commands{hostHandle, tree, ui};
};
