/*
 * Implements the Global* memory calls over one process-wide table of blocks. A moveable block's
 * handle is the address of its Block record, which stays put while the bytes are replaced; a fixed
 * block's handle is the address of the bytes themselves. One map owns the records by handle, the
 * other leads from a data address back to the handle, and both must change together under the
 * mutex. The mutex does not cover the bytes that callers reach through a locked pointer.
 */
#include "platform/win32/GlobalMemory.h"

#include "platform/win32/ErrorCodes.h"
#include "platform/win32/LastError.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

namespace {

// Above this no allocation is tried: a size that came from a damaged file must
// fail cleanly rather than reach the allocator.
constexpr SIZE_T kLargestBlock = SIZE_T{1} << 40;
// Flags returns the count in the same word as GMEM_DISCARDED, so the count must not grow past the
// bits meant for it.
constexpr UINT kMaxLockCount = GMEM_LOCKCOUNT;

struct Block {
  std::unique_ptr<std::byte[]> data;  // null for a discarded (moveable, size 0) block
  SIZE_T size = 0;
  // Bytes really allocated, which stay the same when the block shrinks; size is what the caller
  // last asked for, and never exceeds this.
  SIZE_T capacity = 0;
  bool moveable = false;
  UINT locks = 0;
};

// Bytes are always cleared: a block never shows what the memory held before.
std::unique_ptr<std::byte[]> AllocateCleared(SIZE_T bytes) {
  // At least one byte is requested, so a fixed block of size 0 still has an address to serve as
  // its handle. The trailing parentheses are what zero the bytes.
  return std::unique_ptr<std::byte[]>(new (std::nothrow) std::byte[std::max<SIZE_T>(bytes, 1)]());
}

class BlockTable {
 public:
  HGLOBAL Allocate(UINT flags, SIZE_T bytes) {
    if ((flags & GMEM_MODIFY) != 0) return Fail(ERROR_INVALID_PARAMETER);
    if (bytes > kLargestBlock) return Fail(ERROR_NOT_ENOUGH_MEMORY);
    auto block = std::make_unique<Block>();
    block->moveable = (flags & GMEM_MOVEABLE) != 0;
    if (!(block->moveable && bytes == 0)) {
      block->data = AllocateCleared(bytes);
      if (!block->data) return Fail(ERROR_NOT_ENOUGH_MEMORY);
      block->size = bytes;
      block->capacity = bytes;
    }
    std::lock_guard lock(mutex_);
    // Taken before the record is moved into the map below, as block is empty after that.
    HGLOBAL handle = block->moveable ? static_cast<HGLOBAL>(block.get()) : block->data.get();
    if (block->data) byAddress_[block->data.get()] = handle;
    byHandle_.emplace(handle, std::move(block));
    return handle;
  }

  LPVOID Lock(HGLOBAL handle) {
    std::lock_guard lock(mutex_);
    Block* block = Find(handle);
    if (block == nullptr) return Fail(ERROR_INVALID_HANDLE);
    if (!block->data) return Fail(ERROR_DISCARDED);
    // Fixed blocks are not counted, since their address is their handle. At the limit the count
    // stays where it is, but the pointer is still returned.
    if (block->moveable && block->locks < kMaxLockCount) ++block->locks;
    return block->data.get();
  }

  BOOL Unlock(HGLOBAL handle) {
    std::lock_guard lock(mutex_);
    Block* block = Find(handle);
    if (block == nullptr) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    if (block->locks == 0) {
      SetLastError(ERROR_NOT_LOCKED);
      return FALSE;
    }
    // FALSE here means fully unlocked, not failed. After two locks the first unlock returns TRUE,
    // the second FALSE with ERROR_SUCCESS, and a third FALSE with ERROR_NOT_LOCKED.
    if (--block->locks == 0) {
      SetLastError(ERROR_SUCCESS);
      return FALSE;
    }
    return TRUE;
  }

  SIZE_T Size(HGLOBAL handle) {
    std::lock_guard lock(mutex_);
    const Block* block = Find(handle);
    if (block == nullptr) {
      SetLastError(ERROR_INVALID_HANDLE);
      return 0;
    }
    return block->size;
  }

  UINT Flags(HGLOBAL handle) {
    std::lock_guard lock(mutex_);
    const Block* block = Find(handle);
    if (block == nullptr) {
      SetLastError(ERROR_INVALID_HANDLE);
      return GMEM_INVALID_HANDLE;
    }
    return block->locks | (block->data ? 0 : GMEM_DISCARDED);
  }

  HGLOBAL HandleOf(LPCVOID address) {
    std::lock_guard lock(mutex_);
    // Matches only the start of a block's data; an address further inside it is not found.
    const auto found = byAddress_.find(address);
    if (found == byAddress_.end()) return Fail(ERROR_INVALID_HANDLE);
    return found->second;
  }

