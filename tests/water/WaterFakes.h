// A water tree of plain records and a scripted window for the water manager's command logic.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "water/WaterCommands.h"

// One tree item. It owns its children; parent is a plain back pointer and is null for the two
// roots Populate makes.
struct FakeWaterNode {
    std::string label;
    int kind = 0;
    FakeWaterNode* parent = nullptr;
    std::vector<std::unique_ptr<FakeWaterNode>> children;
};

// Keeps the tree state in public fields, so a test can set the selection or the item under the
// pointer directly and read back what the code under test selected, scrolled to or began to edit.
class FakeWaterTree : public IWaterTree {
public:
    // An item handle is simply the node's address, cast here and cast back by I. A null handle
    // becomes a null node and the reverse.
    static FakeWaterNode* N(WaterItem i) { return reinterpret_cast<FakeWaterNode*>(i); }
    static WaterItem I(FakeWaterNode* n) { return reinterpret_cast<WaterItem>(n); }

    WaterItem Selected() const override { return I(selected); }
    WaterItem UnderPointer() const override { return I(pointer); }
    WaterItem Parent(WaterItem item) const override { return item ? I(N(item)->parent) : nullptr; }
    // A null item has kind -1, while Label and ChildCount below read through the handle and need a
    // real item.
    int Kind(WaterItem item) const override { return item ? N(item)->kind : -1; }
    std::string Label(WaterItem item) const override { return N(item)->label; }
    int ChildCount(WaterItem item) const override { return static_cast<int>(N(item)->children.size()); }
    void Select(WaterItem item) override { selected = N(item); }
    void ScrollTo(WaterItem item) override { scrolledTo = N(item); }
    void EditLabel(WaterItem item) override { editing = N(item); }
    WaterItemRef Track(WaterItem item) const override;
    // Only queues the callback; nothing runs until the test calls CloseEditor, which stands for
    // the editor closing.
    void AfterLabelEditor(std::function<void()> then) override { later.push_back(std::move(then)); }

    // The items a rebuild of model makes (the window's own plan), nothing selected.
    void Populate(const WaterAreaModel& model, bool showModels);
    // The first item (depth first) with that label, or null.
    FakeWaterNode* Find(const std::string& label) const;
    // True while the node is owned somewhere under roots.
    bool Contains(const FakeWaterNode* node) const;
    // Runs what waits for the label editor to close.
    void CloseEditor();

    // Owns the top-level nodes and, through them, the whole tree. The four pointers below own
    // nothing and are reset by Populate.
    std::vector<std::unique_ptr<FakeWaterNode>> roots;
    FakeWaterNode* selected = nullptr;
    FakeWaterNode* pointer = nullptr;
    FakeWaterNode* editing = nullptr;
    FakeWaterNode* scrolledTo = nullptr;
    // Callbacks in the order they were queued, which is also the order they run in.
    std::vector<std::function<void()>> later;

private:
    // Goes up by one with each Populate, which is how a reference from Track notices a rebuild.
    int m_generation = 0;
};

class FakeWaterUi : public IWaterManagerUi {
public:
    void Inform(const std::string& text) override;
    bool IsMenuChecked(int id) const override { return checked.count(id) != 0; }
    void RebuildTree() override;
    WaterNameAnswer AskName(const WaterNameRequest& request) override;
    WaterReminderAnswer Remind(const WaterReminderRequest& request) override;
    int EditParameters(const std::string& style, const std::string& title) override;
    bool LiveWindowOpen() const override { return liveOpen; }
    bool LiveStyle(std::string* style) const override;
    void BringLiveWindowToFront() override { ++broughtToFront; }
    void OpenLiveWindow(const std::string& style, const std::string& title) override;

    std::set<int> checked;
    std::vector<std::string> informs;
    std::function<void()> duringInform;  // runs inside the message's loop
    std::function<void()> onRebuild;
    int rebuilds = 0;
    std::deque<WaterNameAnswer> nameAnswers;  // Cancel when none is left
    std::vector<WaterNameRequest> nameRequests;
    WaterReminderAnswer reminderAnswer{true, false};
    std::vector<WaterReminderRequest> reminders;
    int parameterResult = 2;                                      // IDCANCEL
    std::function<int(const std::string& style)> editParameters;  // the dialog itself (null: parameterResult)
    std::vector<std::string> edited, opened;                      // "style|title"
    bool liveOpen = false;
    std::string liveStyle;
    int broughtToFront = 0;
};
