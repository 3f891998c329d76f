/*
 * Backs the scene tests with a tree of plain nodes in place of a tree control, scripted answers in
 * place of dialogs, and a fixture that publishes the road scene to them. Populate takes over a
 * plan and Reshow builds nodes from it; Plan copies the nodes' current labels, pictures and
 * strings back, so edits made on nodes survive a Reshow that follows a Plan call. Item handles are
 * node addresses, so replaced nodes move to a retired list instead of being freed. The fixture's
 * constructor publishes the scene, but tree items exist only after Open.
 */
#include "SceneFakes.h"

#include "RoadScene.h"

#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"

// The index is not checked here, so callers must stay within 0 to ChildCount - 1.
SceneItem FakeSceneTree::Child(SceneItem item, int index) const
{
    return I(N(item)->children[static_cast<size_t>(index)].get());
}

// Keeps only the address of rootNode, so that record must stay in place for as long as the tree
// may be reshown.
void FakeSceneTree::Populate(SceneTreePlan&& plan, const SceneNodeRecord& rootNode)
{
    m_plan = std::move(plan);
    m_root = &rootNode;
    Reshow();
}

void FakeSceneTree::Clear()
{
    // Dropped before the nodes are retired, so that the selection cannot point at a retired node.
    selected = nullptr;
    if (root) Retire(std::move(root));
    m_plan = SceneTreePlan();
    m_made.clear();
}

SceneTreePlan* FakeSceneTree::Plan()
{
    // A root built from an empty plan has planned -1, which would be a wild index below; this
    // return keeps it out.
    if (m_plan.items.empty() || !root) return nullptr;
    std::vector<FakeSceneNode*> stack{root.get()};
    while (!stack.empty()) {
        FakeSceneNode* n = stack.back();
        stack.pop_back();
        // Only shown items have a node to copy from; items dropped by a filter keep what the plan
        // already holds for them.
        PlannedItem& p = m_plan.items[static_cast<size_t>(n->planned)];
        m_plan.SetLabel(static_cast<size_t>(n->planned), n->label);
        p.picture = n->picture;
        p.scheme = m_plan.strings.Intern(n->data.scheme);
        p.modelType = m_plan.strings.Intern(n->data.modelType);
        p.material = m_plan.strings.Intern(n->data.material);
        for (auto& c : n->children) stack.push_back(c.get());
    }
    return &m_plan;
}

void FakeSceneTree::Reshow()
{
    ++populated;
    selected = nullptr;
    if (root) Retire(std::move(root));
    root = std::make_unique<FakeSceneNode>();
    root->data.node = m_root;
    if (m_plan.items.empty()) {
        root->label = "<no data>";
        root->picture = PictureNoData;
        root->state = StateUnchecked;
        m_made.clear();
        return;
    }
    std::vector<FakeSceneNode*>& made = m_made;
    // One slot per plan item, null until its node is made, so dropped items end up as null.
    made.assign(m_plan.items.size(), nullptr);
    made[0] = root.get();
    // Breadth first: every parent is made before its children.
    for (size_t i = 0; i < m_plan.items.size(); ++i) {
        const PlannedItem& p = m_plan.items[i];
        FakeSceneNode* node = made[i];
        // A child's slot is filled while its parent is handled, so an item whose parent was
        // dropped is still null when its turn comes.
        if (!m_plan.Kept(i) || !node) continue;
        node->planned = static_cast<int>(i);
        node->label = p.label;
        node->picture = p.picture;
        node->state = StateChecked;
        node->expanded = m_plan.Expands(i);
        node->data = m_plan.DataOf(p);
        // The line above replaced the root's data, so its record is set again to the one given to
        // Populate.
        if (!i) node->data.node = m_root;
        const StateTreeShape& shape = m_plan.shape;
        // Each item's children are a run in shape.children: firstChild 3 and childCount 2 read
        // entries 3 and 4, which are plan item numbers.
        for (int c = shape.firstChild[i]; c < shape.firstChild[i] + shape.childCount[i]; ++c) {
            auto child = std::make_unique<FakeSceneNode>();
            child->parent = node;
            // The raw pointer is noted before the move below leaves child empty.
            made[static_cast<size_t>(shape.children[static_cast<size_t>(c)])] = child.get();
            node->children.push_back(std::move(child));
        }
    }
}

namespace {
// The check rules over the fake's nodes, each change noted.
struct FakeCheckTree {
    using Node = FakeSceneNode*;
    std::vector<SceneCheckChange>& changes;
    int State(Node n) const { return n->state; }
    void SetState(Node n, int state)
    {
        // Noted before the assignment, while the old state is still there; setting an equal state
        // notes nothing.
        if (n->state != state) changes.push_back(SceneCheckChange{FakeSceneTree::I(n), n->state, state});
        n->state = state;
    }
    int ChildCount(Node n) const { return static_cast<int>(n->children.size()); }
    Node Child(Node n, int i) const { return n->children[static_cast<size_t>(i)].get(); }
    Node Parent(Node n) const { return n->parent; }
};
}  // namespace

