// The point's native, internet and undo records, byte for byte at each
// version gate, both ways, and what a cut record does.

#include <gtest/gtest.h>

#include <string>

#include "core/archive/Archive.h"
#include "core/color/EntityColor.h"
#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"
#include "entities/point/Point.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/entities/common/CommonRecordHex.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveAt;
using quarn::test::ExpectPoint;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// The position (1.5, -2.25, 3) as doubles and as floats.
constexpr const char* kPositionDoubles = "000000000000F83F 00000000000002C0 0000000000000840\n";
// The bytes are little-endian: 1.5 is 0x3FC00000 as a float and is stored as 00 00 C0 3F. The
// three coordinates fit a float exactly, so a trip through the 12-byte form loses nothing and the
// read tests can compare with a tolerance of 0.
constexpr const char* kPositionFloats = "0000C03F 000010C0 00004040\n";

// One archive version with the exact bytes expected there. The same hex text is the expected
// output when writing and the input when reading, so both directions are held to one layout.
struct RecordCase {
  const char* name;
  int major;
  int minor;
  // Asks for the old float form. In the native cases it takes effect at 4.5 but not at 4.6.
  bool oldFloats;
  std::string hex;
};

// Apart from the position the point keeps its defaults, which the common record constants
// describe. Changing another field here would break the byte comparisons.
KxObjectRef<CKxPoint> SamplePoint() { return KxMakeObject<CKxPoint>(KxPoint3d{1.5, -2.25, 3}); }

// A point whose every field differs from what the records above hold, so
// that a read must replace each of them.
KxObjectRef<CKxPoint> PointToReadInto() {
  auto point = KxMakeObject<CKxPoint>(KxPoint3d{9, 9, 9});
  point->SetLayerNameText(u"OLD");
  point->SetThicknessValue(7.0);
  point->SetPenWidthValue(3.0);
  point->SetPenStyle(4);
  point->SetExtrusionValue({1, 0, 0});
  point->SetLineTypeScale(2.0);
  point->SetLineWeight(50);
  point->PenColor().SetColorIndex(3);
  point->SetLabelText(u"old");
  return point;
}

// What a record of a default point at (1.5, -2.25, 3) gives back; the
// internet record carries neither label, line weight nor line-type scale.
void ExpectReadBack(const CKxPoint& point, bool internet) {
  ExpectPoint(point.GetPosition(), {1.5, -2.25, 3}, 0.0);
  EXPECT_EQ(point.GetLayerName(), CString(u"0"));
  EXPECT_EQ(point.GetThickness(), 0.0);
  EXPECT_EQ(point.GetPenWidth(), 0.0);
  EXPECT_EQ(point.GetPenStyle(), 0xFFFF);
  ExpectPoint(point.GetExtrusion(), {0, 0, 1}, 0.0);
  EXPECT_EQ(point.PenColor().ColorIndex(), 0);
  if (internet) return;
  EXPECT_EQ(point.GetLineTypeScale(), 1.0);
  EXPECT_EQ(point.GetLineWeight(), 0xFFFF);
  EXPECT_TRUE(point.GetLabel().IsEmpty());
}

// Each record is the common part followed by the position. Floats need both version 4.5 and the
// switch: 4.6 with the switch on and 4.5 with it off share the same common bytes and write 24
// bytes of doubles, while 4.5 with it on writes 12 bytes of floats.
const RecordCase kNativeCases[] = {
    {"5.1", 5, 1, false, std::string(quarn::test::kCommonRecord51) + kPositionDoubles},
    {"4.6 keeps doubles despite the switch", 4, 6, true, std::string(quarn::test::kCommonRecord45) + kPositionDoubles},
    {"4.5 without old floats", 4, 5, false, std::string(quarn::test::kCommonRecord45) + kPositionDoubles},
    {"4.5 with old floats", 4, 5, true, std::string(quarn::test::kCommonRecord45Floats) + kPositionFloats},
    {"1.9 keeps z", 1, 9, false, std::string(quarn::test::kCommonRecord19) + kPositionDoubles},
};

TEST(PointNativeRecord, WritesEachGateByteForByte) {
  for (const RecordCase& c : kNativeCases) {
    const auto point = SamplePoint();
    const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                  [&](CKxArchive& archive) { point->SerializeNative(archive); });
    // The expected text goes through HexBytes and ToHex as well, so its spaces and line breaks do
    // not count and a failure prints both sides in the same notation.
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex))) << c.name;
  }
}

