#include "core/storage/ChunkFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/storage/ObjectStorage.h"

namespace {

constexpr std::size_t kFrameBytes = KxObjectStorage::kChunkBytes;

std::uintptr_t Address(const void* frame) { return reinterpret_cast<std::uintptr_t>(frame); }

// Frames of several regions, taken, written over their whole size, given
// back in an order unlike the one they came in, and taken again.
TEST(ChunkFrames, FramesAreAlignedDistinctAndWholeAcrossRegions) {
  constexpr std::size_t kCount = 3 * kKxRegionBytes / kFrameBytes + 5;
  for (int round = 0; round < 2; ++round) {
    std::vector<void*> frames;
    for (std::size_t i = 0; i < kCount; ++i) {
      void* frame = KxTakeChunkFrame();
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(Address(frame) % kFrameBytes, 0u);
      std::memset(frame, static_cast<int>(i & 0xFF), kFrameBytes);
      frames.push_back(frame);
    }
    std::vector<void*> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_GE(Address(sorted[i]) - Address(sorted[i - 1]), kFrameBytes);
    // Each frame still holds what was written into it: no two overlap.
    for (std::size_t i = 0; i < kCount; ++i) {
      const auto* bytes = static_cast<const unsigned char*>(frames[i]);
      EXPECT_EQ(bytes[0], i & 0xFF);
      EXPECT_EQ(bytes[kFrameBytes - 1], i & 0xFF);
    }
    // Every other frame first, then the rest: regions empty part by part.
    for (std::size_t i = 0; i < kCount; i += 2) KxGiveChunkFrame(frames[i]);
    for (std::size_t i = 1; i < kCount; i += 2) KxGiveChunkFrame(frames[i]);
  }
}

}  // namespace
