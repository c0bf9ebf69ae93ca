// The insert's records byte for byte: the native form at 5.1 and at 3.1
// (its own extrusion, no array fields, old floats), the internet form on
// both sides of 3.4, the read rules (NaN extrusion, leading "*"), refused
// attributes, cut records, the undo round trip and the clone.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "annotation/inserts/Insert.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "document/tables/DrawingTables.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/annotation/AnnotationTestSupport.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::Concat;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::Serialize;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// Points along Y, so a record that lost the extrusion would not read back equal.
constexpr KxPoint3d kSideways{0.0, 1.0, 0.0};

// "DOOR" at (1.5, -2, 3), rotated 0.5, scaled (2, -1, 4), in a 3 x 2 array
// spaced 2.5 and 0.25.
KxObjectRef<CKxInsert> MakeInsert(const KxPoint3d& extrusion = CKxFigure::kDefaultExtrusion) {
  auto insert = KxMakeObject<CKxInsert>();
  insert->SetHandleText(u"1A");
  insert->SetBlockNameValue(u"DOOR");
  // This and the other doubles below are exact in four bytes too, so the float records give back
  // the same values.
  insert->SetInsertionPointValue({1.5, -2.0, 3.0});
  insert->SetRotationValue(0.5);
  // Three different scales, one of them negative, so swapped axes or a lost sign would show.
  insert->SetScalesValue(2.0, -1.0, 4.0);
  // Three rows and two columns, 2.5 between rows and 0.25 between columns.
  insert->SetArrayValue(3, 2, 2.5, 0.25);
  insert->SetExtrusionValue(extrusion);
  return insert;
}

// The string marker FFFEFF, the count 04, then two bytes for each letter of DOOR.
constexpr const char* kName = "FFFEFF04 4400 4F00 4F00 5200\n";
constexpr const char* kPoint = "000000000000F83F 00000000000000C0 0000000000000840\n";
// Rotation 0.5 first, then the X, Y and Z scales 2, -1 and 4, each an eight-byte double.
constexpr const char* kRotationAndScales = "000000000000E03F 0000000000000040 000000000000F0BF 0000000000001040\n";
// Two-byte row and column counts, 3 and 2, before the two spacings; 20 bytes in all.
constexpr const char* kArray = "0300 0200 0000000000000440 000000000000D03F\n";
// The attribute count, four bytes, which ends the record in every case below.
constexpr const char* kNoAttributes = "00000000\n";

// Joins the pieces as they are. Each ends in a newline, which also closes a "#" note, so the note
// cannot run on into the next piece's bytes.
std::string S(std::initializer_list<const char*> parts) {
  std::string joined;
  for (const char* part : parts) joined += part;
  return joined;
}

// One version and form, with the bytes expected after the part that the figure base class writes.
struct RecordCase {
  const char* name;
  ArchiveSetup setup;
  bool internet;
  // Given both to the insert and to the figure whose bytes form the start of the expected record.
  KxPoint3d extrusion;
  std::string ownHex;
  // False where the record has no array fields; the loaded insert must then report zero counts and
  // spacings.
  bool carriesArray;
};

// The order matters: the damage test takes entry 0 as the native 5.1 case and entry 3 as the
// internet 5.1 case. In the last entry the extrusion is in eight-byte doubles while the insert's
// other numbers are in four.
const RecordCase kCases[] = {
    {"Native51",
     {.major = 5, .minor = 1},
     false,
     CKxFigure::kDefaultExtrusion,
     S({kName, kPoint, kRotationAndScales, kArray, kNoAttributes}),
     true},
    // Below 3.4 the extrusion is the insert's own; below 4.0 there is no
    // array; old floats make every double 4 bytes.
    {"Native31OldFloats",
     {.major = 3, .minor = 1, .oldFloats = true},
     false,
     kSideways,
     S({"00000000 0000803F 00000000  # extrusion\n", kName, "0000C03F 000000C0 00004040\n",
        "0000003F 00000040 000080BF 00008040\n", kNoAttributes}),
     false},
    {"Native31",
     {.major = 3, .minor = 1},
     false,
     kSideways,
     S({"0000000000000000 000000000000F03F 0000000000000000\n", kName, kPoint, kRotationAndScales, kNoAttributes}),
     false},
    // The internet record has no array fields at any version.
    {"Internet51",
     {.major = 5, .minor = 1},
     true,
     CKxFigure::kDefaultExtrusion,
     S({kName, kPoint, kRotationAndScales, kNoAttributes}),
     false},
    {"Internet33",
     {.major = 3, .minor = 3},
     true,
     kSideways,
     S({"0000000000000000 000000000000F03F 0000000000000000  # raw extrusion\n", kName,
        "0000C03F 000000C0 00004040 0000003F 00000040 000080BF 00008040\n", kNoAttributes}),
     false},
};

