// The common figure record, byte for byte at each version gate, in its
// native and internet forms, both ways.

#include <gtest/gtest.h>

#include <cstring>

#include "core/archive/Archive.h"
#include "core/object/ObjectRef.h"
#include "core/xproperty/XPropertyList.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/core/figure/FigureTestHost.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveAt;
using quarn::test::ArchiveSetup;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// Adds only a constructor to CKxFigure, so the bytes in these tests come from the base's own
// SerializeNative and SerializeInternet with no override in the way.
class RecordFigure : public CKxFigure {
 public:
  RecordFigure() : CKxFigure(7, u"KXTEST") {}
};

// Every field away from its default, so that each shows in the bytes.
KxObjectRef<RecordFigure> MakeFigure() {
  auto figure = KxMakeObject<RecordFigure>();
  // 211 is 0x00D3 and shows as D300 in the bytes, low byte first. It has to be a weight the reader
  // accepts, since loading swaps an unknown one for 0xFFFF.
  figure->SetLineWeight(211);
  // This value, the pen width 0.5 and the thickness 3.0 are exact as floats too, so the read test
  // can compare with == even for the records that store floats.
  figure->SetLineTypeScale(2.0);
  figure->SetExtrusionValue({0.0, 0.0, -1.0});
  // Dotted is written as a plain visible word of 1, so this state cannot survive a round trip and
  // the read test expects normal.
  figure->SetHighLightState(kKxHighLightDotted);
  figure->SetURL(u"u");
  figure->SetToolTip(u"t");
  figure->SetLabel(u"l");
  figure->SetHandleText(u"A");
  figure->SetPenWidth(0.5);
  // Index 1 is written as the word 0100 in the older records and as the packed 010000C3 in the 5.1
  // one. Both load as 0xC3000001.
  figure->PenColor().SetColorIndex(1);
  figure->SetPenStyle(2);
  figure->SetThickness(3.0);
  figure->SetLayerNameText(u"L");
  return figure;
}

// Each row serves twice: its bytes are the expected output of a store and the input of a load, so
// one change to a row moves both tests.
struct NativeCase {
  int major;
  int minor;
  // Matters only below 4.6. The 4.4 row has it set and stores four-byte floats, the 4.6 row has it
  // set and still stores eight-byte doubles, and the rows up to 3.6 leave it clear and store
  // doubles.
  bool oldFloats;
  // Spaces and line breaks only group the fields; the text goes through HexBytes before it is
  // compared or loaded.
  const char* hex;
};

// Fields, one line each: line weight, line-type scale, extrusion, visible,
// URL, tool tip, label, handle, pen width, pen colour, pen style, thickness,
// layer name, extended properties (an empty list: count 0).
const NativeCase kNativeCases[] = {
    {2, 2, false,
     "000000000000E03F 0100 0200\n"
     "FFFEFF014C00\n"},
    {2, 5, false,
     "FFFEFF014100\n"
     "000000000000E03F 0100 0200\n"
     "FFFEFF014C00 00000000\n"},
    {3, 0, false,
     "FFFEFF017500 FFFEFF017400 FFFEFF016C00 FFFEFF014100\n"
     "000000000000E03F 0100 0200 0000000000000840\n"
     "FFFEFF014C00 00000000\n"},
    {3, 4, false,
     "0000000000000000 0000000000000000 000000000000F0BF\n"
     "FFFEFF017500 FFFEFF017400 FFFEFF016C00 FFFEFF014100\n"
     "000000000000E03F 0100 0200 0000000000000840\n"
     "FFFEFF014C00 00000000\n"},
    {3, 6, false,
     "D300 0000000000000040\n"
     "0000000000000000 0000000000000000 000000000000F0BF\n"
     "FFFEFF017500 FFFEFF017400 FFFEFF016C00 FFFEFF014100\n"
     "000000000000E03F 0100 0200 0000000000000840\n"
     "FFFEFF014C00 00000000\n"},
    // Old floats: every native-rule double is a float below 4.6.
    {4, 4, true,
     "D300 00000040\n"
     "00000000 00000000 000080BF 0100\n"
     "FFFEFF017500 FFFEFF017400 FFFEFF016C00 FFFEFF014100\n"
     "0000003F 0100 0200 00004040\n"
     "FFFEFF014C00 00000000\n"},
    {4, 6, true,
     "D300 0000000000000040\n"
     "0000000000000000 0000000000000000 000000000000F0BF 0100\n"
     "FFFEFF017500 FFFEFF017400 FFFEFF016C00 FFFEFF014100\n"
     "000000000000E03F 0100 0200 0000000000000840\n"
     "FFFEFF014C00 00000000\n"},
    // From 4.7 the colour is the packed value.
    {5, 1, false,
     "D300 0000000000000040\n"
     "0000000000000000 0000000000000000 000000000000F0BF 0100\n"
     "FFFEFF017500 FFFEFF017400 FFFEFF016C00 FFFEFF014100\n"
     "000000000000E03F 010000C3 0200 0000000000000840\n"
     "FFFEFF014C00 00000000\n"},
};

