/*
 * Checks the arithmetic of a render without giving it a device: the mapping between world units
 * and pixels, the world window, and the stack of matrices that points pass through before the view
 * test. SetView or SetupView comes first in the view tests, because pixel size, offsets and window
 * are derived there and the later calls read them. The stack tests need no view, since they work
 * on the matrix at stackDepth alone. Results are read from public fields as well as return values,
 * so a test can also change a field directly and then look at what follows from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/variant/OlePoint.h"
#include "render/core/Render.h"

namespace {

// W 100, H 50, V 10, centre (0, 0), no offsets: a pixel is 0.2 wide.
void SetSmallView(KxgeoRender& render) { ASSERT_TRUE(render.SetView(100, 50, 0, 0, 10.0, 0.0, 0.0, 0.0, nullptr)); }

POINT Pixel(KxgeoRender& render, double x, double y) {
  POINT p{};
  render.WorldToPixel(x, y, &p.x, &p.y);
  return p;
}

}  // namespace

// The expected pixels follow x / 0.2 + 50 + 0.499 and 25 - y / 0.2 + 0.499, both truncated. For x
// = 0.1003 that is 0.5015 + 50.499 = 51.0005, so 51, while 0.0999 gives 50.9985 and stays at 50. Y
// runs downwards, so y = 0.1003 gives 24.9975 and pixel 24. The right and bottom edges of the view
// map to 100 and 50, one past the last pixel.
TEST(RenderView, WorldToPixelTruncatesAfterTheRoundingTerm) {
  KxgeoRender render;
  SetSmallView(render);
  EXPECT_DOUBLE_EQ(render.GetPixelSize(), 0.2);
  struct Case {
    double x, y;
    LONG px, py;
  };
  // 0.499 rather than 0.5: -0.1 lands at 49.999 and truncates to 49.
  const Case cases[] = {{0.0, 0.0, 50, 25},    {-0.1, 0.0, 49, 25},    {0.0999, 0.0, 50, 25}, {0.1003, 0.0, 51, 25},
                        {0.0, 0.1003, 50, 24}, {0.0, -0.0999, 50, 25}, {-10.0, 5.0, 0, 0},    {10.0, -5.0, 100, 50}};
  for (const Case& c : cases) {
    const POINT p = Pixel(render, c.x, c.y);
    EXPECT_EQ(p.x, c.px) << c.x;
    EXPECT_EQ(p.y, c.py) << c.y;
  }
}

TEST(RenderView, OffsetsShiftPixelsAndPixelToWorldInvertsWithoutRounding) {
  KxgeoRender render;
  ASSERT_TRUE(render.SetView(100, 50, 7, -3, 10.0, 2.0, 1.0, 0.0, nullptr));
  EXPECT_EQ(Pixel(render, 2.0, 1.0).x, 57);
  EXPECT_EQ(Pixel(render, 2.0, 1.0).y, 22);
  double x = 0, y = 0;
  // The offset comes off before scaling: (57 - 7 - 50) * 0.2 + 2 = 2. Pixel (7, -3) is the view's
  // top left corner, 50 pixels left of the centre and 25 above it, hence 2 - 10 = -8 and 1 + 5 =
  // 6.
  render.PixelToWorld(57, 22, &x, &y);
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 1.0);
  render.PixelToWorld(7, -3, &x, &y);
  EXPECT_DOUBLE_EQ(x, -8.0);
  EXPECT_DOUBLE_EQ(y, 6.0);
}

TEST(RenderView, WorldWindowFollowsTheViewOrTheRectangle) {
  KxgeoRender render;
  SetSmallView(render);
  // The order is left, bottom, right, top in world units, so the smaller y comes first although
  // pixel rows count downwards.
  EXPECT_EQ(render.worldWindow, (std::array<double, 4>{-10.0, -5.0, 10.0, 5.0}));
  const RECT part{10, 5, 60, 45};
  // The rectangle narrows the window but not the scale. Its columns 10 and 60 give (10 - 50) * 0.2
  // = -8 and (60 - 50) * 0.2 = 2; its rows swap roles, with row 45 giving the bottom at -4 and row
  // 5 the top at 4.
  ASSERT_TRUE(render.SetView(100, 50, 0, 0, 10.0, 0.0, 0.0, 0.0, &part));
  EXPECT_DOUBLE_EQ(render.worldWindow[0], -8.0);
  EXPECT_DOUBLE_EQ(render.worldWindow[1], -4.0);
  EXPECT_DOUBLE_EQ(render.worldWindow[2], 2.0);
  EXPECT_DOUBLE_EQ(render.worldWindow[3], 4.0);
  render.pixelOffsetX = 10;
  // Recomputing by hand goes back to the whole view: the rectangle passed to SetView is not
  // remembered, and the offset moves pixels, not the world window.
  render.UpdateWorldWindow();
  EXPECT_DOUBLE_EQ(render.worldWindow[0], -10.0);
  EXPECT_DOUBLE_EQ(render.worldWindow[2], 10.0);
}

TEST(RenderView, APixelSizeNeverFallsBelowItsFloor) {
  KxgeoRender render;
  ASSERT_TRUE(render.SetView(100, 50, 0, 0, 0.0, 0.0, 0.0, 0.0, nullptr));
  EXPECT_EQ(render.GetPixelSize(), 1e-8);
  // 4e-7 / 50 is 8e-9, below the floor of 1e-8, so the floor replaces it; 6e-7 / 50 is 1.2e-8 and
  // is kept. A view height of zero is therefore accepted, and the floor keeps later divisions by
  // the pixel size finite.
  ASSERT_TRUE(render.SetView(100, 50, 0, 0, 4e-7, 0.0, 0.0, 0.0, nullptr));
  EXPECT_EQ(render.GetPixelSize(), 1e-8);
  ASSERT_TRUE(render.SetView(100, 50, 0, 0, 6e-7, 0.0, 0.0, 0.0, nullptr));
  EXPECT_DOUBLE_EQ(render.GetPixelSize(), 1.2e-8);
}

TEST(RenderView, ViewsThatWouldMakeThePixelSizeMeaninglessAreRefusedAndNothingIsDrawn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    LONG height;
    double viewHeight;
  };
  // A pixel height of zero or less and a view height that is not finite are both refused. Each
  // case runs through SetView and SetupView, which must agree.
  for (const Case& c : {Case{0, 10.0}, Case{-4, 10.0}, Case{50, nan}, Case{50, inf}, Case{50, -inf}}) {
    for (const bool setup : {false, true}) {
      KxgeoRender render;
      SetSmallView(render);
      render.penStyle = 3;
      if (setup) {
        EXPECT_FALSE(
            render.SetupView(1, 500, 80, c.height, 3, 4, c.viewHeight, 1.0, 2.0, 3.0, 0, 0, 0, 0, 0, 0, nullptr));
        EXPECT_EQ(render.penStyle, 3);  // refused before the reset
      } else {
        EXPECT_FALSE(render.SetView(80, c.height, 3, 4, c.viewHeight, 1.0, 2.0, 3.0, nullptr));
      }
      // The mapping keeps its old, sound numbers ...
      EXPECT_EQ(render.pixelWidth, 100);
      EXPECT_EQ(render.pixelHeight, 50);
      EXPECT_EQ(render.viewHeight, 10.0);
      EXPECT_DOUBLE_EQ(render.GetPixelSize(), 0.2);
      // ... but nothing is drawn or picked until a view is set that can be.
      EXPECT_FALSE(render.HasViewWindow());
      for (const LONG mode : {0, 1, 2}) {
        render.renderMode = mode;
        render.MoveTo(KxPoint3d{-1.0, -1.0, 0.0});
        EXPECT_FALSE(render.LineTo(KxPoint3d{1.0, 1.0, 0.0}));
      }
      EXPECT_EQ(render.pickHit, 0);
      // The origin is the centre of the old window that the fields still describe, so only the
      // refusal can make this false.
      EXPECT_FALSE(render.IsWorldPointInView(KxPoint3d{}));
      SetSmallView(render);
      EXPECT_TRUE(render.HasViewWindow());
      render.renderMode = 1;
      // No MoveTo is needed: whichever end of the loop's segment is the current position, it lies
      // within the window, and so does the new end point.
      EXPECT_TRUE(render.LineTo(KxPoint3d{1.0, 1.0, 0.0}));
    }
  }
}

TEST(RenderView, FarPointsMapToClampedPixelsInsteadOfUndefinedOnes) {
  KxgeoRender render;
  SetSmallView(render);
  EXPECT_EQ(Pixel(render, 1e300, 0.0).x, INT32_MAX);
  EXPECT_EQ(Pixel(render, -1e300, 0.0).x, INT32_MIN);
  EXPECT_EQ(Pixel(render, std::numeric_limits<double>::quiet_NaN(), 0.0).x, 0);
  // The view's pixel offset does not carry a clamped pixel round to the
  // other side.
  ASSERT_TRUE(render.SetView(100, 50, 7, -3, 10.0, 0.0, 0.0, 0.0, nullptr));
  EXPECT_EQ(Pixel(render, 1e300, 0.0).x, INT32_MAX);
  EXPECT_EQ(Pixel(render, 0.0, 1e300).y, INT32_MIN);
  // The offset is added after the clamp and saturates only when it would overflow. Here +7 leads
  // back into the range and is applied in full, as is -3 on the largest value below.
  EXPECT_EQ(Pixel(render, -1e300, 0.0).x, INT32_MIN + 7);
  EXPECT_EQ(Pixel(render, 0.0, -1e300).y, INT32_MAX - 3);
}

TEST(RenderView, SetupViewResetsAndAppliesTheRotation) {
  KxgeoRender render;
  render.penStyle = 3;
  render.lineTypeScale = 4.0;
  // The negative curve resolution is stored as its magnitude, 700. The three angles come before
  // the three target coordinates.
  ASSERT_TRUE(render.SetupView(0, -700, 200, 100, 5, 6, 20.0, 1.0, 2.0, 3.0, 0.0, 0.0, 90.0, 0.0, 0.0, 0.0, nullptr));
  EXPECT_EQ(render.penStyle, -100);
  EXPECT_EQ(render.lineTypeScale, 1.0);
  EXPECT_EQ(render.penCaps, 0);
  EXPECT_EQ(render.curveResolution, 700);
  EXPECT_EQ(render.pixelOffsetX, 5);
  EXPECT_EQ(render.viewCentre, (KxPoint3d{1.0, 2.0, 3.0}));
  // A rotation of -90 degrees about Z: (1, 0, 0) goes to (0, -1, 0).
  KxPoint3d p{1.0, 0.0, 0.0};
  // Input and output are the same point here, so the transform has to read all three coordinates
  // before it writes one.
  KxgeoRender::TransformPoint(render.CurrentMatrix(), p, p);
  EXPECT_NEAR(p.x, 0.0, 1e-13);
  // The 15-decimal degree leaves a trace of about 2.7e-14.
  EXPECT_GT(std::fabs(p.x), 1e-14);
  // The tolerance can be tighter than for x: near 90 degrees the sine is flat, so an angle error
  // of 2.7e-14 changes it only by about its square, far below what a double can show.
  EXPECT_NEAR(p.y, -1.0, 1e-15);
  EXPECT_EQ(p.z, 0.0);
}

TEST(RenderView, ViewRotationMovesByTheTargetFirst) {
  KxgeoRender render;
  // The order matters: rotating (0, 1, 5) first would give (0, 5, -1), and taking the target off
  // afterwards (0, 5, -6).
  render.SetViewRotation(90.0, 0.0, 0.0, 0.0, 0.0, 5.0);
  KxPoint3d p{0.0, 1.0, 5.0};
  KxgeoRender::TransformPoint(render.CurrentMatrix(), p, p);
  // Minus the target, then -90 degrees about X: (0, 1, 0) goes to (0, 0, -1).
  EXPECT_NEAR(p.x, 0.0, 1e-12);
  EXPECT_NEAR(p.y, 0.0, 1e-12);
  EXPECT_NEAR(p.z, -1.0, 1e-12);
}

TEST(RenderView, RestrictViewToRectKeepsTheScale) {
  KxgeoRender render;
  SetSmallView(render);
  const RECT all{0, 0, 100, 50};
  render.RestrictViewToRect(&all);
  EXPECT_EQ(render.pixelWidth, 100);  // already inside: nothing changes
  render.RestrictViewToRect(nullptr);
  EXPECT_EQ(render.pixelWidth, 100);
  const RECT update{20, 10, 70, 30};
  // The new centre is the middle of the rectangle, pixel (45, 20): (45 - 50) * 0.2 = -1 and (25 -
  // 20) * 0.2 = 1. Half of 50 by 20 pixels is 5 by 2 units, which puts the left edge at -6 and the
  // top at 3. Keeping 0.2 per pixel over 20 rows needs a view height of 4.
  render.RestrictViewToRect(&update);
  EXPECT_EQ(render.pixelOffsetX, 20);
  EXPECT_EQ(render.pixelOffsetY, 10);
  EXPECT_EQ(render.pixelWidth, 50);
  EXPECT_EQ(render.pixelHeight, 20);
  EXPECT_DOUBLE_EQ(render.GetPixelSize(), 0.2);
  EXPECT_DOUBLE_EQ(render.viewCentre.x, -1.0);
  EXPECT_DOUBLE_EQ(render.viewCentre.y, 1.0);
  EXPECT_DOUBLE_EQ(render.worldWindow[0], -6.0);
  EXPECT_DOUBLE_EQ(render.worldWindow[3], 3.0);
  // The same world point stays on the same pixel.
  EXPECT_EQ(Pixel(render, 0.0, 0.0).x, 50);
  EXPECT_EQ(Pixel(render, 0.0, 0.0).y, 25);
  // A rectangle beyond the view leaves it alone.
  const RECT away{500, 500, 600, 600};
  render.RestrictViewToRect(&away);
  EXPECT_EQ(render.pixelWidth, 50);
}

TEST(RenderStack, DepthStaysWithinTheFiftyEntries) {
  KxgeoRender render;
  render.stackDepth = 45;
  // Four pushes reach 49 and the other six leave it there.
  for (int i = 0; i < 10; ++i) render.PushMatrix();
  EXPECT_EQ(render.stackDepth, 49);
  render.stackDepth = 0;
  // A pop at depth 0 wraps round to the last entry instead of staying at 0, so the index remains
  // valid but an unbalanced pop lands on a different level.
  render.PopMatrix();
  EXPECT_EQ(render.stackDepth, 49);
  render.PopMatrix();
  EXPECT_EQ(render.stackDepth, 48);
}

TEST(RenderStack, APushLeavesTheNewLevelToTheCallerAndAPopRestores) {
  KxgeoRender render;
  KxMatrix shift;
  KxMatrix::Translation(5.0, 0.0, 0.0, shift);
  render.SetCurrentMatrix(shift);
  KxMatrix scale;
  KxMatrix::Scaling(2.0, 2.0, 2.0, scale);
  // The new level combines both matrices: 1 * 2 + 5 = 7. In the other order it would be (1 + 5) *
  // 2 = 12.
  render.PushObjectMatrix(scale);
  EXPECT_EQ(render.stackDepth, 1);
  KxPoint3d p{1.0, 0.0, 0.0};
  KxgeoRender::TransformPoint(render.CurrentMatrix(), p, p);
  EXPECT_EQ(p, (KxPoint3d{7.0, 0.0, 0.0}));  // the object matrix first
  render.PopMatrix();
  EXPECT_FALSE(KxMatrix::NotEqual(render.CurrentMatrix(), shift));
}

TEST(RenderStack, AStackDepthSetPastTheEndIsReadWithinTheStack) {
  KxgeoRender render;
  KxMatrix shift;
  KxMatrix::Translation(1.0, 2.0, 3.0, shift);
  render.stackDepth = 3;
  render.SetCurrentMatrix(shift);
  render.stackDepth = 53;  // a caller's mistake; nothing reads past entry 49
  // Depth 53 wraps to 53 - 50 = 3, for reading here and for writing below. Limiting it to 49 would
  // reach a level this test never set.
  EXPECT_FALSE(KxMatrix::NotEqual(render.CurrentMatrix(), shift));
  render.SetCurrentMatrix(KxMatrix{});
  render.stackDepth = 3;
  EXPECT_FALSE(KxMatrix::NotEqual(render.CurrentMatrix(), KxMatrix{}));
}

TEST(RenderStack, IdentityTransformReturnsTheInputBitForBit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KxgeoRender render;
  KxPoint3d out;
  // Multiplying by an identity matrix would not pass this: 0 * NaN is NaN and would spread to y
  // and z, and adding +0.0 would lose the sign of -0.0. The identity has to be recognised and the
  // point copied.
  KxgeoRender::TransformPoint(render.CurrentMatrix(), KxPoint3d{nan, -0.0, 1e308}, out);
  EXPECT_TRUE(std::isnan(out.x));
  EXPECT_TRUE(std::signbit(out.y));
  EXPECT_EQ(out.z, 1e308);
}

// The primitives map through TransformByCurrent, which keeps with each level
// whether it is the identity: the mark follows every set, copy and pop.
TEST(RenderStack, EachLevelKeepsWhetherItIsTheIdentity) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KxgeoRender render;
  KxMatrix shift;
  KxMatrix::Translation(5.0, 0.0, 0.0, shift);
  render.SetCurrentMatrix(shift);
  render.PushCurrentMatrix();
  EXPECT_EQ(render.stackDepth, 1);
  KxPoint3d p;
  render.TransformByCurrent(KxPoint3d{1.0, 0.0, 0.0}, p);
  EXPECT_EQ(p, (KxPoint3d{6.0, 0.0, 0.0}));

  // This overwrites the copy on level 1 only; level 0 keeps the shift and its own mark, which the
  // pop below brings back.
  render.SetCurrentMatrix(KxMatrix{});
  EXPECT_TRUE(render.CurrentMatrixIsIdentity());
  render.TransformByCurrent(KxPoint3d{nan, -0.0, 1e308}, p);
  EXPECT_TRUE(std::isnan(p.x));
  EXPECT_TRUE(std::signbit(p.y));
  EXPECT_EQ(p.z, 1e308);

  render.PopMatrix();
  EXPECT_FALSE(render.CurrentMatrixIsIdentity());
  render.TransformByCurrent(KxPoint3d{1.0, 0.0, 0.0}, p);
  EXPECT_EQ(p, (KxPoint3d{6.0, 0.0, 0.0}));

  // A NaN element is not the identity, as the matrix comparison has it.
  KxMatrix broken;
  // NaN makes ordered comparisons false, so a check of the form "difference above a limit" would
  // take this matrix for the identity and let points through unchanged.
  broken.m[5] = nan;
  render.SetCurrentMatrix(broken);
  EXPECT_FALSE(render.CurrentMatrixIsIdentity());

  // At the deepest level a copy push stays where it is.
  render.stackDepth = 49;
  render.SetCurrentMatrix(shift);
  render.PushCurrentMatrix();
  EXPECT_EQ(render.stackDepth, 49);
  EXPECT_FALSE(render.CurrentMatrixIsIdentity());
}

TEST(RenderView, IsPointInViewAllowsOnePixelSizeBeyondTheWindow) {
  KxgeoRender render;
  SetSmallView(render);
  const double s = 0.2;
  struct Case {
    double x, y;
    SHORT inside;
  };
  // The window of 10 by 5 to each side grows to 10.2 by 5.2, border included; 1e-9 further is
  // outside.
  const Case cases[] = {{0.0, 0.0, 1},           {10.0 + s, 0.0, 1},         {10.0 + s + 1e-9, 0.0, 0},
                        {-10.0 - s, 5.0 + s, 1}, {-10.0 - s - 1e-9, 0.0, 0}, {0.0, -5.0 - s - 1e-9, 0}};
  for (const Case& c : cases) {
    VARIANT raw = COlePoint(c.x, c.y, 0.0).ToVariant();
    CVariant point = CVariant::Attach(raw);
    // Starting from -1, which is neither answer, shows that the call wrote its result.
    SHORT inside = -1;
    EXPECT_EQ(render.IsPointInView(*point.ptr(), &inside), S_OK);
    EXPECT_EQ(inside, c.inside) << c.x << "," << c.y;
  }
  SHORT inside = -1;
  CVariant empty;
  // A variant without a point is not an error: the call succeeds and answers 0, so the caller has
  // to read the result and not just the HRESULT.
  EXPECT_EQ(render.IsPointInView(*empty.ptr(), &inside), S_OK);
  EXPECT_EQ(inside, 0);
  // Through the current matrix.
  KxMatrix shift;
  KxMatrix::Translation(15.0, 0.0, 0.0, shift);
  render.SetCurrentMatrix(shift);
  // -6 + 15 = 9 is inside and 0 + 15 = 15 is not. Untransformed, both points would be inside, so
  // the second check proves that the matrix is applied.
  EXPECT_TRUE(render.IsWorldPointInView(KxPoint3d{-6.0, 0.0, 0.0}));
  EXPECT_FALSE(render.IsWorldPointInView(KxPoint3d{0.0, 0.0, 0.0}));
}
