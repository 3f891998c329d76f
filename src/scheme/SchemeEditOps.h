// The commands whose label edit is running, and the model type change sub-commands.
#pragma once

enum class SchemeEditOp { Add = 0, Rename = 1, Copy = 2, Delete = 3 };
enum class ModelEditOp { Add = 0, Change = 1, Delete = 2 };
// What a model type change does.
enum class ModelChange { Rename, ChooseMaterial, EditMaterial };
