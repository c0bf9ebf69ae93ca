// The line's object snaps and its break, against points worked out by hand.

#include <gtest/gtest.h>

#include <vector>

#include "core/object/ObjectRef.h"
#include "tests/entities/common/GeometryTestSupport.h"
#include "tests/entities/line/LineTestSupport.h"

namespace {

using quarn::test::ExpectPoint;
using quarn::test::Snap;
using quarn::test::Snaps;

// One snap query on a fixed line. The mode is a set of bits: 1 end, 2 middle, 16 perpendicular, 32
// nearest, 64 intersection. Each returned point carries the bit of the mode that produced it.
struct SnapCase {
  const char* name;
  int mode;
  double thickness;
  // Steers the nearest and intersection modes; the perpendicular foot is dropped from the
  // reference instead. Cases leave the one they don't need at its default.
  KxPoint3d pick;
  KxPoint3d reference;
  std::vector<Snap> expected;
};

// Nearest stops at the ends, so a pick at x 6 gives (4, 0, 0). Perpendicular runs on along the
// extension, so a reference at x 7 gives (7, 0, 0). Mode 96 asks for nearest and intersection
// together and yields one point of kind 64, not two. With a thickness, the base points come first
// and the raised ones after them.
TEST(LineSnaps, EachModeGivesItsPointsWithItsKind) {
  // The line (0, 0, 0) - (4, 0, 0).
  const SnapCase cases[] = {
      {"end", 1, 0.0, {}, {}, {{1, {0, 0, 0}}, {1, {4, 0, 0}}}},
      {"end with thickness", 1, 2.0, {}, {}, {{1, {0, 0, 0}}, {1, {4, 0, 0}}, {1, {0, 0, 2}}, {1, {4, 0, 2}}}},
      {"middle", 2, 0.0, {}, {}, {{2, {2, 0, 0}}}},
      {"middle with thickness", 2, 2.0, {}, {}, {{2, {2, 0, 0}}, {2, {2, 0, 2}}}},
      {"perpendicular", 16, 0.0, {}, {1, 3, 0}, {{16, {1, 0, 0}}}},
      {"perpendicular beyond the end", 16, 0.0, {}, {7, -2, 0}, {{16, {7, 0, 0}}}},
      {"perpendicular from the line", 16, 0.0, {}, {5, 0, 0}, {{16, {5, 0, 0}}}},
      {"perpendicular with thickness", 16, 2.0, {}, {1, 3, 0}, {{16, {1, 0, 0}}, {16, {1, 0, 2}}}},
      {"nearest level with the middle", 32, 0.0, {2, 5, 0}, {}, {{32, {2, 0, 0}}}},
      {"nearest beyond the end", 32, 0.0, {6, 1, 0}, {}, {{32, {4, 0, 0}}}},
      {"nearest before the start", 32, 0.0, {-3, -1, 0}, {}, {{32, {0, 0, 0}}}},
      {"intersection", 64, 0.0, {1, 1, 0}, {}, {{64, {1, 0, 0}}}},
      {"nearest and intersection", 96, 0.0, {1, 1, 0}, {}, {{64, {1, 0, 0}}}},
      {"end and middle in order", 3, 0.0, {}, {}, {{1, {0, 0, 0}}, {1, {4, 0, 0}}, {2, {2, 0, 0}}}},
      {"nothing asked", 0, 0.0, {}, {}, {}},
      {"modes the line has no point for", 4 | 8 | 128 | 256 | 512, 0.0, {}, {}, {}},
  };
  for (const SnapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto line = KxMakeObject<CKxLine>(KxPoint3d{0, 0, 0}, KxPoint3d{4, 0, 0});
    line->SetThickness(c.thickness);
    const auto snaps = Snaps(*line, c.mode, c.pick, c.reference);
    // The count must match before the loop, which indexes the expected list by the positions of
    // the actual one. The order of the points is checked along with their values.
    ASSERT_EQ(snaps.size(), c.expected.size());
    for (size_t i = 0; i < snaps.size(); ++i) {
      EXPECT_EQ(snaps[i].kind, c.expected[i].kind) << i;
      ExpectPoint(snaps[i].point, c.expected[i].point);
    }
  }
}

// The middle (2, 0, 0) moved by (10, 20, 0) comes out as (12, 20, 0): snap points are handed back
// in view coordinates, not in those of the line.
TEST(LineSnaps, PointsGoThroughTheViewMatrix) {
  const auto line = KxMakeObject<CKxLine>(KxPoint3d{0, 0, 0}, KxPoint3d{4, 0, 0});
  KxMatrix view;
  KxMatrix::Translation(10, 20, 0, view);
  const auto snaps = Snaps(*line, 2, {}, {}, 0, view);
  ASSERT_EQ(snaps.size(), 1u);
  ExpectPoint(snaps[0].point, {12, 20, 0});
}

TEST(LineSnaps, ThicknessRisesAlongTheExtrusion) {
  // Object z of the extrusion (1, 0, 0) is world x.
  const auto line = KxMakeObject<CKxLine>(KxPoint3d{0, 0, 0}, KxPoint3d{0, 4, 0});
  // The extrusion turns the direction of the thickness but not the line itself: the first two
  // snaps remain the given ends, and the raised pair is 2 further along x.
  line->SetExtrusionValue({1, 0, 0});
  line->SetThickness(2.0);
  const auto snaps = Snaps(*line, 1, {}, {});
  ASSERT_EQ(snaps.size(), 4u);
  ExpectPoint(snaps[0].point, {0, 0, 0}, 1e-12);
  ExpectPoint(snaps[1].point, {0, 4, 0}, 1e-12);
  ExpectPoint(snaps[2].point, {2, 0, 0}, 1e-12);
  ExpectPoint(snaps[3].point, {2, 4, 0}, 1e-12);
}

// The foot of (0, 4) on the diagonal lies halfway along it, at (2, 2, 0). A line whose ends share
// x and y has zero length in that plane, so no foot can be worked out and the call returns false.
TEST(LineSnaps, NearestPointOfAFigureUsesTheNearestSnap) {
  const auto line = KxMakeObject<CKxLine>(KxPoint3d{0, 0, 0}, KxPoint3d{4, 4, 0});
  KxPoint3d out;
  ASSERT_TRUE(line->GetNearestPoint({0, 4, 0}, out));
  ExpectPoint(out, {2, 2, 0});
  // A line seen end on has no x-y direction to be level with.
  const auto upright = KxMakeObject<CKxLine>(KxPoint3d{1, 1, 0}, KxPoint3d{1, 1, 5});
  EXPECT_FALSE(upright->GetNearestPoint({0, 0, 0}, out));
}

// --- break -------------------------------------------------------------------------

struct BreakCase {
  const char* name;
  KxPoint3d p1;
  KxPoint3d p2;
  // What Break returns: true when the line was changed, false when it was refused. A refused break
  // must leave the line and the undo stream as they were.
  bool result;
  KxPoint3d start;  // this line afterwards
  KxPoint3d end;
  bool split;
  // Checked only when a split is expected. The second part's end needs no field, as it is the old
  // end (10, 0, 0) in each such case.
  KxPoint3d newStart;  // the second part
};

class LineBreak : public quarn::test::LineDrawing {};

// Break works with the snapped points and sorts them along the line. For (3, 1, 0) and (6, -1, 0)
// they land at x 3 and 6: this line keeps 0 to 3 and a new one takes 6 to 10, whichever point is
// given first. A point past the end, such as (14, 3, 0), lands on the end at x 10.
TEST_F(LineBreak, TrimsSplitsOrRefusesByWhereThePointsFall) {
  // The line (0, 0, 0) - (10, 0, 0); break points snap onto it first.
  const BreakCase cases[] = {
      {"both at the start", {0, 1, 0}, {0, -1, 0}, false, {0, 0, 0}, {10, 0, 0}, false, {}},
      {"both at the end", {10, 0, 0}, {12, 0, 0}, false, {0, 0, 0}, {10, 0, 0}, false, {}},
      {"from the start", {0, 0, 0}, {4, 2, 0}, true, {4, 0, 0}, {10, 0, 0}, false, {}},
      {"up to the end", {7, 0, 0}, {10, 0, 0}, true, {0, 0, 0}, {7, 0, 0}, false, {}},
      {"past the end counts as the end", {5, 0, 0}, {14, 3, 0}, true, {0, 0, 0}, {5, 0, 0}, false, {}},
      {"inside", {3, 1, 0}, {6, -1, 0}, true, {0, 0, 0}, {3, 0, 0}, true, {6, 0, 0}},
      {"inside, points reversed", {6, -1, 0}, {3, 1, 0}, true, {0, 0, 0}, {3, 0, 0}, true, {6, 0, 0}},
  };
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.name);
    CKxLine* line = AddLine({0, 0, 0}, {10, 0, 0});
    line->SetLayerNameText(u"PARTS");
    CKxFigure* self = line;
    // Starting from a non-null pointer proves that Break resets it on the refused and trimmed
    // cases too, not just when it has a second part to hand out.
    CKxFigure* made = line;  // must be cleared
    EXPECT_EQ(line->Break(self, c.p1, c.p2, made), c.result);
    EXPECT_EQ(self, line);
    ExpectPoint(line->GetStart(), c.start);
    ExpectPoint(line->GetEnd(), c.end);
    // A break saves one record, even when it splits: the new part adds none of its own.
    EXPECT_EQ(Undo().GetRecordCount(), c.result ? 1u : 0u);
    EXPECT_EQ(made != nullptr, c.split);
    if (made) {
      // The second part comes back without an owner list or a handle, so nothing but the caller
      // keeps it. This reference holds it for the length of the block.
      const KxObjectRef<CKxFigure> part(made);
      auto* second = dynamic_cast<CKxLine*>(made);
      ASSERT_NE(second, nullptr);
      ExpectPoint(second->GetStart(), c.newStart);
      ExpectPoint(second->GetEnd(), {10, 0, 0});
      EXPECT_EQ(second->GetLayerName(), CString(u"PARTS"));
      EXPECT_EQ(second->GetOwnerList(), nullptr);
      EXPECT_TRUE(second->GetHandle().IsEmpty());
    }
    // Empties the stream so that the next case counts from zero; otherwise the expected 0 or 1
    // would include the records of the cases before it.
    Undo().ReleaseObjects();
  }
}

