// The material manager as a picker: which windows open it as their picker (recognised by class),
// the values it reads from them when it opens, and the title it then shows.
#pragma once

#include <string>

class QObject;

enum class PickerOwnerKind { None, SceneManager, SchemeManager };

struct PickerOwnerValues {
    PickerOwnerKind kind = PickerOwnerKind::None;
    bool ownerIsSchemePicker = false;  // a scheme manager itself running as the scene's picker
    int preselectId = -1;              // the material to select once the list is built
};

// The owner's class decides: CDlgSceneManager or CDlgRenderStyleManager (or a subclass).
PickerOwnerKind PickerOwnerKindOf(const QObject* owner);

// A scheme manager hands over its picker state and preselected material through the properties
// "m_bPickerMode" (bool) and "m_nPreselectId" (int) of its class
// (Q_PROPERTY(bool m_bPickerMode MEMBER m_bPickerMode), Q_PROPERTY(int m_nPreselectId MEMBER ...)).
PickerOwnerValues ReadSchemeManagerOwner(const QObject* owner);

// The picker's title from the current (resource) title.
std::string PickerTitle(const PickerOwnerValues& owner, const std::string& currentTitle);
