/*
 * Carries out the scene tree's work between three partners: the host reached through m_host, the
 * tree behind ISceneTree and the window behind ISceneManagerUi. A rebuild takes the watcher's
 * snapshot, plans labels, pictures and filter as plain data, hands the plan to the tree and then
 * puts check clicks and selection back. m_treeGeneration rises whenever the items are shown anew,
 * searches included, while m_planSerial rises only when a new plan is populated. An item handle
 * therefore holds within one generation and an item number within one plan; beyond that, nodes are
 * found again by path or id. m_planCurrent tells whether a search may filter the existing plan
 * again or has to rebuild.
 */
#include "scene/SceneCommands.h"

#include <algorithm>
#include <unordered_map>

#include "controls/StateCheckLogic.h"
#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"
#include "scene/ScenePaths.h"
#include "scene/SceneTreeWalk.h"
#include "frame/NodeIdHash.h"

SceneCommands::SceneCommands(const HostHandle& host, ISceneTree& tree, ISceneManagerUi& ui)
    : m_host(host), m_tree(tree), m_ui(ui)
{
    // Hands out this object's address; the destructor makes the matching call, so the address is
    // not kept past the object's life.
    SetUsageDescriptions(this);
}

SceneCommands::~SceneCommands() { ForgetUsageDescriptions(this); }

// ---------------------------------------------------------------------------------------------
// The settings

void SceneCommands::ReadSchemes()
{
    // Without a host the schemes read earlier stay in use.
    if (SceneHost* host = m_host.Get()) host->GetMaterialSchemes(&m_state.m_schemes, 0);
}

void SceneCommands::SetAdvanced(bool on) { m_state.m_bAdvanced = on; }

void SceneCommands::SetAutoReloadScene(bool on) { m_state.m_bAutoReloadScene = on; }

void SceneCommands::SetShowBoundingBox(bool on) { m_state.m_bShowBoundingBox = on; }

void SceneCommands::SetPostfixScheme(bool on)
{
    // The flag has to be set first: RefreshLabels builds the labels from the switches as they
    // stand.
    m_state.m_bPostfixRenderStyle = on;
    RefreshLabels();
}

void SceneCommands::SetPostfixModelType(bool on)
{
    m_state.m_bPostfixModelType = on;
    RefreshLabels();
}

void SceneCommands::SetPostfixMaterial(bool on)
{
    m_state.m_bPostfixMltType = on;
    RefreshLabels();
}

void SceneCommands::SetRemindBeforeMaterialChange(bool remind) { m_state.m_bRemindChange = remind; }

// ---------------------------------------------------------------------------------------------
// The tree

void SceneCommands::RebuildTree(const std::string& filter)
{
    // Raised before any item goes, so that code holding an item across this call can tell that its
    // handle is out of date.
    ++m_state.m_treeGeneration;
    // The old items and the scene they show go first, so that a rebuild holds one tree at a
    // time; then labels, pictures, filter and order are settled in plain data, and the tree
    // receives the finished plan.
    SceneTreePlan plan;
    // Without a snapshot the scene already held is planned and shown again.
    if (const SceneSnapshot* snapshot = StartSceneWatcher()) {
        // The tree lets go of its items before m_scene is assigned: they point at the records of
        // the old scene, which the assignment destroys. The returned plan brings its storage along
        // for reuse.
        plan = m_tree.ClearKeepingStorage();
        m_state.m_scene = snapshot->root;
        m_sceneGeneration = SceneWatcherGeneration();
    }
    const bool noData = m_state.m_scene.children.empty();
    if (noData) plan = SceneTreePlan();  // no room kept for a tree not shown
    else PlanSceneTree(plan, m_state.m_scene, filter, NodeInfoOf(), LabelContext());
    // The plan is moved into the tree here; later steps reach it through m_tree.Plan().
    m_tree.Populate(std::move(plan), m_state.m_scene);
    ++m_planSerial;
    // With no data no filter counts as shown, so the no-match notice stays off and the next search
    // text counts as a new start.
    m_shownFilter = noData ? std::string() : filter;
    m_state.m_bNoData = noData;
    m_planCurrent = !noData;
    FinishShow(true);
    // Last, because the view has to be laid over the items just made.
    if (m_whereUsed.active) ApplyWhereUsed();  // the view follows the scene
}

