#pragma once

// Logical palettes. The surfaces here are true colour, so realising a
// palette maps nothing and only the palette's own entries matter.

#include <vector>

#include "platform/gdi/GdiObjects.h"

struct PALETTEENTRY {
  BYTE peRed;
  BYTE peGreen;
  BYTE peBlue;
  BYTE peFlags;
};

struct LOGPALETTE {
  WORD palVersion;  // 0x300
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];
};

inline constexpr UINT GDI_ERROR = 0xFFFFFFFF;

class KxGdiPalette : public KxGdiObject {
 public:
  explicit KxGdiPalette(std::vector<PALETTEENTRY> e) : KxGdiObject(OBJ_PAL), entries(std::move(e)) {}
  // GetObject gives the entry count as a WORD.
  int Describe(int bytes, void* out) const override;
  std::vector<PALETTEENTRY> entries;
};

// palNumEntries entries follow the header; null for none or no palette.
HPALETTE CreatePalette(const LOGPALETTE* palette);

// The palette selected before (the default palette when there was none); null
// when the DC or the palette is not alive.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);

// The entries mapped into the system palette: none on a true-colour device.
// GDI_ERROR for a DC not alive.
UINT RealizePalette(HDC dc);

// With null entries, the palette's entry count; otherwise the entries copied
// from start (at most count). 0 for a palette not alive.
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);

// The nearest entry to colour; CLR_INVALID for a palette not alive.
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF colour);

// The stock palette of the twenty fixed system colours.
HPALETTE KxDefaultPalette();

// The entries of the palette selected into the DC (the default palette's
// when there is none); empty for a DC not alive.
std::vector<PALETTEENTRY> KxSelectedPaletteEntries(HDC dc);
