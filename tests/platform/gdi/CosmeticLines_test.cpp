/*
 * Checks one pixel wide lines, their dash patterns, raster operations and Bezier curves by drawing
 * on a small surface and collecting the pixels that changed. The pixel walker KxForEachLinePixel
 * serves as the reference: its own rules are tested first, and later tests compare drawn lines
 * with what it yields. Dash patterns are read back as text rows. Pens are taken out of the DC
 * before they are deleted, with the stock black pen put in their place.
 */
#include "platform/gdi/raster/CosmeticLine.h"
#include "tests/platform/gdi/GdiTestSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(10, 20, 30);

// Lists the pixels in the order they are walked, with no surface or clip involved, so it also
// gives the parts of a line that drawing would cut off.
std::vector<POINT> LinePixels(POINT a, POINT b) {
  std::vector<POINT> out;
  KxForEachLinePixel(a, b, [&](LONG x, LONG y) { out.push_back(POINT{x, y}); });
  return out;
}

// Drops the walking order, since the changed pixels of a surface are not found in the order the
// line drew them.
std::set<std::pair<LONG, LONG>> AsSet(const std::vector<POINT>& points) {
  std::set<std::pair<LONG, LONG>> s;
  for (const POINT& p : points) s.emplace(p.x, p.y);
  return s;
}

TEST(CosmeticLines, SixteenDirectionsStartAtTheFirstPixelAndLeaveOutTheLast) {
  const POINT centre{20, 20};
  // The four axes, the four diagonals and a slope between each pair, so that every octant is
  // walked. From the centre of a 41 x 41 surface all ends lie well inside.
  const POINT ends[16] = {{10, 0},  {10, 4},   {10, 10},   {4, 10},   {0, 10},  {-4, 10}, {-10, 10}, {-10, 4},
                          {-10, 0}, {-10, -4}, {-10, -10}, {-4, -10}, {0, -10}, {4, -10}, {10, -10}, {10, -4}};
  for (const POINT& d : ends) {
    SCOPED_TRACE(testing::Message() << "towards " << d.x << "," << d.y);
    const POINT end{centre.x + d.x, centre.y + d.y};
    KxTestSurface surface(41, 41);
    MoveToEx(surface.dc(), centre.x, centre.y, nullptr);
    ASSERT_TRUE(LineTo(surface.dc(), end.x, end.y));
    const std::vector<POINT> drawn = surface.Differing(kWhite);
    const std::vector<POINT> expected = LinePixels(centre, end);
    EXPECT_EQ(AsSet(expected), AsSet(drawn));
    // One pixel per step of the major axis, the start in, the end out.
    ASSERT_EQ(static_cast<size_t>(std::max(std::abs(d.x), std::abs(d.y))), expected.size());
    EXPECT_EQ(centre, expected.front());
    EXPECT_EQ(RGB(0, 0, 0), surface.At(centre.x, centre.y));
    EXPECT_EQ(kWhite, surface.At(end.x, end.y));
    // Each pixel within half a pixel of the true line, 8-connected to the next.
    for (size_t i = 0; i < expected.size(); ++i) {
      const POINT p = expected[i];
      // The share of the way covered after i steps. The major axis moves one whole pixel a step,
      // so only the minor axis is rounded, by half a pixel at most.
      const double t = static_cast<double>(i) / std::max(std::abs(d.x), std::abs(d.y));
      EXPECT_LE(std::abs(p.x - (centre.x + t * d.x)), 0.5) << i;
      EXPECT_LE(std::abs(p.y - (centre.y + t * d.y)), 0.5) << i;
      if (i > 0) {
        EXPECT_LE(std::abs(p.x - expected[i - 1].x), 1);
        EXPECT_LE(std::abs(p.y - expected[i - 1].y), 1);
      }
    }
    POINT position{};
    GetCurrentPositionEx(surface.dc(), &position);
    // The position moves to the end point even though that pixel is not drawn, which lets the next
    // line begin there.
    EXPECT_EQ(end, position);
  }
}

