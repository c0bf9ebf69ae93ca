/*
 * Checks an allocator that knows its own live blocks. It reports the size asked for, recognises a
 * block only by its start address, and ignores or refuses addresses it didn't hand out. Sizes are
 * 32-bit, and a request for 0 bytes still yields a block of its own.
 */
#include "core/util/PrivateHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

// Frees through KxFree, since these blocks must go back to the allocator that made them.
struct HeapBlock {
  void operator()(void* block) const { KxFree(block); }
};
using Block = std::unique_ptr<void, HeapBlock>;

TEST(PrivateHeap, ReportsTheSizeAskedFor) {
  for (const DWORD size : {DWORD{0}, DWORD{1}, DWORD{17}, DWORD{65536}}) {
    const Block block(KxAlloc(size));
    ASSERT_NE(nullptr, block.get()) << size;
    EXPECT_EQ(size, KxAllocSize(block.get())) << size;
  }
}

// A size of 0 gives separate addresses, yet KxIsHeapBlock says no to them. A caller can't use that
// test to tell whether such a block is live.
TEST(PrivateHeap, ZeroSizeBlocksAreDistinctButNotValidObjects) {
  const Block a(KxAlloc(0));
  const Block b(KxAlloc(0));
  ASSERT_NE(nullptr, a.get());
  EXPECT_NE(a.get(), b.get());
  EXPECT_FALSE(KxIsHeapBlock(a.get()));
}

TEST(PrivateHeap, ForeignAndFreedAddressesAreNotBlocks) {
  std::array<char, 64> onTheStack{};
  const auto fromNew = std::make_unique<char[]>(64);
  void* freed = KxAlloc(32);
  KxFree(freed);

  // The freed pointer is only looked up as an address, never read through. The casts give the list
  // one common element type.
  for (const void* address : {static_cast<const void*>(onTheStack.data()), static_cast<const void*>(fromNew.get()),
                              static_cast<const void*>(freed), static_cast<const void*>(nullptr)}) {
    EXPECT_EQ(0u, KxAllocSize(address));
    EXPECT_FALSE(KxIsHeapBlock(address));
  }
  // Allocated only after the freed address was checked, because a new block might reuse that
  // address and make it live again.
  const Block live(KxAlloc(8));
  EXPECT_TRUE(KxIsHeapBlock(live.get()));
  // Inside a live block is not the block.
  EXPECT_FALSE(KxIsHeapBlock(static_cast<char*>(live.get()) + 1));
}

TEST(PrivateHeap, FreeIgnoresWhatIsNotALiveBlock) {
  std::array<char, 16> onTheStack{};
  KxFree(nullptr);
  KxFree(onTheStack.data());
  void* block = KxAlloc(4);
  KxFree(block);
  KxFree(block);  // a second free must not reach the C heap
  SUCCEED();
}

TEST(PrivateHeap, CallocClearsAndRefusesOverflowingProducts) {
  const Block block(KxCalloc(10, 12));
  ASSERT_NE(nullptr, block.get());
  EXPECT_EQ(120u, KxAllocSize(block.get()));
  const auto* bytes = static_cast<const unsigned char*>(block.get());
  EXPECT_TRUE(std::all_of(bytes, bytes + 120, [](unsigned char b) { return b == 0; }));

  // 0x10000 * 0x10000 wraps to 0 in 32 bits: a block of 0 bytes would be handed
  // out for a request of 4 GiB.
  EXPECT_EQ(nullptr, KxCalloc(0x10000, 0x10000));
  // In 32 bits this product wraps to 0xFFFFFFFE, a large size but still less than was asked for.
  EXPECT_EQ(nullptr, KxCalloc(0xFFFFFFFF, 2));
}

// Covers growing, shrinking, an unchanged size and shrinking to 0, which still returns a block
// instead of acting as a plain free.
TEST(PrivateHeap, ReallocKeepsTheSmallerOfTheTwoSizes) {
  struct Case {
    DWORD from;
    DWORD to;
  };
  for (const Case c : {Case{8, 16}, Case{16, 4}, Case{5, 5}, Case{4, 0}}) {
    void* block = KxAlloc(c.from);
    ASSERT_NE(nullptr, block);
    auto* filled = static_cast<unsigned char*>(block);
    // Numbered from 1, so a kept byte can't be mistaken for cleared memory.
    for (DWORD i = 0; i < c.from; ++i) filled[i] = static_cast<unsigned char>(i + 1);
    // Ownership passes here: the old pointer is not used again, and the result is freed by its
    // owner.
    const Block grown(KxRealloc(block, c.to));
    ASSERT_NE(nullptr, grown.get());
    EXPECT_EQ(c.to, KxAllocSize(grown.get()));
    const auto* bytes = static_cast<const unsigned char*>(grown.get());
    for (DWORD i = 0; i < std::min(c.from, c.to); ++i) EXPECT_EQ(i + 1, bytes[i]) << i;
  }
}

TEST(PrivateHeap, ReallocOfNullAllocatesAndOfAForeignAddressRefuses) {
  const Block fresh(KxRealloc(nullptr, 24));
  ASSERT_NE(nullptr, fresh.get());
  EXPECT_EQ(24u, KxAllocSize(fresh.get()));

  std::array<char, 16> onTheStack{};
  EXPECT_EQ(nullptr, KxRealloc(onTheStack.data(), 32));
}

}  // namespace
