// The dimension style's records byte for byte at every gate (3.3, 3.8, 4.5
// for the head, 4.7 with packed colours and the last variables), the
// internet form with floats below 4.6 and its single 3.3 gate, a stored
// scale factor of 0, the undo round trip and damaged input.

#include <gtest/gtest.h>

#include <string>

#include "annotation/dimstyles/DimStyle.h"
#include "core/color/EntityColor.h"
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
using Values = CKxDimStyle::Values;

// Every variable away from its default.
Values OwnValues() {
  Values v;
  // Each double set here is exact in four bytes as well as in eight, so the float records compare
  // equal after a round trip; a value such as 0.2 would come back changed.
  v.scaleFactor = 1.5;
  v.arrowSize = 0.25;
  v.textHeight = 3.0;
  v.textDist = 0.125;
  v.textHorJust = 1;
  v.textVerJust = kKxDimTextAbove;
  v.textHorRotation = kKxDimTextHorizontal;
  v.extLineDist1 = 4.0;
  v.extLineDist2 = -2.0;
  v.extLineVisible = 0;
  v.decimalPrecision = 2;
  v.linearScaleFactor = 10.0;
  v.lineIsInvisible = 1;
  v.dimLunit = 4;
  v.dimAunit = 3;
  v.dimAdec = 5;
  v.dimTol = 1;
  v.dimTp = 0.5;
  v.dimTm = 7.5;
  v.dimZin = 12;
  v.dimaZin = 3;
  return v;
}

KxObjectRef<CKxDimStyle> MakeStyle() {
  auto style = KxMakeObject<CKxDimStyle>();
  // The handle is part of the short native head, where the fixture spells it 3100 4100.
  style->SetHandleText(u"1A");
  style->SetNameValue(u"ISO");
  style->SetArrowNameValue(u"DOOR");
  style->SetTextStyleValue(u"NOTES");
  style->SetPostStringValue(u"mm");
  style->SetValues(OwnValues());
  // Three different indexes, so a reader or writer that swapped two colours would fail the
  // comparison.
  style->TextColor().SetColorIndex(1);
  style->ExtLineColor().SetColorIndex(2);
  style->DimLineColor().SetColorIndex(5);
  return style;
}

// The variables up to ExtLineVisible, colours written as given.
std::string CommonHex(bool floats, const char* textColor, const char* extLineColor) {
  // Picks one of two spellings of the same number, eight bytes or four, low byte first: 1.5 is
  // 3FF8000000000000 as a double and 3FC00000 as a float.
  const auto d = [&](const char* eight, const char* four) { return std::string(floats ? four : eight) + " "; };
  // A string is the marker FFFEFF, a one-byte count of characters, then two bytes for each
  // character: ISO is count 03 and 4900 5300 4F00.
  return "FFFEFF03 4900 5300 4F00 " + d("000000000000F83F", "0000C03F") +         // ISO, 1.5
         "FFFEFF04 4400 4F00 4F00 5200 " + d("000000000000D03F", "0000803E") +    // DOOR, 0.25
         "FFFEFF05 4E00 4F00 5400 4500 5300 " +                                   // NOTES
         d("0000000000000840", "00004040") + d("000000000000C03F", "0000003E") +  // 3.0, 0.125
         "0100 0100 0100 " + textColor + " " + extLineColor + " " + d("0000000000001040", "00008040") +
         d("00000000000000C0", "000000C0") +  // 4.0, -2.0
         "0000\n";
}

// Stands before the style's own fields from 4.5 on, in place of the figure head that older native
// records have. It is 16 bytes long, which the offset in the scale factor test relies on.
constexpr const char* kShortHead = "FFFEFF00 FFFEFF02 31004100 00000000\n";
constexpr const char* kFrom33 = "0200 0000000000002440\n";  // precision 2, linear scale 10
constexpr const char* kFrom33Float = "0200 00002041\n";
// In order: lineIsInvisible 1, dimLunit 4, dimAunit 3 and dimAdec 5 in two bytes each, then dimTol
// in a single byte. Reading dimTol as two bytes would shift dimTp.
constexpr const char* kFrom38 = "0100 0400 0300 0500 01 000000000000E03F\n";  // ... dimTol 1, dimTp 0.5
// dimTm 7.5, dimZin 12 and dimaZin 3 as four-byte integers, the dimension line colour 5 in packed
// form, and the post string "mm".
constexpr const char* kFrom47 = "0000000000001E40 0C000000 03000000 050000C3 FFFEFF02 6D00 6D00\n";

// Listed from oldest to newest because the tests compare gates with >=. There is no entry for 4.5,
// which changes the head but adds no variables.
enum Gate { kBase, k33, k38, k47 };

