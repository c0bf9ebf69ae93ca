#include "core/util/PrivateHeap.h"

#include <cstdint>
#include <limits>

#include "core/storage/ObjectStorage.h"
#include "platform/win32/Heap.h"

namespace {

constexpr SIZE_T kNotABlock = static_cast<SIZE_T>(-1);

bool IsLive(const void* block) { return block != nullptr && HeapValidate(GetProcessHeap(), 0, block) != FALSE; }

}  // namespace

void* KxAlloc(DWORD size) { return HeapAlloc(GetProcessHeap(), 0, size); }

void KxFree(void* block) {
  if (IsLive(block)) HeapFree(GetProcessHeap(), 0, block);
}

void* KxCalloc(DWORD count, DWORD size) {
  const std::uint64_t total = std::uint64_t{count} * size;
  if (total > std::numeric_limits<DWORD>::max()) return nullptr;
  return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, static_cast<SIZE_T>(total));
}

SIZE_T KxAllocSize(const void* block) {
  if (block == nullptr) return 0;
  if (const std::size_t slot = KxObjectStorage::LiveBlockSize(block)) return slot;
  // The heap answers (SIZE_T)-1 for an address that is not its own; taken as a
  // size, that would make any address look like a large live block.
  const SIZE_T size = HeapSize(GetProcessHeap(), 0, block);
  return size == kNotABlock ? 0 : size;
}

void* KxRealloc(void* block, DWORD size) {
  if (block == nullptr) return KxAlloc(size);
  if (!IsLive(block)) return nullptr;
  return HeapReAlloc(GetProcessHeap(), 0, block, size);
}

BOOL KxIsHeapBlock(const void* block) { return KxAllocSize(block) > 0 ? TRUE : FALSE; }
