// The material manager's commands that run through the editor or delete a material.
#pragma once

enum MaterialEditMode { MaterialAdd = 0, MaterialCopy = 1, MaterialModify = 2, MaterialDelete = 3 };
