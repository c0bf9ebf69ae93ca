/*
 * Draws filled shapes through the GDI calls and compares the pixels with an answer reached another
 * way: a region built from the same points, the brush painter's hatch bit, a pattern tile or plain
 * arithmetic. Star and RandomOutline supply vertices, FillProbe supplies a surface with an ink
 * brush and no pen, and CentreInside decides single pixels from the edges alone. The random test
 * ties three answers together, since painting, region and CentreInside must agree for the same
 * points, counts and mode. Tests share constants and helpers but no surfaces or handles, and a
 * brush or pen selected into a surface is replaced by a stock one before it is deleted.
 */
#include "platform/gdi/raster/BrushPainter.h"
#include "platform/gdi/region/RegionBands.h"
#include "platform/gdi/region/RegionCodes.h"
#include "tests/platform/gdi/GdiTestSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <span>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// Three unequal channels, so a mix-up of red and blue in a pixel format shows as a wrong colour.
constexpr COLORREF kInk = RGB(200, 30, 60);

// Steps of 144 degrees pass over one tip each time, so the edges cross and enclose a centre
// pentagon that the two fill modes treat differently. Starting at -90 puts the first tip on top,
// as y grows downwards: centre (50, 50) and radius 40 give (50, 10), then (74, 82).
std::vector<POINT> Star(POINT centre, double radius) {
  std::vector<POINT> points;
  for (int k = 0; k < 5; ++k) {
    const double a = (-90.0 + 144.0 * k) * std::numbers::pi / 180.0;
    points.push_back(POINT{static_cast<LONG>(std::lround(centre.x + radius * std::cos(a))),
                           static_cast<LONG>(std::lround(centre.y + radius * std::sin(a)))});
  }
  return points;
}