// One version and form of the record, with the bytes expected for the style from MakeStyle.
struct RecordCase {
  const char* name;
  ArchiveSetup setup;
  bool internet;
  // When set, the bytes of the default figure head for this setup go before ownHex; otherwise
  // ownHex is the whole record.
  bool figureHead;
  std::string ownHex;
  // The last group of variables the record holds, which decides what the loaded style is expected
  // to have.
  Gate reached;
};

// Neighbouring versions sit on both sides of a gate, such as 3.2 and 3.3. At 4.5 the old-floats
// setting leaves this record's doubles at eight bytes. The internet record at 5.1 has eight-byte
// doubles but still stops after the 3.3 group and keeps two-byte colours.
const RecordCase kCases[] = {
    {"Native32", {.major = 3, .minor = 2}, false, true, CommonHex(false, "0100", "0200"), kBase},
    {"Native33", {.major = 3, .minor = 3}, false, true, CommonHex(false, "0100", "0200") + kFrom33, k33},
    {"Native38", {.major = 3, .minor = 8}, false, true, CommonHex(false, "0100", "0200") + kFrom33 + kFrom38, k38},
    {"Native44", {.major = 4, .minor = 4}, false, true, CommonHex(false, "0100", "0200") + kFrom33 + kFrom38, k38},
    {"Native45OldFloats",
     {.major = 4, .minor = 5, .oldFloats = true},
     false,
     false,
     kShortHead + CommonHex(false, "0100", "0200") + kFrom33 + kFrom38,
     k38},
    {"Native51",
     {.major = 5, .minor = 1},
     false,
     false,
     kShortHead + CommonHex(false, "010000C3", "020000C3") + kFrom33 + kFrom38 + kFrom47,
     k47},
    {"Internet32", {.major = 3, .minor = 2}, true, false, CommonHex(true, "0100", "0200"), kBase},
    {"Internet33", {.major = 3, .minor = 3}, true, false, CommonHex(true, "0100", "0200") + kFrom33Float, k33},
    {"Internet51", {.major = 5, .minor = 1}, true, false, CommonHex(false, "0100", "0200") + kFrom33, k33},
};

// What a style read from a record that reached gate holds.
Values ValuesThrough(Gate reached) {
  const Values own = OwnValues();
  // Starts from the defaults, since a variable the record does not hold must keep its default in
  // the loaded style.
  Values v;
  v.scaleFactor = own.scaleFactor;
  v.arrowSize = own.arrowSize;
  v.textHeight = own.textHeight;
  v.textDist = own.textDist;
  v.textHorJust = own.textHorJust;
  v.textVerJust = own.textVerJust;
  v.textHorRotation = own.textHorRotation;
  v.extLineDist1 = own.extLineDist1;
  v.extLineDist2 = own.extLineDist2;
  v.extLineVisible = own.extLineVisible;
  // For a 3.3 record this expects precision 2 and linear scale 10, while dimLunit stays at its
  // default 2 instead of the 4 that was set on the written style.
  if (reached >= k33) {
    v.decimalPrecision = own.decimalPrecision;
    v.linearScaleFactor = own.linearScaleFactor;
  }
  if (reached >= k38) {
    v.lineIsInvisible = own.lineIsInvisible;
    v.dimLunit = own.dimLunit;
    v.dimAunit = own.dimAunit;
    v.dimAdec = own.dimAdec;
    v.dimTol = own.dimTol;
    v.dimTp = own.dimTp;
  }
  if (reached >= k47) {
    // dimTm belongs to this group although dimTp came with 3.8, so a record from 3.8 up to this
    // gate brings back only one of the pair.
    v.dimTm = own.dimTm;
    v.dimZin = own.dimZin;
    v.dimaZin = own.dimaZin;
  }
  return v;
}

using quarn::test::Serialize;

class DimStyleRecord : public ::testing::TestWithParam<RecordCase> {};

