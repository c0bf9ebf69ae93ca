#pragma once

// KxObjectStorage: chunked storage for the objects of one drawing. A load
// makes hundreds of thousands of objects; each takes a slot of a 64 KiB
// chunk (one slot size and one kind of block per chunk) instead of a block
// of the heap, and a chunk goes back as a whole once its last slot is free.
// A storage lives while its owner holds it or any of its blocks is alive,
// so objects that clients keep outlive the drawing they came from.
//
// Whether an address is a live block is answered from the storages' own
// address ranges (the chunks) and the chunk's mark of each slot: a pointer
// that arrives from outside is looked up, never followed on trust.
//
// A storage made with Create serves one thread: the document that owns it,
// which no other thread sees, allocates without taking a lock. The module's
// storage, which serves whatever is made outside a document's load, locks.

#include <cstddef>
#include <memory>

#include "platform/win32/Types.h"

// What a block holds; the validity tests ask for one kind. Data blocks are
// plain values kept by objects (vertex lists), never taken for an object.
enum class KxBlockKind : BYTE { kObject = 0, kColor = 1, kData = 2 };

class KxStorageChunk;

class KxObjectStorage {
 public:
  static constexpr std::size_t kChunkBytes = 64 * 1024;
  // Blocks above this size take a chunk (whole chunk sizes) of their own.
  static constexpr std::size_t kLargestSlot = 4096;

  // A new storage for one thread, held by the caller until Release.
  static KxObjectStorage* Create();
  // The storage of whatever is made outside a KxStorageScope; never released.
  static KxObjectStorage& Module();
  // Where this thread's new objects come from: the storage of the innermost
  // KxStorageScope, else the module's.
  static KxObjectStorage& Current();

  KxObjectStorage(const KxObjectStorage&) = delete;
  KxObjectStorage& operator=(const KxObjectStorage&) = delete;

  // size bytes of kind, aligned for any object of that size; CMemoryException
  // when the memory cannot be had.
  void* Allocate(std::size_t size, KxBlockKind kind);
  // Gives back a block of any storage; null is ignored.
  static void Free(void* block) noexcept;
  // The owner lets go: the storage goes with its last live block.
  void Release() noexcept;

  // True when address is the start of a live block of kind.
  static bool IsLiveBlock(const void* address, KxBlockKind kind);
  // The slot size of the live block at address; 0 for any other address.
  static std::size_t LiveBlockSize(const void* address);

  // The blocks alive in the storage.
  std::size_t GetLiveBlockCount() const { return m_liveBlocks; }

 private:
  struct Bin;
  class Lock;

  explicit KxObjectStorage(bool shared);
  ~KxObjectStorage();

  void* AllocateSlot(std::size_t size, KxBlockKind kind);
  // A new chunk of slotSize slots, open in bin; apart from the slot taking.
  [[gnu::noinline]] KxStorageChunk& OpenNewChunk(Bin& bin, std::size_t slotSize, KxBlockKind kind);
  void* AllocateLarge(std::size_t size, KxBlockKind kind);
  void FreeSlot(KxStorageChunk& chunk, void* block) noexcept;
  Bin& BinOf(std::size_t slotSize, KxBlockKind kind);
  void Open(Bin& bin, KxStorageChunk& chunk) noexcept;
  void Close(Bin& bin, KxStorageChunk& chunk) noexcept;
  bool MayDestroy() const { return !m_held && m_liveBlocks == 0 && !m_shared; }
  void DropChunk(KxStorageChunk& chunk) noexcept;

  std::unique_ptr<Bin[]> m_bins;
  std::size_t m_liveBlocks = 0;
  bool m_held = true;
  bool m_shared;
};

struct KxStorageRelease {
  void operator()(KxObjectStorage* storage) const noexcept { storage->Release(); }
};
// The owner's hold on a storage.
using KxStorageHold = std::unique_ptr<KxObjectStorage, KxStorageRelease>;

// Makes a storage the current one of this thread for its lifetime.
class KxStorageScope {
 public:
  explicit KxStorageScope(KxObjectStorage& storage);
  ~KxStorageScope();
  KxStorageScope(const KxStorageScope&) = delete;
  KxStorageScope& operator=(const KxStorageScope&) = delete;

 private:
  KxObjectStorage* m_previous;
};
