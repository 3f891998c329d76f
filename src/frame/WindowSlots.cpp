#include "frame/WindowSlots.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/ModuleDialog.h"

namespace {
struct Slot {
    WindowFactory factory = nullptr;
    // A window whose owner deletes it empties the slot instead of leaving a dangling pointer.
    QPointer<CModuleDialog> object;
};

Slot* Slots()
{
    // Never destroyed: the unload step still reads the slots after static objects are gone.
    static Slot* all = new Slot[kWindowSlotCount];
    return all;
}

Slot& At(WindowSlot slot) { return Slots()[static_cast<int>(slot)]; }
}  // namespace

WindowSlotRegistrar::WindowSlotRegistrar(WindowSlot slot, WindowFactory factory) { At(slot).factory = factory; }

bool HasWindowFactory(WindowSlot slot) { return At(slot).factory != nullptr; }

WindowFactory GetWindowFactory(WindowSlot slot) { return At(slot).factory; }

CModuleDialog* SlotWindow(WindowSlot slot) { return At(slot).object.data(); }

CModuleDialog* SlotInstance(WindowSlot slot, bool close, bool peek, QWidget* parent)
{
    Slot& s = At(slot);
    if (peek) return s.object.data();
    if (close) {
        if (CModuleDialog* w = s.object.data()) {
            s.object = nullptr;
            w->hide();
            delete w;
        }
        return nullptr;
    }
    if (!s.object) {
        if (!s.factory) return nullptr;
        // The object is in its slot before its window is created, as the windows look each
        // other up while they open.
        s.object = s.factory();
        if (!s.object) return nullptr;
        s.object->Create(parent);
        if (!s.object) return nullptr;
    }
    s.object->show();
    s.object->raise();
    s.object->activateWindow();
    return s.object.data();
}

void DeleteAllSlotObjects()
{
    for (int i = 0; i < kWindowSlotCount; ++i) {
        Slot& s = Slots()[i];
        CModuleDialog* w = s.object.data();
        s.object = nullptr;
        // Widgets can only be deleted while the application object lives; at process exit the
        // application has already taken its windows down.
        if (w && QCoreApplication::instance()) delete w;
    }
}
