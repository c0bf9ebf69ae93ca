#pragma once

// Bitmaps: DIB sections, bitmaps compatible with a device, and moving pixels
// between them and packed DIBs.

#include <memory>

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/dib/DibPixels.h"

// A DIB section (pixels the caller can reach) or a device bitmap.
class KxBitmapObject : public KxGdiBitmap {
 public:
  KxBitmapObject(KxDibLayout layout, bool dibSection);
  // BITMAP, or DIBSECTION for a DIB section given room for one.
  int Describe(int bytes, void* out) const override;
  bool dibSection;
};

// The pixels of a bitmap, or nullopt for one without any (the stock 1 x 1).
std::optional<KxDibPixels> KxBitmapPixels(const KxGdiBitmap& bitmap);

// Bits of info's layout (any depth; no compression). With DIB_PAL_COLORS the
// colour table holds WORD indices into dc's selected palette. *bits receives
// the pixels' address. Null for a bad or overflowing header, or a section
// handle (file mappings are not kept here).
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset);

// A zeroed bitmap of the DC's depth: that of the bitmap selected into a memory
// DC (1 bit for a new one), else the device's. A zero size gives the stock
// 1 x 1 bitmap; null for a negative or overflowing size or a DC not alive.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

// A bitmap compatible with dc of header's size; with CBM_INIT its pixels are
// set from bits as SetDIBits does.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage);

// Sets `lines` rows from scan line `start` (counted from the bottom) of
// bitmap from bits laid out as info says (RLE8 and RLE4 included). The rows
// set, or 0 on failure.
int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);

// With null bits: biBitCount 0 fills the header with the bitmap's own format;
// otherwise biSizeImage (and the colour table) of the format asked for.
// Otherwise writes `lines` rows from scan line `start` converted to info's
// format (any depth, BI_RLE8 / BI_RLE4 for the whole bitmap into at most
// biSizeImage bytes) with its colour table. The rows written, 0 on failure.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);

// The bytes of header, masks and colour table that info's header says follow
// it, at most a full table; 0 for a header of no known size.
size_t KxDibInfoBytes(const BITMAPINFO* info);

// The layout info describes, its colour table resolved through dc's palette
// for DIB_PAL_COLORS.
std::optional<KxDibLayout> KxDibLayoutFor(HDC dc, const BITMAPINFO* info, UINT usage);
