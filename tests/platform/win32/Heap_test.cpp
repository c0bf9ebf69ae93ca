/*
 * Exercises the Win32 heap calls on the process heap: block size and alignment, zeroing,
 * reallocation, and the answers for pointers that are not live blocks. Tests free what they
 * allocate and share nothing but that heap. The order of calls matters where a test relies on
 * memory being reused or on an address staying free.
 */
#include "platform/win32/Heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

// What HeapSize returns on failure. Zero could not serve, because a block of zero bytes is valid
// and has size 0.
constexpr SIZE_T kNotABlock = static_cast<SIZE_T>(-1);

TEST(Heap, BlocksHaveTheirSize) {
  HANDLE heap = GetProcessHeap();
  // A request for zero bytes must still yield a real block that can be measured, validated and
  // freed.
  for (const SIZE_T size : {SIZE_T{0}, SIZE_T{1}, SIZE_T{4096}}) {
    auto* block = static_cast<BYTE*>(HeapAlloc(heap, 0, size));
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(size, HeapSize(heap, 0, block));
    EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(block) % __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    EXPECT_TRUE(HeapValidate(heap, 0, block));
    EXPECT_TRUE(HeapFree(heap, 0, block));
  }
}

TEST(Heap, ZeroMemoryClearsEvenReusedMemory) {
  HANDLE heap = GetProcessHeap();
  for (const SIZE_T size : {SIZE_T{1}, SIZE_T{200}, SIZE_T{4096}}) {
    // Dirty memory the allocator is likely to hand out again.
    auto* dirty = static_cast<BYTE*>(HeapAlloc(heap, 0, size));
    ASSERT_NE(nullptr, dirty);
    std::memset(dirty, 0xAB, size);
    ASSERT_TRUE(HeapFree(heap, 0, dirty));
    auto* block = static_cast<BYTE*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, size));
    ASSERT_NE(nullptr, block);
    EXPECT_TRUE(std::all_of(block, block + size, [](BYTE b) { return b == 0; })) << size;
    EXPECT_TRUE(HeapFree(heap, 0, block));
  }
}

// Pointers that arrive from outside are answered for without being touched.
TEST(Heap, ForeignAndFreedPointersAreNotBlocks) {
  HANDLE heap = GetProcessHeap();
  int local = 0;
  void* freed = HeapAlloc(heap, 0, 8);
  ASSERT_TRUE(HeapFree(heap, 0, freed));
  // A stack address, a block already freed and a low address that is normally unmapped, where
  // reading a header next to the pointer would crash. Nothing is allocated after the free, so the
  // freed address cannot have become a live block again.
  for (void* foreign : {static_cast<void*>(&local), freed, reinterpret_cast<void*>(std::uintptr_t{0x10})}) {
    EXPECT_EQ(kNotABlock, HeapSize(heap, 0, foreign));
    EXPECT_FALSE(HeapValidate(heap, 0, foreign));
    EXPECT_FALSE(HeapFree(heap, 0, foreign));
  }
  EXPECT_EQ(kNotABlock, HeapSize(heap, 0, nullptr));
  EXPECT_FALSE(HeapFree(heap, 0, nullptr));
  // For HeapValidate null means the whole heap, so it succeeds where the other calls fail.
  EXPECT_TRUE(HeapValidate(heap, 0, nullptr));
  EXPECT_EQ(nullptr, HeapAlloc(&local, 0, 8));  // not a heap
}

TEST(Heap, ReAllocKeepsContentAndClearsWhatIsAdded) {
  HANDLE heap = GetProcessHeap();
  auto* block = static_cast<char*>(HeapAlloc(heap, 0, 4));
  std::memcpy(block, "abcd", 4);
  ASSERT_EQ(block, HeapReAlloc(heap, 0, block, 2));
  // No HEAP_ZERO_MEMORY is passed, yet bytes 2 and 3 must read as zero and not as the old "cd".
  ASSERT_EQ(block, HeapReAlloc(heap, HEAP_REALLOC_IN_PLACE_ONLY, block, 4));
  EXPECT_EQ(0, std::memcmp(block, "ab\0\0", 4));
  // A refused growth leaves the block alive with its content, which the next call goes on to use.
  EXPECT_EQ(nullptr, HeapReAlloc(heap, HEAP_REALLOC_IN_PLACE_ONLY, block, 1 << 16));

  auto* grown = static_cast<char*>(HeapReAlloc(heap, HEAP_ZERO_MEMORY, block, 1 << 16));
  ASSERT_NE(nullptr, grown);
  EXPECT_EQ(SIZE_T{1} << 16, HeapSize(heap, 0, grown));
  EXPECT_EQ(0, std::memcmp(grown, "ab\0\0", 4));
  EXPECT_TRUE(std::all_of(grown + 4, grown + (1 << 16), [](char c) { return c == 0; }));
  // Only a moved block leaves a dead address behind. If it grew in place, the old pointer is still
  // the live block.
  if (grown != block) {
    EXPECT_EQ(kNotABlock, HeapSize(heap, 0, block));
  }
  EXPECT_TRUE(HeapFree(heap, 0, grown));
}

TEST(Heap, ImpossibleSizeFailsOrThrowsWhenAsked) {
  HANDLE heap = GetProcessHeap();
  EXPECT_EQ(nullptr, HeapAlloc(heap, 0, static_cast<SIZE_T>(-1)));
  EXPECT_THROW(HeapAlloc(heap, HEAP_GENERATE_EXCEPTIONS, static_cast<SIZE_T>(-1)), std::bad_alloc);
}

}  // namespace
