/*
 * Passes the list operations of the command logic on to the loader and its model, and adds the two
 * things those lack: the selection and the repaint, both taken from the view on show. That view is
 * asked for anew at each use, so a switch of views needs no notice here.
 */
#include "material/MaterialListAdapter.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include "material/MaterialListLoader.h"

int MaterialListAdapter::Count() const { return m_loader.Model()->Count(); }

const MaterialListRow& MaterialListAdapter::Row(int item) const { return m_loader.Model()->Row(item); }

// selectedIndexes holds one index per selected cell, so a row can occur several times. Marking
// rows in a table first drops the repeats and yields the ascending order the interface promises.
// Without a view the result is empty.
std::vector<int> MaterialListAdapter::SelectedItems() const
{
    std::vector<int> rows;
    QAbstractItemView* view = m_shownView();
    QItemSelectionModel* selection = view ? view->selectionModel() : nullptr;
    if (!selection) return rows;
    const int count = Count();
    std::vector<bool> seen(static_cast<size_t>(count), false);
    for (const QModelIndex& i : selection->selectedIndexes())
        if (i.row() >= 0 && i.row() < count) seen[static_cast<size_t>(i.row())] = true;
    for (size_t r = 0; r < seen.size(); ++r)
        if (seen[r]) rows.push_back(static_cast<int>(r));
    return rows;
}

void MaterialListAdapter::SetName(int item, const std::string& name) { m_loader.Model()->SetName(item, name); }

void MaterialListAdapter::RemoveItem(int item) { m_loader.Remove(item); }

void MaterialListAdapter::AppendMaterial(const MaterialRecord& material) { m_loader.Append(material); }

bool MaterialListAdapter::RedrawItem(int item, const std::string& path) { return m_loader.Redraw(item, path); }

void MaterialListAdapter::ShowRows(std::vector<MaterialListRow>& rows) { m_loader.ShowRows(rows); }

bool MaterialListAdapter::PicturesMatch(size_t librarySize) const { return m_loader.PicturesMatch(librarySize); }

void MaterialListAdapter::Reload(std::vector<MaterialRecord>& library) { m_loader.Reload(library); }

// The items are painted on the viewport, so that widget gets the update.
void MaterialListAdapter::Repaint()
{
    if (QAbstractItemView* view = m_shownView()) view->viewport()->update();
}
