// The water tree as the command logic sees it: items behind opaque handles, so the logic runs
// on the window's tree and, in tests, on a tree of plain records.
#pragma once

#include <functional>
#include <string>

struct WaterTreeItemTag;
using WaterItem = WaterTreeItemTag*;  // null: no item
// An item found again after rebuilds: null once the item is gone.
using WaterItemRef = std::function<WaterItem()>;

class IWaterTree {
public:
    virtual ~IWaterTree() = default;

    virtual WaterItem Selected() const = 0;
    // The item under the mouse pointer (its icon, label or state icon), whatever is selected.
    virtual WaterItem UnderPointer() const = 0;
    virtual WaterItem Parent(WaterItem item) const = 0;  // null for a root item
    // The item's WaterItemKind; -1 for no item.
    virtual int Kind(WaterItem item) const = 0;
    virtual std::string Label(WaterItem item) const = 0;
    virtual int ChildCount(WaterItem item) const = 0;

    virtual void Select(WaterItem item) = 0;
    virtual void ScrollTo(WaterItem item) = 0;
    // Opens the label editor on the item; the end comes back through WaterCommands::EndLabelEdit.
    virtual void EditLabel(WaterItem item) = 0;
    virtual WaterItemRef Track(WaterItem item) const = 0;
    // Runs then once the open label editor has closed (if the tree still exists).
    virtual void AfterLabelEditor(std::function<void()> then) = 0;
};
