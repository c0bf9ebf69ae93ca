/*
 * The archive's version decides how values are laid out, and these tests fix that layout byte by
 * byte. Most of them write through a memory archive, compare the bytes with hex text, then read
 * them back under the same setup, because a reader must be given the writer's version and
 * switches. The rest cover version comparison, the code page taken from a header, errors on
 * cut-off data, string length escapes and the sharing of equal names.
 */
#include "core/archive/Archive.h"

#include <gtest/gtest.h>

#include <climits>

#include <cmath>
#include <limits>
#include <vector>

#include "core/archive/ArchiveValues.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// These are the values that hold until a caller sets others. A loader that forgets to set the
// file's version would read the data as 5.1.
TEST(KxArchive, StartsAtVersion51WithCodePage80AndWideStrings) {
  CMemFile file;
  CKxArchive archive(&file, CArchive::store);
  EXPECT_EQ(5, archive.GetMajorVersion());
  EXPECT_EQ(1, archive.GetMinorVersion());
  EXPECT_EQ(80u, archive.GetCodePage());
  EXPECT_TRUE(archive.IsWideStrings());
  EXPECT_FALSE(archive.IsOldFloats());
  EXPECT_EQ(0, archive.GetSaveMode());
  EXPECT_EQ(nullptr, archive.GetDocument());
  EXPECT_EQ(0, archive.GetProgressCounter());
}

// The result is -1, 0 or 1 as the archive's version is below, equal to or above the other one.
struct VersionCase {
  int major, minor;  // the archive's
  int otherMajor, otherMinor;
  int result;
};

// The minor number counts only when the majors are equal, so 5.0 is above 4.10. The extreme values
// demand real comparisons: subtracting INT_MAX from INT_MIN would overflow.
TEST(KxArchive, CompareVersionComparesMajorFirst) {
  for (const VersionCase& c : {
           VersionCase{5, 1, 5, 1, 0},
           VersionCase{5, 0, 4, 10, 1},
           VersionCase{4, 6, 4, 7, -1},
           VersionCase{4, 6, 4, 5, 1},
           VersionCase{3, 9, 4, 0, -1},
           // whatever a damaged header sets
           VersionCase{5, -1, 5, 0, -1},
           VersionCase{0, INT_MIN, 0, INT_MAX, -1},
           VersionCase{INT_MIN, INT_MAX, INT_MIN + 1, INT_MIN, -1},
           VersionCase{INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0},
           VersionCase{INT_MAX, INT_MIN, INT_MIN, INT_MAX, 1},
       }) {
    CMemFile file;
    CKxArchive archive(&file, CArchive::store);
    archive.SetVersion(c.major, c.minor);
    EXPECT_EQ(c.result, archive.CompareVersion(c.otherMajor, c.otherMinor))
        << c.major << "." << c.minor << " vs " << c.otherMajor << "." << c.otherMinor;
    // IsAtLeast must agree with CompareVersion for every pair, including the damaged ones.
    EXPECT_EQ(c.result >= 0, archive.IsAtLeast(c.otherMajor, c.otherMinor));
    EXPECT_EQ(c.major, archive.GetMajorVersion());
    EXPECT_EQ(c.minor, archive.GetMinorVersion());
  }
}

// The expected code page is the numeric value of the header's 15th character, or 80 when the
// header gives none.
struct HeaderCase {
  int major, minor;
  const char* header;
  DWORD codePage;
};

TEST(KxArchive, CodePageComesFromThe15thHeaderCharacterFrom40) {
  for (const HeaderCase& c : {
           HeaderCase{4, 0, "QUARNEL DRAWINS", 'S'},
           HeaderCase{5, 1, "QUARNEL DRAWINA", 'A'},
           HeaderCase{5, 1, "QUARNEL DRAWIN", 80},  // 14 characters
           HeaderCase{3, 9, "QUARNEL DRAWINS", 80},
           HeaderCase{5, 1, "", 80},
       }) {
    CMemFile file;
    CKxArchive archive(&file, CArchive::store);
    archive.SetVersion(c.major, c.minor);
    // Starting from 1, a value that no case expects, shows that the header call itself goes back
    // to 80 for a short header or a version below 4.0, and does not just leave the old value.
    archive.SetCodePage(1);
    archive.SetCodePageFromHeader(CString(c.header));
    EXPECT_EQ(c.codePage, archive.GetCodePage()) << c.header << " at " << c.major << "." << c.minor;
  }
}

// The plain forms shrink by version alone; the native forms also need the old floats switch.
enum class Encoding { PlainDouble, NativeDouble, PlainPoint, NativePoint };

struct ValueCase {
  int major, minor;
  bool oldFloats;
  Encoding encoding;
  const char* bytes;
};

