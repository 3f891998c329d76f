/*
 * Asks HitItemContent for points inside and outside the content of one shown tree item and expects
 * the item's index or an invalid one.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QTreeWidget>

#include "platform/ItemHitTest.h"

TEST(ItemHitTest, OnlyThePictureAndLabelOfAnItemCount)
{
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.resize(400, 200);
    auto* item = new QTreeWidgetItem(QStringList{QStringLiteral("label")});
    tree.addTopLevelItem(item);
    tree.show();
    // Runs the pending show and layout events first, since visualItemRect reads the laid-out
    // geometry.
    QApplication::processEvents();
    const QRect row = tree.visualItemRect(item);
    EXPECT_EQ(HitItemContent(&tree, QPoint(row.left() + 3, row.center().y())), tree.indexFromItem(item));
    EXPECT_FALSE(HitItemContent(&tree, QPoint(row.right() - 3, row.center().y())).isValid());  // rest of the row
    EXPECT_FALSE(HitItemContent(&tree, QPoint(row.left() + 3, row.bottom() + 40)).isValid());  // below the items
    EXPECT_FALSE(HitItemContent(nullptr, QPoint()).isValid());
}
