// The plain-record tree the command tests use and the adapter on the window's tree answer the
// command logic alike: each case runs over both.
#include <gtest/gtest.h>

#include "scheme/SchemeFakes.h"
#include "scheme/SchemeTreeAdapter.h"
#include "scheme/SchemeTreeWidget.h"

namespace {

struct FakeSide {
    ISchemeTree& Tree() { return tree; }
    FakeSchemeTree tree;
};

// The adapter is built on the widget's address, so widget is declared first: members are
// constructed in declaration order and destroyed in reverse, which keeps the widget alive as long
// as its adapter.
struct WidgetSide {
    ISchemeTree& Tree() { return adapter; }
    CSchemeTreeWidget widget;
    SchemeTreeAdapter adapter{&widget};
};

template <class Side>
class SchemeTreeAccess : public ::testing::Test {
protected:
    // "scheme" and "  model type" lines as the logic reads them: label|name|data.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> out;
        for (SchemeItem s : tree.TopLevelItems()) {
            out.push_back(Line(s));
            for (SchemeItem m : tree.Children(s)) out.push_back("  " + Line(m));
        }
        return out;
    }
    // A scheme appended as "B" reads "B|B|0". A model type can differ in all three fields, as in
    // "路面[名字：沥青]|路面|7".
    std::string Line(SchemeItem i)
    {
        return tree.Label(i) + "|" + tree.Name(i) + "|" + std::to_string(tree.Data(i));
    }

    Side side;
    // Bound to the tree inside side, so it has to stay declared after side.
    ISchemeTree& tree = side.Tree();
};

using Sides = ::testing::Types<FakeSide, WidgetSide>;
TYPED_TEST_SUITE(SchemeTreeAccess, Sides);

TYPED_TEST(SchemeTreeAccess, AppendedItemsReadBackInOrderWithTheirParents)
{
    // The fixture is a template, so its members are reached through this-> in every typed case.
    ISchemeTree& t = this->tree;
    SchemeItem a = t.AppendScheme("方案A");
    SchemeItem m1 = t.AppendModelType(a, "路面[名字：沥青]", "路面", 7);
    SchemeItem m2 = t.AppendModelType(a, "桥", "桥", -1);
    SchemeItem b = t.AppendScheme("B");

    EXPECT_EQ(this->Lines(),
              (std::vector<std::string>{"方案A|方案A|0", "  路面[名字：沥青]|路面|7", "  桥|桥|-1", "B|B|0"}));
    EXPECT_EQ(t.Parent(m1), a);
    EXPECT_EQ(t.Parent(m2), a);
    // A scheme has no parent, and a null item is accepted too: it has neither parent nor children.
    EXPECT_EQ(t.Parent(a), nullptr);
    EXPECT_EQ(t.Parent(nullptr), nullptr);
    EXPECT_TRUE(t.Children(b).empty());
    EXPECT_TRUE(t.Children(nullptr).empty());
    // Appending alone selects nothing.
    EXPECT_EQ(t.Selected(), nullptr);
}

TYPED_TEST(SchemeTreeAccess, LabelNameAndDataChangeApart)
{
    ISchemeTree& t = this->tree;
    SchemeItem a = t.AppendScheme("A");
    SchemeItem m = t.AppendModelType(a, "m", "m", 1);
    t.SetLabel(m, "m[名字：砖墙]");
    t.SetData(m, 42);
    // Name and label get different values here, so a setter that wrote both would show up in the
    // line "A3|A2|0".
    t.SetName(a, "A2");
    t.SetLabel(a, "A3");
    EXPECT_EQ(this->Lines(), (std::vector<std::string>{"A3|A2|0", "  m[名字：砖墙]|m|42"}));
}

