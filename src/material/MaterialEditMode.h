// The material manager's current command, read by the material editor when it is made.
#pragma once

enum MaterialEditMode { MaterialAdd = 0, MaterialCopy = 1, MaterialModify = 2, MaterialDelete = 3 };
