// Image entities drawn by the drawing unit: the picture clipped to the clip
// polygon (a pentagon, a triangle; too few vertices: the rectangle), turned,
// with and without its border, transparent by the list's key colour; the
// device's clip as it was afterwards. A golden sheet of them all.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "document/pictures/PackedDib.h"
#include "entities/image/Image.h"
#include "render/core/Render.h"
#include "render/draw/DrawFigure.h"
#include "render/draw/DrawList.h"
#include "tests/platform/gdi/GdiTestSurface.h"
#include "tests/platform/gdi/GoldenSheet.h"
#include "tests/render/draw/DrawTestDrawing.h"

namespace {

using quarn::test::DrawTestDrawing;

constexpr LONG kPanelWidth = 100;
constexpr LONG kPanelHeight = 80;
constexpr LONG kColumns = 4;
constexpr LONG kRows = 2;
constexpr LONG kWidth = kColumns * kPanelWidth;
constexpr LONG kHeight = kRows * kPanelHeight;
constexpr LONG kPictureWidth = 40;
constexpr LONG kPictureHeight = 30;
constexpr COLORREF kKey = RGB(255, 0, 255);

// A 24-bit BMP file: squares on a gradient (red to the right, green
// upwards) with a key-coloured disc in its upper left.
std::vector<BYTE> PictureFile() {
  const LONG rowBytes = (kPictureWidth * 3 + 3) / 4 * 4;
  std::vector<BYTE> dib(40 + static_cast<std::size_t>(rowBytes * kPictureHeight), 0);
  BITMAPINFOHEADER header{};
  header.biSize = 40;
  header.biWidth = kPictureWidth;
  header.biHeight = kPictureHeight;
  header.biPlanes = 1;
  header.biBitCount = 24;
  std::memcpy(dib.data(), &header, sizeof header);
  for (LONG y = 0; y < kPictureHeight; ++y) {  // from the bottom
    for (LONG x = 0; x < kPictureWidth; ++x) {
      const double cx = x - kPictureWidth * 0.3, cy = y - kPictureHeight * 0.6;
      COLORREF c = RGB(40 + 200 * x / kPictureWidth, 40 + 200 * y / kPictureHeight, ((x / 5 + y / 5) % 2) ? 60 : 200);
      if (cx * cx + cy * cy < kPictureHeight * kPictureHeight * 0.06) c = kKey;
      BYTE* pixel = dib.data() + 40 + y * rowBytes + x * 3;
      pixel[0] = GetBValue(c);
      pixel[1] = GetGValue(c);
      pixel[2] = GetRValue(c);
    }
  }
  return KxBitmapFileOfPackedDib(dib);
}

// A regular polygon of n vertices in picture pixels (y down) about the
// picture's centre.
std::vector<PlineVertex> PictureGon(int n, double radius) {
  std::vector<PlineVertex> vertices;
  for (int i = 0; i < n; ++i) {
    const double a = std::numbers::pi / 2 + i * 2 * std::numbers::pi / n;
    vertices.emplace_back(kPictureWidth / 2.0 + radius * std::cos(a), kPictureHeight / 2.0 - radius * std::sin(a), 0,
                          0);
  }
  return vertices;
}

class ImageSheet : public ::testing::Test, public DrawTestDrawing {
 protected:
  ImageSheet() {
    EXPECT_NE(KxDocumentPictures::Of(*document).GetList().AddPictureToList(u"grid.bmp", PictureFile(), false), nullptr);
    KxDocumentPictures::Of(*document).GetList().SetTransparencyAt(0, static_cast<LONG>(kKey));
  }

