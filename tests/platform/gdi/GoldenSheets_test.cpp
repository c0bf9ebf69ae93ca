/*
 * Draws one sheet of lines and one of fills through GDI calls, enlarges them and compares them
 * with stored pictures. A last test runs the comparison itself on a two-pixel sheet in a temporary
 * folder. Within a sheet all drawings share one DC, so modes, colours and raster operations are
 * put back where a later drawing relies on them. Moving a figure or changing a colour changes the
 * sheet, and its golden then has to be written again.
 */
#include "tests/platform/gdi/GdiTestSurface.h"
#include "tests/platform/gdi/GoldenSheet.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(190, 190, 190);
constexpr COLORREF kYellow = RGB(255, 230, 120);
// The 420 x 360 sheet of lines is stored as 840 x 720.
constexpr LONG kZoom = 2;

KxPicture Picture(const KxTestSurface& surface) {
  return KxPicture{surface.width(), surface.height(), surface.Colours()};
}

// Selects a pen or brush for the scope of one drawing and deletes it after.
class Selected {
 public:
  // Takes over the object: the caller passes a handle fresh from its create call and does not
  // delete it.
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), old_(SelectObject(dc, object)) {}
  // The old object returns to the DC first, so the one being deleted is no longer in use.
  ~Selected() {
    SelectObject(dc_, old_);
    DeleteObject(object_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ object_;
  HGDIOBJ old_;
};

// Region edges are exclusive on the right and bottom, so this is a 3 x 3 square. Its frame of one
// pixel colours the eight outer pixels and leaves p itself as it was.
void Ring(HDC dc, POINT p) {
  HRGN ring = CreateRectRgn(p.x - 1, p.y - 1, p.x + 2, p.y + 2);
  HBRUSH grey = CreateSolidBrush(kGrey);
  FrameRgn(dc, ring, grey, 1, 1);
  DeleteObject(grey);
  DeleteObject(ring);
}

HPEN Geometric(DWORD style, DWORD width, COLORREF colour, UINT brushStyle = BS_SOLID, int hatch = 0) {
  const LOGBRUSH brush{brushStyle, colour, static_cast<ULONG_PTR>(hatch)};
  return ExtCreatePen(PS_GEOMETRIC | style, width, &brush, 0, nullptr);
}

// Gives neighbouring rows different colours, so a raster operation is tried on many values. Row
// 250 is RGB(190, 150, 120): 40 + 1750 % 200, 200 - 1250 % 150 and 90 + 2750 % 160.
void Background(HDC dc, const RECT& r) {
  for (LONG y = r.top; y < r.bottom; ++y) {
    HBRUSH band = CreateSolidBrush(RGB(40 + (y * 7) % 200, 200 - (y * 5) % 150, 90 + (y * 11) % 160));
    const RECT row{r.left, y, r.right, y + 1};
    FillRect(dc, &row, band);
    DeleteObject(band);
  }
}

std::vector<POINT> Star(POINT centre, double radius) {
  std::vector<POINT> points;
  for (int k = 0; k < 5; ++k) {
    // Steps of 144 degrees skip one corner each time, so the five edges cross and enclose a
    // pentagon. The first point is straight up, since y grows downwards: centre (50, 50) and
    // radius 44 give (50, 6).
    const double a = (-90.0 + 144.0 * k) * std::numbers::pi / 180.0;
    points.push_back(POINT{static_cast<LONG>(std::lround(centre.x + radius * std::cos(a))),
                           static_cast<LONG>(std::lround(centre.y + radius * std::sin(a)))});
  }
  return points;
}

void DrawXorFigures(HDC dc, LONG x0, LONG y0) {
  {
    // The inner scope takes the thin pen out of the DC before the wide one is selected.
    Selected pen(dc, CreatePen(PS_SOLID, 1, RGB(255, 255, 0)));
    for (int i = 0; i < 6; ++i) {
      MoveToEx(dc, x0 + 4, y0 + 6 + i * 10, nullptr);
      LineTo(dc, x0 + 96, y0 + 60 - i * 10);
    }
  }
  Selected wide(dc, Geometric(PS_ENDCAP_ROUND | PS_JOIN_ROUND, 7, RGB(0, 255, 128)));
  const POINT zigzag[4] = {{x0 + 10, y0 + 70}, {x0 + 40, y0 + 40}, {x0 + 60, y0 + 74}, {x0 + 92, y0 + 36}};
  Polyline(dc, zigzag, 4);
}

KxPicture LinesSheet() {
  KxTestSurface s(420, 360);
  HDC dc = s.dc();
  // Sixteen directions from one centre; each grey ring holds an end pixel left out.
  const POINT centre{50, 50};
  std::vector<POINT> ends;
  for (int k = 0; k < 16; ++k) {
    const double a = k * std::numbers::pi / 8.0;
    ends.push_back(POINT{centre.x + static_cast<LONG>(std::lround(40 * std::cos(a))),
                         centre.y + static_cast<LONG>(std::lround(40 * std::sin(a)))});
  }
  // The rings come first and the lines run over them. LineTo leaves out its end pixel, so the
  // middle of a ring stays white.
  for (const POINT& e : ends) Ring(dc, e);
  for (const POINT& e : ends) {
    MoveToEx(dc, centre.x, centre.y, nullptr);
    LineTo(dc, e.x, e.y);
  }
  // The short directions of a small star, one step each, at 100..140.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      const POINT c{130, 50};
      Ring(dc, POINT{c.x + 12 * dx, c.y + 12 * dy});
      MoveToEx(dc, c.x, c.y, nullptr);
      LineTo(dc, c.x + 12 * dx, c.y + 12 * dy);
    }

  // The five styles, transparent on the left, opaque on yellow on the right,
  // each drawn as three LineTo calls so the pattern runs across them.
  const int styles[5] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
  for (int i = 0; i < 5; ++i) {
    for (int opaque = 0; opaque < 2; ++opaque) {
      // A width of 0 gives a pen of one pixel, and the styled patterns need a pen that thin.
      Selected pen(dc, CreatePen(styles[i], 0, RGB(0, 0, 160)));
      SetBkMode(dc, opaque ? OPAQUE : TRANSPARENT);
      SetBkColor(dc, kYellow);
      const LONG x = 180 + opaque * 120;
      const LONG y = 12 + i * 8;
      MoveToEx(dc, x, y, nullptr);
      LineTo(dc, x + 31, y);
      LineTo(dc, x + 70, y);
      LineTo(dc, x + 110, y);
      // And down a slope.
      MoveToEx(dc, x, y + 50, nullptr);
      LineTo(dc, x + 100, y + 50 + 12);
    }
  }
  // Back to the defaults, so the yellow gaps and the transparent mode do not carry over to the
  // wide pens.
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, kWhite);

  // Widths 1, 3 and 7 with round caps and joins (left) and flat caps with
  // miter joins (right), a hatched wide pen below.
  const DWORD widths[3] = {1, 3, 7};
  for (int set = 0; set < 2; ++set) {
    const DWORD style = set == 0 ? PS_ENDCAP_ROUND | PS_JOIN_ROUND : PS_ENDCAP_FLAT | PS_JOIN_MITER;
    for (int w = 0; w < 3; ++w) {
      Selected pen(dc, Geometric(style, widths[w], RGB(140, 0, 0)));
      const LONG x = 20 + set * 200 + w * 62;
      const POINT figure[4] = {{x, 190}, {x + 20, 130}, {x + 40, 190}, {x + 50, 140}};
      Polyline(dc, figure, 4);
      MoveToEx(dc, x, 205, nullptr);
      LineTo(dc, x + 50, 205);
    }
  }
  {
    Selected hatched(dc, Geometric(PS_ENDCAP_ROUND | PS_JOIN_ROUND, 12, RGB(0, 100, 0), BS_HATCHED, HS_DIAGCROSS));
    // In transparent mode the gaps between the hatch lines keep what is beneath them.
    SetBkMode(dc, TRANSPARENT);
    MoveToEx(dc, 20, 225, nullptr);
    LineTo(dc, 380, 230);
    SetBkMode(dc, OPAQUE);
  }

  // XOR and NOTXOR over a striped background; drawn twice, the third is unchanged.
  const int rops[3] = {R2_XORPEN, R2_NOTXORPEN, R2_XORPEN};
  for (int i = 0; i < 3; ++i) {
    const LONG x0 = 10 + i * 135;
    const RECT back{x0, 250, x0 + 100, 350};
    // The stripes are laid down before the raster operation changes, as the figures combine with
    // them.
    Background(dc, back);
    SetROP2(dc, rops[i]);
    DrawXorFigures(dc, x0, 260);
    // A second XOR with the same pens cancels the first, so the third box must end up as bare
    // stripes.
    if (i == 2) DrawXorFigures(dc, x0, 260);
    SetROP2(dc, R2_COPYPEN);
  }
  return KxZoomed(Picture(s), kZoom);
}

