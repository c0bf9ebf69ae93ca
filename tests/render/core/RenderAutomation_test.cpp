/*
 * Calls the render's automation slots through its kxRender interface and checks the result in the
 * object's own fields, or the other way round: sets a field and reads it back through a slot. Each
 * test builds its own KxgeoRender and attaches no device, so what is checked is stored state,
 * matrices and pick hits, not pixels. The slots answer S_OK in these tests even when an argument
 * is clamped, skipped or null, so the fields and out values carry the real checks.
 */
#include <gtest/gtest.h>

#include "core/values/MatrixValue.h"
#include "render/core/Render.h"

namespace {

// Slots through the interface, as a client holding a kxRender calls them.
kxRender& Slots(KxgeoRender& render) { return render; }

}  // namespace

// The slot stores only two modes here: 13 (R2_COPYPEN) stays, while 6 and 10 both become 7
// (R2_XORPEN). The out value is the mode stored before the call, so the second call reports 7 and
// not the 6 that was asked for. A null out pointer is accepted.
TEST(RenderAutomation, RopModeIsCopyOrXor) {
  KxgeoRender render;
  LONG previous = 0;
  EXPECT_EQ(Slots(render).SetRopMode(6, &previous), S_OK);
  EXPECT_EQ(previous, 13);
  EXPECT_EQ(render.rop, 7);
  EXPECT_EQ(Slots(render).SetRopMode(13, &previous), S_OK);
  EXPECT_EQ(previous, 7);
  EXPECT_EQ(render.rop, 13);
  EXPECT_EQ(Slots(render).SetRopMode(10, nullptr), S_OK);
  EXPECT_EQ(render.rop, 7);
}

// 50000 is cut to 20000, but 0 and -3 are stored as they come. This differs from
// SetCurveResolution, which turns 0 into 1 and takes the magnitude of a negative value.
TEST(RenderAutomation, CurveResolutionSlotHasOnlyAnUpperLimit) {
  KxgeoRender render;
  const std::pair<LONG, LONG> cases[] = {{50000, 20000}, {-3, -3}, {0, 0}, {20000, 20000}, {777, 777}};
  for (auto [given, stored] : cases) {
    EXPECT_EQ(Slots(render).StoreCurveResolution(given), S_OK);
    LONG read = 0;
    EXPECT_EQ(Slots(render).GetCurveResolution(&read), S_OK);
    EXPECT_EQ(read, stored);
  }
}

// The arguments are pen, fill and fill background colour, then pen style and width. 300 is clamped
// to 255, while -5 becomes -1, which the colour does not take, so the fill keeps the 42 set
// beforehand.
TEST(RenderAutomation, OverrideByIndexClampsEachColour) {
  KxgeoRender render;
  render.overrideFillColor.SetColorIndex(42);
  EXPECT_EQ(Slots(render).SetOverrideByIndex(300, -5, 12, 0, 0.5), S_OK);
  EXPECT_EQ(render.overrideActive, 1u);
  EXPECT_EQ(render.overridePenColor.ColorIndex(), 255);
  EXPECT_EQ(render.overrideFillColor.ColorIndex(), 42);  // -1 is refused by the colour
  EXPECT_EQ(render.overrideFillBkColor.ColorIndex(), 12);
  EXPECT_EQ(render.overridePenStyle, 0);
  EXPECT_EQ(render.overridePenWidth, 0.5);
  // Clearing only drops the active flag. ResetState is what puts the pen colour back to its
  // default, 7.
  EXPECT_EQ(Slots(render).ClearOverride(), S_OK);
  EXPECT_EQ(render.overrideActive, 0u);
  EXPECT_EQ(render.overridePenColor.ColorIndex(), 255);  // the colours stay until a reset
  render.ResetState();
  EXPECT_EQ(render.overridePenColor.ColorIndex(), 7);
}

// An object of another kind, here a matrix, leaves its own colour at the default 7 and does not
// stop the other arguments from being applied.
TEST(RenderAutomation, OverrideByColorSkipsWhatIsNoColour) {
  KxgeoRender render;
  kxCmEntityColor red(255, 0, 0);
  kxCmEntityColor blue(0, 0, 255);
  kxmatrix* notAColour = Ckxmatrix::Create();
  EXPECT_EQ(Slots(render).SetOverrideByColor(&red, notAColour, &blue, 3, 1.5), S_OK);
  EXPECT_EQ(render.overrideActive, 1u);
  EXPECT_EQ(render.overridePenColor.GetColorValue(), red.GetColorValue());
  EXPECT_EQ(render.overrideFillColor.ColorIndex(), 7);
  EXPECT_EQ(render.overrideFillBkColor.GetColorValue(), blue.GetColorValue());
  EXPECT_EQ(render.overridePenStyle, 3);
  EXPECT_EQ(render.overridePenWidth, 1.5);
  notAColour->Release();
}

