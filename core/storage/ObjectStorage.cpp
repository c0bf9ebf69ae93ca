/*
 * Hands out memory blocks from chunks. Sizes up to kLargestSlot share chunks of equal slots, found
 * through one bin per slot size and kind; a larger block gets a chunk to itself. A bin lists only
 * chunks with a free slot: a full one leaves the list and returns when one of its blocks is freed.
 * Free finds the chunk and its storage from the block's address, so the current storage plays no
 * part in it. Either Release or a later Free deletes a storage, whichever first finds that it may
 * go.
 */
#include "core/storage/ObjectStorage.h"

#include <algorithm>
#include <mutex>

#include "core/storage/ChunkRegistry.h"
#include "core/storage/StorageChunk.h"
#include "platform/mfc/Exception.h"
#include "platform/win32/MemoryBudget.h"

namespace {

constexpr std::size_t kLargestSlot = KxObjectStorage::kLargestSlot;
// Bins are indexed by slot size divided by the granule; the extra one makes room for kLargestSlot
// itself.
constexpr std::size_t kBinsPerKind = kLargestSlot / KxStorageChunk::kGranule + 1;
// Must exceed the largest KxBlockKind value, since the kind picks its group of bins in BinOf.
constexpr std::size_t kKinds = 3;

std::size_t RoundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

std::size_t SlotSizeFor(std::size_t size) {
  // A size of 0 rounds to 0 and is raised to the smallest slot. If the granule were 16, a size of
  // 20 would become (20 + 15) / 16 * 16 = 32.
  return std::max(RoundUp(size, KxStorageChunk::kGranule), KxStorageChunk::kSmallestSlot);
}

// Set by KxStorageScope for its own thread; null means the module's storage.
thread_local KxObjectStorage* t_current = nullptr;

}  // namespace

// The chunks of one slot size and kind that still have free slots.
struct KxObjectStorage::Bin {
  KxStorageChunk* open = nullptr;
};

