/*
 * Checks world transforms on a DC: when they are accepted, how they multiply, and where drawing
 * lands under them. The first test is one sequence, in which calls depend on the mode and
 * transform left by earlier ones. The others compare with matrices or figures worked out by hand,
 * using a tolerance for matrices and exact colours for pixels.
 */
#include "tests/platform/gdi/GdiTestSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Uses an absolute tolerance, enough for float rounding at the small values used here. A NaN in
// either matrix makes the result false.
bool Same(const XFORM& a, const XFORM& b) {
  const float eps = 1e-5f;
  return std::fabs(a.eM11 - b.eM11) < eps && std::fabs(a.eM12 - b.eM12) < eps && std::fabs(a.eM21 - b.eM21) < eps &&
         std::fabs(a.eM22 - b.eM22) < eps && std::fabs(a.eDx - b.eDx) < eps && std::fabs(a.eDy - b.eDy) < eps;
}

TEST(Transforms, OnlyTheAdvancedModeTakesATransform) {
  KxTestSurface surface(4, 4);
  HDC dc = surface.dc();
  const XFORM scale{2, 0, 0, 3, 5, 7};
  EXPECT_EQ(GM_COMPATIBLE, GetGraphicsMode(dc));
  EXPECT_FALSE(SetWorldTransform(dc, &scale)) << "compatible mode";
  EXPECT_FALSE(ModifyWorldTransform(dc, &scale, MWT_LEFTMULTIPLY));
  EXPECT_EQ(GM_COMPATIBLE, SetGraphicsMode(dc, GM_ADVANCED));
  EXPECT_EQ(0, SetGraphicsMode(dc, 3));
  EXPECT_TRUE(SetWorldTransform(dc, &scale));
  EXPECT_EQ(0, SetGraphicsMode(dc, GM_COMPATIBLE)) << "not back while the transform is not the identity";
  XFORM got{};
  EXPECT_TRUE(GetWorldTransform(dc, &got));
  EXPECT_TRUE(Same(scale, got));
  // The determinant is 1 * 4 - 2 * 2 = 0, so this matrix has no inverse.
  const XFORM singular{1, 2, 2, 4, 0, 0};
  EXPECT_FALSE(SetWorldTransform(dc, &singular));
  // The determinant is NaN here, which a comparison with zero alone would not catch.
  const XFORM notFinite{NAN, 0, 0, 1, 0, 0};
  EXPECT_FALSE(SetWorldTransform(dc, &notFinite));
  EXPECT_FALSE(SetWorldTransform(dc, nullptr));
  EXPECT_FALSE(ModifyWorldTransform(dc, &scale, 4));
  // MWT_IDENTITY ignores the matrix, so null is accepted. It must come before the mode change,
  // which is refused while another transform is set.
  EXPECT_TRUE(ModifyWorldTransform(dc, nullptr, MWT_IDENTITY));
  EXPECT_EQ(GM_ADVANCED, SetGraphicsMode(dc, GM_COMPATIBLE));
}

TEST(Transforms, LeftAndRightMultiplyComposeInTheirOrder) {
  KxTestSurface surface(4, 4);
  HDC dc = surface.dc();
  SetGraphicsMode(dc, GM_ADVANCED);
  const XFORM translate{1, 0, 0, 1, 10, 0};
  const XFORM scale{2, 0, 0, 2, 0, 0};
  SetWorldTransform(dc, &translate);
  // Left: scale first, then translate.
  EXPECT_TRUE(ModifyWorldTransform(dc, &scale, MWT_LEFTMULTIPLY));
  XFORM got{};
  GetWorldTransform(dc, &got);
  // A point x = 3 goes to 6 and then 16; in the right-multiply case below it goes to 13 and then
  // 26.
  EXPECT_TRUE(Same(XFORM{2, 0, 0, 2, 10, 0}, got));
  // Right: translate first, then scale.
  SetWorldTransform(dc, &translate);
  EXPECT_TRUE(ModifyWorldTransform(dc, &scale, MWT_RIGHTMULTIPLY));
  GetWorldTransform(dc, &got);
  EXPECT_TRUE(Same(XFORM{2, 0, 0, 2, 20, 0}, got));
  // SaveDC keeps the transform.
  SaveDC(dc);
  // Overwriting the transform first shows that RestoreDC really brings it back.
  ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);
  RestoreDC(dc, -1);
  GetWorldTransform(dc, &got);
  EXPECT_TRUE(Same(XFORM{2, 0, 0, 2, 20, 0}, got));
}

TEST(Transforms, LinesAndFillsFollowTheTransform) {
  // A 90° turn about (20, 20): drawing with it equals drawing the turned figure.
  KxTestSurface turned(40, 40);
  KxTestSurface plain(40, 40);
  SetGraphicsMode(turned.dc(), GM_ADVANCED);
  const XFORM quarter{0, 1, -1, 0, 40, 0};  // (x, y) -> (40 - y, x)
  ASSERT_TRUE(SetWorldTransform(turned.dc(), &quarter));
  HBRUSH brush = CreateSolidBrush(RGB(0, 128, 0));
  SelectObject(turned.dc(), brush);
  SelectObject(plain.dc(), brush);
  MoveToEx(turned.dc(), 3, 4, nullptr);
  LineTo(turned.dc(), 30, 12);
  const POINT tri[3] = {{5, 20}, {25, 22}, {10, 35}};
  Polygon(turned.dc(), tri, 3);
  // The matrix sends (3, 4) to (36, 3) and (30, 12) to (28, 30).
  MoveToEx(plain.dc(), 36, 3, nullptr);
  LineTo(plain.dc(), 28, 30);
  const POINT triTurned[3] = {{20, 5}, {18, 25}, {5, 10}};
  Polygon(plain.dc(), triTurned, 3);
  EXPECT_EQ(plain.Colours(), turned.Colours());

  // A wide pen is scaled with the transform.
  KxTestSurface scaled(60, 30);
  SetGraphicsMode(scaled.dc(), GM_ADVANCED);
  const XFORM twice{2, 0, 0, 2, 0, 0};
  SetWorldTransform(scaled.dc(), &twice);
  const LOGBRUSH solid{BS_SOLID, RGB(0, 0, 0), 0};
  HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 3, &solid, 0, nullptr);
  SelectObject(scaled.dc(), pen);
  MoveToEx(scaled.dc(), 5, 7, nullptr);
  LineTo(scaled.dc(), 25, 7);
  // The centre y = 7 becomes 14 and the width 3 becomes 6, so rows 11 to 16 are inked. Column 30
  // is midway along a line from x = 10 to 50.
  for (LONG y = 0; y < 30; ++y) EXPECT_EQ(y >= 11 && y < 17 ? RGB(0, 0, 0) : kWhite, scaled.At(30, y)) << y;
  SelectObject(scaled.dc(), GetStockObject(BLACK_PEN));
  SelectObject(turned.dc(), GetStockObject(WHITE_BRUSH));
  SelectObject(plain.dc(), GetStockObject(WHITE_BRUSH));
  DeleteObject(pen);
  DeleteObject(brush);
}

}  // namespace
