// The material picker and editor as a window-free test scripts them: the answers to give, the
// ids each editor run was given, and a hook that runs inside each modal dialog (where the
// watcher may tick and rebuild the tree).
#pragma once

#include <functional>
#include <vector>

#include "qorvexa/SceneHost.h"

struct ScriptedMaterialDialogs {
    std::function<void()> duringModal;
    int picked = -1;
    std::vector<int> editedIds;
    MaterialRecord editorResult;

    int RunPicker()
    {
        if (duringModal) duringModal();
        return picked;
    }
    MaterialRecord RunEditor(int materialId)
    {
        editedIds.push_back(materialId);
        if (duringModal) duringModal();
        return editorResult;
    }
};