// Names the table row in a failure message, because one test loops over many versions: 4 and 6
// give "4.6".
std::string Version(int major, int minor) { return std::to_string(major) + "." + std::to_string(minor); }

TEST(FigureNativeRecord, WritesEachVersionByteForByte) {
  for (const NativeCase& c : kNativeCases) {
    // A new figure for each row, so nothing a store might leave behind can reach the next version.
    const auto figure = MakeFigure();
    const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                  [&](CKxArchive& archive) { figure->SerializeNative(archive); });
    // The table text is turned into bytes and back to hex, so both sides have the same spacing and
    // a mismatch prints as readable hex.
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex))) << Version(c.major, c.minor);
  }
}

// Read from a buffer that holds the whole record, and from one so small that
// every run of fixed-size fields is read value by value.
TEST(FigureNativeRecord, ReadsEachVersionBackWithAbsentFieldsAtTheirDefaults) {
  // An eight-byte double cannot fit whole in a five-byte buffer, so with that size the values have
  // to be pieced together across refills.
  for (const int bufferBytes : {4096, 5}) {
    for (const NativeCase& c : kNativeCases) {
      SCOPED_TRACE(Version(c.major, c.minor) + " buffer " + std::to_string(bufferBytes));
      const auto figure = KxMakeObject<RecordFigure>();
      ArchiveSetup setup = ArchiveAt(c.major, c.minor, c.oldFloats);
      setup.loadBufferBytes = bufferBytes;
      const auto left =
          LoadBytes(setup, HexBytes(c.hex), [&](CKxArchive& archive) { figure->SerializeNative(archive); });
      // LoadBytes returns the bytes left unread. Zero proves that the reader took the whole
      // record, including the trailing property count that no getter below would reveal.
      EXPECT_EQ(left, 0u);
      // The version is folded into one number, so 2.5 gives 25 and passes while 2.2 gives 22 and
      // fails. This holds as long as minor versions have one digit.
      const bool from25 = c.major * 10 + c.minor >= 25;
      const bool from30 = c.major >= 3;
      const bool from34 = c.major * 10 + c.minor >= 34;
      const bool from36 = c.major * 10 + c.minor >= 36;
      // Where the record has no such field, the expected value is the one a new figure starts
      // with: weight 0xFFFF, scale 1.0, extrusion z 1.0, empty strings, thickness 0.0.
      EXPECT_EQ(figure->GetLineWeight(), from36 ? 211 : 0xFFFF);
      EXPECT_EQ(figure->GetLineTypeScale(), from36 ? 2.0 : 1.0);
      EXPECT_EQ(figure->GetExtrusion().z, from34 ? -1.0 : 1.0);
      // A stored dotted highlight comes back as normal.
      EXPECT_EQ(figure->GetHighLight(), kKxHighLightNormal);
      EXPECT_EQ(figure->GetURL(), CString(from30 ? u"u" : u""));
      EXPECT_EQ(figure->GetToolTip(), CString(from30 ? u"t" : u""));
      EXPECT_EQ(figure->GetLabel(), CString(from30 ? u"l" : u""));
      EXPECT_EQ(figure->GetHandle(), CString(from25 ? u"A" : u""));
      EXPECT_EQ(figure->GetPenWidth(), 0.5);
      // One expectation covers both colour forms: the bare index and the packed value end as the
      // same colour value.
      EXPECT_EQ(figure->PenColor().GetColorValue(), 0xC3000001u);
      EXPECT_EQ(figure->GetPenStyle(), 2);
      EXPECT_EQ(figure->GetThickness(), from30 ? 3.0 : 0.0);
      EXPECT_EQ(figure->GetLayerName(), CString(u"L"));
    }
  }
}

