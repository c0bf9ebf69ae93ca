/*
 * Makes, checks and gives back the chunks a KxObjectStorage takes its blocks from. Make and
 * MakeLarge both end in Allocate, which gets the memory, builds the header in it and registers the
 * chunk; Destroy undoes these steps. The size in bytes is not stored but worked out again for
 * Destroy, so LargeBytes must give the same result both times.
 */
#include "core/storage/StorageChunk.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/storage/ChunkFrames.h"
#include "core/storage/ChunkRegistry.h"
#include "core/storage/SlotPoisoning.h"

namespace {

// A large block's chunk: the header and the block in whole chunk sizes.
std::size_t LargeBytes(std::size_t slotSize) {
  constexpr std::size_t kStep = KxObjectStorage::kChunkBytes;
  // aligned_alloc gets a multiple of its alignment this way. A slot of 65536 bytes plus the header
  // rounds up to two steps, 131072 bytes.
  return (kKxChunkHeaderBytes + slotSize + kStep - 1) / kStep * kStep;
}

// Memory of one chunk size is a frame (ChunkFrames.h), larger memory the heap's.
void FreeMemory(void* memory, std::size_t bytes) noexcept {
  // A large block that fits one step together with the header is a frame too, so the test is on
  // bytes, as in Allocate.
  if (bytes == KxObjectStorage::kChunkBytes) {
    KxGiveChunkFrame(memory);
  } else {
    std::free(memory);
  }
}

}  // namespace

KxStorageChunk::KxStorageChunk(KxObjectStorage& storage, std::size_t slotSize, std::size_t slotCount, KxBlockKind kind)
    : m_storage(&storage),
      m_slotSize(static_cast<std::uint32_t>(slotSize)),
      m_slotReciprocal(((std::uint64_t{1} << 32) + slotSize - 1) / slotSize),
      m_slotCount(static_cast<std::uint32_t>(slotCount)),
      m_kind(kind) {}

KxStorageChunk* KxStorageChunk::Make(KxObjectStorage& storage, std::size_t slotSize, KxBlockKind kind) {
  const std::size_t bytes = KxObjectStorage::kChunkBytes;
  return Allocate(storage, slotSize, (bytes - kKxChunkHeaderBytes) / slotSize, bytes, kind);
}

KxStorageChunk* KxStorageChunk::MakeLarge(KxObjectStorage& storage, std::size_t size, KxBlockKind kind) {
  const std::size_t slotSize = (size + kGranule - 1) / kGranule * kGranule;
  return Allocate(storage, slotSize, 1, LargeBytes(slotSize), kind);
}

KxStorageChunk* KxStorageChunk::Allocate(KxObjectStorage& storage, std::size_t slotSize, std::size_t slotCount,
                                         std::size_t bytes, KxBlockKind kind) {
  void* memory = bytes == KxObjectStorage::kChunkBytes ? KxTakeChunkFrame()
                                                       : std::aligned_alloc(KxObjectStorage::kChunkBytes, bytes);
  if (!memory) return nullptr;
  auto* chunk = ::new (memory) KxStorageChunk(storage, slotSize, slotCount, kind);
  try {
    KxRegisterChunk(chunk);
  } catch (...) {
    chunk->~KxStorageChunk();
    FreeMemory(memory, bytes);
    return nullptr;
  }
  KxPoisonSlot(chunk->Slots(), slotCount * slotSize);
  return chunk;
}

void KxStorageChunk::Destroy(KxStorageChunk* chunk) noexcept {
  // Lookups must stop finding the chunk before its header goes.
  KxUnregisterChunk(chunk);
  KxUnpoisonSlot(chunk->Slots(), std::size_t{chunk->m_slotCount} * chunk->m_slotSize);
  // Bytes reads the header, so it comes before the destructor.
  const std::size_t bytes = chunk->Bytes();
  chunk->~KxStorageChunk();
  FreeMemory(chunk, bytes);
}

std::size_t KxStorageChunk::Bytes() const { return IsLarge() ? LargeBytes(m_slotSize) : KxObjectStorage::kChunkBytes; }

void KxStorageChunk::Give(void* block) noexcept {
  Mark(IndexOf(block), false);
  --m_live;
  std::memcpy(block, &m_free, sizeof m_free);
  m_free = block;
  KxPoisonSlot(block, m_slotSize);
}

bool KxStorageChunk::IsLiveSlot(const void* address) const noexcept {
  const auto* at = static_cast<const std::byte*>(address);
  const std::byte* slots = Slots();
  if (at < slots) return false;
  const auto offset = static_cast<std::size_t>(at - slots);
  // An address from outside can have any offset, so this divides instead of using the reciprocal
  // of IndexOf. With 48-byte slots, offset 100 leaves a remainder of 4 and fails; offset 96 is
  // slot 2, tested at bit 2 of m_marks[0].
  if (offset % m_slotSize != 0 || offset / m_slotSize >= m_slotCount) return false;
  const std::size_t index = offset / m_slotSize;
  return (m_marks[index / 64] >> (index % 64) & 1) != 0;
}