// The matrix slots read and replace the current matrix, and the matrix object that GetMatrix hands
// out is released by the caller.
TEST(RenderAutomation, MatrixSlotsWorkOnTheCurrentMatrix) {
  KxgeoRender render;
  KxMatrix shift;
  KxMatrix::Translation(1.0, 2.0, 3.0, shift);
  render.SetCurrentMatrix(shift);
  EXPECT_EQ(Slots(render).SetIdentity(), S_OK);
  kxmatrix* got = nullptr;
  EXPECT_EQ(Slots(render).GetMatrix(&got), S_OK);
  ASSERT_NE(got, nullptr);
  EXPECT_FALSE(KxMatrix::NotEqual(Ckxmatrix::FromUnknown(got)->Matrix(), KxMatrix{}));
  got->Release();

  EXPECT_EQ(Slots(render).SetMatrix(nullptr), S_OK);
  EXPECT_FALSE(KxMatrix::NotEqual(render.CurrentMatrix(), KxMatrix{}));
  Ckxmatrix* value = Ckxmatrix::Create(shift);
  EXPECT_EQ(Slots(render).SetMatrix(value), S_OK);
  EXPECT_FALSE(KxMatrix::NotEqual(render.CurrentMatrix(), shift));
  value->Release();

  // The shift (1, 2, 3) takes (1, 1, 1) to (2, 3, 4), and the inverse brings it back exactly. The
  // slot works in place, so one set of variables serves both calls.
  double x = 1.0, y = 1.0, z = 1.0;
  EXPECT_EQ(Slots(render).TransformPoint(&x, &y, &z), S_OK);
  EXPECT_EQ(x, 2.0);
  EXPECT_EQ(y, 3.0);
  EXPECT_EQ(z, 4.0);
  EXPECT_EQ(Slots(render).InverseTransformPoint(&x, &y, &z), S_OK);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 1.0);
  EXPECT_EQ(z, 1.0);
  EXPECT_EQ(Slots(render).TransformPoint(nullptr, &y, &z), S_OK);

  EXPECT_EQ(Slots(render).PushMatrix(), S_OK);
  EXPECT_EQ(render.stackDepth, 1);
  EXPECT_EQ(Slots(render).PopMatrix(), S_OK);
  EXPECT_EQ(render.stackDepth, 0);
}

TEST(RenderAutomation, ViewQueriesReportTheView) {
  KxgeoRender render;
  ASSERT_TRUE(render.SetView(100, 50, 3, 4, 10.0, 1.0, 2.0, 3.0, nullptr));
  render.outputRect = RECT{5, 6, 7, 8};
  render.printMode = PRINT_PREVIEW_PAPER;
  kxRender& slots = render;
  LONG value = 0;
  double real = 0.0;
  slots.GetWidth(&value);
  EXPECT_EQ(value, 100);
  slots.GetHeight(&value);
  EXPECT_EQ(value, 50);
  slots.GetOffsetX(&value);
  EXPECT_EQ(value, 3);
  slots.GetOffsetY(&value);
  EXPECT_EQ(value, 4);
  slots.GetPrintMode(&value);
  EXPECT_EQ(value, 3);
  slots.GetRenderMode(&value);
  EXPECT_EQ(value, 2);
  // The view is 10 units high over 50 pixels, which gives 0.2 units a pixel.
  slots.GetPixelSize(&real);
  EXPECT_DOUBLE_EQ(real, 0.2);
  double x = 0, y = 0, z = 0;
  slots.GetViewCentre(&x, &y, &z);
  EXPECT_EQ((KxPoint3d{x, y, z}), (KxPoint3d{1.0, 2.0, 3.0}));
  LONG l = 0, t = 0, r = 0, b = 0;
  slots.GetOutputRect(&l, &t, &r, &b);
  EXPECT_EQ((RECT{l, t, r, b}), (RECT{5, 6, 7, 8}));
  LONG px = 0, py = 0;
  // The view centre (1, 2) falls in the middle of the 100 x 50 area, at (50, 25). The pixel offset
  // (3, 4) moves it to (53, 29).
  slots.WorldToPixel(1.0, 2.0, &px, &py);
  EXPECT_EQ(px, 53);
  EXPECT_EQ(py, 29);
  slots.PixelToWorld(53, 29, &x, &y);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
  // Mode 8 is accepted with S_OK, yet without a GL context the mode reads 2 afterwards.
  EXPECT_EQ(slots.SetRenderMode(8), S_OK);
  slots.GetRenderMode(&value);
  EXPECT_EQ(value, 2);
}