TEST(PointNativeRecord, ReadsEachGateBack) {
  for (const RecordCase& c : kNativeCases) {
    SCOPED_TRACE(c.name);
    const auto point = PointToReadInto();
    const auto left = LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), HexBytes(c.hex),
                                [&](CKxArchive& archive) { point->SerializeNative(archive); });
    // No byte may remain: a record read too short would leave whatever follows it in a file to be
    // read from the wrong place.
    EXPECT_EQ(left, 0u);
    // Below 4.5 the common record holds neither label, line weight,
    // line-type scale nor extrusion: those keep their values.
    if (c.major >= 4) {
      ExpectReadBack(*point, false);
    } else {
      ExpectPoint(point->GetPosition(), {1.5, -2.25, 3}, 0.0);
      EXPECT_EQ(point->GetLayerName(), CString(u"0"));
      EXPECT_EQ(point->GetPenWidth(), 0.0);
      EXPECT_EQ(point->GetPenStyle(), 0xFFFF);
      EXPECT_EQ(point->PenColor().ColorIndex(), 0);
    }
  }
}

// The 4.5 case has the switch off and still expects floats, unlike the native 4.5 record, which
// writes doubles then.
const RecordCase kInternetCases[] = {
    {"5.1", 5, 1, false, std::string(quarn::test::kCommonInternet51) + kPositionDoubles},
    {"4.5 always floats", 4, 5, false, std::string(quarn::test::kCommonInternet45) + kPositionFloats},
};

TEST(PointInternetRecord, WritesAndReadsEachGate) {
  for (const RecordCase& c : kInternetCases) {
    SCOPED_TRACE(c.name);
    const auto point = SamplePoint();
    const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                  [&](CKxArchive& archive) { point->SerializeInternet(archive); });
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex)));

    // A second point with other values is read into, so the checks cannot pass on what the written
    // point already held.
    const auto read = PointToReadInto();
    const auto left = LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), HexBytes(c.hex),
                                [&](CKxArchive& archive) { read->SerializeInternet(archive); });
    EXPECT_EQ(left, 0u);
    ExpectReadBack(*read, true);
  }
}

// The table holds member pointers, so one loop body serves the native and the internet form. Both
// records are at 5.1 and end in the 24 bytes of the position; cutting 4 leaves x, y and half of z,
// and the read has to throw.
TEST(PointRecords, ACutRecordRaisesTheArchiveException) {
  using Serialize = void (CKxPoint::*)(CKxArchive&);
  const std::pair<Serialize, std::string> forms[] = {
      {&CKxPoint::SerializeNative, std::string(quarn::test::kCommonRecord51) + kPositionDoubles},
      {&CKxPoint::SerializeInternet, std::string(quarn::test::kCommonInternet51) + kPositionDoubles},
  };
  for (const auto& [serialize, hex] : forms) {
    auto bytes = HexBytes(hex);
    bytes.erase(bytes.end() - 4, bytes.end());  // half of z
    // Starts at (9, 9, 9), so finding 1.5 and -2.25 after the exception proves that reading stores
    // x and y before it reaches the cut.
    const auto point = KxMakeObject<CKxPoint>(KxPoint3d{9, 9, 9});
    EXPECT_THROW(LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& archive) { (point.get()->*serialize)(archive); }),
                 CArchiveException);
    // What came before the cut was taken.
    EXPECT_EQ(point->GetPosition().x, 1.5);
    EXPECT_EQ(point->GetPosition().y, -2.25);
  }
}

// The first GetExtents caches a box around the origin. If loading did not drop that cache, the
// second call would still report 0 instead of 1.5 and 3.
TEST(PointRecords, AReadPointRecomputesItsBox) {
  const auto point = KxMakeObject<CKxPoint>();
  C_extents box;
  point->GetExtents(box, TRUE);  // caches the origin's box
  LoadBytes(ArchiveAt(5, 1), HexBytes(std::string(quarn::test::kCommonRecord51) + kPositionDoubles),
            [&](CKxArchive& archive) { point->SerializeNative(archive); });
  point->GetExtents(box, TRUE);
  EXPECT_EQ(box.minX, 1.5);
  EXPECT_EQ(box.maxZ, 3.0);
}

// --- undo ----------------------------------------------------------------------

class PointUndo : public quarn::test::EntityDrawing {
 protected:
  // The points go into the model because one outside a drawing records no undo, as the last test
  // here shows.
  CKxPoint* AddPoint(const KxPoint3d& position) { return AddToModel(new CKxPoint(position)); }
};

