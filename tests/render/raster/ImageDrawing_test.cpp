// Pictures placed on the drawing: the roads chosen by angle, scale, device
// and print mode, the key colour, and a golden sheet of them all.

#include "render/raster/ImageDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <tuple>
#include <vector>

#include "core/values/PointValue.h"
#include "platform/com/ComRef.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/dib/DibPixels.h"
#include "platform/gdi/picture/PictureHolder.h"
#include "render/raster/PaintDib.h"
#include "tests/platform/gdi/GoldenSheet.h"
#include "tests/render/core/RenderCanvas.h"
#include "tests/render/raster/DibFixtures.h"

namespace {

using quarn::test::Block;
using quarn::test::GlobalOf;

constexpr LONG kPanel = 90;
constexpr COLORREF kKey = RGB(255, 0, 255);
constexpr COLORREF kLight = RGB(220, 220, 200);
constexpr COLORREF kDark = RGB(20, 30, 70);
constexpr LONG kPictureWidth = 40;
constexpr LONG kPictureHeight = 30;

RGBQUAD Quad(COLORREF c) { return RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0}; }

// A picture of the depth: a key-coloured disc on a pattern of squares whose
// colour shows which corner is which (red grows to the right, green upward).
std::vector<BYTE> MakePicture(WORD bitCount, LONG width = kPictureWidth, LONG height = kPictureHeight) {
  auto layout = KxMakeDibLayout(width, height, false, bitCount);
  BITMAPINFOHEADER header{};
  header.biSize = 40;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = bitCount;
  header.biSizeImage = static_cast<DWORD>(layout->imageBytes);
  std::vector<BYTE> bytes(sizeof header);
  std::memcpy(bytes.data(), &header, sizeof header);
  const int entries = bitCount <= 8 ? 1 << bitCount : 0;
  auto colourAt = [&](LONG x, LONG y) -> COLORREF {  // y from the bottom
    const double cx = x - width * 0.3, cy = y - height * 0.6;
    if (cx * cx + cy * cy < height * height * 0.06) return kKey;
    const bool square = ((x / 5) + (y / 5)) % 2 == 0;
    return RGB(static_cast<BYTE>(40 + 200 * x / width), static_cast<BYTE>(40 + 200 * y / height),
               static_cast<BYTE>(square ? 200 : 60));
  };
  std::vector<COLORREF> table;
  if (entries > 0) {
    table.push_back(kKey);
    for (int i = 1; i < entries; ++i) {
      const int level = entries == 2 ? 255 : 255 * i / (entries - 1);
      table.push_back(RGB(static_cast<BYTE>(level), static_cast<BYTE>(255 - level / 2), static_cast<BYTE>(90)));
    }
    for (COLORREF c : table) {
      const RGBQUAD q = Quad(c);
      bytes.insert(bytes.end(), reinterpret_cast<const BYTE*>(&q), reinterpret_cast<const BYTE*>(&q) + 4);
    }
  }
  const size_t pixelsAt = bytes.size();
  bytes.resize(pixelsAt + layout->imageBytes, 0);
  KxDibPixels pixels(*layout, bytes.data() + pixelsAt);
  for (LONG y = 0; y < height; ++y) {
    for (LONG x = 0; x < width; ++x) {
      const COLORREF c = colourAt(x, y);
      DWORD raw = 0;
      if (entries == 0) {
        raw = (DWORD{GetRValue(c)} << 16) | (DWORD{GetGValue(c)} << 8) | GetBValue(c);
      } else if (c != kKey) {
        // The squares and the gradient through the table's other entries.
        const int step = (x * (entries - 1)) / width;
        raw = entries == 2 ? 1 : 1 + (step + (x / 5 + y / 5) % 2) % (entries - 1);
      }
      pixels.SetRaw(x, height - 1 - y, raw);
    }
  }
  return bytes;
}

// The placement of a picture centred on (cx, cy): width by height, turned by
// angle about its centre.
KxImagePlacement Placed(double cx, double cy, double width, double height, double angle = 0.0) {
  const double c = std::cos(angle), s = std::sin(angle);
  auto at = [&](double u, double v) {
    return KxPoint3d{cx + (u - width / 2) * c - (v - height / 2) * s, cy + (u - width / 2) * s + (v - height / 2) * c,
                     0.0};
  };
  KxImagePlacement placement;
  placement.corners = {at(0, 0), at(width, 0), at(width, height), at(0, height)};
  placement.width = width;
  placement.height = height;
  return placement;
}

