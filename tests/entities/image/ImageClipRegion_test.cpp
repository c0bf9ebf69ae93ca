// The image's clip outline as a device region: through the render's matrix
// and pixel mapping, with the alternate rule, bounded by the view.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/figure/FigureRender.h"
#include "core/object/ObjectRef.h"
#include "entities/image/Image.h"
#include "platform/gdi/Gdi.h"

namespace {

// 200 x 100 pixels at (offsetX, offsetY) showing 100 units of height: one
// unit a pixel, the view centre at the origin.
class ViewRender : public KxFigureRender {
 public:
  int GetRenderMode() const override { return 2; }
  bool IsPicking() const override { return false; }
  LONG GetCurveResolution() const override { return 16; }
  double GetViewHeight() const override { return viewHeight; }
  LONG GetPixelWidth() const override { return 200; }
  LONG GetPixelHeight() const override { return 100; }
  LONG GetPixelOffsetX() const override { return offsetX; }
  LONG GetPixelOffsetY() const override { return offsetY; }
  KxPoint3d GetViewCenter() const override { return {0.0, 0.0, 0.0}; }
  const KxMatrix& GetCurrentMatrix() const override { return matrix; }
  IDispatch* GetDispatch() override { return nullptr; }
  void SelectPen(int, const kxCmEntityColor&, double, int) override {}
  KxGripCanvas* GetDeviceContext() override { return nullptr; }

  double viewHeight = 100.0;
  LONG offsetX = 0;
  LONG offsetY = 0;
  KxMatrix matrix;
};

class Region {
 public:
  explicit Region(HRGN region) : m_region(region) {}
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;
  ~Region() {
    if (m_region != nullptr) DeleteObject(m_region);
  }
  HRGN Get() const { return m_region; }
  RECT Box() const {
    RECT box{};
    GetRgnBox(m_region, &box);
    return box;
  }
  bool Has(LONG x, LONG y) const { return PtInRegion(m_region, x, y) != FALSE; }

 private:
  HRGN m_region;
};

KxObjectRef<CKxImage> ClippedImage() {
  auto image = KxMakeObject<CKxImage>();
  image->SetClipVertices({{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}});
  return image;
}

void ExpectBox(const RECT& box, const RECT& expected) {
  EXPECT_EQ(box.left, expected.left);
  EXPECT_EQ(box.top, expected.top);
  EXPECT_EQ(box.right, expected.right);
  EXPECT_EQ(box.bottom, expected.bottom);
}

const std::vector<KxPoint3d> kSquare{{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}};

}  // namespace

TEST(ImageClipRegion, NoneWithoutAnOutlineOrClipVertices) {
  const ViewRender render;
  EXPECT_EQ(ClippedImage()->CreateClipRegion(render, {}), nullptr);
  EXPECT_EQ(KxMakeObject<CKxImage>()->CreateClipRegion(render, kSquare), nullptr);
}

// x = trunc(x / s + 0.499 + 100) + offset x, y = trunc(-y / s + 0.499 + 50)
// + offset y: the square of side 20 about the origin covers pixels 90..109
// and rows 40..59; the matrix, the offsets and the scale all move it.
TEST(ImageClipRegion, TheOutlineGoesThroughTheMatrixAndThePixelMapping) {
  const struct {
    const char* name;
    double dx;
    LONG offsetX;
    LONG offsetY;
    double viewHeight;
    RECT box;
  } cases[] = {
      {"plain", 0, 0, 0, 100, {90, 40, 110, 60}},
      {"moved by the matrix", 20, 0, 0, 100, {110, 40, 130, 60}},
      {"at pixel offsets", 0, 7, 3, 100, {97, 43, 117, 63}},
      {"two units a pixel", 0, 0, 0, 200, {95, 45, 105, 55}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ViewRender render;
    KxMatrix::Translation(c.dx, 0, 0, render.matrix);
    render.offsetX = c.offsetX;
    render.offsetY = c.offsetY;
    render.viewHeight = c.viewHeight;
    const Region region(ClippedImage()->CreateClipRegion(render, kSquare));
    ASSERT_NE(region.Get(), nullptr);
    ExpectBox(region.Box(), c.box);
    EXPECT_TRUE(region.Has(c.box.left, c.box.top));
    EXPECT_FALSE(region.Has(c.box.left - 1, c.box.top));
    EXPECT_FALSE(region.Has(c.box.right, c.box.bottom - 1));
  }
}

// A pentagram drawn in one stroke: under the alternate rule its centre,
// crossed twice, is outside; its points are inside.
TEST(ImageClipRegion, OverlapsFollowTheAlternateRule) {
  std::vector<KxPoint3d> star;
  for (int i = 0; i < 5; ++i) {
    const double a = std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
    star.push_back({40 * std::cos(a), 40 * std::sin(a), 0});
  }
  const ViewRender render;
  const Region region(ClippedImage()->CreateClipRegion(render, star));
  ASSERT_NE(region.Get(), nullptr);
  EXPECT_FALSE(region.Has(100, 50));
  EXPECT_TRUE(region.Has(100, 15));  // near the top point
}

// A picture zoomed far past the view keeps a region no larger than the view
// (and its margin); one wholly outside the view gives an empty region, so
// nothing of the picture is drawn.
TEST(ImageClipRegion, TheRegionIsBoundedByTheView) {
  const ViewRender render;
  const std::vector<KxPoint3d> huge{{-1e12, -1e12, 0}, {1e12, -1e12, 0}, {1e12, 1e12, 0}, {-1e12, 1e12, 0}};
  const Region all(ClippedImage()->CreateClipRegion(render, huge));
  ASSERT_NE(all.Get(), nullptr);
  const RECT box = all.Box();
  EXPECT_LE(box.left, 0);
  EXPECT_GE(box.left, -3);
  EXPECT_GE(box.right, 200);
  EXPECT_LE(box.right, 203);
  EXPECT_LE(box.top, 0);
  EXPECT_GE(box.top, -3);
  EXPECT_GE(box.bottom, 100);
  EXPECT_LE(box.bottom, 103);
  EXPECT_TRUE(all.Has(0, 0));
  EXPECT_TRUE(all.Has(199, 99));

  const std::vector<KxPoint3d> away{{500, 0, 0}, {600, 0, 0}, {600, 10, 0}};
  const Region none(ClippedImage()->CreateClipRegion(render, away));
  ASSERT_NE(none.Get(), nullptr);
  RECT empty{};
  EXPECT_EQ(GetRgnBox(none.Get(), &empty), NULLREGION);
}
