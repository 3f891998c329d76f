// The state tree as a widget: pictures, clicks, the space bar, the hit test.
#include <gtest/gtest.h>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "controls/CStateTreeCtrl.h"
#include "controls/StateImages.h"
#include "support/TestSupport.h"

TEST(StateImages, AreDrawnPixelByPixel)
{
    // qRgb sets alpha to 255, so a pixel of the right colour that is not opaque fails as well.
    constexpr QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), grey = qRgb(0xE4, 0xE4, 0xE4),
                   red = qRgb(255, 0, 0);
    // Many rows sit on both sides of an edge, so a shift by one pixel fails. In picture 0, (1,1)
    // is white and (2,2) black, then (14,14) is black and (15,15) white: the square runs from 2 to
    // 14.
    struct Pixel {
        int image, x, y;
        QRgb colour;
    } pixels[] = {
        // 0: the black square alone
        {0, 1, 1, white},
        {0, 2, 2, black},
        {0, 8, 8, black},
        {0, 14, 14, black},
        {0, 15, 15, white},
        // 1: an empty box with a two-pixel frame
        {1, 2, 2, black},
        {1, 3, 3, black},
        {1, 4, 4, white},
        {1, 12, 12, white},
        {1, 13, 13, black},
        {1, 7, 9, white},
        // 2: the box with the check mark (three pixels tall at each of seven points)
        {2, 4, 4, white},
        {2, 5, 7, black},
        {2, 5, 9, black},
        {2, 5, 10, white},
        {2, 7, 11, black},
        {2, 11, 5, black},
        {2, 11, 8, white},
        {2, 12, 5, white},
        // 3: grey box with the check mark
        {3, 4, 4, grey},
        {3, 12, 12, grey},
        {3, 6, 8, black},
        {3, 13, 13, black},
        // 4: red disc with a white dot, no square
        {4, 2, 2, white},
        {4, 5, 2, red},
        {4, 11, 2, red},
        {4, 12, 2, white},
        {4, 2, 5, red},
        {4, 14, 7, red},
        {4, 15, 7, white},
        {4, 8, 4, white},
        {4, 7, 4, red},
        {4, 7, 5, white},
        {4, 10, 6, white},
        {4, 11, 6, red},
        {4, 9, 7, white},
        {4, 10, 7, red},
        {4, 5, 13, red},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(DrawStateImage(p.image).pixel(p.x, p.y), p.colour)
            << "image " << p.image << " at " << p.x << "," << p.y;
    EXPECT_EQ(DrawStateImage(5), DrawStateImage(1));
}

