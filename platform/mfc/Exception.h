#pragma once

// Exceptions raised inside the component's readers, writers and containers.
// They are thrown by value and caught by reference; the file roads turn them
// into file-error codes and the automation layer into HRESULTs.

#include <exception>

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
