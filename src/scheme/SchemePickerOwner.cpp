/*
 * Answers by asking the owner classification shared with the material picker.
 */
#include "scheme/SchemePickerOwner.h"

#include "material/MaterialPickerOwner.h"

bool IsSchemePickerOwner(const QObject* owner)
{
    return PickerOwnerKindOf(owner) == PickerOwnerKind::SceneManager;
}