// The record has to be written before the new value is stored. Its last 24 bytes must be the old
// (1.5, -2.25, 3); had the setter stored first, they would hold (9, 9, 9).
TEST_F(PointUndo, ASetterRecordsThePositionBeforeTheChange) {
  CKxPoint* point = AddPoint({1.5, -2.25, 3});
  point->SetInsertionPoint(quarn::test::ClientPoint(9, 9, 9).get());
  ExpectPoint(point->GetPosition(), {9, 9, 9});
  EXPECT_TRUE(document->IsModified());
  ASSERT_EQ(Undo().GetRecordCount(), 1u);
  const auto bytes = quarn::test::FileBytes(Undo());
  const auto tail = HexBytes(kPositionDoubles);
  // Guards the subtraction below, which would step before the start of the buffer if the stream
  // were shorter than 24 bytes.
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(ToHex(std::vector<std::uint8_t>(bytes.end() - static_cast<long>(tail.size()), bytes.end())), ToHex(tail));
}

// SaveUndo returns 1 because a record was written, but the erased kind ends after its 20-byte
// head, with no position behind it.
TEST_F(PointUndo, AnErasedRecordCarriesNoPosition) {
  CKxPoint* point = AddPoint({1, 2, 3});
  ASSERT_EQ(point->SaveUndo(&Undo(), static_cast<int>(kUndoErased)), 1);
  EXPECT_EQ(quarn::test::FileBytes(Undo()).size(), 20u);  // the record head only
}

TEST_F(PointUndo, ReadingTheRecordBackRestoresThePosition) {
  CKxPoint* point = AddPoint({1.5, -2.25, 3});
  point->SetInsertionPoint(quarn::test::ClientPoint(7, 7, 7).get());
  ASSERT_EQ(Undo().GetRecordCount(), 1u);
  // ReadUndo expects the stream at the record's body, so the 20 bytes of the head are skipped here
  // and the kind of record is passed as an argument instead.
  Undo().Seek(static_cast<LONGLONG>(Undo().GetRecordOffset(0)) + 20, CFile::begin);
  ASSERT_TRUE(point->ReadUndo(&Undo(), static_cast<int>(kUndoModified)));
  ExpectPoint(point->GetPosition(), {1.5, -2.25, 3});
}

// Unlike the archive records, a cut undo record is reported by a false result and not by an
// exception.
TEST_F(PointUndo, ACutRecordFailsAndKeepsWhatItReached) {
  CKxPoint* point = AddPoint({1.5, -2.25, 3});
  point->SetInsertionPoint(quarn::test::ClientPoint(7, 7, 7).get());
  auto bytes = quarn::test::FileBytes(Undo());
  bytes.erase(bytes.end() - 4, bytes.end());  // half of z

  CUndo cut;  // a stream of its own holding the cut record
  cut.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  // The copied stream starts with the record itself, so its body begins at byte 20.
  cut.Seek(20, CFile::begin);
  EXPECT_FALSE(point->ReadUndo(&cut, static_cast<int>(kUndoModified)));
  // x and y were restored before the cut; z could not be read whole and keeps the 7 from the
  // setter.
  ExpectPoint(point->GetPosition(), {1.5, -2.25, 7});
  EXPECT_FALSE(point->ReadUndo(nullptr, static_cast<int>(kUndoModified)));
  EXPECT_TRUE(point->ReadUndo(&cut, static_cast<int>(kUndoErased))) << "no body below mode 2";
}

// Move shifts by the difference of its two points, (0, 2, 0), taking (1, 0, 0) to (1, 2, 0). The
// total of one record also shows that SetThicknessValue left none of its own.
TEST_F(PointUndo, AClientTransformationRecordsThePointOnce) {
  CKxPoint* point = AddPoint({1, 0, 0});
  point->SetThicknessValue(1.0);
  point->Move(quarn::test::ClientPoint(0, 0, 0).get(), quarn::test::ClientPoint(0, 2, 0).get());
  EXPECT_EQ(Undo().GetRecordCount(), 1u);
  ExpectPoint(point->GetPosition(), {1, 2, 0});
}

// The point belongs to no drawing, so SaveUndo returns 0 and leaves the stream alone even though
// it is handed a valid one.
TEST_F(PointUndo, AFreePointRecordsNothing) {
  const auto point = KxMakeObject<CKxPoint>();
  EXPECT_EQ(point->SaveUndo(&Undo(), static_cast<int>(kUndoModified)), 0);
  EXPECT_EQ(Undo().GetRecordCount(), 0u);
}

}  // namespace