class InsertRecord : public ::testing::TestWithParam<RecordCase> {};

// Gets the base part by storing a plain figure with the same handle, extrusion and setup. The
// insert's record is thus tied to whatever its base class writes, and only the insert's own fields
// are spelled out by hand.
std::vector<std::uint8_t> FigureHead(const RecordCase& c, const KxPoint3d& extrusion) {
  auto figure = KxMakeObject<CKxFigure>();
  figure->SetHandleText(u"1A");
  figure->SetExtrusionValue(extrusion);
  return StoreBytes(c.setup, [&](CKxArchive& a) { Serialize(*figure, a, c.internet); });
}

// Both directions work against the same expected bytes, so a field written and read in the same
// wrong place still fails.
TEST_P(InsertRecord, WritesTheFixtureAndReadsEveryFieldBack) {
  const RecordCase& c = GetParam();
  const auto expected = Concat({FigureHead(c, c.extrusion), HexBytes(c.ownHex)});
  auto insert = MakeInsert(c.extrusion);
  EXPECT_EQ(ToHex(expected), ToHex(StoreBytes(c.setup, [&](CKxArchive& a) { Serialize(*insert, a, c.internet); })));

  auto loaded = KxMakeObject<CKxInsert>();
  EXPECT_EQ(0u, LoadBytes(c.setup, expected, [&](CKxArchive& a) { Serialize(*loaded, a, c.internet); }));
  // The handle comes back from the figure's part, which shows that the insert reads its base class
  // first.
  EXPECT_EQ(CString(u"1A"), loaded->GetHandle());
  EXPECT_EQ(c.extrusion, loaded->GetExtrusion());
  EXPECT_EQ(CString(u"DOOR"), loaded->GetBlockName());
  EXPECT_EQ((KxPoint3d{1.5, -2.0, 3.0}), loaded->GetInsertionPoint());
  EXPECT_EQ(0.5, loaded->GetRotation());
  EXPECT_EQ(2.0, loaded->GetXScale());
  EXPECT_EQ(-1.0, loaded->GetYScale());
  EXPECT_EQ(4.0, loaded->GetZScale());
  // The written insert has a 3 x 2 array in every case, so the zeros show that a record without
  // these fields leaves the defaults alone.
  EXPECT_EQ(c.carriesArray ? 3 : 0, loaded->GetRowCount());
  EXPECT_EQ(c.carriesArray ? 2 : 0, loaded->GetColumnCount());
  EXPECT_EQ(c.carriesArray ? 2.5 : 0.0, loaded->GetRowSpacing());
  EXPECT_EQ(c.carriesArray ? 0.25 : 0.0, loaded->GetColumnSpacing());
  EXPECT_EQ(0, loaded->GetNumOfAttributes());
}