// The value is 1.5 in each width, low byte first: the float 0x3FC00000 is stored as 00 00 C0 3F.
constexpr char kFloat[] = "0000C03F";
constexpr char kDouble[] = "000000000000F83F";
// A point is its x, y and z in that order with nothing between them: 12 bytes as floats, 24 as
// doubles.
constexpr char kFloatPoint[] = "0000C03F 000000C0 0000803E";
constexpr char kDoublePoint[] = "000000000000F83F 00000000000000C0 000000000000D03F";

// All three coordinates are exact in single precision, so a round trip through floats can be
// compared with plain equality.
const KxPoint3d kPoint{1.5, -2.0, 0.25};

void WriteValue(Encoding encoding, CKxArchive& archive) {
  switch (encoding) {
    case Encoding::PlainDouble:
      WriteDoubleVersioned(1.5, archive);
      break;
    case Encoding::NativeDouble:
      WriteDoubleVersioned2(1.5, archive);
      break;
    case Encoding::PlainPoint:
      WritePoint3dToArchive(kPoint, archive);
      break;
    case Encoding::NativePoint:
      WritePoint3dVersioned(kPoint, archive);
      break;
  }
}

// A single double is read into x, leaving y and z as they were made. The native point is read by
// ReadPoint2dVersioned, which despite its name fills z too and is the counterpart of
// WritePoint3dVersioned.
KxPoint3d ReadValue(Encoding encoding, CKxArchive& archive) {
  KxPoint3d point;
  switch (encoding) {
    case Encoding::PlainDouble:
      ReadDoubleVersioned(point.x, archive);
      break;
    case Encoding::NativeDouble:
      ReadDoubleVersioned2(point.x, archive);
      break;
    case Encoding::PlainPoint:
      ReadPoint3dFromArchive(point, archive);
      break;
    case Encoding::NativePoint:
      ReadPoint2dVersioned(point, archive);
      break;
  }
  return point;
}

// Below 4.6 the plain forms are floats, and the native forms are floats only with old floats set.
// At 4.5 without the switch, 1.5 therefore takes 4 bytes in the plain form and 8 in the native
// one.
TEST(KxArchive, VersionedDoublesAndPointsChooseTheirWidth) {
  for (const ValueCase& c : {
           // 4.5 without old floats: only the plain rule shrinks.
           ValueCase{4, 5, false, Encoding::PlainDouble, kFloat},
           ValueCase{4, 5, false, Encoding::NativeDouble, kDouble},
           ValueCase{4, 5, false, Encoding::PlainPoint, kFloatPoint},
           ValueCase{4, 5, false, Encoding::NativePoint, kDoublePoint},
           // 4.5 with old floats: both rules shrink.
           ValueCase{4, 5, true, Encoding::PlainDouble, kFloat},
           ValueCase{4, 5, true, Encoding::NativeDouble, kFloat},
           ValueCase{4, 5, true, Encoding::PlainPoint, kFloatPoint},
           ValueCase{4, 5, true, Encoding::NativePoint, kFloatPoint},
           // From 4.6 everything is a double, whatever the switch.
           ValueCase{4, 6, true, Encoding::PlainDouble, kDouble},
           ValueCase{4, 6, true, Encoding::NativeDouble, kDouble},
           ValueCase{4, 6, true, Encoding::PlainPoint, kDoublePoint},
           ValueCase{4, 6, true, Encoding::NativePoint, kDoublePoint},
           ValueCase{3, 4, false, Encoding::NativePoint, kDoublePoint},
       }) {
    const ArchiveSetup setup{c.major, c.minor, c.oldFloats};
    const auto bytes = StoreBytes(setup, [&](CKxArchive& a) { WriteValue(c.encoding, a); });
    const auto label = std::to_string(c.major) + "." + std::to_string(c.minor) + (c.oldFloats ? " old floats " : " ") +
                       std::to_string(static_cast<int>(c.encoding));
    // Expected bytes also go through HexBytes and ToHex, so the spacing used in the constants does
    // not matter.
    EXPECT_EQ(ToHex(HexBytes(c.bytes)), ToHex(bytes)) << label;

    KxPoint3d point;
    // Zero bytes left over shows that the reader takes exactly the width the writer produced; a
    // mismatch would shift every value that follows.
    EXPECT_EQ(0u, LoadBytes(setup, HexBytes(c.bytes), [&](CKxArchive& a) { point = ReadValue(c.encoding, a); }))
        << label;
    EXPECT_EQ(1.5, point.x) << label;
    // The double encodings fill only x, so y and z are checked for points alone.
    if (c.encoding == Encoding::PlainPoint || c.encoding == Encoding::NativePoint) {
      EXPECT_EQ(-2.0, point.y) << label;
      EXPECT_EQ(0.25, point.z) << label;
    }
  }
}