// A handle is kept as its number only when that gives back its very text;
// any other text (a client's, an old file's) comes back as it went in, and
// so do the bits of an extrusion next to the default one.
TEST(FigureNativeRecord, HandleTextsAndExtrusionBitsComeBackExactly) {
  // "1F" survives as a number, and sixteen F digits are the largest 64-bit value. "0A" and "a"
  // would both come back as "A" if kept as numbers, and the seventeen-digit text is one past the
  // 64-bit range, so these must stay as text.
  const char16_t* const handles[] = {u"", u"A", u"1F", u"FFFFFFFFFFFFFFFF", u"0", u"0A", u"a", u"G1", u" 1F",
                                     u"10000000000000000",
                                     // low bytes that alone would be digits
                                     u"1\u0141", u"\u0131"};
  // Negative zero equals zero under ==, so a test for the default extrusion by value would take
  // the second and third entries for the first and lose their sign bits.
  const KxPoint3d extrusions[] = {{0.0, 0.0, 1.0}, {-0.0, 0.0, 1.0}, {0.0, -0.0, 1.0}, {0.0, 0.0, -1.0}};
  for (const char16_t* handle : handles) {
    for (const KxPoint3d& extrusion : extrusions) {
      SCOPED_TRACE(CString(handle).ToUtf8());
      const auto figure = KxMakeObject<RecordFigure>();
      figure->SetHandleText(handle);
      figure->SetExtrusionValue(extrusion);
      // Checked before anything is stored, so that a fault in the setter is not blamed on the
      // record.
      EXPECT_EQ(CString(handle), figure->GetHandle());
      const auto bytes = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { figure->SerializeNative(archive); });
      const auto read = KxMakeObject<RecordFigure>();
      // The target starts with a different handle and extrusion. A load that skipped either field
      // would leave "7" or (1, 0, 0) and be caught, which matters most for the entries equal to
      // the defaults.
      read->SetHandleText(u"7");
      read->SetExtrusionValue({1.0, 0.0, 0.0});
      EXPECT_EQ(0u, LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& archive) { read->SerializeNative(archive); }));
      EXPECT_EQ(CString(handle), read->GetHandle());
      // Compares the bits and not the values, since 0.0 == -0.0 would hide a lost sign.
      EXPECT_EQ(0, std::memcmp(&extrusion, &read->GetExtrusion(), sizeof extrusion));
      // Storing the loaded figure again must give the same bytes, so repeated load and save cycles
      // cannot drift.
      const auto again = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { read->SerializeNative(archive); });
      EXPECT_EQ(ToHex(bytes), ToHex(again));
    }
  }
}

// Rare strings read as empty replace what the figure held.
TEST(FigureNativeRecord, EmptyRareStringsReadOverHeldOnes) {
  const auto plain = KxMakeObject<RecordFigure>();
  const auto bytes = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { plain->SerializeNative(archive); });
  // This figure holds "u", "t", "l", "A" and an extrusion of z -1, so each field below passes only
  // if the load wrote over it.
  const auto figure = MakeFigure();
  EXPECT_EQ(0u, LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& archive) { figure->SerializeNative(archive); }));
  EXPECT_TRUE(figure->GetURL().IsEmpty());
  EXPECT_TRUE(figure->GetToolTip().IsEmpty());
  EXPECT_TRUE(figure->GetLabel().IsEmpty());
  EXPECT_TRUE(figure->GetHandle().IsEmpty());
  EXPECT_EQ(1.0, figure->GetExtrusion().z);
}

// 4.4 from the visible word on, with the line weight checked on the way in.
struct LoadedWordsCase {
  // Holds just the line weight word and a note. The test appends the other fields, so the line
  // break that ends the note must stay, or the bytes after it would belong to the note.
  const char* hex;
  WORD lineWeight;
};

