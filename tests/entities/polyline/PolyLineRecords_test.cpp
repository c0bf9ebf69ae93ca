// The polyline's native, internet and undo records byte for byte at each
// version gate, both ways, and the vertex lists longer than a 16-bit count.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/archive/Archive.h"
#include "core/color/EntityColor.h"
#include "core/object/ObjectRef.h"
#include "core/storage/ObjectStorage.h"
#include "core/undo/Undo.h"
#include "entities/polyline/PolyLine.h"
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
using quarn::test::kFillInternetD;
using quarn::test::kFillInternetF;
using quarn::test::kFillNameScaleD;
using quarn::test::kFillNameScaleF;
using quarn::test::kFillPatternD;
using quarn::test::kFillPatternF;
using quarn::test::kFillStyleIndices;
using quarn::test::kFillStylePacked;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// Spline flag 4 (quadratic), flag 1 (closed).
constexpr const char* kSpline = "04000000\n";
// Low byte first, as everywhere in these records: two bytes here, against four for the spline
// flag.
constexpr const char* kFlag = "0100\n";
// Two vertices: (1, 2, 3) bulge 0.5 and (-2, 0.25, 3) bulge 0.
constexpr const char* kVerticesD =
    "0200 000000000000F03F 0000000000000040 0000000000000840 000000000000E03F\n"
    "00000000000000C0 000000000000D03F 0000000000000840 0000000000000000\n";
// Every sample value is a sum of few powers of two and so fits a 32-bit float exactly. That lets
// the read tests compare with == even after the trip through floats.
constexpr const char* kVerticesF = "0200 0000803F 00000040 00004040 0000003F 000000C0 0000803E 00004040 00000000\n";
// Flat files: x and y as raw doubles, the bulge after 1.5.
constexpr const char* kVerticesFlat =
    "0200 000000000000F03F 0000000000000040 000000000000E03F 00000000000000C0 000000000000D03F 0000000000000000\n";
// Without z and bulge a vertex shrinks to 16 bytes, so the whole part is the two-byte count and
// four doubles.
constexpr const char* kVerticesFlatNoBulge =
    "0200 000000000000F03F 0000000000000040 00000000000000C0 000000000000D03F\n";

// Layer, pen and background colour stay at their defaults on purpose; ExpectEveryField looks for
// exactly those defaults. A value changed here has to be changed there and in the hex constants as
// well.
KxObjectRef<CKxPolyLine> Sample() {
  auto polyline = KxMakeObject<CKxPolyLine>(
      std::vector<PlineVertex>{PlineVertex(1, 2, 3, 0.5), PlineVertex(-2, 0.25, 3, 0)}, kKxPlineClosed);
  polyline->SetSplineFlagValue(kKxSplineQuadratic);
  polyline->Fill().SetFillMode(1);
  polyline->Fill().FillColor().SetColorIndex(5);
  polyline->Fill().SetHatchBlock(u"ANSI");
  polyline->Fill().SetHatchScale(2.0);
  polyline->Fill().SetHatchAngle(0.25);
  return polyline;
}

// Every field a record carries set apart from what the sample holds.
void Scramble(CKxPolyLine& polyline) {
  polyline.SetLayerNameText(u"OLD");
  polyline.SetPenWidthValue(3.0);
  polyline.SetPenStyle(4);
  polyline.PenColor().SetColorIndex(3);
  // Three vertices against the sample's two, so the count alone tells whether a read replaced the
  // list.
  polyline.SetVerticesValue({PlineVertex(9, 9, 9, 9), PlineVertex(9, 9, 9, 9), PlineVertex(9, 9, 9, 9)});
  // Differs from the closed flag 1, so a record without the flag field can be recognised by the
  // 0x10 that survives.
  polyline.SetFlagValue(0x10);
  polyline.SetSplineFlagValue(2);
  polyline.Fill().SetFillSettings(7, nullptr, nullptr);
  polyline.Fill().FillColor().SetColorIndex(2);
  polyline.Fill().FillBkColor().SetColorIndex(4);
  polyline.Fill().SetHatchBlock(u"OLD");
  polyline.Fill().SetHatchScale(9.0);
  polyline.Fill().SetHatchAngle(1.5);
}

// Starts from wrong values rather than defaults. A field that the reader forgets would otherwise
// pass unnoticed whenever the sample holds the default.
KxObjectRef<CKxPolyLine> ToReadInto() {
  auto polyline = KxMakeObject<CKxPolyLine>();
  Scramble(*polyline);
  return polyline;
}

