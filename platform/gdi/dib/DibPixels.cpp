/*
 * Reads and writes single pixels of an uncompressed DIB and translates between raw values and
 * colours. Row turns a y counted from the top into an address, Raw and SetRaw work on the bits in
 * that row, and ColourOfRaw and RawOf interpret them through the colour table or the masks. An
 * object keeps only pointers to the layout and the bits, so both must outlive it. Coordinates are
 * not checked: callers keep them inside the width and height.
 */
#include "platform/gdi/dib/DibPixels.h"

#include <bit>
#include <cstring>
#include <limits>

namespace {

// A mask's field as shift and width.
struct Field {
  int shift;
  int width;
};

Field FieldOf(DWORD mask) {
  // Caught first because a zero mask has 32 trailing zeros, and shifting a 32-bit value by 32 is
  // undefined.
  if (mask == 0) return {0, 0};
  const int shift = std::countr_zero(mask);
  // For 0x03E0 this gives shift 5 and width 5. Only the lowest run of ones is counted.
  return {shift, std::countr_one(mask >> shift)};
}

// Widens a field value to 8 bits by repeating its bits, so that a full field is 255.
BYTE Expand(DWORD raw, DWORD mask) {
  const Field field = FieldOf(mask);
  if (field.width == 0) return 0;
  const DWORD value = (raw >> field.shift) & ((DWORD{1} << field.width) - 1);
  if (field.width >= 8) return static_cast<BYTE>(value >> (field.width - 8));
  DWORD wide = 0;
  // The five bits 10110 become 1011010110; filledBits is then 10, and dropping the two lowest bits
  // leaves 10110101, which is 181.
  for (int filled = 0; filled < 8; filled += field.width) wide = (wide << field.width) | value;
  const int filledBits = (8 + field.width - 1) / field.width * field.width;
  return static_cast<BYTE>(wide >> (filledBits - 8));
}

// Narrows an 8-bit component into a field by dropping its low bits.
DWORD Narrow(BYTE component, DWORD mask) {
  const Field field = FieldOf(mask);
  if (field.width == 0) return 0;
  // A component of 200 in a 5-bit field becomes 200 >> 3 = 25.
  DWORD value = field.width >= 8 ? DWORD{component} << (field.width - 8) : DWORD{component} >> (8 - field.width);
  return (value << field.shift) & mask;
}

}  // namespace

KxDibPixels::KxDibPixels(const KxDibLayout& layout, void* bits) : layout_(&layout), bits_(static_cast<BYTE*>(bits)) {}

BYTE* KxDibPixels::Row(LONG y) const {
  // In a bottom-up block of height 10, y = 0 is stored row 9.
  const size_t stored = layout_->topDown ? static_cast<size_t>(y) : static_cast<size_t>(layout_->height - 1 - y);
  return bits_ + stored * layout_->stride;
}

DWORD KxDibPixels::Raw(LONG x, LONG y) const {
  const BYTE* row = Row(y);
  const size_t column = static_cast<size_t>(x);
  switch (layout_->bitCount) {
    case 1:
      // The leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
      return (row[column / 8] >> (7 - column % 8)) & 1;
    case 4:
      // The even column of a pair sits in the high half of the byte.
      return (row[column / 2] >> (column % 2 == 0 ? 4 : 0)) & 0xF;
    case 8:
      return row[column];
    case 16: {
      const BYTE* p = row + column * 2;
      return DWORD{p[0]} | (DWORD{p[1]} << 8);
    }
    case 24: {
      const BYTE* p = row + column * 3;
      return DWORD{p[0]} | (DWORD{p[1]} << 8) | (DWORD{p[2]} << 16);
    }
    default: {
      DWORD value;
      // memcpy reads the pixel without asking for an aligned address.
      std::memcpy(&value, row + column * 4, sizeof value);
      return value;
    }
  }
}

void KxDibPixels::SetRaw(LONG x, LONG y, DWORD raw) {
  BYTE* row = Row(y);
  const size_t column = static_cast<size_t>(x);
  switch (layout_->bitCount) {
    case 1: {
      const BYTE bit = static_cast<BYTE>(0x80 >> (column % 8));
      // Rewrites one bit and keeps the seven neighbouring pixels of the byte.
      row[column / 8] = static_cast<BYTE>((raw & 1) ? row[column / 8] | bit : row[column / 8] & ~bit);
      break;
    }
    case 4: {
      BYTE& byte = row[column / 2];
      byte = column % 2 == 0 ? static_cast<BYTE>((byte & 0x0F) | ((raw & 0xF) << 4))
                             : static_cast<BYTE>((byte & 0xF0) | (raw & 0xF));
      break;
    }
    case 8:
      row[column] = static_cast<BYTE>(raw);
      break;
    case 16:
      row[column * 2] = static_cast<BYTE>(raw);
      row[column * 2 + 1] = static_cast<BYTE>(raw >> 8);
      break;
    case 24:
      row[column * 3] = static_cast<BYTE>(raw);
      row[column * 3 + 1] = static_cast<BYTE>(raw >> 8);
      row[column * 3 + 2] = static_cast<BYTE>(raw >> 16);
      break;
    default:
      std::memcpy(row + column * 4, &raw, sizeof raw);
      break;
  }
}

COLORREF KxDibPixels::ColourOfRaw(DWORD raw) const {
  if (layout_->bitCount <= 8) {
    // A table can be shorter than the depth allows; an index past its end reads as black.
    if (raw >= layout_->colours.size()) return RGB(0, 0, 0);
    const RGBQUAD& entry = layout_->colours[raw];
    return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
  }
  if (layout_->bitCount == 24) return RGB(BYTE(raw >> 16), BYTE(raw >> 8), BYTE(raw));
  return RGB(Expand(raw, layout_->redMask), Expand(raw, layout_->greenMask), Expand(raw, layout_->blueMask));
}

DWORD KxDibPixels::RawOf(COLORREF colour) const {
  const BYTE red = GetRValue(colour), green = GetGValue(colour), blue = GetBValue(colour);
  if (layout_->bitCount <= 8) return KxNearestColourIndex(layout_->colours, colour);
  if (layout_->bitCount == 24) return (DWORD{red} << 16) | (DWORD{green} << 8) | blue;
  return Narrow(red, layout_->redMask) | Narrow(green, layout_->greenMask) | Narrow(blue, layout_->blueMask);
}

DWORD KxNearestColourIndex(std::span<const RGBQUAD> table, COLORREF colour) {
  const int red = GetRValue(colour), green = GetGValue(colour), blue = GetBValue(colour);
  DWORD best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (size_t i = 0; i < table.size(); ++i) {
    const int dr = table[i].rgbRed - red, dg = table[i].rgbGreen - green, db = table[i].rgbBlue - blue;
    // At most 3 * 255 * 255 = 195075, which fits an int and is below the starting value, so the
    // first entry is always taken.
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<DWORD>(i);
      // Nothing can be nearer than an exact match.
      if (distance == 0) break;
    }
  }
  return best;
}
