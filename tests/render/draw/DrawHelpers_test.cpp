/*
 * Checks the small helpers behind figure drawing: mirror sign, view direction, point sorting,
 * extruded lines, boundary stroking and the rotation of device-independent bitmaps. The first
 * group calls each helper on a KxgeoRender or point list and inspects the state or pixels left
 * behind. The RotateDIB tests build packed bitmaps in global memory with MakeDib, rotate them, and
 * copy the result out with Read before comparing sizes and pixels. RotateDIB returns a new block
 * and leaves the source to its caller, so tests free both.
 */
#include "render/draw/DrawHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/gdi/dib/DibTypes.h"
#include "render/core/Render.h"
#include "tests/platform/gdi/GdiTestSurface.h"

namespace {

TEST(DrawHelpers, TheMirrorSignFlipsOnlyForANegativeScaleProduct) {
  KxgeoRender render;
  // The sign is toggled, not set: the calls share one render, so a second mirroring cancels the
  // first. Two negative factors give a positive product, and a zero factor gives zero; both leave
  // the sign alone.
  KxDraw::ApplyMirrorSign(render, 1, -1, 1);
  EXPECT_EQ(render.mirrorSign, -1.0);
  KxDraw::ApplyMirrorSign(render, 1, -1, 1);
  EXPECT_EQ(render.mirrorSign, 1.0);
  KxDraw::ApplyMirrorSign(render, -1, -1, 1);
  EXPECT_EQ(render.mirrorSign, 1.0);
  KxDraw::ApplyMirrorSign(render, 0, -1, 1);
  EXPECT_EQ(render.mirrorSign, 1.0);
}

TEST(DrawHelpers, TheViewDirectionIgnoresTranslationAndUniformScale) {
  KxgeoRender render;
  struct Case {
    const char* what;
    KxMatrix m;
    KxPoint3d expected;
  } cases[] = {{"identity", KxMatrix{}, {0, 0, 1}},
               {"translation", KxMatrix{}, {0, 0, 1}},
               {"uniform scale", KxMatrix{}, {0, 0, 1}},
               {"a quarter turn about x", KxMatrix{}, {0, 1, 0}}};
  // The fourth column holds the translation, which moves points but must not turn a direction.
  cases[1].m(0, 3) = 5;
  cases[1].m(1, 3) = -7;
  cases[1].m(2, 3) = 3;
  // Scaling by 2.5 would stretch the direction as well, so the expected (0, 0, 1) also requires a
  // result of unit length.
  for (int i = 0; i < 3; ++i) cases[2].m(i, i) = 2.5;
  // y' = -z, z' = y: the view's z comes from the object's y.
  cases[3].m(1, 1) = 0;
  // This entry tells the two readings of the matrix apart: the third row gives (0, 1, 0), the
  // expected direction, while the third column would give (0, -1, 0).
  cases[3].m(1, 2) = -1;
  cases[3].m(2, 1) = 1;
  cases[3].m(2, 2) = 0;
  for (const Case& c : cases) {
    render.SetCurrentMatrix(c.m);
    const KxVector v = KxDraw::GetViewDirection(render);
    EXPECT_NEAR(v.x, c.expected.x, 1e-12) << c.what;
    EXPECT_NEAR(v.y, c.expected.y, 1e-12) << c.what;
    EXPECT_NEAR(v.z, c.expected.z, 1e-12) << c.what;
  }
}

TEST(DrawHelpers, PointNodesSortByXWithFlagsInPlace) {
  PointList chain;
  const double xs[] = {3, -1, 2, 2, 0};
  for (int i = 0; i < 5; ++i) {
    // Tying y and z to x makes it visible after sorting whether the three coordinates of a point
    // moved together.
    PointNode& node = *chain.Append(xs[i], 10 * xs[i], -xs[i]);
    node.flag = i + 1;
  }
  KxDraw::SortPointNodesByX(chain);
  std::vector<double> sorted;
  std::vector<int> flags;
  for (const PointNode& node : chain) {
    sorted.push_back(node.x);
    flags.push_back(node.flag);
    EXPECT_EQ(node.y, 10 * node.x);
    EXPECT_EQ(node.z, -node.x);
  }
  EXPECT_EQ(sorted, (std::vector<double>{-1, 0, 2, 2, 3}));
  // The flags stay with their places in the chain while the coordinates move between nodes: the
  // node flagged 1 held x = 3 and ends with x = -1.
  EXPECT_EQ(flags, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(DrawHelpers, LineToExtrudedDrawsFourSegmentsAndEndsAtThePoint) {
  KxgeoRender render;
  render.renderMode = 0;  // snap pick: every segment is classified, nothing is painted
  ASSERT_TRUE(render.SetView(10, 10, 0, 0, 100.0, 0.0, 0.0, 0.0, nullptr));
  render.MoveTo({0, 0, 0});
  // Read after the MoveTo, so the comparison below covers just the extruded lines: neither call
  // may add to the move count.
  const DWORD movesBefore = render.moveCount;
  EXPECT_TRUE(KxDraw::LineToExtruded(render, {4, 0, 0}, 0.0));
  EXPECT_EQ(render.currentPosition, (KxPoint3d{4, 0, 0}));
  EXPECT_TRUE(KxDraw::LineToExtruded(render, {8, 0, 0}, 2.0));
  // The position must end on the base point, not on the lifted copy at z = 2, because the next
  // segment of a chain starts from here.
  EXPECT_EQ(render.currentPosition, (KxPoint3d{8, 0, 0}));
  EXPECT_EQ(render.moveCount, movesBefore);

  // Drawn: the base, both vertical edges and the lifted segment.
  KxTestSurface surface(40, 40, 24, RGB(0, 0, 0));
  KxgeoRender drawing;
  ASSERT_TRUE(drawing.AttachDC(surface.dc(), false, nullptr));
  ASSERT_TRUE(drawing.SetView(40, 40, 0, 0, 40.0, 0.0, 0.0, 0.0, nullptr));
  drawing.SelectPen(0, kxCmEntityColor(7), 0.0, 0);
  // Without the tilt the thickness would run along the line of sight and the lifted segment would
  // cover the base.
  KxMatrix tilt;  // the z axis onto the view's y axis, so the thickness shows
  tilt(1, 1) = 0;
  tilt(1, 2) = 1;
  tilt(2, 1) = -1;
  tilt(2, 2) = 0;
  drawing.SetCurrentMatrix(tilt);
  // At one pixel per unit with the origin at (20, 20), the base runs along row 20 from column 10
  // to 30, and the thickness of 10 lifts the other segment to row 10. Pixel (20, 15) lies in the
  // middle of the four segments and must stay black.
  drawing.MoveTo({-10, 0, 0});
  KxDraw::LineToExtruded(drawing, {10, 0, 0}, 10.0);
  const COLORREF white = RGB(255, 255, 255);
  EXPECT_EQ(surface.At(20, 20), white) << "base";
  EXPECT_EQ(surface.At(20, 10), white) << "lifted";
  EXPECT_EQ(surface.At(10, 15), white) << "edge at the previous point";
  EXPECT_EQ(surface.At(30, 15), white) << "edge at the point";
  EXPECT_EQ(surface.At(20, 15), RGB(0, 0, 0));
}

TEST(DrawHelpers, TheBoundaryIsStrokedOnlyWhereItShows) {
  KxgeoRender render;
  EXPECT_EQ(KxDraw::StrokeBoundaryPath(render), 0) << "no device";
  KxTestSurface surface(10, 10);
  ASSERT_TRUE(render.AttachDC(surface.dc(), false, nullptr));
  render.fillFlags = 64;
  EXPECT_EQ(KxDraw::StrokeBoundaryPath(render), 0);
  // Cleared again so that the pick mode is the sole reason for the next 0.
  render.fillFlags = 0;
  render.renderMode = 1;
  EXPECT_EQ(KxDraw::StrokeBoundaryPath(render), 0);
}

// A packed DIB in a global block: header, table, pixels from a function of (x, y).
template <class Pixel>
HGLOBAL MakeDib(LONG width, LONG height, WORD bits, DWORD compression, const std::vector<DWORD>& table, Pixel pixel) {
  // Bitmap rows are padded to four bytes: 10 pixels of 24 bits take 30 bytes, so the stride is 32.
  const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) & ~std::size_t{31}) / 8;
  // The table holds either colours or the three bit-field masks; both sit directly after the
  // 40-byte header as four-byte values.
  const std::size_t header = sizeof(BITMAPINFOHEADER) + 4 * table.size();
  // Zeroed memory gives the padding, and pixels the callback leaves alone, a known value. The
  // height may be negative, which marks a top-down bitmap, so sizes use its absolute value.
  HGLOBAL block = GlobalAlloc(GMEM_ZEROINIT, header + stride * static_cast<std::size_t>(std::abs(height)));
  auto* bytes = static_cast<BYTE*>(GlobalLock(block));
  BITMAPINFOHEADER info{};
  info.biSize = 40;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = bits;
  info.biCompression = compression;
  info.biClrUsed = bits <= 8 ? static_cast<DWORD>(table.size()) : (compression == BI_BITFIELDS ? 0 : 0);
  std::memcpy(bytes, &info, sizeof info);
  if (!table.empty()) std::memcpy(bytes + sizeof info, table.data(), 4 * table.size());
  // The callback gets the start of the row, not the address of the pixel, since below 8 bits
  // several pixels share a byte. With a positive height, row 0 is the bottom of the picture.
  for (LONG y = 0; y < std::abs(height); ++y)
    for (LONG x = 0; x < width; ++x) pixel(bytes + header + stride * static_cast<std::size_t>(y), x, y);
  GlobalUnlock(block);
  return block;
}

// Holds copies, so a view stays usable after its global block is freed.
struct DibView {
  BITMAPINFOHEADER info;
  std::vector<BYTE> pixels;
  std::size_t stride;
};

// The caller states how many table entries or masks precede the pixels, because they are not
// derived from the header. The height must be positive: a negative one would turn into a huge
// size.
DibView Read(HGLOBAL block, std::size_t tableEntries) {
  auto* bytes = static_cast<BYTE*>(GlobalLock(block));
  DibView view{};
  std::memcpy(&view.info, bytes, sizeof view.info);
  view.stride = ((static_cast<std::size_t>(view.info.biWidth) * view.info.biBitCount + 31) & ~std::size_t{31}) / 8;
  const BYTE* pixels = bytes + 40 + 4 * tableEntries;
  view.pixels.assign(pixels, pixels + view.stride * static_cast<std::size_t>(view.info.biHeight));
  GlobalUnlock(block);
  return view;
}

// Pixels are stored blue, green, red, while a COLORREF keeps red in its low byte: RGB(1, 2, 3) is
// written as 3, 2, 1. At24 undoes the swap.
void Put24(BYTE* row, LONG x, COLORREF c) {
  row[3 * x] = static_cast<BYTE>(c >> 16);
  row[3 * x + 1] = static_cast<BYTE>(c >> 8);
  row[3 * x + 2] = static_cast<BYTE>(c);
}

COLORREF At24(const DibView& v, LONG x, LONG y) {
  const BYTE* p = v.pixels.data() + v.stride * static_cast<std::size_t>(y) + 3 * static_cast<std::size_t>(x);
  return RGB(p[2], p[1], p[0]);
}

TEST(RotateDIB, SizesFollowTheRotatedCorners) {
  // Each pixel carries its own position in red and green. Blue is 1 here and 9 in the background,
  // so the two cannot be confused.
  HGLOBAL source = MakeDib(10, 6, 24, BI_RGB, {}, [](BYTE* row, LONG x, LONG y) { Put24(row, x, RGB(x, y, 1)); });
  struct Case {
    float angle;
    // At an eighth turn both sides become (10 + 6) x 0.7071 = 11.31, which gives 11.
    LONG width, height;
  } cases[] = {{0.0f, 10, 6},
               {static_cast<float>(std::numbers::pi / 2), 6, 10},
               {static_cast<float>(std::numbers::pi / 4), 11, 11}};
  for (const Case& c : cases) {
    HGLOBAL rotated = KxDraw::RotateDIB(source, c.angle, RGB(9, 9, 9));
    ASSERT_NE(rotated, nullptr) << c.angle;
    const DibView view = Read(rotated, 0);
    EXPECT_EQ(view.info.biWidth, c.width) << c.angle;
    EXPECT_EQ(view.info.biHeight, c.height) << c.angle;
    EXPECT_EQ(view.info.biSizeImage, view.stride * static_cast<std::size_t>(c.height)) << c.angle;
    if (c.angle == 0.0f) {
      for (LONG y = 0; y < 6; ++y)
        for (LONG x = 0; x < 10; ++x) EXPECT_EQ(At24(view, x, y), RGB(x, y, 1));
    }
    GlobalFree(rotated);
  }
  EXPECT_EQ(GlobalFlags(source) & GMEM_LOCKCOUNT, 0u) << "the source is unlocked again";
  GlobalFree(source);
}

TEST(RotateDIB, AQuarterTurnMovesPixelsCounterClockwiseAndCornersShowTheBackground) {
  HGLOBAL source = MakeDib(10, 6, 24, BI_RGB, {}, [](BYTE* row, LONG x, LONG y) { Put24(row, x, RGB(x, y, 1)); });
  HGLOBAL quarter = KxDraw::RotateDIB(source, static_cast<float>(std::numbers::pi / 2), RGB(9, 9, 9));
  const DibView view = Read(quarter, 0);
  // New (x, y) shows source (trunc(y + x'c), trunc(1 + ...)): truncation toward zero
  // over the single-precision cosine, just below 0, decides the edge pixels.
  EXPECT_EQ(At24(view, 5, 0), RGB(0, 1, 1));
  // Row 0 is the bottom, so the source's lower right pixel (9, 0) arriving in the top row shows
  // the turn is counter-clockwise.
  EXPECT_EQ(At24(view, 5, 9), RGB(9, 0, 1));
  EXPECT_EQ(At24(view, 1, 0), RGB(0, 5, 1));
  EXPECT_EQ(At24(view, 0, 0), RGB(9, 9, 9)) << "past the source's top row";
  HGLOBAL eighth = KxDraw::RotateDIB(source, static_cast<float>(std::numbers::pi / 4), RGB(9, 9, 9));
  const DibView diagonal = Read(eighth, 0);
  for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {0, 10}, {10, 10}}) EXPECT_EQ(At24(diagonal, x, y), RGB(9, 9, 9));
  GlobalFree(quarter);
  GlobalFree(eighth);
  GlobalFree(source);
}

