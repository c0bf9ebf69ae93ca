#pragma once

// The counts that every object touches (its references, the module's
// locks), which a client may change from any thread: counted atomically once
// the process has a second thread and plainly before, as the standard shared
// pointer counts. A second thread starts only after what the first one
// wrote, so a count kept plainly until then stays right.

#include <sys/single_threaded.h>

#include <atomic>

#include "platform/win32/Types.h"

// count + 1 (wrapping as the atomic increment does); the new value.
inline LONG KxCountUp(std::atomic<LONG>& count) {
  if (__libc_single_threaded) {
    const LONG value = static_cast<LONG>(static_cast<ULONG>(count.load(std::memory_order_relaxed)) + 1U);
    count.store(value, std::memory_order_relaxed);
    return value;
  }
  return ++count;
}

// count - 1 unless count is 0 or below, which stays as it is; the value
// before.
inline LONG KxCountDownToZero(std::atomic<LONG>& count) {
  if (__libc_single_threaded) {
    const LONG value = count.load(std::memory_order_relaxed);
    if (value > 0) count.store(value - 1, std::memory_order_relaxed);
    return value;
  }
  LONG value = count.load();
  while (value > 0 && !count.compare_exchange_weak(value, value - 1)) {
  }
  return value;
}