// What the gates let through.
struct Gates {
  bool spline = true;  // from 3.2
  bool flag = true;    // from 4.0
  bool angle = true;   // from 3.7
  bool name = true;    // after 1.10
  bool z = true;       // from 2.0
  bool bulge = true;   // after 1.5
};

// A closed gate shows in two ways. Fields of the polyline itself keep what Scramble put there,
// such as spline flag 2, flag 0x10 or hatch angle 1.5. Vertices are built anew by the read, so a
// missing z or bulge comes out as 0 and not as the old 9.
void ExpectEveryField(const CKxPolyLine& polyline, const Gates& gates) {
  EXPECT_EQ(polyline.GetLayerName(), CString(u"0"));
  EXPECT_EQ(polyline.GetPenWidth(), 0.0);
  EXPECT_EQ(polyline.GetPenStyle(), 0xFFFF);
  EXPECT_EQ(polyline.PenColor().ColorIndex(), 0);
  EXPECT_EQ(polyline.GetSplineFlag(), gates.spline ? kKxSplineQuadratic : 2u);
  EXPECT_EQ(polyline.GetFlag(), gates.flag ? kKxPlineClosed : 0x10);
  ASSERT_EQ(polyline.GetNumVerticies(), 2u);
  const auto& v = polyline.GetVertices();
  EXPECT_EQ(v[0].x, 1.0);
  EXPECT_EQ(v[0].y, 2.0);
  EXPECT_EQ(v[0].z, gates.z ? 3.0 : 0.0);
  EXPECT_EQ(v[0].bulge, gates.bulge ? 0.5 : 0.0);
  EXPECT_EQ(v[1].x, -2.0);
  EXPECT_EQ(v[1].y, 0.25);
  EXPECT_EQ(v[1].z, gates.z ? 3.0 : 0.0);
  EXPECT_EQ(v[1].bulge, 0.0);
  // No record carries the vertex flags, so a vertex that has been read starts with none.
  EXPECT_EQ(v[0].flags, 0u);
  EXPECT_EQ(polyline.Fill().GetFillMode(), 1);
  EXPECT_EQ(polyline.Fill().FillColor().ColorIndex(), 5);
  EXPECT_EQ(polyline.Fill().FillBkColor().ColorIndex(), 0);
  EXPECT_EQ(polyline.Fill().GetHatchBlock(), CString(gates.name ? u"ANSI" : u"OLD"));
  // Name and scale share one gate: a record either has both or neither.
  EXPECT_EQ(polyline.Fill().GetHatchScale(), gates.name ? 2.0 : 9.0);
  EXPECT_EQ(polyline.Fill().GetHatchAngle(), gates.angle ? 0.25 : 1.5);
  EXPECT_EQ(polyline.Fill().GetFamilyCount(), 0);
  EXPECT_EQ(polyline.Fill().GetPatternSize(), 0);
}

struct RecordCase {
  const char* name;
  int major;
  int minor;
  // Asks for floats in place of doubles. In the native cases it takes effect at 4.5 and is ignored
  // at 4.6.
  bool oldFloats;
  std::string hex;
  Gates gates;
};

