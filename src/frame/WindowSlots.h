// One slot per manager class, each owning at most one window object. Windows find each other
// only through these slots. A manager registers the factory of its class at load time.
#pragma once

class CModuleDialog;
class QWidget;

enum class WindowSlot { SceneManager, WaterManager, SchemeManager, MaterialManager, TextureTree };
constexpr int kWindowSlotCount = 5;

// Makes a new object (default constructor); the slot then creates its modeless window.
using WindowFactory = CModuleDialog* (*)();

struct WindowSlotRegistrar {
    WindowSlotRegistrar(WindowSlot slot, WindowFactory factory);
};

bool HasWindowFactory(WindowSlot slot);
// The factory registered for slot (null for none), so that it can be registered again later.
WindowFactory GetWindowFactory(WindowSlot slot);

// peek: return the slot's object (may be null). Else close: hide, destroy and delete the object,
// empty the slot, return null. Else: create the object once (with parent), show it, return it.
CModuleDialog* SlotInstance(WindowSlot slot, bool close, bool peek, QWidget* parent);
// The slot's object or null (peek).
CModuleDialog* SlotWindow(WindowSlot slot);

// The class-typed form of SlotInstance that each manager's static Instance uses.
template <class T>
T* TypedSlotInstance(WindowSlot slot, bool close, bool peek, QWidget* parent)
{
    return static_cast<T*>(SlotInstance(slot, close, peek, parent));
}

// Module unload: every object still in a slot is deleted.
void DeleteAllSlotObjects();
