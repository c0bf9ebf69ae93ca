// The rotation of pictures of every depth through the drawing unit's
// helper, as the image drawing calls it.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "render/draw/DrawHelpers.h"
#include "render/raster/DibView.h"
#include "tests/render/raster/DibFixtures.h"

namespace quarn::test {
namespace {

struct Picture {
  std::vector<BYTE> bytes;
  KxDibView view;
  KxDibLayout layout;  // uncompressed, the view's masks and table
  DWORD Raw(LONG x, LONG yFromBottom) const {
    return KxDibPixels(layout, const_cast<BYTE*>(view.bits.data())).Raw(x, layout.height - 1 - yFromBottom);
  }
};

Picture Open(HGLOBAL block) {
  Picture picture{BytesOf(block), {}, {}};
  picture.view = *KxViewDib(picture.bytes);
  picture.layout = picture.view.layout;
  return picture;
}

const WORD kDepths[] = {1, 4, 8, 16, 24, 32};

TEST(RotateDib, NoTurnCopiesEveryDepth) {
  for (const WORD bits : kDepths) {
    SCOPED_TRACE(bits);
    const Block source(MakeDibBytes({10, 6, bits}));
    const Block turned(KxDraw::RotateDIB(source.get(), 0.0f, RGB(1, 2, 3)));
    ASSERT_TRUE(turned);
    EXPECT_EQ(BytesOf(turned.get()), BytesOf(source.get()));
  }
}

TEST(RotateDib, AQuarterTurnMovesEveryPixelAtEveryDepth) {
  const float angle = static_cast<float>(std::numbers::pi / 2);
  const float c = std::cos(angle), s = std::sin(angle);
  for (const WORD bits : kDepths) {
    SCOPED_TRACE(bits);
    const Block source(MakeDibBytes({10, 6, bits}));
    const Block turned(KxDraw::RotateDIB(source.get(), angle, RGB(0, 0, 0)));
    ASSERT_TRUE(turned);
    const Picture from = Open(source.get());
    const Picture to = Open(turned.get());
    ASSERT_EQ(to.layout.width, 6);
    ASSERT_EQ(to.layout.height, 10);
    // Counter-clockwise in bottom-up rows: the new pixel (x, y) shows the
    // source pixel the inverse turn finds, sampled by truncation.
    int moved = 0;
    for (LONG y = 0; y < 10; ++y)
      for (LONG x = 0; x < 6; ++x) {
        const float fx = static_cast<float>(x - 6), fy = static_cast<float>(y);
        const auto sx = static_cast<LONG>(std::trunc(fx * c + fy * s));
        const auto sy = static_cast<LONG>(std::trunc(fy * c - fx * s));
        if (sx < 0 || sx >= 10 || sy < 0 || sy >= 6) continue;
        EXPECT_EQ(to.Raw(x, y), from.Raw(sx, sy)) << x << "," << y;
        ++moved;
      }
    EXPECT_GE(moved, 45);  // all but the row and column truncation drops
  }
}

TEST(RotateDib, AnEighthTurnHasTheBackgroundInItsCornersAtEveryDepth) {
  const float angle = static_cast<float>(std::numbers::pi / 4);
  for (const WORD bits : kDepths) {
    SCOPED_TRACE(bits);
    const Block source(MakeDibBytes({10, 6, bits}));
    const Picture from = Open(source.get());
    // A palette picture's background is one of its entries; white for 1 bit.
    COLORREF background = RGB(40, 80, 160);
    DWORD expected = 0;
    if (bits == 1) {
      background = RGB(255, 255, 255);
      expected = 1;
    } else if (bits <= 8) {
      const RGBQUAD entry = from.layout.colours[3];
      background = RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
      expected = 3;
    } else if (bits == 16) {
      expected = (40 >> 3) << 10 | (80 >> 3) << 5 | (160 >> 3);
    } else {
      expected = 0x2850A0;
    }
    const Block turned(KxDraw::RotateDIB(source.get(), angle, background));
    ASSERT_TRUE(turned);
    const Picture to = Open(turned.get());
    ASSERT_EQ(to.layout.width, 11);
    ASSERT_EQ(to.layout.height, 11);
    for (const auto [x, y] : {std::pair{0, 0}, std::pair{10, 0}, std::pair{0, 10}, std::pair{10, 10}})
      EXPECT_EQ(to.Raw(x, y), expected) << x << "," << y;
    // The middle shows the picture: (5, 5) is (1, 5) from the lowest corner's column, the source's (4, 2).
    EXPECT_EQ(to.Raw(5, 5), from.Raw(4, 2));
  }
}

}  // namespace
}  // namespace quarn::test