// Writing and reading are both held against the fixture: the load takes the expected bytes, not
// the ones just written, so matching mistakes in the two directions cannot cancel out.
TEST_P(DimStyleRecord, WritesTheFixtureAndReadsItBack) {
  const RecordCase& c = GetParam();
  const auto own = HexBytes(c.ownHex);
  const auto expected = c.figureHead ? Concat({quarn::test::DefaultFigureHead(c.setup), own}) : own;
  auto style = MakeStyle();
  // Compared as hex text, so a failure prints readable bytes.
  EXPECT_EQ(ToHex(expected), ToHex(StoreBytes(c.setup, [&](CKxArchive& a) { Serialize(*style, a, c.internet); })));

  auto loaded = KxMakeObject<CKxDimStyle>();
  EXPECT_EQ(0u, LoadBytes(c.setup, expected, [&](CKxArchive& a) { Serialize(*loaded, a, c.internet); }));
  EXPECT_EQ(CString(u"ISO"), loaded->GetName());
  EXPECT_EQ(CString(u"DOOR"), loaded->GetArrowName());
  EXPECT_EQ(CString(u"NOTES"), loaded->GetTextStyle());
  EXPECT_TRUE(ValuesThrough(c.reached) == loaded->GetValues());
  EXPECT_EQ(1, loaded->TextColor().ColorIndex());
  EXPECT_EQ(2, loaded->ExtLineColor().ColorIndex());
  // Below 4.7 the record has no dimension line colour, so the loaded style keeps its by-layer
  // default, for which index 0 is expected.
  EXPECT_EQ(c.reached >= k47 ? 5 : 0, loaded->DimLineColor().ColorIndex());
  EXPECT_EQ(c.reached >= k47 ? CString(u"mm") : CString(), loaded->GetPostString());
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Gates, DimStyleRecord, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A zero scale factor can arrive by two routes, from a record and through SetValues, and both must
// turn it into 1.
TEST(DimStyleRecordScale, AStoredScaleFactorOfZeroReadsAsOne) {
  for (const bool internet : {false, true}) {
    const ArchiveSetup setup{.major = 5, .minor = 1};
    auto style = MakeStyle();
    Values zero = OwnValues();
    auto bytes = StoreBytes(setup, [&](CKxArchive& a) { Serialize(*style, a, internet); });
    // The scale factor follows the name ("ISO") in both forms.
    const std::size_t at = (internet ? 0 : HexBytes(kShortHead).size()) + HexBytes("FFFEFF03 4900 5300 4F00").size();
    // Eight zero bytes are the double 0.0, and at 5.1 both forms store eight-byte doubles. The
    // offset is 16 + 10 = 26 in the native form and 10 in the internet form, which has no head.
    for (std::size_t i = 0; i < 8; ++i) bytes[at + i] = 0;
    auto loaded = KxMakeObject<CKxDimStyle>();
    LoadBytes(setup, bytes, [&](CKxArchive& a) { Serialize(*loaded, a, internet); });
    EXPECT_EQ(1.0, loaded->GetValues().scaleFactor) << internet;
    // The second route: the same variables with only the scale factor zeroed, set directly on the
    // style.
    zero.scaleFactor = 0.0;
    style->SetValues(zero);
    EXPECT_EQ(1.0, style->GetValues().scaleFactor) << internet;
  }
}

TEST(DimStyleRecordDamage, ACutRecordEndsInTheArchiveException) {
  const ArchiveSetup setup{.major = 5, .minor = 1};
  const auto whole = HexBytes(kShortHead + CommonHex(false, "010000C3", "020000C3") + kFrom33 + kFrom38 + kFrom47);
  // The whole record is 171 bytes. A cut at 5 falls inside the handle string, at 30 inside the
  // scale factor (bytes 26 to 33), at 90 exactly between textHorRotation and the text colour, and
  // the last one takes a single byte off the post string.
  for (const std::size_t length : {std::size_t{5}, std::size_t{30}, std::size_t{90}, whole.size() - 1}) {
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    auto style = KxMakeObject<CKxDimStyle>();
    EXPECT_THROW(LoadBytes(setup, cut, [&](CKxArchive& a) { style->SerializeNative(a); }), CArchiveException) << length;
  }
}

// These defaults are also what the record tests expect for variables that an old file leaves out,
// so a change here changes how old files read.
TEST(DimStyleDefaults, ANewStyleHasTheDefaultVariablesAndColoursByLayer) {
  auto style = KxMakeObject<CKxDimStyle>();
  EXPECT_EQ(kxTypeDimStyle, style->GetTypeCode());
  EXPECT_EQ(CString(u"KXDIMSTYLE"), style->GetType());
  EXPECT_EQ(CString(u"STANDARD"), style->GetName());
  EXPECT_EQ(CString(u"KXDIM_DEFAULT"), style->GetArrowName());
  EXPECT_EQ(CString(u"STANDARD"), style->GetTextStyle());
  EXPECT_TRUE(style->GetPostString().IsEmpty());
  const Values& v = style->GetValues();
  EXPECT_EQ(1.0, v.scaleFactor);
  EXPECT_EQ(0.2, v.arrowSize);
  EXPECT_EQ(0.2, v.textHeight);
  EXPECT_EQ(0.09, v.textDist);
  EXPECT_EQ(0.2, v.extLineDist1);
  EXPECT_EQ(0.05, v.extLineDist2);
  EXPECT_EQ(1, v.extLineVisible);
  EXPECT_EQ(4, v.decimalPrecision);
  EXPECT_EQ(1.0, v.linearScaleFactor);
  EXPECT_EQ(2, v.dimLunit);
  EXPECT_EQ(1, v.dimZin);
  EXPECT_EQ(0, v.dimaZin);
  for (kxCmEntityColor* colour : {&style->TextColor(), &style->ExtLineColor(), &style->DimLineColor()}) {
    EXPECT_TRUE(colour->IsByLayer());
    // A colour refers to the style's ColorOwner, not to the style itself; the clone test relies on
    // the same link.
    EXPECT_EQ(&style->ColorOwner(), colour->GetOwner());
  }
}

TEST(DimStyleClone, TheCopyHasItsOwnColoursWithTheSameValues) {
  auto style = MakeStyle();
  KxObjectRef<CKxDimStyle> copy(static_cast<CKxDimStyle*>(style->Clone()));
  ASSERT_NE(nullptr, copy);
  EXPECT_TRUE(copy->GetHandle().IsEmpty());
  EXPECT_NE(&style->TextColor(), &copy->TextColor());
  // The copied colour must refer to the copy's own owner. If it kept the original's, it would stay
  // tied to a style that may be gone before the copy.
  EXPECT_EQ(&copy->ColorOwner(), copy->TextColor().GetOwner());
  EXPECT_NE(&style->ColorOwner(), &copy->ColorOwner());
  // The native record at 5.1 holds all the variables, the three colours and the strings, so equal
  // bytes show that nothing was lost in the copy.
  const ArchiveSetup setup{.major = 5, .minor = 1};
  const auto write = [&](CKxDimStyle& s) {
    return ToHex(StoreBytes(setup, [&](CKxArchive& a) { s.SerializeNative(a); }));
  };
  // A clone starts without a handle, and the handle is written in the head, so the two records
  // could not match without this.
  copy->SetHandleText(u"1A");
  EXPECT_EQ(write(*style), write(*copy));
}

class DimStyleUndo : public quarn::test::DrawingTest {};

TEST_F(DimStyleUndo, ReadUndoTakesBackWhatSaveUndoWrote) {
  // The reference gives up the style here and the table takes the bare pointer.
  auto* style = MakeStyle().release();
  document->GetDimStyles().Add(style);
  // Done after the add, so that the record SaveUndo writes next is the only one.
  document->GetUndo()->ReleaseObjects();
  ASSERT_EQ(1, style->SaveUndo(static_cast<int>(kUndoModified)));

  CUndo& undo = OnlyRecordBody();
  // Replayed into a new style rather than the saved one, so a field the record missed would show
  // up as a default.
  auto replayed = KxMakeObject<CKxDimStyle>();
  ASSERT_TRUE(replayed->ReadUndo(&undo, static_cast<int>(kUndoModified)));
  // Nothing may be left over: ReadUndo has to consume exactly what SaveUndo wrote.
  EXPECT_EQ(0u, undo.GetLength() - undo.GetPosition());
  EXPECT_EQ(CString(u"ISO"), replayed->GetName());
  EXPECT_EQ(CString(u"DOOR"), replayed->GetArrowName());
  EXPECT_EQ(CString(u"NOTES"), replayed->GetTextStyle());
  EXPECT_EQ(CString(u"mm"), replayed->GetPostString());
  EXPECT_TRUE(OwnValues() == replayed->GetValues());
  EXPECT_EQ(1, replayed->TextColor().ColorIndex());
  EXPECT_EQ(2, replayed->ExtLineColor().ColorIndex());
  EXPECT_EQ(5, replayed->DimLineColor().ColorIndex());
}

TEST_F(DimStyleUndo, AShortRecordFailsAndLeavesTheStylesOwnFields) {
  auto* style = MakeStyle().release();
  document->GetDimStyles().Add(style);
  CUndo& undo = *document->GetUndo();
  undo.ReleaseObjects();
  ASSERT_EQ(1, style->SaveUndo(static_cast<int>(kUndoModified)));
  // One byte short is enough to make the read fail, and only at the very end of the record.
  undo.SetLength(undo.GetLength() - 1);

  // Record 0 starts with a head of kRecordHeadBytes, and ReadUndo expects the position just behind
  // it.
  undo.Seek(static_cast<LONGLONG>(undo.GetRecordOffset(0) + kRecordHeadBytes), CFile::begin);
  auto replayed = KxMakeObject<CKxDimStyle>();
  EXPECT_FALSE(replayed->ReadUndo(&undo, static_cast<int>(kUndoModified)));
  // All the fields read before the failure must be discarded too, so the style still looks newly
  // made.
  EXPECT_EQ(CString(u"STANDARD"), replayed->GetName());
  EXPECT_TRUE(Values{} == replayed->GetValues());
  EXPECT_TRUE(replayed->TextColor().IsByLayer());
}

}  // namespace
