// The scheme tree as the command logic sees it: items behind opaque handles, so the logic runs
// on the window's tree and, in tests, on a tree of plain records.
#pragma once

#include <string>
#include <vector>

#include "scheme/SchemeTreePlan.h"

struct SchemeTreeItemTag;
using SchemeItem = SchemeTreeItemTag*;  // null: no item

class ISchemeTree {
public:
    virtual ~ISchemeTree() = default;

    virtual SchemeItem Selected() const = 0;
    virtual SchemeItem Parent(SchemeItem item) const = 0;  // null for a scheme
    virtual std::vector<SchemeItem> TopLevelItems() const = 0;
    virtual std::vector<SchemeItem> Children(SchemeItem item) const = 0;

    virtual std::string Label(SchemeItem item) const = 0;
    virtual void SetLabel(SchemeItem item, const std::string& label) = 0;
    // The exact name the item stands for (the label may carry a suffix or lose bytes on screen).
    virtual std::string Name(SchemeItem item) const = 0;
    virtual void SetName(SchemeItem item, const std::string& name) = 0;
    virtual int Data(SchemeItem item) const = 0;
    virtual void SetData(SchemeItem item, int data) = 0;

    // A scheme item (picture 0, data 0) at the end of the top level.
    virtual SchemeItem AppendScheme(const std::string& name) = 0;
    // A model type item (picture 1) as the last child of scheme.
    virtual SchemeItem AppendModelType(SchemeItem scheme, const std::string& label, const std::string& name,
                                       int data) = 0;
    virtual void DeleteItem(SchemeItem item) = 0;
    virtual void Clear() = 0;
    // Replaces every item with the planned ones, every scheme expanded.
    virtual void Populate(const std::vector<PlannedScheme>& plan) = 0;

    virtual void Select(SchemeItem item) = 0;
    virtual void Expand(SchemeItem item) = 0;
    virtual void Focus() = 0;
    // Allows label editing and opens the editor on the item; the end comes back through
    // SchemeCommands::EndLabelEdit.
    virtual void StartLabelEdit(SchemeItem item) = 0;
    virtual void DisallowLabelEdit() = 0;
};
