// The rectangle's native, internet and undo records byte for byte at each
// version gate, both ways.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "core/color/EntityColor.h"
#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"
#include "entities/rectangle/Rect.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/entities/common/CommonRecordHex.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/entities/common/FillRecordHex.h"
#include "tests/entities/common/NativeGateTests.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveAt;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// Corner (1, 2, 3), rotation 0.5, width 4, height -2.5.
constexpr const char* kCornerD = "000000000000F03F 0000000000000040 0000000000000840\n";
// Kept apart from the corner and the sides so that a layout can leave it out, as the records
// before 3.0 do.
constexpr const char* kRotationD = "000000000000E03F\n";
constexpr const char* kSidesD = "0000000000001040 00000000000004C0\n";
// The strings ending in F carry the sample's values as floats, for the gates that store them in
// four bytes instead of eight.
constexpr const char* kCornerF = "0000803F 00000040 00004040\n";
constexpr const char* kRotationF = "0000003F\n";
constexpr const char* kSidesF = "00008040 000020C0\n";

// The numbers set here are exact as floats too, so a float record reads back equal and the checks
// need no tolerance. With 0.1 in place of 0.25 the float rows would fail. The negative height
// shows that the sign travels.
KxObjectRef<CKxRect> Sample() {
  auto rect = KxMakeObject<CKxRect>(KxPoint3d{1, 2, 3}, 4.0, -2.5);
  rect->SetRotationValue(0.5);
  rect->Fill().SetFillMode(1);
  rect->Fill().FillColor().SetColorIndex(5);
  rect->Fill().SetHatchBlock(u"ANSI");
  rect->Fill().SetHatchScale(2.0);
  rect->Fill().SetHatchAngle(0.25);
  return rect;
}

// Every field a record carries set apart from what the sample holds.
void Scramble(CKxRect& rect) {
  rect.SetLayerNameText(u"OLD");
  rect.SetPenWidthValue(3.0);
  rect.SetPenStyle(4);
  rect.PenColor().SetColorIndex(3);
  rect.SetInsertionPointValue({9, 9, 9});
  // ExpectEveryField looks for this 1.25 when a record has no rotation; the two must change
  // together.
  rect.SetRotationValue(1.25);
  rect.SetWidthValue(9.0);
  rect.SetHeightValue(9.0);
  rect.Fill().SetFillSettings(7, nullptr, nullptr);
  rect.Fill().FillColor().SetColorIndex(2);
  rect.Fill().FillBkColor().SetColorIndex(4);
  rect.Fill().SetHatchBlock(u"OLD");
  rect.Fill().SetHatchScale(9.0);
  // Likewise expected again, as the hatch angle left in place when a record carries none.
  rect.Fill().SetHatchAngle(1.5);
}

// A target with wrong values throughout the fields under test: whatever a read skips keeps its
// scrambled value and is noticed.
KxObjectRef<CKxRect> ToReadInto() {
  auto rect = KxMakeObject<CKxRect>();
  Scramble(*rect);
  return rect;
}

// What the gates let through.
struct Gates {
  bool rotation = true;  // from 3.0
  bool angle = true;     // from 3.7
};

// A gate that is false means the record lacks that field, and then the value from Scramble has to
// be still there, not a default.
void ExpectEveryField(const CKxRect& rect, const Gates& gates) {
  // The sample leaves the layer, the pen and the background colour at their defaults. They are
  // checked because the record has to write them over the scrambled ones.
  EXPECT_EQ(rect.GetLayerName(), CString(u"0"));
  EXPECT_EQ(rect.GetPenWidth(), 0.0);
  EXPECT_EQ(rect.GetPenStyle(), 0xFFFF);
  EXPECT_EQ(rect.PenColor().ColorIndex(), 0);
  EXPECT_EQ(rect.GetInsertionPoint(), (KxPoint3d{1, 2, 3}));
  EXPECT_EQ(rect.GetRotation(), gates.rotation ? 0.5 : 1.25);
  EXPECT_EQ(rect.GetWidth(), 4.0);
  EXPECT_EQ(rect.GetHeight(), -2.5);
  EXPECT_EQ(rect.Fill().GetFillMode(), 1);
  EXPECT_EQ(rect.Fill().FillColor().ColorIndex(), 5);
  EXPECT_EQ(rect.Fill().FillBkColor().ColorIndex(), 0);
  EXPECT_EQ(rect.Fill().GetHatchBlock(), CString(u"ANSI"));
  EXPECT_EQ(rect.Fill().GetHatchScale(), 2.0);
  EXPECT_EQ(rect.Fill().GetHatchAngle(), gates.angle ? 0.25 : 1.5);
  // The sample has no pattern lines, so the pattern part, where there is one, must read back as
  // empty.
  EXPECT_EQ(rect.Fill().GetFamilyCount(), 0);
  EXPECT_EQ(rect.Fill().GetPatternSize(), 0);
}

