/*
 * Reads fields straight out of a packed DIB, whose first DWORD tells a 12-byte core header from
 * the longer ones and so picks the offsets. The functions taking a pointer check no bounds: the
 * caller must pass at least a whole header. Those taking a handle look for a valid view first and
 * give 0 or false without one.
 */
#include "render/raster/DibHeader.h"

#include <cstring>

#include "platform/gdi/ObjectCalls.h"
#include "render/raster/DibView.h"

namespace {

constexpr DWORD kInfoHeaderBytes = 40;

DWORD HeaderSize(const void* dib) {
  DWORD size;
  std::memcpy(&size, dib, sizeof size);
  return size;
}

bool IsCore(const void* dib) { return HeaderSize(dib) == 12; }

// Copies the bytes out, so the field need not be aligned.
template <class T>
T FieldAt(const void* dib, size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const BYTE*>(dib) + offset, sizeof value);
  return value;
}

WORD BitCount(const void* dib) { return FieldAt<WORD>(dib, IsCore(dib) ? 10 : 14); }

}  // namespace

LONG DIBWidth(const void* dib) { return IsCore(dib) ? FieldAt<WORD>(dib, 4) : FieldAt<LONG>(dib, 4); }
// A core height is an unsigned WORD; the longer header's is signed, and negative for a top-down
// picture.
LONG DIBHeight(const void* dib) { return IsCore(dib) ? FieldAt<WORD>(dib, 6) : FieldAt<LONG>(dib, 8); }

LONG DIBHandleWidth(HGLOBAL dib) {
  const KxLockedDib locked(dib);
  return locked.View() ? DIBWidth(locked.Bytes().data()) : 0;
}

LONG DIBHandleHeight(HGLOBAL dib) {
  const KxLockedDib locked(dib);
  return locked.View() ? DIBHeight(locked.Bytes().data()) : 0;
}

WORD DIBNumColors(const void* dib) {
  if (!IsCore(dib)) {
    const DWORD used = FieldAt<DWORD>(dib, 32);
    // A stated count wins at any depth, so a 24-bit picture can have a table too.
    if (used != 0) return static_cast<WORD>(used);
  }
  switch (BitCount(dib)) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    default:
      return 0;
  }
}

WORD PaletteSize(const void* dib) { return static_cast<WORD>(DIBNumColors(dib) * (IsCore(dib) ? 3 : 4)); }

const BYTE* FindDIBBits(const void* dib) {
  size_t offset = HeaderSize(dib) + PaletteSize(dib);
  // Only a 40-byte header is followed by separate masks; longer ones hold them inside. A 16-bit
  // BI_BITFIELDS picture without a table has its pixels at 40 + 0 + 12 = 52.
  if (!IsCore(dib) && FieldAt<DWORD>(dib, 16) == BI_BITFIELDS && HeaderSize(dib) == kInfoHeaderBytes) offset += 12;
  return static_cast<const BYTE*>(dib) + offset;
}

BYTE* FindDIBBits(void* dib) { return const_cast<BYTE*>(FindDIBBits(static_cast<const void*>(dib))); }

void InitBitmapInfoHeader(BITMAPINFOHEADER* header, DWORD width, DWORD height, int bits) {
  std::memset(header, 0, sizeof *header);
  header->biSize = kInfoHeaderBytes;
  header->biWidth = static_cast<LONG>(width);
  header->biHeight = static_cast<LONG>(height);
  header->biPlanes = 1;
  header->biBitCount = bits <= 1 ? 1 : bits <= 4 ? 4 : bits <= 8 ? 8 : 24;
  // Rows are padded to whole DWORDs: 10 pixels of 24 bits are 240 bits, which take 32 bytes.
  const unsigned long long row = (static_cast<unsigned long long>(width) * header->biBitCount + 31) / 32 * 4;
  header->biSizeImage = static_cast<DWORD>(row * height);
}

bool IsDIBSection(HBITMAP bitmap) {
  BITMAP described{};
  // GetObject gives a bit pointer only for a DIB section; for a device bitmap it is null.
  return bitmap != nullptr && GetObject(bitmap, sizeof described, &described) != 0 && described.bmBits != nullptr;
}

bool DIBIsMonochrome(HGLOBAL dib) {
  const KxLockedDib locked(dib);
  const auto view = locked.View();
  return view && view->layout.bitCount == 1;
}
