/*
 * Sends each record under its own message number, wrapped as a payload the receiver can read back
 * by type.
 */
#include "frame/ModuleMessages.h"

#include "platform/ModuleDialog.h"

intptr_t SendMaterialAssignment(QWidget* target, const MaterialAssignment& change)
{
    return SendModuleMessage(target, WM_TYPE_MATERIAL_CHANGED, ModulePayload(change));
}

intptr_t SendMaterialRename(QWidget* target, const MaterialRename& rename)
{
    return SendModuleMessage(target, WM_MATERIAL_RENAMED, ModulePayload(rename));
}
