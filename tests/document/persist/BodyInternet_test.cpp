// The internet body: an empty drawing byte for byte at 3.1, the gates at 3.0
// (no pen style or names) and 3.3 (layouts and the active layout's name),
// the names it carries but never applies, and its round trip.

#include <gtest/gtest.h>

#include "core/object/ObjectRef.h"
#include "document/layers/Layer.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "document/settings/SettingFields.h"
#include "tests/document/persist/BodyTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::Bytes;
using quarn::test::Concat;
using quarn::test::Form;
using quarn::test::HexBytes;
using quarn::test::LoadBody;
using quarn::test::RecordBytes;
using quarn::test::StoreBody;
using quarn::test::ToHex;

// Sets nothing but the version, so the document keeps what a new drawing starts with; the expected
// bytes below spell out those starting values.
KxObjectRef<CQUARNDataBase> EmptyDrawing(int major, int minor) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->SetNativeVersion(major, minor);
  return document;
}

// Runs from the version words to the colour index, the stretch that 3.0, 3.1 and 3.3 share apart
// from the version words themselves. The pen style and names that follow are added by the tests. A
// minor other than 0 or 1 gives the words of 3.3, so a test for a further version needs its own
// branch here.
Bytes Head(int minor) {
  return Concat({
      HexBytes(minor == 0   ? "03000000 00000000"
               : minor == 1 ? "03000000 01000000"
                            : "03000000 03000000"),
      HexBytes("FFFEFF15 5100610075007200 6E0065006C00 49006E00740065007200 6E0065007400"
               "46006F0072006D0061007400  # \"QaurnelInternetFormat\""),
      HexBytes("FFFEFF00 | 00000000         # body string, no pictures"),
      HexBytes("00000000 0000000000000000 | 0000000000000000 0000000000000000  # PtMode, PtSize, base x, y"),
      HexBytes(R"(
        0000000000000000 0000000000000000 0000000000000000 0000000000002440  # view centre, size
        0000000000000000 0000000000000000 0000000000000000 04000000          # target, draw mode
        0000000000000000 0000000000000000 0000000000000000 00000000          # rotations, edge mode
        0000000000000000 0000000000000000 0000000000000000                   # extents
        0000000000000000 0000000000000000 0000000000000000
      )"),
      HexBytes("00000000 000000000000F03F | 00000000 000000000000F03F  # grid, snap: x only"),
      HexBytes("0000000000000000 0000000000000000 0000000000002840 0000000000002240  # limits"),
      HexBytes("00000000 000000000000F03F | 0000  # ortho, line-type scale, colour index"),
  });
}

// The lights record is produced by the document's own serializer, so a comparison with these bytes
// checks where the lights stand and not how they are encoded. The minor has to match the
// document's version, because the lights record is written for it too.
Bytes Tail(CQUARNDataBase& document, int minor) {
  return Concat({
      HexBytes("00000000                    # progress total"),
      HexBytes("00000000 00000000 00000000 00000000 | 00000000  # four tables, the Model's entities"),
      RecordBytes(3, minor, &document, [&](CKxArchive& a) { CKxLights::Of(document).SerializeInternet(a); }),
  });
}

TEST(BodyInternet, EmptyDrawingAt31) {
  auto document = EmptyDrawing(3, 1);
  // Between head and tail, 3.1 puts the pen style FFFF and three strings. An empty string still
  // takes four bytes, the mark FFFEFF and the length 00, so a body with empty names differs from
  // one without names.
  const Bytes expected =
      Concat({Head(1), HexBytes("FFFF FFFEFF00 FFFEFF00 FFFEFF00  # pen style and names"), Tail(*document, 1)});
  EXPECT_EQ(ToHex(expected), ToHex(StoreBody(*document, Form::kInternet)));
}

TEST(BodyInternet, EmptyDrawingAt30HasNoPenStyleOrNames) {
  auto document = EmptyDrawing(3, 0);
  EXPECT_EQ(ToHex(Concat({Head(0), Tail(*document, 0)})), ToHex(StoreBody(*document, Form::kInternet)));
}

TEST(BodyInternet, EmptyDrawingAt33EndsWithLayoutsAndTheActiveName) {
  auto document = EmptyDrawing(3, 3);
  // The layout count is 0 although a name follows it: the Model layout is not counted in this
  // list, and its name is the one written when no other layout has been made active.
  const Bytes expected = Concat({Head(3), HexBytes("FFFF FFFEFF00 FFFEFF00 FFFEFF00"), Tail(*document, 3),
                                 HexBytes("00000000 | FFFEFF05 4D006F00640065006C00  # no layouts, \"Model\"")});
  EXPECT_EQ(ToHex(expected), ToHex(StoreBody(*document, Form::kInternet)));
}