// Paints a shape with a null pen and a solid brush; the pixels it changed.
class FillProbe {
 public:
  // With the null pen selected no outline is drawn, so the changed pixels are the fill alone and
  // can be compared directly with a region.
  FillProbe(LONG w, LONG h) : surface(w, h), brush(CreateSolidBrush(kInk)) {
    SelectObject(surface.dc(), GetStockObject(NULL_PEN));
    SelectObject(surface.dc(), brush);
  }
  ~FillProbe() {
    // GDI does not delete a brush that is still selected, so a stock brush takes its place first.
    // The surface and its DC are still alive here, because members are destroyed after this body
    // has run.
    SelectObject(surface.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
  }
  KxTestSurface surface;
  HBRUSH brush;
};

TEST(Fills, AlternateAndWindingOnAFivePointedStar) {
  const std::vector<POINT> star = Star(POINT{50, 50}, 40);
  const INT counts[1] = {5};
  for (int mode : {ALTERNATE, WINDING}) {
    SCOPED_TRACE(mode);
    FillProbe probe(100, 100);
    // The call returns the mode that was set before. Each round has a fresh surface, so that is
    // the default ALTERNATE even when the mode being set is WINDING.
    EXPECT_EQ(ALTERNATE, SetPolyFillMode(probe.surface.dc(), mode));
    ASSERT_TRUE(Polygon(probe.surface.dc(), star.data(), 5));
    // The same pixels as the region of the same polygon.
    const auto region = KxRegionBands::FromPolygons(star, counts, mode);
    ASSERT_TRUE(region.has_value());
    for (LONG y = 0; y < 100; ++y)
      for (LONG x = 0; x < 100; ++x)
        ASSERT_EQ(region->Contains(x, y) ? kInk : kWhite, probe.surface.At(x, y)) << x << "," << y;
    // The centre pentagon is a hole only when alternating; the points are in either way.
    EXPECT_EQ(mode == WINDING ? kInk : kWhite, probe.surface.At(50, 52));
    // This pixel lies in the top tip, which reaches up to y = 10, so one layer of the star covers
    // it and both modes paint it.
    EXPECT_EQ(kInk, probe.surface.At(50, 20));
    EXPECT_EQ(kWhite, probe.surface.At(5, 5));
  }
  FillProbe probe(1, 1);
  // ALTERNATE is 1 and WINDING is 2, so 3 names no mode and the call reports failure with 0.
  EXPECT_EQ(0, SetPolyFillMode(probe.surface.dc(), 3));
}

TEST(Fills, RectangleCoversItsBoxWithoutTheRightAndBottomEdges) {
  KxTestSurface surface(12, 10);
  HBRUSH brush = CreateSolidBrush(kInk);
  SelectObject(surface.dc(), brush);
  ASSERT_TRUE(Rectangle(surface.dc(), 2, 1, 9, 7));
  for (LONG y = 0; y < 10; ++y)
    for (LONG x = 0; x < 12; ++x) {
      const bool inBox = x >= 2 && x < 9 && y >= 1 && y < 7;
      // The default black pen draws a one-pixel border inside the box. Right 9 and bottom 7 are
      // excluded, so the last column is 8 and the last row 6, and the brush is left with columns 3
      // to 7 and rows 2 to 5.
      const bool edge = x == 2 || x == 8 || y == 1 || y == 6;
      const COLORREF expected = !inBox ? kWhite : edge ? RGB(0, 0, 0) : kInk;
      EXPECT_EQ(expected, surface.At(x, y)) << x << "," << y;
    }
  // With a null pen the fill is one pixel smaller each way.
  surface.Fill(kWhite);
  SelectObject(surface.dc(), GetStockObject(NULL_PEN));
  ASSERT_TRUE(Rectangle(surface.dc(), 2, 1, 9, 7));
  // Without a pen the columns run from 2 to 7 and the rows from 1 to 5: the column and row where
  // the right and bottom border stood are not handed to the brush.
  for (LONG y = 0; y < 10; ++y)
    for (LONG x = 0; x < 12; ++x)
      EXPECT_EQ(x >= 2 && x < 8 && y >= 1 && y < 6 ? kInk : kWhite, surface.At(x, y)) << x << "," << y;
  SelectObject(surface.dc(), GetStockObject(WHITE_BRUSH));
  DeleteObject(brush);
}

TEST(Fills, HatchBrushesAlignToTheDeviceOriginAcrossFills) {
  for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
    for (const POINT origin : {POINT{0, 0}, POINT{3, 5}}) {
      SCOPED_TRACE(testing::Message() << "hatch " << hatch << " origin " << origin.x << "," << origin.y);
      KxTestSurface one(40, 24);
      KxTestSurface two(40, 24);
      HBRUSH brush = CreateHatchBrush(hatch, kInk);
      ASSERT_NE(nullptr, brush);
      SetBrushOrgEx(one.dc(), origin.x, origin.y, nullptr);
      SetBrushOrgEx(two.dc(), origin.x, origin.y, nullptr);
      // In transparent mode the fill leaves the gaps between hatch lines alone, so they keep the
      // white of the surface.
      SetBkMode(one.dc(), TRANSPARENT);
      SetBkMode(two.dc(), TRANSPARENT);
      const RECT whole{3, 2, 37, 21};
      // The two parts meet at x = 18, which is 15 columns from the left edge at 3. That is no
      // multiple of the 8-pixel pattern, so a hatch restarted at each rectangle's corner would
      // shift at the join.
      const RECT left{3, 2, 18, 21};
      const RECT right{18, 2, 37, 21};
      FillRect(one.dc(), &whole, brush);
      FillRect(two.dc(), &left, brush);
      FillRect(two.dc(), &right, brush);
      EXPECT_EQ(one.Colours(), two.Colours()) << "two fills meet without a seam";
      for (LONG y = 0; y < 24; ++y)
        for (LONG x = 0; x < 40; ++x) {
          const bool inside = x >= whole.left && x < whole.right && y >= whole.top && y < whole.bottom;
          // Masking with 7 also wraps negative distances the right way. For origin y = 5 and row
          // 2, -3 & 7 is 5, the row that continues the pattern upwards, where -3 % 8 would stay
          // -3.
          const bool bit = KxBrushPainter::HatchBit(hatch, (x - origin.x) & 7, (y - origin.y) & 7);
          ASSERT_EQ(inside && bit ? kInk : kWhite, one.At(x, y)) << x << "," << y;
        }
      DeleteObject(brush);
    }
  }
  // The hatch styles run from 0 to 5, so 6 and -1 are the nearest values outside either end.
  EXPECT_EQ(nullptr, CreateHatchBrush(6, kInk));
  EXPECT_EQ(nullptr, CreateHatchBrush(-1, kInk));
}

