// The 3D face's native, internet and undo records, byte for byte at each
// version gate, both ways, and what a cut record does.

#include <gtest/gtest.h>

#include <string>

#include "core/archive/Archive.h"
#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"
#include "entities/face3d/3DFace.h"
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

// Edges 1 and 3 hidden.
constexpr const char* kFlags = "0A00\n";
// Corners (1, 2, 3), (4, 5, 6), (7, 8, 9), (10, 11, 12).
constexpr const char* kCornersDoubles =
    "000000000000F03F 0000000000000040 0000000000000840\n"
    "0000000000001040 0000000000001440 0000000000001840\n"
    "0000000000001C40 0000000000002040 0000000000002240\n"
    "0000000000002440 0000000000002640 0000000000002840\n";
// The same twelve coordinates at four bytes each, 48 bytes in place of 96.
constexpr const char* kCornersFloats =
    "0000803F 00000040 00004040 00008040 0000A040 0000C040\n"
    "0000E040 00000041 00001041 00002041 00003041 00004041\n";

// Twelve different values, so that a swapped coordinate or corner shows up. They are whole numbers
// that a float holds exactly, so the narrowed records read back equal too.
const CKx3DFace::Corners kCorners{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}};

KxObjectRef<CKx3DFace> SampleFace() { return KxMakeObject<CKx3DFace>(kCorners, WORD{0x0A}); }

// Checks the face's own flags and corners, and with the layer name one value outside them.
void ExpectSample(const CKx3DFace& face) {
  EXPECT_EQ(face.GetEdgeFlags(), 0x0A);
  for (int i = 0; i < CKx3DFace::kCornerCount; ++i) ExpectPoint(face.GetCorners()[i], kCorners[i]);
  EXPECT_EQ(face.GetLayerName(), CString(u"0"));
}

struct RecordCase {
  const char* name;
  int major;
  int minor;
  // Handed to the archive along with the version. At native 4.5 it selects the common part with
  // floats; the internet record gives the same bytes either way.
  bool oldFloats;
  std::string hex;
};

// The face's own part is the same at every version: raw doubles even where
// the common part narrows to floats.
const RecordCase kNativeCases[] = {
    {"5.1", 5, 1, false, std::string(quarn::test::kCommonRecord51) + kFlags + kCornersDoubles},
    {"4.5", 4, 5, false, std::string(quarn::test::kCommonRecord45) + kFlags + kCornersDoubles},
    {"4.5 with old floats", 4, 5, true, std::string(quarn::test::kCommonRecord45Floats) + kFlags + kCornersDoubles},
    {"1.9", 1, 9, false, std::string(quarn::test::kCommonRecord19) + kFlags + kCornersDoubles},
};

// Unlike in the native record, the face's own corners depend on the version here: doubles at 5.1,
// floats at 4.5.
const RecordCase kInternetCases[] = {
    {"5.1", 5, 1, false, std::string(quarn::test::kCommonInternet51) + kFlags + kCornersDoubles},
    {"4.5 floats", 4, 5, false, std::string(quarn::test::kCommonInternet45) + kFlags + kCornersFloats},
    {"4.5 floats whatever the switch", 4, 5, true,
     std::string(quarn::test::kCommonInternet45) + kFlags + kCornersFloats},
};

// Writing is compared with the fixed bytes, and reading starts from those same bytes, not from
// what was just written. A mistake made alike in both directions would therefore still be caught.
// Nothing may be left over after the read.
TEST(Face3DRecords, NativeEachGateBothWays) {
  for (const RecordCase& c : kNativeCases) {
    SCOPED_TRACE(c.name);
    const auto face = SampleFace();
    const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                  [&](CKxArchive& archive) { face->SerializeNative(archive); });
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex)));

    const auto read = KxMakeObject<CKx3DFace>();
    const auto left = LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), HexBytes(c.hex),
                                [&](CKxArchive& archive) { read->SerializeNative(archive); });
    EXPECT_EQ(left, 0u);
    ExpectSample(*read);
  }
}

// Runs the same two-way check through SerializeInternet, against its own set of fixed bytes.
TEST(Face3DRecords, InternetEachGateBothWays) {
  for (const RecordCase& c : kInternetCases) {
    SCOPED_TRACE(c.name);
    const auto face = SampleFace();
    const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                  [&](CKxArchive& archive) { face->SerializeInternet(archive); });
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex)));

    const auto read = KxMakeObject<CKx3DFace>();
    const auto left = LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), HexBytes(c.hex),
                                [&](CKxArchive& archive) { read->SerializeInternet(archive); });
    EXPECT_EQ(left, 0u);
    ExpectSample(*read);
  }
}

