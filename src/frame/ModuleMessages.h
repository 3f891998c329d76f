// The module's own window messages (always sent synchronously) and the records they carry.
#pragma once

#include <cstdint>
#include <string>

class QWidget;

constexpr unsigned WM_USER = 0x0400;
constexpr unsigned WM_TYPE_MATERIAL_CHANGED = 0x464;  // carries a MaterialAssignment
constexpr unsigned WM_RELOAD_SCHEMES = 0x466;
constexpr unsigned WM_RELOAD_MATERIAL_LIST = 0x467;
constexpr unsigned WM_SCENE_CHANGED = 0x468;
constexpr unsigned WM_MATERIAL_RENAMED = 0x469;  // carries a MaterialRename

struct MaterialAssignment {
    std::string scheme, fromType, toType, material;
};

struct MaterialRename {
    std::string oldName, newName;
};

// The messages that carry a record, each with its record's type: the receiver reads it with
// payload.Get<MaterialAssignment>() (or MaterialRename), null when it came without one.
intptr_t SendMaterialAssignment(QWidget* target, const MaterialAssignment& change);  // WM_TYPE_MATERIAL_CHANGED
intptr_t SendMaterialRename(QWidget* target, const MaterialRename& rename);          // WM_MATERIAL_RENAMED