void FakeSceneTree::SetCheckQuiet(SceneItem item, bool check)
{
    // The list then covers this call alone, which is what LastCheckChanges hands out.
    m_lastChanges.clear();
    FakeCheckTree tree{m_lastChanges};
    ApplyCheckState(tree, N(item), check);
}

void FakeSceneTree::SetStatesExactly(const std::vector<std::pair<SceneItem, int>>& states)
{
    // Writes each state as given, without the check rules, so parents and children are not
    // adjusted and no change is noted.
    for (const auto& [item, state] : states) N(item)->state = state;
    ++repaints;
}

SceneItem FakeSceneTree::ItemOfPlanned(int planned) const
{
    // Null comes back for a number outside the plan and, through the null slot, for an item that
    // is not shown.
    if (planned < 0 || planned >= static_cast<int>(m_made.size())) return nullptr;
    return I(m_made[static_cast<size_t>(planned)]);
}

std::vector<SceneItem> FakeSceneTree::ExpandedItems() const
{
    std::vector<SceneItem> out;
    for (FakeSceneNode* n : m_made)
        if (n && n->expanded) out.push_back(I(n));
    return out;
}

void FakeSceneTree::ExpandOnly(const std::vector<SceneItem>& items)
{
    std::vector<FakeSceneNode*> stack;
    if (root) stack.push_back(root.get());
    while (!stack.empty()) {
        FakeSceneNode* n = stack.back();
        stack.pop_back();
        // Everything is collapsed first, so only the listed items end up expanded.
        n->expanded = false;
        for (auto& c : n->children) stack.push_back(c.get());
    }
    for (SceneItem item : items) N(item)->expanded = true;
}

void FakeSceneTree::Retire(std::unique_ptr<FakeSceneNode> old)
{
    std::vector<FakeSceneNode*> stack{old.get()};
    while (!stack.empty()) {
        FakeSceneNode* n = stack.back();
        stack.pop_back();
        n->label = n->data.scheme = n->data.modelType = n->data.material = kRetired;
        n->data.node = nullptr;
        for (auto& c : n->children) stack.push_back(c.get());
    }
    retired.push_back(std::move(old));
}

FakeSceneNode* FakeSceneTree::Find(const std::string& name) const
{
    std::vector<FakeSceneNode*> stack;
    if (root) stack.push_back(root.get());
    while (!stack.empty()) {
        FakeSceneNode* n = stack.back();
        stack.pop_back();
        if (n->data.node && n->data.node->name == name) return n;
        // Pushed in reverse so that the first child is popped first, which makes the search go in
        // tree order.
        for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

std::vector<std::string> FakeSceneTree::Labels() const
{
    std::vector<std::string> out;
    struct Entry {
        const FakeSceneNode* node;
        std::string indent;
    };
    std::vector<Entry> stack;
    if (root) stack.push_back(Entry{root.get(), ""});
    while (!stack.empty()) {
        Entry e = stack.back();
        stack.pop_back();
        out.push_back(e.indent + e.node->label);
        for (auto it = e.node->children.rbegin(); it != e.node->children.rend(); ++it)
            stack.push_back(Entry{it->get(), e.indent + "  "});
    }
    return out;
}

ReminderAnswer FakeSceneUi::RemindNodes(const ReminderRequest& request)
{
    reminders.push_back(request);
    // Runs after the request is recorded and before the answer is read, so a callback can inspect
    // the one and change the other.
    if (duringModal) duringModal();
    return reminderAnswer;
}

int FakeSceneUi::PickMaterial(int preselectId)
{
    preselected.push_back(preselectId);
    return RunPicker();
}

MaterialRecord FakeSceneUi::EditMaterial(int materialId) { return RunEditor(materialId); }

SchemePickerResult FakeSceneUi::PickScheme(const SchemePickerRequest& request)
{
    schemeRequests.push_back(request);
    if (duringModal) duringModal();
    return schemeResult;
}

SceneLogicFixture::SceneLogicFixture()
{
    SetUpRoadScene(host);
    host.library = {Material(1, "黑色"), Material(2, "灰色"), Material(3, "白色")};
    hostScope.Install(&host);
    PublishScene();
}

void SceneLogicFixture::PublishScene()
{
    StartSceneWatcher();  // the first call starts the watcher and fills the snapshot
    // The watcher is started once per program, so a later fixture gets its own scene into the
    // snapshot through this flag and the tick.
    host.changed = true;
    SceneWatcherTick();
}

void SceneLogicFixture::Open()
{
    commands.ReadSchemes();
    commands.RebuildTree(std::string());
    host.ClearCalls();
}
