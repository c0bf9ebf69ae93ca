/*
 * Keeps a process-wide set of chunk start addresses behind one mutex, so that any pointer can be
 * checked without first reading the memory it points to.
 */
#include "core/storage/ChunkRegistry.h"

#include <cstdint>
#include <mutex>

#include "core/storage/StorageChunk.h"
#include "platform/win32/FlatHashMap.h"

namespace {

struct Registry {
  std::mutex mutex;
  quarn::FlatHashSet<const void*> chunks;
};

Registry& Chunks() {
  // Never destroyed: objects that live in statics of their own may still
  // give their blocks back while the program exits.
  static Registry& registry = *new Registry;
  return registry;
}

const void* ChunkAddress(const void* address) {
  // Rounds down to a multiple of kChunkBytes by clearing the low bits, which needs kChunkBytes to
  // be a power of two and chunks to be aligned on it.
  return reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(address) &
                                       ~std::uintptr_t{KxObjectStorage::kChunkBytes - 1});
}

}  // namespace

void KxRegisterChunk(const KxStorageChunk* chunk) {
  Registry& registry = Chunks();
  const std::lock_guard lock(registry.mutex);
  registry.chunks.Insert(chunk);
}

void KxUnregisterChunk(const KxStorageChunk* chunk) noexcept {
  Registry& registry = Chunks();
  const std::lock_guard lock(registry.mutex);
  registry.chunks.Erase(chunk);
}

bool KxTestRegisteredChunk(const void* address, const std::function<bool(const KxStorageChunk&)>& test) {
  if (!address) return false;
  const void* chunk = ChunkAddress(address);
  Registry& registry = Chunks();
  const std::lock_guard lock(registry.mutex);
  // test runs with the mutex held, so it must not register, unregister or look up a chunk: the
  // mutex is not recursive.
  return registry.chunks.Contains(chunk) && test(*static_cast<const KxStorageChunk*>(chunk));
}
