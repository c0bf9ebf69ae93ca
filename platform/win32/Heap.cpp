#include "platform/win32/Heap.h"

#include "platform/win32/ErrorCodes.h"
#include "platform/win32/LastError.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

namespace {

// A size from a damaged file must fail here, not in the allocator.
constexpr SIZE_T kLargestBlock = SIZE_T{1} << 40;

struct Block {
  std::unique_ptr<std::byte[]> data;
  SIZE_T size = 0;
  SIZE_T capacity = 0;
};

class ProcessHeap {
 public:
  HANDLE Handle() { return this; }

  LPVOID Allocate(HANDLE heap, DWORD flags, SIZE_T bytes) {
    if (heap != Handle()) return Fail(ERROR_INVALID_HANDLE, flags);
    if (bytes > kLargestBlock) return Fail(ERROR_NOT_ENOUGH_MEMORY, flags);
    Block block;
    block.data.reset(new (std::nothrow) std::byte[std::max<SIZE_T>(bytes, 1)]());
    if (!block.data) return Fail(ERROR_NOT_ENOUGH_MEMORY, flags);
    block.size = block.capacity = bytes;
    LPVOID address = block.data.get();
    std::lock_guard lock(mutex_);
    blocks_.emplace(address, std::move(block));
    return address;
  }

  BOOL Free(HANDLE heap, LPVOID address) {
    Block released;  // freed once the table is unlocked
    std::lock_guard lock(mutex_);
    const auto found = heap == Handle() ? blocks_.find(address) : blocks_.end();
    if (found == blocks_.end()) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    released = std::move(found->second);
    blocks_.erase(found);
    return TRUE;
  }

  SIZE_T Size(HANDLE heap, LPCVOID address) {
    std::lock_guard lock(mutex_);
    const auto found = heap == Handle() ? blocks_.find(address) : blocks_.end();
    return found == blocks_.end() ? static_cast<SIZE_T>(-1) : found->second.size;
  }

  LPVOID ReAllocate(HANDLE heap, DWORD flags, LPVOID address, SIZE_T bytes) {
    if (bytes > kLargestBlock) return Fail(ERROR_NOT_ENOUGH_MEMORY, flags);
    std::lock_guard lock(mutex_);
    const auto found = heap == Handle() ? blocks_.find(address) : blocks_.end();
    if (found == blocks_.end()) return Fail(ERROR_INVALID_PARAMETER, flags);
    Block& block = found->second;
    if (bytes <= block.capacity) {
      // Bytes beyond the size are kept cleared, so growing back shows zeros.
      if (bytes < block.size) std::memset(block.data.get() + bytes, 0, block.size - bytes);
      block.size = bytes;
      return address;
    }
    if ((flags & HEAP_REALLOC_IN_PLACE_ONLY) != 0) return Fail(ERROR_NOT_ENOUGH_MEMORY, flags);
    Block moved;
    moved.data.reset(new (std::nothrow) std::byte[bytes]());
    if (!moved.data) return Fail(ERROR_NOT_ENOUGH_MEMORY, flags);
    std::memcpy(moved.data.get(), block.data.get(), block.size);
    moved.size = moved.capacity = bytes;
    LPVOID newAddress = moved.data.get();
    blocks_.erase(found);
    blocks_.emplace(newAddress, std::move(moved));
    return newAddress;
  }

  BOOL Validate(HANDLE heap, LPCVOID address) {
    if (heap != Handle()) return FALSE;
    if (address == nullptr) return TRUE;
    std::lock_guard lock(mutex_);
    return blocks_.count(address) == 1 ? TRUE : FALSE;
  }

 private:
  static std::nullptr_t Fail(LONG error, DWORD flags) {
    if ((flags & HEAP_GENERATE_EXCEPTIONS) != 0 && error == ERROR_NOT_ENOUGH_MEMORY) {
      throw std::bad_alloc();
    }
    SetLastError(static_cast<DWORD>(error));
    return nullptr;
  }

  std::mutex mutex_;
  std::unordered_map<LPCVOID, Block> blocks_;
};

ProcessHeap& TheHeap() {
  static ProcessHeap heap;
  return heap;
}

}  // namespace

HANDLE GetProcessHeap() { return TheHeap().Handle(); }

LPVOID HeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes) {
  return TheHeap().Allocate(heap, flags, bytes);
}

BOOL HeapFree(HANDLE heap, DWORD /*flags*/, LPVOID block) { return TheHeap().Free(heap, block); }

SIZE_T HeapSize(HANDLE heap, DWORD /*flags*/, LPCVOID block) { return TheHeap().Size(heap, block); }

LPVOID HeapReAlloc(HANDLE heap, DWORD flags, LPVOID block, SIZE_T bytes) {
  return TheHeap().ReAllocate(heap, flags, block, bytes);
}

BOOL HeapValidate(HANDLE heap, DWORD /*flags*/, LPCVOID block) {
  return TheHeap().Validate(heap, block);
}