TEST(Fills, AnOpaqueHatchFillsItsGapsWithTheBackground) {
  KxTestSurface surface(16, 16);
  HBRUSH brush = CreateHatchBrush(HS_CROSS, kInk);
  SetBkColor(surface.dc(), RGB(0, 0, 255));
  EXPECT_EQ(OPAQUE, GetBkMode(surface.dc()));
  const RECT r{0, 0, 16, 16};
  FillRect(surface.dc(), &r, brush);
  // With the brush origin at (0, 0) the lines fall on columns and rows 0 and 8. Pixel (8, 5) is
  // therefore ink and (3, 5) is background blue.
  for (LONG y = 0; y < 16; ++y)
    for (LONG x = 0; x < 16; ++x)
      EXPECT_EQ((x % 8 == 0 || y % 8 == 0) ? kInk : RGB(0, 0, 255), surface.At(x, y)) << x << "," << y;
  DeleteObject(brush);
}

TEST(Fills, XorTwiceRestoresPolygonsRectanglesAndEllipses) {
  KxTestSurface surface(80, 60);
  KxDibPixels pixels = surface.Pixels();
  // A background that varies from pixel to pixel makes a wrong restore visible wherever it
  // happens; on a flat colour, pixels put back in the wrong place could pass.
  for (LONG y = 0; y < 60; ++y)
    for (LONG x = 0; x < 80; ++x) pixels.SetColour(x, y, RGB(x * 3, y * 4, (x * y) & 0xFF));
  const std::vector<BYTE> before = surface.Bytes();
  HBRUSH solid = CreateSolidBrush(RGB(0x35, 0x9A, 0xE1));
  HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0xF0, 0x0F, 0x55));
  HPEN pen = CreatePen(PS_SOLID, 5, RGB(0x11, 0x77, 0xCC));
  const std::vector<POINT> star = Star(POINT{40, 30}, 35);
  // XOR with the same value twice gives the old value back, so the second pass undoes the first
  // only if each shape touches the same pixels with the same colours both times. The order of
  // overlapping shapes does not matter.
  SetROP2(surface.dc(), R2_XORPEN);
  for (HBRUSH brush : {solid, hatch}) {
    SelectObject(surface.dc(), brush);
    SelectObject(surface.dc(), pen);
    for (int pass = 0; pass < 2; ++pass) {
      SetPolyFillMode(surface.dc(), WINDING);
      Polygon(surface.dc(), star.data(), 5);
      // This box runs off the left and bottom of the 80 x 60 surface, so clipped edges have to
      // repeat exactly too.
      Rectangle(surface.dc(), -5, 10, 50, 70);
      Ellipse(surface.dc(), 20, 5, 75, 40);
      // Without this check, calls that painted nothing would pass the restore test below.
      if (pass == 0) EXPECT_NE(before, surface.Bytes());
    }
    EXPECT_EQ(before, surface.Bytes());
  }
  SelectObject(surface.dc(), GetStockObject(WHITE_BRUSH));
  SelectObject(surface.dc(), GetStockObject(BLACK_PEN));
  DeleteObject(solid);
  DeleteObject(hatch);
  DeleteObject(pen);
}

