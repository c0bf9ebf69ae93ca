#pragma once

// KxStorageAllocator: the element blocks of a container kept by an object
// (a polyline's vertices) from the thread's current object storage, as data
// blocks. A load then finds them in the storage's chunks, whose pages are
// already in place, instead of in fresh heap pages it has to fault in one by
// one. Blocks above the storage's largest slot come from the heap: a chunk of
// their own would waste most of a chunk size on a list just past the slot.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "core/storage/ObjectStorage.h"

template <class T>
class KxStorageAllocator {
 public:
  static_assert(alignof(T) <= alignof(std::max_align_t) && alignof(T) <= 8, "storage slots are 8-byte aligned");
  using value_type = T;

  KxStorageAllocator() noexcept = default;
  template <class U>
  KxStorageAllocator(const KxStorageAllocator<U>& /*other*/) noexcept {}  // NOLINT: rebinding converts implicitly

  T* allocate(std::size_t count) {
    if (count > kMostElements) throw std::bad_array_new_length();
    const std::size_t bytes = count * sizeof(T);
    if (InHeap(bytes)) return static_cast<T*>(::operator new(bytes));
    return static_cast<T*>(KxObjectStorage::Current().Allocate(bytes, KxBlockKind::kData));
  }

  void deallocate(T* block, std::size_t count) noexcept {
    if (InHeap(count * sizeof(T))) {
      ::operator delete(block);
    } else {
      KxObjectStorage::Free(block);
    }
  }

  friend bool operator==(const KxStorageAllocator& /*a*/, const KxStorageAllocator& /*b*/) noexcept { return true; }

 private:
  static constexpr std::size_t kMostElements = static_cast<std::size_t>(-1) / sizeof(T);

  static bool InHeap(std::size_t bytes) { return bytes > KxObjectStorage::kLargestSlot; }
};

// A list an object keeps in its drawing's storage: one block of the storage
// for its elements, as long as they fit a slot.
template <class T>
using KxStorageVector = std::vector<T, KxStorageAllocator<T>>;

// A record an object keeps beside itself, made when first needed, in its
// drawing's storage the same way.
template <class T>
struct KxStorageDelete {
  void operator()(T* record) const noexcept {
    record->~T();
    KxStorageAllocator<T>().deallocate(record, 1);
  }
};
template <class T>
using KxStorageUnique = std::unique_ptr<T, KxStorageDelete<T>>;

template <class T, class... Args>
KxStorageUnique<T> KxMakeStorageUnique(Args&&... args) {
  KxStorageAllocator<T> allocator;
  T* block = allocator.allocate(1);
  try {
    return KxStorageUnique<T>(new (block) T(std::forward<Args>(args)...));
  } catch (...) {
    allocator.deallocate(block, 1);
    throw;
  }
}