struct RecordCase {
  const char* name;
  int major;
  int minor;
  // Handed to ArchiveAt as its switch for old floats. It matters at 4.5, while the 4.6 row shows
  // it being ignored.
  bool oldFloats;
  std::string hex;
  Gates gates;
};

std::vector<RecordCase> NativeCases() {
  using namespace quarn::test;
  // The rectangle's own part is corner, rotation, sides in that order. The first operand is made a
  // std::string because two character pointers cannot be added.
  const std::string doubles = std::string(kCornerD) + kRotationD + kSidesD;
  // The same part without the rotation: the sides follow the corner directly.
  const std::string flat = std::string(kCornerD) + kSidesD;
  // The rows run from the newest version to the oldest, and one test below picks the 2.0 row by
  // its index 6, so a row put in before it moves that index.
  return {
      {"5.1", 5, 1, false, kCommonRecord51 + doubles + kFillStylePacked + kFillNameScaleD + kFillPatternD, {}},
      {"4.6 keeps doubles despite the switch",
       4,
       6,
       true,
       kCommonRecord45 + doubles + kFillStyleIndices + kFillNameScaleD + kFillPatternD,
       {}},
      {"4.5", 4, 5, false, kCommonRecord45 + doubles + kFillStyleIndices + kFillNameScaleD + kFillPatternD, {}},
      {"4.5 with old floats",
       4,
       5,
       true,
       kCommonRecord45Floats + std::string(kCornerF) + kRotationF + kSidesF + kFillStyleIndices + kFillNameScaleF +
           kFillPatternF,
       {}},
      {"3.7 has the pattern part",
       3,
       7,
       false,
       kCommonRecord36 + doubles + kFillStyleIndices + kFillNameScaleD + kFillPatternD,
       {}},
      {"3.6 ends after the hatch scale",
       3,
       6,
       false,
       kCommonRecord36 + doubles + kFillStyleIndices + kFillNameScaleD,
       {.angle = false}},
      {"2.0 has no rotation",
       2,
       0,
       false,
       kCommonRecord19 + flat + kFillStyleIndices + kFillNameScaleD,
       {.rotation = false, .angle = false}},
      {"1.10 has the hatch name all the same",
       1,
       10,
       false,
       kCommonRecord19 + flat + kFillStyleIndices + kFillNameScaleD,
       {.rotation = false, .angle = false}},
  };
}

TEST(RectRecords, NativeWritesEachGateByteForByte) {
  quarn::test::ExpectNativeWritesAtEachGate(NativeCases(), [] { return Sample(); });
}

TEST(RectRecords, NativeReadsEachGateBackIntoEveryField) {
  // The targets come scrambled, and the row's gates tell which two fields may keep their old
  // values.
  quarn::test::ExpectNativeReadsAtEachGate(
      NativeCases(), [] { return ToReadInto(); },
      [](const CKxRect& entity, const RecordCase& c) { ExpectEveryField(entity, c.gates); });
}

TEST(RectRecords, EveryCutOfANativeRecordEndsTheRead) {
  quarn::test::ExpectEveryCutAtEachGateEndsTheRead(NativeCases(), [] { return ToReadInto(); });
}

