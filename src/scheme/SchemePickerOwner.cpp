#include "scheme/SchemePickerOwner.h"

// The scene manager is not part of this build yet: no owner is one.
CDlgSceneManager* SceneManagerOwner(QWidget*) { return nullptr; }

SchemePickerRequest ReadPickerRequest(const CDlgSceneManager*) { return SchemePickerRequest{}; }