TEST(FigureNativeRecord, LoadsVisibilityAndValidatesTheLineWeight) {
  // All that follows the visible word: the strings, then pen width, colour, style and thickness as
  // zeros, the layer name and an empty property list.
  constexpr const char* kRest =
      "00 00 00 00 # URL, tool tip, label and handle: empty, in the tagless 8-bit form\n"
      "0000000000000000 0000 0000 0000000000000000 FFFEFF013000 00000000\n";
  const LoadedWordsCase cases[] = {
      {"1100 # 17 is no weight\n", 0xFFFF},
      {"D300 # 211 is\n", 211},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hex);
    // 5 is neither of the two words a store writes here. It must load as invisible, which shows
    // that only 1 means visible and not just any nonzero word.
    for (const WORD visible : {WORD{0}, WORD{1}, WORD{5}}) {
      const auto figure = KxMakeObject<RecordFigure>();
      const std::string visibleHex = visible == 1 ? "0100" : visible == 0 ? "0000" : "0500";
      // Joins the weight, a scale of 2.0, the default extrusion, the visible word and the rest.
      // The doubles take eight bytes although the version is 4.4, because ArchiveAt is called
      // below without the old-floats argument.
      const std::string hex = std::string(c.hex) +
                              "0000000000000040 | 0000000000000000 0000000000000000 000000000000F03F |" + visibleHex +
                              " | " + kRest;
      const auto bytes = HexBytes(hex);
      LoadBytes(ArchiveAt(4, 4), bytes, [&](CKxArchive& archive) { figure->SerializeNative(archive); });
      EXPECT_EQ(figure->GetLineWeight(), c.lineWeight);
      EXPECT_EQ(figure->GetHighLight(), visible == 1 ? kKxHighLightNormal : kKxHighLightInvisible) << visible;
    }
  }
}

TEST(FigureNativeRecord, InvisibleFigureStaysInvisibleAndA43FileKeepsTheState) {
  const auto figure = MakeFigure();
  figure->SetHighLightState(kKxHighLightInvisible);
  const auto image44 = StoreBytes(ArchiveAt(4, 4), [&](CKxArchive& archive) { figure->SerializeNative(archive); });
  const auto back44 = KxMakeObject<RecordFigure>();
  LoadBytes(ArchiveAt(4, 4), image44, [&](CKxArchive& archive) { back44->SerializeNative(archive); });
  EXPECT_EQ(back44->GetHighLight(), kKxHighLightInvisible);

  const auto image43 = StoreBytes(ArchiveAt(4, 3), [&](CKxArchive& archive) { figure->SerializeNative(archive); });
  // The visible word first appears at 4.4 and is the sole difference between the two images, hence
  // exactly two bytes.
  EXPECT_EQ(image43.size() + 2, image44.size());
  const auto back43 = KxMakeObject<RecordFigure>();
  LoadBytes(ArchiveAt(4, 3), image43, [&](CKxArchive& archive) { back43->SerializeNative(archive); });
  // With no visible word in the record the load leaves the highlight alone, so the new figure
  // keeps the normal state it started with and the invisibility is lost.
  EXPECT_EQ(back43->GetHighLight(), kKxHighLightNormal);
}

TEST(FigureNativeRecord, ACutRecordEndsInTheArchiveError) {
  const auto figure = MakeFigure();
  auto bytes = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { figure->SerializeNative(archive); });
  // Guards the loop below, since pop_back on an empty vector is undefined.
  ASSERT_GT(bytes.size(), 3u);
  // The record ends in a four-byte property count, so removing three bytes cuts inside that last
  // field, after the others have been read.
  for (int cut = 0; cut < 3; ++cut) bytes.pop_back();
  const auto back = KxMakeObject<RecordFigure>();
  EXPECT_ANY_THROW(LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& archive) { back->SerializeNative(archive); }));
}

// A record cut inside a run of fixed-size fields keeps the fields before the
// cut and raises the archive's end-of-file error.
struct CutCase {
  std::size_t keep;  // bytes of the 5.1 record of MakeFigure left
  // This and the fields below are what the figure must hold after the failed load: the stored
  // value if the field was complete before the cut, its starting value otherwise.
  WORD lineWeight;
  double lineTypeScale;
  double extrusionZ;
  WORD highLight;
  double penWidth;
  DWORD colour;
  WORD penStyle;
};