TEST(RectRecords, AFileWithoutRotationReadsTheUnturnedRectangle) {
  // Not scrambled, unlike the other targets: the rotation missing from the record then stays at
  // the 0 of a new rectangle.
  const auto rect = KxMakeObject<CKxRect>();
  LoadBytes(ArchiveAt(2, 0), HexBytes(NativeCases()[6].hex),
            [&](CKxArchive& archive) { rect->SerializeNative(archive); });
  EXPECT_EQ(rect->GetRotation(), 0.0);
  EXPECT_EQ(rect->GetWidth(), 4.0);
}

TEST(RectRecords, InternetWritesAndReadsEachGate) {
  using namespace quarn::test;
  const RecordCase cases[] = {
      {"5.1",
       5,
       1,
       false,
       kCommonInternet51 + std::string(kCornerD) + kRotationD + kSidesD + kFillInternetD,
       {.angle = false}},
      {"4.5 always floats",
       4,
       5,
       false,
       kCommonInternet45 + std::string(kCornerF) + kRotationF + kSidesF + kFillInternetF,
       {.angle = false}},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rect = Sample();
    // The writer and the reader are checked separately against the same fixed bytes, so an error
    // made alike in both cannot cancel out.
    const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                  [&](CKxArchive& archive) { rect->SerializeInternet(archive); });
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex)));

    const auto read = ToReadInto();
    const auto left = LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), HexBytes(c.hex),
                                [&](CKxArchive& archive) { read->SerializeInternet(archive); });
    // The bytes left over must be none, or whatever follows the rectangle in a stream would be
    // read from the wrong place.
    EXPECT_EQ(left, 0u);
    // No hatch angle travels: the one the rectangle had stays.
    ExpectEveryField(*read, c.gates);
  }
}

TEST(RectRecords, ACutRecordRaisesTheArchiveException) {
  for (const RecordCase& c : NativeCases()) {
    SCOPED_TRACE(c.name);
    auto bytes = HexBytes(c.hex);
    // One byte short is the smallest cut: everything before the last field still reads, and that
    // field must raise the exception.
    bytes.pop_back();
    const auto rect = ToReadInto();
    EXPECT_THROW(LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), bytes,
                           [&](CKxArchive& archive) { rect->SerializeNative(archive); }),
                 CArchiveException);
  }
}

// --- undo ----------------------------------------------------------------------------------

class RectUndo : public quarn::test::EntityDrawing {};

TEST_F(RectUndo, AModifiedRecordReadsBackEveryField) {
  // release gives up the reference held by the sample, so the model takes over the object without
  // a second owner.
  auto* rect = AddToModel(Sample().release());
  ASSERT_EQ(rect->SaveUndo(&Undo(), static_cast<int>(kUndoModified)), 1);
  Scramble(*rect);
  // Reading starts 20 bytes into the record, past what stands ahead of the entity's own fields;
  // ReadUndo expects the file to be placed there.
  Undo().Seek(static_cast<LONGLONG>(Undo().GetRecordOffset(0)) + 20, CFile::begin);
  ASSERT_TRUE(rect->ReadUndo(&Undo(), static_cast<int>(kUndoModified)));
  // The default gates are both true: an undo record carries the rotation and the hatch angle
  // whatever the file versions do.
  ExpectEveryField(*rect, {});
}

TEST_F(RectUndo, ACutRecordFails) {
  auto* rect = AddToModel(Sample().release());
  ASSERT_EQ(rect->SaveUndo(&Undo(), static_cast<int>(kUndoModified)), 1);
  auto bytes = quarn::test::FileBytes(Undo());
  // Works on a copy of the undo file, so the cut falls in the last field and the document's own
  // file stays whole.
  bytes.erase(bytes.end() - 3, bytes.end());
  CUndo cut;
  cut.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  // The copy holds a single record from its start, so the offset is 20 without a record offset
  // added.
  cut.Seek(20, CFile::begin);
  Scramble(*rect);
  // A short undo record is answered with false, where the archive reads above throw; a null file
  // gets the same answer.
  EXPECT_FALSE(rect->ReadUndo(&cut, static_cast<int>(kUndoModified)));
  EXPECT_FALSE(rect->ReadUndo(nullptr, static_cast<int>(kUndoModified)));
}

}  // namespace
