// The native body of an empty drawing byte for byte at the gates that change
// its layout: 3.5 (tag and preview, u32 handle counter), 4.4 (8-bit body,
// line types at the very end) against 4.5 (wide strings, line types and
// block directory after the progress total, the counter twice), and 5.1 (no
// u16 after the palette, extents, hatch patterns, packed colour).

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/object/ObjectRef.h"
#include "document/layouts/LayOut.h"
#include "tests/document/persist/BodyTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::Bytes;
using quarn::test::Concat;
using quarn::test::HexBytes;
using quarn::test::RecordBytes;
using quarn::test::StoreBody;
using quarn::test::ToHex;

// Stored as a u16 with its low byte first, so 29 appears as 1D00 in the expected bodies.
constexpr WORD kCodePage = 29;

// A new document with nothing in its tables, its code page set.
KxObjectRef<CQUARNDataBase> EmptyDrawing(int major, int minor) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->SetNativeVersion(major, minor);
  KxDocumentCodePage::Of(*document).SetId(kCodePage);
  // The expected bodies give a count of 0 for hatch patterns and line types, so both tables have
  // to be emptied before the save.
  document->FreeHatchPatterns();
  document->FreeLineTypeTable();
  return document;
}

// Low byte first, as the body stores a u32: 204 becomes CC000000. The buffer holds the eight
// digits and the terminator.
std::string U32Hex(DWORD value) {
  char text[9];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF,
                (value >> 24) & 0xFF);
  return text;
}

