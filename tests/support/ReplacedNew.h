#pragma once

// Replaces every plain form of operator new and delete for the whole test
// program, in terms of one allocation function the including file defines:
// the one way to watch or fail what the library allocates inside. Include it
// in a single source file of a program; memory taken by one form is given
// back by its own counterpart.

#include <cstddef>
#include <cstdlib>
#include <new>

// Defined by the includer: the memory for size bytes, or null to fail.
void* QuarnTestAllocation(std::size_t size) noexcept;

void* operator new(std::size_t size) {
  if (void* memory = QuarnTestAllocation(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* memory = QuarnTestAllocation(size)) return memory;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return QuarnTestAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return QuarnTestAllocation(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
