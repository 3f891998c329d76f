// A host quits with QApplication::quit() while tool windows are open. Qt closes every top-level
// window first, and one close refused keeps the event loop running: the host would hang.
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <vector>

#include "frame/WindowSlots.h"
#include "platform/MessageBox.h"
#include "platform/ModuleDialog.h"
#include "qorvexa/SceneCenter.h"
#include "support/RecordingHost.h"
#include "support/SceneHostScope.h"

namespace {
struct LoopEnd {
    int code = -1;
    qint64 ms = 0;
    bool watchdog = false;  // the loop had to be ended without quit
};

// Runs the host's event loop; inside it, `opened` opens what the case needs and quit() is asked
// once that is on screen. A watchdog ends a loop that quit could not end.
LoopEnd RunHostLoopAndQuit(const std::function<void()>& opened)
{
    LoopEnd end;
    QElapsedTimer clock;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&end] {
        end.watchdog = true;
        QCoreApplication::exit(99);
    });
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(30, [&clock] {
            clock.start();
            QCoreApplication::quit();
        });
        watchdog.start(3000);
        opened();  // may run a modal box: quit is then asked from inside its loop
    });
    end.code = QApplication::exec();
    end.ms = clock.isValid() ? clock.elapsed() : -1;
    return end;
}

using Shows = std::vector<bool (*)(QWidget*, void*, std::string&)>;

const struct QuitCase {
    const char* name;
    Shows shows;
    bool modalBox;  // a message box of the module runs when quit is asked
} kQuitCases[] = {
    {"scene manager", {&QorVexaSceneCenter::ShowSceneCenter}, false},
    {"material manager", {&QorVexaSceneCenter::ShowMaterialManager}, false},
    {"scheme manager", {&QorVexaSceneCenter::ShowRenderStyleManager}, false},
    {"water manager", {&QorVexaSceneCenter::ShowWaterAreaManager}, false},
    {"all four",
     {&QorVexaSceneCenter::ShowSceneCenter, &QorVexaSceneCenter::ShowMaterialManager,
      &QorVexaSceneCenter::ShowRenderStyleManager, &QorVexaSceneCenter::ShowWaterAreaManager},
     false},
    {"all four and a message box",
     {&QorVexaSceneCenter::ShowSceneCenter, &QorVexaSceneCenter::ShowMaterialManager,
      &QorVexaSceneCenter::ShowRenderStyleManager, &QorVexaSceneCenter::ShowWaterAreaManager},
     true},
};

const WindowSlot kManagers[] = {WindowSlot::SceneManager, WindowSlot::MaterialManager, WindowSlot::SchemeManager,
                                WindowSlot::WaterManager};
}  // namespace

TEST(HostQuit, QuitEndsTheEventLoopWithToolWindowsOpenAndInitWithoutHostIsCleanAfter)
{
    for (const QuitCase& c : kQuitCases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        SceneHostScope hostScope;
        ASSERT_TRUE(QorVexaSceneCenter::Init(&host, nullptr));
        QWidget hostWindow;
        hostWindow.show();
        int boxResult = -1;
        const LoopEnd end = RunHostLoopAndQuit([&] {
            std::string unused;
            for (auto show : c.shows) EXPECT_TRUE(show(&hostWindow, nullptr, unused));
            if (c.modalBox)
                boxResult = ShowMessageBox(SlotWindow(WindowSlot::SceneManager), "是否继续？",
                                           MessageCaption::Application, MessageButtons::OkCancel);
        });
        EXPECT_FALSE(end.watchdog);
        EXPECT_EQ(end.code, 0);
        EXPECT_GE(end.ms, 0);
        EXPECT_LT(end.ms, 1000);
        if (c.modalBox) {
            EXPECT_EQ(boxResult, IDCANCEL);  // the question ends as a cancel
        }
        // Closed by the quit, not destroyed: each window object waits in its slot.
        for (WindowSlot s : kManagers) {
            if (CModuleDialog* w = SlotWindow(s)) {
                EXPECT_FALSE(w->isVisible());
            }
        }
        EXPECT_TRUE(QorVexaSceneCenter::Init(nullptr, nullptr));
        for (WindowSlot s : kManagers) EXPECT_EQ(SlotWindow(s), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}
