#pragma once

#include <cstddef>

/// Counts the bytes that this process holds from malloc, whoever asked: the host, the plug-in, Bullet or the C library.
/// A block counts with the size that the allocator gave it, and stops counting when it is freed, even into a cache.
namespace heap {

std::size_t inUse();
/// The most that was in use at once since the last restart.
std::size_t peak();
void restartPeak();

} // namespace heap
