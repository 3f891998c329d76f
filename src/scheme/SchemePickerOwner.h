// The scheme manager as a scene manager's scheme picker: what the scene manager hands it, and
// what it hands back.
#pragma once

#include <string>

#include "qorvexa/SceneHost.h"

class QObject;

struct SchemePickerRequest {
    UsedModelSet pairs;        // the (scheme, model type) pairs to show
    std::string typeToAdd;     // a model type to add on opening; may be empty
    std::string schemeOfType;  // the scheme it belongs to (the node's scheme); may be empty
};

struct SchemePickerResult {
    UsedModelSet pairs;  // the pairs shown when the picker closed, with the one it added
};

// Whether a scheme manager with this owner is a picker: the owner is a scene manager (by its
// class, or a subclass of it).
bool IsSchemePickerOwner(const QObject* owner);
