// The line's native, internet and undo records, byte for byte at each
// version gate, both ways, and what a cut record does.

#include <gtest/gtest.h>

#include <string>

#include "core/archive/Archive.h"
#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"
#include "entities/line/Line.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/entities/common/CommonRecordHex.h"
#include "tests/entities/line/LineTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveAt;
using quarn::test::ArchiveSetup;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

using quarn::test::kCommonInternet45;
using quarn::test::kCommonInternet51;
// The kCommon strings are the part every figure writes ahead of its own fields, so each expected
// native record below is one of these followed by a points string. The cut-record and box tests
// reuse the 5.1 one.
constexpr const char* kCommon51 = quarn::test::kCommonRecord51;
constexpr const char* kCommon45 = quarn::test::kCommonRecord45;
constexpr const char* kCommon45Floats = quarn::test::kCommonRecord45Floats;
constexpr const char* kCommon19 = quarn::test::kCommonRecord19;

// start (1, 2, 3), end (4, 5, 6)
constexpr const char* kPointsDoubles =
    "000000000000F03F 0000000000000040 0000000000000840\n"
    "0000000000001040 0000000000001440 0000000000001840\n";
// The same six coordinates as 4-byte floats, 24 bytes against the 48 of the doubles: 1.0 is
// 0000803F here and 000000000000F03F there, low byte first.
constexpr const char* kPointsFloats = "0000803F 00000040 00004040 00008040 0000A040 0000C040\n";
// Below 2.0: start x, y, end x, y.
constexpr const char* kPointsFlat = "000000000000F03F 0000000000000040 0000000000001040 0000000000001440\n";

// One version gate and the whole record expected there. The native and internet tables share the
// type, and the write and read tests of a table run off the same hex, so both directions are held
// to one set of bytes.
struct RecordCase {
  const char* name;
  int major;
  int minor;
  // Passed to ArchiveAt with the version. In the native table it changes the bytes at 4.5 but not
  // at 4.6, and the internet record at 4.5 holds floats with it off.
  bool oldFloats;
  std::string hex;
};

// Six different coordinates, so a swapped, skipped or repeated field shows up in the bytes as well
// as in the points read back.
KxObjectRef<CKxLine> SampleLine() { return KxMakeObject<CKxLine>(KxPoint3d{1, 2, 3}, KxPoint3d{4, 5, 6}); }

const RecordCase kNativeCases[] = {
    {"5.1", 5, 1, false, std::string(kCommon51) + kPointsDoubles},
    {"4.6 keeps doubles despite the switch", 4, 6, true,
     std::string(kCommon45) + kPointsDoubles},  // 4.6 still writes the colour as an index
    {"4.5 without old floats", 4, 5, false, std::string(kCommon45) + kPointsDoubles},
    {"4.5 with old floats", 4, 5, true, std::string(kCommon45Floats) + kPointsFloats},
    {"1.9 has no z", 1, 9, false, std::string(kCommon19) + kPointsFlat},
};

// SerializeNative is called for storing here and for loading in the next test; the archive it is
// given decides the direction.
TEST(LineNativeRecord, WritesEachGateByteForByte) {
  for (const RecordCase& c : kNativeCases) {
    const auto line = SampleLine();
    const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                  [&](CKxArchive& archive) { line->SerializeNative(archive); });
    // The expected text goes through HexBytes and back through ToHex, which drops the blanks and
    // line breaks of the literals, so a mismatch prints as two plain hex strings.
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex))) << c.name;
  }
}

TEST(LineNativeRecord, ReadsEachGateBack) {
  for (const RecordCase& c : kNativeCases) {
    SCOPED_TRACE(c.name);
    // z values that a flat record must leave as they were.
    const auto line = KxMakeObject<CKxLine>(KxPoint3d{0, 0, 7}, KxPoint3d{0, 0, 8});
    // The result is what the reader left over. Zero shows that it consumed the whole record, which
    // the point checks alone would not reveal.
    const auto left = LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), HexBytes(c.hex),
                                [&](CKxArchive& archive) { line->SerializeNative(archive); });
    EXPECT_EQ(left, 0u);
    // Below 2.0 the record has no z, so the 7 and 8 the line was made with must survive. From 2.0
    // on they are replaced by 3 and 6.
    const bool flat = c.major < 2;
    quarn::test::ExpectPoint(line->GetStart(), {1, 2, flat ? 7.0 : 3.0});
    quarn::test::ExpectPoint(line->GetEnd(), {4, 5, flat ? 8.0 : 6.0});
    EXPECT_EQ(line->GetLayerName(), CString(u"0"));
  }
}