TEST(RotateDIB, SmallerDepthsFillFromTheColourTable) {
  // 8 bits whose table lacks the background: the corners keep index 0.
  HGLOBAL eight = MakeDib(10, 6, 8, BI_RGB, {0x000000FF, 0x0000FF00}, [](BYTE* row, LONG x, LONG) { row[x] = 1; });
  // The table holds blue and green, and RGB(1, 2, 3) is neither. The source is filled with index
  // 1, so a 0 in the corner can only be fill.
  HGLOBAL turned = KxDraw::RotateDIB(eight, static_cast<float>(std::numbers::pi / 4), RGB(1, 2, 3));
  DibView view = Read(turned, 2);
  EXPECT_EQ(view.pixels[0], 0);
  // Row 5, column 5 is the middle of the 11 x 11 result, well inside the turned source.
  EXPECT_EQ(view.pixels[view.stride * 5 + 5], 1);
  GlobalFree(turned);
  // With the background in the table (entry 1 is green: bytes 00 FF 00), the corners take it.
  HGLOBAL green = KxDraw::RotateDIB(eight, static_cast<float>(std::numbers::pi / 4), RGB(0, 255, 0));
  view = Read(green, 2);
  EXPECT_EQ(view.pixels[0], 1);
  GlobalFree(green);
  GlobalFree(eight);
  // 4 bits: both halves of a byte.
  HGLOBAL four = MakeDib(10, 6, 4, BI_RGB, {0x00000000, 0x00FFFFFF}, [](BYTE*, LONG, LONG) {});
  HGLOBAL white = KxDraw::RotateDIB(four, static_cast<float>(std::numbers::pi / 4), RGB(255, 255, 255));
  view = Read(white, 2);
  EXPECT_EQ(view.pixels[0], 0x11) << "both halves take index 1";
  // At 4 bits, byte 2 of a row holds pixels 4 and 5, both near the centre.
  EXPECT_EQ(view.pixels[view.stride * 5 + 2], 0x00) << "inside the source: its index 0";
  GlobalFree(white);
  GlobalFree(four);
}

