// What the material scheme manager knows and remembers, apart from its window. SchemeCommands
// owns it; the window and tests read it through SchemeCommands::State().
#pragma once

#include <string>
#include <vector>

#include "qorvexa/SceneHost.h"
#include "scheme/SchemeEditOps.h"

class QWidget;

// The settings menu's flags, in the settings file under their own names.
struct SchemeSettings {
    bool m_bAutoReloadScene = false;
    // Kept, toggled and saved; nothing can be dragged out of this window.
    bool m_bDragToScene = false;
    bool m_bDragToSceneManager = false;
    bool m_bFuzzyDrag = false;
    bool m_bDisplayUsedInScene = false;
    bool m_bDisplayMltName = false;
};

struct SchemeManagerState {
    SchemeMap m_schemes;                      // the window's copy of the host's schemes
    UsedModelSet m_usedModels;                // (scheme, model type) pairs the scene uses
    std::vector<MaterialRecord> m_materials;  // the library, read again on every tree build
    SchemeSettings m_settings;
    bool m_bSceneDirty = false;          // schemes changed, scene not yet updated
    bool m_bPickerMode = false;          // running as the scene manager's scheme picker
    QWidget* m_pSceneManager = nullptr;  // the owner in picker mode
    std::string m_strSysScheme;          // the protected system default scheme
    SchemeEditOp m_nSchemeEditOp = SchemeEditOp::Rename;
    ModelEditOp m_nModelEditOp = ModelEditOp::Change;
    int m_nPreselectId = 0;  // what the material picker preselects

    bool SchemeExists(const std::string& scheme) const { return m_schemes.count(scheme) != 0; }
    bool ModelTypeExists(const std::string& scheme, const std::string& modelType) const
    {
        auto it = m_schemes.find(scheme);
        return it != m_schemes.end() && it->second.m_modelMaterials.count(modelType) != 0;
    }
};
