#pragma once

// One line family of a hatch pattern and its packed form: angle (radians),
// origin x and y, offset x and y (doubles), a u16 dash count and that many
// dash lengths (doubles), back to back, little-endian, without alignment.
// A pattern's data is its families one after the other.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/win32/Types.h"

inline constexpr std::size_t kKxHatchFamilyHeaderBytes = 42;
inline constexpr std::size_t kKxMaxHatchDashes = 58;

struct KxHatchLineFamily {
  double angle = 0.0;
  double originX = 0.0;
  double originY = 0.0;
  double offsetX = 0.0;
  double offsetY = 0.0;
  std::vector<double> dashes;

  bool operator==(const KxHatchLineFamily&) const = default;
};

inline constexpr std::size_t KxHatchFamilyBytes(std::size_t dashCount) {
  return kKxHatchFamilyHeaderBytes + 8 * dashCount;
}

// Appends family in its packed form; more than 58 dashes keep the first 58.
void KxAppendHatchFamily(std::vector<BYTE>& data, const KxHatchLineFamily& family);

// The families of data, or false when data is not exactly lineCount whole
// families (a damaged record).
bool KxDecodeHatchFamilies(std::span<const BYTE> data, int lineCount, std::vector<KxHatchLineFamily>& families);

double KxReadLittleEndianDouble(const BYTE* bytes);
void KxWriteLittleEndianDouble(BYTE* bytes, double value);
