// The save road's raster pictures: the control's drawing rendered and
// written through the image module in the kind its name gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "control/headless/HeadlessControl.h"
#include "control/module/ModuleClasses.h"
#include "document/DataBase.h"
#include "entities/line/Line.h"
#include "render/raster/BitmapFile.h"
#include "render/raster/DibColours.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace quarn::test {
namespace {

struct Block {
  HGLOBAL handle = nullptr;
  explicit Block(HGLOBAL h) : handle(h) {}
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  ~Block() {
    if (handle) GlobalFree(handle);
  }
  HGLOBAL get() const { return handle; }
  explicit operator bool() const { return handle != nullptr; }
};

class PictureSave : public ::testing::Test {
 protected:
  PictureSave() { environment.Set("QUARN_INSTALL_DIR", QUARN_IMAGE_MODULE_DIR); }
  CString PathOf(const std::string& name) const { return CString((dir / name).u16string().c_str()); }

  ScopedEnvironment environment;
  TempDir dir;
};

// A drawing saved as a picture of each raster kind: the active layout drawn
// 2000 pixels high (with a border of 1.25 pixels) and read back whole.
TEST_F(PictureSave, ADrawingSavesAsEveryRasterKind) {
  KxRegisterModuleClasses();
  KxHeadlessControl control;
  CQUARNDataBase& document = control.GetDocument();
  document.NewDocument(true, false, false);
  document.GetModelEntities().Add(new CKxLine({0, 0, 0}, {20, 10, 0}));
  for (const char* name : {"d.bmp", "d.png", "d.JPG", "d.tif", "d.gif", "d.tga"}) {
    SCOPED_TRACE(name);
    document.SetFileError(0);
    ASSERT_EQ(document.SaveByExtension(PathOf(name)), 1);
    DWORD quality = 0;
    LONG key = 0;
    const Block back(ReadImageFile(PathOf(name), quality, key, false));
    ASSERT_TRUE(back);
    // 2000 pixels high and as wide as the bordered box's aspect of 20.025 / 10.025 gives,
    // within a pixel of rounding.
    BITMAPINFOHEADER header{};
    std::memcpy(&header, GlobalLock(back.get()), sizeof header);
    GlobalUnlock(back.get());
    EXPECT_EQ(header.biHeight, 2000);
    EXPECT_NEAR(header.biWidth, 2000.0 * 20.025 / 10.025, 1.0);
    // The line's ink somewhere along the middle row.
    const std::vector<BYTE> rgb = DIBToRGBBuffer(back.get());
    const std::size_t rowBytes = static_cast<std::size_t>(header.biWidth) * 3u;
    ASSERT_EQ(rgb.size(), rowBytes * 2000u);
    const auto middle = rgb.begin() + static_cast<std::ptrdiff_t>(1000u * rowBytes);
    EXPECT_TRUE(
        std::any_of(middle, middle + static_cast<std::ptrdiff_t>(rowBytes), [](BYTE level) { return level > 128; }));
  }

  // A picture the image module cannot write is a file that cannot be created.
  document.SetFileError(0);
  EXPECT_EQ(document.SaveByExtension(PathOf("no-such-folder/d.png")), 0);
  EXPECT_EQ(document.GetFileError(), 22);
}

}  // namespace
}  // namespace quarn::test
