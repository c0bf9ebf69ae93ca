// The mesh's native, internet and undo records, byte for byte at each
// version gate, both ways; counts a file cannot hold.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/archive/Archive.h"
#include "core/object/ObjectRef.h"
#include "core/storage/ObjectStorage.h"
#include "core/undo/Undo.h"
#include "entities/polyface/PolyFace.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/entities/common/CommonRecordHex.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::ArchiveAt;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Two vertices (1, 2, 3) and (4, 5, 6); one face (1, -2, 2, 2, 7).
constexpr const char* kVertexCount = "02000000\n";
// Little-endian IEEE doubles, so 000000000000F03F is 1.0. Three per vertex make 24 bytes, 48 for
// both.
constexpr const char* kVerticesDoubles =
    "000000000000F03F 0000000000000040 0000000000000840\n"
    "0000000000001040 0000000000001440 0000000000001840\n";
// The same six coordinates as 4-byte floats, 0000803F being 1.0. All six are exact in a float, so
// a read can be compared with == at either width.
constexpr const char* kVerticesFloats = "0000803F 00000040 00004040 00008040 0000A040 0000C040\n";
// The leading 5 counts values, not faces. Each value is a signed 32-bit integer, and FEFFFFFF is
// -2, so a reader that lost the sign would show up here.
constexpr const char* kFaces = "05000000 01000000 FEFFFFFF 02000000 02000000 07000000\n";

// Must stay in step with kFaces, which spells the same five values out in hex.
const std::vector<LONG> kFaceValues{1, -2, 2, 2, 7};

KxObjectRef<CKxPolyFace> SampleMesh() {
  return KxMakeObject<CKxPolyFace>(std::vector<KxPoint3d>{{1, 2, 3}, {4, 5, 6}}, kFaceValues);
}

void ExpectSample(const CKxPolyFace& mesh) {
  EXPECT_THAT(mesh.GetVertices(), ElementsAre(KxPoint3d{1, 2, 3}, KxPoint3d{4, 5, 6}));
  EXPECT_THAT(mesh.GetFaces(), ElementsAreArray(kFaceValues));
  EXPECT_EQ(mesh.GetLayerName(), CString(u"0"));
}

// One version gate: the archive's version and its old-floats switch, with the whole record
// expected there, common part included.
struct RecordCase {
  const char* name;
  int major;
  int minor;
  bool oldFloats;
  std::string hex;
};

// Only the vertices change width between gates. The count before them and the face list after them
// are the same bytes in each case, and the caller puts the common record in front.
std::string Body(const char* vertices) { return std::string(kVertexCount) + vertices + kFaces; }

// Floats need both version 4.5 and the switch. The 4.6 case sets the switch too and still expects
// doubles, which pins the upper edge of that rule.
const RecordCase kNativeCases[] = {
    {"5.1", 5, 1, false, quarn::test::kCommonRecord51 + Body(kVerticesDoubles)},
    {"4.6 keeps doubles despite the switch", 4, 6, true, quarn::test::kCommonRecord45 + Body(kVerticesDoubles)},
    {"4.5 without old floats", 4, 5, false, quarn::test::kCommonRecord45 + Body(kVerticesDoubles)},
    {"4.5 with old floats", 4, 5, true, quarn::test::kCommonRecord45Floats + Body(kVerticesFloats)},
};

// Here the version alone decides: both 4.5 cases expect floats, with the switch off and on.
const RecordCase kInternetCases[] = {
    {"5.1", 5, 1, false, quarn::test::kCommonInternet51 + Body(kVerticesDoubles)},
    {"4.5 floats", 4, 5, false, quarn::test::kCommonInternet45 + Body(kVerticesFloats)},
    {"4.5 floats whatever the switch", 4, 5, true, quarn::test::kCommonInternet45 + Body(kVerticesFloats)},
};

using Serialize = void (CKxPolyFace::*)(CKxArchive&);