  HGLOBAL Free(HGLOBAL handle) {
    // Locals are destroyed in reverse order, so declaring this before the lock is what lets the
    // mutex go first.
    std::unique_ptr<Block> released;  // freed after the table is unlocked
    std::lock_guard lock(mutex_);
    const auto found = byHandle_.find(handle);
    if (found == byHandle_.end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return handle;
    }
    released = std::move(found->second);
    if (released->data) byAddress_.erase(released->data.get());
    byHandle_.erase(found);
    return nullptr;
  }

  // Tries three ways in turn: discard the bytes, resize within the capacity, or move to a new
  // allocation. Each failure leaves the block as it was.
  HGLOBAL ReAllocate(HGLOBAL handle, SIZE_T bytes, UINT flags) {
    if ((flags & GMEM_MODIFY) != 0) return Fail(ERROR_INVALID_PARAMETER);
    if (bytes > kLargestBlock) return Fail(ERROR_NOT_ENOUGH_MEMORY);
    std::lock_guard lock(mutex_);
    const auto found = byHandle_.find(handle);
    if (found == byHandle_.end()) return Fail(ERROR_INVALID_HANDLE);
    Block& block = *found->second;

    if (block.moveable && bytes == 0) {
      // Discarding would pull the memory from under the holder of a lock.
      if (block.locks > 0) return Fail(ERROR_ACCESS_DENIED);
      if (block.data) byAddress_.erase(block.data.get());
      block.data.reset();
      block.size = block.capacity = 0;
      return handle;
    }
    // The address does not change here, so this also works for locked and fixed blocks. Shrinking
    // from 100 bytes to 40 clears bytes 40 to 99; growing again to 80 then stays in place and
    // shows zeros from 40 on.
    if (block.data && bytes <= block.capacity) {
      // Bytes past the old size were cleared when allocated or when the block shrank.
      if (bytes < block.size) std::memset(block.data.get() + bytes, 0, block.size - bytes);
      block.size = bytes;
      return handle;
    }
    // Without the flag, only an unlocked moveable block may get a new address.
    const bool mayMove = (flags & GMEM_MOVEABLE) != 0 || (block.moveable && block.locks == 0);
    if (!mayMove) return Fail(ERROR_NOT_ENOUGH_MEMORY);
    auto data = AllocateCleared(bytes);
    if (!data) return Fail(ERROR_NOT_ENOUGH_MEMORY);
    // A discarded block has nothing to copy. The old address must leave the map before the
    // assignment below frees those bytes.
    if (block.data) {
      std::memcpy(data.get(), block.data.get(), std::min(block.size, bytes));
      byAddress_.erase(block.data.get());
    }
    block.data = std::move(data);
    block.size = block.capacity = bytes;
    HGLOBAL newHandle = handle;
    if (!block.moveable) {
      newHandle = block.data.get();
      // A fixed block's handle changes with its address. Extracting the node changes the key
      // without moving the Block, so the reference stays valid, and the old handle is no longer
      // known.
      auto node = byHandle_.extract(found);
      node.key() = newHandle;
      byHandle_.insert(std::move(node));
    }
    byAddress_[block.data.get()] = newHandle;
    return newHandle;
  }

 private:
  // Returning nullptr_t lets one helper serve functions that return HGLOBAL as well as LPVOID.
  static std::nullptr_t Fail(LONG error) {
    SetLastError(static_cast<DWORD>(error));
    return nullptr;
  }

  // The caller must hold mutex_ and keep it while using the result, because Free on another thread
  // could destroy the record.
  Block* Find(HGLOBAL handle) {
    const auto found = byHandle_.find(handle);
    return found == byHandle_.end() ? nullptr : found->second.get();
  }

  std::mutex mutex_;
  std::unordered_map<HGLOBAL, std::unique_ptr<Block>> byHandle_;
  std::unordered_map<LPCVOID, HGLOBAL> byAddress_;
};

BlockTable& Blocks() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static BlockTable& table = *new BlockTable;
  return table;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) { return Blocks().Allocate(flags, bytes); }
LPVOID GlobalLock(HGLOBAL block) { return Blocks().Lock(block); }
BOOL GlobalUnlock(HGLOBAL block) { return Blocks().Unlock(block); }
SIZE_T GlobalSize(HGLOBAL block) { return Blocks().Size(block); }
UINT GlobalFlags(HGLOBAL block) { return Blocks().Flags(block); }
HGLOBAL GlobalHandle(LPCVOID address) { return Blocks().HandleOf(address); }
HGLOBAL GlobalFree(HGLOBAL block) { return Blocks().Free(block); }
HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags) { return Blocks().ReAllocate(block, bytes, flags); }
