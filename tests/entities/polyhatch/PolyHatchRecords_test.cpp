// The polyhatch's native, internet and undo records byte for byte at each
// version gate, both ways, with boundaries longer than a 16-bit count and
// cut or damaged records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "core/color/EntityColor.h"
#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"
#include "entities/polyhatch/PolyHatch.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/FileException.h"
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

// Two boundaries: (1, 2, 3) bulge 0.5 and (-2, 0.25, 3) bulge 0 with
// combine value 16, then (1, 2, 3) bulge 0.5 alone with combine value 0.
constexpr const char* kBoundariesD =
    "02000000\n"
    "0200 000000000000F03F 0000000000000040 0000000000000840 000000000000E03F\n"
    "00000000000000C0 000000000000D03F 0000000000000840 0000000000000000 10000000\n"
    "0100 000000000000F03F 0000000000000040 0000000000000840 000000000000E03F 00000000\n";
// The same boundaries with four floats per vertex, 16 bytes instead of 32. Boundary count, vertex
// counts and combine values keep their width, so the block shrinks from 112 to 64 bytes.
constexpr const char* kBoundariesF =
    "02000000\n"
    "0200 0000803F 00000040 00004040 0000003F 000000C0 0000803E 00004040 00000000 10000000\n"
    "0100 0000803F 00000040 00004040 0000003F 00000000\n";

// Has to match the hex above and the fill records. The coordinates, bulges, scale and angle are
// all exact as floats, which lets the float gates share the exact comparisons of the double ones.
KxObjectRef<CKxPolyHatch> Sample() {
  auto hatch = KxMakeObject<CKxPolyHatch>();
  hatch->AppendBoundary({PlineVertex(1, 2, 3, 0.5), PlineVertex(-2, 0.25, 3, 0)}, CKxPolyHatch::kCombineExclude, false);
  hatch->AppendBoundary({PlineVertex(1, 2, 3, 0.5)}, 0, false);
  hatch->Fill().SetFillMode(1);
  hatch->Fill().FillColor().SetColorIndex(5);
  hatch->Fill().SetHatchBlock(u"ANSI");
  hatch->Fill().SetHatchScale(2.0);
  hatch->Fill().SetHatchAngle(0.25);
  return hatch;
}

// Every field a record carries set apart from what the sample holds.
void Scramble(CKxPolyHatch& hatch) {
  // A field the reader skips keeps one of these values and fails ExpectEveryField, where a fresh
  // hatch might hold the right default by chance.
  hatch.SetLayerNameText(u"OLD");
  hatch.SetPenWidthValue(3.0);
  hatch.SetPenStyle(4);
  hatch.PenColor().SetColorIndex(3);
  hatch.RemoveBoundaries();
  // Three boundaries, while the sample has two. A count of 3 after a failed read therefore means
  // the old list was left in place.
  for (int i = 0; i < 3; ++i) hatch.AppendBoundary({PlineVertex(9, 9, 9, 9), PlineVertex(9, 9, 9, 9)}, 7, false);
  hatch.Fill().SetFillSettings(7, nullptr, nullptr);
  hatch.Fill().FillColor().SetColorIndex(2);
  hatch.Fill().FillBkColor().SetColorIndex(4);
  hatch.Fill().SetHatchBlock(u"OLD");
  hatch.Fill().SetHatchScale(9.0);
  // ExpectEveryField looks for this 1.5 when a record carries no angle, so the two must change
  // together.
  hatch.Fill().SetHatchAngle(1.5);
}

KxObjectRef<CKxPolyHatch> ToReadInto() {
  auto hatch = KxMakeObject<CKxPolyHatch>();
  Scramble(*hatch);
  return hatch;
}

void ExpectVertex(const PlineVertex& v, double x, double y, double z, double bulge) {
  EXPECT_EQ(v.x, x);
  EXPECT_EQ(v.y, y);
  EXPECT_EQ(v.z, z);
  EXPECT_EQ(v.bulge, bulge);
  EXPECT_EQ(v.flags, 0u);
}

// The defaults fit a native record from 3.7 on. A case names only what differs, such as {.angle =
// false} for 3.6.
struct Expected {
  bool angle = true;   // the pattern part, from 3.7
  bool closed = true;  // native records close the boundaries
};