// Takes the serializer as a member pointer so that native and internet records go through
// identical checks.
void ExpectBothWays(const RecordCase& c, Serialize serialize) {
  SCOPED_TRACE(c.name);
  const auto mesh = SampleMesh();
  const auto bytes = StoreBytes(ArchiveAt(c.major, c.minor, c.oldFloats),
                                [&](CKxArchive& archive) { (mesh.get()->*serialize)(archive); });
  // Passing the expected text through HexBytes and ToHex drops its spaces and line breaks, so both
  // sides have one format and a failure prints readable hex.
  EXPECT_EQ(ToHex(bytes), ToHex(HexBytes(c.hex)));

  // What the mesh held before goes.
  const auto read = KxMakeObject<CKxPolyFace>(std::vector<KxPoint3d>{{9, 9, 9}}, std::vector<LONG>{1, 1, 1, 1, 1});
  // Reads the expected hex rather than the bytes just written, so a mistake made alike in writing
  // and reading cannot cancel itself out.
  const auto left = LoadBytes(ArchiveAt(c.major, c.minor, c.oldFloats), HexBytes(c.hex),
                              [&](CKxArchive& archive) { (read.get()->*serialize)(archive); });
  // LoadBytes returns the bytes left unread. Zero means the reader took the record to its end and
  // no less.
  EXPECT_EQ(left, 0u);
  ExpectSample(*read);
}

TEST(PolyFaceRecords, NativeEachGateBothWays) {
  for (const RecordCase& c : kNativeCases) ExpectBothWays(c, &CKxPolyFace::SerializeNative);
}

TEST(PolyFaceRecords, InternetEachGateBothWays) {
  for (const RecordCase& c : kInternetCases) ExpectBothWays(c, &CKxPolyFace::SerializeInternet);
}

// Little-endian, the three counts are 0, -1 and -2147483648, the last being the lowest 32-bit
// value.
TEST(PolyFaceRecords, CountsOfZeroOrLessReadNothingMore) {
  for (const char* count : {"00000000", "FFFFFFFF", "00000080"}) {
    SCOPED_TRACE(count);
    // The two counts stand back to back with no elements between. A reader that took even one
    // vertex for the first count would run past the second.
    const std::string hex = std::string(quarn::test::kCommonRecord51) + count + count;
    // Starts from a filled mesh, so the empty lists checked below show that the read cleared them.
    const auto read = SampleMesh();
    const auto left =
        LoadBytes(ArchiveAt(5, 1, false), HexBytes(hex), [&](CKxArchive& archive) { read->SerializeNative(archive); });
    EXPECT_EQ(left, 0u);
    EXPECT_TRUE(read->GetVertices().empty());
    EXPECT_TRUE(read->GetFaces().empty());
  }
}

// A count beyond what the record's bytes hold fails before anything is
// allocated for it.
TEST(PolyFaceRecords, ACountTheFileCannotHoldIsRefused) {
  // FFFFFF7F is 2147483647, the largest signed count. The first record claims that many vertices,
  // the second has sound vertices and claims that many face values with only one following.
  const std::string cases[] = {
      std::string(quarn::test::kCommonRecord51) + "FFFFFF7F" + kVerticesDoubles,
      std::string(quarn::test::kCommonRecord51) + kVertexCount + kVerticesDoubles + "FFFFFF7F 01000000",
      // 3 vertices of 24 bytes need 72; 48 are there.
      std::string(quarn::test::kCommonRecord51) + "03000000" + kVerticesDoubles,
  };
  for (const std::string& hex : cases) {
    const auto read = KxMakeObject<CKxPolyFace>();
    EXPECT_THROW(
        LoadBytes(ArchiveAt(5, 1, false), HexBytes(hex), [&](CKxArchive& archive) { read->SerializeNative(archive); }),
        CArchiveException);
  }
}

