/*
 * Exercises the handle layer of GDI: what type a handle reports, when DeleteObject and DeleteDC
 * accept it, and what a device context holds, saves and gives back. The tests mostly use the
 * public calls, and go behind them with KxInsertGdiObject for a pen of their own and with KxFindDc
 * to set an attribute directly. An object that is selected, even only in a saved state, refuses
 * deletion, so the order of selecting, saving and deleting matters throughout. The capability
 * tests compare a screen DC, memory DCs and printers described by KxTestPrinter.
 */
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiPen.h"

#include <gtest/gtest.h>

namespace {

TEST(GdiObjects, StockObjectsHaveTheirTypesAndSurviveDeletion) {
  struct Case {
    int index;
    DWORD type;
  };
  for (const Case c : {Case{WHITE_BRUSH, OBJ_BRUSH}, Case{BLACK_BRUSH, OBJ_BRUSH}, Case{NULL_BRUSH, OBJ_BRUSH},
                       Case{WHITE_PEN, OBJ_PEN}, Case{BLACK_PEN, OBJ_PEN}, Case{NULL_PEN, OBJ_PEN}}) {
    HGDIOBJ object = GetStockObject(c.index);
    ASSERT_NE(nullptr, object) << c.index;
    EXPECT_EQ(c.type, GetObjectType(object)) << c.index;
    EXPECT_TRUE(DeleteObject(object)) << c.index;
    EXPECT_EQ(c.type, GetObjectType(object)) << "a stock object outlives DeleteObject";
    // The same index gives the same handle again, which lets the tests below compare against
    // GetStockObject instead of keeping a handle.
    EXPECT_EQ(object, GetStockObject(c.index));
  }
  EXPECT_EQ(nullptr, GetStockObject(-1));
  EXPECT_EQ(nullptr, GetStockObject(9999));
  LOGBRUSH white{};
  // GetObject answers the number of bytes it wrote, so this must hold before the fields of white
  // mean anything.
  ASSERT_EQ(static_cast<int>(sizeof white), GetObject(GetStockObject(WHITE_BRUSH), sizeof white, &white));
  EXPECT_EQ(BS_SOLID, white.lbStyle);
  EXPECT_EQ(RGB(255, 255, 255), white.lbColor);
}

TEST(GdiObjects, ANewMemoryDcHoldsTheDefaultsAndSelectReturnsThePrevious) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(nullptr, dc);
  EXPECT_EQ(static_cast<DWORD>(OBJ_MEMDC), GetObjectType(dc));
  EXPECT_EQ(GetStockObject(BLACK_PEN), GetCurrentObject(dc, OBJ_PEN));
  EXPECT_EQ(GetStockObject(WHITE_BRUSH), GetCurrentObject(dc, OBJ_BRUSH));
  HGDIOBJ defaultBitmap = GetCurrentObject(dc, OBJ_BITMAP);
  EXPECT_EQ(static_cast<DWORD>(OBJ_BITMAP), GetObjectType(defaultBitmap));

  // Each call answers the object it displaced from the slot of the same kind. The pen slot goes
  // from BLACK_PEN to NULL_PEN to WHITE_PEN, while the brush slot is untouched by that and still
  // gives back WHITE_BRUSH.
  EXPECT_EQ(GetStockObject(BLACK_PEN), SelectObject(dc, GetStockObject(NULL_PEN)));
  EXPECT_EQ(GetStockObject(NULL_PEN), SelectObject(dc, GetStockObject(WHITE_PEN)));
  EXPECT_EQ(GetStockObject(WHITE_BRUSH), SelectObject(dc, GetStockObject(NULL_BRUSH)));
  EXPECT_EQ(GetStockObject(NULL_BRUSH), GetCurrentObject(dc, OBJ_BRUSH));
  EXPECT_TRUE(DeleteDC(dc));
  // The variable still holds the old value, but it no longer names an object: the type is 0 and a
  // second DeleteDC fails.
  EXPECT_EQ(0u, GetObjectType(dc));
  EXPECT_FALSE(DeleteDC(dc));
}

