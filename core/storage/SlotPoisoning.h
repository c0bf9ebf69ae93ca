#pragma once

// Under AddressSanitizer the free slots of a storage are poisoned, so that a
// use of an object after its release is reported as it would be on the heap.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define QUARN_STORAGE_POISONING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARN_STORAGE_POISONING 1
#endif
#endif

#if defined(QUARN_STORAGE_POISONING)
#include <sanitizer/asan_interface.h>
inline void KxPoisonSlot(const void* slot, std::size_t size) { ASAN_POISON_MEMORY_REGION(slot, size); }
inline void KxUnpoisonSlot(const void* slot, std::size_t size) { ASAN_UNPOISON_MEMORY_REGION(slot, size); }
#else
inline void KxPoisonSlot(const void* /*slot*/, std::size_t /*size*/) {}
inline void KxUnpoisonSlot(const void* /*slot*/, std::size_t /*size*/) {}
#endif