void ExpectEveryField(const CKxPolyHatch& hatch, const Expected& expected) {
  EXPECT_EQ(hatch.GetLayerName(), CString(u"0"));
  EXPECT_EQ(hatch.GetPenWidth(), 0.0);
  EXPECT_EQ(hatch.GetPenStyle(), 0xFFFF);
  EXPECT_EQ(hatch.PenColor().ColorIndex(), 0);
  const std::vector<CKxPolyLine*> boundaries = hatch.GetBoundaries();
  // The size is asserted because the lines below index the list. A failed ASSERT leaves only this
  // helper, and the calling test goes on.
  ASSERT_EQ(boundaries.size(), 2u);
  EXPECT_EQ(hatch.GetCombineList(), (std::vector<LONG>{16, 0}));
  ASSERT_EQ(boundaries[0]->GetNumVerticies(), 2u);
  ExpectVertex(boundaries[0]->GetVertices()[0], 1, 2, 3, 0.5);
  ExpectVertex(boundaries[0]->GetVertices()[1], -2, 0.25, 3, 0);
  ASSERT_EQ(boundaries[1]->GetNumVerticies(), 1u);
  ExpectVertex(boundaries[1]->GetVertices()[0], 1, 2, 3, 0.5);
  for (const CKxPolyLine* boundary : boundaries) {
    EXPECT_EQ(boundary->IsClosed(), expected.closed);
    // The boundaries are polylines with a layer and fill of their own. The record's fill belongs
    // to the hatch, so their fill mode is expected to be 0 while the hatch has 1.
    EXPECT_EQ(boundary->GetLayerName(), CString(u"0"));
    EXPECT_EQ(boundary->Fill().GetFillMode(), 0);
  }
  EXPECT_EQ(hatch.Fill().GetFillMode(), 1);
  EXPECT_EQ(hatch.Fill().FillColor().ColorIndex(), 5);
  EXPECT_EQ(hatch.Fill().FillBkColor().ColorIndex(), 0);
  EXPECT_EQ(hatch.Fill().GetHatchBlock(), CString(u"ANSI"));
  EXPECT_EQ(hatch.Fill().GetHatchScale(), 2.0);
  // Without the pattern part the angle must keep the 1.5 from Scramble: the reader may not reset a
  // field the record lacks.
  EXPECT_EQ(hatch.Fill().GetHatchAngle(), expected.angle ? 0.25 : 1.5);
  EXPECT_EQ(hatch.Fill().GetFamilyCount(), 0);
  EXPECT_EQ(hatch.Fill().GetPatternSize(), 0);
}

struct RecordCase {
  const char* name;
  int major;
  int minor;
  bool oldFloats;
  std::string hex;
  Expected expected;
};

// The 5.1 case has to stay first: the test of damaged records takes front() and reads it as
// version 5.1.
std::vector<RecordCase> NativeCases() {
  using namespace quarn::test;
  // Made a std::string so that the + chains below have a string operand, since two character
  // pointers cannot be added.
  const std::string d = std::string(kBoundariesD);
  const std::string nameScale = kFillNameScaleD;
  return {
      {"5.1", 5, 1, false, kCommonRecord51 + d + kFillStylePacked + nameScale + kFillPatternD, {}},
      {"4.6 keeps doubles despite the switch",
       4,
       6,
       true,
       kCommonRecord45 + d + kFillStyleIndices + nameScale + kFillPatternD,
       {}},
      {"4.5", 4, 5, false, kCommonRecord45 + d + kFillStyleIndices + nameScale + kFillPatternD, {}},
      {"4.5 with old floats",
       4,
       5,
       true,
       kCommonRecord45Floats + std::string(kBoundariesF) + kFillStyleIndices + kFillNameScaleF + kFillPatternF,
       {}},
      {"3.7 has the pattern part",
       3,
       7,
       false,
       kCommonRecord36 + d + kFillStyleIndices + nameScale + kFillPatternD,
       {}},
      {"3.6 ends after the scale", 3, 6, false, kCommonRecord36 + d + kFillStyleIndices + nameScale, {.angle = false}},
      {"2.0 has the name whatever the version",
       2,
       0,
       false,
       kCommonRecord19 + d + kFillStyleIndices + nameScale,
       {.angle = false}},
  };
}

TEST(PolyHatchRecords, NativeWritesEachGateByteForByte) {
  quarn::test::ExpectNativeWritesAtEachGate(NativeCases(), [] { return Sample(); });
}