// A drawing's read keeps each list in one block of the drawing's storage, as
// data; a list past the largest slot takes the heap.
TEST(PolyFaceRecords, ReadListsLiveInTheReadersStorage) {
  // The sizes below follow from this constant, so the cases stay on the edge if the slot size
  // changes. Integer division gives the most elements that still fit, and one more is always too
  // large.
  constexpr std::size_t kSlot = KxObjectStorage::kLargestSlot;
  const struct {
    std::size_t vertices;
    std::size_t faceValues;
  } cases[] = {
      {4, 5},
      {kSlot / sizeof(KxPoint3d), kSlot / sizeof(LONG)},
      {kSlot / sizeof(KxPoint3d) + 1, kSlot / sizeof(LONG) + 1},
  };
  for (const auto& c : cases) {
    for (const Serialize serialize : {&CKxPolyFace::SerializeNative, &CKxPolyFace::SerializeInternet}) {
      SCOPED_TRACE(std::to_string(c.vertices) + " vertices, " + std::to_string(c.faceValues) + " face values");
      std::vector<KxPoint3d> points(c.vertices);
      // The x of each point is its index, so a lost or swapped vertex breaks the comparison at the
      // end.
      for (std::size_t i = 0; i < points.size(); ++i) points[i] = {static_cast<double>(i), 0.5, -2.0};
      const std::vector<LONG> faces(c.faceValues, 3);
      const auto mesh = KxMakeObject<CKxPolyFace>(points, faces);
      const auto bytes =
          StoreBytes(ArchiveAt(5, 1, false), [&](CKxArchive& archive) { (mesh.get()->*serialize)(archive); });
      const auto read = KxMakeObject<CKxPolyFace>();
      KxStorageHold storage(KxObjectStorage::Create());
      {
        // The scope covers the load alone. The mesh being read into is created before it, so the
        // live block count further down reflects only what the read allocated.
        const KxStorageScope scope(*storage);
        EXPECT_EQ(
            LoadBytes(ArchiveAt(5, 1, false), bytes, [&](CKxArchive& archive) { (read.get()->*serialize)(archive); }),
            0u);
      }
      const bool verticesKept = c.vertices * sizeof(KxPoint3d) <= kSlot;
      const bool facesKept = c.faceValues * sizeof(LONG) <= kSlot;
      EXPECT_EQ(KxObjectStorage::IsLiveBlock(read->GetVertices().data(), KxBlockKind::kData), verticesKept);
      EXPECT_EQ(KxObjectStorage::IsLiveBlock(read->GetFaces().data(), KxBlockKind::kData), facesKept);
      // Each list that fits accounts for exactly one block. A list grown in steps that left blocks
      // behind, or any other allocation still held, would raise the count.
      EXPECT_EQ(storage->GetLiveBlockCount(), (verticesKept ? 1u : 0u) + (facesKept ? 1u : 0u));
      EXPECT_THAT(read->GetVertices(), ElementsAreArray(points));
      EXPECT_THAT(read->GetFaces(), ElementsAreArray(faces));
    }
  }
}

// --- undo ----------------------------------------------------------------------

class PolyFaceUndo : public quarn::test::EntityDrawing {};

// Undo records pass through no version gate here: the lists are expected as doubles and 32-bit
// values at the very end of the record, in the layout Body gives.
TEST_F(PolyFaceUndo, TheRecordCarriesBothListsRawAndReadsBack) {
  CKxPolyFace* mesh = AddToModel(SampleMesh().release());
  ASSERT_EQ(mesh->SaveUndo(&Undo(), static_cast<int>(kUndoModified)), 1);
  const auto bytes = quarn::test::FileBytes(Undo());
  const auto tail = HexBytes(Body(kVerticesDoubles));
  // Without this check a short record would put the start iterator below before the beginning of
  // the buffer.
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(ToHex(std::vector<std::uint8_t>(bytes.end() - static_cast<long>(tail.size()), bytes.end())), ToHex(tail));

  // Both lists are emptied first, so the sample can only come back out of the record.
  mesh->SetVerticesValue({});
  mesh->SetFacesValue({});
  // ReadUndo is called with the stream 20 bytes into the record, not at its start.
  Undo().Seek(static_cast<LONGLONG>(Undo().GetRecordOffset(0)) + 20, CFile::begin);
  ASSERT_TRUE(mesh->ReadUndo(&Undo(), static_cast<int>(kUndoModified)));
  ExpectSample(*mesh);
}

// Unlike an archive read, which throws on a short list, ReadUndo returns false and the face values
// that did arrive stay in the mesh.
TEST_F(PolyFaceUndo, ACutRecordKeepsWhatCameBack) {
  CKxPolyFace* mesh = AddToModel(SampleMesh().release());
  ASSERT_EQ(mesh->SaveUndo(&Undo(), static_cast<int>(kUndoModified)), 1);
  auto bytes = quarn::test::FileBytes(Undo());
  // Two 4-byte values go, but the stored count still says 5. The read gets 1, -2 and 2 before the
  // stream ends.
  bytes.erase(bytes.end() - 8, bytes.end());  // the last two face values
  CUndo cut;
  cut.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  // The copied bytes start at offset 0 of this stream, so the seek needs no record offset.
  cut.Seek(20, CFile::begin);
  EXPECT_FALSE(mesh->ReadUndo(&cut, static_cast<int>(kUndoModified)));
  EXPECT_EQ(mesh->GetVertices().size(), 2u);
  EXPECT_THAT(mesh->GetFaces(), ElementsAre(1, -2, 2));
  EXPECT_FALSE(mesh->ReadUndo(nullptr, static_cast<int>(kUndoModified)));
}

}  // namespace
