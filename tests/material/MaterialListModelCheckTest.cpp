// The material list's item model under Qt's item model checks through a reload, edits and sorts.
#include <gtest/gtest.h>

#include "material/MaterialListModel.h"
#include "support/ModelFaults.h"

namespace {

// The picture index is set equal to the id, so rows with ids 0, 1, 2 also have distinct pictures.
MaterialListRow RowOf(const char* name, int id, int64_t bytes)
{
    MaterialListRow row;
    row.name = name;
    row.id = id;
    row.image = id;
    row.columns.size = std::to_string(bytes);
    row.columns.bytes = bytes;
    row.columns.extension = "jpg";
    return row;
}

TEST(MaterialListModelCheck, ReloadEditSortAndRemoveKeepTheModelSound)
{
    MaterialListModel model;
    // Attached while the model is still empty, so the checks see the first insertion as well.
    ModelFaults faults(&model);
    std::vector<MaterialListRow> rows{RowOf("砖墙", 0, 30), RowOf("沥青", 1, 10), RowOf("草地", 2, 20)};
    model.Append(rows);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 6);

    model.Append(RowOf("水面", 3, 5));
    model.SetName(1, "沥青2");
    model.SetColumns(2, RowOf("x", 0, 99).columns);
    // The sizes are now 30, 10, 99 and 5, and the next Append adds 15 to a model that is already
    // sorted.
    model.sort(3, Qt::DescendingOrder);
    model.Append(RowOf("木", 4, 15));
    model.sort(0);
    model.Remove(0);
    model.LowerImagesAbove(0);
    model.ImageChanged(1);
    // In Qt, column -1 stands for no sort column.
    model.sort(-1);
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    // The reload after the clear.
    std::vector<MaterialListRow> again{RowOf("a", 0, 1), RowOf("b", 1, 2)};
    model.Append(again);
    EXPECT_EQ(model.rowCount(), 2);
}

}  // namespace