// Storing as float loses data without an error: 0.1 comes back as 0.1f, and 1e300, beyond the
// float range, comes back as infinity with its sign kept.
TEST(KxArchive, FloatsRoundToSinglePrecision) {
  const ArchiveSetup old{4, 5};
  double back = 0;
  const auto bytes = StoreBytes(old, [](CKxArchive& a) {
    WriteDoubleVersioned(0.1, a);
    WriteDoubleVersioned(1e300, a);
    WriteDoubleVersioned(-1e300, a);
  });
  // Three values of 4 bytes each, so even the ones out of range keep their normal width.
  ASSERT_EQ(12u, bytes.size());
  LoadBytes(old, bytes, [&](CKxArchive& a) {
    ReadDoubleVersioned(back, a);
    EXPECT_EQ(static_cast<double>(0.1f), back);
    ReadDoubleVersioned(back, a);
    EXPECT_EQ(std::numeric_limits<double>::infinity(), back);
    ReadDoubleVersioned(back, a);
    EXPECT_EQ(-std::numeric_limits<double>::infinity(), back);
  });
}

// The array is written bare, so the reader must know the count from elsewhere. Two points are 2 x
// 3 x 4 = 24 bytes at 4.5 and 2 x 3 x 8 = 48 at 4.6.
TEST(KxArchive, PointArraysStoreNoCount) {
  const KxPoint3d points[2] = {{1.5, -2.0, 0.25}, {0, 0, 1.5}};
  const char* kOld = "0000C03F 000000C0 0000803E | 00000000 00000000 0000C03F";
  EXPECT_EQ(ToHex(HexBytes(kOld)),
            ToHex(StoreBytes({4, 5}, [&](CKxArchive& a) { WritePoint3dOldToArchive(points, 2, a); })));
  EXPECT_EQ(48u, StoreBytes({4, 6}, [&](CKxArchive& a) { WritePoint3dOldToArchive(points, 2, a); }).size());

  KxPoint3d back[2];
  EXPECT_EQ(0u, LoadBytes({4, 5}, HexBytes(kOld), [&](CKxArchive& a) { ReadPoint3dOldFromArchive(back, 2, a); }));
  EXPECT_EQ(1.5, back[1].z);
  // Three points asked of a record holding two: nothing is read.
  EXPECT_THROW(LoadBytes({4, 5}, HexBytes(kOld), [&](CKxArchive& a) { ReadPoint3dOldFromArchive(back, 3, a); }),
               CArchiveException);
}

// One byte is too short even for the smallest value here, a WORD. Each reader has to throw with
// the endOfFile cause and not return a half-filled value.
TEST(KxArchive, CutOffValuesRaiseEndOfFile) {
  for (const auto& read : std::vector<std::function<void(CKxArchive&)>>{
           [](CKxArchive& a) {
             WORD v;
             ReadU16FromArchive(v, a);
           },
           [](CKxArchive& a) {
             DWORD v;
             ReadU32FromArchive(v, a);
           },
           [](CKxArchive& a) {
             double v;
             ReadDoubleVersioned2(v, a);
           },
           [](CKxArchive& a) {
             KxPoint3d p;
             ReadPoint2dVersioned(p, a);
           },
       }) {
    try {
      LoadBytes({}, HexBytes("01"), read);
      // Reached only if the reader returned normally, which would otherwise let the test pass
      // without an exception.
      ADD_FAILURE() << "a cut-off value was read";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(CArchiveException::endOfFile, e.m_cause);
    }
  }
}

struct StringCase {
  int length;
  const char* prefix;
};

// FF FE FF marks wide text. A length up to 254 then fits in one byte; 255 writes FF and a WORD;
// from 0xFFFE on, FF and FFFF are followed by a DWORD. The values 255 and 0xFFFE need the longer
// form because shorter ones would be taken for an escape or a marker.
TEST(KxArchive, StringLengthsGrowBehindEscapes) {
  for (const StringCase& c : {
           StringCase{0, "FF FEFF 00"},
           StringCase{254, "FF FEFF FE"},
           StringCase{255, "FF FEFF FF FF00"},
           StringCase{0xFFFE, "FF FEFF FF FFFF FEFF0000"},
       }) {
    const CString text(u'x', c.length);
    const auto bytes = StoreBytes({}, [&](CKxArchive& a) { WriteCStringToArchive(text, a); });
    const auto prefix = HexBytes(c.prefix);
    // Wide characters take two bytes each, so 255 of them give a prefix of 6 bytes and 510 of
    // text.
    ASSERT_EQ(prefix.size() + 2u * static_cast<unsigned>(c.length), bytes.size()) << c.length;
    EXPECT_EQ(ToHex(prefix), ToHex(std::span(bytes).first(prefix.size()))) << c.length;
    CString back;
    LoadBytes({}, bytes, [&](CKxArchive& a) { ReadCStringFromArchive(back, a); });
    EXPECT_EQ(text, back);
  }
}

