/*
 * Checks the GlobalAlloc family on fixed and moveable blocks: sizes, clearing, lock counts,
 * resizing, discarding and the handling of bad handles. A fixed block's handle is its data
 * address, while a moveable block's handle is separate and must be locked to reach the data. Most
 * tests give their block to an OwnedBlock, which frees it when the test ends, even after a failed
 * assertion. Where the error code matters, SetLastError often sets a known value first so that an
 * old code cannot pass for the new one.
 */
#include "platform/win32/GlobalMemory.h"

#include "platform/win32/ErrorCodes.h"
#include "platform/win32/LastError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Frees a block at the end of a test, whatever the test did to it.
class OwnedBlock {
 public:
  explicit OwnedBlock(HGLOBAL handle) : handle_(handle) {}
  ~OwnedBlock() {
    if (handle_ != nullptr) GlobalFree(handle_);
  }
  OwnedBlock(const OwnedBlock&) = delete;
  OwnedBlock& operator=(const OwnedBlock&) = delete;
  HGLOBAL get() const { return handle_; }
  // Takes the new handle without freeing the old one. It is meant for use after a GlobalReAlloc
  // that moved the block, when the old handle no longer owns anything.
  void reset(HGLOBAL handle) { handle_ = handle; }

 private:
  HGLOBAL handle_;
};

// A size of 0 gives true, which the FixedEmpty case relies on.
bool AllZero(const void* data, SIZE_T size) {
  const auto* bytes = static_cast<const BYTE*>(data);
  return std::all_of(bytes, bytes + size, [](BYTE b) { return b == 0; });
}

struct AllocCase {
  const char* name;
  UINT flags;
  SIZE_T size;
};

class GlobalAllocCases : public testing::TestWithParam<AllocCase> {};

// GlobalSize must give the size asked for and not a rounded one: 13 stays 13. The fixed block of
// size 0 still has a handle and an address, unlike an empty moveable block.
TEST_P(GlobalAllocCases, SizeIsWhatWasAskedAndMemoryIsCleared) {
  const auto& c = GetParam();
  OwnedBlock block(GlobalAlloc(c.flags, c.size));
  ASSERT_NE(nullptr, block.get());
  EXPECT_EQ(c.size, GlobalSize(block.get()));
  void* data = GlobalLock(block.get());
  ASSERT_NE(nullptr, data);
  EXPECT_TRUE(AllZero(data, c.size));
  std::memset(data, 0xAB, c.size);  // the whole asked size is writable
  GlobalUnlock(block.get());
}

INSTANTIATE_TEST_SUITE_P(Table, GlobalAllocCases,
                         testing::Values(AllocCase{"FixedZeroInit", GPTR, 4096},
                                         AllocCase{"MoveableZeroInit", GHND, 100},
                                         AllocCase{"OddSize", GMEM_FIXED | GMEM_ZEROINIT, 13},
                                         AllocCase{"OneByte", GHND, 1}, AllocCase{"FixedEmpty", GPTR, 0}),
                         [](const testing::TestParamInfo<AllocCase>& info) { return std::string(info.param.name); });

// Locking a fixed block just gives the handle back. There is no count to lower, so GlobalUnlock
// returns FALSE with ERROR_NOT_LOCKED even straight after a lock.
TEST(GlobalMemory, FixedHandleIsItsAddressAndNeverCountsLocks) {
  OwnedBlock block(GlobalAlloc(GPTR, 8));
  EXPECT_EQ(block.get(), GlobalLock(block.get()));
  EXPECT_EQ(0u, GlobalFlags(block.get()) & GMEM_LOCKCOUNT);
  EXPECT_FALSE(GlobalUnlock(block.get()));
  EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_LOCKED), GetLastError());
  EXPECT_EQ(block.get(), GlobalHandle(block.get()));
}

TEST(GlobalMemory, MoveableLocksAreCounted) {
  OwnedBlock block(GlobalAlloc(GHND, 16));
  void* first = GlobalLock(block.get());
  void* second = GlobalLock(block.get());
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, second);
  // For a moveable block the handle and the data address differ, and GlobalHandle leads from the
  // address back to the handle.
  EXPECT_NE(block.get(), first);
  EXPECT_EQ(2u, GlobalFlags(block.get()) & GMEM_LOCKCOUNT);
  EXPECT_EQ(block.get(), GlobalHandle(first));

  EXPECT_TRUE(GlobalUnlock(block.get()));  // still locked once
  // 99 is a marker: reading 0 afterwards shows that GlobalUnlock itself cleared the error. FALSE
  // has two meanings, and only the error code tells the last unlock from one too many.
  SetLastError(99);
  EXPECT_FALSE(GlobalUnlock(block.get()));
  EXPECT_EQ(0u, GetLastError());  // reaching 0 is not an error
  EXPECT_FALSE(GlobalUnlock(block.get()));
  EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_LOCKED), GetLastError());
}

// The handle is valid although there is no memory behind it: the size is 0, the lock gives null
// and the flags say discarded.
TEST(GlobalMemory, MoveableEmptyBlockIsDiscarded) {
  OwnedBlock block(GlobalAlloc(GHND, 0));
  ASSERT_NE(nullptr, block.get());
  EXPECT_EQ(0u, GlobalSize(block.get()));
  EXPECT_EQ(nullptr, GlobalLock(block.get()));
  EXPECT_NE(0u, GlobalFlags(block.get()) & GMEM_DISCARDED);
}

