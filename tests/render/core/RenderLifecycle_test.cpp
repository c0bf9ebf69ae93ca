#include <gtest/gtest.h>

#include "render/core/Render.h"

TEST(RenderLifecycle, NewRenderHasItsDefaults) {
  KxgeoRender render;
  EXPECT_EQ(render.pixelWidth, 1);
  EXPECT_EQ(render.pixelHeight, 1);
  EXPECT_EQ(render.viewHeight, 1.0);
  EXPECT_EQ(render.curveResolution, 500);
  EXPECT_EQ(render.renderMode, 2);
  EXPECT_EQ(render.rop, 13);
  EXPECT_EQ(render.penStyle, -100);
  EXPECT_EQ(render.imageKeyColor, -1);
  EXPECT_EQ(render.pickAperture, 5.0);
  EXPECT_EQ(render.refCount, 1u);
}
