/*
 * Checks how a KxgeoRender starts out, resets, takes and gives up a device, and ends. A render
 * gets its DC in one of two ways: AttachDC borrows the caller's, while CreateMemoryDC makes one of
 * its own with a 24-bit back buffer cleared to palette entry 0. ReleaseDevice ends either state,
 * and a different DC can be attached only after it. The remaining tests cover copying a view
 * between renders, the drawing mode, the logical palette and the COM reference count. They read
 * and write the render's public fields directly, so a changed default or field shows up here
 * first.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/gdi/Gdi.h"
#include "platform/mfc/OleLock.h"
#include "render/core/Render.h"

// Other code leans on these values. Pen style -100 is what the pen tests store to force a new pen,
// so a new render does not mistake its first request for a repeat. The reference count starts at 1
// for the creator, and with no DC the resolution reads 96 DPI.
TEST(RenderLifecycle, NewRenderHasItsDefaults) {
  KxgeoRender render;
  EXPECT_EQ(render.pixelWidth, 1);
  EXPECT_EQ(render.pixelHeight, 1);
  EXPECT_EQ(render.viewHeight, 1.0);
  EXPECT_EQ(render.viewCentre, KxPoint3d{});
  EXPECT_EQ(render.curveResolution, 500);
  EXPECT_EQ(render.renderMode, 2);
  EXPECT_EQ(render.rop, 13);
  EXPECT_EQ(render.penStyle, -100);
  EXPECT_EQ(render.imageKeyColor, -1);
  EXPECT_EQ(render.pickAperture, 5.0);
  EXPECT_EQ(render.regionOutcode, -1);
  EXPECT_EQ(render.refCount, 1u);
  EXPECT_EQ(render.ownContext, 1);
  EXPECT_EQ(render.glContext, nullptr);
  EXPECT_EQ(render.hdc, nullptr);
  EXPECT_EQ(render.penCaps, 1);
  EXPECT_EQ(render.stackDepth, 0);
  EXPECT_TRUE(render.sceneExtents.IsEmpty());
  EXPECT_EQ(render.overridePenColor.ColorIndex(), 7);
  EXPECT_EQ(render.overrideFillColor.ColorIndex(), 7);
  EXPECT_EQ(render.overrideFillBkColor.ColorIndex(), 0);
  EXPECT_EQ(render.penColor.ColorIndex(), 0);
  ASSERT_TRUE(render.palette);
  EXPECT_EQ(render.palette->GetColor(7), KxDefaultPaletteEntries()[7]);
  EXPECT_EQ(render.GetDpi(), 96.0);
}

// Every field is moved off its default first, so that a reset which forgot one would be seen. The
// DC, render mode, print mode and pixel size survive, while view height, pen, override, matrix
// stack, print widths, flags and unit strings go back. drawFlag18 has to be cleared together with
// drawFlags, as it holds a copy of one of its bits.
TEST(RenderLifecycle, ResetStateRestoresDefaultsButKeepsTheDeviceAndModes) {
  KxgeoRender render;
  render.CreateMemoryDC(8, 8);
  const HDC dc = render.hdc;
  render.renderMode = 3;
  render.printMode = PRINT_PRINTER;
  render.SetView(40, 20, 1, 2, 9.0, 1.0, 1.0, 0.0, nullptr);
  render.viewHeight = 9.0;
  render.penStyle = 2;
  render.overrideActive = 1;
  render.overridePenColor.SetColorIndex(3);
  render.stackDepth = 4;
  render.penWidthByColor[3] = 0.5;
  render.SetDrawFlags(1u << 18);
  render.unitStrings[0] = CString(u"tip");
  render.mirrorSign = -1.0;
  render.ResetState();
  EXPECT_EQ(render.hdc, dc);
  EXPECT_EQ(render.renderMode, 3);
  EXPECT_EQ(render.printMode, PRINT_PRINTER);
  EXPECT_EQ(render.pixelWidth, 40);  // the pixel size stays
  EXPECT_EQ(render.viewHeight, 1.0);
  EXPECT_EQ(render.penStyle, -100);
  EXPECT_EQ(render.overrideActive, 0u);
  EXPECT_EQ(render.overridePenColor.ColorIndex(), 7);
  EXPECT_EQ(render.stackDepth, 0);
  EXPECT_EQ(render.penWidthByColor[3], 0.0);
  EXPECT_EQ(render.drawFlags, 0u);
  EXPECT_EQ(render.drawFlag18, 0);
  EXPECT_TRUE(render.unitStrings[0].IsEmpty());
  EXPECT_EQ(render.mirrorSign, 1.0);
}

// The sign is dropped first and the result is then held within 1 to 20000: -7 gives 7, 0 gives 1
// and -20001 gives 20000. INT32_MIN is the edge case, since its magnitude does not fit a 32-bit
// LONG, and it must still end at the upper limit.
TEST(RenderLifecycle, CurveResolutionKeepsItsMagnitudeWithinLimits) {
  KxgeoRender render;
  const std::pair<LONG, LONG> cases[] = {
      {-7, 7}, {0, 1}, {1, 1}, {20000, 20000}, {25000, 20000}, {INT32_MIN, 20000}, {-20001, 20000}};
  for (auto [given, stored] : cases) {
    EXPECT_EQ(render.SetCurveResolution(given), stored) << given;
    EXPECT_EQ(render.curveResolution, stored);
  }
}

// Modes 0, 1, 3 and 4 are kept without a GL context. 5, 8, 16 and 48 end at 2, which is also the
// mode of a new render. The call returns S_OK either way, so a caller has to read the mode back to
// learn which one it got.
TEST(RenderLifecycle, ThreeDModesFallBackWithoutAContext) {
  struct Case {
    LONG asked, kept;
  };
  for (const Case c :
       {Case{16, 2}, Case{3, 3}, Case{4, 4}, Case{8, 2}, Case{0, 0}, Case{1, 1}, Case{5, 2}, Case{16 + 32, 2}}) {
    KxgeoRender render;
    EXPECT_EQ(render.SetRenderMode(c.asked), S_OK);
    EXPECT_EQ(render.renderMode, c.kept) << c.asked;
    EXPECT_FALSE(render.Is3DMode());
  }
}

// drawFlags keeps the whole word, bit 18 included, and drawFlag18 repeats that bit as 0 or 1. Each
// call sets both anew, so a word without bit 18 clears the copy.
TEST(RenderLifecycle, DrawFlagBit18IsKeptApart) {
  KxgeoRender render;
  render.SetDrawFlags((1u << 18) | 5u);
  EXPECT_EQ(render.drawFlags, (1u << 18) | 5u);
  EXPECT_EQ(render.drawFlag18, 1);
  render.SetDrawFlags(1u << 17);
  EXPECT_EQ(render.drawFlag18, 0);
}

// Attaching the same DC again succeeds, but another one is refused and leaves the first in place.
// The handle lives in both hdc and the cdc wrapper, so both must be emptied on release, or one
// would still point at a DC its owner may delete.
TEST(RenderDevice, AttachRefusesASecondDcAndReleaseLetsTheFirstGo) {
  HDC a = CreateCompatibleDC(nullptr);
  HDC b = CreateCompatibleDC(nullptr);
  {
    KxgeoRender render;
    EXPECT_TRUE(render.AttachDC(a, false, nullptr));
    EXPECT_TRUE(render.AttachDC(a, false, nullptr));
    EXPECT_FALSE(render.AttachDC(b, false, nullptr));
    EXPECT_EQ(render.hdc, a);
    EXPECT_EQ(render.cdc.m_hDC, a);
    render.ReleaseDevice();
    // Nothing keeps the borrowed handle, and nothing of it was deleted.
    EXPECT_EQ(render.hdc, nullptr);
    EXPECT_EQ(render.cdc.m_hDC, nullptr);
    EXPECT_NE(GetDeviceCaps(a, LOGPIXELSY), 0);
    // The render goes out of scope with b still attached, so the deletes after the block also
    // check what its destructor does to a borrowed DC.
    EXPECT_TRUE(render.AttachDC(b, false, nullptr));
    EXPECT_EQ(render.hdc, b);
  }
  // The render's end leaves both DCs alive: they are their owner's.
  EXPECT_TRUE(DeleteDC(a));
  EXPECT_TRUE(DeleteDC(b));
}

// The address of an int can stand for the context because only the pointer is compared. Handing
// one in clears ownContext, and ReleaseDevice leaves the pointer in place.
TEST(RenderDevice, AContextHandedInIsNotOwned) {
  KxgeoRender render;
  int context = 0;
  EXPECT_TRUE(render.AttachDC(CreateCompatibleDC(nullptr), false, &context));
  EXPECT_EQ(render.glContext, &context);
  EXPECT_EQ(render.ownContext, 0);
  // The handle is saved first, because ReleaseDevice empties hdc and the test has to delete the DC
  // itself.
  HDC dc = render.hdc;
  render.ReleaseDevice();
  EXPECT_EQ(render.glContext, &context);
  DeleteDC(dc);
}

TEST(RenderDevice, MemoryDcHasA24BitBackBufferInTheBackgroundColour) {
  KxgeoRender render;
  // The colour is set before the DC is made, as the buffer is filled from entry 0 when it is
  // created.
  render.palette->SetColor(RGB(10, 20, 30), 0);
  render.CreateMemoryDC(5, 3);
  ASSERT_NE(render.hdc, nullptr);
  EXPECT_EQ(render.ownMemoryDc, 1);
  ASSERT_NE(render.backBitmap, nullptr);
  ASSERT_NE(render.backBits, nullptr);
  EXPECT_EQ(render.pixelWidth, 5);
  EXPECT_EQ(render.pixelHeight, 3);
  const BITMAPINFOHEADER& header = render.backHeader.bmiHeader;
  EXPECT_EQ(header.biSize, 40u);
  // The bitmap is wider than the view: 5 pixels become 8, so a row takes 8 x 3 = 24 bytes, a whole
  // number of DWORDs as a DIB row needs. Three rows make 72 bytes, while pixelWidth stays 5.
  EXPECT_EQ(header.biWidth, 8);
  EXPECT_EQ(header.biHeight, 3);
  EXPECT_EQ(header.biBitCount, 24);
  EXPECT_EQ(header.biSizeImage, 8u * 3u * 3u);
  for (LONG y = 0; y < 3; ++y)
    for (LONG x = 0; x < 5; ++x) EXPECT_EQ(GetPixel(render.hdc, x, y), RGB(10, 20, 30));
  // A second call with the DC in place keeps it.
  const HDC dc = render.hdc;
  render.CreateMemoryDC(50, 50);
  EXPECT_EQ(render.hdc, dc);
  EXPECT_EQ(render.pixelWidth, 5);
  render.ReleaseDevice();
  EXPECT_EQ(render.hdc, nullptr);
  EXPECT_EQ(render.backBitmap, nullptr);
  EXPECT_EQ(render.ownMemoryDc, 0);
  // Set up again after the release.
  render.CreateMemoryDC(4, 4);
  EXPECT_NE(render.hdc, nullptr);
  EXPECT_EQ(GetPixel(render.hdc, 3, 3), RGB(10, 20, 30));
}

// 0x55555556 x 3 is 0x100000002, whose low 32 bits are just 2, so the size has to be checked in
// wider arithmetic before a bitmap is made. After a refusal the pixel size is still the 1 of a new
// render.
TEST(RenderDevice, AnImpossibleBackBufferIsRefusedBeforeAnythingIsMade) {
  struct Case {
    LONG width, height;
  };
  // 0x55555556 x 1 x 3 and 65536 x 32768 x 3 do not fit a DIB's 32-bit size.
  for (const Case c : {Case{0x55555556, 1}, Case{65536, 32768}, Case{INT32_MAX, INT32_MAX}, Case{-4, 4}}) {
    KxgeoRender render;
    render.CreateMemoryDC(c.width, c.height);
    EXPECT_EQ(render.backBitmap, nullptr) << c.width << "x" << c.height;
    EXPECT_EQ(render.backBits, nullptr);
    EXPECT_EQ(render.pixelWidth, 1);
    EXPECT_EQ(KxgeoRender::CreateDib(render.hdc, c.width, c.height, nullptr, nullptr), nullptr);
  }
}

// A refused size returns false with the bitmap, its bits, the header and the pixel size all
// unchanged, so the size must be judged before the old buffer is given up. The pixel set at (1, 1)
// would reveal a buffer that had been cleared or swapped.
TEST(RenderDevice, ARefusedSizeKeepsTheBackBufferInPlace) {
  KxgeoRender render;
  render.CreateMemoryDC(6, 4);
  const HBITMAP bitmap = render.backBitmap;
  void* const bits = render.backBits;
  SetPixelV(render.hdc, 1, 1, RGB(1, 2, 3));
  EXPECT_FALSE(render.CreateBackBuffer(65536, 32768));
  EXPECT_FALSE(render.CreateBackBuffer(0, 4));
  EXPECT_EQ(render.backBitmap, bitmap);
  EXPECT_EQ(render.backBits, bits);
  EXPECT_EQ(render.backHeader.bmiHeader.biWidth, 8);
  EXPECT_EQ(render.pixelWidth, 6);
  EXPECT_EQ(GetPixel(render.hdc, 1, 1), RGB(1, 2, 3));
  // A new size replaces it, cleared to the background.
  EXPECT_TRUE(render.CreateBackBuffer(3, 3));
  EXPECT_NE(render.backBitmap, bitmap);
  EXPECT_EQ(GetCurrentObject(render.hdc, OBJ_BITMAP), render.backBitmap);
  EXPECT_EQ(GetObjectType(bitmap), 0u);  // the old one is gone
  EXPECT_EQ(GetPixel(render.hdc, 1, 1), render.palette->GetColor(0));
  // Only an owned memory DC has a back buffer.
  KxgeoRender attached;
  HDC dc = CreateCompatibleDC(nullptr);
  attached.AttachDC(dc, false, nullptr);
  EXPECT_FALSE(attached.CreateBackBuffer(4, 4));
  EXPECT_EQ(attached.backBitmap, nullptr);
  attached.ReleaseDevice();
  DeleteDC(dc);
}

// CreateDib leaves the new bitmap selected in the DC and fills in the header and the pointer to
// the bits. The caller owns the bitmap.
TEST(RenderDevice, CreateDibRoundsTheWidthAndNeedsADc) {
  EXPECT_EQ(KxgeoRender::CreateDib(nullptr, 5, 5, nullptr, nullptr), nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  void* bits = nullptr;
  HBITMAP bitmap = KxgeoRender::CreateDib(dc, 5, 2, &info, &bits);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_NE(bits, nullptr);
  EXPECT_EQ(info.bmiHeader.biWidth, 8);
  EXPECT_EQ(info.bmiHeader.biSizeImage, 8u * 2u * 3u);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), bitmap);
  // The DC goes first, because GDI does not delete a bitmap that is still selected into one.
  DeleteDC(dc);
  DeleteObject(bitmap);
}

// The source rectangle's corner lands at (3, 3), so the green pixel at (2, 1) arrives at (5, 4).
// Pixel (2, 2) of the target lies just outside the copy and keeps its background. A null rectangle
// copies nothing and returns false.
TEST(RenderDevice, CopyToWindowCopiesTheBackBuffer) {
  KxgeoRender render;
  render.palette->SetColor(RGB(200, 0, 0), 0);
  render.CreateMemoryDC(6, 4);
  SetPixelV(render.hdc, 2, 1, RGB(0, 255, 0));
  KxgeoRender target;
  target.CreateMemoryDC(10, 10);
  const RECT source{0, 0, 6, 4};
  EXPECT_TRUE(render.CopyToWindow(3, 3, &source, target.hdc));
  EXPECT_EQ(GetPixel(target.hdc, 5, 4), RGB(0, 255, 0));
  EXPECT_EQ(GetPixel(target.hdc, 3, 3), RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(target.hdc, 2, 2), target.palette->GetColor(0));
  EXPECT_FALSE(render.CopyToWindow(0, 0, nullptr, target.hdc));
}

TEST(RenderLifecycle, CopyViewFromTakesTheViewMatrixAndPrintState) {
  KxgeoRender source;
  source.SetView(300, 200, 4, 5, 30.0, 7.0, 8.0, 9.0, nullptr);
  source.SetCurveResolution(900);
  KxMatrix shift;
  KxMatrix::Translation(1.0, 2.0, 3.0, shift);
  // The shift is set one level down the stack. The copy receives it as its current matrix but
  // starts at depth 0, so the source's pushed levels do not come along.
  source.PushMatrix();
  source.SetCurrentMatrix(shift);
  source.palette->SetColor(RGB(1, 2, 3), 42);
  source.blackWhite = 1;
  source.penWidthByColor[9] = 0.35;
  source.penCaps = 0;
  source.printMode = PRINT_PREVIEW;
  source.SetDrawFlags(1u << 18);
  source.outputRect = RECT{1, 2, 3, 4};

  KxgeoRender copy;
  // A null source changes nothing.
  copy.CopyViewFrom(nullptr);
  EXPECT_EQ(copy.pixelWidth, 1);
  // A pen style other than -100 shows that copying drops the remembered pen, so the next request
  // makes a new one under the copied settings.
  copy.penStyle = 4;
  copy.CopyViewFrom(&source);
  EXPECT_EQ(copy.penStyle, -100);
  EXPECT_EQ(copy.pixelWidth, 300);
  EXPECT_EQ(copy.pixelOffsetY, 5);
  EXPECT_EQ(copy.viewHeight, 30.0);
  EXPECT_EQ(copy.viewCentre, (KxPoint3d{7.0, 8.0, 9.0}));
  EXPECT_EQ(copy.worldWindow, source.worldWindow);
  EXPECT_EQ(copy.curveResolution, 900);
  EXPECT_EQ(copy.stackDepth, 0);
  EXPECT_FALSE(KxMatrix::NotEqual(copy.CurrentMatrix(), shift));
  EXPECT_EQ(copy.palette->GetColor(42), RGB(1, 2, 3));
  // The colours are copied into the render's own palette object, so later changes to one render's
  // palette do not reach the other.
  EXPECT_NE(copy.palette.get(), source.palette.get());
  EXPECT_EQ(copy.blackWhite, 1u);
  EXPECT_EQ(copy.penWidthByColor[9], 0.35);
  EXPECT_EQ(copy.penCaps, 0);
  EXPECT_EQ(copy.printMode, PRINT_PREVIEW);
  EXPECT_EQ(copy.drawFlag18, 1);
  EXPECT_EQ(copy.outputRect, (RECT{1, 2, 3, 4}));
}

// The return value is the previous mode. Without a DC it comes from the recorded mode, and GetROP2
// at the end shows that with one the new mode reaches GDI as well.
TEST(RenderLifecycle, SetRopRecordsWithoutADcAndAppliesWithOne) {
  KxgeoRender render;
  EXPECT_EQ(render.SetRop(7), 13);
  EXPECT_EQ(render.GetRop(), 7);
  EXPECT_EQ(render.SetRop(13), 7);
  render.CreateMemoryDC(2, 2);
  EXPECT_EQ(render.SetRop(7), 13);  // the DC's own previous mode
  EXPECT_EQ(GetROP2(render.hdc), 7);
}

TEST(RenderLifecycle, LogicalPaletteHoldsThePaletteColours) {
  KxgeoRender render;
  render.palette->SetColor(RGB(9, 8, 7), 200);
  HPALETTE logical = render.CreateLogicalPalette();
  ASSERT_NE(logical, nullptr);
  // With a null buffer GetPaletteEntries returns the number of entries.
  EXPECT_EQ(GetPaletteEntries(logical, 0, 0, nullptr), 256u);
  PALETTEENTRY entry{};
  GetPaletteEntries(logical, 200, 1, &entry);
  EXPECT_EQ(entry.peRed, 9);
  EXPECT_EQ(entry.peGreen, 8);
  EXPECT_EQ(entry.peBlue, 7);
  EXPECT_EQ(entry.peFlags, 0);
  DeleteObject(logical);
  // A true-colour device has no palette to realise.
  render.CreateMemoryDC(2, 2);
  render.RealizePalette();
  EXPECT_EQ(render.logicalPalette, nullptr);
}

// The object is made with new because the last Release destroys it. Three successful queries raise
// the count from 1 to 4, and the refused one adds nothing, so the first Release returns 3. The
// module lock is taken on construction and must be back at its old count at the end.
TEST(RenderAutomationObject, AnswersItsThreeInterfacesWithItself) {
  const LONG locks = AfxOleGetLockCount();
  auto* render = new KxgeoRender();
  EXPECT_EQ(AfxOleGetLockCount(), locks + 1);
  void* asUnknown = nullptr;
  void* asDispatch = nullptr;
  void* asRender = nullptr;
  EXPECT_EQ(render->QueryInterface(IID_IUnknown, &asUnknown), S_OK);
  EXPECT_EQ(render->QueryInterface(IID_IDispatch, &asDispatch), S_OK);
  EXPECT_EQ(render->QueryInterface(IID_kxRender, &asRender), S_OK);
  EXPECT_EQ(asDispatch, asRender);
  EXPECT_EQ(asUnknown, asRender);
  EXPECT_EQ(render->refCount, 4u);
  // The pointer starts as non-null to show that a refused query writes null to it.
  void* other = reinterpret_cast<void*>(1);
  EXPECT_EQ(render->QueryInterface(IID_kxPalette, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
  UINT count = 0;
  EXPECT_EQ(render->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  ITypeInfo* info = reinterpret_cast<ITypeInfo*>(1);
  // There is one type info, at index 0, so index 1 is out of range.
  EXPECT_EQ(render->GetTypeInfo(1, 0, &info), DISP_E_BADINDEX);
  EXPECT_EQ(render->Release(), 3u);
  EXPECT_EQ(render->Release(), 2u);
  EXPECT_EQ(render->Release(), 1u);
  EXPECT_EQ(render->Release(), 0u);  // destroyed
  EXPECT_EQ(AfxOleGetLockCount(), locks);
}