std::vector<RecordCase> NativeCases() {
  using namespace quarn::test;
  // Name, scale and vertices are the same bytes in each version from 2.0 on that stores doubles,
  // so those cases share them.
  const std::string tail = std::string(kFillNameScaleD) + kVerticesD;
  return {
      {"5.1",
       5,
       1,
       false,
       kCommonRecord51 + std::string(kSpline) + kFlag + kFillStylePacked + tail + kFillPatternD,
       {}},
      {"4.6 keeps doubles despite the switch",
       4,
       6,
       true,
       kCommonRecord45 + std::string(kSpline) + kFlag + kFillStyleIndices + tail + kFillPatternD,
       {}},
      {"4.5",
       4,
       5,
       false,
       kCommonRecord45 + std::string(kSpline) + kFlag + kFillStyleIndices + tail + kFillPatternD,
       {}},
      {"4.5 with old floats",
       4,
       5,
       true,
       kCommonRecord45Floats + std::string(kSpline) + kFlag + kFillStyleIndices + kFillNameScaleF + kVerticesF +
           kFillPatternF,
       {}},
      {"4.0 has the flag",
       4,
       0,
       false,
       kCommonRecord36 + std::string(kSpline) + kFlag + kFillStyleIndices + tail + kFillPatternD,
       {}},
      {"3.7 has the pattern part but no flag",
       3,
       7,
       false,
       kCommonRecord36 + std::string(kSpline) + kFillStyleIndices + tail + kFillPatternD,
       {.flag = false}},
      {"3.6 ends after the vertices",
       3,
       6,
       false,
       kCommonRecord36 + std::string(kSpline) + kFillStyleIndices + tail,
       {.flag = false, .angle = false}},
      {"2.0 has z but no spline flag",
       2,
       0,
       false,
       kCommonRecord19 + std::string(kFillStyleIndices) + tail,
       {.spline = false, .flag = false, .angle = false}},
      {"1.11 is flat",
       1,
       11,
       false,
       kCommonRecord19 + std::string(kFillStyleIndices) + kFillNameScaleD + kVerticesFlat,
       {.spline = false, .flag = false, .angle = false, .z = false}},
      {"1.10 has no name",
       1,
       10,
       false,
       kCommonRecord19 + std::string(kFillStyleIndices) + kVerticesFlat,
       {.spline = false, .flag = false, .angle = false, .name = false, .z = false}},
      {"1.5 has no bulges",
       1,
       5,
       false,
       kCommonRecord19 + std::string(kFillStyleIndices) + kVerticesFlatNoBulge,
       {.spline = false, .flag = false, .angle = false, .name = false, .z = false, .bulge = false}},
  };
}

// The same table serves writing, reading and cutting, so a new version gate needs one row and is
// then checked in all three ways.
TEST(PolyLineRecords, NativeWritesEachGateByteForByte) {
  quarn::test::ExpectNativeWritesAtEachGate(NativeCases(), [] { return Sample(); });
}

TEST(PolyLineRecords, NativeReadsEachGateBackIntoEveryField) {
  quarn::test::ExpectNativeReadsAtEachGate(
      NativeCases(), [] { return ToReadInto(); },
      [](const CKxPolyLine& entity, const RecordCase& c) { ExpectEveryField(entity, c.gates); });
}

TEST(PolyLineRecords, EveryCutOfANativeRecordEndsTheRead) {
  quarn::test::ExpectEveryCutAtEachGateEndsTheRead(NativeCases(), [] { return ToReadInto(); });
}

TEST(PolyLineRecords, InternetWritesAndReadsEachGateAndReadsBackOpen) {
  using namespace quarn::test;
  // The internet record has its own rules for number size: 4.5 and 3.1 write floats although
  // oldFloats is false, and 5.1 writes doubles.
  const RecordCase cases[] = {
      {"5.1", 5, 1, false, kCommonInternet51 + std::string(kSpline) + kFillInternetD + kVerticesD, {}},
      {"4.5 always floats", 4, 5, false, kCommonInternet45 + std::string(kSpline) + kFillInternetF + kVerticesF, {}},
      {"3.1 has no spline flag",
       3,
       1,
       false,
       // The common part of 3.1 has no extrusion and only two of the strings.
       "FFFEFF00 FFFEFF00 00000000 0000 FFFF 00000000 FFFEFF013000\n" + std::string(kFillInternetF) + kVerticesF,
       {.spline = false}},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto polyline = Sample();
    const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                  [&](CKxArchive& archive) { polyline->SerializeInternet(archive); });
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex)));

    const auto read = ToReadInto();
    const auto left = LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), HexBytes(c.hex),
                                [&](CKxArchive& archive) { read->SerializeInternet(archive); });
    // Nothing may be left over; a reader that stops early would put whatever follows in the stream
    // out of step.
    EXPECT_EQ(left, 0u);
    // No flag and no hatch angle travel: the polyline is open, the angle stays.
    EXPECT_FALSE(read->IsClosed());
    // ExpectEveryField also checks the flag, which this record lacks, so the value it looks for is
    // set by hand: closed where the spline gate is open, 0x10 where it is not. Only the fields
    // that really travelled are then put to the test.
    read->SetFlagValue(c.gates.spline ? kKxPlineClosed : 0x10);
    ExpectEveryField(*read, {.spline = c.gates.spline, .flag = c.gates.spline, .angle = false});
  }
}