// The cut-record test takes entry 0 and reads it at 5.1, so the 5.1 case has to stay first.
const RecordCase kInternetCases[] = {
    {"5.1", 5, 1, false, std::string(kCommonInternet51) + kPointsDoubles},
    {"4.5 always floats", 4, 5, false, std::string(kCommonInternet45) + kPointsFloats},
};

TEST(LineInternetRecord, WritesAndReadsEachGate) {
  for (const RecordCase& c : kInternetCases) {
    SCOPED_TRACE(c.name);
    const auto line = SampleLine();
    const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                  [&](CKxArchive& archive) { line->SerializeInternet(archive); });
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex)));

    // A second, default line takes the bytes, so the expected points cannot be left over from the
    // line that wrote them.
    const auto read = KxMakeObject<CKxLine>();
    const auto left = LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), HexBytes(c.hex),
                                [&](CKxArchive& archive) { read->SerializeInternet(archive); });
    EXPECT_EQ(left, 0u);
    quarn::test::ExpectPoint(read->GetStart(), {1, 2, 3});
    quarn::test::ExpectPoint(read->GetEnd(), {4, 5, 6});
  }
}

TEST(LineRecords, ACutRecordRaisesTheArchiveException) {
  using Serialize = void (CKxLine::*)(CKxArchive&);
  // Member pointers let one loop drive both record forms. Each form is paired with its own
  // complete 5.1 record, which is cut inside the loop.
  const std::pair<Serialize, std::string> forms[] = {
      {&CKxLine::SerializeNative, std::string(kCommon51) + kPointsDoubles},
      {&CKxLine::SerializeInternet, std::string(kInternetCases[0].hex)},
  };
  for (const auto& [serialize, hex] : forms) {
    auto bytes = HexBytes(hex);
    // The points close the record and its last double is the end z, so dropping 4 of those 8 bytes
    // leaves five whole coordinates and a torn sixth.
    bytes.erase(bytes.end() - 4, bytes.end());  // half of the end z
    const auto line = KxMakeObject<CKxLine>();
    EXPECT_THROW(
        LoadBytes(ArchiveAt(5, 1, false), bytes, [&](CKxArchive& archive) { (line.get()->*serialize)(archive); }),
        CArchiveException);
    // What came before the cut was taken.
    quarn::test::ExpectPoint(line->GetStart(), {1, 2, 3});
  }
}

// Reading must discard a box worked out earlier. Without that, the second GetExtents would still
// answer with the box at the origin, and maxX would be 0 instead of 4.
TEST(LineRecords, AReadLineRecomputesItsBox) {
  const auto line = KxMakeObject<CKxLine>();
  C_extents box;
  line->GetExtents(box, TRUE);  // caches the origin's box
  LoadBytes(ArchiveAt(5, 1, false), HexBytes(std::string(kCommon51) + kPointsDoubles),
            [&](CKxArchive& archive) { line->SerializeNative(archive); });
  line->GetExtents(box, TRUE);
  EXPECT_EQ(box.maxX, 4.0);
  EXPECT_EQ(box.maxZ, 6.0);
}

// --- undo ----------------------------------------------------------------------

class LineUndo : public quarn::test::LineDrawing {};

// The line's own part of a modify record: start x, y, z, end x, y, z.
constexpr const char* kUndoPoints =
    "000000000000F03F 0000000000000040 0000000000000840\n"
    "0000000000001040 0000000000001440 0000000000001840\n";

// The setter saves its record before it assigns, so the stream holds (1, 2, 3) while the line
// already stands at (9, 9, 9). Both points are recorded although one of them changes.
TEST_F(LineUndo, ASetterRecordsThePointsBeforeTheChange) {
  CKxLine* line = AddLine({1, 2, 3}, {4, 5, 6});
  line->SetStartPoint(quarn::test::ClientPoint(9, 9, 9).get());
  quarn::test::ExpectPoint(line->GetStart(), {9, 9, 9});
  EXPECT_TRUE(document->IsModified());
  ASSERT_EQ(Undo().GetRecordCount(), 1u);
  const auto bytes = quarn::test::FileBytes(Undo());
  const auto tail = HexBytes(kUndoPoints);
  // Guards the iterator arithmetic below: with fewer than 48 bytes in the stream, stepping back
  // from the end would leave the buffer.
  ASSERT_GE(bytes.size(), tail.size());
  // Comparing the last 48 bytes, six doubles, keeps the test independent of whatever the record
  // holds ahead of the line's own part.
  EXPECT_EQ(ToHex(std::vector<std::uint8_t>(bytes.end() - static_cast<long>(tail.size()), bytes.end())), ToHex(tail));
}

