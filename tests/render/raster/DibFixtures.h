#pragma once

// Packed DIBs made for the raster tests: every depth with a pattern of
// distinct pixels and a colour table whose entries all differ.

#include <cstring>
#include <vector>

#include "platform/gdi/dib/DibPixels.h"
#include "platform/win32/GlobalMemory.h"

namespace quarn::test {

struct DibSpec {
  LONG width;
  LONG height;
  WORD bitCount;
  bool bitFields565 = false;  // 16 bits with 5-6-5 masks; 32 bits with masks
};

// The bytes of a packed DIB: a 40-byte header, then masks or a full colour
// table, then pixels where (x, y) from the bottom holds (x * 7 + y * 3 + 1)
// modulo what the depth holds (colours of 16 bits and more spread over the
// channels).
inline std::vector<BYTE> MakeDibBytes(const DibSpec& spec) {
  BITMAPINFOHEADER header{};
  header.biSize = 40;
  header.biWidth = spec.width;
  header.biHeight = spec.height;
  header.biPlanes = 1;
  header.biBitCount = spec.bitCount;
  header.biCompression = spec.bitFields565 ? BI_BITFIELDS : BI_RGB;
  header.biXPelsPerMeter = 3780;
  header.biYPelsPerMeter = 3780;
  const size_t stride = (static_cast<size_t>(spec.width) * spec.bitCount + 31) / 32 * 4;
  header.biSizeImage = static_cast<DWORD>(stride * spec.height);
  std::vector<BYTE> bytes(sizeof header);
  std::memcpy(bytes.data(), &header, sizeof header);
  if (spec.bitFields565) {
    const DWORD masks16[3] = {0xF800, 0x07E0, 0x001F};
    const DWORD masks32[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    const auto* masks = reinterpret_cast<const BYTE*>(spec.bitCount == 16 ? masks16 : masks32);
    bytes.insert(bytes.end(), masks, masks + 12);
  }
  if (spec.bitCount <= 8) {
    for (int i = 0; i < (1 << spec.bitCount); ++i) {
      const BYTE entry[4] = {static_cast<BYTE>(i * 5 + 1), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 3), 0};
      bytes.insert(bytes.end(), entry, entry + 4);
    }
  }
  const size_t pixelsAt = bytes.size();
  bytes.resize(pixelsAt + header.biSizeImage, 0);
  auto layout = KxMakeDibLayout(spec.width, spec.height, false, spec.bitCount);
  if (spec.bitFields565 && spec.bitCount == 16) {
    layout->compression = BI_BITFIELDS;
    layout->redMask = 0xF800;
    layout->greenMask = 0x07E0;
    layout->blueMask = 0x001F;
  }
  KxDibPixels pixels(*layout, bytes.data() + pixelsAt);
  const unsigned long long range = spec.bitCount >= 32 ? 0xFFFFFFull : (1ull << spec.bitCount);
  for (LONG y = 0; y < spec.height; ++y)
    for (LONG x = 0; x < spec.width; ++x) {
      unsigned long long value = static_cast<unsigned long long>(x * 7 + y * 3 + 1) * (range > 256 ? 2654435761ull : 1);
      pixels.SetRaw(x, spec.height - 1 - y, static_cast<DWORD>(value % range));
    }
  return bytes;
}

inline HGLOBAL GlobalOf(const std::vector<BYTE>& bytes) {
  HGLOBAL block = GlobalAlloc(GHND, bytes.size());
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

inline std::vector<BYTE> BytesOf(HGLOBAL block) {
  const auto* data = static_cast<const BYTE*>(GlobalLock(block));
  std::vector<BYTE> bytes(data, data + GlobalSize(block));
  GlobalUnlock(block);
  return bytes;
}

// Owns a block for a test's lifetime.
struct Block {
  HGLOBAL handle = nullptr;
  explicit Block(HGLOBAL h = nullptr) : handle(h) {}
  explicit Block(const std::vector<BYTE>& bytes) : handle(GlobalOf(bytes)) {}
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  ~Block() {
    if (handle) GlobalFree(handle);
  }
  HGLOBAL get() const { return handle; }
  explicit operator bool() const { return handle != nullptr; }
};

}  // namespace quarn::test
