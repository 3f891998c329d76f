// The material list as the command logic sees it: items by position, each with its name, id and
// picture, so the logic runs on the window's list and, in tests, on a list of plain records.
#pragma once

#include <string>
#include <vector>

#include "material/MaterialListModel.h"
#include "qorvexa/SceneHost.h"

class IMaterialList {
public:
    virtual ~IMaterialList() = default;

    virtual int Count() const = 0;
    virtual const MaterialListRow& Row(int item) const = 0;
    virtual std::vector<int> SelectedItems() const = 0;  // ascending

    virtual void SetName(int item, const std::string& name) = 0;
    // Removes the item and its picture pair; the pictures behind it move down.
    virtual void RemoveItem(int item) = 0;
    // Appends an item with a picture pair of its own for material.
    virtual void AppendMaterial(const MaterialRecord& material) = 0;
    // Redraws the item's pictures and refills its columns from the file; false when it cannot
    // be read as a picture.
    virtual bool RedrawItem(int item, const std::string& path) = 0;
    // Replaces every item with rows (which point into the pictures there are).
    virtual void ShowRows(std::vector<MaterialListRow>& rows) = 0;
    // True when both picture lists hold one picture per material of a library of that size.
    virtual bool PicturesMatch(size_t librarySize) const = 0;
    // The host's library into library (emptied when there is none), then the pictures and the
    // items afresh from it.
    virtual void Reload(std::vector<MaterialRecord>& library) = 0;
    // The items are drawn again.
    virtual void Repaint() = 0;
};
