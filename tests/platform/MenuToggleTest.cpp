/*
 * Builds a menu bar with one checkable entry and triggers it twice, so the mark goes on and off
 * again along with the value ToggleMenuCheck returns.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QMenuBar>
#include <QWidget>

#include "platform/MenuTable.h"

namespace {
const MenuEntry kEntries[] = {{"设置", 32819, "显示配材方案后缀", true}};
const MenuTemplate kMenu = {10001, kEntries, 1};
}  // namespace

// A triggered entry's command does the flip itself (ToggleMenuCheck), exactly once.
TEST(MenuTable, TriggeringACheckableEntryLeavesTheFlipToItsCommand)
{
    QWidget owner;
    BuildMenuBar(kMenu, &owner);
    QAction* a = FindMenuAction(&owner, 32819);
    ASSERT_NE(a, nullptr);
    bool flag = false;
    QObject::connect(a, &QAction::triggered, &owner, [&] {
        // Had Qt flipped the mark already, ToggleMenuCheck would flip it back and flag would end
        // false.
        EXPECT_EQ(a->isChecked(), flag) << "the mark must still be the old one when the command runs";
        flag = ToggleMenuCheck(&owner, 32819);
    });
    a->trigger();
    EXPECT_TRUE(flag);
    EXPECT_TRUE(a->isChecked());
    a->trigger();
    EXPECT_FALSE(flag);
    EXPECT_FALSE(a->isChecked());
}
