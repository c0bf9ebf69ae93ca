/*
 * Records drawing calls into a DC's path and checks what comes out: the points and types that
 * GetPath reports, and the pixels that filling, stroking, region conversion and clipping produce.
 * A path is opened by BeginPath, must be closed by EndPath before it can be used, and is gone
 * after one use, so the tests record it afresh each time. Expected pixels come from drawing the
 * same shape directly or from KxRegionBands.
 */
#include "platform/gdi/region/RegionBands.h"
#include "tests/platform/gdi/GdiTestSurface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(40, 140, 240);

struct Recorded {
  std::vector<POINT> points;
  std::vector<BYTE> types;
};

// Asks for the count with no buffers first, then fetches into buffers of that size. A buffer one
// short must give -1. With no ended path, or an empty one, the result is empty.
Recorded Read(HDC dc) {
  Recorded r;
  const int n = GetPath(dc, nullptr, nullptr, 0);
  EXPECT_GE(n, 0);
  if (n <= 0) return r;
  r.points.resize(static_cast<size_t>(n));
  r.types.resize(static_cast<size_t>(n));
  EXPECT_EQ(-1, GetPath(dc, r.points.data(), r.types.data(), n - 1)) << "too small";
  EXPECT_EQ(n, GetPath(dc, r.points.data(), r.types.data(), n));
  return r;
}

TEST(Paths, TheCallsRecordDevicePointsWithTheirTypesAndDrawNothing) {
  KxTestSurface surface(60, 60);
  HDC dc = surface.dc();
  // SetWorldTransform works only in the advanced graphics mode, so this comes first.
  SetGraphicsMode(dc, GM_ADVANCED);
  const XFORM shift{1, 0, 0, 1, 10, 20};
  SetWorldTransform(dc, &shift);
  // The position is set before recording starts, yet it becomes the first point: LineTo opens the
  // figure there, and the shift by (10, 20) turns (1, 1) into (11, 21).
  MoveToEx(dc, 1, 1, nullptr);
  ASSERT_TRUE(BeginPath(dc));
  EXPECT_EQ(-1, GetPath(dc, nullptr, nullptr, 0)) << "not ended yet";
  LineTo(dc, 5, 1);
  const POINT bezier[3] = {{6, 2}, {7, 3}, {8, 8}};
  PolyBezierTo(dc, bezier, 3);
  // Closing adds no point. It sets PT_CLOSEFIGURE on the last one recorded, here the curve's end
  // (8, 8), stored as (18, 28).
  EXPECT_TRUE(CloseFigure(dc));
  const POINT poly[3] = {{0, 10}, {4, 10}, {4, 14}};
  Polygon(dc, poly, 3);
  MoveToEx(dc, 20, 20, nullptr);
  const POINT line[2] = {{21, 20}, {22, 25}};
  PolylineTo(dc, line, 2);
  ASSERT_TRUE(EndPath(dc));
  EXPECT_EQ(std::vector<POINT>(), surface.Differing(kWhite)) << "recording draws nothing";

  const Recorded r = Read(dc);
  const std::vector<POINT> points = {{11, 21}, {15, 21}, {16, 22}, {17, 23}, {18, 28}, {10, 30},
                                     {14, 30}, {14, 34}, {30, 40}, {31, 40}, {32, 45}};
  const std::vector<BYTE> types = {PT_MOVETO,
                                   PT_LINETO,
                                   PT_BEZIERTO,
                                   PT_BEZIERTO,
                                   PT_BEZIERTO | PT_CLOSEFIGURE,
                                   PT_MOVETO,
                                   PT_LINETO,
                                   PT_LINETO | PT_CLOSEFIGURE,
                                   PT_MOVETO,
                                   PT_LINETO,
                                   PT_LINETO};
  EXPECT_EQ(points, r.points);
  EXPECT_EQ(types, r.types);
  EXPECT_TRUE(FlattenPath(dc));
  const Recorded flat = Read(dc);
  // The close flag is masked off first, since otherwise a closing curve point would not equal
  // PT_BEZIERTO and would slip through.
  for (BYTE t : flat.types) EXPECT_NE(PT_BEZIERTO, t & ~PT_CLOSEFIGURE);
  EXPECT_EQ(points.back(), flat.points.back());
  EXPECT_TRUE(AbortPath(dc));
  EXPECT_EQ(-1, GetPath(dc, nullptr, nullptr, 0));
}

