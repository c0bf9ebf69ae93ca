#pragma once

// One line family of a hatch pattern and its packed form: angle (radians),
// origin x and y, offset x and y (doubles), a u16 dash count and that many
// dash lengths (doubles), back to back, little-endian, without alignment.
// A pattern's data is its families one after the other.

#include <cstddef>
#include <functional>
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

// The family packed at the start of bytes and the number of bytes it takes;
// 0, with family untouched, when bytes do not hold it whole or it claims more
// than 58 dashes (no writer makes such a family). The dash count is unsigned.
std::size_t KxReadHatchFamily(std::span<const BYTE> bytes, KxHatchLineFamily& family);

// The families of data, or false when data is not exactly lineCount whole
// families (a damaged record).
bool KxDecodeHatchFamilies(std::span<const BYTE> data, int lineCount, std::vector<KxHatchLineFamily>& families);

// True when data is exactly lineCount whole families.
bool KxIsWholeHatchPattern(std::span<const BYTE> data, int lineCount);

// Hands each of the first lineCount families of data to edit and packs it
// back in place; edit keeps the dash count. The walk stops at the first
// family that does not fit, so damaged data is never overrun.
void KxEditHatchFamilies(std::span<BYTE> data, int lineCount, const std::function<void(KxHatchLineFamily&)>& edit);

double KxReadLittleEndianDouble(const BYTE* bytes);
void KxWriteLittleEndianDouble(BYTE* bytes, double value);
