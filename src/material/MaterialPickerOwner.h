// The material manager as a picker: which windows open it as their picker (recognised by class),
// what the opener hands over, what it gets back, and the title the picker then shows.
#pragma once

#include <string>

class QObject;
class QWidget;

enum class PickerOwnerKind { None, SceneManager, SchemeManager };

// Built by the opener from its own state before the picker opens.
struct MaterialPickRequest {
    PickerOwnerKind kind = PickerOwnerKind::None;  // None: the window is the modeless manager
    bool ownerIsSchemePicker = false;              // a scheme manager itself running as the scene's picker
    int preselectId = -1;                          // the material to select once the list is built
};

// What the picker leaves behind when its modal run ends.
struct MaterialPickResult {
    int pickedId = -1;    // the material chosen, -1 for none
    int fallbackId = -1;  // the library's first material when left without exactly one selection
};

// The owner's class decides: CDlgSceneManager or CDlgRenderStyleManager (or a subclass).
PickerOwnerKind PickerOwnerKindOf(const QObject* owner);

// The request of an opener: its kind by its class, and the values it hands over.
MaterialPickRequest MakePickRequest(const QObject* owner, int preselectId, bool ownerIsSchemePicker = false);

// Runs the material manager modally as owner's picker (with this module's resources current).
MaterialPickResult RunMaterialPicker(QWidget* owner, const MaterialPickRequest& request);

// The picker's title from the current (resource) title.
std::string PickerTitle(const MaterialPickRequest& request, const std::string& currentTitle);
