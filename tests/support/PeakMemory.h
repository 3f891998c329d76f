// How much memory a call made resident at its peak, beyond what the process held when it began,
// from the kernel's own high-water mark (so every allocator and every mapping counts).
#pragma once

#include <cstdint>
#include <functional>

// In bytes; -1 where the kernel does not let the mark be reset.
int64_t PeakResidentGrowth(const std::function<void()>& call);
