#include "platform/mfc/LargePages.h"

#include <sys/mman.h>

#include <cstdlib>

void* TakeLargePageMemory(std::size_t bytes) noexcept {
  const std::size_t rounded = (bytes + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
  void* memory = std::aligned_alloc(kLargePageBytes, rounded);
  // Only a hint: without large pages the memory works as well.
  if (memory) madvise(memory, rounded, MADV_HUGEPAGE);
  return memory;
}
