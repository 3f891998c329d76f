/*
 * Answers from a command id and a small snapshot given by the caller, keeping no state of its own,
 * whether a menu bar command is enabled and whether a context menu entry appears.
 */
#include "scene/SceneMenuRules.h"

#include "SceneResources.h"
#include "scene/SceneLabels.h"

bool IsSceneMenuCommandEnabled(int id, const SceneSelectionState& s)
{
    const bool usable = !s.noData && s.hasItem;
    switch (id) {
    case ID_SCENE_LOCATE: return usable;
    case ID_SCENE_SET_SCHEME: return usable && s.kind == SchemeNode;
    case ID_SCENE_ASSIGN_MATERIAL:
    case ID_SCENE_EDIT_MATERIAL: return usable && s.kind == ModelNode;
    // A command without a rule stays enabled, whereas an unlisted context entry is left out.
    default: return true;
    }
}

bool IsContextEntryPresent(int id, const SceneContextTarget& t)
{
    const bool modelWithMaterial = t.advanced && t.kind == ModelNode && t.nodeType == 1;
    switch (id) {
    case ID_SCENECTX_LOCATE: return true;
    case ID_SCENECTX_SET_SCHEME: return t.advanced && t.kind == SchemeNode;
    case ID_SCENECTX_ASSIGN_MATERIAL: return modelWithMaterial;
    case ID_SCENECTX_EDIT_MATERIAL: return modelWithMaterial && t.hasMaterial;
    case ID_SCENECTX_ADD_KNOWN_TYPE: return t.advanced && t.unknownType;
    default: return false;
    }
}
