// The material manager's list seen through IMaterialList: the items and pictures of its loader,
// the selection of the view the user sees.
#pragma once

#include <functional>

#include "material/MaterialListAccess.h"

class MaterialListLoader;
class QAbstractItemView;

class MaterialListAdapter : public IMaterialList {
public:
    // shownView: the view the user sees now (null before there is one); every view shares the
    // loader's model and one selection.
    MaterialListAdapter(MaterialListLoader& loader, std::function<QAbstractItemView*()> shownView)
        : m_loader(loader), m_shownView(std::move(shownView))
    {
    }

    int Count() const override;
    const MaterialListRow& Row(int item) const override;
    std::vector<int> SelectedItems() const override;
    void SetName(int item, const std::string& name) override;
    void RemoveItem(int item) override;
    void AppendMaterial(const MaterialRecord& material) override;
    bool RedrawItem(int item, const std::string& path) override;
    void ShowRows(std::vector<MaterialListRow>& rows) override;
    bool PicturesMatch(size_t librarySize) const override;
    void Reload(std::vector<MaterialRecord>& library) override;
    void Repaint() override;

private:
    MaterialListLoader& m_loader;
    std::function<QAbstractItemView*()> m_shownView;
};
