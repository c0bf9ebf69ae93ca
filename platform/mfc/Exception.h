#pragma once

// Exceptions raised inside the component's readers, writers and containers.
// They are thrown by value and caught by reference; the file roads turn them
// into file-error codes and the automation layer into HRESULTs.

#include <exception>
#include <new>
#include <stdexcept>

class CException : public std::exception {
 public:
  const char* what() const noexcept override { return "CException"; }
};

// An allocation failed (or a size read from outside asked for too much).
class CMemoryException : public CException {
 public:
  const char* what() const noexcept override { return "CMemoryException"; }
};

// A null POSITION or another argument no caller may pass.
class CInvalidArgException : public CException {
 public:
  const char* what() const noexcept override { return "CInvalidArgException"; }
};

// An operation the object does not offer (writing into a fixed memory block, say).
class CNotSupportedException : public CException {
 public:
  const char* what() const noexcept override { return "CNotSupportedException"; }
};

[[noreturn]] inline void AfxThrowMemoryException() { throw CMemoryException(); }
[[noreturn]] inline void AfxThrowInvalidArgException() { throw CInvalidArgException(); }
[[noreturn]] inline void AfxThrowNotSupportedException() { throw CNotSupportedException(); }

// Runs change, a container's growth by a size that may be more than the
// machine has (buffers, repeats, sizes read from outside): running out is the
// memory exception of the class library, not a crash.
template <typename Change>
void AfxGrowing(Change change) {
  try {
    change();
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  } catch (const std::length_error&) {
    AfxThrowMemoryException();
  }
}
