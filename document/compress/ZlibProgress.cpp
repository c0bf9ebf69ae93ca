#include "document/compress/ZlibProgress.h"

#include <algorithm>

namespace {

constexpr ULONGLONG kExactLimit = 10'000'000;

}  // namespace

int ZlibProgressPercent(ULONGLONG consumed, ULONGLONG length) {
  if (length == 0) return 100;
  // A file that grew while it was read must not report more than all of it.
  consumed = std::min(consumed, length);
  if (length <= kExactLimit) return static_cast<int>(consumed * 100 / length);
  return static_cast<int>(consumed / (length / 100));
}
