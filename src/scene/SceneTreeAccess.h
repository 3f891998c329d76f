// The scene tree as the command logic sees it: items behind opaque handles, so the logic runs on
// the window's tree and, in tests, on a tree of plain records. A rebuild hands the tree a whole
// plan in one call, which the tree keeps as its items.
#pragma once

#include <string>
#include <vector>

#include "qorvexa/SceneHost.h"
#include "scene/SceneItemData.h"
#include "scene/SceneTreePlan.h"

struct SceneTreeItemTag;
using SceneItem = SceneTreeItemTag*;  // null: no item

// An item's state image as one tick or untick changed it (StateIndex before and after).
struct SceneCheckChange {
    SceneItem item;
    int before, after;
};

class ISceneTree {
public:
    virtual ~ISceneTree() = default;

    virtual SceneItem Root() const = 0;  // the top item; null while the tree is empty
    virtual SceneItem Parent(SceneItem item) const = 0;
    virtual int ChildCount(SceneItem item) const = 0;
    virtual SceneItem Child(SceneItem item, int index) const = 0;
    virtual SceneItem Selected() const = 0;
    virtual void Select(SceneItem item) = 0;

    // The node an item shows (the no-data item shows the scene's root).
    virtual const SceneNodeRecord* Node(SceneItem item) const = 0;
    // The item's node and strings as the window last read or changed them.
    virtual SceneItemData Data(SceneItem item) const = 0;
    virtual void SetMaterial(SceneItem item, const std::string& material) = 0;
    // Label (GBK) and picture without a repaint per item; ItemsChanged repaints once after them.
    virtual void SetLabel(SceneItem item, const std::string& label) = 0;
    virtual void SetPicture(SceneItem item, int picture) = 0;
    virtual void ItemsChanged() = 0;
    // The state image of item (StateIndex), and a tick or untick as a click makes it (carried
    // to the descendants and ancestors), telling no one.
    virtual int CheckState(SceneItem item) const = 0;
    virtual void SetCheckQuiet(SceneItem item, bool check) = 0;
    // Every item the last tick or untick changed (a click's or SetCheckQuiet's), in no order.
    virtual std::vector<SceneCheckChange> LastCheckChanges() const = 0;
    // Each item gets exactly its state, carried nowhere, telling no one; one repaint after all.
    virtual void SetStatesExactly(const std::vector<std::pair<SceneItem, int>>& states) = 0;
    // The plan item an item shows, and the item that shows a plan item (null when not shown).
    virtual int PlannedOf(SceneItem item) const = 0;
    virtual SceneItem ItemOfPlanned(int planned) const = 0;
    // Every expanded item, each once, in no particular order.
    virtual std::vector<SceneItem> ExpandedItems() const = 0;
    // Right after Populate or Reshow: exactly these items expanded, every other collapsed.
    virtual void ExpandOnly(const std::vector<SceneItem>& items) = 0;
    // Whether the tree says, beneath its root, that a search found nothing.
    virtual void ShowNoMatch(bool show) = 0;

    // Takes plan and replaces every item by its kept items, each ticked, with its label, picture
    // and strings, its children in plan order, expanded as planned, nothing selected; the top
    // item shows root. An empty plan gives the one no-data item (unticked, picture
    // PictureNoData), which shows root too.
    virtual void Populate(SceneTreePlan&& plan, const SceneNodeRecord& root) = 0;
    // Drops every item before a rebuild, so that the old items and the new plan never take
    // room at the same time; the tree shows nothing until Populate.
    virtual void Clear() = 0;
    // Clear, handing back the storage of the plan shown, emptied, so that the next plan of a
    // scene of the same size allocates nothing.
    virtual SceneTreePlan ClearKeepingStorage()
    {
        Clear();
        return SceneTreePlan();
    }
    // The plan shown, its items' labels, pictures and strings as they are now; null while the
    // tree shows the no-data item or nothing.
    virtual SceneTreePlan* Plan() = 0;
    // After Plan() was filtered anew: every item replaced as Populate does, from the same plan.
    virtual void Reshow() = 0;
};