TEST(FigureNativeRecord, ACutInsideARunKeepsTheFieldsBeforeIt) {
  // Line weight 0-2, scale -10, extrusion -34, visible -36, strings -60, pen
  // width -68, colour -72, pen style -74, thickness -82.
  constexpr DWORD kByLayer = 0xC3000000;
  // Each row cuts in the middle of a field. With 20 bytes, the weight (to 2) and the scale (to 10)
  // are whole but the extrusion runs to 34, so z stays 1.0. With 35, only half the visible word is
  // there, so the highlight stays invisible.
  const CutCase cases[] = {
      {1, 0xFFFF, 1.0, 1.0, kKxHighLightInvisible, 0.0, kByLayer, CKxFigure::kDefaultPenStyle},
      {6, 211, 1.0, 1.0, kKxHighLightInvisible, 0.0, kByLayer, CKxFigure::kDefaultPenStyle},
      {20, 211, 2.0, 1.0, kKxHighLightInvisible, 0.0, kByLayer, CKxFigure::kDefaultPenStyle},
      {35, 211, 2.0, -1.0, kKxHighLightInvisible, 0.0, kByLayer, CKxFigure::kDefaultPenStyle},
      {64, 211, 2.0, -1.0, kKxHighLightNormal, 0.0, kByLayer, CKxFigure::kDefaultPenStyle},
      {70, 211, 2.0, -1.0, kKxHighLightNormal, 0.5, kByLayer, CKxFigure::kDefaultPenStyle},
      {73, 211, 2.0, -1.0, kKxHighLightNormal, 0.5, 0xC3000001, CKxFigure::kDefaultPenStyle},
      {78, 211, 2.0, -1.0, kKxHighLightNormal, 0.5, 0xC3000001, 2},
  };
  const auto bytes = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { MakeFigure()->SerializeNative(archive); });
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.keep);
    // Keeps the end iterator below inside the vector and makes sure that the row really shortens
    // the record.
    ASSERT_LT(c.keep, bytes.size());
    const auto back = KxMakeObject<RecordFigure>();
    // A new figure is already normal, which is also what the stored word gives. Starting invisible
    // lets the rows tell a visible word that was read from one that was not.
    back->SetHighLightState(kKxHighLightInvisible);
    // If the load throws nothing, this stays none and the comparison with endOfFile fails.
    int cause = CArchiveException::none;
    try {
      // The braces build a byte vector from the first keep bytes only.
      LoadBytes(ArchiveAt(5, 1), {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.keep)},
                [&](CKxArchive& archive) { back->SerializeNative(archive); });
    } catch (const CArchiveException& e) {
      cause = e.m_cause;
    }
    EXPECT_EQ(cause, CArchiveException::endOfFile);
    EXPECT_EQ(back->GetLineWeight(), c.lineWeight);
    EXPECT_EQ(back->GetLineTypeScale(), c.lineTypeScale);
    EXPECT_EQ(back->GetExtrusion().z, c.extrusionZ);
    EXPECT_EQ(back->GetHighLight(), c.highLight);
    EXPECT_EQ(back->GetPenWidth(), c.penWidth);
    EXPECT_EQ(back->GetPenColorValue(), c.colour);
    EXPECT_EQ(back->GetPenStyle(), c.penStyle);
    // Thickness ends at byte 82 and the longest cut keeps 78, so it is 0.0 in every row.
    EXPECT_EQ(back->GetThickness(), 0.0);
  }
}

TEST(FigureNativeRecord, LoadingGivesTheFigureAndItsPropertiesTheArchivesDocument) {
  // Declared before the figures, so it is destroyed after them and the pointer they hold stays
  // valid for their whole life.
  CQUARNDataBase document;
  const auto figure = MakeFigure();
  const auto bytes = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { figure->SerializeNative(archive); });
  const auto back = KxMakeObject<RecordFigure>();
  ArchiveSetup setup = ArchiveAt(5, 1);
  setup.document = &document;
  LoadBytes(setup, bytes, [&](CKxArchive& archive) { back->SerializeNative(archive); });
  EXPECT_EQ(back->GetDocument(), &document);
  // The property list keeps a document pointer of its own, so setting the figure's alone would not
  // be enough.
  EXPECT_EQ(back->GetXProperties().GetDocument(), &document);
}