TEST(GdiObjects, DeadAndWrongHandlesFail) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ pen = GetStockObject(BLACK_PEN);
  // A value that no creating call returned. The cast through ULONG_PTR widens the integer to
  // pointer size before it becomes a handle.
  const auto bogus = reinterpret_cast<HGDIOBJ>(static_cast<ULONG_PTR>(0x1234));

  EXPECT_EQ(0u, GetObjectType(nullptr));
  EXPECT_EQ(0u, GetObjectType(bogus));
  EXPECT_EQ(nullptr, SelectObject(bogus, pen)) << "no DC";
  EXPECT_EQ(nullptr, SelectObject(pen, pen)) << "a pen is no DC";
  EXPECT_EQ(nullptr, SelectObject(dc, bogus));
  EXPECT_EQ(nullptr, SelectObject(dc, dc)) << "a DC cannot be selected";
  EXPECT_FALSE(DeleteObject(bogus));
  EXPECT_FALSE(DeleteObject(dc)) << "a DC goes with DeleteDC";
  EXPECT_FALSE(DeleteDC(pen));
  EXPECT_EQ(0, SaveDC(pen));
  EXPECT_EQ(0, GetDeviceCaps(pen, LOGPIXELSX));
  EXPECT_EQ(nullptr, CreateCompatibleDC(bogus));
  EXPECT_EQ(0, GetObject(bogus, 0, nullptr));

  // The only window here is none.
  EXPECT_EQ(nullptr, GetDC(reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x40))));
  EXPECT_EQ(0, ReleaseDC(nullptr, dc)) << "a memory DC is not released, it is deleted";
  // Success here also shows that the refused DeleteObject and ReleaseDC above left the DC alive.
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_EQ(nullptr, SelectObject(dc, pen)) << "a deleted DC";
}

TEST(GdiObjects, ASelectedObjectCannotBeDeletedUntilDeselected) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
  // The answer is TRUE although the bitmap is selected in dc, and the type check after it shows
  // the bitmap still exists. For a stock object, deletion succeeds without doing anything.
  EXPECT_TRUE(DeleteObject(bitmap)) << "the default bitmap is stock";
  EXPECT_EQ(static_cast<DWORD>(OBJ_BITMAP), GetObjectType(bitmap));

  // A saved state holds its objects too.
  auto pen = std::make_unique<KxGdiPen>(OBJ_PEN);
  // The unique_ptr is moved in, so pen is empty from here on and the object is reached through the
  // handle alone.
  HGDIOBJ own = KxInsertGdiObject(std::move(pen));
  SelectObject(dc, own);
  EXPECT_FALSE(DeleteObject(own));
  // SaveDC answers the level it created, counted from 1. The pen is now held twice, by the current
  // state and by level 1.
  ASSERT_EQ(1, SaveDC(dc));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  EXPECT_FALSE(DeleteObject(own)) << "still selected in the saved state";
  // A negative level counts back from the newest, so -1 takes the last saved state. It is removed
  // from the stack as it is restored, leaving the current state as the only holder of the pen.
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(own, GetCurrentObject(dc, OBJ_PEN));
  EXPECT_FALSE(DeleteObject(own));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  EXPECT_TRUE(DeleteObject(own));
  EXPECT_EQ(0u, GetObjectType(own));
  EXPECT_FALSE(DeleteObject(own)) << "deleted twice";

  // Deleting the DC lets go of what it held.
  HGDIOBJ other = KxInsertGdiObject(std::make_unique<KxGdiPen>(OBJ_PEN));
  // The pen is deliberately left selected, so that DeleteDC is what must release it.
  SelectObject(dc, other);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(other));
}

