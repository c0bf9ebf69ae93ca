// Picture objects over bitmaps: what they report, how they draw, who deletes
// the handles; and the metafile calls that answer none.

#include "platform/gdi/picture/OlePicture.h"

#include <gtest/gtest.h>

#include "platform/com/Dispatch.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/MetafileCalls.h"
#include "platform/gdi/picture/PictureHolder.h"

namespace {

constexpr COLORREF kTop = RGB(200, 30, 30);
constexpr COLORREF kBottom = RGB(30, 30, 200);

// A 24-bit DIB section (a fresh memory DC's compatible bitmap would be
// monochrome).
HBITMAP ColourBitmap(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

// A memory DC on a bitmap of its own, removed with the object.
struct MemoryCanvas {
  MemoryCanvas(int width, int height) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = ColourBitmap(width, height);
    old = SelectObject(dc, bitmap);
  }
  ~MemoryCanvas() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;
  void Fill(const RECT& rect, COLORREF colour) const {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
  }
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
};

// A 96 x 48 bitmap (one inch by half an inch at 96 pixels an inch): the top
// half red, the bottom half blue.
HBITMAP TwoBandBitmap() {
  HBITMAP bitmap = ColourBitmap(96, 48);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (auto [rect, colour] : {std::pair{RECT{0, 0, 96, 24}, kTop}, std::pair{RECT{0, 24, 96, 48}, kBottom}}) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

KxComRef<IPicture> PictureOf(HBITMAP bitmap, BOOL own) {
  PICTDESC description;
  description.picType = PICTYPE_BITMAP;
  description.hbitmap = bitmap;
  void* made = nullptr;
  EXPECT_EQ(OleCreatePictureIndirect(&description, IID_IPicture, own, &made), S_OK);
  return KxComRef<IPicture>::Attach(static_cast<IPicture*>(made));
}

}  // namespace

TEST(OlePicture, ABitmapPictureReportsItsTypeHandleAndHimetricSize) {
  HBITMAP bitmap = TwoBandBitmap();
  const auto picture = PictureOf(bitmap, TRUE);
  ASSERT_TRUE(picture);
  SHORT type = 0;
  OLE_HANDLE handle = 0, palette = 1;
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  EXPECT_EQ(picture->get_Type(&type), S_OK);
  EXPECT_EQ(picture->get_Handle(&handle), S_OK);
  EXPECT_EQ(picture->get_hPal(&palette), S_OK);
  EXPECT_EQ(picture->get_Width(&width), S_OK);
  EXPECT_EQ(picture->get_Height(&height), S_OK);
  EXPECT_EQ(type, PICTYPE_BITMAP);
  EXPECT_EQ(handle, reinterpret_cast<OLE_HANDLE>(bitmap));
  EXPECT_EQ(palette, 0u);
  EXPECT_EQ(width, 2540);  // one inch
  EXPECT_EQ(height, 1270);
  // The dispatch face is the same object: asked back for IPicture it gives
  // the same pointer.
  void* face = nullptr;
  ASSERT_EQ(picture->QueryInterface(IID_IPictureDisp, &face), S_OK);
  void* back = nullptr;
  ASSERT_EQ(static_cast<IDispatch*>(face)->QueryInterface(IID_IPicture, &back), S_OK);
  EXPECT_EQ(back, picture.get());
  static_cast<IPicture*>(back)->Release();
  static_cast<IDispatch*>(face)->Release();
  void* other = nullptr;
  const IID unknownInterface{0x12345678, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
  EXPECT_EQ(picture->QueryInterface(unknownInterface, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
}

TEST(OlePicture, RenderStretchesTheHimetricSourceUpright) {
  const auto picture = PictureOf(TwoBandBitmap(), TRUE);
  MemoryCanvas canvas(40, 40);
  canvas.Fill(RECT{0, 0, 40, 40}, RGB(0, 0, 0));
  // The whole picture, upright, onto 20 x 20 at (10, 10).
  ASSERT_EQ(picture->Render(canvas.dc, 10, 10, 20, 20, 0, 1270, 2540, -1270, nullptr), S_OK);
  EXPECT_EQ(GetPixel(canvas.dc, 15, 12), kTop);
  EXPECT_EQ(GetPixel(canvas.dc, 25, 27), kBottom);
  EXPECT_EQ(GetPixel(canvas.dc, 9, 9), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(canvas.dc, 30, 30), RGB(0, 0, 0));
  // The lower half of the picture alone fills the rectangle with blue.
  ASSERT_EQ(picture->Render(canvas.dc, 0, 0, 10, 10, 0, 635, 2540, -635, nullptr), S_OK);
  EXPECT_EQ(GetPixel(canvas.dc, 1, 1), kBottom);
  EXPECT_EQ(GetPixel(canvas.dc, 8, 8), kBottom);
}

TEST(OlePicture, OwnershipDecidesWhoDeletesTheBitmap) {
  HBITMAP owned = TwoBandBitmap();
  HBITMAP borrowed = TwoBandBitmap();
  {
    CPictureHolder holder;
    EXPECT_EQ(holder.GetType(), PICTYPE_NONE);
    ASSERT_TRUE(holder.CreateFromBitmap(owned, nullptr, TRUE));
    EXPECT_EQ(holder.GetType(), PICTYPE_BITMAP);
    // Replacing the picture releases the first, which takes its bitmap along.
    ASSERT_TRUE(holder.CreateFromBitmap(borrowed, nullptr, FALSE));
    EXPECT_EQ(GetObjectType(owned), 0u);
    IPicture* shared = holder.GetPicture();
    ASSERT_NE(shared, nullptr);
    OLE_HANDLE handle = 0;
    shared->get_Handle(&handle);
    EXPECT_EQ(handle, reinterpret_cast<OLE_HANDLE>(borrowed));
    shared->Release();
  }
  EXPECT_EQ(GetObjectType(borrowed), static_cast<DWORD>(OBJ_BITMAP));
  DeleteObject(borrowed);
}

TEST(OlePicture, RefusedDescriptionsMakeNoPicture) {
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  struct Case {
    const char* what;
    PICTDESC description;
  };
  PICTDESC notBitmap;
  notBitmap.picType = PICTYPE_BITMAP;
  notBitmap.hbitmap = brush;
  PICTDESC badSize;
  badSize.cbSizeofstruct = 3;
  PICTDESC icon;
  icon.picType = PICTYPE_ICON;
  for (const Case& c :
       {Case{"a brush as bitmap", notBitmap}, Case{"a short description", badSize}, Case{"an icon", icon}}) {
    void* made = reinterpret_cast<void*>(1);
    EXPECT_EQ(OleCreatePictureIndirect(&c.description, IID_IPicture, TRUE, &made), E_INVALIDARG) << c.what;
    EXPECT_EQ(made, nullptr) << c.what;
  }
  // The brush was neither taken nor deleted.
  EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
  CPictureHolder holder;
  EXPECT_FALSE(holder.CreateFromBitmap(brush, nullptr, TRUE));
  EXPECT_EQ(holder.GetType(), PICTYPE_NONE);
  DeleteObject(brush);
}

TEST(OlePicture, MetafileCallsAnswerNone) {
  EXPECT_EQ(GetEnhMetaFileW(u"/nonexistent/picture.emf"), nullptr);
  EXPECT_EQ(GetMetaFileW(u"/nonexistent/picture.wmf"), nullptr);
  const BYTE bits[18] = {1, 0, 9, 0};
  EXPECT_EQ(SetWinMetaFileBits(sizeof bits, bits, nullptr, nullptr), nullptr);
}