// The module's storage serves every thread; a document's storage only its own.
class KxObjectStorage::Lock {
 public:
  explicit Lock(const KxObjectStorage& storage) : m_mutex(storage.m_shared ? &ModuleMutex() : nullptr) {
    if (m_mutex) m_mutex->lock();
  }
  ~Lock() {
    if (m_mutex) m_mutex->unlock();
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  static std::mutex& ModuleMutex() {
    static std::mutex& mutex = *new std::mutex;
    return mutex;
  }
  std::mutex* m_mutex;
};

KxObjectStorage::KxObjectStorage(bool shared) : m_bins(new Bin[kKinds * kBinsPerKind]), m_shared(shared) {}

KxObjectStorage::~KxObjectStorage() {
  // Only empty chunks are left, one at most per bin.
  for (std::size_t i = 0; i < kKinds * kBinsPerKind; ++i) {
    while (KxStorageChunk* chunk = m_bins[i].open) {
      // Moves the bin on to the next chunk, which lets the loop end, and must run while the
      // chunk's links can still be read.
      Close(m_bins[i], *chunk);
      KxStorageChunk::Destroy(chunk);
    }
  }
}

KxObjectStorage* KxObjectStorage::Create() { return new KxObjectStorage(false); }

KxObjectStorage& KxObjectStorage::Module() {
  // Never destroyed: objects that live in statics of their own may still
  // give their blocks back while the program exits.
  static KxObjectStorage& storage = *new KxObjectStorage(true);
  return storage;
}

KxObjectStorage& KxObjectStorage::Current() { return t_current ? *t_current : Module(); }

KxObjectStorage::Bin& KxObjectStorage::BinOf(std::size_t slotSize, KxBlockKind kind) {
  return m_bins[static_cast<std::size_t>(kind) * kBinsPerKind + slotSize / KxStorageChunk::kGranule];
}

// Puts the chunk at the front, where AllocateSlot looks first. It must not be in a list already,
// as its links are overwritten.
void KxObjectStorage::Open(Bin& bin, KxStorageChunk& chunk) noexcept {
  chunk.m_prev = nullptr;
  chunk.m_next = bin.open;
  if (bin.open) bin.open->m_prev = &chunk;
  bin.open = &chunk;
  chunk.m_open = true;
}

void KxObjectStorage::Close(Bin& bin, KxStorageChunk& chunk) noexcept {
  (chunk.m_prev ? chunk.m_prev->m_next : bin.open) = chunk.m_next;
  if (chunk.m_next) chunk.m_next->m_prev = chunk.m_prev;
  chunk.m_prev = chunk.m_next = nullptr;
  chunk.m_open = false;
}

// Inline in Allocate: a load takes a slot for every object it makes, nearly
// always from a chunk already open.
inline void* KxObjectStorage::AllocateSlot(std::size_t size, KxBlockKind kind) {
  const std::size_t slotSize = SlotSizeFor(size);
  Bin& bin = BinOf(slotSize, kind);
  KxStorageChunk* chunk = bin.open ? bin.open : &OpenNewChunk(bin, slotSize, kind);
  void* block = chunk->Take();
  // A full chunk leaves the bin at once, so the next allocation can take from bin.open without
  // searching.
  if (chunk->IsFull()) Close(bin, *chunk);
  return block;
}

void* KxObjectStorage::Allocate(std::size_t size, KxBlockKind kind) {
  const Lock lock(*this);
  void* block = size > kLargestSlot ? AllocateLarge(size, kind) : AllocateSlot(size, kind);
  // Reached only when a block was obtained; a throw above leaves the count as it was.
  ++m_liveBlocks;
  return block;
}

KxStorageChunk& KxObjectStorage::OpenNewChunk(Bin& bin, std::size_t slotSize, KxBlockKind kind) {
  if (!KxMemoryBudget::Charge(kChunkBytes)) AfxThrowMemoryException();
  KxStorageChunk* chunk = KxStorageChunk::Make(*this, slotSize, kind);
  if (!chunk) AfxThrowMemoryException();
  Open(bin, *chunk);
  return *chunk;
}

void* KxObjectStorage::AllocateLarge(std::size_t size, KxBlockKind kind) {
  if (!KxMemoryBudget::Charge(size)) AfxThrowMemoryException();
  KxStorageChunk* chunk = KxStorageChunk::MakeLarge(*this, size, kind);
  if (!chunk) AfxThrowMemoryException();
  // The chunk goes into no bin: its block is taken here, and FreeSlot destroys the chunk with it.
  return chunk->Take();
}

void KxObjectStorage::Free(void* block) noexcept {
  if (!block) return;
  KxStorageChunk& chunk = KxStorageChunk::Of(block);
  // Fetched before FreeSlot, which may destroy the chunk.
  KxObjectStorage& storage = chunk.Storage();
  {
    const Lock lock(storage);
    storage.FreeSlot(chunk, block);
    // Decided under the lock, but the delete waits until the inner block has released it.
    if (!storage.MayDestroy()) return;
  }
  delete &storage;
}

void KxObjectStorage::FreeSlot(KxStorageChunk& chunk, void* block) noexcept {
  chunk.Give(block);
  --m_liveBlocks;
  if (chunk.IsLarge()) {
    KxStorageChunk::Destroy(&chunk);
    return;
  }
  Bin& bin = BinOf(chunk.SlotSize(), chunk.Kind());
  // A chunk that was full is in no list. It has to be back before the test below, because
  // DropChunk unlinks it from the bin.
  if (!chunk.m_open) Open(bin, chunk);
  // An empty chunk goes, unless it is the bin's last: a single object made
  // and released over and over must not make and drop a chunk each time.
  if (chunk.IsEmpty() && (bin.open != &chunk || chunk.m_next)) DropChunk(chunk);
}

void KxObjectStorage::DropChunk(KxStorageChunk& chunk) noexcept {
  Close(BinOf(chunk.SlotSize(), chunk.Kind()), chunk);
  KxStorageChunk::Destroy(&chunk);
}

void KxObjectStorage::Release() noexcept {
  {
    const Lock lock(*this);
    // Blocks may still be in use here; the storage then stays, and the Free that makes MayDestroy
    // true deletes it.
    m_held = false;
    if (!MayDestroy()) return;
  }
  delete this;
}

bool KxObjectStorage::IsLiveBlock(const void* address, KxBlockKind kind) {
  return KxTestRegisteredChunk(
      address, [&](const KxStorageChunk& chunk) { return chunk.Kind() == kind && chunk.IsLiveSlot(address); });
}

std::size_t KxObjectStorage::LiveBlockSize(const void* address) {
  std::size_t size = 0;
  // An unregistered chunk or an address that is no live slot leaves size at 0.
  KxTestRegisteredChunk(address, [&](const KxStorageChunk& chunk) {
    if (chunk.IsLiveSlot(address)) size = chunk.SlotSize();
    return size != 0;
  });
  return size;
}

KxStorageScope::KxStorageScope(KxObjectStorage& storage) : m_previous(t_current) { t_current = &storage; }

// Restores what was current before, so scopes nest, provided they end in reverse order on the
// thread that opened them.
KxStorageScope::~KxStorageScope() { t_current = m_previous; }
