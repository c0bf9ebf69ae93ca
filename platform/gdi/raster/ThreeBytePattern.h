#pragma once

// Runs of one three-byte pixel value (blue, green, red), written in chunks of
// whole pixels of fixed size: a run's last chunk ends at its end and overlaps
// the one before, which only rewrites the same bytes, so short and long runs
// alike take a few plain stores and no byte loop.

#include "platform/gdi/GdiTypes.h"

#include <array>
#include <cstddef>
#include <cstring>

class KxThreeBytePattern {
 public:
  explicit KxThreeBytePattern(DWORD raw) {
    for (std::size_t i = 0; i < bytes_.size(); i += 3) {
      bytes_[i] = static_cast<BYTE>(raw);
      bytes_[i + 1] = static_cast<BYTE>(raw >> 8);
      bytes_[i + 2] = static_cast<BYTE>(raw >> 16);
    }
  }

  // Writes count pixels from p; nothing when count <= 0.
  void Fill(BYTE* p, LONG count) const {
    if (count >= kLong) {
      BYTE* const last = p + static_cast<std::ptrdiff_t>(count - kLong) * 3;
      for (; p < last; p += kLong * 3) std::memcpy(p, bytes_.data(), kLong * 3);
      std::memcpy(last, bytes_.data(), kLong * 3);
    } else if (count >= kMedium) {
      std::memcpy(p, bytes_.data(), kMedium * 3);
      std::memcpy(p + static_cast<std::ptrdiff_t>(count - kMedium) * 3, bytes_.data(), kMedium * 3);
    } else if (count >= kShort) {
      std::memcpy(p, bytes_.data(), kShort * 3);
      std::memcpy(p + static_cast<std::ptrdiff_t>(count - kShort) * 3, bytes_.data(), kShort * 3);
    } else {
      for (LONG i = 0; i < count; ++i, p += 3) std::memcpy(p, bytes_.data(), 3);
    }
  }

 private:
  // Chunks of 16, 8 and 4 pixels: 48, 24 and 12 bytes.
  static constexpr LONG kLong = 16;
  static constexpr LONG kMedium = 8;
  static constexpr LONG kShort = 4;
  std::array<BYTE, kLong * 3> bytes_{};
};