// Tries null, the address of an ordinary variable and a number that points at no block. None of
// them may be followed as if it were a block.
TEST(GlobalMemory, BadHandlesGiveNullOrZeroAndDoNotCrash) {
  int notABlock = 0;
  std::uintptr_t garbage = 0xDEADBEEF;
  for (HGLOBAL bad :
       {static_cast<HGLOBAL>(nullptr), static_cast<HGLOBAL>(&notABlock), reinterpret_cast<HGLOBAL>(garbage)}) {
    EXPECT_EQ(0u, GlobalSize(bad));
    EXPECT_EQ(nullptr, GlobalLock(bad));
    EXPECT_FALSE(GlobalUnlock(bad));
    EXPECT_EQ(GMEM_INVALID_HANDLE, GlobalFlags(bad));
    EXPECT_EQ(nullptr, GlobalReAlloc(bad, 10, GMEM_MOVEABLE));
    SetLastError(0);
    // GlobalFree returns null on success and the handle on failure. For the null handle both look
    // the same, so there only the error code shows the failure.
    EXPECT_EQ(bad, GlobalFree(bad));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
  }
}

TEST(GlobalMemory, FreedHandleIsNoLongerValid) {
  // Held as a bare handle because the test frees it itself and then goes on using the dead value.
  HGLOBAL block = GlobalAlloc(GHND, 32);
  ASSERT_NE(nullptr, block);
  EXPECT_EQ(nullptr, GlobalFree(block));
  EXPECT_EQ(0u, GlobalSize(block));
  EXPECT_EQ(nullptr, GlobalLock(block));
  EXPECT_EQ(block, GlobalFree(block));  // a double free is reported, not performed
}

TEST(GlobalMemory, SizeBeyondAnyMemoryFailsCleanly) {
  SetLastError(0);
  // -1 becomes the largest SIZE_T, where adding even a few bytes of bookkeeping would wrap round
  // to a small size.
  EXPECT_EQ(nullptr, GlobalAlloc(GPTR, static_cast<SIZE_T>(-1)));
  EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY), GetLastError());
  EXPECT_EQ(nullptr, GlobalAlloc(GMEM_MODIFY, 4));
}

TEST(GlobalMemory, ReAllocKeepsContentAndClearsWhatIsAdded) {
  OwnedBlock block(GlobalAlloc(GHND, 4));
  std::memcpy(GlobalLock(block.get()), "abcd", 4);
  GlobalUnlock(block.get());

  // Shrink, then grow again: the bytes that come back are zero, not the old "cd".
  ASSERT_EQ(block.get(), GlobalReAlloc(block.get(), 2, GMEM_MOVEABLE));
  EXPECT_EQ(2u, GlobalSize(block.get()));
  // The block had 2 bytes, so GMEM_ZEROINIT clears the two that are added and leaves "ab" alone.
  ASSERT_EQ(block.get(), GlobalReAlloc(block.get(), 4, GMEM_MOVEABLE | GMEM_ZEROINIT));
  const auto* data = static_cast<const char*>(GlobalLock(block.get()));
  EXPECT_EQ(0, std::memcmp(data, "ab\0\0", 4));
  GlobalUnlock(block.get());

  ASSERT_EQ(block.get(), GlobalReAlloc(block.get(), 1 << 16, GMEM_MOVEABLE | GMEM_ZEROINIT));
  EXPECT_EQ(SIZE_T{1} << 16, GlobalSize(block.get()));
  // The data may have moved while growing, though the handle stayed the same, so the address has
  // to be fetched again with a new lock.
  data = static_cast<const char*>(GlobalLock(block.get()));
  EXPECT_EQ(0, std::memcmp(data, "ab", 2));
  EXPECT_TRUE(AllZero(data + 2, (1 << 16) - 2));
  GlobalUnlock(block.get());
}

TEST(GlobalMemory, FixedBlockMovesOnlyWhenAllowed) {
  OwnedBlock block(GlobalAlloc(GPTR, 4));
  std::memcpy(block.get(), "wxyz", 4);
  SetLastError(0);
  // Growing a fixed block to 1 MiB may need a new address, and that would change its handle.
  // Without GMEM_MOVEABLE the call has to fail instead.
  EXPECT_EQ(nullptr, GlobalReAlloc(block.get(), 1 << 20, GMEM_ZEROINIT));
  EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY), GetLastError());
  EXPECT_EQ(4u, GlobalSize(block.get()));  // the failed call left it alone

  HGLOBAL moved = GlobalReAlloc(block.get(), 1 << 20, GMEM_MOVEABLE | GMEM_ZEROINIT);
  ASSERT_NE(nullptr, moved);
  // The old handle ended with the move, so the owner must take the new one before the test ends or
  // it would free the wrong block.
  block.reset(moved);
  EXPECT_EQ(SIZE_T{1} << 20, GlobalSize(moved));
  EXPECT_EQ(moved, GlobalLock(moved));
  EXPECT_EQ(0, std::memcmp(moved, "wxyz", 4));
}

TEST(GlobalMemory, LockedMoveableBlockIsNotDiscarded) {
  OwnedBlock block(GlobalAlloc(GHND, 8));
  void* data = GlobalLock(block.get());
  ASSERT_NE(nullptr, data);
  // Size 0 with GMEM_MOVEABLE asks for a discard, which is refused while the lock count is above
  // 0. The same call succeeds after the unlock and keeps the handle.
  EXPECT_EQ(nullptr, GlobalReAlloc(block.get(), 0, GMEM_MOVEABLE));
  EXPECT_EQ(8u, GlobalSize(block.get()));
  GlobalUnlock(block.get());
  EXPECT_EQ(block.get(), GlobalReAlloc(block.get(), 0, GMEM_MOVEABLE));
  EXPECT_EQ(0u, GlobalSize(block.get()));
  // The data is gone after the discard, so its former address no longer leads to a handle.
  EXPECT_EQ(nullptr, GlobalHandle(data));
}

}  // namespace