void SceneCommands::Search(const std::string& filter)
{
    // A search shows the whole tree's matches: a "where used" view gives way to it.
    if (m_whereUsed.active) {
        m_whereUsed = WhereUsed();
        m_ui.ShowWhereUsedBar(std::string(), {});
    }
    // Typing "a", then "ab", then clearing the field gives: starts, neither, clears. The view is
    // thus kept once, before the first filter, and survives the refinements in between.
    const bool starts = m_shownFilter.empty() && !filter.empty();
    const bool clears = !m_shownFilter.empty() && filter.empty();
    if (starts) m_beforeSearch = KeepView(true);
    View chosen;  // what the user selected among the results
    if (clears) chosen = KeepView(false);
    // A current plan is filtered again without asking for a new snapshot. After a label, picture
    // or scheme change it is stale for the items filtered out, so the tree is rebuilt instead.
    SceneTreePlan* plan = m_planCurrent ? m_tree.Plan() : nullptr;
    if (!plan) {
        RebuildTree(filter);
    } else {
        // Showing the plan again replaces the items on view, so handles taken before the search
        // must count as old although the plan stays the same.
        ++m_state.m_treeGeneration;
        FilterSceneTree(*plan, filter, NodeInfoOf(), LabelContext());
        m_tree.Reshow();
        m_shownFilter = filter;
        FinishShow(false);
    }
    if (!clears) return;
    View restore = m_beforeSearch;
    if (chosen.selected >= 0) {
        // Item numbers can be compared within one plan only. If the search began on plan 4 and a
        // rebuild made plan 5, the number is dropped as -1 and the path alone names the selection.
        // With nothing chosen among the results, the selection from before the search comes back.
        restore.selected = chosen.plan == restore.plan ? chosen.selected : -1;
        restore.selectedPath = chosen.selectedPath;
    }
    RestoreView(restore);
    m_beforeSearch = View();
}

void SceneCommands::FinishShow(bool sceneReplaced)
{
    // Clicks are replayed first and the selection is set last. After a replaced scene, clicks on
    // nodes that are gone are dropped; after a search they are kept, since the scene is the same.
    ShowCheckClicks(sceneReplaced);
    const SceneItem root = m_tree.Root();
    // A filter without matches leaves a root with no children; an empty scene is not reported as a
    // failed search.
    m_tree.ShowNoMatch(!m_state.m_bNoData && !m_shownFilter.empty() && root && m_tree.ChildCount(root) == 0);
    SelectRemembered();
}

SceneCommands::View SceneCommands::KeepView(bool withExpansion) const
{
    View view;
    const SceneTreePlan* plan = m_state.m_bNoData ? nullptr : m_tree.Plan();
    // The view returned here has kept unset, which makes RestoreView do nothing.
    if (!plan) return view;
    view.kept = true;
    view.plan = m_planSerial;
    if (withExpansion)
        for (SceneItem item : m_tree.ExpandedItems()) view.expanded.push_back(m_tree.PlannedOf(item));
    if (const SceneItem selected = m_tree.Selected()) {
        // Number and path are both stored: the number is exact within this plan, the path still
        // serves after a rebuild.
        view.selected = m_tree.PlannedOf(selected);
        view.selectedPath = ItemPath(selected);
    }
    return view;
}