// Default materials: scale 1, no file, transparency 1; the default palette.
Bytes DefaultMaterialsAndPalette(bool trailingWord) {
  // The literal count has to agree with kKxMaterialCount, which drives the loop. Each record takes
  // 20 bytes: 8 for the scale, 4 for the empty name and 8 for the transparency.
  Bytes bytes = HexBytes("FF000000  # 255 records");
  for (int i = 0; i < kKxMaterialCount; ++i) {
    const Bytes record = HexBytes("000000000000F03F FFFEFF00 000000000000F03F");
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  const Bytes palette = quarn::test::PaletteBytes(KxDefaultPaletteEntries());
  bytes.insert(bytes.end(), palette.begin(), palette.end());
  // The comma joins two pushes under one condition, so either both zero bytes are added or
  // neither. The 4.4 and 4.5 bodies have this word, the 5.1 body does not.
  if (trailingWord) bytes.push_back(0), bytes.push_back(0);
  return bytes;
}

// Point mode to progress total of a new drawing whose version carries a
// base-point z and, from 4.5, the snap angle, style, iso plane and base.
Bytes NewDrawingAids(bool withSnapDetails, const char* colour) {
  // Shared by 4.4, 4.5 and 5.1, with the parameters covering where they differ. The snap details
  // add 28 bytes (8 + 2 + 2 + 16), and the empty Bytes adds none. The colour comes as hex text
  // because its width changes too: two bytes at 4.4 and 4.5, four at 5.1. Remarks after # are not
  // bytes, so one can travel along with the argument.
  return Concat({
      HexBytes("00000000 | 0000000000000000      # PtMode, PtSize"),
      HexBytes("0000000000000000 0000000000000000 0000000000000000  # base point x, y, z"),
      HexBytes(R"(
        0000000000000000 0000000000000000 0000000000000000   # view centre
        0000000000002440                                     # view size 10
        0000000000000000 0000000000000000 0000000000000000   # target
        04000000                                             # draw mode: plan
        0000000000000000 0000000000000000 0000000000000000   # rotations Z, X, Y
        00000000                                             # edge mode
        0000000000000000 0000000000000000 0000000000000000   # extents
        0000000000000000 0000000000000000 0000000000000000
      )"),
      HexBytes("00000000 000000000000F03F 000000000000F03F  # grid off, 1 x 1"),
      HexBytes("00000000 000000000000F03F 000000000000F03F  # snap off, 1 x 1"),
      withSnapDetails ? HexBytes("0000000000000000 0000 0000 0000000000000000 0000000000000000  # snap details")
                      : Bytes{},
      HexBytes("0000000000000000 0000000000000000 0000000000002840 0000000000002240  # limits 0, 0, 12, 9"),
      HexBytes("00000000 | 000000000000F03F  # ortho off, line-type scale 1"),
      HexBytes(colour),
      HexBytes("FFFF                          # pen style by layer"),
      HexBytes("FFFEFF00 FFFEFF00 FFFEFF00    # no active layer or styles"),
      HexBytes("00000000                      # progress total"),
  });
}

Bytes HeadRows11To14() {
  // These are 22 bytes: 4 for line weight and display, 8 for Angbase and 10 for the five unit
  // words. The 3.5 body goes without them.
  return HexBytes(R"(
    FFFF 0100                                  # line weight by layer, display on
    0000000000000000 0000 0000 0000 0200 0400  # Angbase, Angdir, Aunits, Auprec, Lunits, Luprec
  )");
}

// The Model layout and the lights are written by their own serializers, so this fixes the order of
// the parts and leaves their inner encoding open. The major and minor have to be those given to
// EmptyDrawing, or the two records would be written for another version than the body around them.
Bytes TablesAndModel(CQUARNDataBase& document, int major, int minor) {
  return Concat({
      HexBytes("00000000 00000000 00000000 00000000  # layers, text styles, dimension styles, blocks"),
      RecordBytes(major, minor, &document,
                  [&](CKxArchive& a) { KxDrawingTables::Of(document).GetModelLayout().SerializeNative(a); }),
      RecordBytes(major, minor, &document, [&](CKxArchive& a) { CKxLights::Of(document).SerializeNative(a); }),
      HexBytes("00000000 | FFFEFF05 4D006F00640065006C00  # no layouts; active layout \"Model\""),
  });
}

// Compares hex text, so a mismatch can be read against the rows of the expected body. The failure
// is reported at this line, and the test's name tells which version it was.
void ExpectBytes(const Bytes& expected, const Bytes& actual) { EXPECT_EQ(ToHex(expected), ToHex(actual)); }

TEST(BodyNativeGates, Version44HasNoWideStringsAndEndsWithTheLineTypes) {
  auto document = EmptyDrawing(4, 4);
  // Taken from the document instead of a literal, so the comparison checks the place and width of
  // the charset and not its value.
  const std::string charSet = U32Hex(static_cast<DWORD>(KxDocumentCodePage::Of(*document).GetCharSet()));
  // The eight-byte handle counter has its high byte first, so the value 2 ends in 02, while the
  // u32 numbers around it start with their low byte.
  const Bytes expected = Concat({
      HexBytes("04000000 04000000 | FFFEFF00  # version 4.4, body string"),
      HexBytes("1D00 " + charSet + "          # code page, charset; no wide-strings row"),
      DefaultMaterialsAndPalette(true),
      HexBytes("00000000                      # no pictures"),
      HeadRows11To14(),
      HexBytes("00000000 00000002             # handle counter, 8 bytes"),
      NewDrawingAids(false, "0000  # colour by layer, u16"),
      TablesAndModel(*document, 4, 4),
      HexBytes("00000000                      # line types at the very end"),
  });
  ExpectBytes(expected, StoreBody(*document));
  EXPECT_EQ(0u, document->GetWideStrings());
}

TEST(BodyNativeGates, Version45CarriesWideStringsLineTypesAndDirectoryInTheMiddle) {
  auto document = EmptyDrawing(4, 5);
  const std::string charSet = U32Hex(static_cast<DWORD>(KxDocumentCodePage::Of(*document).GetCharSet()));
  // Line types and an empty block directory stand between the progress total and the tables, in
  // place of the line types that close a 4.4 body. The word after the palette is still there. The
  // counter is written a second time at the end, and a reader takes that later value.
  const Bytes expected = Concat({
      HexBytes("04000000 05000000 | FFFEFF00"),
      HexBytes("1D00 " + charSet + " | 01000000   # wide strings"),
      DefaultMaterialsAndPalette(true),
      HexBytes("00000000"),
      HeadRows11To14(),
      HexBytes("00000000 00000002"),
      NewDrawingAids(true, "0000"),
      HexBytes("00000000 | 00000000           # line types, block directory"),
      TablesAndModel(*document, 4, 5),
      HexBytes("00000000 00000002             # handle counter again"),
  });
  ExpectBytes(expected, StoreBody(*document));
  EXPECT_EQ(1u, document->GetWideStrings());
}

TEST(BodyNativeGates, SaveMode2WritesCodePageStringsFrom45) {
  auto document = EmptyDrawing(4, 5);
  const Bytes bytes = StoreBody(*document, quarn::test::Form::kNative, 2);
  // Version, the empty body string, code page and charset: then the flag 0.
  ASSERT_GT(bytes.size(), 22u);
  // The flag sits behind 8 version bytes, 4 of the empty string, 2 of the code page and 4 of the
  // charset, that is at 18 to 21. The length check has to come first, because a subspan past the
  // end is undefined.
  EXPECT_EQ("00 00 00 00", ToHex(std::span(bytes).subspan(18, 4)));
  // The same kind of drawing ends with 1 after a save in the default mode, so it is the save that
  // settles this flag in the document.
  EXPECT_EQ(0u, document->GetWideStrings());
}

TEST(BodyNativeGates, Version51HasExtentsHatchPatternsAndPackedColour) {
  auto document = EmptyDrawing(5, 1);
  const std::string charSet = U32Hex(static_cast<DWORD>(KxDocumentCodePage::Of(*document).GetCharSet()));
  // Unlike 4.5, no word follows the palette, and the colour takes four bytes with the index in the
  // first and C3 in the last. The six doubles of the extents are 0 because this document was made
  // without a control that could supply a render object.
  const Bytes expected = Concat({
      HexBytes("05000000 01000000 | FFFEFF00  # no tag, no preview"),
      HexBytes("1D00 " + charSet + " | 01000000"),
      DefaultMaterialsAndPalette(false),
      HexBytes("00000000"),
      HeadRows11To14(),
      HexBytes("00000000 00000002"),
      NewDrawingAids(true, "000000C3  # colour by layer, packed"),
      HexBytes(R"(
        0000000000000000 0000000000000000 0000000000000000   # extents: no render object
        0000000000000000 0000000000000000 0000000000000000
        00000000 | 00000000 | 00000000                       # hatch patterns, line types, directory
      )"),
      TablesAndModel(*document, 5, 1),
      HexBytes("00000000 00000002"),
  });
  ExpectBytes(expected, StoreBody(*document));
}

TEST(BodyNativeGates, Version35StartsWithTagAndPreview) {
  auto document = EmptyDrawing(3, 5);
  // With no code page, materials, picture or unit rows, the counter follows the body string
  // directly, here as a u32 with its low byte first. The Model contributes just its entity list
  // after the tables, so its view settings travel in the view block alone.
  const Bytes expected = Concat({
      HexBytes("03000000 05000000"),
      HexBytes("FFFEFF0D 51006100750072006E0065006C0046006F0072006D0061007400  # the tag, wide"),
      HexBytes("00000000                      # no preview"),
      HexBytes("FFFEFF00                      # body string; code page to units came later"),
      HexBytes("02000000                      # handle counter as u32"),
      HexBytes("00000000 | 0000000000000000 | 0000000000000000 0000000000000000  # points; no z"),
      HexBytes(R"(
        0000000000000000 0000000000000000 0000000000000000 0000000000002440
        0000000000000000 0000000000000000 0000000000000000 04000000
        0000000000000000 0000000000000000 0000000000000000 00000000
        0000000000000000 0000000000000000 0000000000000000
        0000000000000000 0000000000000000 0000000000000000
      )"),
      HexBytes("00000000 000000000000F03F | 00000000 000000000000F03F  # grid and snap: x only"),
      HexBytes("0000000000000000 0000000000000000 0000000000002840 0000000000002240"),
      HexBytes("00000000 000000000000F03F 0000 FFFF FFFEFF00 FFFEFF00 FFFEFF00 00000000"),
      HexBytes("00000000 00000000 00000000 00000000 | 00000000  # tables; the Model's entity list"),
      RecordBytes(3, 5, document.get(), [&](CKxArchive& a) { CKxLights::Of(*document).SerializeNative(a); }),
      HexBytes("00000000 | FFFEFF05 4D006F00640065006C00"),
  });
  ExpectBytes(expected, StoreBody(*document));
}

TEST(BodyNativeGates, ExtentsComeFromTheRenderObject) {
  quarn::test::MaterialControl control;
  control.hasRender = true;
  // The two points span a box from (1, 2, 3) to (4, 5, 6), expected in the body as the six doubles
  // 1 to 6 in a row, lower corner first.
  C_extents::AddXYZ(control.renderBox, 1.0, 2.0, 3.0);
  C_extents::AddXYZ(control.renderBox, 4.0, 5.0, 6.0);
  auto document = KxMakeObject<CQUARNDataBase>(&control);
  document->SetNativeVersion(5, 1);
  const Bytes bytes = StoreBody(*document);
  const Bytes box =
      HexBytes("000000000000F03F 0000000000000040 0000000000000840 0000000000001040 0000000000001440 0000000000001840");
  // The box is searched for in the whole body, since this document does not have its tables
  // emptied and the test works out no offset. A run of 48 bytes holding 1 to 6 in order leaves
  // little room for a chance match.
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), box.begin(), box.end()), bytes.end());
}

}  // namespace