INSTANTIATE_TEST_SUITE_P(Gates, InsertRecord, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Files before 3.0 hold no Z scale and before 2.0 no insertion z: both
// directions leave them out alike.
TEST(InsertRecordGates, OldFilesLeaveOutTheZOfThePointAndTheZScale) {
  // The written insert has z 3 and Z scale 4. At 2.9 the z survives and the scale falls back to 1;
  // at 1.9 the z is lost as well and reads as 0.
  for (const auto& [setup, z, zScale] : {std::tuple{ArchiveSetup{.major = 2, .minor = 9}, 3.0, 1.0},
                                         std::tuple{ArchiveSetup{.major = 1, .minor = 9}, 0.0, 1.0}}) {
    auto insert = MakeInsert();
    const auto bytes = StoreBytes(setup, [&](CKxArchive& a) { insert->SerializeNative(a); });
    auto loaded = KxMakeObject<CKxInsert>();
    EXPECT_EQ(0u, LoadBytes(setup, bytes, [&](CKxArchive& a) { loaded->SerializeNative(a); })) << setup.major;
    EXPECT_EQ(z, loaded->GetInsertionPoint().z) << setup.major;
    EXPECT_EQ(zScale, loaded->GetZScale()) << setup.major;
    // The Y scale comes after the omitted z, so a reader and writer that disagreed about leaving
    // it out would not get -1 here.
    EXPECT_EQ(-1.0, loaded->GetYScale()) << setup.major;
  }
}

TEST(InsertRecordRead, ANanExtrusionBecomesTheDefaultAndALeadingStarGoes) {
  for (const bool internet : {false, true}) {
    // Below 3.4 the insert's extrusion is in its own record in both forms, so the NaN takes the
    // insert's read path.
    const ArchiveSetup setup{.major = 3, .minor = 1};
    // One NaN component is enough to replace the whole vector, though the other two are ordinary
    // numbers.
    auto insert = MakeInsert({std::numeric_limits<double>::quiet_NaN(), 0.0, 1.0});
    insert->SetBlockNameValue(u"*DOOR");
    const auto bytes = StoreBytes(setup, [&](CKxArchive& a) { Serialize(*insert, a, internet); });
    auto loaded = KxMakeObject<CKxInsert>();
    EXPECT_EQ(0u, LoadBytes(setup, bytes, [&](CKxArchive& a) { Serialize(*loaded, a, internet); })) << internet;
    EXPECT_TRUE(loaded->HasDefaultExtrusion()) << internet;
    EXPECT_EQ(CString(u"DOOR"), loaded->GetBlockName()) << internet;
  }
}

// An attribute count the drawing cannot hold yet, and a cut record, are
// the archive's exception.
TEST(InsertRecordDamage, AttributesAndCutRecordsEndInTheArchiveException) {
  for (const bool internet : {false, true}) {
    const ArchiveSetup setup{.major = 5, .minor = 1};
    // Used only for its setup and form when the figure part is made.
    const RecordCase& c = kCases[internet ? 3 : 0];
    const auto head = FigureHead(c, CKxFigure::kDefaultExtrusion);
    // Everything up to the attribute count, which is added separately below. The internet form has
    // no array, so its bytes are left out.
    const std::string own =
        internet ? S({kName, kPoint, kRotationAndScales}) : S({kName, kPoint, kRotationAndScales, kArray});
    // An attribute count of 1, low byte first, with four more bytes after it.
    const auto withAttribute = Concat({head, HexBytes(own + "01000000 02000000")});
    auto loaded = KxMakeObject<CKxInsert>();
    EXPECT_THROW(LoadBytes(setup, withAttribute, [&](CKxArchive& a) { Serialize(*loaded, a, internet); }),
                 CArchiveException)
        << internet;

    const auto whole = Concat({head, HexBytes(own + kNoAttributes)});
    // Counted from the end. Taking 1 byte breaks the attribute count. Taking 12 removes the count
    // and exactly one double: the column spacing in the native form, the Z scale in the internet
    // form. Taking 40 ends the native record after the X scale and the internet record halfway
    // through the insertion z.
    for (const std::size_t cut : {std::size_t{1}, std::size_t{12}, std::size_t{40}}) {
      const std::vector<std::uint8_t> part(whole.begin(), whole.end() - static_cast<std::ptrdiff_t>(cut));
      auto partial = KxMakeObject<CKxInsert>();
      EXPECT_THROW(LoadBytes(setup, part, [&](CKxArchive& a) { Serialize(*partial, a, internet); }), CArchiveException)
          << internet << " " << cut;
    }
  }
}

TEST(InsertDefaults, ANewInsertIsAtTheOriginUnscaledWithoutArray) {
  auto insert = KxMakeObject<CKxInsert>();
  EXPECT_EQ(kxTypeInsert, insert->GetTypeCode());
  EXPECT_EQ(CString(u"KXINSERT"), insert->GetType());
  EXPECT_TRUE(insert->GetBlockName().IsEmpty());
  EXPECT_EQ((KxPoint3d{0.0, 0.0, 0.0}), insert->GetInsertionPoint());
  EXPECT_EQ(0.0, insert->GetRotation());
  // The scales start at 1, not 0; the test of old files relies on this for the Z scale they do not
  // hold.
  EXPECT_EQ(1.0, insert->GetXScale());
  EXPECT_EQ(1.0, insert->GetYScale());
  EXPECT_EQ(1.0, insert->GetZScale());
  // A row count of 0 stands for no array, which is also what records without array fields give.
  EXPECT_EQ(0, insert->GetRowCount());
  EXPECT_EQ(0.0, insert->GetColumnSpacing());
  EXPECT_TRUE(insert->HasDefaultExtrusion());
}

TEST(InsertClone, TheCopyHasEveryFieldAndNoHandle) {
  // Uses the sideways extrusion because with the default one a clone that forgot to copy it would
  // go unnoticed.
  auto insert = MakeInsert(kSideways);
  KxObjectRef<CKxInsert> copy(static_cast<CKxInsert*>(insert->Clone()));
  ASSERT_NE(nullptr, copy);
  // The original has the handle 1A, which must not be shared by two objects.
  EXPECT_TRUE(copy->GetHandle().IsEmpty());
  EXPECT_EQ(kSideways, copy->GetExtrusion());
  EXPECT_EQ(CString(u"DOOR"), copy->GetBlockName());
  EXPECT_EQ((KxPoint3d{1.5, -2.0, 3.0}), copy->GetInsertionPoint());
  EXPECT_EQ(0.5, copy->GetRotation());
  EXPECT_EQ(2.0, copy->GetXScale());
  EXPECT_EQ(-1.0, copy->GetYScale());
  EXPECT_EQ(4.0, copy->GetZScale());
  EXPECT_EQ(3, copy->GetRowCount());
  EXPECT_EQ(2, copy->GetColumnCount());
  EXPECT_EQ(2.5, copy->GetRowSpacing());
  EXPECT_EQ(0.25, copy->GetColumnSpacing());
}

class InsertUndo : public quarn::test::DrawingTest {
 protected:
  // Puts a full insert into the model entities and then clears the undo data, so that the record a
  // test saves next is the first one. The entity list takes the released pointer, and the
  // reference returned is good while the insert stays there.
  CKxInsert& AddedInsert() {
    auto* insert = MakeInsert().release();
    KxDrawingTables::Of(*document).GetModelEntities().Add(insert);
    document->GetUndo()->ReleaseObjects();
    return *insert;
  }
};

TEST_F(InsertUndo, ReadUndoRestoresEveryField) {
  CKxInsert& insert = AddedInsert();
  ASSERT_EQ(1, insert.SaveUndo(static_cast<int>(kUndoModified)));

  CUndo& undo = OnlyRecordBody();
  // A new insert has a different value in every field checked below, so each of them must have
  // come from the record.
  auto replayed = KxMakeObject<CKxInsert>();
  ASSERT_TRUE(replayed->ReadUndo(&undo, static_cast<int>(kUndoModified)));
  // The read must end exactly where the record ends.
  EXPECT_EQ(0u, undo.GetLength() - undo.GetPosition());
  EXPECT_EQ(CString(u"DOOR"), replayed->GetBlockName());
  EXPECT_EQ((KxPoint3d{1.5, -2.0, 3.0}), replayed->GetInsertionPoint());
  EXPECT_EQ(0.5, replayed->GetRotation());
  EXPECT_EQ(2.0, replayed->GetXScale());
  EXPECT_EQ(-1.0, replayed->GetYScale());
  EXPECT_EQ(4.0, replayed->GetZScale());
  EXPECT_EQ(3, replayed->GetRowCount());
  EXPECT_EQ(2, replayed->GetColumnCount());
  EXPECT_EQ(2.5, replayed->GetRowSpacing());
  EXPECT_EQ(0.25, replayed->GetColumnSpacing());
}

TEST_F(InsertUndo, AShortRecordFailsAndChangesNothing) {
  CKxInsert& insert = AddedInsert();
  ASSERT_EQ(1, insert.SaveUndo(static_cast<int>(kUndoModified)));
  CUndo& undo = *document->GetUndo();
  // Two bytes short, so the record fails only when the reader reaches its end.
  undo.SetLength(undo.GetLength() - 2);

  // Moves past the head of record 0 by hand, to the place where ReadUndo begins.
  undo.Seek(static_cast<LONGLONG>(undo.GetRecordOffset(0) + kRecordHeadBytes), CFile::begin);
  auto replayed = KxMakeObject<CKxInsert>();
  EXPECT_FALSE(replayed->ReadUndo(&undo, static_cast<int>(kUndoModified)));
  // Still the values of a new insert, so what was read before the failure was not applied.
  EXPECT_TRUE(replayed->GetBlockName().IsEmpty());
  EXPECT_EQ(1.0, replayed->GetXScale());
  EXPECT_EQ(0, replayed->GetRowCount());
}

}  // namespace