TYPED_TEST(SchemeTreeAccess, PopulateReplacesEveryItemAndSelectsNothing)
{
    ISchemeTree& t = this->tree;
    // Something is selected beforehand, so the null selection checked below comes from Populate
    // and not from a fresh tree.
    t.Select(t.AppendScheme("old"));
    // Each model type is given as name, label, data, while AppendModelType takes the label before
    // the name.
    t.Populate({{"S1", {{"a", "a[名字：x]", 3}, {"b", "b", -1}}}, {"S2", {}}});
    EXPECT_EQ(this->Lines(), (std::vector<std::string>{"S1|S1|0", "  a[名字：x]|a|3", "  b|b|-1", "S2|S2|0"}));
    EXPECT_EQ(t.Selected(), nullptr);

    t.Populate({});
    EXPECT_TRUE(t.TopLevelItems().empty());
}

TYPED_TEST(SchemeTreeAccess, SelectionFollowsSelectAndMovesOnlyWhenTold)
{
    ISchemeTree& t = this->tree;
    SchemeItem a = t.AppendScheme("A");
    SchemeItem m = t.AppendModelType(a, "m", "m", 0);
    SchemeItem b = t.AppendScheme("B");
    t.Select(m);
    EXPECT_EQ(t.Selected(), m);
    t.Select(b);
    EXPECT_EQ(t.Selected(), b);
    t.Select(a);
    EXPECT_EQ(t.Selected(), a);
}

// The view keeps one item selected: the next sibling, else the one before, else the parent.
TYPED_TEST(SchemeTreeAccess, DeletingTheSelectedItemSelectsItsNeighbour)
{
    ISchemeTree& t = this->tree;
    SchemeItem a = t.AppendScheme("A");
    SchemeItem m1 = t.AppendModelType(a, "m1", "m1", 0);
    SchemeItem m2 = t.AppendModelType(a, "m2", "m2", 0);
    SchemeItem m3 = t.AppendModelType(a, "m3", "m3", 0);
    SchemeItem b = t.AppendScheme("B");
    SchemeItem c = t.AppendScheme("C");

    t.Select(m1);
    t.DeleteItem(m1);
    // m1 was first, so the selection moves on to m2. m3 is last and falls back to m2, and m2, by
    // then an only child, falls back to its scheme a.
    EXPECT_EQ(t.Selected(), m2);
    t.Select(m3);
    t.DeleteItem(m3);
    EXPECT_EQ(t.Selected(), m2);
    t.DeleteItem(m2);
    EXPECT_EQ(t.Selected(), a);
    t.DeleteItem(a);
    EXPECT_EQ(t.Selected(), b);
    t.Select(c);
    t.DeleteItem(c);
    EXPECT_EQ(t.Selected(), b);
    t.DeleteItem(b);
    // The last scheme has neither sibling nor parent to hand the selection to.
    EXPECT_EQ(t.Selected(), nullptr);
    EXPECT_TRUE(t.TopLevelItems().empty());
}

TYPED_TEST(SchemeTreeAccess, DeletingTheSchemeOfTheSelectedModelTypeLeavesNothingSelected)
{
    ISchemeTree& t = this->tree;
    SchemeItem a = t.AppendScheme("A");
    SchemeItem m = t.AppendModelType(a, "m", "m", 0);
    t.AppendScheme("B");
    t.Select(m);
    t.DeleteItem(a);
    // The selected item goes along with its parent here, so the neighbour rule does not apply: B
    // is left but does not become selected.
    EXPECT_EQ(t.Selected(), nullptr);
    EXPECT_EQ(this->Lines(), (std::vector<std::string>{"B|B|0"}));
}

TYPED_TEST(SchemeTreeAccess, DeletingAnotherItemKeepsTheSelection)
{
    ISchemeTree& t = this->tree;
    SchemeItem a = t.AppendScheme("A");
    SchemeItem b = t.AppendScheme("B");
    t.Select(b);
    // Deleting a moves b from index 1 to 0; the selection has to stay with the item, not the
    // position.
    t.DeleteItem(a);
    EXPECT_EQ(t.Selected(), b);
}

TYPED_TEST(SchemeTreeAccess, ClearEmptiesTheTree)
{
    ISchemeTree& t = this->tree;
    SchemeItem a = t.AppendScheme("A");
    t.AppendModelType(a, "m", "m", 0);
    t.Select(a);
    t.Clear();
    EXPECT_TRUE(t.TopLevelItems().empty());
    EXPECT_EQ(t.Selected(), nullptr);
}

}  // namespace
