/*
 * Covers logical palettes from creation to use: selecting them into a DC, reading entries back,
 * searching for the nearest colour, and resolving the index table of a bitmap through the selected
 * palette. The stock palette serves as the initial selection and as what must be put back before a
 * palette can be deleted.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/BitmapCalls.h"
#include "platform/gdi/DcCalls.h"
#include "platform/gdi/ObjectCalls.h"
#include "platform/gdi/PaletteCalls.h"

namespace {

// Lays a header and a full colour table out in one block, so that Info can present it as a
// BITMAPINFO. The table must stay directly behind the header.
struct InfoBlock {
  BITMAPINFOHEADER header{};
  RGBQUAD table[256]{};
  InfoBlock(LONG width, LONG height, WORD bitCount) {
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bitCount;
  }
  BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

COLORREF PixelOf(HBITMAP bitmap, LONG x, LONG y) {
  return KxBitmapPixels(*KxFindGdiObject<KxGdiBitmap>(bitmap))->Colour(x, y);
}

TEST(PaletteCalls, SelectedPalettesResolveIndexTablesAndAnswerNearestColours) {
  HDC screen = GetDC(nullptr);
  // LOGPALETTE ends in an array of one entry; the two in more follow it in memory and serve as
  // entries 1 and 2.
  struct {
    LOGPALETTE header;
    PALETTEENTRY more[2];
  } block{};
  block.header.palVersion = 0x300;
  block.header.palNumEntries = 3;
  block.header.palPalEntry[0] = {10, 20, 30, 0};
  block.more[0] = {200, 100, 50, 0};
  block.more[1] = {1, 2, 3, 0};
  HPALETTE palette = CreatePalette(&block.header);
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(SelectPalette(screen, palette, TRUE), KxDefaultPalette());
  EXPECT_EQ(RealizePalette(screen), 0u);
  // Entry 1, (200, 100, 50), is off by only 10 in each channel, far nearer than the other two.
  EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(190, 110, 40)), 1u);
  EXPECT_EQ(GetNearestPaletteIndex(nullptr, 0), CLR_INVALID);
  EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 3u);
  PALETTEENTRY entries[3]{};
  // Five entries are asked for from index 1, but only two remain, so entries[1] receives palette
  // entry 2.
  EXPECT_EQ(GetPaletteEntries(palette, 1, 5, entries), 2u);
  EXPECT_EQ(entries[1].peBlue, 3);
  EXPECT_EQ(DeleteObject(palette), FALSE) << "selected";

  InfoBlock info(2, 1, 1);
  const WORD indices[2] = {2, 1};
  // Under DIB_PAL_COLORS the table holds 16-bit palette indices instead of RGBQUADs, so two words
  // go over its start. Pixel 0 has bit 0, which leads to table slot 0, palette entry 2 and RGB(1,
  // 2, 3).
  std::memcpy(info.table, indices, sizeof indices);
  const BYTE bits[4] = {0x40, 0, 0, 0};  // pixel 1 is index 1 of the table: palette entry 1
  HBITMAP bitmap = CreateDIBitmap(screen, &info.header, CBM_INIT, bits, info.Info(), DIB_PAL_COLORS);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(PixelOf(bitmap, 0, 0), RGB(1, 2, 3));
  EXPECT_EQ(PixelOf(bitmap, 1, 0), RGB(200, 100, 50));
  SelectPalette(screen, KxDefaultPalette(), TRUE);
  EXPECT_TRUE(DeleteObject(palette));
  DeleteObject(bitmap);
  ReleaseDC(nullptr, screen);
}

TEST(PaletteCalls, TheDefaultPaletteAndFailures) {
  HPALETTE stock = KxDefaultPalette();
  EXPECT_EQ(GetObjectType(stock), OBJ_PAL);
  EXPECT_EQ(GetPaletteEntries(stock, 0, 0, nullptr), 20u);
  WORD count = 0;
  // For a palette, GetObject writes just the number of entries as a WORD, hence 2 bytes.
  EXPECT_EQ(GetObject(stock, sizeof count, &count), 2);
  EXPECT_EQ(count, 20);
  EXPECT_EQ(GetNearestPaletteIndex(stock, RGB(250, 250, 250)), 19u);
  EXPECT_EQ(GetNearestPaletteIndex(stock, RGB(0x7F, 0, 0)), 1u);
  EXPECT_TRUE(DeleteObject(stock)) << "stock objects are never deleted";
  EXPECT_EQ(GetObjectType(stock), OBJ_PAL);

  LOGPALETTE empty{0x300, 0, {}};
  EXPECT_EQ(CreatePalette(&empty), nullptr);
  EXPECT_EQ(CreatePalette(nullptr), nullptr);
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(SelectPalette(screen, nullptr, FALSE), nullptr);
  EXPECT_EQ(SelectPalette(nullptr, stock, FALSE), nullptr);
  EXPECT_EQ(RealizePalette(nullptr), GDI_ERROR);
  EXPECT_EQ(GetPaletteEntries(nullptr, 0, 0, nullptr), 0u);
  PALETTEENTRY entry{};
  // The last entry is 19, so starting at 20 leaves nothing to copy.
  EXPECT_EQ(GetPaletteEntries(stock, 20, 1, &entry), 0u);
  ReleaseDC(nullptr, screen);
}

}  // namespace
