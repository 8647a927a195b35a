/*
 * Stands in for the C library's allocation functions: each request goes on to glibc, and two
 * running totals keep the bytes in use and their peak. A block is added once it has been obtained
 * and subtracted before it is released, because its size can be read only while it is live. The
 * totals order no other data between threads, so relaxed atomics are enough.
 */
#include "HeapCounter.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

// The allocator's own entry points, under the names that glibc exports for a replacement to call.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<std::size_t> inUseBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* counted(void* block)
{
    if (!block)
        return nullptr;
    const std::size_t size = malloc_usable_size(block);
    const std::size_t now = inUseBytes.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t peak = peakBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads `peak`, so the loop also ends once another thread has stored a
    // higher one.
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return block;
}

void uncount(void* block)
{
    if (block)
        inUseBytes.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
}

} // namespace

namespace heap {

std::size_t inUse()
{
    return inUseBytes.load(std::memory_order_relaxed);
}

std::size_t peak()
{
    return peakBytes.load(std::memory_order_relaxed);
}

void restartPeak()
{
    // Starts from what is still held, not from zero, since those blocks remain part of any later
    // peak.
    peakBytes.store(inUse(), std::memory_order_relaxed);
}

} // namespace heap

// Every way into the allocator is replaced, so that no block is freed here that was not counted here.
extern "C" {

void* malloc(std::size_t size) noexcept
{
    return counted(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    return counted(__libc_calloc(count, size));
}

void* realloc(void* block, std::size_t size) noexcept
{
    // Must come first: the old block may be gone after the call, and its size with it.
    uncount(block);
    void* moved = __libc_realloc(block, size);
    // A failed realloc leaves the old block where it was.
    return counted(moved || size == 0 ? moved : block);
}

void free(void* block) noexcept
{
    uncount(block);
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    return counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept
{
    // With 8-byte pointers, 24 passes the first test but fails the second, as 24 & 23 is 16.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* made = counted(__libc_memalign(alignment, size));
    if (!made)
        return ENOMEM;
    *block = made;
    return 0;
}

void* valloc(std::size_t size) noexcept
{
    return counted(__libc_valloc(size));
}

void* pvalloc(std::size_t size) noexcept
{
    return counted(__libc_pvalloc(size));
}
}
