/*
 * Checks that a window's size survives closing and reopening through the settings, and that
 * windows are placed and limited sensibly. Loading comes before showing and saving after resizing;
 * the section name ties the two together. The stored numbers are outer sizes, while the widgets
 * are resized by client size.
 */
#include <gtest/gtest.h>
#include <QScreen>
#include <QWidget>

#include "frame/Settings.h"
#include "frame/WindowSize.h"
#include "support/TestSupport.h"

TEST(WindowSize, FirstOpeningStoresTheBuiltSizeAndLaterOpeningsRestoreIt)
{
    ResetSettingsFile();
    QWidget w;
    w.resize(300, 200);
    LoadWindowSize(&w, "SceneManager");
    // The outer size: the client size and the frame the window system adds.
    const QSize frame = w.frameGeometry().size() - w.size();
    EXPECT_EQ(ReadSetting("SceneManager", "DlgWidth", "", false), std::to_string(300 + frame.width()));
    EXPECT_EQ(ReadSetting("SceneManager", "DlgHeight", "", false), std::to_string(200 + frame.height()));
    EXPECT_EQ(w.size(), QSize(300, 200));

    w.resize(420, 260);
    SaveWindowSize(&w, "SceneManager");
    QWidget again;
    again.resize(300, 200);
    LoadWindowSize(&again, "SceneManager");
    EXPECT_EQ(again.size(), QSize(420, 260));
}

TEST(WindowSize, ClosingAndReopeningKeepsTheSameSize)
{
    ResetSettingsFile();
    QSize shown;
    for (int round = 0; round < 3; ++round) {
        QWidget w;
        w.resize(300, 200);
        LoadWindowSize(&w, "SceneManager");
        w.show();
        // The first round sets the reference. Later windows start at 300 x 200 again and must not
        // grow by the frame each time, as they would if an outer size were restored as a client
        // size.
        if (round == 0) shown = w.size();
        EXPECT_EQ(w.size(), shown) << round;
        SaveWindowSize(&w, "SceneManager");
    }
}

TEST(WindowSize, IsCentredOnItsOwner)
{
    QWidget owner;
    owner.setGeometry(100, 100, 400, 400);
    QWidget w(&owner, Qt::Dialog);
    w.resize(100, 50);
    CentreOnOwner(&w);
    EXPECT_EQ(w.frameGeometry().center(), owner.frameGeometry().center());
}

TEST(WindowSize, StoredSizeBeyondTheScreenIsClampedToItsAvailableArea)
{
    // One text overflows an int, one fits but is wider than a screen, and one is negative, so both
    // ends of the clamp are tried.
    for (const char* stored : {"99999999999999999999", "16777219", "-5"}) {
        ResetSettingsFile();
        WriteSetting("SceneManager", "DlgWidth", stored);
        WriteSetting("SceneManager", "DlgHeight", stored);
        QWidget w;
        w.resize(300, 200);
        LoadWindowSize(&w, "SceneManager");
        const QRect area = w.screen()->availableGeometry();
        EXPECT_LE(w.frameGeometry().width(), area.width()) << stored;
        EXPECT_LE(w.frameGeometry().height(), area.height()) << stored;
        EXPECT_GE(w.width(), 1);
        EXPECT_TRUE(area.contains(w.frameGeometry())) << stored;  // all of it on the screen
    }
}