void SceneCommands::RestoreView(const View& view)
{
    if (!view.kept || m_state.m_bNoData) return;
    // The item numbers of another plan name other items: then only the path is left.
    if (view.plan == m_planSerial) {
        std::vector<SceneItem> expand;
        expand.reserve(view.expanded.size());
        for (int i : view.expanded)
            if (SceneItem item = m_tree.ItemOfPlanned(i)) expand.push_back(item);
        m_tree.ExpandOnly(expand);
    }
    SceneItem select = view.plan == m_planSerial ? m_tree.ItemOfPlanned(view.selected) : nullptr;
    // Also reached within the same plan when the number yields no item.
    if (!select && !view.selectedPath.empty()) select = FindItemByPath(view.selectedPath);
    if (select) m_tree.Select(select);
}

void SceneCommands::ShowCheckClicks(bool forgetMissing)
{
    std::vector<std::pair<QorVexa::ID, bool>>& clicks = m_state.m_checkClicks;
    if (clicks.empty()) return;
    const SceneTreePlan* plan = m_state.m_bNoData ? nullptr : m_tree.Plan();
    if (!plan) {
        if (forgetMissing) clicks.clear();  // no scene, no nodes
        return;
    }
    // One pass over every node of the scene, shown or not: (click, plan item) in click order.
    std::unordered_map<QorVexa::ID, size_t, NodeIdHash> clickOf;
    // Maps a node to its place in the click list, so the pass over the plan needs one lookup per
    // item instead of a search through the clicks.
    for (size_t k = 0; k < clicks.size(); ++k) clickOf[clicks[k].first] = k;
    std::vector<std::pair<size_t, int>> found;
    for (size_t i = 0; i < plan->items.size(); ++i) {
        const auto it = clickOf.find(plan->items[i].node->id);
        if (it != clickOf.end()) found.emplace_back(it->second, static_cast<int>(i));
    }
    // The pass found the nodes in plan order, but a later click may have overridden part of an
    // earlier one, so they are replayed in click order. Found as (1, 3) and (0, 7), they become
    // (0, 7) and (1, 3).
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A node the filter leaves out has no item; its click is skipped here but stays in the list
    // for when it is shown again.
    for (const auto& [k, i] : found)
        if (SceneItem item = m_tree.ItemOfPlanned(i)) m_tree.SetCheckQuiet(item, clicks[k].second);
    if (!forgetMissing) return;
    // Nodes the scene no longer has are forgotten.
    std::vector<bool> present(clicks.size(), false);
    for (const auto& f : found) present[f.first] = true;
    size_t kept = 0;
    // Closes the gaps in place, keeping the order. With present = {true, false, true}, click 2
    // moves to place 1 and the list shrinks to 2.
    for (size_t k = 0; k < clicks.size(); ++k)
        if (present[k]) clicks[kept++] = clicks[k];
    clicks.resize(kept);
}

void SceneCommands::RememberCheckClick(SceneItem item, const QorVexa::ID& id, bool checked)
{
    std::vector<std::pair<QorVexa::ID, bool>>& clicks = m_state.m_checkClicks;
    // A node has one entry at most, and a new click goes to the end, because the order of the list
    // is the order of replay.
    clicks.erase(std::remove_if(clicks.begin(), clicks.end(), [&id](const auto& c) { return c.first == id; }),
                 clicks.end());
    clicks.emplace_back(id, checked);
    // Once the whole tree is ticked again the host hides nothing the tree would show unticked.
    SceneItem root = item;
    while (SceneItem parent = m_tree.Parent(root)) root = parent;
    // Asked without a filter only: a ticked root in a filtered tree says nothing about the items
    // left out.
    if (m_shownFilter.empty() && m_tree.CheckState(root) == StateChecked) clicks.clear();
}

void SceneCommands::SelectRemembered()
{
    // The path stays set after this, so a later rebuild can use it too; OnSceneChanged is what
    // clears it.
    if (!m_state.m_strReselect.empty())
        if (SceneItem item = FindItemByPath(m_state.m_strReselect)) m_tree.Select(item);
}

NodeInfoSource SceneCommands::NodeInfoOf() const
{
    // The function captures this object and asks the host anew at each call, so it must not
    // outlive the commands.
    return [this](const SceneNodeRecord& node) { return FetchNodeInfo(&node); };
}

