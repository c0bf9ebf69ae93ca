// Every count an undo record of a list-holding kind carries, claimed one
// past what the record holds (and at its largest): the read is refused with
// false, allocating nothing ahead of the items; the polyline and the hatch
// keep what they had, the mesh keeps what came whole.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/undo/Undo.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

constexpr std::size_t kHeaderBytes = 20;  // the record header before the entity's part

std::vector<KxPoint3d> SquareCorners(double side) {
  return {{0.0, 0.0, 0.0}, {side, 0.0, 0.0}, {side, side, 0.0}, {0.0, side, 0.0}};
}

std::vector<PlineVertex> Square(double side) {
  std::vector<PlineVertex> vertices;
  for (const KxPoint3d& corner : SquareCorners(side)) vertices.emplace_back(corner, 0.0, 0);
  return vertices;
}

DWORD CountAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<DWORD>(bytes[at + 3]) << 24;
}

class UndoCounts : public quarn::test::EntityDrawing {
 protected:
  // Writes entity's modified record to the drawing's undo stream; the count
  // fromEnd bytes before its end is where Claim writes.
  DWORD Record(CKxFigure& entity, std::size_t fromEnd) {
    Undo().ReleaseObjects();
    EXPECT_EQ(1, entity.SaveUndo(&Undo(), static_cast<int>(kUndoModified)));
    const auto bytes = quarn::test::FileBytes(Undo());
    if (bytes.size() < fromEnd + kHeaderBytes) {
      ADD_FAILURE() << "a record of " << bytes.size() << " bytes";
      return 0;
    }
    m_countAt = bytes.size() - fromEnd;
    return CountAt(bytes, m_countAt);
  }

  // The record with its count replaced, read back into entity.
  bool ReadWithCount(CKxFigure& entity, DWORD count) {
    Undo().Seek(static_cast<LONGLONG>(m_countAt), CFile::begin);
    EXPECT_TRUE(Undo().WriteDword(count));
    Undo().Seek(static_cast<LONGLONG>(Undo().GetRecordOffset(0)) + static_cast<LONGLONG>(kHeaderBytes), CFile::begin);
    return entity.ReadUndo(&Undo(), static_cast<int>(kUndoModified));
  }

 private:
  std::size_t m_countAt = 0;
};

struct Claim {
  const char* name;
  bool largest;  // otherwise one past what the record holds
};
constexpr Claim kClaims[] = {{"one past", false}, {"largest", true}};

DWORD Claimed(const Claim& claim, DWORD held) { return claim.largest ? 0xFFFFFFFFu : held + 1; }

TEST_F(UndoCounts, APolyLineVertexCountPastTheRecordIsRefused) {
  for (const Claim& claim : kClaims) {
    auto* polyline = AddToModel(new CKxPolyLine(Square(2.0)));
    const DWORD held = Record(*polyline, 4 + 4 * 32);
    ASSERT_EQ(4u, held);
    polyline->SetVerticesValue(Square(1.0));
    EXPECT_FALSE(ReadWithCount(*polyline, Claimed(claim, held))) << claim.name;
    ASSERT_EQ(4u, polyline->GetNumVerticies()) << claim.name;
    EXPECT_EQ(1.0, polyline->GetVertices()[1].x) << claim.name;
    EXPECT_TRUE(ReadWithCount(*polyline, held)) << claim.name;  // the record as written reads
    EXPECT_EQ(2.0, polyline->GetVertices()[1].x) << claim.name;
  }
}

struct Count {
  const char* name;
  std::size_t fromEnd;
  DWORD held;
};

TEST_F(UndoCounts, APolyFaceCountPastTheRecordIsRefused) {
  // Four vertices (24 bytes each), one face of four values (4 bytes each).
  for (const Count& count : {Count{"vertices", 4 + 4 * 4 + 4 + 4 * 24, 4}, Count{"face values", 4 + 4 * 4, 4}}) {
    for (const Claim& claim : kClaims) {
      SCOPED_TRACE(std::string(count.name) + " " + claim.name);
      const LONG faces[] = {1, 2, 3, 4};
      auto* mesh = AddToModel(new CKxPolyFace(SquareCorners(2.0), faces));
      const DWORD held = Record(*mesh, count.fromEnd);
      ASSERT_EQ(count.held, held);
      EXPECT_FALSE(ReadWithCount(*mesh, Claimed(claim, held)));
      EXPECT_LE(mesh->GetVertices().size(), 4u);
      EXPECT_LE(mesh->GetFaces().size(), 4u);
      EXPECT_TRUE(ReadWithCount(*mesh, held));
      EXPECT_EQ(4u, mesh->GetFaces().size());
    }
  }
}

TEST_F(UndoCounts, APolyHatchCountPastTheRecordIsRefusedAndTheBoundariesStay) {
  // One boundary: its vertex count, four vertices (32 bytes each), its combine value.
  for (const Count& count : {Count{"boundaries", 4 + 4 + 4 * 32 + 4, 1}, Count{"vertices", 4 + 4 * 32 + 4, 4}}) {
    for (const Claim& claim : kClaims) {
      SCOPED_TRACE(std::string(count.name) + " " + claim.name);
      auto* hatch = AddToModel(new CKxPolyHatch());
      hatch->AppendBoundary(Square(2.0), 0, true);
      const DWORD held = Record(*hatch, count.fromEnd);
      ASSERT_EQ(count.held, held);
      hatch->AppendBoundary(Square(1.0), 0, true);
      EXPECT_FALSE(ReadWithCount(*hatch, Claimed(claim, held)));
      EXPECT_EQ(2u, hatch->GetBoundaryCount());
      EXPECT_TRUE(ReadWithCount(*hatch, held));
      EXPECT_EQ(1u, hatch->GetBoundaryCount());
    }
  }
}

}  // namespace