TEST(Fills, FillRectIgnoresTheRasterOperationAndChecksItsBrush) {
  KxTestSurface surface(4, 4, 24, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(kInk);
  SetROP2(surface.dc(), R2_XORPEN);
  const RECT r{1, 1, 3, 3};
  EXPECT_EQ(1, FillRect(surface.dc(), &r, brush));
  // XOR would have left RGB(201, 28, 63) here, from 200 ^ 1, 30 ^ 2 and 60 ^ 3. Plain ink shows
  // that the raster operation was not applied.
  EXPECT_EQ(kInk, surface.At(1, 1));
  EXPECT_EQ(RGB(1, 2, 3), surface.At(3, 3));
  EXPECT_EQ(0, FillRect(surface.dc(), &r, GetStockObject(BLACK_PEN))) << "a pen is no brush";
  EXPECT_EQ(0, FillRect(surface.dc(), nullptr, brush));
  DeleteObject(brush);
  EXPECT_EQ(0, FillRect(surface.dc(), &r, brush)) << "a deleted brush";
}

TEST(Fills, AClippedPolygonKeepsToTheClip) {
  const std::vector<POINT> star = Star(POINT{30, 30}, 28);
  HRGN a = CreateRectRgn(5, 5, 30, 40);
  HRGN b = CreateRectRgn(35, 10, 60, 20);
  // CombineRgn writes into a region that already exists, so an empty one is made first to receive
  // the union.
  HRGN clip = CreateRectRgn(0, 0, 0, 0);
  ASSERT_EQ(COMPLEXREGION, CombineRgn(clip, a, b, RGN_OR));
  FillProbe clipped(60, 60);
  FillProbe whole(60, 60);
  // For a region SelectObject returns the kind of region, not the previous handle, hence the
  // casts. Two separate rectangles make it COMPLEXREGION.
  EXPECT_EQ(reinterpret_cast<HGDIOBJ>(static_cast<ULONG_PTR>(COMPLEXREGION)), SelectObject(clipped.surface.dc(), clip));
  // The clip is a copy: changing the region afterwards changes nothing.
  OffsetRgn(clip, 100, 100);
  for (FillProbe* p : {&clipped, &whole}) {
    // The black pen replaces the probe's null pen, so the outline is tested against the clip as
    // well as the fill.
    SelectObject(p->surface.dc(), GetStockObject(BLACK_PEN));
    SetPolyFillMode(p->surface.dc(), WINDING);
    Polygon(p->surface.dc(), star.data(), 5);
  }
  const KxRegionBands& inside = KxFindRegion(clip)->bands;
  // The region itself was moved by 100 after it was selected, so a copy is moved back to where the
  // clip was taken. The copy leaves the live region alone, since inside refers straight into it.
  KxRegionBands unmoved = inside;
  unmoved.Offset(-100, -100);
  int kept = 0;
  for (LONG y = 0; y < 60; ++y)
    for (LONG x = 0; x < 60; ++x) {
      const COLORREF expected = unmoved.Contains(x, y) ? whole.surface.At(x, y) : kWhite;
      ASSERT_EQ(expected, clipped.surface.At(x, y)) << x << "," << y;
      kept += expected != kWhite;
    }
  // The comparison above would also hold if both surfaces had stayed white, so enough painted
  // pixels must fall inside the clip.
  EXPECT_GT(kept, 100);
  DeleteObject(a);
  DeleteObject(b);
  EXPECT_TRUE(DeleteObject(clip)) << "a region selected as the clip is not held";
}

TEST(Fills, FillPaintAndFrameRegions) {
  HRGN l = CreateRectRgn(2, 2, 12, 12);
  HRGN r = CreateRectRgn(8, 6, 20, 16);
  HRGN both = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(both, l, r, RGN_OR);
  HBRUSH brush = CreateSolidBrush(kInk);
  // This refers to the bands inside the region object, so both must not be deleted before the last
  // comparison.
  const KxRegionBands& pixels = KxFindRegion(both)->bands;

  FillProbe fill(24, 20);
  EXPECT_TRUE(FillRgn(fill.surface.dc(), both, brush));
  FillProbe paint(24, 20);
  // PaintRgn takes the brush selected in the DC. FillProbe selected one of the same ink colour, so
  // the result must equal that of FillRgn.
  EXPECT_TRUE(PaintRgn(paint.surface.dc(), both));
  EXPECT_EQ(fill.surface.Colours(), paint.surface.Colours());
  for (LONG y = 0; y < 20; ++y)
    for (LONG x = 0; x < 24; ++x) ASSERT_EQ(pixels.Contains(x, y) ? kInk : kWhite, fill.surface.At(x, y));

  // A frame 2 across and 1 down: the pixels of the region with an outside
  // pixel within 2 to the side or 1 above or below.
  FillProbe frame(24, 20);
  EXPECT_TRUE(FrameRgn(frame.surface.dc(), both, brush, 2, 1));
  for (LONG y = 0; y < 20; ++y)
    for (LONG x = 0; x < 24; ++x) {
      const bool in = pixels.Contains(x, y);
      // In row 4 the region spans columns 2 to 11: pixel (3, 4) is border because (1, 4) is
      // outside, while (4, 4) is not. Diagonal neighbours do not count, so (11, 6), at the inner
      // corner beside the outside pixel (12, 5), stays unpainted.
      const bool border =
          in && (!pixels.Contains(x - 1, y) || !pixels.Contains(x - 2, y) || !pixels.Contains(x + 1, y) ||
                 !pixels.Contains(x + 2, y) || !pixels.Contains(x, y - 1) || !pixels.Contains(x, y + 1));
      ASSERT_EQ(border ? kInk : kWhite, frame.surface.At(x, y)) << x << "," << y;
    }
  EXPECT_FALSE(FrameRgn(frame.surface.dc(), both, brush, 0, 1));
  EXPECT_FALSE(FillRgn(fill.surface.dc(), brush, brush)) << "a brush is no region";
  EXPECT_FALSE(FillRgn(fill.surface.dc(), both, both)) << "a region is no brush";
  DeleteObject(l);
  DeleteObject(r);
  DeleteObject(both);
  DeleteObject(brush);
}

TEST(Fills, PolyPolygonFillsItsPolygonsTogether) {
  // A square inside a square, both the same way round: a hole when
  // alternating, filled when winding.
  const POINT points[8] = {{2, 2}, {30, 2}, {30, 30}, {2, 30}, {10, 10}, {20, 10}, {20, 20}, {10, 20}};
  const INT counts[2] = {4, 4};
  for (int mode : {ALTERNATE, WINDING}) {
    FillProbe probe(34, 34);
    SetPolyFillMode(probe.surface.dc(), mode);
    ASSERT_TRUE(PolyPolygon(probe.surface.dc(), points, counts, 2));
    // Left of (15, 15) lie the edges at x = 2 and x = 10. Two crossings are even, so ALTERNATE
    // leaves a hole; both edges run upwards, so their directions add to -2 and WINDING fills.
    EXPECT_EQ(mode == WINDING ? kInk : kWhite, probe.surface.At(15, 15));
    EXPECT_EQ(kInk, probe.surface.At(5, 5));
    EXPECT_EQ(kWhite, probe.surface.At(30, 30)) << "right and bottom edges are out";
    const auto region = KxRegionBands::FromPolygons(points, counts, mode);
    for (LONG y = 0; y < 34; ++y)
      for (LONG x = 0; x < 34; ++x) ASSERT_EQ(region->Contains(x, y) ? kInk : kWhite, probe.surface.At(x, y));
  }
  FillProbe probe(4, 4);
  // The first polygon is good and the second has a single point, so one bad count makes the whole
  // call fail.
  const INT bad[2] = {4, 1};
  EXPECT_FALSE(PolyPolygon(probe.surface.dc(), points, bad, 2)) << "a polygon of one point";
  EXPECT_FALSE(PolyPolygon(probe.surface.dc(), points, counts, 0));
  EXPECT_FALSE(Polygon(probe.surface.dc(), points, 1));
}

TEST(Fills, PatternBrushesRepeatFromTheBrushOrigin) {
  // A 3 x 2 pattern of six colours, as a bitmap and as a packed DIB.
  const COLORREF tile[6] = {RGB(255, 0, 0), RGB(0, 255, 0),   RGB(0, 0, 255),
                            RGB(9, 9, 9),   RGB(200, 200, 0), RGB(0, 200, 200)};
  KxTestSurface source(3, 2);
  for (LONG y = 0; y < 2; ++y)
    for (LONG x = 0; x < 3; ++x) source.Pixels().SetColour(x, y, tile[y * 3 + x]);
  HBRUSH fromBitmap = CreatePatternBrush(source.bitmap());
  ASSERT_NE(nullptr, fromBitmap);
  // A row of three 24-bit pixels takes 9 bytes and is padded to 12, as DIB rows start on 4-byte
  // boundaries. The vector starts out zeroed, which leaves the header fields not set below at 0.
  std::vector<BYTE> packed(sizeof(BITMAPINFOHEADER) + 2 * 12);
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(packed.data());
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = 3;
  header->biHeight = 2;  // bottom-up: the second row of the tile comes first
  header->biPlanes = 1;
  header->biBitCount = 24;
  header->biCompression = BI_RGB;
  for (LONG y = 0; y < 2; ++y)
    for (LONG x = 0; x < 3; ++x) {
      // Row y of the tile goes to stored row 1 - y because the DIB is bottom-up, and the bytes of
      // a pixel are stored blue, green, red.
      BYTE* p = packed.data() + sizeof(BITMAPINFOHEADER) + static_cast<size_t>(1 - y) * 12 + static_cast<size_t>(x) * 3;
      p[0] = GetBValue(tile[y * 3 + x]);
      p[1] = GetGValue(tile[y * 3 + x]);
      p[2] = GetRValue(tile[y * 3 + x]);
    }
  HBRUSH fromDib = CreateDIBPatternBrushPt(packed.data(), DIB_RGB_COLORS);
  ASSERT_NE(nullptr, fromDib);
  for (HBRUSH brush : {fromBitmap, fromDib}) {
    KxTestSurface surface(20, 12);
    SetBrushOrgEx(surface.dc(), 1, 1, nullptr);
    const RECT r{2, 3, 17, 11};
    FillRect(surface.dc(), &r, brush);
    for (LONG y = 0; y < 12; ++y)
      for (LONG x = 0; x < 20; ++x) {
        const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        // The tile is counted from the brush origin (1, 1), not from the rectangle: pixel (2, 3)
        // takes row 2 % 2 = 0 and column 1, which is tile[1], green. Pixels at x = 0 or y = 0
        // would give negative remainders, but inside is false there.
        const COLORREF expected = inside ? tile[((y - 1) % 2) * 3 + (x - 1) % 3] : kWhite;
        ASSERT_EQ(expected, surface.At(x, y)) << x << "," << y;
      }
  }
  EXPECT_EQ(nullptr, CreatePatternBrush(GetStockObject(BLACK_PEN))) << "a pen is no bitmap";
  EXPECT_EQ(nullptr, CreateDIBPatternBrushPt(packed.data(), DIB_PAL_COLORS));
  // The header lies in the packed buffer, so this changes the DIB in place. It comes after the
  // fills that use the good DIB.
  header->biBitCount = 7;
  EXPECT_EQ(nullptr, CreateDIBPatternBrushPt(packed.data(), DIB_RGB_COLORS)) << "no such depth";
  DeleteObject(fromBitmap);
  DeleteObject(fromDib);
}

}  // namespace