SceneLabelContext SceneCommands::LabelContext() const
{
    return SceneLabelContext{m_state.m_schemes, m_state.m_changedTypes, Postfixes()};
}

std::string SceneCommands::ItemLabel(const SceneItemData& data, CachedStrings cached,
                                     LabelPostfixes postfixes) const
{
    NodeInfo info = FetchNodeInfo(data.node);
    // All takes scheme and model type from the item, MaterialOnly leaves the host's answer in
    // place. The material comes from the item in both cases, because the caller may just have
    // changed it. data.node must not be null.
    if (cached == CachedStrings::All) {
        info.scheme = data.scheme;
        info.modelType = data.modelType;
    }
    info.material = data.material;
    return BuildNodeLabel(*data.node, info, m_state.m_schemes, postfixes);
}

void SceneCommands::RefreshLabels()
{
    // Set before the early return as well, so that the next search rebuilds with the new switches.
    m_planCurrent = false;  // the items filtered out keep their old labels
    if (m_state.m_scene.children.empty()) return;
    const LabelPostfixes postfixes = Postfixes();
    for (SceneItem item : CollectItems()) {
        const SceneItemData data = m_tree.Data(item);
        if (data.node) m_tree.SetLabel(item, ItemLabel(data, CachedStrings::All, postfixes));
    }
    // One notice after the whole pass, not one per label.
    m_tree.ItemsChanged();
}

void SceneCommands::RefreshImages()
{
    m_planCurrent = false;
    if (m_state.m_bNoData) return;  // the no-data item keeps its own picture
    for (SceneItem item : CollectItems()) {
        const SceneNodeRecord* node = m_tree.Node(item);
        // The picture depends on the host's present answer and on the scheme and type pairs
        // changed since the scene was last replaced.
        if (node) m_tree.SetPicture(item, ChooseNodeImage(*node, FetchNodeInfo(node), m_state.m_changedTypes));
    }
    m_tree.ItemsChanged();
}

NodeInfo SceneCommands::FetchNodeInfo(const SceneNodeRecord* node) const
{
    NodeInfo info;
    SceneHost* host = m_host.Get();
    // A failed call may have filled part of the record, so it is reset; callers get either a full
    // answer or an empty one.
    if (host && node && !host->GetNodeInfo(node->id, &info)) info = NodeInfo();
    return info;
}

LabelPostfixes SceneCommands::Postfixes() const
{
    return LabelPostfixes{m_state.m_bPostfixRenderStyle, m_state.m_bPostfixModelType, m_state.m_bPostfixMltType};
}

std::string SceneCommands::ItemName(SceneItem item) const
{
    const SceneNodeRecord* node = item ? m_tree.Node(item) : nullptr;
    if (!node) return std::string();
    static const NodeInfo noInfo;
    // Built without node information or postfixes, so turning the label switches on or off does
    // not alter the paths made from these names.
    return BuildNodeLabel(*node, noInfo, m_state.m_schemes, LabelPostfixes{});
}

std::string SceneCommands::ItemPath(SceneItem item) const
{
    std::vector<std::string> names;
    // Climbs from the item to the root, so the names are reversed before they are joined. A null
    // item gives no names.
    for (SceneItem i = item; i; i = m_tree.Parent(i)) names.push_back(ItemName(i));
    std::reverse(names.begin(), names.end());
    return JoinItemPath(names);
}

SceneItem SceneCommands::FindItemByPath(const std::string& path) const
{
    const SceneItem root = m_tree.Root();
    if (!root) return nullptr;
    return FindNodeByPath(SceneTreeWalk(*this, m_tree), root, path);
}