TEST(GdiObjects, SaveAndRestoreBringBackEveryLevel) {
  HDC dc = CreateCompatibleDC(nullptr);
  KxDeviceContext* context = KxFindDc(dc);
  ASSERT_NE(nullptr, context);
  // The attribute is written straight into the state, which gives each level a colour to be
  // recognised by.
  context->state.bkColor = RGB(1, 2, 3);
  EXPECT_EQ(1, SaveDC(dc));
  context->state.bkColor = RGB(4, 5, 6);
  SelectObject(dc, GetStockObject(NULL_PEN));
  EXPECT_EQ(2, SaveDC(dc));
  context->state.bkColor = RGB(7, 8, 9);
  // The stack now reads: level 1 with RGB(1, 2, 3) and the black pen, level 2 with RGB(4, 5, 6)
  // and the null pen, level 3 with RGB(7, 8, 9) and the null pen.
  EXPECT_EQ(3, SaveDC(dc));

  // With three levels saved, 1 to 3 and -1 to -3 are valid; 4, 0 and -4 lie just outside. A
  // refusal must not pop anything, or restoring level 2 afterwards would fail.
  EXPECT_FALSE(RestoreDC(dc, 4)) << "no such level";
  EXPECT_FALSE(RestoreDC(dc, 0));
  EXPECT_FALSE(RestoreDC(dc, -4));
  EXPECT_TRUE(RestoreDC(dc, 2));
  EXPECT_EQ(RGB(4, 5, 6), context->state.bkColor);
  EXPECT_EQ(GetStockObject(NULL_PEN), GetCurrentObject(dc, OBJ_PEN));
  EXPECT_EQ(1u, context->saved.size()) << "restoring level 2 drops levels 2 and 3";
  // Only level 1 is left, so -1 now means that one, and the next attempt finds the stack empty.
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(RGB(1, 2, 3), context->state.bkColor);
  EXPECT_EQ(GetStockObject(BLACK_PEN), GetCurrentObject(dc, OBJ_PEN));
  EXPECT_FALSE(RestoreDC(dc, -1));
  EXPECT_TRUE(DeleteDC(dc));
}

// Every index a device answers, on the screen and on the default test
// printer; unknown indices answer 0.
TEST(GdiObjects, EveryDeviceCapsIndexOfScreenAndPrinter) {
  constexpr int kRasterCaps = RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
  struct Case {
    int index;
    int screen;
    int printer;
  };
  // Sizes in millimetres are rounded to the nearest whole number: on the screen 1080 / 96 * 25.4 =
  // 285.75 gives 286. ASPECTXY is the diagonal of the two aspects, the root of 36 * 36 + 36 * 36 =
  // 50.9, so 51. The printer's paper is its printable area plus the offset on both sides: 2380 + 2
  // * 50 = 2480.
  const Case cases[] = {
      {DRIVERVERSION, 0x4000, 0x4000},
      {TECHNOLOGY, DT_RASDISPLAY, DT_RASPRINTER},
      {HORZSIZE, 508, 202},  // 2380 / 300 * 25.4 = 201.5
      {VERTSIZE, 286, 289},  // 288.5
      {HORZRES, 1920, 2380},
      {VERTRES, 1080, 3408},
      {BITSPIXEL, 24, 24},
      {PLANES, 1, 1},
      {NUMCOLORS, -1, -1},
      {ASPECTX, 36, 36},
      {ASPECTY, 36, 36},
      {ASPECTXY, 51, 51},
      {RASTERCAPS, kRasterCaps, kRasterCaps | RC_BANDING | RC_SCALING},
      {LOGPIXELSX, 96, 300},
      {LOGPIXELSY, 96, 300},
      {SIZEPALETTE, 0, 0},
      {NUMRESERVED, 0, 0},
      {COLORRES, 24, 24},
      {PHYSICALWIDTH, 0, 2480},
      {PHYSICALHEIGHT, 0, 3508},
      {PHYSICALOFFSETX, 0, 50},
      {PHYSICALOFFSETY, 0, 50},
      {-1, 0, 0},
      {9999, 0, 0},
  };
  HDC screen = GetDC(nullptr);
  HDC printer = KxCreateTestPrinterDC(KxTestPrinter{});
  ASSERT_NE(nullptr, screen);
  ASSERT_NE(nullptr, printer);
  for (const Case& c : cases) {
    EXPECT_EQ(c.screen, GetDeviceCaps(screen, c.index)) << c.index;
    EXPECT_EQ(c.printer, GetDeviceCaps(printer, c.index)) << c.index;
  }
  EXPECT_EQ(1, ReleaseDC(nullptr, screen));
  EXPECT_TRUE(DeleteDC(printer));
  EXPECT_EQ(0, GetDeviceCaps(screen, TECHNOLOGY)) << "a released DC answers nothing";
}

