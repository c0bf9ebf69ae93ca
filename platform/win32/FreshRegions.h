#pragma once

// Large regions of memory whose pages are already in place. The system
// clears every page the first time it is touched, and on large pages it may
// first compact memory to find one: a load that fills hundreds of megabytes
// would stop for that at each page. Background threads keep a few regions
// mapped (on large pages where the system gives them) and faulted in, ahead
// of whoever takes them, so that cost is paid beside the load, not in it.
// They start once the process has taken a few regions, so a process that
// never loads much has no second thread. A region given back is unmapped.

#include <cstddef>

inline constexpr std::size_t kKxFreshRegionBytes = 2 * 1024 * 1024;

// kKxFreshRegionBytes aligned on their size; null when the memory cannot be had.
void* KxTakeFreshRegion() noexcept;
// A region from KxTakeFreshRegion; null is ignored.
void KxGiveBackRegion(void* region) noexcept;
