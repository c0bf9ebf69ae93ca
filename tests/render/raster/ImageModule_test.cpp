/*
 * Checks that SaveDIBToFile and ReadImageFile hand non-bitmap formats to an image module and carry
 * quality, key colour and bit depth across. The fixture sets QUARN_INSTALL_DIR before each test
 * body runs, so the calls reach the test module. Saved files then hold plain text, which Text
 * reads back for comparison.
 */
#include "render/raster/ImageModule.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "render/raster/BitmapFile.h"
#include "render/raster/DibColours.h"
#include "tests/render/raster/DibFixtures.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace quarn::test {
namespace {

class ImageModule : public ::testing::Test {
 protected:
  ImageModule() { environment.Set("QUARN_INSTALL_DIR", QUARN_TEST_IMAGE_MODULE); }
  CString PathOf(const char* name) const { return CString((dir / name).u16string().c_str()); }
  std::string Text(const char* name) const {
    std::ifstream in(dir / name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  ScopedEnvironment environment;
  TempDir dir;
};

TEST_F(ImageModule, SavesGoThroughTheModuleWithTheirValues) {
  const Block wide(MakeDibBytes({6, 3, 24}));
  const Block eight(MakeDibBytes({7, 6, 8}));
  ASSERT_TRUE(SaveDIBToFile(wide.get(), PathOf("a.png"), 90, -1));
  // Quality, key and bit depth, in that order; the key is printed unsigned, so -1 becomes 2^32 - 1
  // = 4294967295.
  EXPECT_EQ(Text("a.png"), "90 4294967295 24");
  ASSERT_TRUE(SaveDIBToFile(wide.get(), PathOf("b.JPG"), 40, 0x00FF00));
  EXPECT_EQ(Text("b.JPG"), "40 65280 24");
  // A GIF takes at most 8 bits a pixel.
  ASSERT_TRUE(SaveDIBToFile(wide.get(), PathOf("c.gif"), 75, -1));
  EXPECT_EQ(Text("c.gif"), "75 4294967295 8");
  ASSERT_TRUE(SaveDIBToFile(eight.get(), PathOf("d.tif"), 75, -1));
  EXPECT_EQ(Text("d.tif"), "75 4294967295 8");
  EXPECT_FALSE(SaveDIBToFile(wide.get(), PathOf("failing.tga"), 75, -1));
  // Bitmap files stay ours.
  ASSERT_TRUE(SaveDIBToFile(wide.get(), PathOf("e.bmp"), 75, -1));
  EXPECT_EQ(Text("e.bmp").substr(0, 2), "BM");
}

TEST_F(ImageModule, ReadsFallToTheModuleWithItsQualityAndKey) {
  {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // ReadImageFile opens it.
    std::ofstream(dir / "s.png") << "STUB";
    std::ofstream(dir / "other.png") << "PNG?";
  }
  DWORD quality = 0;
  LONG key = 0;
  const Block dib(ReadImageFile(PathOf("s.png"), quality, key, false));
  ASSERT_TRUE(dib);
  EXPECT_EQ(quality, 33u);
  EXPECT_EQ(key, 0x123456);
  EXPECT_EQ(DIBToRGBBuffer(dib.get()), (std::vector<BYTE>{255, 0, 0}));
  EXPECT_FALSE(Block(ReadImageFile(PathOf("other.png"), quality, key, false)));
  // The failed read replaces the 33 and 0x123456 left by the previous one with 75 and -1.
  EXPECT_EQ(quality, 75u);
  EXPECT_EQ(key, -1);
}

}  // namespace
}  // namespace quarn::test