TEST(GdiObjects, DeviceCapsOfScreenMemoryAndPrinter) {
  HDC screen = GetDC(nullptr);
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(static_cast<DWORD>(OBJ_DC), GetObjectType(screen));
  EXPECT_EQ(96, GetDeviceCaps(screen, LOGPIXELSX));
  EXPECT_EQ(96, GetDeviceCaps(screen, LOGPIXELSY));
  EXPECT_EQ(24, GetDeviceCaps(screen, BITSPIXEL));
  EXPECT_EQ(1, GetDeviceCaps(screen, PLANES));
  EXPECT_EQ(DT_RASDISPLAY, GetDeviceCaps(screen, TECHNOLOGY));
  // RASTERCAPS is a set of bits, so one ability is tested by masking rather than by comparing the
  // whole value.
  EXPECT_NE(0, GetDeviceCaps(screen, RASTERCAPS) & RC_STRETCHDIB);
  EXPECT_EQ(0, GetDeviceCaps(screen, PHYSICALWIDTH)) << "a display has no paper";
  // The sizes agree with the resolution within a millimetre.
  EXPECT_NEAR(GetDeviceCaps(screen, HORZRES) * 25.4 / 96, GetDeviceCaps(screen, HORZSIZE), 1.0);

  // A memory DC answers with the capabilities of the DC it was made from: the screen's here, the
  // printer's 600 dpi for likePrinter below.
  HDC memory = CreateCompatibleDC(screen);
  EXPECT_EQ(GetDeviceCaps(screen, HORZRES), GetDeviceCaps(memory, HORZRES));
  EXPECT_EQ(96, GetDeviceCaps(memory, LOGPIXELSY));
  EXPECT_TRUE(DeleteDC(memory));
  EXPECT_EQ(1, ReleaseDC(nullptr, screen));
  EXPECT_EQ(0u, GetObjectType(screen));

  // The figures belong together: 4760 + 2 * 100 = 4960 across and 6776 + 2 * 120 = 7016 down.
  KxTestPrinter a4;
  a4.dpiX = 600;
  a4.dpiY = 600;
  a4.paperWidthPixels = 4960;
  a4.paperHeightPixels = 7016;
  a4.offsetX = 100;
  a4.offsetY = 120;
  a4.printableWidthPixels = 4760;
  a4.printableHeightPixels = 6776;
  HDC printer = KxCreateTestPrinterDC(a4);
  ASSERT_NE(nullptr, printer);
  EXPECT_EQ(DT_RASPRINTER, GetDeviceCaps(printer, TECHNOLOGY));
  EXPECT_EQ(600, GetDeviceCaps(printer, LOGPIXELSX));
  EXPECT_EQ(4760, GetDeviceCaps(printer, HORZRES));
  EXPECT_EQ(6776, GetDeviceCaps(printer, VERTRES));
  EXPECT_EQ(202, GetDeviceCaps(printer, HORZSIZE));  // 4760 / 600 * 25.4 = 201.5
  EXPECT_EQ(287, GetDeviceCaps(printer, VERTSIZE));  // 286.8
  EXPECT_EQ(4960, GetDeviceCaps(printer, PHYSICALWIDTH));
  EXPECT_EQ(7016, GetDeviceCaps(printer, PHYSICALHEIGHT));
  EXPECT_EQ(100, GetDeviceCaps(printer, PHYSICALOFFSETX));
  EXPECT_EQ(120, GetDeviceCaps(printer, PHYSICALOFFSETY));
  HDC likePrinter = CreateCompatibleDC(printer);
  EXPECT_EQ(600, GetDeviceCaps(likePrinter, LOGPIXELSY));
  EXPECT_TRUE(DeleteDC(likePrinter));
  EXPECT_TRUE(DeleteDC(printer));

  // Without a resolution, pixels cannot be turned into millimetres, and no DC is created.
  a4.dpiX = 0;
  EXPECT_EQ(nullptr, KxCreateTestPrinterDC(a4));

  // No DC records a metafile: comments are taken and dropped.
  HDC dc = CreateCompatibleDC(nullptr);
  const BYTE comment[4] = {'Q', 'X', 0, 1};
  EXPECT_TRUE(GdiComment(dc, sizeof comment, comment));
  // A length of 4 with no data behind it is refused, even though the DC is valid.
  EXPECT_FALSE(GdiComment(dc, 4, nullptr));
  EXPECT_FALSE(GdiComment(printer, 0, nullptr)) << "a deleted DC";
  EXPECT_TRUE(GdiFlush());
  DeleteDC(dc);
}

}  // namespace