std::vector<SceneItem> SceneCommands::CollectItems() const
{
    // Lists children before their parent: a root with A, which holds a1, and B gives a1, A, B,
    // root. The explicit stack keeps deep trees off the call stack.
    std::vector<SceneItem> items;
    struct Frame {
        SceneItem item;
        int next;
    };
    std::vector<Frame> stack;
    if (SceneItem root = m_tree.Root()) stack.push_back(Frame{root, 0});
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next < m_tree.ChildCount(f.item)) {
            // The counter is advanced before the push, because push_back may move the frames and
            // leave f dangling; the next round fetches it again.
            const SceneItem child = m_tree.Child(f.item, f.next++);
            stack.push_back(Frame{child, 0});
            continue;
        }
        items.push_back(f.item);
        stack.pop_back();
    }
    return items;
}

SceneItem SceneCommands::ItemAfterNestedLoop(SceneItem item, const std::string& path, unsigned generation) const
{
    // To be called after a dialog has run, with the path and generation taken before it. An
    // unchanged generation means the handle still holds.
    if (generation == m_state.m_treeGeneration) return item;
    const SceneItem found = FindItemByPath(path);
    // The path found must equal the one asked for, so that a command does not go on with a
    // different item.
    return found && ItemPath(found) == path ? found : nullptr;
}

SceneSelectionState SceneCommands::SelectionState() const
{
    const SceneItem item = m_tree.Selected();
    const SceneNodeRecord* node = item ? m_tree.Node(item) : nullptr;
    // A kind of -1 stands for no selection or an item without a node.
    return SceneSelectionState{m_state.m_bNoData, item != nullptr, node ? node->kind : -1};
}

bool SceneCommands::IsCommandTarget(SceneItem item) const
{
    return !m_state.m_bNoData && item && m_tree.Node(item);
}

