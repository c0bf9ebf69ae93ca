/*
 * Checks the picture list's archive record, read and written at versions on both sides of 4.7.
 * Records are put together from hex pieces: a count, then for each picture its name, from 4.7 also
 * quality and key colour, and a sized block holding a whole BMP file. Load and Store run the list
 * against an archive of a chosen version, and the tests compare the entries, the bytes left unread
 * and the bytes written. Damaged, repeated and cut records show what the list keeps.
 */
#include <gtest/gtest.h>

#include "document/pictures/PictureList.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/document/pictures/BitmapFixtures.h"

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::Concat;
using quarn::test::HexBytes;
using quarn::test::KeyedBmp;
using quarn::test::LoadBytes;
using quarn::test::MonochromeBmp;
using quarn::test::RedGreenBmp;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

const ArchiveSetup v46{4, 6};
const ArchiveSetup v47{4, 7};

// The byte before the characters is their count, 5 here, and each character takes two bytes, low
// byte first.
std::vector<std::uint8_t> NameA() { return HexBytes("FFFEFF05 | 6100 2E00 6200 6D00 7000  # \"a.bmp\""); }
std::vector<std::uint8_t> NameNone() { return HexBytes("FFFEFF04 | 6E00 6F00 6E00 6500  # \"none\""); }
// The size is passed apart from the file so that a test can make the two disagree. It fills only
// the lowest of four bytes, so 255 is the limit.
std::vector<std::uint8_t> Block(const std::vector<std::uint8_t>& file, std::uint8_t size) {
  return Concat({{size, 0, 0, 0}, file});
}

// "a.bmp" with quality 50 and key colour white, then "none" without a DIB.
std::vector<std::uint8_t> RecordFrom47() {
  // 32000000 is quality 50 and 4B000000 is 75; FFFFFFFF is -1, no key colour. The last four zero
  // bytes are a block size of 0, which stands for no picture.
  return Concat({HexBytes("02000000"), NameA(), HexBytes("32000000 | FFFFFF00"), Block(RedGreenBmp(), 0x3E), NameNone(),
                 HexBytes("4B000000 | FFFFFFFF | 00000000")});
}

// The same pictures before 4.7: no quality, no key colour.
std::vector<std::uint8_t> RecordBefore47() {
  return Concat({HexBytes("02000000"), NameA(), Block(RedGreenBmp(), 0x3E), NameNone(), HexBytes("00000000")});
}

// left, when given, receives the number of bytes the reader did not take; 0 means the record was
// read to its end.
KxPictureList Load(const ArchiveSetup& setup, const std::vector<std::uint8_t>& bytes, ULONGLONG* left = nullptr) {
  KxPictureList list;
  const ULONGLONG rest = LoadBytes(setup, bytes, [&](CKxArchive& a) { list.ReadPictureList(a, {}); });
  if (left) *left = rest;
  return list;
}

std::vector<std::uint8_t> Store(const ArchiveSetup& setup, const KxPictureList& list, bool noPictures = false) {
  return StoreBytes(setup, [&](CKxArchive& a) { list.WritePictureList(a, noPictures); });
}

TEST(PictureListRecord, FromFourSevenRoundTripsByteForByte) {
  for (const ArchiveSetup setup : {v47, ArchiveSetup{5, 1}}) {
    // Starts at 1 so that the check for 0 can pass only if Load has set it.
    ULONGLONG left = 1;
    const KxPictureList list = Load(setup, RecordFrom47(), &left);
    EXPECT_EQ(0u, left);
    ASSERT_EQ(2, list.GetCount());
    EXPECT_EQ(50, list.GetAt(0).quality);
    EXPECT_EQ(0xFFFFFF, list.GetAt(0).transparency);
    EXPECT_EQ(48u, GlobalSize(list.GetAt(0).dib.Get()));
    EXPECT_FALSE(list.GetAt(1).dib);
    // The list holds 48 bytes without the file header, so the writer has to put those 14 bytes
    // back to reach the 62-byte block again.
    EXPECT_EQ(ToHex(RecordFrom47()), ToHex(Store(setup, list)));
  }
}

// Without the fields in the record, quality falls back to 75 and the key colour to -1, and writing
// at 4.6 leaves both out again.
TEST(PictureListRecord, BeforeFourSevenThereAreNoQualityFields) {
  ULONGLONG left = 1;
  const KxPictureList list = Load(v46, RecordBefore47(), &left);
  EXPECT_EQ(0u, left);
  ASSERT_EQ(2, list.GetCount());
  EXPECT_EQ(75, list.GetAt(0).quality);
  EXPECT_EQ(-1, list.GetAt(0).transparency);
  EXPECT_EQ(ToHex(RecordBefore47()), ToHex(Store(v46, list)));
}

TEST(PictureListRecord, KeyColoursComeFromTheDibsThemselves) {
  struct Case {
    const char* what;
    ArchiveSetup setup;
    std::vector<std::uint8_t> file;
    LONG expected;
  };
  // From 4.7 the key stored in the record, 0x123456, wins over the palette's key, but a monochrome
  // picture's ink replaces even the stored one.
  const Case cases[] = {
      {"palette key before 4.7", v46, KeyedBmp("02010000"), 0x00FF00},
      {"palette key ignored from 4.7", v47, KeyedBmp("02010000"), 0x123456},
      {"monochrome ink before 4.7", v46, MonochromeBmp("80"), 0xFF0000},
      {"monochrome ink from 4.7", v47, MonochromeBmp("80"), 0xFF0000},
  };
  for (const Case& c : cases) {
    // Testing the minor number alone is enough because both setups have major 4. The bytes
    // 56341200 read as 0x123456.
    const auto fields = c.setup.minor >= 7 ? HexBytes("4B000000 | 56341200") : std::vector<std::uint8_t>{};
    const auto record = Concat({HexBytes("01000000"), NameA(), fields, Block(c.file, 0x42)});
    const KxPictureList list = Load(c.setup, record);
    ASSERT_EQ(1, list.GetCount()) << c.what;
    EXPECT_EQ(c.expected, list.GetAt(0).transparency) << c.what;
  }
}

