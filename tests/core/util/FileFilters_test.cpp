/*
 * Pins the exact image filter text: labels and patterns alternate between bars, the combined entry
 * leads, and a double bar ends it.
 */
#include "core/util/FileFilters.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilters, ImageFilter) {
  EXPECT_EQ(CString(u"All Images(*.bmp;*.gif;*.jpg;*.tif;*.tga;*.png)|*.bmp;*.gif;*.jpg;*.tif;*.tga;*.png"
                    u"|Bitmaps (*.bmp)|*.bmp|GIF Files (*.gif)|*.gif|JPEG Files (*.jpg)|*.jpg"
                    u"|TIFF Files (*.tif)|*.tif|TGA Files (*.tga)|*.tga|PNG Files (*.png)|*.png||"),
            KxGetImageFilter());
}

}  // namespace
