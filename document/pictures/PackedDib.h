#pragma once

// Packed device-independent bitmaps (BITMAPINFOHEADER, colour table, pixels)
// and the 14-byte bitmap file header in front of them in a BMP file. Every
// size a header states is checked against the bytes actually given before
// any of them is used, so a damaged bitmap is refused, never read past.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/win32/Types.h"

inline constexpr std::size_t kBitmapFileHeaderBytes = 14;
inline constexpr std::size_t kBitmapInfoHeaderBytes = 40;
inline constexpr WORD kBitmapFileType = 0x4D42;  // "BM"

struct KxBitmapFileHeader {
  WORD type = 0;
  DWORD fileSize = 0;
  WORD reserved1 = 0;
  WORD reserved2 = 0;
  DWORD pixelOffset = 0;
};

// The header's fields; nullopt for fewer than 14 bytes.
std::optional<KxBitmapFileHeader> KxParseBitmapFileHeader(std::span<const BYTE> bytes);

// What the pixels of a sound packed DIB are made of.
struct KxPackedDibLayout {
  LONG width = 0;
  LONG height = 0;  // negative: rows top-down
  WORD bitCount = 0;
  DWORD compression = 0;
  DWORD importantColors = 0;
  std::size_t headerBytes = 0;
  std::size_t colorCount = 0;  // palette entries
  std::size_t maskBytes = 0;   // bit-field masks behind a 40-byte header
  std::size_t rowBytes = 0;    // stride of an uncompressed row
  std::size_t pixelBytes = 0;  // what the pixels take

  std::size_t TableBytes() const { return maskBytes + 4 * colorCount; }
  std::size_t PixelOffset() const { return headerBytes + TableBytes(); }
  std::size_t Rows() const;
};

// The layout of dib when its header, colour table and pixels all fit in it;
// nullopt for anything damaged or of a kind not kept here.
std::optional<KxPackedDibLayout> KxCheckPackedDib(std::span<const BYTE> dib);

// A whole BMP file (file header + packed DIB): the packed DIB's bytes when
// the file header says "BM", its file size is exactly the bytes given, its
// pixel offset is where the packed DIB puts them, and the DIB is sound.
std::optional<std::span<const BYTE>> KxPackedDibOfBitmapFile(std::span<const BYTE> file);

// The BMP file of a sound packed DIB (the reverse of the above); empty for a
// damaged one.
std::vector<BYTE> KxBitmapFileOfPackedDib(std::span<const BYTE> dib);