TEST(PolyHatchRecords, NativeReadsEachGateBackIntoEveryField) {
  quarn::test::ExpectNativeReadsAtEachGate(
      NativeCases(), [] { return ToReadInto(); },
      [](const CKxPolyHatch& entity, const RecordCase& c) { ExpectEveryField(entity, c.expected); });
}

TEST(PolyHatchRecords, EveryCutOfANativeRecordEndsTheRead) {
  quarn::test::ExpectEveryCutAtEachGateEndsTheRead(NativeCases(), [] { return ToReadInto(); });
}

TEST(PolyHatchRecords, InternetWritesAndReadsEachGate) {
  using namespace quarn::test;
  // The switch is off in both cases, yet 4.5 expects floats: for internet records the version
  // decides alone. In native records the same version and switch give doubles.
  const RecordCase cases[] = {
      {"5.1", 5, 1, false, kCommonInternet51 + std::string(kBoundariesD) + kFillInternetD, {}},
      {"4.5 always floats", 4, 5, false, kCommonInternet45 + std::string(kBoundariesF) + kFillInternetF, {}},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hatch = Sample();
    const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                  [&](CKxArchive& archive) { hatch->SerializeInternet(archive); });
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex)));

    const auto read = ToReadInto();
    // The read is fed the expected hex, not the bytes just written, so it is checked independently
    // of the writer.
    const auto left = LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), HexBytes(c.hex),
                                [&](CKxArchive& archive) { read->SerializeInternet(archive); });
    EXPECT_EQ(left, 0u);
    // No angle travels.
    ExpectEveryField(*read, {.angle = false});
  }
}

// Neither property is stored per boundary, as the boundary bytes hold only vertices and a combine
// value. The reader has to set both on the polylines it builds.
TEST(PolyHatchRecords, ReadBoundariesTakeTheHatchExtrusionAndAreClosed) {
  const auto hatch = Sample();
  // Differs from the (9, 9, 9) boundaries' hatch in ToReadInto, which never has its extrusion set,
  // so the value must arrive with the record.
  hatch->SetExtrusionValue({0, 1, 0});
  const auto bytes = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { hatch->SerializeNative(archive); });
  for (const bool internet : {false, true}) {
    const auto read = ToReadInto();
    const auto ibytes = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { hatch->SerializeInternet(archive); });
    LoadBytes(ArchiveAt(5, 1), internet ? ibytes : bytes, [&](CKxArchive& archive) {
      internet ? read->SerializeInternet(archive) : read->SerializeNative(archive);
    });
    EXPECT_EQ(read->GetExtrusion(), (KxPoint3d{0, 1, 0}));
    for (const CKxPolyLine* boundary : read->GetBoundaries()) {
      EXPECT_EQ(boundary->GetExtrusion(), (KxPoint3d{0, 1, 0}));
      EXPECT_TRUE(boundary->IsClosed());
    }
  }
}

