// The text's records byte for byte at each version gate, both ways, with the
// common figure part ahead of its own; the undo record; the negative height
// a record never holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotation/text/Text.h"
#include "core/archive/Archive.h"
#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/annotation/AnnotationTestSupport.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveAt;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// The sample's fields, as doubles (D), floats (F), strings and words.
constexpr const char* kInsertionXYD = "000000000000F03F 0000000000000040\n";  // 1, 2
constexpr const char* kInsertionZD = "0000000000000840\n";                    // 3
constexpr const char* kInsertionXYF = "0000803F 00000040\n";
constexpr const char* kInsertionZF = "00004040\n";
constexpr const char* kHeightRotationD = "0000000000000440 000000000000E03F\n";  // 2.5, 0.5
constexpr const char* kHeightRotationF = "00002040 0000003F\n";
constexpr const char* kStrings =
    "FFFEFF02 4800 6900\n"                             // "Hi"
    "FFFEFF05 4E00 6F00 7400 6500 7300\n";             // "Notes"
constexpr const char* kJustify = "0600 1800\n";        // centre, baseline
constexpr const char* kFlag = "0200\n";                // backward
constexpr const char* kWidthD = "000000000000E83F\n";  // 0.75
constexpr const char* kWidthF = "0000403F\n";
constexpr const char* kAlignmentD = "0000000000001040 0000000000001440 0000000000001840\n";  // 4, 5, 6
constexpr const char* kAlignmentF = "00008040 0000A040 0000C040\n";

KxObjectRef<CKxText> Sample() {
  auto text = KxMakeObject<CKxText>(KxPoint3d{1, 2, 3}, CString(u"Hi"));
  text->SetHeightValue(2.5);
  text->SetRotationValue(0.5);
  text->SetStyleNameValue(u"Notes");
  text->SetHorJustifyValue(KxTextHorCenter);
  text->SetVerJustifyValue(KxTextVerBaseLine);
  text->SetFlagValue(kKxTextBackward);
  text->SetWidthFactorValue(0.75);
  text->SetAlignmentPointValue({4, 5, 6});
  return text;
}

void Serialize(CKxFigure& figure, CKxArchive& archive, bool internet) {
  internet ? figure.SerializeInternet(archive) : figure.SerializeNative(archive);
}

// The common figure part of a text with default properties, whose own bytes
// the figure's tests pin.
std::vector<BYTE> FigurePart(int major, int minor, bool oldFloats, bool internet) {
  auto text = KxMakeObject<CKxText>();
  return StoreBytes(ArchiveAt(major, minor, oldFloats), [&](CKxArchive& archive) {
    internet ? text->CKxFigure::SerializeInternet(archive) : text->CKxFigure::SerializeNative(archive);
  });
}

struct RecordCase {
  const char* name;
  int major;
  int minor;
  bool oldFloats;
  bool internet;
  std::string ownHex;
  bool from38;  // whether flag, width factor and alignment point come back
};

std::vector<RecordCase> Cases() {
  const std::string d = std::string(kInsertionXYD) + kInsertionZD + kHeightRotationD + kStrings + kJustify;
  const std::string f = std::string(kInsertionXYF) + kInsertionZF + kHeightRotationF + kStrings + kJustify;
  return {
      {"native 5.1", 5, 1, false, false, d + kFlag + kWidthD + kAlignmentD, true},
      {"native 4.5 with old floats: the width factor stays a double", 4, 5, true, false,
       f + kFlag + kWidthD + kAlignmentF, true},
      {"native 3.8 carries flag, width factor and alignment point", 3, 8, false, false,
       d + kFlag + kWidthD + kAlignmentD, true},
      {"native 3.7 stops after the justification", 3, 7, false, false, d, false},
      {"internet 5.1", 5, 1, false, true, d + kFlag + kWidthD + kAlignmentD, true},
      {"internet 4.5 always floats, the width factor too", 4, 5, false, true, f + kFlag + kWidthF + kAlignmentF, true},
      {"internet 3.7 stops after the justification", 3, 7, false, true, f, false},
  };
}

std::vector<BYTE> Expected(const RecordCase& c) {
  auto bytes = FigurePart(c.major, c.minor, c.oldFloats, c.internet);
  const auto own = HexBytes(c.ownHex);
  bytes.insert(bytes.end(), own.begin(), own.end());
  return bytes;
}

void ExpectSampleFields(const CKxText& text, bool from38) {
  EXPECT_EQ(text.GetInsertionPoint(), (KxPoint3d{1, 2, 3}));
  EXPECT_EQ(text.GetHeight(), 2.5);
  EXPECT_EQ(text.GetRotation(), 0.5);
  EXPECT_EQ(text.GetTextString(), CString(u"Hi"));
  EXPECT_EQ(text.GetStyleName(), CString(u"Notes"));
  EXPECT_EQ(text.GetHorJustify(), KxTextHorCenter);
  EXPECT_EQ(text.GetVerJustify(), KxTextVerBaseLine);
  // Below 3.8 a read keeps the constructor's values.
  EXPECT_EQ(text.GetFlag(), from38 ? kKxTextBackward : 0);
  EXPECT_EQ(text.GetWidthFactor(), from38 ? 0.75 : 1.0);
  EXPECT_EQ(text.GetAlignmentPoint(), from38 ? (KxPoint3d{4, 5, 6}) : KxPoint3d{});
}