// The points are given end first and still cover the whole line. Nothing is left to keep, so Break
// erases the line, sets the caller's pointer to null and makes no second part. The object itself
// outlives the call, which is why IsDeleted can still be asked.
TEST_F(LineBreak, PointsCoveringTheWholeLineEraseIt) {
  CKxLine* line = AddLine({0, 0, 0}, {10, 0, 0});
  CKxFigure* self = line;
  CKxFigure* made = nullptr;
  EXPECT_TRUE(line->Break(self, {10, 0, 0}, {0, 0, 0}, made));
  EXPECT_EQ(self, nullptr);
  EXPECT_EQ(made, nullptr);
  EXPECT_TRUE(line->IsDeleted());
  ASSERT_EQ(Undo().GetRecordCount(), 1u);
  EXPECT_EQ(quarn::test::FileBytes(Undo()).size(), 20u);  // an erase record: the head only
}

// Both break points lie on this line in space, yet the snap works in x and y, where the line is a
// single spot. Break gives up before it saves a record or touches the caller's pointer.
TEST_F(LineBreak, APointThatDoesNotSnapRefusesTheBreak) {
  CKxLine* line = AddLine({1, 1, 0}, {1, 1, 5});  // no x-y direction: nothing snaps
  CKxFigure* self = line;
  CKxFigure* made = nullptr;
  EXPECT_FALSE(line->Break(self, {1, 1, 1}, {1, 1, 2}, made));
  EXPECT_EQ(self, line);
  EXPECT_EQ(Undo().GetRecordCount(), 0u);
}

}  // namespace