// The contents leave traces that a read can be checked for: PtSize 2.5 differs from the 0 of a new
// drawing, layer L is added but not made active, and P1 is both added and active, which puts its
// name at the very end of a 3.3 body.
KxObjectRef<CQUARNDataBase> DrawingWithLayerAndLayout(int major, int minor) {
  auto document = EmptyDrawing(major, minor);
  document->GetLayers().Add(CString(u"L"));
  document->ChangeDescribedSetting(KxSettingNamed<u"PtSize">(), 2.5);
  CKxLayOut* paper = KxDrawingTables::Of(*document).GetLayouts().Add(u"P1");
  document->SetActiveLayOut(paper);
  return document;
}

// The minor is both the version written and the version the reader must report; layoutsKept tells
// whether a body of that version carries the layouts and the active layout's name.
struct InternetCase {
  const char* name;
  int minor;
  bool layoutsKept;
};

class BodyInternetVersions : public ::testing::TestWithParam<InternetCase> {};

TEST_P(BodyInternetVersions, ReadsBackWithTheDefaultsActive) {
  const InternetCase& c = GetParam();
  auto written = DrawingWithLayerAndLayout(3, c.minor);
  const Bytes first = StoreBody(*written, Form::kInternet);

  auto read = KxMakeObject<CQUARNDataBase>();
  // A leftover that has to vanish in each version, including 3.0 and 3.1, whose bodies carry no
  // layouts that could replace it.
  KxDrawingTables::Of(*read).GetLayouts().Add(u"OLD");
  EXPECT_EQ(0u, LoadBody(*read, first, Form::kInternet));
  EXPECT_EQ(c.minor, read->GetMinorVersion());
  EXPECT_EQ(2.5, KxDocumentSettings::Of(*read).GetValues().ptSize);
  // The stored names are not applied: "L" exists but "0" becomes active.
  EXPECT_NE(nullptr, read->GetLayers().FindName(u"L"));
  EXPECT_EQ(CString(u"0"), read->GetActiveLayerName());
  EXPECT_EQ(CString(u"STANDARD"), read->GetActiveTextStyleName());
  EXPECT_EQ(CString(u"STANDARD"), read->GetActiveDimStyleName());
  EXPECT_EQ(nullptr, KxDrawingTables::Of(*read).GetLayouts().FindName(u"OLD"));
  // A null active layout stands for the Model layout, which is what a body without layouts leaves
  // active.
  auto* active = dynamic_cast<CKxLayOut*>(read->GetActiveLayOut());
  if (c.layoutsKept) {
    ASSERT_NE(nullptr, active);
    EXPECT_EQ(CString(u"P1"), active->GetName());
  } else {
    EXPECT_EQ(nullptr, active);
    EXPECT_EQ(0, KxDrawingTables::Of(*read).GetLayouts().GetCount());
  }
}

INSTANTIATE_TEST_SUITE_P(Gates, BodyInternetVersions,
                         ::testing::Values(InternetCase{"V30", 0, false}, InternetCase{"V31", 1, false},
                                           InternetCase{"V33", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BodyInternet, AnUnknownActiveLayoutNameLeavesTheModelActive) {
  auto written = DrawingWithLayerAndLayout(3, 3);
  Bytes bytes = StoreBody(*written, Form::kInternet);
  // The body ends with the name "P1": make it "P2".
  ASSERT_EQ(std::uint8_t{'1'}, bytes[bytes.size() - 2]);
  // Names are stored with two bytes per character, low byte first, so P1 ends in 50 00 31 00 and
  // its digit is the second byte from the end. The layout's own record still says P1, so the
  // active name no longer matches it.
  bytes[bytes.size() - 2] = '2';
  auto read = KxMakeObject<CQUARNDataBase>();
  LoadBody(*read, bytes, Form::kInternet);
  // The layout itself still arrives; just the choice of the active one fails.
  EXPECT_EQ(1, KxDrawingTables::Of(*read).GetLayouts().GetCount());
  EXPECT_EQ(nullptr, read->GetActiveLayOut());
}

TEST(BodyInternet, ACutBodyEndsInTheArchiveException) {
  auto written = DrawingWithLayerAndLayout(3, 3);
  const Bytes bytes = StoreBody(*written, Form::kInternet);
  // The cuts fall after the major version word (4), in the middle of the picture count (8 version
  // bytes, 46 for the tag and 4 for the empty body string put it at 58 to 61), halfway through the
  // body, and before its very last byte.
  for (std::size_t cut : {std::size_t{4}, std::size_t{60}, bytes.size() / 2, bytes.size() - 1}) {
    // A new document for each cut keeps the remains of one broken read out of the next.
    auto read = KxMakeObject<CQUARNDataBase>();
    const Bytes cutBytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_TRUE(quarn::test::EndsInArchiveException([&] { LoadBody(*read, cutBytes, Form::kInternet); })) << cut;
  }
}

}  // namespace
