/*
 * Runs the manager as a modal picker; the resource switch, declared first, outlives the dialog on
 * the stack.
 */
#include "material/CDlgFaceStyleManager.h"
#include "material/MaterialPickerOwner.h"
#include "platform/ResourceSwitch.h"

MaterialPickResult RunMaterialPicker(QWidget* owner, const MaterialPickRequest& request)
{
    CResourceSwitch resources;
    CDlgFaceStyleManager picker(owner, request);
    picker.DoModal();
    return picker.PickResult();
}