// ---- internet record ----

struct InternetCase {
  // Has no old-floats flag: the rows store pen width and thickness as four-byte floats with the
  // flag left off, where the native 3.4 row stores doubles.
  int major;
  int minor;
  const char* hex;
};

// Fields: extrusion (raw doubles), handle, URL, tool tip, pen width (a float
// below 4.6), colour index, pen style, thickness, layer name.
const InternetCase kInternetCases[] = {
    {3, 2,
     "FFFEFF017500 FFFEFF017400\n"
     "0000003F 0100 0200 00004040 FFFEFF014C00\n"},
    {3, 3,
     "FFFEFF014100 FFFEFF017500 FFFEFF017400\n"
     "0000003F 0100 0200 00004040 FFFEFF014C00\n"},
    {3, 4,
     "0000000000000000 0000000000000000 000000000000F0BF\n"
     "FFFEFF014100 FFFEFF017500 FFFEFF017400\n"
     "0000003F 0100 0200 00004040 FFFEFF014C00\n"},
};

TEST(FigureInternetRecord, WritesEachVersionByteForByte) {
  for (const InternetCase& c : kInternetCases) {
    const auto figure = MakeFigure();
    const auto bytes =
        StoreBytes(ArchiveAt(c.major, c.minor), [&](CKxArchive& archive) { figure->SerializeInternet(archive); });
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex))) << Version(c.major, c.minor);
  }
}

TEST(FigureInternetRecord, ReadsEachVersionBack) {
  for (const InternetCase& c : kInternetCases) {
    SCOPED_TRACE(Version(c.major, c.minor));
    const auto figure = KxMakeObject<RecordFigure>();
    const auto left = LoadBytes(ArchiveAt(c.major, c.minor), HexBytes(c.hex),
                                [&](CKxArchive& archive) { figure->SerializeInternet(archive); });
    EXPECT_EQ(left, 0u);
    // All rows are of major version 3, so the minor number alone decides. A row of another major
    // version would need the fuller test used for the native record.
    const bool from34 = c.minor >= 4;
    const bool from33 = c.minor >= 3;
    EXPECT_EQ(figure->GetExtrusion().z, from34 ? -1.0 : 1.0);
    EXPECT_EQ(figure->GetHandle(), CString(from33 ? u"A" : u""));
    EXPECT_EQ(figure->GetURL(), CString(u"u"));
    EXPECT_EQ(figure->GetToolTip(), CString(u"t"));
    EXPECT_EQ(figure->GetPenWidth(), 0.5);
    EXPECT_EQ(figure->PenColor().GetColorValue(), 0xC3000001u);
    EXPECT_EQ(figure->GetPenStyle(), 2);
    EXPECT_EQ(figure->GetThickness(), 3.0);
    EXPECT_EQ(figure->GetLayerName(), CString(u"L"));
    // Not part of the internet record.
    EXPECT_EQ(figure->GetLabel(), CString(u""));
    // MakeFigure sets 211, but the internet bytes carry no weight, so the loaded figure keeps its
    // starting value.
    EXPECT_EQ(figure->GetLineWeight(), 0xFFFF);
  }
}

// ---- progress ----

TEST(FigureRecordProgress, EachRecordReportsThenCountsItself) {
  CQUARNDataBase document;
  quarn::test::TestControl control;
  document.control = &control;
  // Two records expected: the first reports as the first, the second as the
  // last; the records between strides would be silent.
  document.expectedObjects = 2;
  const auto figure = MakeFigure();
  ArchiveSetup setup = ArchiveAt(5, 1);
  setup.document = &document;
  // Both record kinds advance the same counter in one archive, so it ends at 2.
  StoreBytes(setup, [&](CKxArchive& archive) {
    figure->SerializeNative(archive);
    figure->SerializeInternet(archive);
    EXPECT_EQ(archive.GetProgressCounter(), 2);
  });
  // A record reports before it counts itself: 0 of 2 gives 0.0, then 1 of 2 gives 0.5. Counting
  // first would give 0.5 and 1.0.
  EXPECT_EQ(document.progress, (std::vector<double>{0.0, 0.5}));
}

}  // namespace
