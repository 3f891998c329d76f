// The arithmetic of the resizable dialog: anchor rules and the minimum track size.
#pragma once

#include <QRect>
#include <QSize>

enum AnchorMode {
    MoveHorizontal = 0,
    MoveVertical = 1,
    MoveBoth = 2,
    StretchWidth = 3,
    StretchHeight = 4,
    StretchBoth = 5,
};

struct AnchorRule {
    int controlId;
    int mode;
    unsigned percent;  // share of the size change, 0-100; a larger value makes the rule inactive
};

// percent x delta / 100 in integers, truncating toward zero (-150 x 33 / 100 is -49).
int AnchorShare(unsigned percent, int delta);
// The control rectangle after a client size change of dx, dy under one rule.
QRect ApplyAnchorRule(const QRect& rect, int mode, unsigned percent, int dx, int dy);
// The proposed window rectangle while dragging, kept at least minimum; left and top never move.
QRect ClampTrackRect(const QRect& proposed, const QSize& minimum);
