#include "scheme/SchemePickerOwner.h"

#include "scene/CDlgSceneManager.h"

CDlgSceneManager* SceneManagerOwner(QWidget* owner) { return qobject_cast<CDlgSceneManager*>(owner); }

SchemePickerRequest ReadPickerRequest(const CDlgSceneManager* owner)
{
    SchemePickerRequest request;
    if (!owner) return request;
    request.pairs = owner->m_pickerPairs;
    request.typeToAdd = owner->m_strTypeToAdd;
    request.schemeOfType = owner->m_strSchemeOfTypeToAdd;
    return request;
}
