// What a scene manager hands the scheme picker it runs with itself as owner.
#pragma once

#include <string>

#include "qorvexa/SceneHost.h"

class CDlgSceneManager;
class QWidget;

struct SchemePickerRequest {
    UsedModelSet pairs;      // the (scheme, model type) pairs to show
    std::string typeToAdd;   // a model type to add on opening; may be empty
    std::string schemeOfType;  // the scheme it belongs to (the node's scheme); may be empty
};

// The owner as a scene manager, or null when it is another window (or none).
CDlgSceneManager* SceneManagerOwner(QWidget* owner);
SchemePickerRequest ReadPickerRequest(const CDlgSceneManager* owner);