// The counts put in are, in order, 65536 and 2147483647 boundaries, then 127, -2 and 65536
// vertices. At 32 bytes a vertex in 5.1, even 127 would need 4064 bytes, far more than the record
// holds.
TEST(PolyHatchRecords, CutAndDamagedRecordsRaiseTheArchiveExceptionAndKeepTheBoundaries) {
  const std::string record = NativeCases().front().hex;
  const struct {
    const char* name;
    std::string from;
    std::string to;
  } damages[] = {
      {"a boundary count past the bytes left", "02000000\n0200", "00000100\n0200"},
      {"the largest boundary count", "02000000\n0200", "FFFFFF7F\n0200"},
      {"a vertex count past the bytes left", "0200 000000000000F03F", "7F00 000000000000F03F"},
      {"a negative vertex count", "0200 000000000000F03F", "FEFF 000000000000F03F"},
      {"a long vertex count past the bytes left", "0200 000000000000F03F", "FFFF 00000100 000000000000F03F"},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    std::string hex = record;
    // The search runs on the hex text, so the spaces and line break in each pattern must match the
    // layout of kBoundariesD.
    const std::size_t at = hex.find(damage.from);
    // If that layout changes, the case stops here. Otherwise replace would be called with npos and
    // throw std::out_of_range.
    ASSERT_NE(at, std::string::npos);
    hex.replace(at, damage.from.size(), damage.to);
    const auto hatch = ToReadInto();
    EXPECT_THROW(
        LoadBytes(ArchiveAt(5, 1), HexBytes(hex), [&](CKxArchive& archive) { hatch->SerializeNative(archive); }),
        CArchiveException);
    // Still the three boundaries from Scramble: a read that fails part way must not leave the
    // hatch with a half-built list.
    EXPECT_EQ(hatch->GetBoundaryCount(), 3u);
  }
  // Cut anywhere inside the boundaries, even right before a combine value.
  const std::size_t common = HexBytes(quarn::test::kCommonRecord51).size();
  // This is 112 bytes: 4 for the count, 70 for the first boundary and 38 for the second. Cuts at
  // 2, 4 and 6 fall inside the boundary count, after it and after the first vertex count. The cut
  // at 82 falls inside the second boundary's first x, 108 before its combine value and 111 inside
  // it.
  const std::size_t boundaries = HexBytes(kBoundariesD).size();
  for (const std::size_t cut :
       {std::size_t{2}, std::size_t{4}, std::size_t{6}, boundaries - 30, boundaries - 4, boundaries - 1}) {
    SCOPED_TRACE(cut);
    auto bytes = HexBytes(record);
    bytes.resize(common + cut);
    const auto hatch = ToReadInto();
    EXPECT_THROW(LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& archive) { hatch->SerializeNative(archive); }),
                 CArchiveException);
    EXPECT_EQ(hatch->GetBoundaryCount(), 3u);
  }
}

// --- more vertices than a 16-bit count holds ------------------------------------------------

std::vector<PlineVertex> ManyVertices(std::size_t count) {
  // The x is the index and every third vertex, from 0 on, has bulge 0.25, so a vertex read from
  // the wrong offset is easy to tell.
  std::vector<PlineVertex> vertices;
  for (std::size_t i = 0; i < count; ++i) vertices.emplace_back(static_cast<double>(i), 0.5, 0.0, i % 3 ? 0.0 : 0.25);
  return vertices;
}

TEST(PolyHatchRecords, LongBoundariesTravelWholeIn51) {
  // 32767 is the largest signed 16-bit number and 32768 the first that no longer fits, so the pair
  // tests both sides of the switch to a longer count.
  for (const std::size_t count : {std::size_t{32767}, std::size_t{32768}, std::size_t{40000}}) {
    SCOPED_TRACE(count);
    auto hatch = KxMakeObject<CKxPolyHatch>();
    hatch->AppendBoundary(ManyVertices(count), 16, true);
    // A short boundary after the long one shows that the reader is still at the right byte once
    // the long list ends.
    hatch->AppendBoundary(ManyVertices(3), 0, true);
    for (const bool internet : {false, true}) {
      const auto exchange = [&](CKxPolyHatch& h, CKxArchive& archive) {
        internet ? h.SerializeInternet(archive) : h.SerializeNative(archive);
      };
      const auto bytes = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { exchange(*hatch, archive); });
      const auto read = ToReadInto();
      EXPECT_EQ(LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& archive) { exchange(*read, archive); }), 0u);
      ASSERT_EQ(read->GetBoundaryCount(), 2u);
      const CKxPolyLine& boundary = *read->GetBoundary(0);
      ASSERT_EQ(boundary.GetNumVerticies(), count);
      // The last x equals count - 1 only if no vertex was dropped or doubled on the way.
      EXPECT_EQ(boundary.GetVertices().back().x, static_cast<double>(count - 1));
      EXPECT_EQ(boundary.GetVertices()[count - 3].bulge, (count - 3) % 3 ? 0.0 : 0.25);
      EXPECT_EQ(read->GetBoundary(1)->GetNumVerticies(), 3u);
      EXPECT_EQ(read->GetCombineList(), (std::vector<LONG>{16, 0}));
    }
  }
}

