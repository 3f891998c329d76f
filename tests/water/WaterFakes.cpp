/*
 * Keeps a water tree in memory and a scripted window, so that command logic can run without
 * widgets. Populate turns a model into nodes owned by their parent's list, and Find, Contains and
 * Track work on them until the next Populate frees them. The window's methods record what they
 * were asked and answer from values or callbacks set beforehand. Work put off until the label
 * editor closes waits for CloseEditor.
 */
#include "WaterFakes.h"

#include "platform/MessageBox.h"
#include "water/WaterTreeLabels.h"

namespace {
FakeWaterNode* Add(std::vector<std::unique_ptr<FakeWaterNode>>& list, FakeWaterNode* parent,
                   const std::string& label, int kind)
{
    list.push_back(std::make_unique<FakeWaterNode>());
    FakeWaterNode* n = list.back().get();
    n->label = label;
    n->kind = kind;
    n->parent = parent;
    return n;
}

// The styles root comes first, so a model listed under both a style and the models root is found
// under the style.
FakeWaterNode* FindIn(const std::vector<std::unique_ptr<FakeWaterNode>>& list, const std::string& label)
{
    for (const auto& n : list) {
        if (n->label == label) return n.get();
        if (FakeWaterNode* found = FindIn(n->children, label)) return found;
    }
    return nullptr;
}

// Compares addresses without reading through node, so a pointer to a freed node may be passed.
bool ContainsIn(const std::vector<std::unique_ptr<FakeWaterNode>>& list, const FakeWaterNode* node)
{
    for (const auto& n : list)
        if (n.get() == node || ContainsIn(n->children, node)) return true;
    return false;
}
}  // namespace

WaterItemRef FakeWaterTree::Track(WaterItem item) const
{
    // Every rebuild makes new items, though one may reuse a freed node's address.
    FakeWaterNode* node = N(item);
    // Copied by value: a reference made at generation 1 gives null once Populate has moved the
    // counter to 2. It also holds this, so it must not outlive the tree.
    const int generation = m_generation;
    return [this, node, generation] { return generation == m_generation && Contains(node) ? I(node) : nullptr; };
}

void FakeWaterTree::Populate(const WaterAreaModel& model, bool showModels)
{
    roots.clear();
    ++m_generation;
    // These pointed into the nodes just freed.
    selected = pointer = editing = scrolledTo = nullptr;
    const WaterTreePlan plan = PlanWaterTree(model, showModels);
    FakeWaterNode* styles = Add(roots, nullptr, kWaterStylesRootLabel, StylesRoot);
    FakeWaterNode* models = Add(roots, nullptr, kWaterModelsRootLabel, ModelsRoot);
    for (const WaterStylePlan& s : plan.styles) {
        FakeWaterNode* style = Add(styles->children, styles, s.label, StyleItem);
        for (const std::string* m : s.models) Add(style->children, style, *m, ModelItem);
    }
    for (const std::string& label : plan.modelLabels) Add(models->children, models, label, ModelItem);
}

FakeWaterNode* FakeWaterTree::Find(const std::string& label) const { return FindIn(roots, label); }

bool FakeWaterTree::Contains(const FakeWaterNode* node) const { return ContainsIn(roots, node); }

void FakeWaterTree::CloseEditor()
{
    std::vector<std::function<void()>> due;
    // Emptied before running, so work queued by a callback waits for the next CloseEditor and does
    // not change the list being walked.
    due.swap(later);
    for (auto& f : due) f();
}

void FakeWaterUi::Inform(const std::string& text)
{
    // Recorded first, so the callback already sees this message in informs.
    informs.push_back(text);
    if (duringInform) duringInform();
}

void FakeWaterUi::RebuildTree()
{
    ++rebuilds;
    if (onRebuild) onRebuild();
}

WaterNameAnswer FakeWaterUi::AskName(const WaterNameRequest& request)
{
    nameRequests.push_back(request);
    if (nameAnswers.empty()) return {IDCANCEL, "", ""};
    WaterNameAnswer answer = nameAnswers.front();
    nameAnswers.pop_front();
    return answer;
}

WaterReminderAnswer FakeWaterUi::Remind(const WaterReminderRequest& request)
{
    reminders.push_back(request);
    return reminderAnswer;
}

int FakeWaterUi::EditParameters(const std::string& style, const std::string& title)
{
    edited.push_back(style + "|" + title);
    return editParameters ? editParameters(style) : parameterResult;
}

bool FakeWaterUi::LiveStyle(std::string* style) const
{
    // Leaves *style untouched when no live window is open.
    if (!liveOpen) return false;
    *style = liveStyle;
    return true;
}

void FakeWaterUi::OpenLiveWindow(const std::string& style, const std::string& title)
{
    opened.push_back(style + "|" + title);
}