TEST_F(LineUndo, AnErasedRecordCarriesNoPoints) {
  CKxLine* line = AddLine({1, 2, 3}, {4, 5, 6});
  // SaveUndo answers 1 when it wrote a record and 0 when it did not, as the free line at the end
  // of this file shows.
  ASSERT_EQ(line->SaveUndo(&Undo(), static_cast<int>(kUndoErased)), 1);
  EXPECT_EQ(quarn::test::FileBytes(Undo()).size(), 20u);  // the record head only
}

// Record 0 was saved before the end moved and holds (4, 5, 6). Record 1 was saved before the start
// moved and already holds the end (7, 7, 7). Reading record 0 therefore undoes both setters in one
// step, since a modify record carries both points.
TEST_F(LineUndo, ReadingTheRecordBackRestoresThePoints) {
  CKxLine* line = AddLine({1, 2, 3}, {4, 5, 6});
  line->SetEndPoint(quarn::test::ClientPoint(7, 7, 7).get());
  line->SetStartPoint(quarn::test::ClientPoint(8, 8, 8).get());
  ASSERT_EQ(Undo().GetRecordCount(), 2u);
  // ReadUndo expects the stream to stand just behind the 20-byte record head, so the seek goes to
  // the record's offset plus 20. Starting at the head itself would read head bytes as line data.
  Undo().Seek(static_cast<LONGLONG>(Undo().GetRecordOffset(0)) + 20, CFile::begin);
  ASSERT_TRUE(line->ReadUndo(&Undo(), static_cast<int>(kUndoModified)));
  quarn::test::ExpectPoint(line->GetStart(), {1, 2, 3});
  quarn::test::ExpectPoint(line->GetEnd(), {4, 5, 6});
}

// ReadUndo reports a short record by returning FALSE, where the archive readers throw. Coordinates
// are assigned as they are read, so a failed read leaves the line partly restored: x and y are
// back at 4 and 5, while z keeps the 7 the setter gave it.
TEST_F(LineUndo, ACutRecordFailsAndKeepsWhatItReached) {
  CKxLine* line = AddLine({1, 2, 3}, {4, 5, 6});
  line->SetEndPoint(quarn::test::ClientPoint(7, 7, 7).get());
  // The setter made a single record, so the whole stream is that record and its tail is the end z.
  auto bytes = quarn::test::FileBytes(Undo());
  bytes.erase(bytes.end() - 4, bytes.end());  // half of the end z

  CUndo cut;  // a stream of its own holding the cut record
  cut.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  // Writing leaves the position at the end of the stream. The seek brings it back to the first
  // byte behind the head, which is at 20 because this record starts at 0.
  cut.Seek(20, CFile::begin);
  EXPECT_FALSE(line->ReadUndo(&cut, static_cast<int>(kUndoModified)));
  quarn::test::ExpectPoint(line->GetStart(), {1, 2, 3});
  // End x and y came back; the cut end z did not.
  quarn::test::ExpectPoint(line->GetEnd(), {4, 5, 7});
  // A null stream is refused with FALSE as well, instead of being dereferenced.
  EXPECT_FALSE(line->ReadUndo(nullptr, static_cast<int>(kUndoModified)));
}

// Scaling by 2 about the origin takes the end from x 2 to 4, the thickness from 1 to 2 and the pen
// width from 0.5 to 1. The two Value setters before it leave no record, so the count of 1 belongs
// to Scale alone.
TEST_F(LineUndo, AClientTransformationRecordsTheLineOnce) {
  CKxLine* line = AddLine({1, 0, 0}, {2, 0, 0});
  line->SetThicknessValue(1.0);
  line->SetPenWidthValue(0.5);
  line->Scale(quarn::test::ClientPoint(0, 0, 0).get(), 2.0);
  // The record holds the line as it was; thickness and pen width follow the
  // scale without records of their own.
  EXPECT_EQ(Undo().GetRecordCount(), 1u);
  EXPECT_EQ(line->GetThickness(), 2.0);
  EXPECT_EQ(line->GetPenWidth(), 1.0);
  quarn::test::ExpectPoint(line->GetEnd(), {4, 0, 0});
  EXPECT_TRUE(document->IsModified());
}

// A line that no drawing owns has nothing to be undone in, so SaveUndo returns 0 and leaves the
// stream it was handed untouched.
TEST_F(LineUndo, AFreeLineRecordsNothing) {
  const auto line = KxMakeObject<CKxLine>();
  EXPECT_EQ(line->SaveUndo(&Undo(), static_cast<int>(kUndoModified)), 0);
  EXPECT_EQ(Undo().GetRecordCount(), 0u);
}

}  // namespace
