#include "platform/win32/Heap.h"

#include "platform/win32/ErrorCodes.h"
#include "platform/win32/LastError.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "platform/win32/FlatHashMap.h"

namespace {

// A size from a damaged file must fail here, not in the allocator.
constexpr SIZE_T kLargestBlock = SIZE_T{1} << 40;

// Kept in front of each block; read only once the table has said the address
// is a live block. Its size keeps the block's data aligned as operator new's.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) BlockHeader {
  SIZE_T size = 0;
  SIZE_T capacity = 0;
};

std::byte* DataOf(BlockHeader* header) { return reinterpret_cast<std::byte*>(header + 1); }

BlockHeader* HeaderOf(LPCVOID address) { return reinterpret_cast<BlockHeader*>(const_cast<void*>(address)) - 1; }

// Null when the memory cannot be had. Cleared only when asked: most blocks are
// objects that their constructors fill anyway.
BlockHeader* NewBlock(SIZE_T bytes, bool cleared) {
  void* memory = cleared ? std::calloc(1, sizeof(BlockHeader) + bytes) : std::malloc(sizeof(BlockHeader) + bytes);
  if (!memory) return nullptr;
  return ::new (memory) BlockHeader{bytes, bytes};
}

class ProcessHeap {
 public:
  ProcessHeap() = default;
  ProcessHeap(const ProcessHeap&) = delete;
  ProcessHeap& operator=(const ProcessHeap&) = delete;
  // The heap goes with the process, and so do the blocks still alive in it.
  ~ProcessHeap() {
    blocks_.ForEach([](LPCVOID address, quarn::FlatHashNoValue) { std::free(HeaderOf(address)); });
  }

  HANDLE Handle() { return this; }

  LPVOID Allocate(HANDLE heap, DWORD flags, SIZE_T bytes) {
    if (heap != Handle()) return Fail(ERROR_INVALID_HANDLE, flags);
    if (bytes > kLargestBlock) return Fail(ERROR_NOT_ENOUGH_MEMORY, flags);
    BlockHeader* header = NewBlock(bytes, (flags & HEAP_ZERO_MEMORY) != 0);
    if (!header) return Fail(ERROR_NOT_ENOUGH_MEMORY, flags);
    LPVOID address = DataOf(header);
    try {
      std::lock_guard lock(mutex_);
      blocks_.Insert(address);
    } catch (const std::bad_alloc&) {
      std::free(header);
      return Fail(ERROR_NOT_ENOUGH_MEMORY, flags);
    }
    return address;
  }

  BOOL Free(HANDLE heap, LPVOID address) {
    {
      std::lock_guard lock(mutex_);
      if (heap != Handle() || !blocks_.Erase(address)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
      }
    }
    std::free(HeaderOf(address));  // freed once the table is unlocked
    return TRUE;
  }

  SIZE_T Size(HANDLE heap, LPCVOID address) {
    std::lock_guard lock(mutex_);
    return heap == Handle() && blocks_.Contains(address) ? HeaderOf(address)->size : static_cast<SIZE_T>(-1);
  }

  LPVOID ReAllocate(HANDLE heap, DWORD flags, LPVOID address, SIZE_T bytes) {
    if (bytes > kLargestBlock) return Fail(ERROR_NOT_ENOUGH_MEMORY, flags);
    std::lock_guard lock(mutex_);
    if (heap != Handle() || !blocks_.Contains(address)) return Fail(ERROR_INVALID_PARAMETER, flags);
    BlockHeader* header = HeaderOf(address);
    if (bytes <= header->capacity) {
      // Bytes beyond the size are kept cleared, so growing back shows zeros.
      if (bytes < header->size) std::memset(DataOf(header) + bytes, 0, header->size - bytes);
      header->size = bytes;
      return address;
    }
    if ((flags & HEAP_REALLOC_IN_PLACE_ONLY) != 0) return Fail(ERROR_NOT_ENOUGH_MEMORY, flags);
    BlockHeader* moved = NewBlock(bytes, false);
    if (!moved) return Fail(ERROR_NOT_ENOUGH_MEMORY, flags);
    std::memcpy(DataOf(moved), DataOf(header), header->size);
    std::memset(DataOf(moved) + header->size, 0, bytes - header->size);
    LPVOID newAddress = DataOf(moved);
    try {
      blocks_.Insert(newAddress);
    } catch (const std::bad_alloc&) {
      std::free(moved);
      return Fail(ERROR_NOT_ENOUGH_MEMORY, flags);
    }
    blocks_.Erase(address);
    std::free(header);
    return newAddress;
  }

  BOOL Validate(HANDLE heap, LPCVOID address) {
    if (heap != Handle()) return FALSE;
    if (address == nullptr) return TRUE;
    std::lock_guard lock(mutex_);
    return blocks_.Contains(address) ? TRUE : FALSE;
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
  // The addresses of the live blocks: the only thing a foreign pointer is
  // looked up in.
  quarn::FlatHashSet<LPCVOID> blocks_;
};

ProcessHeap& TheHeap() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static ProcessHeap& heap = *new ProcessHeap;
  return heap;
}

}  // namespace

HANDLE GetProcessHeap() { return TheHeap().Handle(); }

LPVOID HeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes) { return TheHeap().Allocate(heap, flags, bytes); }

BOOL HeapFree(HANDLE heap, DWORD /*flags*/, LPVOID block) { return TheHeap().Free(heap, block); }

SIZE_T HeapSize(HANDLE heap, DWORD /*flags*/, LPCVOID block) { return TheHeap().Size(heap, block); }

LPVOID HeapReAlloc(HANDLE heap, DWORD flags, LPVOID block, SIZE_T bytes) {
  return TheHeap().ReAllocate(heap, flags, block, bytes);
}

BOOL HeapValidate(HANDLE heap, DWORD /*flags*/, LPCVOID block) { return TheHeap().Validate(heap, block); }
