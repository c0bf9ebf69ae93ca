#pragma once

// Memory that asks the system for large pages: aligned on kLargePageBytes, so
// that touching it the first time costs one fault per large page rather than
// one per 4 KiB page. Given back with std::free.

#include <cstddef>

inline constexpr std::size_t kLargePageBytes = 2 * 1024 * 1024;

// bytes rounded up to whole large pages; null when the memory cannot be had.
void* TakeLargePageMemory(std::size_t bytes) noexcept;
