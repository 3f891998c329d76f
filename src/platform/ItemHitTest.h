// Whether a point of an item view lies on an item's picture or label (not on the empty part of
// its row), as the platform's tree and list hit tests report.
#pragma once

#include <QModelIndex>
#include <QPoint>

class QAbstractItemView;

// The index whose picture or label lies under viewportPos (viewport coordinates); invalid when
// none does.
QModelIndex HitItemContent(const QAbstractItemView* view, const QPoint& viewportPos);
