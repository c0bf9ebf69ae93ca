// Golden sheets of the primitives: curves at three zooms, and XOR feedback
// drawn twice.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <thread>

#include "tests/platform/gdi/GoldenSheet.h"
#include "tests/render/core/RenderCanvas.h"

namespace {

constexpr LONG kPanel = 160;
constexpr double kPi = std::numbers::pi;

KxPicture WholePicture(const RenderCanvas& canvas, LONG width, LONG height) {
  KxPicture picture{width, height, {}};
  for (LONG y = 0; y < height; ++y)
    for (LONG x = 0; x < width; ++x) picture.pixels.push_back(canvas.At(x, y));
  return picture;
}

// The same circles and arcs at one zoom: radii 10 to 70 world units.
void DrawCurves(RenderCanvas& canvas) {
  KxgeoRender& render = canvas.render;
  canvas.UsePen(RGB(255, 255, 255));
  render.DrawCircle(0, 0, 0, 10);
  render.DrawCircle(0, 0, 0, 30);
  canvas.UsePen(RGB(255, 255, 0));
  render.DrawCircle(0, 0, 0, 60);
  canvas.UsePen(RGB(0, 255, 255));
  render.DrawArc(0, 0, 0, 45, 0.3, 2.5);
  canvas.UsePen(RGB(255, 0, 255));
  render.fillMode = 1;
  render.DrawArc(0, 0, 0, 70, 4.0, 5.5);  // a sector through the centre
  render.fillMode = 0;
  canvas.UsePen(RGB(0, 255, 0));
  render.DrawArc(20, 20, 0, 8, 5.0, 1.0);  // across angle 0
}

}  // namespace

TEST(RenderSheets, ArcsAndCirclesAtThreeZooms) {
  // Three zooms side by side (1, 2.5 and 6.25 world units per pixel), at the
  // default curve resolution and at 24: the segment count follows the size
  // a curve has in pixels.
  RenderCanvas canvas(3 * kPanel, 2 * kPanel);
  const double heights[] = {160.0, 400.0, 1000.0};
  const LONG resolutions[] = {500, 24};
  for (int row = 0; row < 2; ++row) {
    for (int zoom = 0; zoom < 3; ++zoom) {
      ASSERT_TRUE(canvas.render.SetView(kPanel, kPanel, zoom * kPanel, row * kPanel, heights[zoom], 0, 0, 0, nullptr));
      canvas.render.SetCurveResolution(resolutions[row]);
      DrawCurves(canvas);
    }
  }
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "curves", WholePicture(canvas, 3 * kPanel, 2 * kPanel)));
}

TEST(RenderSheets, XorDrawnTwiceLeavesTheSheetAsItWas) {
  RenderCanvas canvas(200, 120);
  KxgeoRender& render = canvas.render;
  // A picture to draw over: bands of colour and a few lines.
  for (LONG band = 0; band < 5; ++band) {
    HBRUSH brush = CreateSolidBrush(RGB(static_cast<BYTE>(40 * band), 90, static_cast<BYTE>(200 - 40 * band)));
    const RECT rect{band * 40, 0, band * 40 + 40, 120};
    FillRect(render.hdc, &rect, brush);
    DeleteObject(brush);
  }
  canvas.UsePen(RGB(255, 255, 255));
  render.DrawLine(-100, -60, 0, 100, 60, 0, 0.0);
  render.DrawCircle(-50, 0, 0, 25);
  const KxPicture before = WholePicture(canvas, 200, 120);

  render.SetRop(7);
  canvas.UsePen(RGB(255, 128, 0));
  auto drawFeedback = [&] {
    render.DrawLine(-90, 50, 0, 90, -50, 0, 0.0);
    render.DrawCircle(-50, 0, 0, 25);  // over the same circle
    render.DrawArc(40, 10, 0, 30, 0.5, 4.0);
    render.MoveTo(KxPoint3d{60.2, -40.2, 0});
    render.LineTo(KxPoint3d{60.4, -40.3, 0});  // a single pixel
    const KxPoint3d face[4] = {{-20, -50, 0}, {20, -50, 0}, {25, -20, 0}, {-25, -20, 0}};
    render.Draw3DFaceEdges(face, 4);
    render.DrawExtrudedLine(-95, -55, 0, -95, 55, 0, KxVector{0, 0, 1}, 0.0);
  };
  drawFeedback();
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "xor", WholePicture(canvas, 200, 120)));
  drawFeedback();
  const KxPicture after = WholePicture(canvas, 200, 120);
  EXPECT_EQ(after.pixels, before.pixels);
}

TEST(RenderSheets, TwoRendersDrawAtTheSameTimeInTwoThreads) {
  // Each render keeps its working values to itself: drawn at once in two
  // threads, both sheets come out as the one drawn alone.
  auto drawSheet = [](RenderCanvas& canvas) {
    for (int round = 0; round < 20; ++round) {
      canvas.Clear();
      for (int zoom = 0; zoom < 3; ++zoom) {
        canvas.render.SetView(kPanel, kPanel, zoom * kPanel, 0, 160.0 * (zoom + 1), 0, 0, 0, nullptr);
        DrawCurves(canvas);
      }
    }
  };
  RenderCanvas alone(3 * kPanel, kPanel);
  drawSheet(alone);
  const KxPicture expected = WholePicture(alone, 3 * kPanel, kPanel);
  RenderCanvas first(3 * kPanel, kPanel);
  RenderCanvas second(3 * kPanel, kPanel);
  std::thread one([&] { drawSheet(first); });
  std::thread two([&] { drawSheet(second); });
  one.join();
  two.join();
  EXPECT_EQ(WholePicture(first, 3 * kPanel, kPanel).pixels, expected.pixels);
  EXPECT_EQ(WholePicture(second, 3 * kPanel, kPanel).pixels, expected.pixels);
}
