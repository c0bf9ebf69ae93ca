#pragma once

// The memory of the storages' chunks: frames of KxObjectStorage::kChunkBytes
// cut from fresh regions (FreshRegions.h), aligned on their size. A load
// takes thousands of chunks; one region instead of one allocation per chunk
// spares the system a mapping (and its removal) for each, and its pages are
// in place before the load touches them. A region goes back once its last
// frame does (one emptied region is kept for the next chunk).

#include <cstddef>

#include "platform/win32/FreshRegions.h"

inline constexpr std::size_t kKxRegionBytes = kKxFreshRegionBytes;

// A frame aligned on kChunkBytes; null when the memory cannot be had.
void* KxTakeChunkFrame() noexcept;
void KxGiveChunkFrame(void* frame) noexcept;