// The drawn pictures have opaque white; in the tree's own list the same white must have alpha 0,
// while black stays fully opaque.
TEST(StateImages, WhiteShowsTransparentInTheTree)
{
    CStateTreeCtrl tree;
    ASSERT_EQ(tree.StateImages().Count(), 6);
    const QImage checked = tree.StateImages().Pixmap(StateChecked).toImage();
    EXPECT_EQ(qAlpha(checked.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(checked.pixel(4, 4)), 0);  // the box's white inside too
    EXPECT_EQ(checked.pixel(5, 7), qRgb(0, 0, 0));
}

namespace {
// A tree of plain nodes with Latin labels, all with picture 0.
class PlainTreeModel : public CStateTreeModel {
public:
    // Nodes name each other by position in the vector below, so numbers stay valid as nodes are
    // added, while references into it may not.
    struct Node {
        std::string label;
        std::vector<int> children;
    };
    std::vector<Node> nodes;
    std::vector<int> top;

    // Appends the node under parent and returns its number. It emits nothing, so views learn of
    // new nodes through ShapeChanged, which Reset calls.
    int Add(int parent, std::string label)
    {
        nodes.push_back(Node{std::move(label), {}});
        // The parent's list is looked up after the push_back, because growing the vector can move
        // every node.
        const int n = static_cast<int>(nodes.size()) - 1;
        (parent == kTop ? top : nodes[static_cast<size_t>(parent)].children).push_back(n);
        return n;
    }
    int NodeCount() const override { return static_cast<int>(nodes.size()); }
    int ChildCount(int node) const override { return static_cast<int>(List(node).size()); }
    int Child(int node, int row) const override { return List(node)[static_cast<size_t>(row)]; }
    QString Label(int node) const override
    {
        return QString::fromLatin1(nodes[static_cast<size_t>(node)].label.c_str());
    }
    int Picture(int) const override { return 0; }
    void SetLabel(int node, const QString& label) override
    {
        nodes[static_cast<size_t>(node)].label = label.toStdString();
    }

private:
    // kTop stands for the invisible top and is no position in nodes, so it has to be tested before
    // node is used as an index.
    const std::vector<int>& List(int node) const
    {
        return node == kTop ? top : nodes[static_cast<size_t>(node)].children;
    }
};

class StateTreeWidget : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pixels are left unset: the tests use the picture's place in the row and its
        // presence, not its colours.
        pictures.Add(QImage(16, 16, QImage::Format_RGB32));
        tree.SetPictureList(&pictures);
        tree.resize(400, 300);
        const int r = model.Add(CStateTreeModel::kTop, "root");
        model.Add(r, "a");
        model.Add(r, "b");
        Reset();
        tree.show();
        // Lets the shown window finish its layout before a test asks for rectangles or sends
        // clicks.
        QApplication::processEvents();
    }
    // Shows the model's nodes anew, all checked, the root expanded.
    void Reset()
    {
        tree.SetStateModel(&model);
        model.ShapeChanged(StateChecked);
        // A QModelIndex must not be kept across a change of the model's shape, so all three are
        // taken again after ShapeChanged. Code that calls Reset must likewise fetch its own
        // indexes afterwards.
        root = model.index(0, 0);
        a = model.index(0, 0, root);
        b = model.index(1, 0, root);
        tree.setExpanded(root, true);
    }
    // Writes the state straight into the model, past the tree's toggling, so a test can start from
    // Locked or Fixed.
    void SetStateQuiet(const QModelIndex& item, int state)
    {
        model.SetStateQuiet(CStateTreeModel::NodeOf(item), state);
    }
    // Both points are in viewport coordinates, which is why the clicks go to tree.viewport() and
    // not to the tree itself.
    QPoint StatePoint(const QModelIndex& item) { return tree.StateImageRect(item).center(); }
    QPoint LabelPoint(const QModelIndex& item) { return tree.LabelRect(item).center(); }

    // The tree is given pointers to the pictures and the model. Members are destroyed in reverse
    // order, so declaring those two first keeps them alive until the tree is gone.
    CImageList pictures;
    PlainTreeModel model;
    CStateTreeCtrl tree;
    QModelIndex root, a, b;
};
}  // namespace

TEST_F(StateTreeWidget, ItemRolesFollowTheConventions)
{
    EXPECT_EQ(a.data(kStateRole).toInt(), StateChecked);
    EXPECT_EQ(a.data(kPictureRole).toInt(), 0);
    EXPECT_FALSE(a.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(a.data().toString(), QStringLiteral("a"));
    EXPECT_EQ(a.parent(), root);
    EXPECT_EQ(model.rowCount(root), 2);
    CStateTreeCtrl::SetCheck(a, false);  // the ordinary setter does not propagate
    EXPECT_EQ(CStateTreeCtrl::StateOf(a), StateUnchecked);
    // The root stays Checked above an unchecked child; a click on the box, tested below, is what
    // makes it partly checked.
    EXPECT_EQ(CStateTreeCtrl::StateOf(root), StateChecked);
}

TEST_F(StateTreeWidget, HitTestTellsTheParts)
{
    StateTreeHit hit;
    EXPECT_EQ(tree.HitTest(StatePoint(a), &hit), a);
    EXPECT_EQ(hit, StateTreeHit::StateImage);
    EXPECT_EQ(tree.HitTest(tree.PictureRect(a).center(), &hit), a);
    EXPECT_EQ(hit, StateTreeHit::Picture);
    EXPECT_EQ(tree.HitTest(LabelPoint(a), &hit), a);
    EXPECT_EQ(hit, StateTreeHit::Label);
    // Forty pixels past the label is still on the row of a, so the item is returned and just the
    // part differs. The same holds for x = 2, left of the check box.
    EXPECT_EQ(tree.HitTest(QPoint(tree.LabelRect(a).right() + 40, LabelPoint(a).y()), &hit), a);
    EXPECT_EQ(hit, StateTreeHit::Right);
    EXPECT_EQ(tree.HitTest(QPoint(2, LabelPoint(a).y()), &hit), a);
    EXPECT_EQ(hit, StateTreeHit::Indent);
    // Three rows do not reach y = 290 in a tree 300 pixels high. A miss gives an invalid index and
    // still writes the part.
    EXPECT_FALSE(tree.HitTest(QPoint(10, 290), &hit).isValid());
    EXPECT_EQ(hit, StateTreeHit::Nowhere);
    // The parts lie left to right: check box, picture, label.
    EXPECT_LE(tree.StateImageRect(a).right(), tree.PictureRect(a).left());
    EXPECT_LE(tree.PictureRect(a).right(), tree.LabelRect(a).left());
}

TEST_F(StateTreeWidget, ClickOnTheBoxTogglesPropagatesAndTellsTheOwner)
{
    QSignalSpy changed(&tree, &CStateTreeCtrl::StateTreeCheckChanged);
    QSignalSpy clicked(&tree, &CStateTreeCtrl::StateTreeClicked);
    // Unchecking one of two children leaves the root partly checked. The owner gets one change
    // signal, with the clicked item and its new state as 0 or 1, and none for the root.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, StatePoint(a));
    EXPECT_EQ(CStateTreeCtrl::StateOf(a), StateUnchecked);
    EXPECT_EQ(CStateTreeCtrl::StateOf(root), StatePartlyChecked);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>(), a);
    EXPECT_EQ(changed[0][1].toInt(), 0);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(tree.SelectedItem().isValid());  // the box does not select

    // The second click checks a again; with both children checked the root returns to Checked.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, StatePoint(a));
    EXPECT_EQ(CStateTreeCtrl::StateOf(root), StateChecked);
    EXPECT_EQ(changed[1][1].toInt(), 1);
}

