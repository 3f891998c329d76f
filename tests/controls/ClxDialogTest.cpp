/*
 * Tests how a dialog's controls follow a change of its size, first as plain arithmetic on numbers
 * and rectangles, then on a real dialog with three labels. The dialog tests share one template and
 * one set of rules, installed while the dialog initializes.
 */
#include <gtest/gtest.h>
#include <QLabel>

#include "controls/ClxDialog.h"

TEST(AnchorArithmetic, SharesTruncateTowardZero)
{
    // 33% of -150 is -49.5; rounding down would give -50 instead.
    EXPECT_EQ(AnchorShare(33, -150), -49);
    EXPECT_EQ(AnchorShare(33, 150), 49);
    EXPECT_EQ(AnchorShare(100, -7), -7);
    EXPECT_EQ(AnchorShare(0, 500), 0);
}

TEST(AnchorArithmetic, ModesMoveOrStretch)
{
    // With 50 percent of a change of 10 by 5, the shares are 5 and 2 (2.5 truncated). Mode 9 is
    // none of the known modes and leaves the rectangle as it was.
    const QRect r(10, 20, 30, 40);
    struct Case {
        int mode;
        QRect expected;
    } cases[] = {
        {MoveHorizontal, QRect(15, 20, 30, 40)},
        {MoveVertical, QRect(10, 22, 30, 40)},
        {MoveBoth, QRect(15, 22, 30, 40)},
        {StretchWidth, QRect(10, 20, 35, 40)},
        {StretchHeight, QRect(10, 20, 30, 42)},
        {StretchBoth, QRect(10, 20, 35, 42)},
        {9, r},
    };
    for (const Case& c : cases) EXPECT_EQ(ApplyAnchorRule(r, c.mode, 50, 10, 5), c.expected) << c.mode;
}

TEST(AnchorArithmetic, TrackRectStopsAtTheMinimumKeepingLeftAndTop)
{
    // Each dimension is raised on its own: here the width goes from 50 to 100 while the height of
    // 300 stays.
    EXPECT_EQ(ClampTrackRect(QRect(5, 6, 50, 300), QSize(100, 80)), QRect(5, 6, 100, 300));
    EXPECT_EQ(ClampTrackRect(QRect(5, 6, 150, 20), QSize(100, 80)), QRect(5, 6, 150, 80));
}

namespace {
const ControlTemplate kControls[] = {
    {101, ControlKind::Static, "a", 10, 10, 40, 10, StyleNone},
    {102, ControlKind::Static, "b", 10, 30, 40, 10, StyleNone},
    {103, ControlKind::Static, "c", 10, 50, 40, 10, StyleNone},
};
const DialogTemplate kTemplate = {900, "t", 200, 120, kControls, 3, 0};

class AnchoredDialog : public ClxDialog {
public:
    AnchoredDialog() : ClxDialog(kTemplate) {}

protected:
    bool OnInitDialog() override
    {
        ClxDialog::OnInitDialog();
        // Rule 999 names a control the template lacks and must do no harm to the others, and 101
        // is a percentage just above the full share.
        static const AnchorRule rules[] = {
            {101, StretchBoth, 100}, {999, MoveBoth, 100}, {102, MoveBoth, 101}, {103, MoveBoth, 50}};
        SetMinTrackSizeToClient();
        SetAnchorRules(rules, 4);
        return true;
    }
};
}  // namespace

TEST(ClxDialog, ResizingAppliesEachRuleToTheAccumulatedSizeChange)
{
    AnchoredDialog dlg;
    dlg.Create(nullptr);
    dlg.show();
    QWidget* a = dlg.Control(101);
    QWidget* b = dlg.Control(102);
    QWidget* c = dlg.Control(103);
    const QRect a0 = a->geometry(), b0 = b->geometry(), c0 = c->geometry();
    dlg.resize(dlg.size() + QSize(100, 50));
    EXPECT_EQ(a->geometry(), QRect(a0.topLeft(), a0.size() + QSize(100, 50)));
    EXPECT_EQ(b->geometry(), b0);  // percent 101: never moves
    EXPECT_EQ(c->geometry(), c0.translated(50, 25));
    // Counted from the built size the result is the same: 50% of 101 and 51 truncates to 50 and
    // 25.
    dlg.resize(dlg.size() + QSize(1, 1));  // 50% of 1 truncates to 0
    EXPECT_EQ(c->geometry(), c0.translated(50, 25));
    EXPECT_EQ(dlg.LastClientSize(), dlg.ClientArea()->size());
}

TEST(ClxDialog, CannotBeMadeSmallerThanItsBuiltSize)
{
    AnchoredDialog dlg;
    dlg.Create(nullptr);
    const QSize built = dlg.size();
    EXPECT_EQ(dlg.minimumSize(), built);
    // Far below the minimum in both directions, so width and height must both be held.
    dlg.resize(10, 10);
    EXPECT_EQ(dlg.size(), built);
}