TEST(CosmeticLines, TiesAndShortLinesTakeTheirExactPixels) {
  struct Case {
    POINT a, b;
    std::vector<POINT> pixels;
  };
  // From (0, 0) to (4, 2) the true y is 0.5 after one step and 1.5 after three; these ties take 0
  // and 1. A line that ends where it starts has no pixels.
  const Case cases[] = {
      {{0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {{0, 0}, {2, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {{3, 3}, {3, 3}, {}},
      {{3, 3}, {4, 3}, {{3, 3}}},
      {{5, 5}, {2, 4}, {{5, 5}, {4, 5}, {3, 4}}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.pixels, LinePixels(c.a, c.b)) << c.a.x << "," << c.a.y;
}

TEST(CosmeticLines, LinesLeavingTheSurfaceKeepTheirPixelsInside) {
  // Random lines far outside and across: the clipped road must write exactly
  // the pixels of the whole line that fall inside.
  std::mt19937 random(7);
  // Far wider than the 40 x 30 surface on every side, so the lines miss it, cross it or end in it.
  // The fixed seed makes a failure repeat.
  std::uniform_int_distribution<LONG> coordinate(-300, 340);
  KxTestSurface surface(40, 30);
  for (int n = 0; n < 300; ++n) {
    const POINT a{coordinate(random), coordinate(random)};
    const POINT b{coordinate(random), coordinate(random)};
    surface.Fill(kWhite);
    MoveToEx(surface.dc(), a.x, a.y, nullptr);
    LineTo(surface.dc(), b.x, b.y);
    std::set<std::pair<LONG, LONG>> expected;
    for (const POINT& p : LinePixels(a, b))
      if (p.x >= 0 && p.x < 40 && p.y >= 0 && p.y < 30) expected.emplace(p.x, p.y);
    ASSERT_EQ(expected, AsSet(surface.Differing(kWhite))) << a.x << "," << a.y << " " << b.x << "," << b.y;
  }
  // A styled line keeps its pattern through the stretch it spends outside.
  HPEN dashDot = CreatePen(PS_DASHDOT, 0, kInk);
  SelectObject(surface.dc(), dashDot);
  // Gaps then leave the white background alone, and only the dashes show up as changed pixels.
  SetBkMode(surface.dc(), TRANSPARENT);
  // Drawn, gap, drawn, gap: a period of 24 pixels that has to match the PS_DASHDOT pen.
  const DWORD pattern[4] = {9, 6, 3, 6};
  for (int n = 0; n < 200; ++n) {
    const POINT a{coordinate(random), coordinate(random)};
    const POINT b{coordinate(random), coordinate(random)};
    surface.Fill(kWhite);
    MoveToEx(surface.dc(), a.x, a.y, nullptr);
    LineTo(surface.dc(), b.x, b.y);
    std::set<std::pair<LONG, LONG>> expected;
    // A new walker for each line, because the MoveToEx before it starts the pattern over.
    KxDashWalker dash(pattern, 0);
    KxForEachLinePixel(a, b, [&](LONG x, LONG y) {
      if (dash.Drawn() && x >= 0 && x < 40 && y >= 0 && y < 30) expected.emplace(x, y);
      // Steps for pixels outside the surface too; otherwise the dashes would be out of place where
      // the line comes back in.
      dash.Step();
    });
    ASSERT_EQ(expected, AsSet(surface.Differing(kWhite))) << a.x << "," << a.y << " " << b.x << "," << b.y;
  }
  // Lines of four thousand million steps far off-surface cost nothing, styled or not.
  MoveToEx(surface.dc(), -2000000000, -5, nullptr);
  // The x distance is 4,000,000,000, more than a 32 bit LONG can hold, so the line's arithmetic
  // has to be wider than its coordinates.
  EXPECT_TRUE(LineTo(surface.dc(), 2000000000, -6));
  SelectObject(surface.dc(), GetStockObject(BLACK_PEN));
  DeleteObject(dashDot);
  MoveToEx(surface.dc(), -2000000000, 5, nullptr);
  // This line does pass over the surface, between rows 5 and 6, so it has to be cut to the few
  // pixels inside without walking up to them.
  EXPECT_TRUE(LineTo(surface.dc(), 2000000000, 6));
}

// Any colour other than the two expected ones becomes '.', so a stray colour fails the comparison
// instead of passing for a gap.
std::string Row(const KxTestSurface& surface, LONG y, LONG count, COLORREF ink, COLORREF gap) {
  std::string out;
  for (LONG x = 0; x < count; ++x) {
    const COLORREF c = surface.At(x, y);
    out += c == ink ? '#' : c == gap ? '-' : '.';
  }
  return out;
}

TEST(CosmeticLines, TheFivePenStylesAndTheirPatternAcrossLineTo) {
  struct Case {
    int style;
    const char* pattern;
  };
  // Thirty pixels show more than one period of each dashed style: PS_DASH is 18 drawn and 6 left
  // out, so its second dash begins at pixel 24.
  const Case cases[] = {
      {PS_SOLID, "##############################"},       {PS_DASH, "##################------######"},
      {PS_DOT, "###---###---###---###---###---"},         {PS_DASHDOT, "#########------###------######"},
      {PS_DASHDOTDOT, "#########---###---###---######"},  {PS_NULL, "------------------------------"},
      {PS_INSIDEFRAME, "##############################"},
  };
  // Also the fill of the surface, so with a transparent background the gaps read as '-'.
  constexpr COLORREF kGap = RGB(200, 100, 50);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    KxTestSurface surface(40, 4, 24, kGap);
    HPEN pen = CreatePen(c.style, 0, kInk);
    ASSERT_NE(nullptr, pen);
    SelectObject(surface.dc(), pen);
    SetBkMode(surface.dc(), TRANSPARENT);
    // Three lines of 7, 11 and 12 pixels: the pattern runs on from line to line.
    MoveToEx(surface.dc(), 0, 1, nullptr);
    // Each line leaves out its end pixel and the next one draws it: pixels 0 to 6, 7 to 17 and 18
    // to 29, with no overlap that would shift the pattern.
    LineTo(surface.dc(), 7, 1);
    LineTo(surface.dc(), 18, 1);
    LineTo(surface.dc(), 30, 1);
    EXPECT_EQ(c.pattern, Row(surface, 1, 30, kInk, kGap));
    SelectObject(surface.dc(), GetStockObject(BLACK_PEN));
    EXPECT_TRUE(DeleteObject(pen));
  }
}

TEST(CosmeticLines, HeldLinesDrawAndRecordAsTheHandleCalls) {
  // The same moves and lines through the handle calls and through a holder:
  // the pattern runs on and starts over at a move alike, and an open path
  // takes the lines instead of the pixels alike.
  struct Step {
    bool move;
    POINT to;
  };
  // Includes corners without a move between them, a line of no length after a move, and slanted
  // lines.
  const Step steps[] = {{true, {1, 1}},  {false, {9, 1}},  {false, {9, 7}}, {true, {2, 5}},
                        {false, {2, 5}}, {false, {14, 9}}, {true, {0, 9}},  {false, {15, 2}}};
  for (const int style : {PS_SOLID, PS_DASHDOT}) {
    for (const bool path : {false, true}) {
      SCOPED_TRACE(testing::Message() << "style " << style << (path ? " in a path" : ""));
      KxTestSurface byHandle(16, 10);
      KxTestSurface byHolder(16, 10);
      HPEN pen = CreatePen(style, 0, kInk);
      for (KxTestSurface* surface : {&byHandle, &byHolder}) {
        SelectObject(surface->dc(), pen);
        if (path) BeginPath(surface->dc());
      }
      // Made once the pen is selected and any path is begun, so both surfaces enter the steps in
      // the same state.
      KxHeldDcLines held(byHolder.dc());
      ASSERT_TRUE(held.IsHeld());
      for (const Step& step : steps) {
        if (step.move) {
          MoveToEx(byHandle.dc(), step.to.x, step.to.y, nullptr);
          held.MoveTo(step.to.x, step.to.y);
        } else {
          LineTo(byHandle.dc(), step.to.x, step.to.y);
          held.LineTo(step.to.x, step.to.y);
        }
      }
      POINT handleEnd{};
      POINT holderEnd{};
      for (auto [surface, end] : {std::pair{&byHandle, &handleEnd}, std::pair{&byHolder, &holderEnd}}) {
        // The holder is still alive here, so the handle calls have to see the position and the
        // path it has recorded so far.
        GetCurrentPositionEx(surface->dc(), end);
        if (path) {
          // Nothing may be drawn while the path is open; stroking it afterwards gives pixels that
          // can be compared.
          EXPECT_TRUE(surface->Differing(kWhite).empty());
          EndPath(surface->dc());
          StrokePath(surface->dc());
        }
        SelectObject(surface->dc(), GetStockObject(BLACK_PEN));
      }
      EXPECT_EQ(handleEnd, holderEnd);
      // Two blank surfaces would also be equal, so at least one must have been drawn on.
      EXPECT_FALSE(byHandle.Differing(kWhite).empty());
      EXPECT_EQ(byHandle.Differing(kWhite), byHolder.Differing(kWhite));
      DeleteObject(pen);
    }
  }
  // A handle that is no DC is held by no holder.
  HPEN pen = CreatePen(PS_SOLID, 0, kInk);
  // Neither null nor a live pen handle gives a held DC; a caller finds that out through IsHeld.
  EXPECT_FALSE(KxHeldDcLines(nullptr).IsHeld());
  EXPECT_FALSE(KxHeldDcLines(reinterpret_cast<HDC>(pen)).IsHeld());
  DeleteObject(pen);
}

TEST(CosmeticLines, OpaqueGapsTakeTheBackgroundAndAMoveStartsThePatternOver) {
  KxTestSurface surface(20, 4);
  HPEN dot = CreatePen(PS_DOT, 1, kInk);
  SelectObject(surface.dc(), dot);
  SetBkMode(surface.dc(), OPAQUE);
  SetBkColor(surface.dc(), RGB(0, 0, 255));
  MoveToEx(surface.dc(), 0, 0, nullptr);
  LineTo(surface.dc(), 4, 0);
  MoveToEx(surface.dc(), 4, 0, nullptr);
  LineTo(surface.dc(), 12, 0);
  // Dots are 3 on and 3 off. The first line gives "###-", and the move to its own end point starts
  // the pattern again, giving "###---##".
  EXPECT_EQ("###-###---##", Row(surface, 0, 12, kInk, RGB(0, 0, 255)));
  // Another pen starts the pattern over too.
  MoveToEx(surface.dc(), 0, 2, nullptr);
  LineTo(surface.dc(), 4, 2);
  // Same style, width and colour as the first pen, so only the act of selecting another pen can
  // restart the pattern.
  HPEN other = CreatePen(PS_DOT, 1, kInk);
  SelectObject(surface.dc(), other);
  LineTo(surface.dc(), 10, 2);
  EXPECT_EQ("###-###---", Row(surface, 2, 10, kInk, RGB(0, 0, 255)));
  SelectObject(surface.dc(), GetStockObject(BLACK_PEN));
  DeleteObject(dot);
  DeleteObject(other);
}

TEST(CosmeticLines, EveryRasterOperationOnRawPixels) {
  // Between them D and P hold all four pairings of a pen bit with a surface bit, so a wrong
  // operation shows in the result.
  constexpr DWORD D = 0x00C0A050;  // red C0, green A0, blue 50 as stored
  constexpr DWORD P = 0x003366F0;
  struct Case {
    int rop;
    DWORD expected;
  };
  const Case cases[] = {
      {R2_BLACK, 0},
      {R2_NOTMERGEPEN, ~(D | P)},
      {R2_MASKNOTPEN, D & ~P},
      {R2_NOTCOPYPEN, ~P},
      {R2_MASKPENNOT, P & ~D},
      {R2_NOT, ~D},
      {R2_XORPEN, D ^ P},
      {R2_NOTMASKPEN, ~(D & P)},
      {R2_MASKPEN, D & P},
      {R2_NOTXORPEN, ~(D ^ P)},
      {R2_NOP, D},
      {R2_MERGENOTPEN, D | ~P},
      {R2_COPYPEN, P},
      {R2_MERGEPENNOT, P | ~D},
      {R2_MERGEPEN, D | P},
      {R2_WHITE, 0xFFFFFFFF},
  };
  // Raw pixels keep red in the high byte and COLORREF keeps it in the low one, so the bytes are
  // swapped. The top byte, which ~ sets, is dropped. For R2_XORPEN, C0A050 ^ 3366F0 gives F3C6A0.
  const auto colour = [](DWORD raw) { return RGB((raw >> 16) & 0xFF, (raw >> 8) & 0xFF, raw & 0xFF); };
  for (WORD depth : {24, 32}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "rop " << c.rop << " depth " << depth);
      KxTestSurface surface(4, 1, depth, colour(D));
      HPEN pen = CreatePen(PS_SOLID, 1, colour(P));
      SelectObject(surface.dc(), pen);
      // SetROP2 returns the mode it replaces, which also shows that a new DC starts with
      // R2_COPYPEN.
      EXPECT_EQ(R2_COPYPEN, SetROP2(surface.dc(), c.rop));
      EXPECT_EQ(c.rop, GetROP2(surface.dc()));
      MoveToEx(surface.dc(), 1, 0, nullptr);
      // Writes pixels 1 and 2 only, leaving 0 and 3 as untouched neighbours to compare with.
      LineTo(surface.dc(), 3, 0);
      EXPECT_EQ(colour(D), surface.At(0, 0));
      EXPECT_EQ(colour(c.expected), surface.At(1, 0));
      EXPECT_EQ(colour(c.expected), surface.At(2, 0));
      EXPECT_EQ(colour(D), surface.At(3, 0)) << "the end pixel";
      SelectObject(surface.dc(), GetStockObject(BLACK_PEN));
      DeleteObject(pen);
    }
  }
  KxTestSurface surface(1, 1);
  // The modes run from 1 to 16; a value outside returns 0 and leaves the current mode in place.
  EXPECT_EQ(0, SetROP2(surface.dc(), 0));
  EXPECT_EQ(0, SetROP2(surface.dc(), 17));
  EXPECT_EQ(R2_COPYPEN, GetROP2(surface.dc()));
}

TEST(CosmeticLines, XorTwiceRestoresEveryPixelOfAnyFigure) {
  std::mt19937 random(11);
  std::uniform_int_distribution<LONG> coordinate(-10, 70);
  // Each of these undoes itself: D ^ P ^ P is D, and inverting twice gives D back. Pixels where
  // the figure crosses itself are restored as well, since both passes touch them equally often.
  for (int rop : {R2_XORPEN, R2_NOTXORPEN, R2_NOT}) {
    KxTestSurface surface(64, 48, 24);
    // A background with every pixel different.
    KxDibPixels pixels = surface.Pixels();
    for (LONG y = 0; y < 48; ++y)
      for (LONG x = 0; x < 64; ++x) pixels.SetColour(x, y, RGB(x * 4, y * 5, (x ^ y) & 0xFF));
    const std::vector<BYTE> before = surface.Bytes();
    std::vector<POINT> figure;
    for (int i = 0; i < 40; ++i) figure.push_back(POINT{coordinate(random), coordinate(random)});
    // With a dashed pen the second pass must also put its dashes where the first did, or the xor
    // modes would not restore the background.
    HPEN pen = CreatePen(PS_DASHDOT, 0, RGB(0x5A, 0xC3, 0x0F));
    SelectObject(surface.dc(), pen);
    SetROP2(surface.dc(), rop);
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_TRUE(Polyline(surface.dc(), figure.data(), static_cast<int>(figure.size())));
      // Shows that the first pass changed something, as a figure that was never drawn would pass
      // the final check.
      if (pass == 0) EXPECT_NE(before, surface.Bytes());
    }
    EXPECT_EQ(before, surface.Bytes()) << "rop " << rop;
    SelectObject(surface.dc(), GetStockObject(BLACK_PEN));
    DeleteObject(pen);
  }
}

TEST(CosmeticLines, BezierCurvesStayOnTheirCurveAndMoveThePosition) {
  KxTestSurface surface(64, 48);
  const POINT curve[4] = {{4, 40}, {10, 2}, {50, 2}, {60, 40}};
  ASSERT_TRUE(PolyBezier(surface.dc(), curve, 4));
  const std::vector<POINT> drawn = surface.Differing(kWhite);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(RGB(0, 0, 0), surface.At(4, 40)) << "the start pixel";
  EXPECT_EQ(kWhite, surface.At(60, 40)) << "the end pixel is left out";
  // Every pixel lies within a pixel and a half of the true curve.
  for (const POINT& p : drawn) {
    double best = 1e9;
    // Measures against 2001 samples of the curve and keeps the nearest. At t = 0.5 the formulas
    // below give (30.5, 11.5).
    for (int i = 0; i <= 2000; ++i) {
      const double t = i / 2000.0, u = 1 - t;
      const double x = u * u * u * 4 + 3 * u * u * t * 10 + 3 * u * t * t * 50 + t * t * t * 60;
      const double y = u * u * u * 40 + 3 * u * u * t * 2 + 3 * u * t * t * 2 + t * t * t * 40;
      best = std::min(best, std::hypot(p.x - x, p.y - y));
    }
    EXPECT_LE(best, 1.5) << p.x << "," << p.y;
  }
  POINT position{};
  GetCurrentPositionEx(surface.dc(), &position);
  EXPECT_EQ((POINT{0, 0}), position) << "PolyBezier leaves the position alone";
  MoveToEx(surface.dc(), 4, 40, nullptr);
  // The current position serves as the first point, so only the other three are passed, and the
  // position then moves to the last one.
  EXPECT_TRUE(PolyBezierTo(surface.dc(), curve + 1, 3));
  GetCurrentPositionEx(surface.dc(), &position);
  EXPECT_EQ(curve[3], position);
  // PolyBezier needs one point plus three for each curve, and PolyBezierTo a multiple of three, so
  // 3 and 2 points are refused.
  EXPECT_FALSE(PolyBezier(surface.dc(), curve, 3)) << "one point short of a curve";
  EXPECT_FALSE(PolyBezierTo(surface.dc(), curve, 2));
}

}  // namespace
