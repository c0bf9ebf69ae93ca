// The text style's records byte for byte at every gate: the figure record
// in place of the short head below 4.5, big font and flag from 3.8, native
// doubles always 8 bytes, internet doubles floats below 4.6; the undo
// record's round trip and damaged input.

#include <gtest/gtest.h>

#include "annotation/textstyles/TextStyle.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/annotation/AnnotationTestSupport.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::Concat;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// Builds one style whose fields differ from the defaults, so that a field lost in writing or
// reading shows up. Its expected record is put together from hex pieces according to the version
// and the format, and serves both as the result of writing and as the input for reading. Further
// tests feed in damaged records, compare a clone by its written bytes, and send the style through
// the undo file. The undo tests put it into a document's table first and then empty the undo file,
// so that the record they examine is the only one.
KxObjectRef<CKxTextStyle> MakeStyle() {
  auto style = KxMakeObject<CKxTextStyle>();
  style->SetHandleText(u"1A");
  style->SetNameValue(u"NOTES");
  style->SetFontFileValue(u"romans");
  style->SetHeightValue(2.5);
  style->SetWidthValue(0.5);
  style->SetExtraValue(kKxTextStyleBold | kKxTextStyleUnderLine);
  style->SetBigFontFileValue(u"big");
  style->SetFlagValue(kKxTextUpsideDown);
  return style;
}

// In these pieces the line break ends the # remark. Without it, the bytes of the next piece would
// become part of the remark when the pieces are joined.
constexpr const char* kShortHead = "FFFEFF00 FFFEFF02 31004100 00000000  # label, handle, no extended properties\n";
constexpr const char* kNameFont =
    "FFFEFF05 4E00 4F00 5400 4500 5300  # NOTES\n"
    "FFFEFF06 7200 6F00 6D00 6100 6E00 7300  # romans\n";
constexpr const char* kDoubles = "0000000000000440 000000000000E03F  # 2.5, 0.5\n";
constexpr const char* kFloats = "00002040 0000003F  # 2.5f, 0.5f\n";
// Bold and underline, 2 + 8 = 0x0A, as four bytes with the lowest first.
constexpr const char* kExtra = "0A000000\n";
constexpr const char* kBigFontFlag = "FFFEFF03 6200 6900 6700 0400  # big, upside down\n";

// One version and format with the bytes expected for it. The figure record is not part of ownHex,
// because it depends on the setup and is built in the test.
struct RecordCase {
  const char* name;
  ArchiveSetup setup;
  bool internet;
  bool figureHead;  // the common figure record before the style's fields
  std::string ownHex;
  // When false, the record ends after Extra, and reading must leave the big font and the flag at
  // their defaults.
  bool hasBigFont;
};

const RecordCase kCases[] = {
    {"Native37", {.major = 3, .minor = 7}, false, true, std::string(kNameFont) + kDoubles + kExtra, false},
    {"Native38",
     {.major = 3, .minor = 8},
     false,
     true,
     std::string(kNameFont) + kDoubles + kExtra + kBigFontFlag,
     true},
    {"Native44",
     {.major = 4, .minor = 4},
     false,
     true,
     std::string(kNameFont) + kDoubles + kExtra + kBigFontFlag,
     true},
    {"Native45",
     {.major = 4, .minor = 5},
     false,
     false,
     std::string(kShortHead) + kNameFont + kDoubles + kExtra + kBigFontFlag,
     true},
    // Old floats change nothing here: the style's doubles are 8 bytes.
    {"Native45OldFloats",
     {.major = 4, .minor = 5, .oldFloats = true},
     false,
     false,
     std::string(kShortHead) + kNameFont + kDoubles + kExtra + kBigFontFlag,
     true},
    {"Native51",
     {.major = 5, .minor = 1},
     false,
     false,
     std::string(kShortHead) + kNameFont + kDoubles + kExtra + kBigFontFlag,
     true},
    {"Internet37", {.major = 3, .minor = 7}, true, false, std::string(kNameFont) + kFloats + kExtra, false},
    {"Internet45",
     {.major = 4, .minor = 5},
     true,
     false,
     std::string(kNameFont) + kFloats + kExtra + kBigFontFlag,
     true},
    {"Internet46",
     {.major = 4, .minor = 6},
     true,
     false,
     std::string(kNameFont) + kDoubles + kExtra + kBigFontFlag,
     true},
};

