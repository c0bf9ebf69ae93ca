#include "platform/mfc/Position.h"

#include <cstdlib>

namespace quarn::collections {

void* TakeNodeBlock(std::size_t bytes) {
  // Only the largest blocks fill a large page; smaller ones would waste it.
  if (bytes > kLargePageBytes / 2) return TakeLargePageMemory(bytes);
  return std::malloc(bytes);
}

void GiveNodeBlock(void* block) noexcept { std::free(block); }

}  // namespace quarn::collections
