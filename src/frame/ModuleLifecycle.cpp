// Load and unload of the module.
// The module's pictures (res/*.qrc) register themselves when the library loads, through the
// initialisers the resource compiler puts into the library.
#include <QCoreApplication>

#include "frame/ModuleHistory.h"
#include "frame/SceneWatcher.h"
#include "frame/SiblingAdapter.h"
#include "frame/WindowSlots.h"

// Before the code goes away: close the scene manager, delete what the slots and the history still hold, stop the
// watcher's timer and release the snapshot, so nothing calls into unloaded code.
__attribute__((destructor)) static void OnModuleDetach()
{
    if (SlotWindow(WindowSlot::SceneManager) && QCoreApplication::instance())
        SlotInstance(WindowSlot::SceneManager, true, false, nullptr);
    DeleteAllSlotObjects();
    DestroyModuleHistory();
    StopSceneWatcher();
    DestroyBlockLibAdapter();
}