  // An image of the picture 80 units wide (60 high) in panel (column, row),
  // row 0 at the top; one unit a pixel.
  CKxImage* Add(LONG column, LONG row, WORD display, std::vector<PlineVertex> clip = {}, double rotation = 0.0) {
    auto* image = Put(document->GetModelEntities(), new CKxImage, u"0", 3);
    image->SetImageFileName(u"grid.bmp");
    image->SetWidth(80.0);
    image->SetDisplay(display);
    image->SetClipVertices(std::move(clip));
    const double x = column * kPanelWidth + 10.0;
    const double y = (kRows - 1 - row) * kPanelHeight + 10.0;
    if (rotation != 0.0) {
      // Turned about the rectangle's centre, so that it stays in its panel.
      const double c = std::cos(rotation), s = std::sin(rotation);
      const double hx = 40.0, hy = 30.0;
      image->SetInsertionPointValue({x + hx - (hx * c - hy * s), y + hy - (hx * s + hy * c), 0});
      image->SetRotationValue(rotation);
    } else {
      image->SetInsertionPointValue({x, y, 0});
    }
    return image;
  }

  // The model drawn into a surface of the view's background, one unit a pixel.
  KxPicture Draw(HRGN clipBefore = nullptr, bool* clipKept = nullptr) {
    KxgeoRender render;
    const COLORREF background = render.palette->GetColor(0);
    KxTestSurface surface(kWidth, kHeight, 24, background);
    EXPECT_TRUE(render.AttachDC(surface.dc(), false, nullptr));
    EXPECT_TRUE(render.SetView(kWidth, kHeight, 0, 0, kHeight, kWidth / 2.0, kHeight / 2.0, 0.0, nullptr));
    if (clipBefore != nullptr) SelectClipRgn(surface.dc(), clipBefore);
    int count = 0;
    KxDraw::DrawFigureList(&render, &document->GetModelEntities(), &count, nullptr, 0, true, false, nullptr, nullptr,
                           0);
    HRGN after = CreateRectRgn(0, 0, 0, 0);
    const int held = GetClipRgn(surface.dc(), after);
    if (clipKept != nullptr)
      *clipKept = clipBefore == nullptr ? held == 0 : held == 1 && EqualRgn(after, clipBefore) != FALSE;
    DeleteObject(after);
    render.ReleaseDevice();
    return KxPicture{surface.width(), surface.height(), surface.Colours()};
  }

  static COLORREF At(const KxPicture& sheet, LONG x, LONG y) {
    return sheet.pixels[static_cast<std::size_t>(y * sheet.width + x)];
  }
};

TEST_F(ImageSheet, PicturesClippedToTheirOutlines) {
  constexpr double kThirty = std::numbers::pi / 6;
  Add(0, 0, CKxImage::kDrawPicture);
  Add(1, 0, CKxImage::kDrawPicture | CKxImage::kClipToPolygon, PictureGon(5, 14));
  Add(2, 0, CKxImage::kDrawPicture | CKxImage::kClipToPolygon, PictureGon(3, 15));
  Add(3, 0, CKxImage::kDrawPicture | CKxImage::kClipToPolygon, PictureGon(2, 15));
  Add(0, 1, CKxImage::kDrawPicture | CKxImage::kClipToPolygon, PictureGon(5, 14), kThirty);
  Add(1, 1, CKxImage::kDrawPicture | CKxImage::kNoBorder);
  Add(2, 1, 0);
  Add(3, 1, CKxImage::kDrawPicture | CKxImage::kClipToPolygon | CKxImage::kTransparent, PictureGon(5, 14));
  bool clipKept = false;
  const KxPicture sheet = Draw(nullptr, &clipKept);
  EXPECT_TRUE(clipKept) << "the device had no clip before and has none after";
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "images", sheet));

  const COLORREF background = KxgeoRender().palette->GetColor(0);
  // Picture panel corners (world y up, device y down): the rectangle spans
  // x 10..90 and device rows 10..70 of each panel.
  const auto panelAt = [&](LONG column, LONG row, LONG x, LONG y) {
    return At(sheet, column * kPanelWidth + x, row * kPanelHeight + y);
  };
  // Unclipped: the picture reaches its corners. Clipped by the pentagon or
  // the triangle: the corners keep the background, the centre shows the
  // picture. Two vertices do not clip.
  EXPECT_NE(panelAt(0, 0, 14, 66), background);
  for (const LONG column : {1L, 2L}) {
    EXPECT_EQ(panelAt(column, 0, 14, 66), background) << column;
    EXPECT_EQ(panelAt(column, 0, 86, 14), background) << column;
    EXPECT_NE(panelAt(column, 0, 50, 45), background) << column;
  }
  EXPECT_NE(panelAt(3, 0, 14, 66), background);
  // The triangle points up: its apex row is narrow, its base wide.
  EXPECT_EQ(panelAt(2, 0, 35, 22), background);
  EXPECT_NE(panelAt(2, 0, 35, 50), background);
  // No border: nothing beyond the picture; display 0: the border alone.
  EXPECT_EQ(panelAt(2, 1, 50, 40), background);
  EXPECT_NE(panelAt(2, 1, 10, 40), background);
  // The key colour is left out where the list names it.
  std::size_t keyed = 0;
  for (LONG y = 0; y < kPanelHeight; ++y)
    for (LONG x = 0; x < kPanelWidth; ++x) keyed += panelAt(3, 1, x, y) == kKey;
  EXPECT_EQ(keyed, 0u);
  std::size_t shown = 0;
  for (LONG y = 0; y < kPanelHeight; ++y)
    for (LONG x = 0; x < kPanelWidth; ++x) shown += panelAt(0, 0, x, y) == kKey;
  EXPECT_GT(shown, 100u);
}

