#pragma once

// A box as the bits of its fields, so that a comparison tells NaN, -0 and
// +0 apart where == would not.

#include <array>
#include <bit>
#include <cstdint>

#include "core/geometry/Extents.h"

namespace quarn::test {

inline std::array<std::uint64_t, 7> BoxBits(const C_extents& box) {
  return {box.empty,
          std::bit_cast<std::uint64_t>(box.minX),
          std::bit_cast<std::uint64_t>(box.minY),
          std::bit_cast<std::uint64_t>(box.minZ),
          std::bit_cast<std::uint64_t>(box.maxX),
          std::bit_cast<std::uint64_t>(box.maxY),
          std::bit_cast<std::uint64_t>(box.maxZ)};
}

}  // namespace quarn::test