TEST(Paths, EachUseNeedsAnEndedPathAndDiscardsIt) {
  KxTestSurface surface(10, 10);
  HDC dc = surface.dc();
  EXPECT_FALSE(EndPath(dc));
  EXPECT_FALSE(CloseFigure(dc));
  EXPECT_FALSE(StrokePath(dc));
  EXPECT_FALSE(FillPath(dc));
  EXPECT_FALSE(StrokeAndFillPath(dc));
  EXPECT_FALSE(SelectClipPath(dc, RGN_COPY));
  EXPECT_EQ(nullptr, PathToRegion(dc));
  EXPECT_FALSE(FlattenPath(dc));
  using Use = BOOL (*)(HDC);
  for (Use use : {Use{StrokePath}, Use{FillPath}, Use{StrokeAndFillPath}}) {
    BeginPath(dc);
    MoveToEx(dc, 1, 1, nullptr);
    LineTo(dc, 5, 5);
    // The refusal must leave the open path in place, because EndPath and the successful use that
    // follow work on the same recording.
    EXPECT_FALSE(use(dc)) << "still open";
    EndPath(dc);
    EXPECT_TRUE(use(dc));
    EXPECT_FALSE(use(dc)) << "used up";
  }
  const auto bogus = reinterpret_cast<HDC>(static_cast<ULONG_PTR>(0x999));
  EXPECT_FALSE(BeginPath(bogus));
  EXPECT_EQ(-1, GetPath(bogus, nullptr, nullptr, 0));
}

TEST(Paths, FillPathPaintsThePolygonsPixelsAndStrokePathItsOutline) {
  KxTestSurface filled(40, 40);
  KxTestSurface polygon(40, 40);
  HBRUSH brush = CreateSolidBrush(kInk);
  const POINT star[5] = {{20, 2}, {31, 35}, {2, 14}, {38, 14}, {9, 35}};
  for (KxTestSurface* s : {&filled, &polygon}) {
    SelectObject(s->dc(), brush);
    // FillPath draws no outline, so Polygon must not draw one either, or the edge pixels would
    // differ. In WINDING mode the centre of the star, which its outline circles twice, is filled;
    // ALTERNATE would leave it out.
    SelectObject(s->dc(), GetStockObject(NULL_PEN));
    SetPolyFillMode(s->dc(), WINDING);
  }
  BeginPath(filled.dc());
  Polygon(filled.dc(), star, 5);
  EndPath(filled.dc());
  EXPECT_TRUE(FillPath(filled.dc()));
  Polygon(polygon.dc(), star, 5);
  EXPECT_EQ(polygon.Colours(), filled.Colours());
  // Two blank surfaces would also be equal, so this makes sure that something was painted.
  EXPECT_FALSE(filled.Differing(kWhite).empty());

  // StrokePath with a cosmetic pen: the same pixels as the lines drawn at once.
  KxTestSurface stroked(40, 40);
  KxTestSurface lines(40, 40);
  BeginPath(stroked.dc());
  MoveToEx(stroked.dc(), 3, 3, nullptr);
  LineTo(stroked.dc(), 30, 8);
  LineTo(stroked.dc(), 12, 33);
  CloseFigure(stroked.dc());
  EndPath(stroked.dc());
  EXPECT_TRUE(StrokePath(stroked.dc()));
  // Polyline does not close its figure, so the first point is repeated to match the edge
  // CloseFigure adds.
  const POINT loop[4] = {{3, 3}, {30, 8}, {12, 33}, {3, 3}};
  Polyline(lines.dc(), loop, 4);
  EXPECT_EQ(lines.Colours(), stroked.Colours());
  // The brush is still selected in both surfaces and could not be deleted before this.
  for (KxTestSurface* s : {&filled, &polygon}) SelectObject(s->dc(), GetStockObject(WHITE_BRUSH));
  DeleteObject(brush);
}

TEST(Paths, PathToRegionAndSelectClipPathGiveThePathsPixels) {
  KxTestSurface surface(30, 30);
  HDC dc = surface.dc();
  const POINT triangle[3] = {{2, 2}, {25, 5}, {8, 27}};
  const INT counts[1] = {3};
  BeginPath(dc);
  Polygon(dc, triangle, 3);
  EndPath(dc);
  HRGN region = PathToRegion(dc);
  ASSERT_NE(nullptr, region);
  // The fill mode does not affect the result here: a triangle does not overlap itself, so
  // ALTERNATE and WINDING cover the same pixels.
  const auto expected = KxRegionBands::FromPolygons(triangle, counts, ALTERNATE);
  EXPECT_EQ(*expected, KxFindRegion(region)->bands);
  DeleteObject(region);

  // PathToRegion used up the first recording, so the triangle is recorded again for clipping.
  BeginPath(dc);
  Polygon(dc, triangle, 3);
  EndPath(dc);
  EXPECT_TRUE(SelectClipPath(dc, RGN_COPY));
  HBRUSH brush = CreateSolidBrush(kInk);
  const RECT all{0, 0, 30, 30};
  // The rectangle covers the whole surface, so any pixel left white was held back by the clip
  // region. The loop checks both sides: ink inside the triangle, white outside.
  FillRect(dc, &all, brush);
  for (LONG y = 0; y < 30; ++y)
    for (LONG x = 0; x < 30; ++x)
      ASSERT_EQ(expected->Contains(x, y) ? kInk : kWhite, surface.At(x, y)) << x << "," << y;
  DeleteObject(brush);
}

}  // namespace