TEST_F(ImageSheet, TheDevicesClipIsBackAfterAClippedImage) {
  Add(0, 0, CKxImage::kDrawPicture | CKxImage::kClipToPolygon, PictureGon(5, 14));
  HRGN before = CreateRectRgn(5, 5, 300, 150);
  bool clipKept = false;
  const KxPicture sheet = Draw(before, &clipKept);
  EXPECT_TRUE(clipKept);
  DeleteObject(before);
  // The clip before still held: nothing of the picture left of x 5.
  const COLORREF background = KxgeoRender().palette->GetColor(0);
  for (LONG y = 0; y < kHeight; ++y) EXPECT_EQ(At(sheet, 4, y), background) << y;
}

// Under a block's matrix (as an insert draws its block) the clip region
// follows the matrix: the image moved two panels to the right by the
// render's matrix draws the same pixels as the image drawn there in place.
TEST_F(ImageSheet, AClippedImageIsClippedWhereTheMatrixPutsIt) {
  const WORD clipped = CKxImage::kDrawPicture | CKxImage::kClipToPolygon;
  CKxImage* moved = Add(0, 0, clipped, PictureGon(3, 15));
  CKxImage* inPlace = Add(2, 1, clipped, PictureGon(3, 15));
  KxgeoRender render;
  const COLORREF background = render.palette->GetColor(0);
  KxTestSurface surface(kWidth, kHeight, 24, background);
  ASSERT_TRUE(render.AttachDC(surface.dc(), false, nullptr));
  ASSERT_TRUE(render.SetView(kWidth, kHeight, 0, 0, kHeight, kWidth / 2.0, kHeight / 2.0, 0.0, nullptr));
  int count = 0;
  KxDraw::DrawFigure(&render, inPlace, &count, nullptr, 0, false, false, nullptr, nullptr, 0);
  KxMatrix shift;
  KxMatrix::Translation(2.0 * kPanelWidth, 0, 0, shift);
  render.PushObjectMatrix(shift);
  KxDraw::DrawFigure(&render, moved, &count, nullptr, 0, false, false, nullptr, nullptr, 0);
  render.PopMatrix();
  render.ReleaseDevice();
  std::size_t shown = 0;
  for (LONG y = 0; y < kPanelHeight; ++y) {
    for (LONG x = 0; x < kPanelWidth; ++x) {
      const COLORREF drawn = surface.At(2 * kPanelWidth + x, y);
      ASSERT_EQ(drawn, surface.At(2 * kPanelWidth + x, kPanelHeight + y)) << x << "," << y;
      shown += drawn != background;
    }
  }
  EXPECT_GT(shown, 500u);
  // Nothing where the image stands without the matrix.
  for (LONG y = 0; y < kPanelHeight; ++y)
    for (LONG x = 0; x < kPanelWidth; ++x) ASSERT_EQ(surface.At(x, y), background) << x << "," << y;
}

