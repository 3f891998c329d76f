/*
 * Puts counting versions of the malloc family in front of the C library's, which still do the
 * allocating. New blocks pass through Counted to Grow, which adds to the total and raises the
 * peak, while free and realloc subtract. Sizes come from malloc_usable_size, not the request, so a
 * block leaves the count with the figure it entered with.
 */
#include "HeapCounter.h"

#include <malloc.h>
#include <unistd.h>

#include <atomic>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<size_t> g_inUse{0};
std::atomic<size_t> g_peak{0};

void Grow(size_t bytes)
{
    const size_t now = g_inUse.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    size_t peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once another thread has stored a value at
    // least as high.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {}
}

void* Counted(void* p)
{
    if (p) Grow(malloc_usable_size(p));
    return p;
}
}  // namespace

size_t HeapInUse() { return g_inUse.load(std::memory_order_relaxed); }
size_t HeapPeak() { return g_peak.load(std::memory_order_relaxed); }
void ResetHeapPeak() { g_peak.store(HeapInUse(), std::memory_order_relaxed); }

extern "C" {
void* malloc(size_t size) { return Counted(__libc_malloc(size)); }
void* calloc(size_t count, size_t size) { return Counted(__libc_calloc(count, size)); }
void* memalign(size_t alignment, size_t size) { return Counted(__libc_memalign(alignment, size)); }
void* aligned_alloc(size_t alignment, size_t size) { return Counted(__libc_memalign(alignment, size)); }
void* valloc(size_t size) { return Counted(__libc_memalign(static_cast<size_t>(getpagesize()), size)); }
void* pvalloc(size_t size)
{
    const size_t page = static_cast<size_t>(getpagesize());
    // Rounds up to whole pages: with 4096-byte pages, 5000 becomes 8192.
    return Counted(__libc_memalign(page, (size + page - 1) / page * page));
}
int posix_memalign(void** out, size_t alignment, size_t size)
{
    void* p = Counted(__libc_memalign(alignment, size));
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}

void free(void* p)
{
    if (!p) return;
    g_inUse.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    __libc_free(p);
}

void* realloc(void* p, size_t size)
{
    // Read before the call, since p may be freed by it.
    const size_t before = p ? malloc_usable_size(p) : 0;
    void* q = __libc_realloc(p, size);
    if (q) {
        // Subtracting first keeps the old and new sizes from both counting towards the peak. A
        // failed resize changes nothing, as the old block lives on.
        g_inUse.fetch_sub(before, std::memory_order_relaxed);
        Grow(malloc_usable_size(q));
    } else if (p && size == 0) {
        g_inUse.fetch_sub(before, std::memory_order_relaxed);  // freed
    }
    return q;
}
}
