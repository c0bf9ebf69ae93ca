#pragma once

// iconv descriptors, opened once per code page and direction and closed at exit.
// A descriptor carries conversion state, so a lease holds the cache's lock for
// the length of one conversion and hands the descriptor back reset.

#include "platform/win32/Types.h"

#include <iconv.h>

#include <mutex>
#include <optional>

namespace quarn::codepage {

enum class Direction { ToUtf16, FromUtf16 };

class IconvLease {
 public:
  IconvLease(iconv_t descriptor, std::unique_lock<std::mutex> lock) : descriptor_(descriptor), lock_(std::move(lock)) {}

  iconv_t get() const { return descriptor_; }
  // Back to the initial shift state, as after an invalid sequence.
  void Reset() const { ::iconv(descriptor_, nullptr, nullptr, nullptr, nullptr); }

 private:
  iconv_t descriptor_;
  std::unique_lock<std::mutex> lock_;
};

// Empty when the code page has no iconv converter on this system.
std::optional<IconvLease> AcquireIconv(UINT codePage, Direction direction);

}  // namespace quarn::codepage
