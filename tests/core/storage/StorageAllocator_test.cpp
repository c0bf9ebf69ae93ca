#include "core/storage/StorageAllocator.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/storage/ObjectStorage.h"

namespace {

struct Element {
  double values[5];
};

using StorageList = KxStorageVector<Element>;

constexpr std::size_t kElementsInASlot = KxObjectStorage::kLargestSlot / sizeof(Element);

// Lists up to the largest slot take a data block of the current storage, never
// taken for an object; longer ones come from the heap and leave the storage alone.
TEST(StorageAllocator, ListsTakeDataBlocksOfTheCurrentStorageUpToTheLargestSlot) {
  struct Case {
    std::size_t count;
    bool inStorage;
  };
  const Case cases[] = {{1, true}, {4, true}, {kElementsInASlot, true}, {kElementsInASlot + 1, false}, {5000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    KxStorageHold storage(KxObjectStorage::Create());
    const KxStorageScope scope(*storage);
    StorageList list(c.count);
    const void* block = list.data();
    EXPECT_EQ(KxObjectStorage::IsLiveBlock(block, KxBlockKind::kData), c.inStorage);
    EXPECT_FALSE(KxObjectStorage::IsLiveBlock(block, KxBlockKind::kObject));
    EXPECT_EQ(storage->GetLiveBlockCount(), c.inStorage ? 1u : 0u);
    list = StorageList();
    EXPECT_FALSE(KxObjectStorage::IsLiveBlock(block, KxBlockKind::kData));
    EXPECT_EQ(storage->GetLiveBlockCount(), 0u);
  }
}

// A list made inside a drawing's scope keeps that storage alive after its
// owner lets go, and goes back to it wherever it is dropped.
TEST(StorageAllocator, AListOutlivesItsStoragesOwnerAndGrowsOutsideTheScope) {
  std::optional<StorageList> list;
  {
    KxStorageHold storage(KxObjectStorage::Create());
    const KxStorageScope scope(*storage);
    list.emplace(3, Element{{1, 2, 3, 4, 5}});
  }
  ASSERT_TRUE(KxObjectStorage::IsLiveBlock(list->data(), KxBlockKind::kData));
  // Outside any scope growth takes the module's storage.
  list->resize(40, Element{{6, 7, 8, 9, 10}});
  EXPECT_TRUE(KxObjectStorage::IsLiveBlock(list->data(), KxBlockKind::kData));
  EXPECT_EQ((*list)[2].values[4], 5.0);
  EXPECT_EQ((*list)[39].values[0], 6.0);
  list.reset();
}

// A record made beside an object takes one data block of the current
// storage, runs its destructor when dropped and gives the block back; a
// constructor that throws gives it back too.
TEST(StorageAllocator, ARecordTakesOneDataBlockAndGivesItBack) {
  struct Record {
    explicit Record(int& destroyed, bool fail = false) : destroyed(destroyed) {
      if (fail) throw std::runtime_error("not made");
    }
    ~Record() { ++destroyed; }
    int& destroyed;
    Element element{};
  };
  KxStorageHold storage(KxObjectStorage::Create());
  const KxStorageScope scope(*storage);
  int destroyed = 0;
  KxStorageUnique<Record> record = KxMakeStorageUnique<Record>(destroyed);
  EXPECT_TRUE(KxObjectStorage::IsLiveBlock(record.get(), KxBlockKind::kData));
  EXPECT_EQ(storage->GetLiveBlockCount(), 1u);
  record.reset();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(storage->GetLiveBlockCount(), 0u);
  EXPECT_THROW(KxMakeStorageUnique<Record>(destroyed, true), std::runtime_error);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(storage->GetLiveBlockCount(), 0u);
}

}  // namespace
