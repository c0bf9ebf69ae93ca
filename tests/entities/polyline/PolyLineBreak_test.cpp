// Breaking a polyline: what stays, what the new polyline holds, and how a
// closed polyline becomes one open polyline.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "entities/polyline/PolyLine.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/entities/polyline/PolyLineTestSupport.h"

namespace {

using quarn::test::ExpectVertices;

// Centre (5, 0), radius 5: a half circle below the chord, then a straight run.
const std::vector<PlineVertex> kArcThenLine = {PlineVertex(0, 0, 0, 1), PlineVertex(10, 0, 0, 0),
                                               PlineVertex(20, 0, 0, 0)};
// An L of two straight runs, 20 long in all: the corner (10, 0) lies 10 along it and the end (10,
// 10) at 20.
const std::vector<PlineVertex> kHook = {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)};
// Counter-clockwise from the origin; when closed, a fourth segment runs from (0, 10) back to (0,
// 0).
const std::vector<PlineVertex> kSquare = {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0),
                                          PlineVertex(0, 10, 0, 0)};

// Gives the point of kArcThenLine's circle at an angle counter-clockwise from +x. The arc runs
// from 180 to 360 degrees, so 270 is its lowest point (5, -5) and 315 is about (8.54, -3.54).
KxPoint3d OnArc(double degrees) {
  const double a = degrees * KX_PI / 180.0;
  return {5 + 5 * std::cos(a), 5 * std::sin(a), 0};
}

// One row of the table: the polyline to build, the two break points, and the vertices expected in
// the old and the new polyline afterwards. An empty optional stands for a missing polyline, not
// for one without vertices.
struct BreakCase {
  const char* name;
  std::vector<PlineVertex> vertices;
  WORD flag;
  KxPoint3d p1;
  KxPoint3d p2;
  std::optional<std::vector<PlineVertex>> kept;  // none: the polyline was erased
  std::optional<std::vector<PlineVertex>> made;  // none: no new polyline
};

// A bulge is the tangent of a quarter of the arc's sweep, so a cut arc needs new bulges: the half
// circle cut at 270 degrees keeps 90 degrees, tan(pi/8), and the piece from 315 on has 45 degrees,
// tan(pi/16). On a closed polyline the stretch from the first point forward to the second goes,
// and a kept polyline lists the rest backwards from the first point.
const BreakCase kBreakCases[] = {
    {"two points of one straight segment",
     kHook,
     kKxPlineOpen,
     {2, 0, 0},
     {5, 0, 0},
     {{PlineVertex(0, 0, 0, 0), PlineVertex(2, 0, 0, 0)}},
     {{PlineVertex(5, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)}}},
    {"points off the polyline and in the wrong order are projected and swapped",
     kHook,
     kKxPlineOpen,
     {11, 6, 0},
     {3, 1, 0},
     {{PlineVertex(0, 0, 0, 0), PlineVertex(3, 0, 0, 0)}},
     {{PlineVertex(10, 6, 0, 0), PlineVertex(10, 10, 0, 0)}}},
    {"at one point the polyline splits there",
     kHook,
     kKxPlineOpen,
     {5, 0, 0},
     {5, 0, 0},
     {{PlineVertex(0, 0, 0, 0), PlineVertex(5, 0, 0, 0)}},
     {{PlineVertex(5, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)}}},
    {"inside an arc both pieces keep its circle",
     kArcThenLine,
     kKxPlineOpen,
     OnArc(270),
     OnArc(315),
     {{PlineVertex(0, 0, 0, std::tan(KX_PI / 8)), PlineVertex(5, -5, 0, 0)}},
     {{PlineVertex(OnArc(315), std::tan(KX_PI / 16), 0), PlineVertex(10, 0, 0, 0), PlineVertex(20, 0, 0, 0)}}},
    {"from an arc into the straight segment after it",
     kArcThenLine,
     kKxPlineOpen,
     OnArc(270),
     {15, 0, 0},
     {{PlineVertex(0, 0, 0, std::tan(KX_PI / 8)), PlineVertex(5, -5, 0, 0)}},
     {{PlineVertex(15, 0, 0, 0), PlineVertex(20, 0, 0, 0)}}},
    {"from the very start the polyline goes",
     kHook,
     kKxPlineOpen,
     {0, 0, 0},
     {5, 0, 0},
     std::nullopt,
     {{PlineVertex(5, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)}}},
    {"to the very end no new polyline is left",
     kHook,
     kKxPlineOpen,
     {10, 5, 0},
     {10, 10, 0},
     {{PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 5, 0, 0)}},
     std::nullopt},
    {"a closed polyline becomes one open polyline back through its first vertex",
     kSquare,
     kKxPlineClosed,
     {5, 0, 0},
     {10, 5, 0},
     {{PlineVertex(5, 0, 0, 0), PlineVertex(0, 0, 0, 0), PlineVertex(0, 10, 0, 0), PlineVertex(10, 10, 0, 0),
       PlineVertex(10, 5, 0, 0)}},
     std::nullopt},
    {"a closed polyline broken at one point opens there",
     kSquare,
     kKxPlineClosed,
     {5, 0, 0},
     {5, 0, 0},
     {{PlineVertex(5, 0, 0, 0), PlineVertex(0, 0, 0, 0), PlineVertex(0, 10, 0, 0), PlineVertex(10, 10, 0, 0),
       PlineVertex(10, 0, 0, 0), PlineVertex(5, 0, 0, 0)}},
     std::nullopt},
    {"a closed polyline broken from its first vertex leaves the rest as a new polyline",
     kSquare,
     kKxPlineClosed,
     {0, 0, 0},
     {10, 5, 0},
     std::nullopt,
     {{PlineVertex(10, 5, 0, 0), PlineVertex(10, 10, 0, 0), PlineVertex(0, 10, 0, 0), PlineVertex(0, 0, 0, 0)}}},
};