namespace {

// The pixel rule worked out for one pixel on its own: the centre
// (x + 0.5, y + 0.5) is inside when, counting the edges that cross its row at
// or left of it, ALTERNATE finds an odd number or WINDING a nonzero sum of
// directions.
bool CentreInside(std::span<const POINT> points, std::span<const INT> counts, int mode, LONG x, LONG y) {
  int crossings = 0;
  int winding = 0;
  size_t offset = 0;
  for (const INT count : counts) {
    for (INT i = 0; i < count; ++i) {
      POINT p = points[offset + static_cast<size_t>(i)];
      // The remainder joins the last vertex to the first, so outlines need not repeat their
      // starting point. The offset keeps each polygon's closing edge within its own vertices.
      POINT q = points[offset + static_cast<size_t>((i + 1) % count)];
      if (p.y == q.y) continue;
      // The direction is taken before the swap, because afterwards p is the upper end whichever
      // way the edge ran. A horizontal edge has been skipped by now, so dy below is above zero.
      const int direction = q.y > p.y ? 1 : -1;
      if (direction < 0) std::swap(p, q);
      // Doubling keeps the row centre whole: 2y + 1 is odd and 2 * p.y even, so a centre never
      // falls level with a vertex. An edge from y = 3 to y = 6 thus covers rows 3, 4 and 5, and
      // two edges that meet at a vertex never both claim a row there.
      if (2 * std::int64_t{y} + 1 < 2 * std::int64_t{p.y} || 2 * std::int64_t{y} + 1 > 2 * std::int64_t{q.y}) continue;
      // Whole numbers keep the comparison below exact. The edge (0, 0) to (10, 10) in row 4 gives
      // 90 on the left and (2x + 1) * 10 on the right, so at x = 4 both are 90 and the edge
      // counts: a centre exactly on an edge has crossed it.
      const std::int64_t dy = std::int64_t{q.y} - p.y;
      const std::int64_t dx = std::int64_t{q.x} - p.x;
      // crossing = p.x + (y + 0.5 - p.y) * dx / dy <= x + 0.5, times 2 * dy.
      if (2 * dy * p.x + (2 * std::int64_t{y} + 1 - 2 * std::int64_t{p.y}) * dx <= (2 * std::int64_t{x} + 1) * dy) {
        ++crossings;
        winding += direction;
      }
    }
    offset += static_cast<size_t>(count);
  }
  return mode == ALTERNATE ? crossings % 2 == 1 : winding != 0;
}

// The random test casts 0 to 3 to this type, so the values must stay consecutive from zero, and a
// new shape needs that range widened.
enum class Shape { kRandom, kConvex, kMany, kFar };

// Vertices around a centre at increasing angles: convex for kConvex, a
// polygon of more vertices than the few-edge scan takes for kMany, one far
// off the surface (beyond the few-edge scan's range) for kFar.
std::vector<POINT> RandomOutline(Shape shape, std::mt19937& random) {
  std::uniform_int_distribution<LONG> coordinate(-12, 52);
  // Two points are accepted as a polygon. It runs out and back along one line, so its crossings
  // come in pairs with opposite directions and it covers nothing in either mode.
  std::uniform_int_distribution<int> vertices(2, 9);
  std::vector<POINT> points;
  if (shape == Shape::kRandom || shape == Shape::kFar) {
    const int n = vertices(random);
    for (int i = 0; i < n; ++i) points.push_back(POINT{coordinate(random), coordinate(random)});
    // One vertex goes 40000 to the left and its y is stretched, for example from 10 to 5000, while
    // the others stay near the surface. Long, shallow edges then cross the visible rows.
    if (shape == Shape::kFar) points[0] = POINT{points[0].x - 40000, points[0].y * 500};
    return points;
  }
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // This gives 3 to 10 vertices for kConvex and 19 to 26 for kMany.
  const int n = shape == Shape::kConvex ? vertices(random) + 1 : 17 + vertices(random);
  const double cx = 20 + 30 * (unit(random) - 0.5);
  const double cy = 20 + 30 * (unit(random) - 0.5);
  const double r = 3 + 25 * unit(random);
  std::vector<double> angles;
  for (int i = 0; i < n; ++i) angles.push_back(2 * std::numbers::pi * unit(random));
  std::ranges::sort(angles);
  for (const double a : angles) {
    // A fixed radius puts the vertices on a circle, convex apart from rounding to whole pixels.
    // Otherwise each vertex gets its own factor from 0.3 up to 1.3, which makes a jagged outline.
    const double radius = shape == Shape::kConvex ? r : r * (0.3 + unit(random));
    points.push_back(POINT{static_cast<LONG>(std::lround(cx + radius * std::cos(a))),
                           static_cast<LONG>(std::lround(cy + radius * std::sin(a)))});
  }
  return points;
}

}  // namespace

