#include "water/WaterLiveSlot.h"

#include <QCoreApplication>
#include <QPointer>

#include "water/CDlgObjectSetting_Water.h"

namespace {
// Its owner window may take it down with itself: the slot then reads empty.
QPointer<CDlgObjectSetting_Water>& Slot()
{
    static auto* slot = new QPointer<CDlgObjectSetting_Water>;  // read again at unload
    return *slot;
}
}  // namespace

CDlgObjectSetting_Water* LiveWaterWindow() { return Slot().data(); }

void SetLiveWaterWindow(CDlgObjectSetting_Water* window)
{
    if (Slot() && Slot() != window) CloseLiveWaterWindow();
    Slot() = window;
}

void CloseLiveWaterWindow()
{
    CDlgObjectSetting_Water* w = Slot().data();
    Slot() = nullptr;
    if (!w) return;
    w->hide();
    // Called from the window's own button handlers: delete it once they have returned.
    w->deleteLater();
}

bool LiveAdjustingStyleName(std::string* name)
{
    CDlgObjectSetting_Water* w = Slot().data();
    if (!w) return false;
    if (name) *name = w->m_strStyle;
    return true;
}

void BringLiveWaterWindowToFront()
{
    if (CDlgObjectSetting_Water* w = Slot().data()) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

// Module unload: the live window goes with the other windows still held.
__attribute__((destructor)) static void DeleteLiveWaterWindowAtUnload()
{
    CDlgObjectSetting_Water* w = Slot().data();
    Slot() = nullptr;
    if (w && QCoreApplication::instance()) delete w;
}