// The fixture supplies the document, so these polylines sit in a model and have an undo log to
// write to.
class PolyLineBreak : public quarn::test::EntityDrawing {};

TEST_F(PolyLineBreak, KeepsThePartBeforeAndHandsOutThePartAfter) {
  for (const BreakCase& c : kBreakCases) {
    SCOPED_TRACE(c.name);
    auto* polyline = AddToModel(new CKxPolyLine(c.vertices, c.flag));
    polyline->SetLayerNameText(u"WALLS");
    // Break takes this pointer by reference and nulls it when the polyline is erased, so the
    // separate polyline pointer is needed for the checks afterwards.
    CKxFigure* self = polyline;
    CKxFigure* made = nullptr;
    // Read after the polyline is added and put on its layer, so that only records written by Break
    // can raise the count.
    const std::size_t records = Undo().GetRecordCount();
    ASSERT_TRUE(polyline->Break(self, c.p1, c.p2, made));
    // The new polyline belongs to no list, so this reference holds it until the row ends. Rows
    // that expect no new polyline pass null here.
    const KxObjectRef<CKxFigure> held(made);
    // Checked for erased polylines too: the closed square broken from its first vertex must also
    // read as open.
    EXPECT_FALSE(polyline->IsClosed());
    EXPECT_GT(Undo().GetRecordCount(), records) << "an undo record precedes the change";
    if (c.kept) {
      EXPECT_EQ(self, polyline);
      EXPECT_FALSE(polyline->IsDeleted());
      ExpectVertices(polyline->GetVertices(), *c.kept);
    } else {
      // The erased object can still be queried through polyline; the nulled self is what tells a
      // caller not to go on using the figure.
      EXPECT_EQ(self, nullptr);
      EXPECT_TRUE(polyline->IsDeleted());
    }
    if (c.made) {
      auto* rest = dynamic_cast<CKxPolyLine*>(made);
      ASSERT_NE(rest, nullptr);
      EXPECT_EQ(rest->GetOwnerList(), nullptr) << "the new polyline joins no list";
      EXPECT_EQ(rest->GetLayerName(), CString(u"WALLS"));
      EXPECT_FALSE(rest->IsClosed());
      ExpectVertices(rest->GetVertices(), *c.made);
    } else {
      EXPECT_EQ(made, nullptr);
    }
  }
}

// Both refusals must leave the caller's pointers and the vertices as they were, apart from
// clearing the pointer for the new polyline.
TEST_F(PolyLineBreak, ASplinedOrEmptyPolylineIsNotBroken) {
  auto* splined = AddToModel(new CKxPolyLine(kHook));
  splined->SetSplineFlagValue(1);
  // One vertex makes no segment, which is the sense of empty here.
  auto* single = AddToModel(new CKxPolyLine({PlineVertex(1, 1, 0, 0)}));
  for (CKxPolyLine* polyline : {splined, single}) {
    CKxFigure* self = polyline;
    CKxFigure* made = polyline;  // cleared by the call
    // A copy, because comparing the live vertex list with itself would hide a change.
    const std::vector<PlineVertex> before(polyline->GetVertices().begin(), polyline->GetVertices().end());
    EXPECT_FALSE(polyline->Break(self, {2, 0, 0}, {5, 0, 0}, made));
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(self, polyline);
    ExpectVertices(polyline->GetVertices(), before, 0.0);
  }
}

TEST_F(PolyLineBreak, TheFiguresClientMemberHandsOutTheNewPolyline) {
  auto* polyline = AddToModel(new CKxPolyLine(kHook));
  CKxFigure& figure = *polyline;
  kxFigure* self = nullptr;
  kxFigure* second = nullptr;
  // Starts at a value other than the expected 1, so the check below shows that the call wrote it.
  VARIANT_BOOL broken = -1;
  ASSERT_EQ(S_OK, figure.Break(quarn::test::ClientPoint(2, 0, 0).get(), quarn::test::ClientPoint(5, 0, 0).get(), &self,
                               &second, &broken));
  EXPECT_EQ(broken, 1);
  ASSERT_NE(self, nullptr);
  ASSERT_NE(second, nullptr);
  double length = 0.0;
  ASSERT_EQ(S_OK, second->get_Length(&length));
  // Of the hook's 20 units the stretch from 2 to 5 is removed: 2 stay in the old polyline and 5 +
  // 10 = 15 go to the new one.
  EXPECT_NEAR(length, 15.0, 1e-12);
  EXPECT_NEAR(polyline->GetLength(), 2.0, 1e-12);
  // Both interface pointers came back with a reference that belongs to the caller.
  self->Release();
  second->Release();
}

// Without a document there is no undo log and no model, so Break must work on the vertices alone.
TEST(PolyLineBreakFree, APolylineOutsideAnyDocumentBreaksToo) {
  const auto polyline = KxMakeObject<CKxPolyLine>(kHook);
  CKxFigure* self = polyline.get();
  CKxFigure* made = nullptr;
  ASSERT_TRUE(polyline->Break(self, {2, 0, 0}, {5, 0, 0}, made));
  const KxObjectRef<CKxFigure> held(made);
  ExpectVertices(polyline->GetVertices(), {PlineVertex(0, 0, 0, 0), PlineVertex(2, 0, 0, 0)});
  ASSERT_NE(made, nullptr);
}

}  // namespace
