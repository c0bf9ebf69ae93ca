/*
 * Checks that packed DIBs survive being written as BMP files and read back, and that the depth and
 * compression conversions beside them keep the picture. The tests make a picture with
 * MakeDibBytes, hold it in a Block that frees it, send it through ConvertDIB, the file functions
 * or the in-memory file parser, and compare bytes or colours at the far end. An offset into a file
 * is 14 more than the same offset into a DIB, because the file header stands in front.
 */
#include "render/raster/BitmapFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/gdi/ObjectCalls.h"
#include "render/raster/DibColours.h"
#include "render/raster/DibConversions.h"
#include "tests/render/raster/DibFixtures.h"
#include "tests/support/TempDir.h"

namespace quarn::test {
namespace {

// A file that cannot be opened gives an empty vector, so the callers' size checks fail instead of
// comparing nothing.
std::vector<BYTE> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& path, const std::vector<BYTE>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

CString PathOf(const std::filesystem::path& path) { return CString(path.u16string().c_str()); }

// Copies the four bytes because file fields such as those at 2, 6 and 10 are not aligned for a
// DWORD. The caller must know that four bytes exist from that offset on.
DWORD DwordAt(const std::vector<BYTE>& bytes, size_t at) {
  DWORD value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

struct Case {
  const char* name;
  DibSpec spec;
  DWORD compression;  // applied by ConvertDIB(100, compression) after the picture is made
};

// Apart from the 32-bit ones, the widths leave padding at the end of each uncompressed row: 9
// pixels of 4 bits need 36 bits and take 8 bytes. That way the round trip covers padded rows too.
const Case kCases[] = {
    {"1 bit", {13, 5, 1}, BI_RGB},
    {"4 bits", {9, 4, 4}, BI_RGB},
    {"RLE4", {9, 4, 4}, BI_RLE4},
    {"8 bits", {7, 6, 8}, BI_RGB},
    {"RLE8", {7, 6, 8}, BI_RLE8},
    {"16 bits 5-5-5", {5, 3, 16}, BI_RGB},
    {"16 bits bit fields", {5, 3, 16, true}, BI_BITFIELDS},
    {"24 bits", {6, 3, 24}, BI_RGB},
    {"32 bits", {4, 3, 32}, BI_RGB},
    {"32 bits bit fields", {4, 3, 32, true}, BI_BITFIELDS},
};

// Only the RLE cases go through ConvertDIB; MakeDibBytes has already written the depth and masks
// of the others. Those are copied into a second block because Block can be neither copied nor
// moved, so a named one cannot be returned.
Block MakeCase(const Case& c) {
  Block plain(MakeDibBytes(c.spec));
  if (c.compression != BI_RLE4 && c.compression != BI_RLE8) return Block(BytesOf(plain.get()));
  return Block(ConvertDIB(plain.get(), 100, c.compression));
}

TEST(BitmapFile, EveryDepthAndCompressionRoundTripsByteForByte) {
  TempDir dir;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Block dib = MakeCase(c);
    ASSERT_TRUE(dib);
    const std::vector<BYTE> dibBytes = BytesOf(dib.get());
    const auto path = dir / "picture.bmp";
    ASSERT_TRUE(SaveDIBToFile(dib.get(), PathOf(path), 75, -1));

    const std::vector<BYTE> file = ReadAll(path);
    ASSERT_EQ(file.size(), 14 + dibBytes.size());
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(DwordAt(file, 2), file.size());
    EXPECT_EQ(DwordAt(file, 6), 0u);
    // Four bytes for each of 2^bitCount colours, or three DWORD masks, or nothing. For 8 bits that
    // is 4 << 8 = 1024, so the pixels start at 54 + 1024 = 1078, where 54 is the 14-byte file
    // header plus the 40-byte DIB header.
    const size_t table = c.spec.bitCount <= 8 ? 4u << c.spec.bitCount : c.spec.bitFields565 ? 12 : 0;
    EXPECT_EQ(DwordAt(file, 10), 54 + table);
    EXPECT_TRUE(std::equal(dibBytes.begin(), dibBytes.end(), file.begin() + 14));

    const Block back(ReadBmpFile(PathOf(path)));
    ASSERT_TRUE(back);
    EXPECT_EQ(BytesOf(back.get()), dibBytes);
  }
}

TEST(BitmapFile, CompressionsDecodeToTheSamePicture) {
  for (const DibSpec spec : {DibSpec{9, 4, 4}, DibSpec{7, 6, 8}, DibSpec{33, 17, 8}}) {
    const Block plain(MakeDibBytes(spec));
    const Block packed(ConvertDIB(plain.get(), 100, spec.bitCount == 4 ? BI_RLE4 : BI_RLE8));
    ASSERT_TRUE(packed);
    // The pattern steps by 7 from pixel to pixel, so neighbours differ and run lengths save
    // nothing. The packed form may therefore be larger than the plain one, and 64 bytes allow for
    // its codes.
    EXPECT_LT(GlobalSize(packed.get()), GlobalSize(plain.get()) + 64);
    // A depth of 0 keeps the depth of the source, as the comparison with the plain bytes requires.
    const Block again(ConvertDIB(packed.get(), 0, BI_RGB));
    ASSERT_TRUE(again);
    EXPECT_EQ(BytesOf(again.get()), BytesOf(plain.get()));
  }
}

TEST(BitmapFile, DepthChangesKeepTheColours) {
  // Every depth to 24 bits shows the same colours; 1-bit pictures from 24
  // bits keep black and white.
  for (const DibSpec spec : {DibSpec{13, 5, 1}, DibSpec{9, 4, 4}, DibSpec{7, 6, 8}, DibSpec{5, 3, 16},
                             DibSpec{5, 3, 16, true}, DibSpec{4, 3, 32}, DibSpec{4, 3, 32, true}}) {
    SCOPED_TRACE(spec.bitCount);
    const Block source(MakeDibBytes(spec));
    const Block wide(ConvertDIB(source.get(), 24, BI_RGB));
    ASSERT_TRUE(wide);
    // The DWORD at 12 holds the plane count in its low half and the bit count in its high half.
    EXPECT_EQ(DwordAt(BytesOf(wide.get()), 12) >> 16, 24u);
    const std::vector<BYTE> expected = DIBToRGBBuffer(source.get());
    ASSERT_EQ(expected.size(), static_cast<size_t>(spec.width * spec.height * 3));
    EXPECT_EQ(DIBToRGBBuffer(wide.get()), expected);
  }
  const Block wide(MakeDibBytes({6, 3, 24}));
  const Block sixteen(ConvertDIB(wide.get(), 16, BI_RGB));
  ASSERT_TRUE(sixteen);
  const std::vector<BYTE> before = DIBToRGBBuffer(wide.get());
  const std::vector<BYTE> after = DIBToRGBBuffer(sixteen.get());
  ASSERT_EQ(after.size(), before.size());
  // Dropping the low three bits of a channel loses at most 7, as when 255 becomes 248. The BYTEs
  // widen to int before the subtraction, so a negative difference reaches std::abs intact.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_LE(std::abs(before[i] - after[i]), 7) << i;  // 5 bits a channel
}

TEST(BitmapFile, ConvertRefusesWhatTheCombinationsForbid) {
  const Block four(MakeDibBytes({9, 4, 4}));
  const Block eight(MakeDibBytes({7, 6, 8}));
  const Block true24(MakeDibBytes({6, 3, 24}));
  // Each result is wrapped in a Block so that a handle returned against expectation is still
  // freed.
  EXPECT_FALSE(Block(ConvertDIB(four.get(), 100, BI_RLE8)));   // RLE8 on 4 bits
  EXPECT_FALSE(Block(ConvertDIB(eight.get(), 0, BI_RLE4)));    // RLE4 on 8 bits
  EXPECT_FALSE(Block(ConvertDIB(true24.get(), 24, BI_RGB)));   // nothing changes
  EXPECT_FALSE(Block(ConvertDIB(true24.get(), 32, BI_RGB)));   // not a target
  EXPECT_FALSE(Block(ConvertDIB(true24.get(), 16, BI_RLE8)));  // compression on 16 bits
  EXPECT_TRUE(Block(ConvertDIB(eight.get(), 100, BI_RLE8)));
  EXPECT_TRUE(Block(ConvertDIB(true24.get(), 16, BI_RGB)));
}

TEST(BitmapFile, ConvertCarriesTheTransparentColourMark) {
  std::vector<BYTE> bytes = MakeDibBytes({7, 6, 8});
  // Values from 257 up in biClrImportant, at offset 36, mark a transparent table entry: 257 + 4
  // stands for entry 4.
  const DWORD mark = 257 + 4;
  std::memcpy(bytes.data() + 36, &mark, sizeof mark);
  const Block dib(bytes);
  const Block packed(ConvertDIB(dib.get(), 100, BI_RLE8));
  ASSERT_TRUE(packed);
  EXPECT_EQ(DwordAt(BytesOf(packed.get()), 36), mark);
}

TEST(BitmapFile, DamagedFilesAreRefused) {
  const std::vector<BYTE> dib = MakeDibBytes({7, 6, 8});
  const std::vector<BYTE> good = KxBitmapFileOf(*KxViewDib(dib));
  ASSERT_TRUE(KxDibOfBitmapFile(good));
  // Starts from a fresh copy of the good file each time, so each call changes just one field.
  const auto with = [&](size_t at, DWORD value) {
    std::vector<BYTE> bytes = good;
    std::memcpy(bytes.data() + at, &value, sizeof value);
    return bytes;
  };
  EXPECT_FALSE(KxDibOfBitmapFile(with(2, static_cast<DWORD>(good.size() + 1))));  // bfSize past the file
  EXPECT_FALSE(KxDibOfBitmapFile(with(14, 20)));                                  // header of no known size
  EXPECT_FALSE(KxDibOfBitmapFile(with(14, 64)));
  // 300 colours need 1200 bytes, but only 1024 of table and 48 of pixels follow the headers.
  EXPECT_FALSE(KxDibOfBitmapFile(with(14 + 32, 300)));        // more colours than the file holds
  EXPECT_FALSE(KxDibOfBitmapFile(with(14 + 4, 0x40000000)));  // width x height past the file
  EXPECT_FALSE(KxDibOfBitmapFile(std::vector<BYTE>(good.begin(), good.end() - 1)));
  // A bfSize below 15 takes the file's length; "BM" alone is nothing.
  EXPECT_TRUE(KxDibOfBitmapFile(with(2, 3)));
  // A file header alone: its bfSize of 5 is replaced by the length, 14, which leaves no room for a
  // DIB header.
  EXPECT_FALSE(KxDibOfBitmapFile(std::vector<BYTE>{'B', 'M', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(KxDibOfBitmapFile(std::vector<BYTE>{'B', 'M', 5}));
  // The later headers are read as their first 40 bytes.
  std::vector<BYTE> v5 = good;
  // Widens the 40-byte header to 124 bytes with 84 zeros, which pushes the colour table and the
  // pixels back by as much.
  v5.insert(v5.begin() + 14 + 40, 124 - 40, 0);
  std::memcpy(v5.data() + 14, "\x7C\0\0\0", 4);
  const DWORD size = static_cast<DWORD>(v5.size());
  // The pixel offset has to move with the data, from 1078 to 1162; the old value would now point
  // into the colour table.
  const DWORD offset = DwordAt(good, 10) + 84;
  std::memcpy(v5.data() + 2, &size, 4);
  std::memcpy(v5.data() + 10, &offset, 4);
  const auto read = KxDibOfBitmapFile(v5);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->layout.width, 7);
  EXPECT_EQ(read->layout.colours.size(), 256u);
}

TEST(BitmapFile, SaveChoosesByTheLastFourCharacters) {
  TempDir dir;
  const Block dib(MakeDibBytes({6, 3, 24}));
  EXPECT_TRUE(SaveDIBToFile(dib.get(), PathOf(dir / "UPPER.BMP"), 75, -1));
  EXPECT_EQ(ReadAll(dir / "UPPER.BMP").size(), 14 + GlobalSize(dib.get()));
  // The last four characters are "jpeg" without the dot, which matches no known ending.
  EXPECT_FALSE(SaveDIBToFile(dib.get(), PathOf(dir / "photo.jpeg"), 75, -1));
  EXPECT_FALSE(SaveDIBToFile(dib.get(), CString(u".bmp"), 75, -1));
  EXPECT_FALSE(SaveDIBToFile(nullptr, PathOf(dir / "none.bmp"), 75, -1));
  // No image module beside the test program: its formats report failure.
  for (const char* name : {"a.png", "a.jpg", "a.tif", "a.gif", "a.tga"}) {
    EXPECT_FALSE(SaveDIBToFile(dib.get(), PathOf(dir / name), 75, -1)) << name;
    // A failed save must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
  }
}

TEST(BitmapFile, ADibSectionIsSavedAsItsPackedCopy) {
  TempDir dir;
  const Block dib(MakeDibBytes({7, 6, 8}));
  HBITMAP section = DIBToBitmap(dib.get(), nullptr);
  ASSERT_NE(section, nullptr);
  ASSERT_TRUE(SaveDIBToFile(section, PathOf(dir / "section.bmp"), 75, -1));
  // The section is gone before the file is read, so the comparison rests on the file alone.
  DeleteObject(section);
  const Block back(ReadBmpFile(PathOf(dir / "section.bmp")));
  ASSERT_TRUE(back);
  // A section keeps no resolution; everything else is the picture's.
  std::vector<BYTE> expected = BytesOf(dib.get());
  // Bytes 24 to 31 are the two resolution fields, which MakeDibBytes sets to 3780.
  std::fill(expected.begin() + 24, expected.begin() + 32, 0);
  EXPECT_EQ(BytesOf(back.get()), expected);
}

TEST(BitmapFile, ReadImageFileKeepsEightBitPicturesCompressedWhenAsked) {
  TempDir dir;
  const Block dib(MakeDibBytes({7, 6, 8}));
  ASSERT_TRUE(SaveDIBToFile(dib.get(), PathOf(dir / "p.bmp"), 75, -1));
  // Both start at values other than the expected 75 and -1, so a call that leaves them untouched
  // fails the test.
  DWORD quality = 0;
  LONG key = 0;
  const Block plain(ReadImageFile(PathOf(dir / "p.bmp"), quality, key, false));
  ASSERT_TRUE(plain);
  EXPECT_EQ(quality, 75u);
  EXPECT_EQ(key, -1);
  EXPECT_EQ(BytesOf(plain.get()), BytesOf(dib.get()));
  const Block packed(ReadImageFile(PathOf(dir / "p.bmp"), quality, key, true));
  ASSERT_TRUE(packed);
  // Offset 16 is biCompression.
  EXPECT_EQ(DwordAt(BytesOf(packed.get()), 16), BI_RLE8);

  WriteAll(dir / "q.png", {0x89, 'P', 'N', 'G'});
  EXPECT_FALSE(Block(ReadImageFile(PathOf(dir / "q.png"), quality, key, false)));
  EXPECT_FALSE(Block(ReadImageFile(CString(), quality, key, false)));
}

}  // namespace
}  // namespace quarn::test