void FillPanel(RenderCanvas& canvas, LONG column, LONG row, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  const RECT rect{column * kPanel, row * kPanel, (column + 1) * kPanel, (row + 1) * kPanel};
  FillRect(canvas.render.hdc, &rect, brush);
  DeleteObject(brush);
}

KxPicture Sheet(const RenderCanvas& canvas) {
  KxPicture picture{canvas.render.pixelWidth, canvas.render.pixelHeight, {}};
  for (LONG y = 0; y < picture.height; ++y)
    for (LONG x = 0; x < picture.width; ++x) picture.pixels.push_back(canvas.At(x, y));
  return picture;
}

std::size_t CountOf(const RenderCanvas& canvas, COLORREF colour, const RECT& area) {
  std::size_t n = 0;
  for (LONG y = area.top; y < area.bottom; ++y)
    for (LONG x = area.left; x < area.right; ++x) n += canvas.At(x, y) == colour;
  return n;
}

constexpr double kThirtyDegrees = std::numbers::pi / 6.0;

}  // namespace

TEST(ImageDrawing, SheetOfDepthsAnglesScalesClipsKeysAndPaper) {
  // Rows: 1, 4, 8 and 24 bits. Columns: upright, rotated 30 degrees, scaled
  // unevenly, clipped by a pentagon, key colour over light, key colour over
  // dark (rotated, the world-transform road's key), facing away, and the
  // paper-preview shrink (factor 3).
  const WORD depths[] = {1, 4, 8, 24};
  constexpr LONG kColumns = 8;
  RenderCanvas canvas(kColumns * kPanel, 4 * kPanel);
  KxgeoRender& render = canvas.render;
  for (LONG row = 0; row < 4; ++row) {
    Block picture(MakePicture(depths[row]));
    for (LONG column = 0; column < kColumns; ++column) {
      const LONG total = kColumns * kPanel;
      FillPanel(canvas, column, row, column == 5 ? kDark : kLight);
      ASSERT_TRUE(render.SetView(total, 4 * kPanel, 0, 0, 4 * kPanel, 0, 0, 0, nullptr));
      // Each panel's centre in world units of the whole sheet.
      const double cx = (column + 0.5) * kPanel - total / 2.0;
      const double cy = 2.0 * kPanel - (row + 0.5) * kPanel;
      KxImagePlacement placement = Placed(cx, cy, 60, 45);
      WORD flags = 0;
      double reduction = 1.0;
      render.imageKeyColor = -1;
      render.printMode = SCREEN;
      HRGN clip = nullptr;
      switch (column) {
        case 1:
          placement = Placed(cx, cy, 60, 45, kThirtyDegrees);
          break;
        case 2:
          placement = Placed(cx, cy, 80, 30);
          break;
        case 3: {
          POINT pentagon[5];
          for (int i = 0; i < 5; ++i) {
            const double a = std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
            pentagon[i] = POINT{static_cast<LONG>((column + 0.5) * kPanel + 30 * std::cos(a)),
                                static_cast<LONG>((row + 0.5) * kPanel - 30 * std::sin(a))};
          }
          clip = CreatePolygonRgn(pentagon, 5, WINDING);
          SelectClipRgn(render.hdc, clip);
          break;
        }
        case 4:
          flags = kKxDisplayTransparent;
          render.imageKeyColor = static_cast<LONG>(kKey);
          break;
        case 5:
          placement = Placed(cx, cy, 60, 45, kThirtyDegrees);
          flags = kKxDisplayTransparent;
          render.imageKeyColor = static_cast<LONG>(kKey);
          break;
        case 6:
          placement.extrusion = KxVector{0, 0, -1};
          break;
        case 7:
          render.printMode = PRINT_PREVIEW_PAPER;
          reduction = 9.0;
          break;
        default:
          break;
      }
      const bool drawn = DrawImageDIB(render, placement, 0, picture.get(), nullptr, flags, reduction);
      EXPECT_EQ(drawn, column != 6) << "depth " << depths[row] << " column " << column;
      if (clip != nullptr) {
        SelectClipRgn(render.hdc, nullptr);
        DeleteObject(clip);
      }
    }
  }
  render.printMode = SCREEN;
  render.imageKeyColor = -1;
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "pictures", Sheet(canvas)));

  for (LONG row = 0; row < 4; ++row) {
    auto panel = [&](LONG column) {
      return RECT{column * kPanel, row * kPanel, (column + 1) * kPanel, (row + 1) * kPanel};
    };
    // The key colour never reaches the device; the facing-away panel is bare.
    // (The painter's monochrome key match exchanges a 1-bit picture's two
    // colours against the device's background, so there the key's entry is
    // what it drops and the other colour is drawn in its place.)
    EXPECT_EQ(CountOf(canvas, kKey, panel(5)), 0u) << depths[row];
    if (depths[row] != 1) EXPECT_EQ(CountOf(canvas, kKey, panel(4)), 0u) << depths[row];
    EXPECT_GT(CountOf(canvas, kKey, panel(0)), 50u) << depths[row];
    EXPECT_EQ(CountOf(canvas, kLight, panel(6)), static_cast<size_t>(kPanel * kPanel)) << depths[row];
    // Outside the pentagon the background stays.
    EXPECT_EQ(canvas.At(3 * kPanel + 16, row * kPanel + 24), kLight) << depths[row];
  }
}