bool SceneCommands::ContextTargetOf(SceneItem item, SceneContextTarget* target) const
{
    // False means that no menu is shown. Past this test the item has a node, so data.node can be
    // used below.
    if (!IsCommandTarget(item)) return false;
    const SceneItemData data = m_tree.Data(item);
    *target = SceneContextTarget{};
    target->advanced = m_state.m_bAdvanced;
    target->kind = data.node->kind;
    target->hasMaterial = !data.material.empty();
    target->unknownType = IsUnknownModelType(m_state.m_schemes, data.scheme, data.modelType, data.material);
    // The node type is asked of the host just for model nodes in advanced mode; if the host cannot
    // answer, the menu is withheld.
    if (m_state.m_bAdvanced && data.node->kind == ModelNode) {
        SceneHost* host = m_host.Get();
        NodeInfo info;
        if (!host || !host->GetNodeInfo(data.node->id, &info)) return false;  // no menu at all
        target->nodeType = info.nodeType;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Locating, boxes, visibility

void SceneCommands::LocateNode(SceneItem item, bool testResults)
{
    const SceneNodeRecord* node = item ? m_tree.Node(item) : nullptr;
    if (!node) return;
    SceneHost* host = m_host.Get();
    if (!host) return;
    const QorVexa::ID id = node->id;
    const bool centred = host->CenterOnNode(id, 0.0);
    // With testResults a failed centring ends the command; without it the box is still handled.
    if (testResults && !centred) return;
    if (m_state.m_bShowBoundingBox) {
        const bool shown = host->ShowBoundingBox(id, 1);
        // Remembered so that ClearBoundingBoxes can take the box away later. Without testResults
        // the id is noted even when the host reports failure.
        if (!testResults || shown) m_state.m_boxedNodes.push_back(id);
    } else {
        host->ShowBoundingBox(id, 0);
    }
}

void SceneCommands::ClearBoundingBoxes()
{
    if (SceneHost* host = m_host.Get())
        for (const QorVexa::ID& id : m_state.m_boxedNodes) host->ShowBoundingBox(id, 0);
    m_state.m_boxedNodes.clear();
}

void SceneCommands::UpdateScene()
{
    // The path is noted before the host is called, since the update may lead to a rebuild that
    // deletes the selected item. With nothing selected, an earlier path stays.
    if (SceneItem item = m_tree.Selected()) m_state.m_strReselect = ItemPath(item);
    if (SceneHost* host = m_host.Get()) host->UpdateScene(0);
}

void SceneCommands::CheckChanged(SceneItem item, bool checked)
{
    if (!item) return;
    m_tree.Select(item);
    SceneHost* host = m_host.Get();
    const SceneNodeRecord* node = m_tree.Node(item);
    // The no-data item stands for no node: there is nothing to hide.
    if (!host || m_state.m_bNoData || !node) return;
    // The record gathers the state on both sides of the click, so each "before" value must be read
    // ahead of the line that changes it.
    SceneCheckRecord record;
    record.id = node->id;
    record.name = ItemName(item);
    record.item = item;
    record.generation = m_state.m_treeGeneration;
    const auto sent = m_state.m_hiddenAsSent.find(node->id);
    // A node with no entry has not been sent to the host yet and counts as shown.
    record.hiddenBefore = sent != m_state.m_hiddenAsSent.end() && sent->second;
    record.hiddenAfter = !checked;
    record.changes = m_tree.LastCheckChanges();
    record.clicksBefore = m_state.m_checkClicks;
    host->SetNodeHidden(node->id, !checked, 1);
    m_state.m_hiddenAsSent[record.id] = !checked;
    RememberCheckClick(item, record.id, checked);
    record.clicksAfter = m_state.m_checkClicks;
    // Pushed last, when both halves are filled in; the record is moved away here.
    History().Push(MakeSceneCheckStep(host, m_self, std::move(record)));
}

StepResult SceneCommands::RepeatCheck(SceneHost& host, const SceneCheckRecord& record, bool back)
{
    if (m_state.m_bNoData) return StepResult::SceneChanged;
    // The items of the click while the tree was not rebuilt (a search re-shows it too).
    const bool sameItems = record.generation == m_state.m_treeGeneration;
    // This handle may stay null when the node exists but the filter hides it. The step is then
    // still carried out on the host and in the click list, only without a selection.
    SceneItem item = nullptr;
    if (sameItems) {
        item = record.item;
        const SceneNodeRecord* node = m_tree.Node(item);
        // Checked before anything is changed, so a step that no longer fits leaves host and tree
        // untouched.
        if (!node || node->id != record.id) return StepResult::SceneChanged;
    } else if (!SceneHasNode(record.id)) {
        return StepResult::SceneChanged;
    } else if (const SceneTreePlan* plan = m_tree.Plan()) {
        for (size_t i = 0; i < plan->items.size() && !item; ++i)
            if (plan->items[i].node && plan->items[i].node->id == record.id)
                item = m_tree.ItemOfPlanned(static_cast<int>(i));
    }

    const bool hidden = back ? record.hiddenBefore : record.hiddenAfter;
    const auto sent = m_state.m_hiddenAsSent.find(record.id);
    const bool hiddenNow = sent != m_state.m_hiddenAsSent.end() && sent->second;
    // The host is called only when its last known state differs. Undoing a hide sends false if
    // true was sent last, and nothing if false already stands.
    if (hiddenNow != hidden) {
        host.SetNodeHidden(record.id, hidden, 1);
        m_state.m_hiddenAsSent[record.id] = hidden;
    }

    // The whole list is put back, not one entry, because a click may have moved an older entry or
    // emptied the list.
    m_state.m_checkClicks = back ? record.clicksBefore : record.clicksAfter;
    if (sameItems) {
        std::vector<std::pair<SceneItem, int>> states;
        states.reserve(record.changes.size());
        for (const SceneCheckChange& c : record.changes) states.emplace_back(c.item, back ? c.before : c.after);
        // With the same items, the recorded states are written back one by one, which restores
        // mixed parents without working them out again.
        m_tree.SetStatesExactly(states);
    } else {
        ShowClicksAfresh();
    }
    if (item) m_tree.Select(item);
    return StepResult::Done;
}

void SceneCommands::ShowClicksAfresh()
{
    // Starts from a fully ticked tree and replays the clicks just put back, because the recorded
    // handles belong to items that are gone. Passing false keeps clicks whose nodes are not found.
    std::vector<std::pair<SceneItem, int>> ticked;
    for (SceneItem item : CollectItems()) ticked.emplace_back(item, StateChecked);
    m_tree.SetStatesExactly(ticked);
    ShowCheckClicks(false);
}

bool SceneCommands::SceneHasNode(const QorVexa::ID& id) const
{
    // Searches the scene itself rather than the tree, so nodes left out by the filter are found
    // too.
    std::vector<const SceneNodeRecord*> stack{&m_state.m_scene};
    while (!stack.empty()) {
        const SceneNodeRecord* node = stack.back();
        stack.pop_back();
        if (node->id == id) return true;
        for (const SceneNodeRecord& child : node->children) stack.push_back(&child);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// What the other windows and the watcher report

void SceneCommands::OnSceneChanged(const std::string& filter)
{
    // Cleared before the rebuild, which passes these pairs on to the labels and pictures.
    m_state.m_changedTypes.clear();
    if (SceneItem item = m_tree.Selected()) m_state.m_strReselect = ItemPath(item);
    RebuildTree(filter);
    // Cleared once the rebuild has used it, so that later searches do not jump back to this item.
    m_state.m_strReselect.clear();
}

template <class Change>
void SceneCommands::RelabelChangedItems(Change change, CachedStrings cached)
{
    m_planCurrent = false;  // the host's answers changed too
    const LabelPostfixes postfixes = Postfixes();
    bool anyChanged = false;
    for (SceneItem item : CollectItems()) {
        // The change works on a copy and returns whether it concerns the item. Of its edits, the
        // material alone is written back to the tree.
        SceneItemData data = m_tree.Data(item);
        if (!data.node || data.node->kind == SchemeNode || !change(data)) continue;
        m_tree.SetMaterial(item, data.material);
        m_tree.SetLabel(item, ItemLabel(data, cached, postfixes));
        // Collected during the pass and used by RefreshImages at the end, since a changed pair can
        // affect the pictures of other items too.
        m_state.m_changedTypes.insert({data.scheme, data.modelType});
        anyChanged = true;
    }
    if (!anyChanged) return;
    m_tree.ItemsChanged();
    // Runs when at least one item changed, so an assignment that touches nothing in the tree
    // causes no scene update.
    if (m_state.m_bAutoReloadScene) UpdateScene();
    RefreshImages();
}

void SceneCommands::OnTypeMaterialChanged(const MaterialAssignment& change)
{
    if (change.scheme.empty()) return;
    // A copy: the record lives on the sender's side and may be one of our own strings.
    const MaterialAssignment r = change;
    m_planCurrent = false;  // the schemes are read again
    // Read before relabelling, because ItemLabel builds the labels from these schemes.
    if (SceneHost* host = m_host.Get()) host->GetMaterialSchemes(&m_state.m_schemes, 0);
    RelabelChangedItems(
        [&r](SceneItemData& data) {
            if (data.scheme != r.scheme) return false;
            // Moving material M from type A to type B empties the items of A and gives M to those
            // of B. When both types are A, it is a plain assignment and the items of A receive M.
            if (data.modelType == r.fromType) {
                data.material = r.fromType == r.toType ? r.material : std::string();
            } else if (r.fromType != r.toType && data.modelType == r.toType) {
                data.material = r.material;
            } else {
                return false;
            }
            return true;
        },
        CachedStrings::All);
}

void SceneCommands::OnMaterialRenamed(const MaterialRename& rename)
{
    const MaterialRename n = rename;
    RelabelChangedItems(
        [&n](SceneItemData& data) {
            // Compares the name alone, so items of different schemes that use the material are
            // renamed in one pass.
            if (data.material != n.oldName) return false;
            data.material = n.newName;
            return true;
        },
        CachedStrings::MaterialOnly);
}

// Gives the walk the same names that ItemPath joins, without which a stored path would not lead
// back to its item.
std::string SceneTreeWalk::Name(Node n) const { return m_commands.ItemName(n); }