// A save that cannot hold the count must fail as a whole, with a file exception, rather than write
// a shortened boundary.
TEST(PolyHatchRecords, LongBoundariesAreRefusedWhereTheCountCannotHoldThem) {
  auto hatch = KxMakeObject<CKxPolyHatch>();
  hatch->AppendBoundary(ManyVertices(3), 0, true);
  // The boundary that does not fit comes second, so checking only the first one would not be
  // enough.
  hatch->AppendBoundary(ManyVertices(32768), 16, true);
  // 5.0 is the version right below the gate, since 5.1 stores the same length in the test above.
  // The trace prints 4.5 as 405.
  for (const auto& [major, minor] : {std::pair{5, 0}, std::pair{4, 5}, std::pair{3, 6}, std::pair{2, 0}}) {
    SCOPED_TRACE(major * 100 + minor);
    EXPECT_THROW(StoreBytes(ArchiveAt(major, minor), [&](CKxArchive& archive) { hatch->SerializeNative(archive); }),
                 CFileException);
    EXPECT_THROW(StoreBytes(ArchiveAt(major, minor), [&](CKxArchive& archive) { hatch->SerializeInternet(archive); }),
                 CFileException);
  }
  // The hatch keeps the whole boundary for a later save that can hold it.
  EXPECT_EQ(hatch->GetBoundary(1)->GetNumVerticies(), 32768u);
  // One vertex less makes 32767, which a signed 16-bit count holds, so the same hatch can now be
  // saved at 5.0.
  hatch->GetBoundary(1)->RemoveVertex(0);
  EXPECT_NO_THROW(StoreBytes(ArchiveAt(5, 0), [&](CKxArchive& archive) { hatch->SerializeNative(archive); }));
}

// --- undo ----------------------------------------------------------------------------------

class PolyHatchUndo : public quarn::test::EntityDrawing {};

// Runs once with the small sample and once with 40000 vertices, more than a signed 16-bit count
// can hold, so the undo record must carry long boundaries too.
TEST_F(PolyHatchUndo, AModifiedRecordReadsBackEveryField) {
  for (const std::size_t count : {std::size_t{2}, std::size_t{40000}}) {
    SCOPED_TRACE(count);
    auto sample = Sample();
    if (count > 2) sample->GetBoundary(0)->SetVerticesValue(ManyVertices(count));
    auto* hatch = AddToModel(sample.release());
    ASSERT_EQ(hatch->SaveUndo(&Undo(), static_cast<int>(kUndoModified)), 1);
    // Changing the hatch after the save means the checks below can pass only on values restored by
    // ReadUndo.
    Scramble(*hatch);
    Undo().Seek(static_cast<LONGLONG>(Undo().GetRecordOffset(0)) + 20, CFile::begin);
    ASSERT_TRUE(hatch->ReadUndo(&Undo(), static_cast<int>(kUndoModified)));
    if (count == 2) {
      // Undo restores the boundaries as they were, and the sample's were not closed. The angle
      // keeps its default expectation because the undo record does carry it.
      ExpectEveryField(*hatch, {.closed = false});
    } else {
      ASSERT_EQ(hatch->GetBoundaryCount(), 2u);
      EXPECT_EQ(hatch->GetBoundary(0)->GetNumVerticies(), count);
    }
  }
}

// A failed undo read reports false instead of throwing, and in contrast to the polyface it keeps
// none of the partly read list.
TEST_F(PolyHatchUndo, ACutRecordFailsAndKeepsTheBoundaries) {
  auto* hatch = AddToModel(Sample().release());
  ASSERT_EQ(hatch->SaveUndo(&Undo(), static_cast<int>(kUndoModified)), 1);
  const auto whole = quarn::test::FileBytes(Undo());
  // Cut inside the last vertex, inside the last combine value, and a count
  // claiming more boundaries than the stream holds.
  for (const std::size_t cut : {std::size_t{3}, std::size_t{10}, std::size_t{40}}) {
    SCOPED_TRACE(cut);
    auto bytes = whole;
    // Bytes are taken off the end only, so the counts stored earlier still promise the full
    // record.
    bytes.erase(bytes.end() - static_cast<std::ptrdiff_t>(cut), bytes.end());
    CUndo stream;
    stream.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    stream.Seek(20, CFile::begin);
    // Repeated in each round so that the hatch again holds three boundaries, whatever the previous
    // read did to it.
    Scramble(*hatch);
    EXPECT_FALSE(hatch->ReadUndo(&stream, static_cast<int>(kUndoModified)));
    EXPECT_EQ(hatch->GetBoundaryCount(), 3u);
  }
  EXPECT_FALSE(hatch->ReadUndo(nullptr, static_cast<int>(kUndoModified)));
}

}  // namespace