TEST(TextRecords, EachGateWritesItsBytes) {
  for (const RecordCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const auto text = Sample();
    const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                  [&](CKxArchive& archive) { Serialize(*text, archive, c.internet); });
    EXPECT_EQ(ToHex(bytes), ToHex(Expected(c)));
  }
}

TEST(TextRecords, EachGateReadsBackEveryField) {
  for (const RecordCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto text = KxMakeObject<CKxText>();
    const ULONGLONG left = LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), Expected(c),
                                     [&](CKxArchive& archive) { Serialize(*text, archive, c.internet); });
    EXPECT_EQ(0u, left);
    ExpectSampleFields(*text, c.from38);
  }
}

TEST(TextRecords, ANegativeHeightIsWrittenAndReadAsOne) {
  for (const bool internet : {false, true}) {
    SCOPED_TRACE(internet ? "internet" : "native");
    auto text = Sample();
    text->SetHeightValue(-2.0);
    const auto written = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& a) { Serialize(*text, a, internet); });
    text->SetHeightValue(1.0);
    const auto asOne = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& a) { Serialize(*text, a, internet); });
    EXPECT_EQ(ToHex(written), ToHex(asOne));
    EXPECT_EQ(-2.0, (text->SetHeightValue(-2.0), text->GetHeight())) << "the text itself keeps its value";

    // A record from elsewhere may hold one: -2 read becomes 1.
    std::vector<BYTE> bytes = asOne;
    const std::size_t heightAt = FigurePart(5, 1, false, internet).size() + 24;
    const auto minusTwo = HexBytes("00000000000000C0");
    std::copy(minusTwo.begin(), minusTwo.end(), bytes.begin() + static_cast<std::ptrdiff_t>(heightAt));
    auto read = KxMakeObject<CKxText>();
    EXPECT_EQ(0u, LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& a) { Serialize(*read, a, internet); }));
    EXPECT_EQ(1.0, read->GetHeight());
  }
}

TEST(TextRecords, ARecordCutShortThrowsTheArchiveException) {
  for (const bool internet : {false, true}) {
    const auto bytes = Expected(Cases()[internet ? 4 : 0]);
    const std::vector<BYTE> cut(bytes.begin(), bytes.end() - 5);
    auto text = KxMakeObject<CKxText>();
    EXPECT_THROW(LoadBytes(ArchiveAt(5, 1), cut, [&](CKxArchive& a) { Serialize(*text, a, internet); }),
                 CArchiveException)
        << (internet ? "internet" : "native");
  }
}

class TextUndoRecord : public quarn::test::DrawingTest {};

// The raw undo body after the common part: doubles of 8 bytes and the
// strings as u32 byte counts (terminator included) and wide characters.
TEST_F(TextUndoRecord, HoldsTheFieldsInRecordOrderAndComesBackWhole) {
  auto* text = Sample().release();
  document->GetModelEntities().Add(text);
  document->GetUndo()->ReleaseObjects();
  ASSERT_EQ(1, text->SaveUndo(document->GetUndo(), static_cast<int>(kUndoModified)));
  CUndo& undo = OnlyRecordBody();
  const ULONGLONG start = undo.GetPosition();

  const std::string own = std::string(kInsertionXYD) + kInsertionZD + kHeightRotationD +
                          "06000000 4800 6900 0000\n"
                          "0C000000 4E00 6F00 7400 6500 7300 0000\n" +
                          kJustify + kFlag + kWidthD + kAlignmentD;
  const auto ownBytes = HexBytes(own);
  ASSERT_GE(undo.GetLength() - start, ownBytes.size());
  undo.Seek(static_cast<LONGLONG>(undo.GetLength() - ownBytes.size()), CFile::begin);
  std::vector<BYTE> tail(ownBytes.size());
  ASSERT_TRUE(undo.ReadBytes(tail.data(), static_cast<UINT>(tail.size())));
  EXPECT_EQ(ToHex(ownBytes), ToHex(tail));

  // Scrambled, then read back from the record.
  text->SetInsertionPointValue({-1, -1, -1});
  text->SetTextStringValue(u"x");
  text->SetStyleNameValue(u"y");
  text->SetHorJustifyValue(0);
  text->SetFlagValue(0);
  text->SetWidthFactorValue(9.0);
  text->SetAlignmentPointValue({});
  undo.Seek(static_cast<LONGLONG>(start), CFile::begin);
  ASSERT_TRUE(text->ReadUndo(&undo, static_cast<int>(kUndoModified)));
  ExpectSampleFields(*text, true);
}

}  // namespace
