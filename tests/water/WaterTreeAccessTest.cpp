// The plain-record tree the command tests use and the adapter on the window's tree answer the
// command logic alike: each case runs over both, on the tree a rebuild of the same scene makes.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>

#include "WaterFakes.h"
#include "WaterResources.h"
#include "WaterWindowFixture.h"
#include "platform/MenuTable.h"
#include "support/TestSupport.h"
#include "water/CWaterTree.h"
#include "water/WaterTreeAdapter.h"
#include "water/WaterTreeLabels.h"

namespace {

// Checks two implementations of IWaterTree against one set of typed tests, which know them only
// through a side's Rebuild, Tree, Find and Settle. The fixture opens the real window for both
// sides and rebuilds once before each test; the fake side fetches from the same host and reads the
// window's menu entry to pick the same mode. Item handles last until the next rebuild, so the
// tests look items up by label again after it.
bool ShowsModels(CDlgWaterAreaManager* dlg) { return FindMenuAction(dlg, ID_WATER_SHOW_MODELS)->isChecked(); }

// The fake built as the command tests build it, from the model the window would fetch.
struct FakeSide {
    void Rebuild(CDlgWaterAreaManager* dlg, QTreeWidget*)
    {
        model.FetchFromHost();
        fake.Populate(model, ShowsModels(dlg));
    }
    IWaterTree& Tree() { return fake; }
    WaterItem Find(const std::string& label) const { return FakeWaterTree::I(fake.Find(label)); }
    // The fake has no event loop, so its editor is closed by hand to release the waiting work.
    void Settle() { fake.CloseEditor(); }

    WaterAreaModel model;
    FakeWaterTree fake;
};

struct WidgetSide {
    void Rebuild(CDlgWaterAreaManager* dlg, QTreeWidget* tree)
    {
        // The window exists only after the base SetUp, later than this object, so the adapter is
        // made at the first rebuild. Later rebuilds keep it, so that references it handed out can
        // be asked again afterwards. The cast requires the window's tree to be a CWaterTree.
        if (!adapter) {
            widget = tree;
            adapter = std::make_unique<WaterTreeAdapter>(*static_cast<CWaterTree*>(tree), dlg);
        }
        dlg->RebuildTree();
    }
    IWaterTree& Tree() { return *adapter; }
    WaterItem Find(const std::string& label) const { return WaterTreeAdapter::HandleOf(FindItem(widget, label)); }
    // Here the postponed work is run by the event loop.
    void Settle() { QCoreApplication::processEvents(); }

    QTreeWidget* widget = nullptr;
    std::unique_ptr<WaterTreeAdapter> adapter;
};

template <class Side>
class WaterTreeAccess : public WaterManagerTest {
protected:
    void SetUp() override
    {
        // The base opens the window and sets dlg and tree, which Rebuild needs.
        WaterManagerTest::SetUp();
        Rebuild();
    }
    void Rebuild() { side.Rebuild(dlg, tree); }
    WaterItem At(const std::string& label)
    {
        WaterItem item = side.Find(label);
        // An ASSERT can't be used in a function that returns a value, so a missing item is
        // reported here and the caller has to stop on null.
        EXPECT_NE(item, nullptr) << label;
        return item;
    }

    Side side;
};

using Sides = ::testing::Types<FakeSide, WidgetSide>;
TYPED_TEST_SUITE(WaterTreeAccess, Sides);

TYPED_TEST(WaterTreeAccess, EveryItemReadsItsKindLabelParentAndChildren)
{
    for (bool showModels : {false, true}) {
        // The second pass switches the window's entry; the fake follows at the rebuild on the next
        // line.
        if (showModels) this->RunMenu(ID_WATER_SHOW_MODELS);
        this->Rebuild();
        IWaterTree& t = this->side.Tree();
        struct Case {
            std::string label;
            int kind;
            std::string parent;  // "" for a root
            int children;
        };
        // With models shown, W2 is labelled W23 and has three children; without, it is W2 with
        // none. 空风格 looks the same in both modes.
        std::vector<Case> cases{
            {kWaterStylesRootLabel, StylesRoot, "", 4},
            {kWaterModelsRootLabel, ModelsRoot, "", 6},
            {showModels ? "W23" : "W2", StyleItem, kWaterStylesRootLabel, showModels ? 3 : 0},
            {"空风格", StyleItem, kWaterStylesRootLabel, 0},
        };
        if (showModels) cases.push_back({"b", ModelItem, "W23", 0});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label + (showModels ? " (models shown)" : ""));
            WaterItem item = this->At(c.label);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(t.Label(item), c.label);
            EXPECT_EQ(t.Kind(item), c.kind);
            EXPECT_EQ(t.ChildCount(item), c.children);
            WaterItem parent = t.Parent(item);
            // A root's parent is null, which is written as the empty text of the case.
            EXPECT_EQ(parent ? t.Label(parent) : std::string(), c.parent);
        }
        EXPECT_EQ(t.Kind(nullptr), -1);
        EXPECT_EQ(t.Parent(nullptr), nullptr);
    }
}

TYPED_TEST(WaterTreeAccess, SelectionFollowsSelectAndARebuildSelectsNothing)
{
    IWaterTree& t = this->side.Tree();
    EXPECT_EQ(t.Selected(), nullptr);
    WaterItem w2 = this->At("W2");
    t.Select(w2);
    EXPECT_EQ(t.Selected(), w2);
    WaterItem root = this->At(kWaterModelsRootLabel);
    t.Select(root);
    EXPECT_EQ(t.Selected(), root);
    this->Rebuild();
    EXPECT_EQ(t.Selected(), nullptr);
}

TYPED_TEST(WaterTreeAccess, ATrackedItemIsFoundUntilTheNextRebuild)
{
    IWaterTree& t = this->side.Tree();
    WaterItemRef ref = t.Track(this->At("浑水"));
    t.Select(this->At("W2"));
    EXPECT_EQ(ref(), this->At("浑水"));
    this->Rebuild();
    // A new 浑水 item exists by now, but the reference belongs to the old one and must answer null,
    // not a dangling handle or the namesake.
    EXPECT_EQ(ref(), nullptr);
}

TYPED_TEST(WaterTreeAccess, WorkAfterTheLabelEditorWaitsForItToClose)
{
    int runs = 0;
    // No editor is open here, and still the work must not run inside the call.
    this->side.Tree().AfterLabelEditor([&runs] { ++runs; });
    EXPECT_EQ(runs, 0);
    this->side.Settle();
    EXPECT_EQ(runs, 1);
}

}  // namespace