// The label is the counterpart of the box: a click there selects the item and leaves its check
// state alone.
TEST_F(StateTreeWidget, ClickOnTheLabelOnlySaysClicked)
{
    QSignalSpy changed(&tree, &CStateTreeCtrl::StateTreeCheckChanged);
    QSignalSpy clicked(&tree, &CStateTreeCtrl::StateTreeClicked);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, LabelPoint(b));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(tree.SelectedItem(), b);
    EXPECT_EQ(CStateTreeCtrl::StateOf(b), StateChecked);
}

// Neither signal may come, not even the plain click, so an owner cannot take a click on such a box
// for a change.
TEST_F(StateTreeWidget, LockedAndFixedBoxesIgnoreClicksSilently)
{
    QSignalSpy changed(&tree, &CStateTreeCtrl::StateTreeCheckChanged);
    QSignalSpy clicked(&tree, &CStateTreeCtrl::StateTreeClicked);
    SetStateQuiet(a, StateLocked);
    SetStateQuiet(b, StateFixed);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, StatePoint(a));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, StatePoint(b));
    EXPECT_EQ(CStateTreeCtrl::StateOf(a), StateLocked);
    EXPECT_EQ(CStateTreeCtrl::StateOf(b), StateFixed);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(clicked.count(), 0);
}

// The key works on the selected item and spreads down like a click on the box, but sends no change
// signal. An owner that relies on that signal does not hear of it.
TEST_F(StateTreeWidget, SpaceTogglesTheSelectedItemWithoutTellingTheOwner)
{
    QSignalSpy changed(&tree, &CStateTreeCtrl::StateTreeCheckChanged);
    tree.SelectItem(root);
    tree.setFocus();
    QTest::keyClick(&tree, Qt::Key_Space);
    EXPECT_EQ(CStateTreeCtrl::StateOf(root), StateUnchecked);
    EXPECT_EQ(CStateTreeCtrl::StateOf(a), StateUnchecked);
    EXPECT_EQ(CStateTreeCtrl::StateOf(b), StateUnchecked);
    EXPECT_EQ(changed.count(), 0);
    // Unlike a click, the space bar turns a Fixed item into Unchecked.
    SetStateQuiet(b, StateFixed);
    tree.SelectItem(b);
    QTest::keyClick(&tree, Qt::Key_Space);
    EXPECT_EQ(CStateTreeCtrl::StateOf(b), StateUnchecked);
}

TEST_F(StateTreeWidget, RightClickDoesNotSelectAndTellsWhere)
{
    QSignalSpy right(&tree, &CStateTreeCtrl::StateTreeRightClicked);
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, LabelPoint(b));
    EXPECT_FALSE(tree.SelectedItem().isValid());
    ASSERT_EQ(right.count(), 1);
    // The signal carries the position as clicked, in viewport coordinates; a receiver that opens a
    // menu there must map it to the screen itself.
    EXPECT_EQ(right[0][0].toPoint(), LabelPoint(b));
}

