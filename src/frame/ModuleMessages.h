// The module's own window messages (always sent synchronously) and the records they carry.
#pragma once

#include <string>

constexpr unsigned WM_USER = 0x0400;
constexpr unsigned WM_TYPE_MATERIAL_CHANGED = 0x464;  // wParam: MaterialAssignment*
constexpr unsigned WM_RELOAD_SCHEMES = 0x466;
constexpr unsigned WM_RELOAD_MATERIAL_LIST = 0x467;
constexpr unsigned WM_SCENE_CHANGED = 0x468;
constexpr unsigned WM_MATERIAL_RENAMED = 0x469;  // wParam: MaterialRename*

struct MaterialAssignment {
    std::string scheme, fromType, toType, material;
};

struct MaterialRename {
    std::string oldName, newName;
};