KxPicture FillsSheet() {
  KxTestSurface s(430, 330);
  HDC dc = s.dc();
  // The star in both fill modes.
  for (int i = 0; i < 2; ++i) {
    Selected brush(dc, CreateSolidBrush(RGB(250, 170, 40)));
    // ALTERNATE leaves the star's inner pentagon empty because the outline goes round it twice;
    // WINDING fills it.
    SetPolyFillMode(dc, i == 0 ? ALTERNATE : WINDING);
    const std::vector<POINT> star = Star(POINT{50 + i * 95, 50}, 44);
    Polygon(dc, star.data(), 5);
  }
  SetPolyFillMode(dc, ALTERNATE);

  // A rectangle and a triangle combined in the five ways.
  const int modes[5] = {RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY};
  for (int i = 0; i < 5; ++i) {
    const LONG x0 = 10 + i * 84;
    HRGN a = CreateRectRgn(x0, 110, x0 + 50, 160);
    const POINT tri[3] = {{x0 + 20, 125}, {x0 + 78, 120}, {x0 + 40, 180}};
    HRGN b = CreatePolygonRgn(tri, 3, ALTERNATE);
    // CombineRgn writes into a region that already exists, so an empty one is made for the result.
    // For RGN_COPY the result is the rectangle alone.
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(out, a, b, modes[i]);
    HBRUSH fill = CreateSolidBrush(RGB(60, 120, 220));
    HBRUSH edge = CreateSolidBrush(kBlack);
    // The frame is drawn after the fill because it lies inside the region's edge and would be
    // painted over.
    FillRgn(dc, out, fill);
    FrameRgn(dc, out, edge, 1, 1);
    DeleteObject(fill);
    DeleteObject(edge);
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(out);
  }

  // The six hatches over a half-coloured box, transparent then opaque.
  for (int opaque = 0; opaque < 2; ++opaque) {
    // The hatch constants run from 0 to 5, so the value also serves as the column.
    for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
      const LONG x0 = 10 + hatch * 70;
      const LONG y0 = 190 + opaque * 45;
      HBRUSH under = CreateSolidBrush(RGB(170, 220, 255));
      // The blue part reaches 20 pixels into the hatched box. In transparent mode it shows between
      // the lines; in opaque mode the yellow covers it.
      const RECT half{x0, y0, x0 + 30, y0 + 40};
      FillRect(dc, &half, under);
      DeleteObject(under);
      SetBkMode(dc, opaque ? OPAQUE : TRANSPARENT);
      SetBkColor(dc, kYellow);
      Selected brush(dc, CreateHatchBrush(hatch, RGB(120, 0, 120)));
      Rectangle(dc, x0 + 10, y0 + 4, x0 + 60, y0 + 38);
    }
  }
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, kWhite);

  // Fills clipped to two rectangles, and to a triangle.
  {
    HRGN left = CreateRectRgn(10, 282, 60, 325);
    HRGN right = CreateRectRgn(70, 290, 140, 310);
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(clip, left, right, RGN_OR);
    // Selecting a region makes a copy of it the clip area, so the handles can be deleted below
    // while the clipping stays in force.
    SelectObject(dc, clip);
    Selected brush(dc, CreateSolidBrush(RGB(220, 60, 60)));
    SetPolyFillMode(dc, WINDING);
    const std::vector<POINT> star = Star(POINT{75, 302}, 40);
    Polygon(dc, star.data(), 5);
    DeleteObject(left);
    DeleteObject(right);
    DeleteObject(clip);
  }
  {
    const POINT tri[3] = {{170, 280}, {300, 285}, {200, 328}};
    HRGN clip = CreatePolygonRgn(tri, 3, ALTERNATE);
    // This replaces the previous clip instead of narrowing it. It stays in force to the end of the
    // sheet, so a drawing added after it would be cut to the triangle.
    SelectObject(dc, clip);
    Selected brush(dc, CreateHatchBrush(HS_CROSS, RGB(0, 90, 0)));
    Ellipse(dc, 160, 275, 290, 330);
    DeleteObject(clip);
  }
  return KxZoomed(Picture(s), kZoom);
}

