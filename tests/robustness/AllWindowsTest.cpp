// Every tool window opened with no host at all, then with a host that refuses everything, then
// closed by Init without a host: each shows what it can, nothing crashes, no dialog is left open.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include "frame/ModuleState.h"
#include "frame/SceneWatcher.h"
#include "frame/WindowSlots.h"
#include "platform/ModuleDialog.h"
#include "qorvexa/SceneCenter.h"
#include "support/ModalScript.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"

namespace {
const char* const kOperations[] = {
    "PollSceneChanges",     "IsSceneReady",           "CenterOnNode",       "GetNodeInfo",
    "ShowBoundingBox",      "GetMaterialLibrary",     "AddMaterial",        "UpdateMaterial",
    "LoadTextureImage",     "GetTextureFolder",       "AddScheme",          "RenameScheme",
    "DeleteScheme",         "GetUsedSchemeModels",    "AddSchemeModel",     "SetSchemeModelMaterial",
    "DeleteSchemeModel",    "GetTempImagePath",       "UpdateScene",        "GetWaterStyles",
    "GetWaterModels",       "SetWaterStyleParameter", "CommitWaterChanges", "AddWaterStyle",
    "RenameWaterStyle",     "DeleteWaterStyle",       "SetWaterModelStyle", "GetMaterialSchemes",
    "GetUsedMaterialNames", "DeleteMaterial",         "SetNodeHidden"};

void ShowAll(QWidget* parent)
{
    std::string unused;
    EXPECT_TRUE(QorVexaSceneCenter::ShowSceneCenter(parent, nullptr, unused));
    EXPECT_TRUE(QorVexaSceneCenter::ShowMaterialManager(parent, nullptr, unused));
    EXPECT_TRUE(QorVexaSceneCenter::ShowRenderStyleManager(parent, nullptr, unused));
    EXPECT_TRUE(QorVexaSceneCenter::ShowWaterAreaManager(parent, nullptr, unused));
    EXPECT_TRUE(QorVexaSceneCenter::ShowTextureTreeManager(parent, nullptr, unused));
}

const WindowSlot kManagers[] = {WindowSlot::SceneManager, WindowSlot::MaterialManager, WindowSlot::SchemeManager,
                                WindowSlot::WaterManager};
}  // namespace

TEST(AllWindows, A_ShowBeforeAnyInitOpensEveryManagerWithoutAHost)
{
    ModalScript script;  // anything modal that opens is recorded and closed
    QWidget parent;
    ShowAll(&parent);
    QTest::qWait(50);
    for (WindowSlot s : kManagers) {
        ASSERT_NE(SlotWindow(s), nullptr);
        EXPECT_TRUE(SlotWindow(s)->isVisible());
    }
    EXPECT_EQ(SlotWindow(WindowSlot::TextureTree), nullptr);
    EXPECT_EQ(script.unexpected, 0);
    EXPECT_TRUE(QorVexaSceneCenter::Init(nullptr, nullptr));
    for (WindowSlot s : kManagers) EXPECT_EQ(SlotWindow(s), nullptr);
}

TEST(AllWindows, B_AHostThatRefusesEverythingLeavesEveryWindowUsable)
{
    RecordingHost host;
    SceneHostScope hostScope;  // Init installs the host; it is taken away at the end
    for (const char* op : kOperations) host.Fail(op);
    ASSERT_TRUE(QorVexaSceneCenter::Init(&host, nullptr));
    ModalScript script;
    QWidget parent;
    ShowAll(&parent);
    host.Heal("IsSceneReady");
    host.Heal("PollSceneChanges");
    host.changed = true;
    SceneWatcherTick();  // a change reported with an empty scene
    QTest::qWait(50);
    for (WindowSlot s : kManagers) ASSERT_NE(SlotWindow(s), nullptr);
    // Closing each with its close box saves and hides it; the objects stay in their slots.
    for (WindowSlot s : kManagers) SlotWindow(s)->close();
    QTest::qWait(20);
    for (WindowSlot s : kManagers) {
        ASSERT_NE(SlotWindow(s), nullptr);
        EXPECT_FALSE(SlotWindow(s)->isVisible());
    }
    ShowAll(&parent);  // shown again, same objects
    for (WindowSlot s : kManagers) EXPECT_TRUE(SlotWindow(s)->isVisible());
    EXPECT_TRUE(QorVexaSceneCenter::Init(nullptr, nullptr));
    for (WindowSlot s : kManagers) EXPECT_EQ(SlotWindow(s), nullptr);
    // Scripted boxes (update questions on closing) were answered; nothing is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(AllWindows, C_AnEmptySceneAndEmptyListsEverywhere)
{
    RecordingHost host;        // answers true with nothing in it
    SceneHostScope hostScope;  // Init installs the host; it is taken away at the end
    ASSERT_TRUE(QorVexaSceneCenter::Init(&host, nullptr));
    ModalScript script;
    QWidget parent;
    ShowAll(&parent);
    host.changed = true;
    SceneWatcherTick();
    QTest::qWait(50);
    for (WindowSlot s : kManagers) EXPECT_TRUE(SlotWindow(s)->isVisible());
    EXPECT_TRUE(QorVexaSceneCenter::Init(nullptr, nullptr));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
