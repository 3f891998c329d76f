// The heap in use by the whole process (every malloc of Qt, the C++ runtime and the module) and
// its peak, counted by this program's own malloc and free in front of the C library's.
#pragma once

#include <cstddef>

size_t HeapInUse();
// The highest HeapInUse() since the last ResetHeapPeak().
size_t HeapPeak();
void ResetHeapPeak();