TEST(PolyLineRecords, CutAndDamagedCountsRaiseTheArchiveException) {
  // The first case is 5.1, the version in which the long form of the count exists.
  const std::string record = NativeCases().front().hex;
  const struct {
    const char* name;
    std::string from;
    std::string to;
  } damages[] = {
      {"a count past the bytes left", "0200 000000000000F03F", "0300 000000000000F03F"},
      {"a negative count", "0200 000000000000F03F", "FEFF 000000000000F03F"},
      {"a long count past the bytes left", "0200 000000000000F03F", "FFFF 00000100 000000000000F03F"},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    std::string hex = record;
    const std::size_t at = hex.find(damage.from);
    // Guards the replacement: if the constants change and the pattern is no longer found, the test
    // stops here and does not go on with an undamaged record.
    ASSERT_NE(at, std::string::npos);
    hex.replace(at, damage.from.size(), damage.to);
    auto bytes = HexBytes(hex);
    // Without the pattern part the vertices reach the end of the data.
    bytes.resize(bytes.size() - 14);
    const auto polyline = ToReadInto();
    EXPECT_THROW(LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& archive) { polyline->SerializeNative(archive); }),
                 CArchiveException);
  }
  // Before 5.1 the mark is no count either.
  std::string hex = NativeCases()[2].hex;
  // Swaps four hex digits, the two bytes of the count, and leaves the vertices as they were. At
  // 4.5 FFFF is not followed by a long count, so it can only be a bad number.
  hex.replace(hex.find("0200 0000"), 4, "FFFF");
  const auto polyline = ToReadInto();
  EXPECT_THROW(
      LoadBytes(ArchiveAt(4, 5), HexBytes(hex), [&](CKxArchive& archive) { polyline->SerializeNative(archive); }),
      CArchiveException);
}

// --- more vertices than a 16-bit count holds ------------------------------------------------

std::vector<PlineVertex> ManyVertices(std::size_t count) {
  std::vector<PlineVertex> vertices;
  // Each x equals its index, so the last x proves that the list arrived whole and in order. Every
  // third vertex has a bulge, so the bulges are not all alike.
  for (std::size_t i = 0; i < count; ++i) vertices.emplace_back(static_cast<double>(i), 0.5, 0.0, i % 3 ? 0.0 : 0.25);
  return vertices;
}

TEST(PolyLineRecords, LongListsTravelWholeIn51) {
  // 32767 is the largest signed 16-bit count, 32768 the first that needs the long form, and 40000
  // lies well beyond it.
  for (const std::size_t count : {std::size_t{32767}, std::size_t{32768}, std::size_t{40000}}) {
    SCOPED_TRACE(count);
    const auto polyline = KxMakeObject<CKxPolyLine>(ManyVertices(count));
    for (const bool internet : {false, true}) {
      // Storing and loading both go through this one call, because the archive's direction decides
      // whether the polyline writes or reads.
      const auto exchange = [&](CKxPolyLine& p, CKxArchive& archive) {
        internet ? p.SerializeInternet(archive) : p.SerializeNative(archive);
      };
      const auto bytes = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { exchange(*polyline, archive); });
      const auto read = ToReadInto();
      EXPECT_EQ(LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& archive) { exchange(*read, archive); }), 0u);
      ASSERT_EQ(read->GetNumVerticies(), count);
      EXPECT_EQ(read->GetVertices().back().x, static_cast<double>(count - 1));
      EXPECT_EQ(read->GetVertices()[count - 3].bulge, (count - 3) % 3 ? 0.0 : 0.25);
    }
  }
}

// A drawing's read keeps the vertices in the drawing's storage, as data;
// a list past the largest slot takes the heap.
TEST(PolyLineRecords, ReadVerticesLiveInTheReadersStorage) {
  for (const std::size_t count : {std::size_t{4}, std::size_t{20}, std::size_t{200}}) {
    SCOPED_TRACE(count);
    const auto polyline = KxMakeObject<CKxPolyLine>(ManyVertices(count));
    const auto bytes = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { polyline->SerializeNative(archive); });
    // Created before the storage exists, so the scrambled vertices it starts with are not counted
    // among the storage's blocks.
    const auto read = ToReadInto();
    KxStorageHold storage(KxObjectStorage::Create());
    const std::size_t before = storage->GetLiveBlockCount();
    {
      // The scope covers the load alone. Allocations made by the checks after the brace do not go
      // to this storage and cannot disturb the block count.
      const KxStorageScope scope(*storage);
      EXPECT_EQ(LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& archive) { read->SerializeNative(archive); }), 0u);
    }
    // Derived from the size of a vertex and the largest slot, so the expectation follows if either
    // changes.
    const bool kept = count * sizeof(PlineVertex) <= KxObjectStorage::kLargestSlot;
    EXPECT_EQ(KxObjectStorage::IsLiveBlock(read->GetVertices().data(), KxBlockKind::kData), kept);
    // The whole list takes a single block, with none left behind from growing step by step; a list
    // on the heap adds no block at all.
    EXPECT_EQ(storage->GetLiveBlockCount() - before, kept ? 1u : 0u);
    ASSERT_EQ(read->GetNumVerticies(), count);
    EXPECT_EQ(read->GetVertices().back().x, static_cast<double>(count - 1));
  }
}

