/*
 * Checks the storage that hands out object memory in slots cut from chunks, and in whole chunks
 * for large blocks. Freeing a block and asking whether an address is a live block are static calls
 * that take only the address, while the count of live blocks belongs to one storage. A scope makes
 * a storage the current one for objects created inside it. Blocks keep their storage alive after
 * its owner has let go, so freeing the last one can end the storage.
 */
#include "core/storage/ObjectStorage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/object/ObjectRef.h"
#include "core/util/PrivateHeap.h"
#include "tests/core/object/TestFigure.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

using quarn::test::TestFigure;

// Holds the owner's reference for the length of a test block. Dropping it does not end a storage
// that still has live blocks.
struct StorageOf {
  KxStorageHold hold{KxObjectStorage::Create()};
  KxObjectStorage& operator*() const { return *hold; }
};

// 152 and 40 are slot sizes already, so LiveBlockSize reports them unrounded. The kind is part of
// the question: a live object block is not a live colour block.
TEST(ObjectStorage, ABlockIsLiveFromAllocateToFreeAndOfItsOwnKind) {
  StorageOf storage;
  void* object = (*storage).Allocate(152, KxBlockKind::kObject);
  void* colour = (*storage).Allocate(40, KxBlockKind::kColor);
  EXPECT_TRUE(KxObjectStorage::IsLiveBlock(object, KxBlockKind::kObject));
  EXPECT_FALSE(KxObjectStorage::IsLiveBlock(object, KxBlockKind::kColor));
  EXPECT_TRUE(KxObjectStorage::IsLiveBlock(colour, KxBlockKind::kColor));
  EXPECT_EQ(KxObjectStorage::LiveBlockSize(object), 152u);
  EXPECT_EQ(KxObjectStorage::LiveBlockSize(colour), 40u);
  EXPECT_EQ((*storage).GetLiveBlockCount(), 2u);

  // Inside a block, beside it, and nowhere near a storage.
  int onTheStack = 0;
  // Only the exact start of a block counts. Other addresses, null and the stack included, must get
  // a plain false and a size of 0.
  for (const void* address : {static_cast<const void*>(static_cast<std::byte*>(object) + 8),
                              static_cast<const void*>(static_cast<std::byte*>(object) - 8),
                              static_cast<const void*>(&onTheStack), static_cast<const void*>(nullptr)}) {
    EXPECT_FALSE(KxObjectStorage::IsLiveBlock(address, KxBlockKind::kObject));
    EXPECT_EQ(KxObjectStorage::LiveBlockSize(address), 0u);
  }

  KxObjectStorage::Free(object);
  EXPECT_FALSE(KxObjectStorage::IsLiveBlock(object, KxBlockKind::kObject));
  EXPECT_EQ((*storage).GetLiveBlockCount(), 1u);
  KxObjectStorage::Free(colour);
  // Freeing null does nothing.
  KxObjectStorage::Free(nullptr);
}

// The smallest slot is 32 bytes and larger sizes round up in steps of 8, so 33 takes 40. The slots
// of 48, 160 and 4096 bytes, multiples of 16, must be aligned to 16; the others are only asked for
// 8.
TEST(ObjectStorage, BlocksAreAlignedForTheirSizeAndSizesRoundUp) {
  StorageOf storage;
  struct Case {
    std::size_t size;
    std::size_t slot;
    std::size_t alignment;
  };
  const Case cases[] = {{1, 32, 8}, {33, 40, 8}, {48, 48, 16}, {152, 152, 8}, {160, 160, 16}, {4096, 4096, 16}};
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) {
      void* block = (*storage).Allocate(c.size, KxBlockKind::kObject);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % c.alignment, 0u) << c.size;
      EXPECT_EQ(KxObjectStorage::LiveBlockSize(block), c.slot) << c.size;
      KxObjectStorage::Free(block);
    }
  }
}

// 3000 blocks of 152 bytes are 456,000 bytes, close to seven chunks. The second round asks for 150
// bytes, which rounds up to the same 152-byte slot and can therefore reuse the freed ones.
TEST(ObjectStorage, ManyChunksFillAndEmpty) {
  StorageOf storage;
  std::vector<void*> blocks;
  // Well past one chunk of 64 KiB.
  for (int i = 0; i < 3000; ++i) blocks.push_back((*storage).Allocate(152, KxBlockKind::kObject));
  for (std::size_t i = 0; i < blocks.size(); i += 2) KxObjectStorage::Free(blocks[i]);
  // Freed slots are taken again.
  for (std::size_t i = 0; i < blocks.size(); i += 2) blocks[i] = (*storage).Allocate(150, KxBlockKind::kObject);
  EXPECT_EQ((*storage).GetLiveBlockCount(), blocks.size());
  for (void* block : blocks) {
    EXPECT_TRUE(KxObjectStorage::IsLiveBlock(block, KxBlockKind::kObject));
    KxObjectStorage::Free(block);
  }
  for (void* block : blocks) EXPECT_FALSE(KxObjectStorage::IsLiveBlock(block, KxBlockKind::kObject));
  EXPECT_EQ((*storage).GetLiveBlockCount(), 0u);
}