TEST(PictureListRecord, ADamagedPictureIsDroppedAndTheNextOneRead) {
  auto sizeDisagrees = RedGreenBmp();
  sizeDisagrees[2] = 0x3F;  // the bitmap says 63 bytes in a block of 62
  auto padded = RedGreenBmp();
  padded.insert(padded.end(), {0xAA, 0xBB});  // a block of 64 around a 62-byte bitmap
  auto badHeader = RedGreenBmp();
  badHeader[26] = 2;  // two planes
  // In each case the block size matches the bytes really present, so the reader can step over the
  // bad picture and find the next name. Nothing is left unread, and the dropped picture leaves no
  // entry.
  for (const auto& damaged : {Block(sizeDisagrees, 0x3E), Block(padded, 0x40), Block(badHeader, 0x3E)}) {
    const auto record = Concat({HexBytes("02000000"), NameNone(), damaged, NameA(), Block(RedGreenBmp(), 0x3E)});
    ULONGLONG left = 1;
    const KxPictureList list = Load(v46, record, &left);
    EXPECT_EQ(0u, left);
    ASSERT_EQ(1, list.GetCount());
    EXPECT_EQ(CString(u"a.bmp"), list.GetAt(0).name);
    EXPECT_TRUE(list.GetAt(0).dib);
  }
}

TEST(PictureListRecord, TheFirstOfTwoPicturesOfOneNameIsKept) {
  // Four entries: an empty "none", a.bmp twice with different pictures, and "NONE" with a picture.
  const auto record = Concat({HexBytes("04000000"), NameNone(), HexBytes("00000000"), NameA(),
                              Block(RedGreenBmp(), 0x3E), NameA(), Block(MonochromeBmp("80"), 0x42),
                              HexBytes("FFFEFF04 | 4E00 4F00 4E00 4500 | 42000000"), MonochromeBmp("80")});
  const KxPictureList list = Load(v46, record);
  ASSERT_EQ(2, list.GetCount());
  // 48 bytes is the red and green picture; the monochrome one that came second would be 66 - 14 =
  // 52.
  EXPECT_EQ(48u, GlobalSize(list.GetPictureHandle(CString(u"a.bmp"))));
  // "NONE" replaces the entry of "none" that had no picture.
  EXPECT_EQ(CString(u"a.bmp"), list.GetAt(0).name);
  // The replaced entry does not keep its place: "none" was read first, yet "NONE" stands after
  // a.bmp.
  EXPECT_EQ(CString(u"NONE"), list.GetAt(1).name);
}

TEST(PictureListRecord, EveryCutEndsInTheArchiveExceptionKeepingWhatWasRead) {
  const auto whole = RecordFrom47();
  // 4 bytes of count, 14 of name, 8 of quality and key colour, 4 of block size and 62 of bitmap
  // make 92. From a cut at 92 on, the first picture is whole and must stay.
  const std::size_t firstPictureEnd = 4 + NameA().size() + 8 + 4 + 0x3E;
  for (std::size_t keep = 1; keep < whole.size(); ++keep) {
    // Declared outside the throwing call, so that what was read before the exception can still be
    // counted; Load would lose it.
    KxPictureList list;
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep));
    EXPECT_THROW(LoadBytes(v47, cut, [&](CKxArchive& a) { list.ReadPictureList(a, {}); }), CArchiveException) << keep;
    EXPECT_EQ(keep >= firstPictureEnd ? 1 : 0, list.GetCount()) << keep;
  }
}

TEST(PictureListRecord, CountsAndSizesBeyondTheBytesEndInTheArchiveException) {
  // A count of 0x7FFFFFFF with nothing behind it, a block size of FFFFFFFF, and a block size of 63
  // with only 62 bytes left.
  const std::vector<std::uint8_t> cases[] = {
      HexBytes("FFFFFF7F"),
      Concat({HexBytes("01000000"), NameA(), HexBytes("FFFFFFFF"), RedGreenBmp()}),
      Concat({HexBytes("01000000"), NameA(), HexBytes("3F000000"), RedGreenBmp()}),
  };
  for (const auto& record : cases) {
    KxPictureList list;
    EXPECT_THROW(LoadBytes(v46, record, [&](CKxArchive& a) { list.ReadPictureList(a, {}); }), CArchiveException)
        << ToHex(record);
  }
  EXPECT_EQ(0, Load(v46, HexBytes("FFFFFFFF  # a negative count: none")).GetCount());
}

TEST(PictureListRecord, WithPicturesSwitchedOffTheCountIsZero) {
  const KxPictureList list = Load(v47, RecordFrom47());
  // The list still holds two pictures; the switch makes the writer put out a bare zero count,
  // which reads back as an empty list.
  const auto written = Store(v47, list, true);
  EXPECT_EQ("00 00 00 00", ToHex(written));
  EXPECT_EQ(0, Load(v47, written).GetCount());
}

}  // namespace
