// The plain-record list the command tests use and the adapter on the material manager's own
// loader and view answer the command logic alike: each case runs over both, on the library of the
// same host.
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <algorithm>
#include <type_traits>

#include "MaterialFakes.h"
#include "MaterialFixture.h"
#include "material/MaterialListAdapter.h"
#include "material/MaterialListLoader.h"
#include "material/MaterialListViews.h"
#include "support/HostRecords.h"
#include "support/ModelFaults.h"

namespace {

struct FakeSide {
    IMaterialList& List() { return list; }
    void SelectRows(const std::vector<int>& rows) { list.selected = rows; }

    FakeMaterialList list;
};

// The list as the window builds it: the loader on the module's host (the fixture's), its model
// under Qt's item model checks, shown in the icon view whose selection the adapter reads.
struct WidgetSide {
    WidgetSide()
    {
        view.setModel(loader.Model());
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    IMaterialList& List() { return adapter; }
    void SelectRows(const std::vector<int>& rows)
    {
        QItemSelectionModel* s = view.selectionModel();
        s->clearSelection();
        for (int r : rows) s->select(loader.Model()->index(r, 0), QItemSelectionModel::Select);
    }

    MaterialIconView view{nullptr};
    MaterialListLoader loader{ModuleHost(), [this] { return view.palette().color(QPalette::Base).rgb(); }};
    ModelFaults faults{loader.Model()};
    MaterialListAdapter adapter{loader, [this] { return &view; }};
};

template <class Side>
class MaterialListAccess : public MaterialFixture {
protected:
    void SetUp() override
    {
        MaterialFixture::SetUp();
        AddLibraryMaterial("砖墙", WritePicture("brick.png", Qt::red));
        AddLibraryMaterial("沥青", WritePicture("asphalt.png", Qt::black));
        AddLibraryMaterial("草地", WritePicture("grass.png", Qt::green));
        List().Reload(library);
    }
    void SelectRows(const std::vector<int>& rows) { side.SelectRows(rows); }
    // Each item as name|id, in list order.
    std::vector<std::string> Items()
    {
        std::vector<std::string> out;
        for (int i = 0; i < List().Count(); ++i)
            out.push_back(List().Row(i).name + "|" + std::to_string(List().Row(i).id));
        return out;
    }
    // The picture indices of the items, which must be those of the lists, each once.
    void ExpectPicturesOnePerItem()
    {
        std::vector<int> images;
        for (int i = 0; i < List().Count(); ++i) images.push_back(List().Row(i).image);
        std::sort(images.begin(), images.end());
        for (size_t i = 0; i < images.size(); ++i) EXPECT_EQ(images[i], static_cast<int>(i));
        EXPECT_TRUE(List().PicturesMatch(static_cast<size_t>(List().Count())));
        EXPECT_FALSE(List().PicturesMatch(static_cast<size_t>(List().Count()) + 1));
    }
    IMaterialList& List() { return side.List(); }
    // Each material of the library handed back as name|id.
    std::vector<std::string> LibraryItems() const
    {
        std::vector<std::string> out;
        for (const MaterialRecord& m : library) out.push_back(m.m_strName + "|" + std::to_string(m.m_nId));
        return out;
    }

    Side side;
    std::vector<MaterialRecord> library;  // what the last reload handed back
};

using Sides = ::testing::Types<FakeSide, WidgetSide>;
TYPED_TEST_SUITE(MaterialListAccess, Sides);

TYPED_TEST(MaterialListAccess, ReloadShowsTheLibraryInOrderWithNothingSelected)
{
    EXPECT_EQ(this->Items(), (std::vector<std::string>{"砖墙|1", "沥青|2", "草地|3"}));
    this->ExpectPicturesOnePerItem();
    EXPECT_TRUE(this->List().SelectedItems().empty());
}

TYPED_TEST(MaterialListAccess, AppendRenameAndRemoveKeepOnePicturePerItem)
{
    IMaterialList& l = this->List();
    l.AppendMaterial(Material(9, "水面", this->WritePicture("water.png", Qt::blue)));
    EXPECT_EQ(this->Items(), (std::vector<std::string>{"砖墙|1", "沥青|2", "草地|3", "水面|9"}));
    this->ExpectPicturesOnePerItem();
    l.SetName(1, "沥青2");
    l.RemoveItem(0);
    EXPECT_EQ(this->Items(), (std::vector<std::string>{"沥青2|2", "草地|3", "水面|9"}));
    this->ExpectPicturesOnePerItem();
    l.RemoveItem(2);
    EXPECT_EQ(this->Items(), (std::vector<std::string>{"沥青2|2", "草地|3"}));
    this->ExpectPicturesOnePerItem();
}

TYPED_TEST(MaterialListAccess, SelectedItemsComeInAscendingOrder)
{
    this->SelectRows({2, 0});
    EXPECT_EQ(this->List().SelectedItems(), (std::vector<int>{0, 2}));
}

TYPED_TEST(MaterialListAccess, ShowRowsReplacesEveryItem)
{
    IMaterialList& l = this->List();
    std::vector<MaterialListRow> rows{l.Row(2), l.Row(0)};
    l.ShowRows(rows);
    EXPECT_EQ(this->Items(), (std::vector<std::string>{"草地|3", "砖墙|1"}));
}

TYPED_TEST(MaterialListAccess, ReloadAfterEditsShowsTheLibraryAgain)
{
    IMaterialList& l = this->List();
    l.RemoveItem(1);
    this->AddLibraryMaterial("木", this->WritePicture("wood.png", Qt::yellow));
    l.Reload(this->library);
    EXPECT_EQ(this->Items(), (std::vector<std::string>{"砖墙|1", "沥青|2", "草地|3", "木|4"}));
    this->ExpectPicturesOnePerItem();
}

TYPED_TEST(MaterialListAccess, ReloadHandsBackTheHostsLibraryOrNoneWhenTheHostRefuses)
{
    const std::vector<std::string> all{"砖墙|1", "沥青|2", "草地|3"};
    EXPECT_EQ(this->LibraryItems(), all);
    this->host.Fail("GetMaterialLibrary");
    this->List().Reload(this->library);
    EXPECT_TRUE(this->LibraryItems().empty());
    EXPECT_TRUE(this->Items().empty());
    this->ExpectPicturesOnePerItem();
    this->host.Heal("GetMaterialLibrary");
    this->List().Reload(this->library);
    EXPECT_EQ(this->LibraryItems(), all);
    EXPECT_EQ(this->Items(), all);
}

}  // namespace