TEST(Face3DRecords, ACutRecordRaisesTheArchiveException) {
  auto bytes = HexBytes(kNativeCases[0].hex);
  // Four bytes less cut the last coordinate, an eight-byte double, in half.
  bytes.erase(bytes.end() - 4, bytes.end());
  const auto face = KxMakeObject<CKx3DFace>();
  EXPECT_THROW(LoadBytes(ArchiveAt(5, 1, false), bytes, [&](CKxArchive& archive) { face->SerializeNative(archive); }),
               CArchiveException);
  // The corners are stored as they are read, so the exception leaves a partly loaded face: the
  // first corner already has its new value. A caller must not take the face as unchanged after a
  // failed read.
  ExpectPoint(face->GetCorners()[0], kCorners[0]);
}

TEST(Face3DRecords, AReadFaceRecomputesItsBox) {
  const auto face = KxMakeObject<CKx3DFace>();
  C_extents box;
  // Asked once before loading, so that a box kept from the new face at the origin would show up as
  // a stale result afterwards.
  face->GetExtents(box, TRUE);
  LoadBytes(ArchiveAt(5, 1, false), HexBytes(kNativeCases[0].hex),
            [&](CKxArchive& archive) { face->SerializeNative(archive); });
  face->GetExtents(box, TRUE);
  // Both limits come from the fourth corner, (10, 11, 12).
  EXPECT_EQ(box.maxX, 10.0);
  EXPECT_EQ(box.maxZ, 12.0);
}

// --- undo ----------------------------------------------------------------------

class Face3DUndo : public quarn::test::EntityDrawing {};

TEST_F(Face3DUndo, ASetterRecordsFlagsAndCornersBeforeTheChange) {
  CKx3DFace* face = AddToModel(new CKx3DFace(kCorners, 0x0A));
  // A list of one point is refused, but the undo record is written first, so the call gives a
  // record without altering the face.
  face->SetVertexList(quarn::test::ClientPoint(0, 0, 0).get());  // one point: no change
  ASSERT_EQ(Undo().GetRecordCount(), 1u);
  EXPECT_TRUE(document->IsModified());
  const auto bytes = quarn::test::FileBytes(Undo());
  // The record ends with the flags and the corners as raw doubles, 2 + 96 bytes, laid out as in
  // the native record. Only this tail is compared, since other data comes before it.
  const auto tail = HexBytes(std::string(kFlags) + kCornersDoubles);
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(ToHex(std::vector<std::uint8_t>(bytes.end() - static_cast<long>(tail.size()), bytes.end())), ToHex(tail));
  ExpectSample(*face);
}

TEST_F(Face3DUndo, ReadingTheRecordBackRestoresEveryField) {
  CKx3DFace* face = AddToModel(new CKx3DFace(kCorners, 0x0A));
  ASSERT_EQ(face->SaveUndo(&Undo(), static_cast<int>(kUndoModified)), 1);
  // Flags and corners are both overwritten, so a field that ReadUndo skipped would keep its zero
  // and fail the check.
  face->SetCornersValue({});
  face->SetEdgeFlagsValue(0);
  // ReadUndo reads from the current position, which has to be 20 bytes past the start of the
  // record.
  Undo().Seek(static_cast<LONGLONG>(Undo().GetRecordOffset(0)) + 20, CFile::begin);
  ASSERT_TRUE(face->ReadUndo(&Undo(), static_cast<int>(kUndoModified)));
  ExpectSample(*face);
}

TEST_F(Face3DUndo, ACutRecordFails) {
  CKx3DFace* face = AddToModel(new CKx3DFace(kCorners, 0x0A));
  ASSERT_EQ(face->SaveUndo(&Undo(), static_cast<int>(kUndoModified)), 1);
  auto bytes = quarn::test::FileBytes(Undo());
  // Again the last double is cut in half.
  bytes.erase(bytes.end() - 4, bytes.end());
  CUndo cut;
  cut.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  // Writing leaves the position at the end, so it has to be moved back. The copy starts with the
  // record, hence 20 from the beginning.
  cut.Seek(20, CFile::begin);
  // A short undo record is reported by the return value; an exception getting out would fail the
  // test. The native read, by contrast, throws.
  EXPECT_FALSE(face->ReadUndo(&cut, static_cast<int>(kUndoModified)));
  // A missing undo file is answered with a failure as well.
  EXPECT_FALSE(face->ReadUndo(nullptr, static_cast<int>(kUndoModified)));
}

}  // namespace