TEST(RenderAutomation, SlotsOfFeaturesNotBuiltAnswerNeutrally) {
  KxgeoRender render;
  kxRender& slots = render;
  // The out values start at 9 so that a slot which wrote nothing would fail the checks.
  double width = 9, height = 9;
  SHORT done = 9;
  // An empty text measures no width (the text slots' own tests are with
  // the text drawing).
  EXPECT_EQ(slots.GetTextExtent(nullptr, nullptr, 2.0, &width, &height, &done), S_OK);
  EXPECT_EQ(width, 0.0);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(slots.DrawTextAt(nullptr, 0, 0, 0, nullptr, 1, 0, 0, 0), S_OK);
  EXPECT_EQ(slots.DrawPolylineXyz(nullptr, 1.0), S_OK);
  EXPECT_EQ(slots.ClearByIndex(3), S_OK);
  EXPECT_EQ(slots.ClearByColor(nullptr), S_OK);
  EXPECT_EQ(slots.BeginFillByIndex(1, 1), S_OK);
  EXPECT_EQ(slots.BeginFillByColor(nullptr, 1), S_OK);
  EXPECT_EQ(slots.EndClipPath(0), S_OK);
  EXPECT_EQ(slots.FillPath(), S_OK);
  EXPECT_EQ(slots.EndFillPath(), S_OK);
  EXPECT_EQ(slots.EndFill(), S_OK);
  EXPECT_EQ(slots.DrawImage(nullptr, nullptr, 1.0, 0), S_OK);
  EXPECT_EQ(slots.DrawEntity(nullptr), S_OK);
  EXPECT_EQ(render.fillMode, 0);
}

// Release returning 1 shows that the slot added a reference and the render's own is still held, so
// the pointer stays usable below while the render lives.
TEST(RenderAutomation, GetPaletteHandsOutTheRendersOwnWithAReference) {
  KxgeoRender render;
  kxPalette* palette = nullptr;
  EXPECT_EQ(static_cast<kxRender&>(render).GetPalette(&palette), S_OK);
  EXPECT_EQ(palette, static_cast<kxPalette*>(render.palette.get()));
  EXPECT_EQ(palette->Release(), 1u);
  LONG count = 0;
  EXPECT_EQ(palette->get_Count(&count), S_OK);
  EXPECT_EQ(count, 256);
}

// Mode 1 is picking: shapes set pickHit instead of drawing. The view is one unit a pixel round the
// origin, so x runs from -20 to 20. The stroke from -30 to -25 and the arc round x = 100 lie
// outside it and miss.
TEST(RenderAutomation, DrawingSlotsDrawThroughThePrimitives) {
  KxgeoRender render;
  ASSERT_TRUE(render.SetView(40, 20, 0, 0, 20.0, 0.0, 0.0, 0.0, nullptr));
  render.renderMode = 1;
  kxRender& slots = render;
  EXPECT_EQ(slots.MoveTo(-30, 0, 0), S_OK);
  EXPECT_EQ(slots.LineTo(-25, 0, 0), S_OK);
  EXPECT_EQ(render.pickHit, 0);
  EXPECT_EQ(render.currentPosition, (KxPoint3d{-25, 0, 0}));
  EXPECT_EQ(slots.DrawLine(-30, 0, 0, 30, 0, 0, 0.0), S_OK);
  EXPECT_EQ(render.pickHit, 1);
  // pickHit is set back to 0 after each hit, or the next check would see the old one.
  render.pickHit = 0;
  EXPECT_EQ(slots.DrawCircle(0, 0, 0, 5), S_OK);
  EXPECT_EQ(render.pickHit, 1);
  render.pickHit = 0;
  EXPECT_EQ(slots.DrawArc(100, 0, 0, 5, 0, 1), S_OK);
  EXPECT_EQ(render.pickHit, 0);
  LONG dc = 7;
  EXPECT_EQ(slots.GetDC(&dc), S_OK);
  EXPECT_EQ(dc, 0);
}