TEST(Fills, RandomPolygonsFillExactlyTheirRegionsPixels) {
  // Polygons straight from the scan and the regions built from it must agree
  // pixel for pixel, and both with the pixel rule worked out pixel by pixel:
  // self-crossing, convex, touching, of many vertices, partly or far off the
  // surface, in both fill modes, one or several at once, clipped to a
  // rectangle or to a region, and under XOR each pixel just once.
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> polygons(1, 3);
  constexpr LONG kSide = 40;
  const POINT notch[5] = {{4, 3}, {36, 6}, {20, 18}, {33, 36}, {2, 30}};
  HRGN notched = CreatePolygonRgn(notch, 5, ALTERNATE);
  for (int trial = 0; trial < 800; ++trial) {
    // Halving the trial number gives each shape both fill modes, as the mode alternates with every
    // trial. The cycles 8, 3, 5 and 7 share no factor, so within 800 trials each shape and mode
    // meets XOR on and off under all three kinds of clipping.
    const Shape shape = static_cast<Shape>((trial / 2) % 4);
    std::vector<POINT> points;
    std::vector<INT> counts(shape == Shape::kRandom ? static_cast<size_t>(polygons(random)) : 1);
    for (INT& count : counts) {
      const auto outline = RandomOutline(shape, random);
      count = static_cast<INT>(outline.size());
      points.insert(points.end(), outline.begin(), outline.end());
    }
    const int mode = trial % 2 == 0 ? ALTERNATE : WINDING;
    const bool xor2 = trial % 3 == 0;
    // The rectangle wins where both divisors fit: trial 35 is clipped to the rectangle, trial 21
    // to the region.
    const int clipping = trial % 5 == 0 ? 1 : trial % 7 == 0 ? 2 : 0;  // none, a rectangle, a region
    const RECT clip{7, 5, 31, 26};
    SCOPED_TRACE(testing::Message() << "trial " << trial << " shape " << static_cast<int>(shape) << " mode " << mode
                                    << (xor2 ? " xor" : "") << " clipping " << clipping);
    FillProbe probe(kSide, kSide);
    SetPolyFillMode(probe.surface.dc(), mode);
    if (xor2) SetROP2(probe.surface.dc(), R2_XORPEN);
    if (clipping == 1) IntersectClipRect(probe.surface.dc(), clip.left, clip.top, clip.right, clip.bottom);
    if (clipping == 2) SelectClipRgn(probe.surface.dc(), notched);
    ASSERT_TRUE(PolyPolygon(probe.surface.dc(), points.data(), counts.data(), static_cast<int>(counts.size())));
    const auto region = KxRegionBands::FromPolygons(points, counts, mode);
    ASSERT_TRUE(region.has_value());
    // On white the ink XORs to RGB(55, 225, 195). A pixel painted twice would turn white again, so
    // overlapping spans show up as a mismatch.
    const COLORREF ink = xor2 ? (kWhite ^ kInk) : kInk;
    // The loops go two pixels past the surface on each side, where the region is still checked
    // against the pixel rule. There is no surface pixel to read there, hence the early continue
    // below.
    for (LONG y = -2; y < kSide + 2; ++y)
      for (LONG x = -2; x < kSide + 2; ++x) {
        const bool inside = CentreInside(points, counts, mode, x, y);
        ASSERT_EQ(inside, region->Contains(x, y)) << x << "," << y;
        if (x < 0 || y < 0 || x >= kSide || y >= kSide) continue;
        const bool kept = clipping == 0 ||
                          (clipping == 1 && x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom) ||
                          (clipping == 2 && PtInRegion(notched, x, y));
        ASSERT_EQ(inside && kept ? ink : kWhite, probe.surface.At(x, y)) << x << "," << y;
      }
  }
  DeleteObject(notched);
}

TEST(Fills, PolygonsBeyondTheRegionBoundsAreFilledOrRefusedWhole) {
  FillProbe probe(40, 40);
  // Far taller than a region has bands, but of two bands: filled.
  const POINT tall[4] = {{2, -5000000}, {9, -5000000}, {9, 5000000}, {2, 5000000}};
  ASSERT_TRUE(Polygon(probe.surface.dc(), tall, 4));
  EXPECT_EQ(kInk, probe.surface.At(2, 0));
  EXPECT_EQ(kInk, probe.surface.At(8, 39));
  EXPECT_EQ(kWhite, probe.surface.At(9, 20));
  // A sliver whose every row is a band of its own: refused, nothing painted.
  FillProbe refused(40, 40);
  // The slanted edge moves one pixel right per row, so none of the 8000000 rows matches the next.
  // In rows 0 to 39 the shape is at least 4000000 wide and would cover the whole surface, so
  // partial painting could not go unseen.
  const POINT sliver[3] = {{0, -4000000}, {8000000, 4000000}, {0, 4000000}};
  EXPECT_FALSE(Polygon(refused.surface.dc(), sliver, 3));
  EXPECT_TRUE(refused.surface.Differing(kWhite).empty());
}