using quarn::test::Serialize;

class TextStyleRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(TextStyleRecord, WritesTheFixtureAndReadsItBack) {
  const RecordCase& c = GetParam();
  const auto own = HexBytes(c.ownHex);
  const auto expected = c.figureHead ? Concat({quarn::test::DefaultFigureHead(c.setup), own}) : own;
  auto style = MakeStyle();
  // Compared as hex text, so a mismatch prints readable bytes.
  EXPECT_EQ(ToHex(expected), ToHex(StoreBytes(c.setup, [&](CKxArchive& a) { Serialize(*style, a, c.internet); })));

  auto loaded = KxMakeObject<CKxTextStyle>();
  EXPECT_EQ(0u, LoadBytes(c.setup, expected, [&](CKxArchive& a) { Serialize(*loaded, a, c.internet); }));
  EXPECT_EQ(CString(u"NOTES"), loaded->GetName());
  EXPECT_EQ(CString(u"romans"), loaded->GetFontFile());
  EXPECT_EQ(2.5, loaded->GetHeight());
  EXPECT_EQ(0.5, loaded->GetWidth());
  EXPECT_EQ(0x0Au, loaded->GetExtra());
  EXPECT_EQ(c.hasBigFont ? CString(u"big") : CString(), loaded->GetBigFontFile());
  EXPECT_EQ(c.hasBigFont ? kKxTextUpsideDown : 0, loaded->GetFlag());
  // Internet records hold no handle, so the loaded style has none; both native heads carry it.
  EXPECT_EQ(c.internet ? CString() : CString(u"1A"), loaded->GetHandle());
  // Reading without a document stores the name romans but resolves no file for it.
  EXPECT_TRUE(loaded->GetResolvedFontFile().IsEmpty());
  EXPECT_FALSE(loaded->IsShapeFont());
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Gates, TextStyleRecord, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextStyleRecordDamage, ACutRecordEndsInTheArchiveException) {
  const ArchiveSetup setup{.major = 5, .minor = 1};
  const auto whole = HexBytes(std::string(kShortHead) + kNameFont + kDoubles + kExtra + kBigFontFlag);
  // The cuts fall in different places: 3 is inside the label, 16 is just after the head, 40 is
  // inside the font name, which runs from byte 30 to 46, and the last one splits the flag.
  for (const std::size_t length : {std::size_t{3}, std::size_t{16}, std::size_t{40}, whole.size() - 1}) {
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    auto style = KxMakeObject<CKxTextStyle>();
    EXPECT_THROW(LoadBytes(setup, cut, [&](CKxArchive& a) { style->SerializeNative(a); }), CArchiveException) << length;
  }
}

// A string length far beyond the data is refused before anything is made.
TEST(TextStyleRecordDamage, AnOversizedNameLengthEndsInTheArchiveException) {
  const ArchiveSetup setup{.major = 5, .minor = 1};
  // The head is valid with empty texts, so reading gets as far as the name before it fails.
  const auto bytes = HexBytes("FFFEFF00 FFFEFF00 00000000 FFFEFFFFFFFFFF7F 4E00");
  auto style = KxMakeObject<CKxTextStyle>();
  EXPECT_THROW(LoadBytes(setup, bytes, [&](CKxArchive& a) { style->SerializeNative(a); }), CArchiveException);
}

// The test of a short undo record relies on these defaults to show that nothing was stored.
TEST(TextStyleDefaults, ANewStyleHasTheStyleDefaults) {
  auto style = KxMakeObject<CKxTextStyle>();
  EXPECT_EQ(kxTypeTextStyle, style->GetTypeCode());
  EXPECT_EQ(CString(u"KXTEXTSTYLE"), style->GetType());
  EXPECT_EQ(CString(u"STANDARD"), style->GetName());
  EXPECT_EQ(CString(u"Arial"), style->GetFontFile());
  EXPECT_TRUE(style->GetBigFontFile().IsEmpty());
  EXPECT_EQ(0.0, style->GetHeight());
  EXPECT_EQ(0.0, style->GetWidth());
  EXPECT_EQ(0, style->GetFlag());
  EXPECT_EQ(0u, style->GetExtra());
  EXPECT_EQ(1u, style->GetCharSet());
}