TEST(PolyLineRecords, LongListsAreRefusedWhereTheCountCannotHoldThem) {
  const auto polyline = KxMakeObject<CKxPolyLine>(ManyVertices(32768));
  // 5.0 is the last step before the long count, and the others stand for older layouts. In each of
  // them 32768 is one more than the count can hold, and the writer has to throw, since a wrapped
  // count would give a file that reads back wrongly.
  for (const auto& [major, minor] : {std::pair{5, 0}, std::pair{4, 5}, std::pair{2, 0}, std::pair{1, 5}}) {
    SCOPED_TRACE(major * 100 + minor);
    EXPECT_THROW(StoreBytes(ArchiveAt(major, minor), [&](CKxArchive& archive) { polyline->SerializeNative(archive); }),
                 CFileException);
    EXPECT_THROW(
        StoreBytes(ArchiveAt(major, minor), [&](CKxArchive& archive) { polyline->SerializeInternet(archive); }),
        CFileException);
  }
  // One vertex fewer makes 32767, which still fits, so the limit itself is allowed.
  polyline->RemoveVertex(0);
  EXPECT_NO_THROW(StoreBytes(ArchiveAt(5, 0), [&](CKxArchive& archive) { polyline->SerializeNative(archive); }));
}

// --- undo ----------------------------------------------------------------------------------

class PolyLineUndo : public quarn::test::EntityDrawing {};

TEST_F(PolyLineUndo, AModifiedRecordReadsBackEveryField) {
  for (const std::size_t count : {std::size_t{2}, std::size_t{40000}}) {
    SCOPED_TRACE(count);
    auto sample = Sample();
    // The long list replaces only the vertices, and it is longer than a signed 16-bit count can
    // hold, so the undo record needs a wider count as well.
    if (count > 2) sample->SetVerticesValue(ManyVertices(count));
    auto* polyline = AddToModel(sample.release());
    ASSERT_EQ(polyline->SaveUndo(&Undo(), static_cast<int>(kUndoModified)), 1);
    // Has to come between saving and reading: whatever matches the sample afterwards can only have
    // come from the record.
    Scramble(*polyline);
    // ReadUndo takes the file where it stands, so the caller places it first, 20 bytes past the
    // start of the record. The test of the cut record does the same on its copy.
    Undo().Seek(static_cast<LONGLONG>(Undo().GetRecordOffset(0)) + 20, CFile::begin);
    ASSERT_TRUE(polyline->ReadUndo(&Undo(), static_cast<int>(kUndoModified)));
    if (count == 2) {
      // Default gates are all open: unlike the internet record, the undo record carries the flag
      // and the hatch angle too.
      ExpectEveryField(*polyline, {});
    } else {
      EXPECT_EQ(polyline->GetNumVerticies(), count);
    }
  }
}

TEST_F(PolyLineUndo, ACutRecordFailsAndKeepsTheVertices) {
  auto* polyline = AddToModel(Sample().release());
  ASSERT_EQ(polyline->SaveUndo(&Undo(), static_cast<int>(kUndoModified)), 1);
  auto bytes = quarn::test::FileBytes(Undo());
  // Three bytes are too few to empty any field of four or eight bytes, so the read breaks off in
  // the middle of data and not neatly between two parts.
  bytes.erase(bytes.end() - 3, bytes.end());
  CUndo cut;
  cut.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  cut.Seek(20, CFile::begin);
  Scramble(*polyline);
  EXPECT_FALSE(polyline->ReadUndo(&cut, static_cast<int>(kUndoModified)));
  // Three is the count from Scramble, while the record holds two vertices. A failed read must
  // therefore leave the list it found and not a half-filled one.
  EXPECT_EQ(polyline->GetNumVerticies(), 3u);
  // A missing file is reported in the same way as a cut one, by the return value and without an
  // exception.
  EXPECT_FALSE(polyline->ReadUndo(nullptr, static_cast<int>(kUndoModified)));
}

}  // namespace