TEST_F(StateTreeWidget, ALargeSubtreeChangesInOnePass)
{
    // Unchecking a parent of many children must not cost a model signal per child.
    const int parent = CStateTreeModel::NodeOf(b);
    // The node number is taken before the loop because it survives both the additions and Reset,
    // while the index b is replaced by Reset.
    for (int i = 0; i < 50000; ++i) model.Add(parent, std::to_string(i));
    Reset();
    // Showing 50000 new rows costs time of its own; it is spent here so that the timer measures
    // the state change.
    QApplication::processEvents();
    const QModelIndex last = model.index(49999, 0, b);
    QElapsedTimer timer;
    timer.start();
    tree.SetCheckState(b, false);
    // The limit is in milliseconds and wide on purpose: it is there to catch work repeated per
    // child, not small differences in speed.
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(CStateTreeCtrl::StateOf(last), StateUnchecked);
    // The other child, a, is still checked, so the root ends partly checked.
    EXPECT_EQ(CStateTreeCtrl::StateOf(root), StatePartlyChecked);
}

TEST_F(StateTreeWidget, TheColumnIsAsWideAsATreeMeasuringAfreshWouldMakeIt)
{
    // The width a tree that never measured anything gives to the same items.
    auto freshWidth = [&] {
        // The fresh tree gets its own copy of the nodes, and the same pictures, font, size and
        // expansion. Any difference in width then comes from what the tested tree remembers of
        // earlier measurements.
        PlainTreeModel copy;
        copy.nodes = model.nodes;
        copy.top = model.top;
        CStateTreeCtrl fresh;
        fresh.SetPictureList(&pictures);
        fresh.setFont(tree.font());
        fresh.SetStateModel(&copy);
        copy.ShapeChanged(StateChecked);
        fresh.setExpanded(copy.index(0, 0), true);
        fresh.resize(tree.size());
        // The width is read after showing the tree and running the event loop, as SetUp does for
        // the tested tree, so both have been laid out.
        fresh.show();
        QApplication::processEvents();
        const int width = fresh.columnWidth(0);
        fresh.SetStateModel(nullptr);
        return width;
    };
    // Changes a label through the model and tells the tree, then runs pending events so that the
    // new width is in place when it is read.
    auto change = [&](const QModelIndex& item, const char* label) {
        model.setData(item, QString::fromLatin1(label));
        tree.ItemsChanged();
        QApplication::processEvents();
    };
    const int first = tree.columnWidth(0);
    EXPECT_EQ(first, freshWidth());

    change(a, "a label much longer than the others");
    const int longer = tree.columnWidth(0);
    EXPECT_GT(longer, first);
    EXPECT_EQ(longer, freshWidth());

    // A new font makes every earlier measurement stale although no label changed.
    QFont bigger = tree.font();
    bigger.setPointSize(bigger.pointSize() * 2);
    tree.setFont(bigger);
    QApplication::processEvents();
    EXPECT_GT(tree.columnWidth(0), longer);
    EXPECT_EQ(tree.columnWidth(0), freshWidth());

    // Shrinking is the harder case: the widest label is gone, so a tree that merely kept the
    // largest width seen would stay too wide.
    change(a, "a");
    EXPECT_EQ(tree.columnWidth(0), freshWidth());
}

TEST_F(StateTreeWidget, AtAPixelRatioOfTwoTheBoxesAreDrawnFinerThanDoubled)
{
    // StateImageRect counts from the viewport, but render draws the whole widget with its frame,
    // so the corner is mapped to the tree first.
    const QRect box(tree.viewport()->mapTo(&tree, tree.StateImageRect(root).topLeft()), QSize(16, 16));
    for (qreal ratio : {1.0, 2.0}) {
        // The image has ratio times the pixels in each direction: 400 by 300 becomes 800 by 600 at
        // ratio 2, for the same logical size.
        QImage shot(tree.size() * ratio, QImage::Format_ARGB32);
        shot.setDevicePixelRatio(ratio);
        shot.fill(Qt::white);
        tree.render(&shot);
        // With the ratio back at 1, the piece cut out below is a plain picture in its own pixels:
        // 16 by 16 at first, 32 by 32 at ratio 2.
        shot.setDevicePixelRatio(1.0);
        const QImage drawn = shot.copy(QRect(box.topLeft() * ratio, box.size() * ratio));
        // Image comparison also compares formats, hence the conversion from ARGB32 before the test
        // against the drawn picture.
        if (ratio == 1.0) {
            // The 1x box is the 1x picture, its white showing the white beneath.
            EXPECT_EQ(drawn.convertToFormat(QImage::Format_RGB32), DrawStateImage(StateChecked));
        } else {
            EXPECT_TRUE(FinerThanDoubled(drawn));
            EXPECT_EQ(drawn.pixelColor(4, 4), QColor(Qt::black));  // the frame's corner
            // Half of (16,10) is (8,5) in the 1x picture: inside the box, above the check mark.
            EXPECT_EQ(drawn.pixelColor(16, 10), QColor(Qt::white));
        }
    }
}