// Each slot of a chunk, whatever the slot size, has a mark of its own: a
// block freed clears its own mark and no neighbour's.
TEST(ObjectStorage, EverySlotOfEverySizeKeepsItsOwnMark) {
  for (const std::size_t size : {32, 40, 56, 152, 168, 1000, 2312, 4088, 4096}) {
    SCOPED_TRACE(size);
    StorageOf storage;
    std::vector<void*> blocks;
    // Enough blocks to need a third chunk: for 152 bytes, 131072 / 152 + 3 = 865, while two chunks
    // hold at most 862.
    const std::size_t count = 2 * KxObjectStorage::kChunkBytes / size + 3;
    for (std::size_t i = 0; i < count; ++i) blocks.push_back((*storage).Allocate(size, KxBlockKind::kObject));
    // Frees from the back and leaves blocks 1, 4, 7 and so on, so that each survivor has freed
    // neighbours whose marks could have been confused with its own.
    for (std::size_t i = count; i-- > 0;) {
      if (i % 3 != 1) KxObjectStorage::Free(blocks[i]);
    }
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_EQ(i % 3 == 1, KxObjectStorage::IsLiveBlock(blocks[i], KxBlockKind::kObject)) << i;
    }
    for (std::size_t i = 1; i < count; i += 3) KxObjectStorage::Free(blocks[i]);
    EXPECT_EQ((*storage).GetLiveBlockCount(), 0u);
  }
}

// The whole length must be writable, from the first byte to the last of 196,608. An address at the
// second chunk's start lies inside the block and is not a block of its own.
TEST(ObjectStorage, ALargeBlockTakesChunksOfItsOwn) {
  StorageOf storage;
  constexpr std::size_t kSize = 3 * KxObjectStorage::kChunkBytes;
  auto* block = static_cast<std::byte*>((*storage).Allocate(kSize, KxBlockKind::kObject));
  block[0] = std::byte{1};
  block[kSize - 1] = std::byte{2};
  EXPECT_EQ(KxObjectStorage::LiveBlockSize(block), kSize);
  EXPECT_FALSE(KxObjectStorage::IsLiveBlock(block + KxObjectStorage::kChunkBytes, KxBlockKind::kObject));
  KxObjectStorage::Free(block);
  EXPECT_FALSE(KxObjectStorage::IsLiveBlock(block, KxBlockKind::kObject));
}

TEST(ObjectStorage, BlocksOutliveTheOwnersRelease) {
  KxObjectStorage* storage = KxObjectStorage::Create();
  void* kept = storage->Allocate(64, KxBlockKind::kObject);
  storage->Release();
  EXPECT_TRUE(KxObjectStorage::IsLiveBlock(kept, KxBlockKind::kObject));
  // The last block takes the storage with it.
  KxObjectStorage::Free(kept);
  // The storage is gone by now, so the query has to cope with an address that no storage owns any
  // more.
  EXPECT_FALSE(KxObjectStorage::IsLiveBlock(kept, KxBlockKind::kObject));
}

// A scope restores on its end whatever was current before it, so scopes nest. Outside them all,
// the module's storage is current.
TEST(ObjectStorage, ScopesChooseWhereObjectsComeFrom) {
  StorageOf outer;
  StorageOf inner;
  EXPECT_EQ(&KxObjectStorage::Current(), &KxObjectStorage::Module());
  {
    const KxStorageScope first(*outer);
    EXPECT_EQ(&KxObjectStorage::Current(), &*outer);
    {
      const KxStorageScope second(*inner);
      EXPECT_EQ(&KxObjectStorage::Current(), &*inner);
    }
    EXPECT_EQ(&KxObjectStorage::Current(), &*outer);
  }
  EXPECT_EQ(&KxObjectStorage::Current(), &KxObjectStorage::Module());
}

// The figure is declared outside the block and is still usable after both the scope and the hold
// have ended; its own block keeps the storage alive.
TEST(ObjectStorage, ObjectsMadeInAScopeOutliveTheirStorageHold) {
  KxObjectRef<TestFigure> figure;
  {
    StorageOf storage;
    const KxStorageScope scope(*storage);
    const std::size_t before = (*storage).GetLiveBlockCount();
    figure = KxMakeObject<TestFigure>();
    // Compared with greater-than because making one object may take more than one block.
    EXPECT_GT((*storage).GetLiveBlockCount(), before);
  }
  EXPECT_TRUE(CKxObject::IsValidPointer(figure.get()));
  EXPECT_TRUE(KxIsHeapBlock(figure.get()));
  figure->SetLabelText(u"still here");
  // Saved because reset clears the reference, and the check needs the old address.
  TestFigure* address = figure.get();
  figure.reset();
  EXPECT_FALSE(CKxObject::IsValidPointer(address));
}

#if defined(__SANITIZE_ADDRESS__)
TEST(ObjectStorage, FreeSlotsArePoisoned) {
  StorageOf storage;
  void* block = (*storage).Allocate(64, KxBlockKind::kObject);
  // The neighbouring slot, which was never handed out: it must be poisoned from the start, and not
  // only after a Free.
  void* unused = static_cast<std::byte*>(block) + 64;
  EXPECT_FALSE(__asan_address_is_poisoned(block));
  EXPECT_TRUE(__asan_address_is_poisoned(unused));
  KxObjectStorage::Free(block);
  EXPECT_TRUE(__asan_address_is_poisoned(block));
}
#endif

}  // namespace
