#pragma once

// One chunk of a KxObjectStorage: a block of kChunkBytes aligned on its own
// size (a large block: a multiple of it), a header, then slots of one size
// holding blocks of one kind. Free slots are linked through their first
// word; a mark per slot says which ones are alive, so that the validity test
// needs nothing but the header. Chunks are found from a block's address by
// the alignment, and from an address of unknown origin only through the
// registry of chunks (ChunkRegistry.h).

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/storage/ObjectStorage.h"
#include "core/storage/SlotPoisoning.h"

class KxStorageChunk {
 public:
  // Slots are multiples of this, and never smaller than the smallest slot.
  static constexpr std::size_t kGranule = 8;
  static constexpr std::size_t kSmallestSlot = 32;
  static constexpr std::size_t kMaxSlots = KxObjectStorage::kChunkBytes / kSmallestSlot;

  // A new chunk of kChunkBytes cut into slots of slotSize, registered; null
  // when the memory cannot be had.
  static KxStorageChunk* Make(KxObjectStorage& storage, std::size_t slotSize, KxBlockKind kind);
  // The same for one block of size bytes, in as many chunk sizes as it takes.
  static KxStorageChunk* MakeLarge(KxObjectStorage& storage, std::size_t size, KxBlockKind kind);
  // Unregisters the chunk and gives its memory back.
  static void Destroy(KxStorageChunk* chunk) noexcept;

  // The chunk holding a block that a storage handed out.
  static KxStorageChunk& Of(const void* block) {
    return *reinterpret_cast<KxStorageChunk*>(reinterpret_cast<std::uintptr_t>(block) &
                                              ~std::uintptr_t{KxObjectStorage::kChunkBytes - 1});
  }

  // A free slot, or null when every slot is alive. Inline: a load takes
  // one for every object it makes.
  void* Take() noexcept;
  void Give(void* block) noexcept;
  // True when address is the start of a live slot (any address: only the
  // header is read).
  bool IsLiveSlot(const void* address) const noexcept;

  KxObjectStorage& Storage() const { return *m_storage; }
  KxBlockKind Kind() const { return m_kind; }
  std::size_t SlotSize() const { return m_slotSize; }
  bool IsFull() const { return m_live == m_slotCount; }
  bool IsEmpty() const { return m_live == 0; }
  bool IsLarge() const { return m_slotCount == 1; }

 private:
  friend class KxObjectStorage;

  KxStorageChunk(KxObjectStorage& storage, std::size_t slotSize, std::size_t slotCount, KxBlockKind kind);

  static KxStorageChunk* Allocate(KxObjectStorage& storage, std::size_t slotSize, std::size_t slotCount,
                                  std::size_t bytes, KxBlockKind kind);

  // The memory the chunk takes, header included.
  std::size_t Bytes() const;
  std::byte* Slots() const;
  std::size_t IndexOf(const void* address) const;
  void Mark(std::size_t index, bool live) noexcept;

  KxObjectStorage* m_storage;
  // The storage's links among the chunks of one bin that have free slots.
  KxStorageChunk* m_prev = nullptr;
  KxStorageChunk* m_next = nullptr;
  bool m_open = false;
  void* m_free = nullptr;
  std::uint32_t m_slotSize;
  // ceil(2^32 / m_slotSize): a slot's index by one multiplication, exact for
  // every offset within a chunk. A release of a drawing finds the index of
  // each of its objects.
  std::uint64_t m_slotReciprocal;
  std::uint32_t m_slotCount;
  std::uint32_t m_used = 0;  // slots handed out at least once
  std::uint32_t m_live = 0;
  KxBlockKind m_kind;
  std::uint64_t m_marks[kMaxSlots / 64] = {};
};

// The slots start on a cache line after the header.
inline constexpr std::size_t kKxChunkHeaderBytes = (sizeof(KxStorageChunk) + 63) & ~std::size_t{63};

inline std::byte* KxStorageChunk::Slots() const {
  return reinterpret_cast<std::byte*>(const_cast<KxStorageChunk*>(this)) + kKxChunkHeaderBytes;
}

inline std::size_t KxStorageChunk::IndexOf(const void* address) const {
  // The offset of a chunk's slot and the slot size are both below 2^16, so
  // the rounded-up reciprocal errs by less than one slot over the whole
  // chunk. A large block's chunk has its one slot at offset 0.
  static_assert(KxObjectStorage::kChunkBytes <= (std::size_t{1} << 16));
  const auto offset = static_cast<std::uint64_t>(static_cast<const std::byte*>(address) - Slots());
  return static_cast<std::size_t>((offset * m_slotReciprocal) >> 32);
}

inline void KxStorageChunk::Mark(std::size_t index, bool live) noexcept {
  const std::uint64_t bit = std::uint64_t{1} << (index % 64);
  if (live) {
    m_marks[index / 64] |= bit;
  } else {
    m_marks[index / 64] &= ~bit;
  }
}

inline void* KxStorageChunk::Take() noexcept {
  void* slot = m_free;
  std::size_t index;
  if (slot) {
    KxUnpoisonSlot(slot, m_slotSize);
    std::memcpy(&m_free, slot, sizeof m_free);
    index = IndexOf(slot);
  } else if (m_used < m_slotCount) {
    // A load takes its slots in order: no division to find the index.
    index = m_used++;
    slot = Slots() + index * m_slotSize;
    KxUnpoisonSlot(slot, m_slotSize);
  } else {
    return nullptr;
  }
  Mark(index, true);
  ++m_live;
  return slot;
}