TEST(ImageDrawing, NothingIsDrawnForPicturesThatCannotBeShown) {
  RenderCanvas canvas(60, 60);
  KxgeoRender& render = canvas.render;
  Block picture(MakePicture(24));
  BITMAPINFOHEADER bare{40, 0, 0, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<BYTE> bareBytes(sizeof bare);
  std::memcpy(bareBytes.data(), &bare, sizeof bare);
  Block empty(bareBytes);
  struct Case {
    const char* what;
    HGLOBAL dib;
    KxImagePlacement placement;
    LONG rop;
    bool drawn;
  };
  KxImagePlacement flat = Placed(0, 0, 40, 30);
  for (auto& corner : flat.corners) corner.y = 0;  // a rectangle without height on the device
  KxImagePlacement zeroSize = Placed(0, 0, 0, 0);
  const Case cases[] = {
      {"no picture", nullptr, Placed(0, 0, 40, 30), KxgeoRender::kRopCopy, false},
      {"zero pixels", empty.get(), Placed(0, 0, 40, 30), KxgeoRender::kRopCopy, false},
      {"zero size", picture.get(), zeroSize, KxgeoRender::kRopCopy, false},
      {"XOR feedback", picture.get(), Placed(0, 0, 40, 30), KxgeoRender::kRopXor, false},
      {"degenerate rectangle", picture.get(), flat, KxgeoRender::kRopCopy, true},
  };
  for (const Case& c : cases) {
    canvas.Clear();
    render.SetRop(c.rop);
    EXPECT_EQ(DrawImageDIB(render, c.placement, 0, c.dib, nullptr, 0, 1.0), c.drawn) << c.what;
    render.SetRop(KxgeoRender::kRopCopy);
    EXPECT_TRUE(canvas.Drawn().empty()) << c.what;
  }
}

TEST(ImageDrawing, RoadsFollowAngleScaleAndPrintMode) {
  RenderCanvas canvas(100, 100);
  KxgeoRender& render = canvas.render;
  Block picture(MakePicture(24));
  // Upright and evenly scaled: the plain road.
  EXPECT_FALSE(DrawImageRotated(render, Placed(0, 0, 40, 30), picture.get(), 0));
  // Turned, or scaled unevenly: the world transform.
  EXPECT_TRUE(DrawImageRotated(render, Placed(0, 0, 40, 30, kThirtyDegrees), picture.get(), 0));
  EXPECT_TRUE(DrawImageRotated(render, Placed(0, 0, 80, 30), picture.get(), 0));
  // On paper the picture is turned in memory instead.
  render.printMode = PRINT_PREVIEW_PAPER;
  EXPECT_FALSE(DrawImageRotated(render, Placed(0, 0, 40, 30, kThirtyDegrees), picture.get(), 0));
  canvas.Clear();
  EXPECT_TRUE(DrawImageDIB(render, Placed(0, 0, 40, 30, kThirtyDegrees), 0, picture.get(), nullptr, 0, 1.0));
  EXPECT_FALSE(canvas.Drawn().empty());
  EXPECT_EQ(GetGraphicsMode(render.hdc), GM_COMPATIBLE);
}

TEST(ImageDrawing, PartOfAPictureOutsideTheViewIsStretchedFromItsMatchingPixels) {
  // 1000 pixels wide, spanning device x 0..2000 of a view that ends at 1000:
  // only the left half of the picture (red) shows, the right (blue) not.
  constexpr LONG kWidth = 1000;
  auto layout = KxMakeDibLayout(kWidth, 2, false, 24);
  BITMAPINFOHEADER header{40, kWidth, 2, 1, 24, BI_RGB, static_cast<DWORD>(layout->imageBytes), 0, 0, 0, 0};
  std::vector<BYTE> bytes(sizeof header);
  std::memcpy(bytes.data(), &header, sizeof header);
  bytes.resize(sizeof header + layout->imageBytes);
  KxDibPixels pixels(*layout, bytes.data() + sizeof header);
  for (LONG y = 0; y < 2; ++y)
    for (LONG x = 0; x < kWidth; ++x) pixels.SetRaw(x, y, x < kWidth / 2 ? 0xFF0000 : 0x0000FF);
  Block picture(bytes);
  RenderCanvas canvas(1000, 20);
  KxImagePlacement placement;
  placement.corners = {KxPoint3d{-500, -10, 0}, KxPoint3d{1500, -10, 0}, KxPoint3d{1500, 10, 0},
                       KxPoint3d{-500, 10, 0}};
  placement.width = 2000;
  placement.height = 20;
  canvas.render.printMode = PRINT_PREVIEW;
  ASSERT_TRUE(DrawImageDIB(canvas.render, placement, 0, picture.get(), nullptr, 0, 1.0));
  const RECT all{0, 0, 1000, 20};
  EXPECT_EQ(CountOf(canvas, RGB(255, 0, 0), all), 1000u * 20u);
}

namespace {

// A picture object over a 4:3 bitmap of one colour.
KxComRef<IDispatch> FourByThreePicture(CPictureHolder& holder, COLORREF colour) {
  BITMAPINFO info{};
  info.bmiHeader = BITMAPINFOHEADER{40, 40, 30, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH brush = CreateSolidBrush(colour);
  const RECT all{0, 0, 40, 30};
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  SelectObject(dc, old);
  DeleteDC(dc);
  EXPECT_TRUE(holder.CreateFromBitmap(bitmap, nullptr, TRUE));
  return KxComRef<IDispatch>::Attach(holder.GetPictureDispatch());
}

}  // namespace

TEST(ImageDrawing, RenderSlotPlacesAPictureAtAPointOrFitsItIntoTheView) {
  constexpr COLORREF kGreen = RGB(0, 200, 0);
  CPictureHolder holder;
  const auto picture = FourByThreePicture(holder, kGreen);
  ASSERT_TRUE(picture);
  // A 16:9 view: the 4:3 picture fitted at the view's full height, centred.
  RenderCanvas canvas(160, 90);
  ASSERT_EQ(canvas.render.DrawImage(picture.get(), nullptr, 0.0, 1), S_OK);
  for (auto [x, y, colour] : {std::tuple{19, 45, kCanvasBackground},
                              {20, 45, kGreen},
                              {139, 45, kGreen},
                              {140, 45, kCanvasBackground},
                              {80, 0, kGreen},
                              {80, 89, kGreen}})
    EXPECT_EQ(canvas.At(x, y), colour) << x << "," << y;

  // At a point, 30 units high and so 40 wide.
  canvas.Clear();
  KxComRef<kxxyz> point = KxComRef<kxxyz>::Attach(Ckxxyz::Create(-50, -20, 0));
  ASSERT_EQ(canvas.render.DrawImage(picture.get(), point.get(), 30.0, 0), S_OK);
  const RECT where{30, 35, 70, 65};  // x -50..-10, y -20..10 in pixels
  EXPECT_EQ(CountOf(canvas, kGreen, where), 40u * 30u);
  EXPECT_EQ(canvas.Drawn().size(), 40u * 30u);

  // Nothing without a point at flags 0, for an object that is no picture, or
  // for no picture at all.
  canvas.Clear();
  EXPECT_EQ(canvas.render.DrawImage(picture.get(), nullptr, 30.0, 0), S_OK);
  EXPECT_EQ(canvas.render.DrawImage(static_cast<kxRender*>(&canvas.render), point.get(), 30.0, 0), S_OK);
  EXPECT_EQ(canvas.render.DrawImage(nullptr, point.get(), 30.0, 0), S_OK);
  EXPECT_TRUE(canvas.Drawn().empty());
}