// Names read by either road, whatever their form and wherever the buffer
// ends, are the texts written, and one archive gives equal names one text.
TEST(KxArchive, SharedNamesAreTheTextsReadAndEqualOnesShareOneText) {
  // The set covers likely mix-ups: names differing only in their last character or only in length,
  // one long enough to need the WORD length, and one whose low bytes alone would spell A1.
  const CString texts[] = {CString(),         CString(u"L"),     CString(u"LAYER1"),       CString(u"LAYER2"),
                           CString(u'n', 16), CString(u'n', 17), CString(u"\u0141\u4131"), CString(u'w', 300)};
  const auto bytes = StoreBytes({}, [&](CKxArchive& a) {
    // The first round brings in each text for the first time; the second repeats them all, so each
    // must find its earlier copy.
    for (int round = 0; round < 2; ++round) {
      for (const CString& text : texts) WriteCStringToArchive(text, a);
    }
  });
  // These two go in front in the eight-bit form, a length byte and one byte per character, so both
  // string forms pass through the same archive.
  std::vector<std::uint8_t> withEightBit = HexBytes("05 57414C4C53 05 57414C4C53");  // "WALLS" twice
  withEightBit.insert(withEightBit.end(), bytes.begin(), bytes.end());
  for (const bool drawingNames : {false, true}) {
    // LAYER1 takes 4 + 12 = 16 bytes as a record, so a buffer of 7 cannot hold it whole and its
    // text has to be pieced together across refills.
    for (const int buffer : {4096, 16, 7}) {
      SCOPED_TRACE(testing::Message() << drawingNames << " " << buffer);
      ArchiveSetup setup;
      setup.loadBufferBytes = buffer;
      const ULONGLONG left = LoadBytes(setup, withEightBit, [&](CKxArchive& a) {
        const auto read = [&] { return drawingNames ? a.ReadSharedDrawingName() : a.ReadSharedName(); };
        const KxSharedName walls = read();
        EXPECT_EQ(CString(u"WALLS"), walls.Get());
        EXPECT_TRUE(read().SharesTextWith(walls));
        std::vector<KxSharedName> first;
        for (const CString& text : texts) {
          first.push_back(read());
          EXPECT_EQ(text, first.back().Get());
        }
        for (std::size_t i = 0; i < std::size(texts); ++i) {
          const KxSharedName again = read();
          EXPECT_TRUE(again.SharesTextWith(first[i])) << i;
          // Neighbouring texts differ and must not share. Index 1 is left out, since its neighbour
          // is the empty text.
          if (i > 1) {
            EXPECT_FALSE(again.SharesTextWith(first[i - 1])) << i;
          }
        }
      });
      // Nothing may be left over: a name taken from the shared store still has to consume all its
      // bytes.
      EXPECT_EQ(0u, left);
    }
  }
}

// 03 is the length, and the byte E9 becomes U+00E9 through the code page, so each byte gives one
// character here.
TEST(KxArchive, EightBitStringsReadThroughTheAnsiCodePage) {
  CString text;
  LoadBytes({}, HexBytes("03 43 E9 21"), [&](CKxArchive& a) { ReadCStringFromArchive(text, a); });
  EXPECT_EQ(CString(u"C\u00E9!"), text);
}

TEST(KxArchive, WithoutDocumentDrawingStringsAreWrittenUnchanged) {
  // The fields are set by position: version 5.1, no old floats, no wide strings, and the document
  // stays null.
  const ArchiveSetup codePageStrings{5, 1, false, false};
  const auto bytes = StoreBytes(codePageStrings, [](CKxArchive& a) { a.WriteString(u"\u0416"); });
  // Even with wide strings off, the text keeps its wide form: the marker, a length of 1, then
  // 0x0416 with its low byte first.
  EXPECT_EQ("FF FE FF 01 16 04", ToHex(bytes));
}

// Counting must not depend on a document being set; each call simply adds one.
TEST(KxArchive, FigureRecordsAreCountedWithoutDocument) {
  CMemFile file;
  CKxArchive archive(&file, CArchive::store);
  archive.CountFigureRecord();
  archive.CountFigureRecord();
  EXPECT_EQ(2, archive.GetProgressCounter());
}

}  // namespace
