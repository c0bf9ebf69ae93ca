/*
 * Checks the bitmap calls by making small bitmaps, passing their pixels through GetDIBits,
 * SetDIBits or CreateDIBitmap, and comparing the outcome with colours worked out in the test. A
 * header block serves as both request and reply: a GetDIBits call without a buffer fills in the
 * image size, the buffer is allocated from that, and the same header then describes the data to
 * later calls. Expected colours come from one formula over x and y, with y counted from the top.
 * Pixels are read back through the bitmap object, so the storage order of the rows does not matter
 * to the comparison.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gdi/BitmapCalls.h"
#include "platform/gdi/DcCalls.h"
#include "platform/gdi/ObjectCalls.h"
#include "platform/gdi/dib/DibConvert.h"

namespace {

// A header with room for any colour table or masks.
struct InfoBlock {
  // The header must stay first with the table directly behind it, because Info() hands out this
  // object as a BITMAPINFO, whose colours follow its header.
  BITMAPINFOHEADER header{};
  RGBQUAD table[256]{};
  InfoBlock(LONG width, LONG height, WORD bitCount, DWORD compression = BI_RGB) {
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bitCount;
    header.biCompression = compression;
    // Indexed depths start with a usable table, so a DIB_RGB_COLORS call finds real colours there.
    // Deeper formats leave it zero.
    if (bitCount <= 8) {
      const auto colours = KxDefaultColourTable(bitCount);
      std::copy(colours.begin(), colours.end(), table);
    }
  }
  BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

// Colours every depth keeps exactly: those of the 4-bit default table.
COLORREF TestColour(LONG x, LONG y) {
  // The x * y term makes the step between columns depend on the row: 3 in row 0, 4 in row 1, 8 in
  // row 5, where only indices 9 and 1 alternate. Coordinates must not be negative, or the
  // remainder would turn into a huge index.
  const auto table = KxDefaultColourTable(4);
  const RGBQUAD& q = table[static_cast<size_t>((x * 3 + y * 5 + x * y) % 16)];
  return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

// A 24-bit DIB section filled with the test colours, top row first.
struct Picture {
  // Eleven pixels leave padding at the end of rows: at 24 bits they take 33 bytes of a 36-byte
  // row, and at 4 bits the last byte is half used.
  static constexpr LONG kWidth = 11;
  static constexpr LONG kHeight = 7;
  HBITMAP bitmap = nullptr;
  Picture() {
    InfoBlock info(kWidth, kHeight, 24);
    void* bits = nullptr;
    bitmap = CreateDIBSection(nullptr, info.Info(), DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* object = KxFindGdiObject<KxGdiBitmap>(bitmap);
    auto pixels = *KxBitmapPixels(*object);
    for (LONG y = 0; y < kHeight; ++y)
      for (LONG x = 0; x < kWidth; ++x) pixels.SetColour(x, y, TestColour(x, y));
  }
  // The picture owns its bitmap, so a test deletes only the copies it makes itself.
  ~Picture() { DeleteObject(bitmap); }
};

// The handle must name a live bitmap, since both lookups are dereferenced directly. As in
// TestColour, y counts from the top.
COLORREF PixelOf(HBITMAP bitmap, LONG x, LONG y) {
  return KxBitmapPixels(*KxFindGdiObject<KxGdiBitmap>(bitmap))->Colour(x, y);
}

TEST(BitmapCalls, DibSectionsOfEveryDepthHandTheirBitsAndDescribeThemselves) {
  for (WORD bits : {WORD{1}, WORD{4}, WORD{8}, WORD{16}, WORD{24}, WORD{32}}) {
    // A positive height stores the bottom row first, a negative one the top row first.
    for (LONG height : {5, -5}) {
      InfoBlock info(9, height, bits);
      void* pixels = nullptr;
      HBITMAP bitmap = CreateDIBSection(nullptr, info.Info(), DIB_RGB_COLORS, &pixels, nullptr, 0);
      ASSERT_NE(bitmap, nullptr) << bits;
      ASSERT_NE(pixels, nullptr);
      EXPECT_EQ(GetObjectType(bitmap), OBJ_BITMAP);
      // Without a buffer the call returns the size it would need, which for a section is the full
      // DIBSECTION.
      EXPECT_EQ(GetObject(bitmap, 0, nullptr), static_cast<int>(sizeof(DIBSECTION)));
      DIBSECTION section{};
      ASSERT_EQ(GetObject(bitmap, sizeof section, &section), static_cast<int>(sizeof(DIBSECTION)));
      // Rows are padded to whole 32-bit units: 9 pixels at 1 bit give (9 + 31) / 32 * 4 = 4 bytes,
      // at 4 bits 8, at 24 bits 28.
      const LONG stride = (9 * bits + 31) / 32 * 4;
      EXPECT_EQ(section.dsBm.bmWidth, 9);
      EXPECT_EQ(section.dsBm.bmHeight, 5);
      EXPECT_EQ(section.dsBm.bmWidthBytes, stride) << bits;
      EXPECT_EQ(section.dsBm.bmBitsPixel, bits);
      EXPECT_EQ(section.dsBm.bmBits, pixels);
      // The info header keeps the sign of the height, while bmHeight above is the plain row count.
      EXPECT_EQ(section.dsBmih.biHeight, height);
      EXPECT_EQ(section.dsBmih.biSizeImage, static_cast<DWORD>(stride * 5));
      BITMAP plain{};
      // The buffer size picks the structure: with room for a BITMAP alone, the same section
      // reports just that part.
      ASSERT_EQ(GetObject(bitmap, sizeof plain, &plain), static_cast<int>(sizeof(BITMAP)));
      EXPECT_EQ(plain.bmBits, pixels);

      // The first byte of the bits is the bottom row unless the height was negative.
      std::memset(pixels, 0, static_cast<size_t>(stride) * 5);
      auto access = *KxBitmapPixels(*KxFindGdiObject<KxGdiBitmap>(bitmap));
      // Raw value 1 makes the first byte of the pixel non-zero at each depth: 0x80 at 1 bit, 0x10
      // at 4 bits, 0x01 from 8 bits up. In a bottom-up bitmap the top left pixel lies in the last
      // row, so the first byte stays 0.
      access.SetRaw(0, 0, 1);
      const BYTE* first = static_cast<const BYTE*>(pixels);
      EXPECT_EQ(first[0] != 0, height < 0) << bits;
      EXPECT_TRUE(DeleteObject(bitmap));
    }
  }
  InfoBlock rle(4, 4, 8, BI_RLE8);
  EXPECT_EQ(CreateDIBSection(nullptr, rle.Info(), DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
  // 0x10000 * 0x10000 pixels of 4 bytes are 2^34 bytes, which wraps to 0 in 32 bits, so the size
  // has to be checked before it is narrowed.
  InfoBlock huge(0x10000, 0x10000, 32);
  // The pointer starts non-null to prove that the failing call itself clears it.
  void* none = reinterpret_cast<void*>(1);
  EXPECT_EQ(CreateDIBSection(nullptr, huge.Info(), DIB_RGB_COLORS, &none, nullptr, 0), nullptr);
  EXPECT_EQ(none, nullptr);
}

TEST(BitmapCalls, GetDibitsRoundTripsEveryDepth) {
  Picture picture;
  for (WORD bits : {WORD{1}, WORD{4}, WORD{8}, WORD{16}, WORD{24}, WORD{32}}) {
    for (LONG sign : {1, -1}) {
      InfoBlock info(Picture::kWidth, sign * Picture::kHeight, bits);
      // The size pass.
      ASSERT_EQ(GetDIBits(nullptr, picture.bitmap, 0, Picture::kHeight, nullptr, info.Info(), DIB_RGB_COLORS),
                Picture::kHeight);
      const size_t stride = (Picture::kWidth * bits + 31) / 32 * 4;
      ASSERT_EQ(info.header.biSizeImage, stride * Picture::kHeight) << bits;
      // Sixteen guard bytes follow the image, and a write past its end would change the first of
      // them.
      std::vector<BYTE> dib(info.header.biSizeImage + 16, 0xCD);
      ASSERT_EQ(GetDIBits(nullptr, picture.bitmap, 0, Picture::kHeight, dib.data(), info.Info(), DIB_RGB_COLORS),
                Picture::kHeight);
      EXPECT_EQ(dib[info.header.biSizeImage], 0xCD) << "nothing past the image";

      // Back into a new bitmap at the picture's depth.
      InfoBlock back(Picture::kWidth, Picture::kHeight, 24);
      HBITMAP copy = CreateDIBSection(nullptr, back.Info(), DIB_RGB_COLORS, nullptr, nullptr, 0);
      ASSERT_EQ(SetDIBits(nullptr, copy, 0, Picture::kHeight, dib.data(), info.Info(), DIB_RGB_COLORS),
                Picture::kHeight);
      // Mismatches are counted so that a broken depth gives one failure, not up to 77.
      int differing = 0;
      for (LONG y = 0; y < Picture::kHeight; ++y)
        for (LONG x = 0; x < Picture::kWidth; ++x) {
          const COLORREF expected = TestColour(x, y);
          COLORREF want = expected;
          if (bits == 1) {
            // The nearer of black and white.
            auto square = [](int c) { return c * c; };
            // Squared distances decide. For a grey of 0x80, black is 3 * 128 * 128 = 49152 away
            // and white 3 * 127 * 127 = 48387, so white wins. A tie goes to black.
            const int toBlack = square(GetRValue(expected)) + square(GetGValue(expected)) + square(GetBValue(expected));
            const int toWhite = square(255 - GetRValue(expected)) + square(255 - GetGValue(expected)) +
                                square(255 - GetBValue(expected));
            want = toWhite < toBlack ? RGB(255, 255, 255) : RGB(0, 0, 0);
          }
          if (bits == 16) {
            // Five bits a component: 0x80 comes back as 0x84, 0xC0 as 0xC6.
            auto widen = [](BYTE c) { return BYTE((c >> 3) << 3 | (c >> 5)); };
            want = RGB(widen(GetRValue(expected)), widen(GetGValue(expected)), widen(GetBValue(expected)));
          }
          differing += PixelOf(copy, x, y) != want;
        }
      EXPECT_EQ(differing, 0) << bits << " bits, height sign " << sign;
      DeleteObject(copy);
    }
  }
}

TEST(BitmapCalls, GetDibitsCompressesToRle8AndRle4) {
  Picture picture;
  for (WORD bits : {WORD{8}, WORD{4}}) {
    const DWORD compression = bits == 8 ? BI_RLE8 : BI_RLE4;
    InfoBlock info(Picture::kWidth, Picture::kHeight, bits, compression);
    ASSERT_EQ(GetDIBits(nullptr, picture.bitmap, 0, Picture::kHeight, nullptr, info.Info(), DIB_RGB_COLORS),
              Picture::kHeight);
    const DWORD size = info.header.biSizeImage;
    ASSERT_GT(size, 0u);
    std::vector<BYTE> stream(size);
    // For compressed output the caller's biSizeImage is the capacity of the buffer, so one byte
    // less than the size pass asked for must fail.
    info.header.biSizeImage = size - 1;  // too small a block is refused
    EXPECT_EQ(GetDIBits(nullptr, picture.bitmap, 0, Picture::kHeight, stream.data(), info.Info(), DIB_RGB_COLORS), 0);
    info.header.biSizeImage = size;
    ASSERT_EQ(GetDIBits(nullptr, picture.bitmap, 0, Picture::kHeight, stream.data(), info.Info(), DIB_RGB_COLORS),
              Picture::kHeight);
    EXPECT_EQ(info.header.biCompression, compression);
    // The stream has to close with the pair 0, 1, the run-length code for the end of the bitmap.
    EXPECT_EQ(stream[size - 2], 0);
    EXPECT_EQ(stream[size - 1], 1);

    // The stream runs from the bottom row up, while this copy is stored top-down, so decoding must
    // also turn the rows over.
    InfoBlock back(Picture::kWidth, -Picture::kHeight, 24);
    HBITMAP copy = CreateDIBSection(nullptr, back.Info(), DIB_RGB_COLORS, nullptr, nullptr, 0);
    ASSERT_EQ(SetDIBits(nullptr, copy, 0, Picture::kHeight, stream.data(), info.Info(), DIB_RGB_COLORS),
              Picture::kHeight);
    int differing = 0;
    for (LONG y = 0; y < Picture::kHeight; ++y)
      for (LONG x = 0; x < Picture::kWidth; ++x) differing += PixelOf(copy, x, y) != TestColour(x, y);
    EXPECT_EQ(differing, 0) << bits;
    // A compressed source of no stated size is refused.
    info.header.biSizeImage = 0;
    // The length of a run-length stream cannot be worked out from width and height, so the decoder
    // would have no limit to stop at.
    EXPECT_EQ(SetDIBits(nullptr, copy, 0, Picture::kHeight, stream.data(), info.Info(), DIB_RGB_COLORS), 0);
    DeleteObject(copy);
  }
}

TEST(BitmapCalls, ScanLinesCountFromTheBottom) {
  Picture picture;
  // Two scan lines from line 2: picture rows 3 and 4 from the top (of 7).
  InfoBlock info(Picture::kWidth, Picture::kHeight, 24);
  // Each row takes 36 bytes, 33 of pixels and 3 of padding.
  std::vector<BYTE> rows(2 * 36, 0);
  ASSERT_EQ(GetDIBits(nullptr, picture.bitmap, 2, 2, rows.data(), info.Info(), DIB_RGB_COLORS), 2);
  for (LONG x = 0; x < Picture::kWidth; ++x) {
    const BYTE* bottom = rows.data() + x * 3;
    EXPECT_EQ(RGB(bottom[2], bottom[1], bottom[0]), TestColour(x, 4)) << x;
    const BYTE* top = rows.data() + 36 + x * 3;
    EXPECT_EQ(RGB(top[2], top[1], top[0]), TestColour(x, 3)) << x;
  }
  // Past the last line nothing is read; a run over it is cut short.
  EXPECT_EQ(GetDIBits(nullptr, picture.bitmap, 7, 1, rows.data(), info.Info(), DIB_RGB_COLORS), 0);
  EXPECT_EQ(GetDIBits(nullptr, picture.bitmap, 6, 2, rows.data(), info.Info(), DIB_RGB_COLORS), 1);

  // SetDIBits puts the same two lines back into a blank bitmap.
  InfoBlock blank(Picture::kWidth, Picture::kHeight, 24);
  HBITMAP copy = CreateDIBSection(nullptr, blank.Info(), DIB_RGB_COLORS, nullptr, nullptr, 0);
  // The cut-short call above also wrote to this buffer, so both lines are fetched again before
  // they are used as a source.
  ASSERT_EQ(GetDIBits(nullptr, picture.bitmap, 2, 2, rows.data(), info.Info(), DIB_RGB_COLORS), 2);
  ASSERT_EQ(SetDIBits(nullptr, copy, 2, 2, rows.data(), info.Info(), DIB_RGB_COLORS), 2);
  // Rows outside the two lines must still have the zeroes the new section started with.
  for (LONG y = 0; y < Picture::kHeight; ++y)
    EXPECT_EQ(PixelOf(copy, 5, y), y == 3 || y == 4 ? TestColour(5, y) : RGB(0, 0, 0)) << y;
  DeleteObject(copy);
}

TEST(BitmapCalls, TheSizePassGivesTheBitmapsOwnFormat) {
  Picture picture;
  InfoBlock info(0, 0, 0);
  // With everything but biSize cleared, the zero bit count asks for the bitmap's own format
  // instead of a conversion.
  std::memset(&info.header, 0, sizeof info.header);
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  ASSERT_NE(GetDIBits(nullptr, picture.bitmap, 0, 0, nullptr, info.Info(), DIB_RGB_COLORS), 0);
  EXPECT_EQ(info.header.biWidth, Picture::kWidth);
  EXPECT_EQ(info.header.biHeight, Picture::kHeight);
  EXPECT_EQ(info.header.biBitCount, 24);
  EXPECT_EQ(info.header.biCompression, BI_RGB);
  EXPECT_EQ(info.header.biSizeImage, 36u * Picture::kHeight);

  // An 8-bit request gets the default table of 256 colours.
  InfoBlock eight(Picture::kWidth, Picture::kHeight, 8);
  // The constructor has already filled in the default table, so it is overwritten here; otherwise
  // the checks below would pass even if the call wrote no colours.
  std::memset(eight.table, 0x55, sizeof eight.table);
  ASSERT_NE(GetDIBits(nullptr, picture.bitmap, 0, 0, nullptr, eight.Info(), DIB_RGB_COLORS), 0);
  EXPECT_EQ(eight.header.biSizeImage, 12u * Picture::kHeight);
  EXPECT_EQ(eight.table[255], (RGBQUAD{0xFF, 0xFF, 0xFF, 0}));
  // An RGBQUAD lists blue, green, red, so this entry is dark red.
  EXPECT_EQ(eight.table[1], (RGBQUAD{0, 0, 0x80, 0}));

  EXPECT_EQ(GetDIBits(nullptr, nullptr, 0, 1, nullptr, eight.Info(), DIB_RGB_COLORS), 0);
  eight.header.biBitCount = 3;
  EXPECT_EQ(GetDIBits(nullptr, picture.bitmap, 0, 1, nullptr, eight.Info(), DIB_RGB_COLORS), 0);
}

TEST(BitmapCalls, CompatibleBitmapsFollowTheDc) {
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP mono = CreateCompatibleBitmap(memory, 8, 8);  // a new memory DC holds a 1-bit bitmap
  BITMAP description{};
  ASSERT_EQ(GetObject(mono, sizeof description, &description), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(description.bmBitsPixel, 1);
  // A compatible bitmap is no section: it gives no pointer to its bits, and its description is a
  // plain BITMAP.
  EXPECT_EQ(description.bmBits, nullptr);
  EXPECT_EQ(GetObject(mono, 0, nullptr), static_cast<int>(sizeof(BITMAP)));

  HDC screen = GetDC(nullptr);
  HBITMAP colour = CreateCompatibleBitmap(screen, 8, 8);
  ASSERT_EQ(GetObject(colour, sizeof description, &description), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(description.bmBitsPixel, 24);
  EXPECT_EQ(description.bmWidth, 8);
  // A zero dimension yields the shared stock bitmap, not a new one, so nothing is deleted here. A
  // negative dimension is an error.
  EXPECT_EQ(CreateCompatibleBitmap(screen, 0, 5), KxStockBitmap());
  EXPECT_EQ(CreateCompatibleBitmap(screen, -1, 5), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(screen, 0x10000, 0x10000), nullptr);

  // CreateDIBitmap with CBM_INIT takes the DIB's pixels at the DC's depth.
  InfoBlock info(2, 2, 8);
  // A row of two 8-bit pixels is padded to 4 bytes, hence the two zeroes after each pair of colour
  // indices.
  const BYTE bits[8] = {249, 252, 0, 0, 255, 0, 0, 0};  // bottom row red, blue; top row white, black
  HBITMAP made = CreateDIBitmap(screen, &info.header, CBM_INIT, bits, info.Info(), DIB_RGB_COLORS);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(PixelOf(made, 0, 1), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(made, 1, 1), RGB(0, 0, 255));
  EXPECT_EQ(PixelOf(made, 0, 0), RGB(255, 255, 255));
  DeleteObject(made);
  DeleteObject(colour);
  DeleteObject(mono);
  // The screen DC was borrowed with GetDC and is released; the memory DC was created and is
  // deleted.
  ReleaseDC(nullptr, screen);
  DeleteDC(memory);
}

}  // namespace