TEST(TextStyleClone, TheCopyHasEverythingButTheHandleAndNoTable) {
  auto style = MakeStyle();
  KxObjectRef<CKxTextStyle> copy(static_cast<CKxTextStyle*>(style->Clone()));
  ASSERT_NE(nullptr, copy);
  EXPECT_TRUE(copy->GetHandle().IsEmpty());
  EXPECT_EQ(nullptr, copy->GetOwnerList());
  // At 4.6 the internet record has the big font, the flag and full doubles but no handle.
  // Comparing whole records therefore covers the style's fields without tripping over the handle
  // the copy lacks.
  const ArchiveSetup setup{.major = 4, .minor = 6};
  const auto write = [&](CKxTextStyle& s) {
    return ToHex(StoreBytes(setup, [&](CKxArchive& a) { s.SerializeInternet(a); }));
  };
  EXPECT_EQ(write(*style), write(*copy));
}

class TextStyleUndo : public quarn::test::DrawingTest {};

TEST_F(TextStyleUndo, ReadUndoTakesBackWhatSaveUndoWrote) {
  // Gives up the counted reference, because the table takes the raw pointer in the next line.
  auto* style = MakeStyle().release();
  document->GetTextStyles().Add(style);
  // Must follow the Add, so that whatever it recorded is gone and SaveUndo writes the only record.
  document->GetUndo()->ReleaseObjects();
  ASSERT_EQ(1, style->SaveUndo(static_cast<int>(kUndoModified)));

  CUndo& undo = OnlyRecordBody();
  auto replayed = KxMakeObject<CKxTextStyle>();
  ASSERT_TRUE(replayed->ReadUndo(&undo, static_cast<int>(kUndoModified)));
  EXPECT_EQ(CString(u"NOTES"), replayed->GetName());
  EXPECT_EQ(CString(u"romans"), replayed->GetFontFile());
  EXPECT_EQ(2.5, replayed->GetHeight());
  EXPECT_EQ(0.5, replayed->GetWidth());
  EXPECT_EQ(0x0Au, replayed->GetExtra());
  EXPECT_EQ(CString(u"big"), replayed->GetBigFontFile());
  EXPECT_EQ(kKxTextUpsideDown, replayed->GetFlag());
  // Compared with the handle the style has in the document rather than with the text given in
  // MakeStyle().
  EXPECT_EQ(style->GetHandle(), replayed->GetHandle());
}

TEST_F(TextStyleUndo, AShortRecordFailsAndLeavesTheStylesOwnFields) {
  auto* style = MakeStyle().release();
  document->GetTextStyles().Add(style);
  CUndo& undo = *document->GetUndo();
  undo.ReleaseObjects();
  ASSERT_EQ(1, style->SaveUndo(static_cast<int>(kUndoModified)));
  undo.SetLength(undo.GetLength() - 1);  // the flag's last byte

  // ReadUndo starts at the current position, so the file is placed behind the record's head, at
  // the first byte of the body.
  undo.Seek(static_cast<LONGLONG>(undo.GetRecordOffset(0) + kRecordHeadBytes), CFile::begin);
  auto replayed = KxMakeObject<CKxTextStyle>();
  EXPECT_FALSE(replayed->ReadUndo(&undo, static_cast<int>(kUndoModified)));
  // The name and height were complete in the record, yet they keep their defaults: a failure at
  // the last field means no field is taken over.
  EXPECT_EQ(CString(u"STANDARD"), replayed->GetName());
  EXPECT_EQ(0.0, replayed->GetHeight());
}

TEST_F(TextStyleUndo, AnEraseRecordCarriesNoBody) {
  auto* style = MakeStyle().release();
  document->GetTextStyles().Add(style);
  CUndo& undo = *document->GetUndo();
  undo.ReleaseObjects();
  const ULONGLONG before = undo.GetLength();
  ASSERT_EQ(1, style->SaveUndo(static_cast<int>(kUndoErased)));
  // The file grows by exactly one record head, so an erase stores none of the style's fields.
  EXPECT_EQ(before + kRecordHeadBytes, undo.GetLength());
}

}  // namespace
