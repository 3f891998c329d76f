#include <QWidget>
#include <gtest/gtest.h>

#include "frame/Settings.h"
#include "frame/WindowSize.h"
#include "support/TestSupport.h"

TEST(WindowSize, FirstOpeningStoresTheBuiltSizeAndLaterOpeningsRestoreIt)
{
    ResetSettingsFile();
    QWidget w;
    w.resize(300, 200);
    LoadWindowSize(&w, "SceneManager");
    EXPECT_EQ(ReadSetting("SceneManager", "DlgWidth", "", false), "300");
    EXPECT_EQ(ReadSetting("SceneManager", "DlgHeight", "", false), "200");
    EXPECT_EQ(w.size(), QSize(300, 200));

    w.resize(420, 260);
    SaveWindowSize(&w, "SceneManager");
    QWidget again;
    again.resize(300, 200);
    LoadWindowSize(&again, "SceneManager");
    EXPECT_EQ(again.size(), QSize(420, 260));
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