// An empty result means a match; otherwise the returned text explains the failure in the test's
// output.
TEST(GoldenSheets, Lines) { EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "lines", LinesSheet())); }

TEST(GoldenSheets, Fills) { EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "fills", FillsSheet())); }

TEST(GoldenSheets, AMissingGoldenFailsAndLeavesTheSheetToLookAt) {
  quarn::test::ScopedEnvironment environment;
  // With the variable set to 1 the comparison would write the golden and pass, so it is unset for
  // this test.
  environment.Unset("QUARN_UPDATE_GOLDEN");
  const auto folder = std::filesystem::temp_directory_path() / "quarn-golden-probe";
  std::filesystem::create_directories(folder);
  // Removes what an interrupted earlier run may have left, since the first check needs the golden
  // to be absent.
  std::filesystem::remove(folder / "none.png");
  const KxPicture sheet{2, 1, {kWhite, kBlack}};
  // A find result of 0 means that the message starts with these words.
  EXPECT_EQ(0u, KxCompareGolden(folder, "none", sheet).find("no golden"));
  const auto written = KxReadPng(folder / "none.actual.png");
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(sheet.pixels, written->pixels);
  // A golden that differs in one pixel fails too; a matching one passes and
  // takes the old actual sheet away.
  ASSERT_TRUE(KxWritePng((folder / "none.png").string(), 2, 1, std::vector<COLORREF>{kWhite, kWhite}));
  // The golden just written is white in both pixels and the sheet has black in the second, hence
  // one differing pixel.
  EXPECT_EQ(0u, KxCompareGolden(folder, "none", sheet).find("none differs from its golden in 1 pixels"));
  ASSERT_TRUE(KxWritePng((folder / "none.png").string(), 2, 1, sheet.pixels));
  EXPECT_EQ("", KxCompareGolden(folder, "none", sheet));
  EXPECT_FALSE(std::filesystem::exists(folder / "none.actual.png"));
  std::filesystem::remove_all(folder);
}

}  // namespace
