#pragma once

// Packed DIBs to device bitmaps and DIB sections and back, and changes of
// depth or compression. Every result belongs to the caller; none on failure.

#include "platform/gdi/GdiTypes.h"
#include "platform/win32/GlobalMemory.h"

// A packed DIB of a bitmap at its planes x bits per pixel (1, 4, 8, else 24),
// read through the screen with palette selected; then ConvertDIB(bitCount,
// compression) replaces it when that makes one.
HGLOBAL BitmapToDIB(HBITMAP bitmap, HPALETTE palette, WORD bitCount, DWORD compression);

// A DIB section of the DIB's pixels (compressed ones decoded), or when that
// fails a bitmap compatible with the screen initialised from them.
HBITMAP DIBToBitmap(HGLOBAL dib, HPALETTE palette);

// A new packed DIB (40-byte header, colour table or masks, pixels) of a DIB
// section; none for other bitmaps.
HGLOBAL DIBSectionToGlobal(HBITMAP bitmap);

// The DIB at bitCount bits (100: its own) with compression: t = 0 keeps the
// depth and allows none, RLE4 on 4 bits or RLE8 on 8 bits; 1, 16 and 24
// allow none; 4 allows none or RLE4; 8 none or RLE8. None for other
// combinations and when nothing would change. The colours-important field is
// carried over.
HGLOBAL ConvertDIB(HGLOBAL dib, WORD bitCount, DWORD compression);

// A logical palette (version 0x300) of the DIB's colour table; none without one.
HPALETTE CreateDIBPalette(HGLOBAL dib);

// The packed DIB of a DIB handle or of a DIB section: the handle itself, or
// a new copy in temporary (freed with it) for a section.
class KxPackedDibOf {
 public:
  explicit KxPackedDibOf(HANDLE dibOrSection);
  KxPackedDibOf(const KxPackedDibOf&) = delete;
  KxPackedDibOf& operator=(const KxPackedDibOf&) = delete;
  ~KxPackedDibOf();
  HGLOBAL Get() const { return m_dib; }

 private:
  HGLOBAL m_dib = nullptr;
  HGLOBAL m_copy = nullptr;
};