// A picture turned in memory (the paper preview's road) fills the corners of
// its turned bitmap with the background colour; clipped to the image's
// rectangle, none of that reaches the drawing around it.
TEST_F(ImageSheet, ATurnedPictureStaysInsideItsRectangle) {
  CKxImage* image = Add(1, 0, CKxImage::kDrawPicture | CKxImage::kNoBorder, {}, std::numbers::pi / 6);
  KxgeoRender render;
  const COLORREF paper = RGB(255, 255, 255);
  KxTestSurface surface(kWidth, kHeight, 24, paper);
  ASSERT_TRUE(render.AttachDC(surface.dc(), false, nullptr));
  ASSERT_TRUE(render.SetView(kWidth, kHeight, 0, 0, kHeight, kWidth / 2.0, kHeight / 2.0, 0.0, nullptr));
  render.printMode = PRINT_PREVIEW_PAPER;
  int count = 0;
  KxDraw::DrawFigure(&render, image, &count, nullptr, 0, false, false, nullptr, nullptr, 0);
  render.ReleaseDevice();
  // Every pixel painted lies inside the turned rectangle (a pixel of slack
  // at its edges); the picture itself is there.
  const std::array<KxPoint3d, 4> corners = image->GetWorldCorners();
  const auto inside = [&](double x, double y) {
    for (std::size_t i = 0; i < 4; ++i) {
      const KxPoint3d& a = corners[i];
      const KxPoint3d& b = corners[(i + 1) % 4];
      const double cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
      if (cross < -1.5 * std::hypot(b.x - a.x, b.y - a.y)) return false;
    }
    return true;
  };
  std::size_t painted = 0;
  for (LONG y = 0; y < kHeight; ++y) {
    for (LONG x = 0; x < kWidth; ++x) {
      if (surface.At(x, y) == paper) continue;
      ++painted;
      // Device rows grow downwards; the world's y upwards.
      ASSERT_TRUE(inside(x + 0.5, kHeight - (y + 0.5))) << x << "," << y;
    }
  }
  EXPECT_GT(painted, 3000u);
}

// Picking: the image is hit anywhere inside its outline, the clip polygon
// where it clips to it.
TEST_F(ImageSheet, AnImageIsPickedInsideItsOutline) {
  CKxImage* image = Add(0, 0, CKxImage::kDrawPicture | CKxImage::kNoBorder);
  KxgeoRender render;
  KxTestSurface surface(kWidth, kHeight);
  ASSERT_TRUE(render.AttachDC(surface.dc(), false, nullptr));
  const auto pickAt = [&](double x, double y) {
    // A pick window of a few pixels about the point.
    EXPECT_TRUE(render.SetView(5, 5, 0, 0, 5, x, y, 0.0, nullptr));
    render.renderMode = 1;
    int count = 0;
    KxDraw::DrawFigure(&render, image, &count, nullptr, 0, false, false, nullptr, nullptr, 0);
    return render.pickHit != 0;
  };
  // The rectangle spans x 10..90 and y 90..150 of the world.
  EXPECT_TRUE(pickAt(50, 120));
  EXPECT_FALSE(pickAt(95, 120));
  image->SetDisplay(CKxImage::kDrawPicture | CKxImage::kClipToPolygon | CKxImage::kNoBorder);
  image->SetClipVertices(PictureGon(3, 15));
  EXPECT_TRUE(pickAt(50, 120));
  EXPECT_FALSE(pickAt(14, 146));  // a corner of the rectangle, outside the triangle
  render.ReleaseDevice();
}

}  // namespace
