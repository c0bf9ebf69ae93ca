#pragma once

// The memory of the storages' chunks: frames of KxObjectStorage::kChunkBytes
// cut from regions of kRegionBytes, aligned on their size. A load takes
// thousands of chunks; one allocation per region instead of per chunk spares
// the system a mapping (and its removal) for each, and the region asks for
// large pages, so that touching a loaded drawing's memory the first time
// costs one fault per region rather than one per page. A region goes back
// once its last frame does (one emptied region is kept for the next chunk).

#include <cstddef>

inline constexpr std::size_t kKxRegionBytes = 2 * 1024 * 1024;

// A frame aligned on kChunkBytes; null when the memory cannot be had.
void* KxTakeChunkFrame() noexcept;
void KxGiveChunkFrame(void* frame) noexcept;