TEST(RotateDIB, SixteenBitBackgroundsFollowTheMasks) {
  auto corner = [](DWORD compression, std::vector<DWORD> masks) {
    HGLOBAL source = MakeDib(10, 6, 16, compression, masks, [](BYTE*, LONG, LONG) {});
    // The source is all zeros, so the corner word is purely the converted background. Green shows
    // the layout: 0xFC keeps 5 bits as 31 or 6 bits as 63, and both are all ones, giving 0x7FFF or
    // 0xFFFF.
    HGLOBAL rotated = KxDraw::RotateDIB(source, static_cast<float>(std::numbers::pi / 4), RGB(0xF8, 0xFC, 0xF8));
    const DibView view = Read(rotated, masks.size());
    const WORD value = static_cast<WORD>(view.pixels[0] | (view.pixels[1] << 8));
    GlobalFree(rotated);
    GlobalFree(source);
    return value;
  };
  EXPECT_EQ(corner(BI_RGB, {}), 0x7FFF) << "5-5-5";
  EXPECT_EQ(corner(BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}), 0xFFFF) << "5-6-5";
  EXPECT_EQ(corner(BI_BITFIELDS, {0x7C00, 0x03E0, 0x001F}), 0x7FFF) << "bit fields of 5-5-5";
}

TEST(RotateDIB, RefusesTopDownCompressedAndShortBlocks) {
  auto fill = [](BYTE*, LONG, LONG) {};
  HGLOBAL topDown = MakeDib(4, -4, 24, BI_RGB, {}, fill);
  EXPECT_EQ(KxDraw::RotateDIB(topDown, 1.0f, 0), nullptr);
  HGLOBAL rle = MakeDib(4, 4, 8, BI_RLE8, std::vector<DWORD>(256), fill);
  EXPECT_EQ(KxDraw::RotateDIB(rle, 1.0f, 0), nullptr);
  // A header claiming more rows than the block holds.
  HGLOBAL shortBlock = MakeDib(4, 4, 24, BI_RGB, {}, fill);
  auto* bytes = static_cast<BYTE*>(GlobalLock(shortBlock));
  const LONG rows = 5;
  // Offset 8 is the height field. The block holds 40 + 4 x 12 = 88 bytes, while five rows would
  // need 100.
  std::memcpy(bytes + 8, &rows, 4);
  GlobalUnlock(shortBlock);
  EXPECT_EQ(KxDraw::RotateDIB(shortBlock, 1.0f, 0), nullptr);
  // Twelve bytes cannot even hold the 40-byte header, so the size has to be checked before any
  // field is read.
  HGLOBAL tiny = GlobalAlloc(GMEM_ZEROINIT, 12);
  EXPECT_EQ(KxDraw::RotateDIB(tiny, 1.0f, 0), nullptr);
  // A header of another size would put the table and pixels in the wrong place.
  HGLOBAL longHeader = MakeDib(4, 4, 24, BI_RGB, {}, fill);
  bytes = static_cast<BYTE*>(GlobalLock(longHeader));
  const DWORD v4Size = 108;
  // The header size is the first field; only its value changes, and the data behind it is still
  // laid out for 40 bytes.
  std::memcpy(bytes, &v4Size, 4);
  GlobalUnlock(longHeader);
  EXPECT_EQ(KxDraw::RotateDIB(longHeader, 1.0f, 0), nullptr);
  EXPECT_EQ(KxDraw::RotateDIB(nullptr, 1.0f, 0), nullptr);
  HGLOBAL plain = MakeDib(4, 4, 24, BI_RGB, {}, fill);
  EXPECT_EQ(KxDraw::RotateDIB(plain, std::numeric_limits<float>::quiet_NaN(), 0), nullptr) << "no angle";
  // Any depth past the six keeps a turned picture of zeros, walked not at all.
  HGLOBAL odd = MakeDib(10, 6, 2, BI_RGB, std::vector<DWORD>(4), fill);
  HGLOBAL oddTurned = KxDraw::RotateDIB(odd, static_cast<float>(std::numbers::pi / 2), 0);
  ASSERT_NE(oddTurned, nullptr);
  EXPECT_EQ(Read(oddTurned, 4).info.biWidth, 6);
  GlobalFree(oddTurned);
  HGLOBAL empty = MakeDib(0, 4, 24, BI_RGB, {}, fill);
  EXPECT_EQ(KxDraw::RotateDIB(empty, 1.0f, 0), nullptr);
  // A thin picture turned an eighth would need 70711 x 70711 pixels.
  HGLOBAL thin = MakeDib(100000, 1, 24, BI_RGB, {}, fill);
  // At 24 bits that result would take about 15 GB, so the size must be computed without wrapping
  // and refused. The side comes from (100000 + 1) x 0.7071.
  EXPECT_EQ(KxDraw::RotateDIB(thin, static_cast<float>(std::numbers::pi / 4), 0), nullptr);
  HGLOBAL unturned = KxDraw::RotateDIB(thin, 0.0f, 0);
  EXPECT_NE(unturned, nullptr) << "unturned it fits";
  GlobalFree(unturned);
  // A refused rotation does not free its source either, so all the sources are released here
  // together.
  for (HGLOBAL block : {topDown, rle, shortBlock, tiny, longHeader, plain, odd, empty, thin}) GlobalFree(block);
}

}  // namespace
