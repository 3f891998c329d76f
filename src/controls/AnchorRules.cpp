/*
 * Integer arithmetic on rectangles with no state of its own: a size change is scaled by a
 * percentage, then added to a control's position or size.
 */
#include "controls/AnchorRules.h"

int AnchorShare(unsigned percent, int delta)
{
    // Widened before multiplying: percent is unsigned, so in plain int arithmetic a delta of -150
    // would turn into a huge positive number.
    return static_cast<int>(static_cast<long long>(percent) * delta / 100);
}

QRect ApplyAnchorRule(const QRect& rect, int mode, unsigned percent, int dx, int dy)
{
    const int sx = AnchorShare(percent, dx), sy = AnchorShare(percent, dy);
    QRect r = rect;
    switch (mode) {
    case MoveHorizontal: r.translate(sx, 0); break;
    case MoveVertical: r.translate(0, sy); break;
    case MoveBoth: r.translate(sx, sy); break;
    case StretchWidth: r.setWidth(r.width() + sx); break;
    case StretchHeight: r.setHeight(r.height() + sy); break;
    case StretchBoth:
        r.setWidth(r.width() + sx);
        r.setHeight(r.height() + sy);
        break;
    default: break;  // re-applied unchanged
    }
    return r;
}

QRect ClampTrackRect(const QRect& proposed, const QSize& minimum)
{
    QRect r = proposed;
    if (r.width() <= minimum.width()) r.setWidth(minimum.width());
    if (r.height() <= minimum.height()) r.setHeight(minimum.height());
    return r;
}
