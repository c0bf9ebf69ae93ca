// Chaining lines, arcs and polylines onto a polyline, one at a time and
// from a selection set.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "document/selection/SelectionSet.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/line/Line.h"
#include "entities/polyline/PolyLine.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/entities/polyline/PolyLineTestSupport.h"

namespace {

using quarn::test::ExpectVertices;

// Joins figures to the open segment from (0, 0) to (10, 0) and compares the resulting vertex
// lists, bulges included. Each table row builds its figure afresh through a function, since a join
// may need a new polyline and a new partner every time. The first tests call JoinFigure with one
// partner and check either the new list or that a refusal left the old one. The last two put
// pieces into a drawing's model, hand a selection set to JoinSelection and check both the returned
// chain and what remains in the set.
const std::vector<PlineVertex> kBase = {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0)};

// Centre (10, 5), radius 5: the half circle right of x = 10 from (10, 0) up to (10, 10).
KxObjectRef<CKxFigure> RightHalf() { return KxObjectRef<CKxFigure>(new CKxArc({10, 5, 0}, 5, -KX_PI_2, KX_PI_2)); }
// The same circle's left half, from (10, 10) down to (10, 0).
KxObjectRef<CKxFigure> LeftHalf() { return KxObjectRef<CKxFigure>(new CKxArc({10, 5, 0}, 5, KX_PI_2, 3 * KX_PI_2)); }
KxObjectRef<CKxFigure> Line(const KxPoint3d& a, const KxPoint3d& b) {
  return KxObjectRef<CKxFigure>(new CKxLine(a, b));
}
KxObjectRef<CKxFigure> Pline(std::vector<PlineVertex> vertices, WORD flag = kKxPlineOpen) {
  return KxObjectRef<CKxFigure>(new CKxPolyLine(std::move(vertices), flag));
}

struct JoinCase {
  const char* name;
  std::function<KxObjectRef<CKxFigure>()> other;
  std::vector<PlineVertex> joined;
};

const JoinCase kJoinCases[] = {
    {"a line from the tail is appended",
     [] {
       // The line starts at the tail (10, 0), so only its far end (10, 10) adds a vertex; the
       // shared point is stored once.
       return Line({10, 0, 0}, {10, 10, 0});
     },
     {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)}},
    {"a line ending at the tail is appended reversed",
     [] {
       return Line({10, 10, 0}, {10, 0, 0});
     },
     {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)}},
    {"a line ending at the head puts its start at the head",
     [] {
       return Line({0, 5, 0}, {0, 0, 0});
     },
     {PlineVertex(0, 5, 0, 0), PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0)}},
    {"a line from the head puts its end at the head",
     [] {
       return Line({0, 0, 0}, {0, 5, 0});
     },
     {PlineVertex(0, 5, 0, 0), PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0)}},
    {"an arc from the tail turns counter-clockwise",
     RightHalf,
     {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 1), PlineVertex(10, 10, 0, 1)}},
    {"an arc ending at the tail is appended reversed",
     LeftHalf,
     {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, -1), PlineVertex(10, 10, 0, -1)}},
    {"an arc ending at the head",
     [] {
       // Runs counter-clockwise from angle pi, the point (-10, 0), to angle 0, the point (0, 0),
       // which is the head. A half circle has the bulge tan(180/4 degrees) = 1, so the new first
       // vertex carries 1.
       return KxObjectRef<CKxFigure>(new CKxArc({-5, 0, 0}, 5, KX_PI, 0));
     },
     {PlineVertex(-10, 0, 0, 1), PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0)}},
    {"a polyline from the tail",
     [] {
       return Pline({PlineVertex(10, 0, 0, 0.5), PlineVertex(10, 10, 0, 0)});
     },
     {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0.5), PlineVertex(10, 10, 0, 0)}},
    {"a polyline ending at the tail runs reversed, its arcs kept",
     [] {
       // Reversing moves a bulge to the other end of its segment and flips its sign. The 0.5
       // stored at (10, 10) becomes -0.5 at (10, 0), which describes the same arc run the other
       // way.
       return Pline({PlineVertex(10, 10, 0, 0.5), PlineVertex(10, 0, 0, 0)});
     },
     {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, -0.5), PlineVertex(10, 10, 0, 0)}},
    {"a polyline ending at the head: both reversed",
     [] {
       // Unlike a line or an arc, a polyline is not put in front of the head. The base is turned
       // round so that (0, 0) becomes its tail, and the partner then follows from there, also
       // turned round.
       return Pline({PlineVertex(0, 10, 0, 0.5), PlineVertex(0, 0, 0, 0)});
     },
     {PlineVertex(10, 0, 0, 0), PlineVertex(0, 0, 0, -0.5), PlineVertex(0, 10, 0, 0)}},
    {"a polyline from the head: this one reversed",
     [] {
       // The partner already leaves from (0, 0), so only the base turns and the bulge keeps its
       // sign.
       return Pline({PlineVertex(0, 0, 0, 0.5), PlineVertex(0, 10, 0, 0)});
     },
     {PlineVertex(10, 0, 0, 0), PlineVertex(0, 0, 0, 0.5), PlineVertex(0, 10, 0, 0)}},
    {"a closed polyline gives its list without the closing segment",
     [] {
       // The segment from (20, 5) back to (10, 0) exists only through the closed flag. It is lost
       // in the join, and the result stays open.
       return Pline({PlineVertex(10, 0, 0, 0), PlineVertex(20, 0, 0, 0), PlineVertex(20, 5, 0, 0)}, kKxPlineClosed);
     },
     {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(20, 0, 0, 0), PlineVertex(20, 5, 0, 0)}},
    {"ends within the tolerance meet; the figure's own point stands",
     [] {
       // The gap is 0.0005 against a tolerance of 0.001. The shared vertex moves from (10, 0) to
       // (10.0005, 0).
       return Line({10.0005, 0, 0}, {10, 10, 0});
     },
     {PlineVertex(0, 0, 0, 0), PlineVertex(10.0005, 0, 0, 0), PlineVertex(10, 10, 0, 0)}},
};

TEST(PolyLineJoin, AttachesAtTheEndItMeets) {
  for (const JoinCase& c : kJoinCases) {
    SCOPED_TRACE(c.name);
    const auto polyline = KxMakeObject<CKxPolyLine>(kBase);
    const KxObjectRef<CKxFigure> other = c.other();
    ASSERT_TRUE(polyline->JoinFigure(*other, 1e-3));
    ExpectVertices(polyline->GetVertices(), c.joined);
    EXPECT_FALSE(polyline->IsClosed());
  }
}

TEST(PolyLineJoin, AnEmptyPolylineTakesTheFigureWhole) {
  const auto polyline = KxMakeObject<CKxPolyLine>();
  const KxObjectRef<CKxFigure> arc = RightHalf();
  ASSERT_TRUE(polyline->JoinFigure(*arc, 1e-6));
  // The last vertex repeats the arc's bulge. No segment starts there while the polyline is open,
  // so it draws nothing.
  ExpectVertices(polyline->GetVertices(), {PlineVertex(10, 0, 0, 1), PlineVertex(10, 10, 0, 1)});
}

TEST(PolyLineJoin, RefusesWhatDoesNotChainAndChangesNothing) {
  const struct {
    const char* name;
    std::function<KxObjectRef<CKxFigure>()> other;
    WORD flag;
  } cases[] = {
      {"ends apart",
       [] {
         // The gap of 0.01 is ten times the tolerance passed below.
         return Line({10.01, 0, 0}, {10, 10, 0});
       },
       kKxPlineOpen},
      {"a closed polyline takes nothing",
       [] {
         return Line({10, 0, 0}, {10, 10, 0});
       },
       kKxPlineClosed},
      {"a circle",
       [] {
         return KxObjectRef<CKxFigure>(new CKxCircle({10, 5, 0}, 5));
       },
       kKxPlineOpen},
      {"a polyline of one vertex", [] { return Pline({PlineVertex(10, 0, 0, 0)}); }, kKxPlineOpen},
      {"an arc off the XY plane",
       [] {
         // The same arc joins in the table above; the changed extrusion is the only reason for the
         // refusal.
         KxObjectRef<CKxFigure> arc = RightHalf();
         arc->SetExtrusionValue({0, 1, 0});
         return arc;
       },
       kKxPlineOpen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto polyline = KxMakeObject<CKxPolyLine>(kBase, c.flag);
    const KxObjectRef<CKxFigure> other = c.other();
    EXPECT_FALSE(polyline->JoinFigure(*other, 1e-3));
    ExpectVertices(polyline->GetVertices(), kBase, 0.0);
  }
  // Both ends lie at (0, 0), so the distance between ends gives no ground to refuse. The refusal
  // has to come from the argument being the polyline itself.
  const auto polyline = KxMakeObject<CKxPolyLine>(
      std::vector<PlineVertex>{PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(0, 0, 0, 0)});
  EXPECT_FALSE(polyline->JoinFigure(*polyline, 1e-3)) << "not onto itself";
  EXPECT_EQ(polyline->GetNumVerticies(), 3u);
}

class PolyLineJoinSelection : public quarn::test::EntityDrawing {};

TEST_F(PolyLineJoinSelection, ChainsThePiecesThatMeetAndKeepsThemInJoiningOrder) {
  auto* top = AddToModel(new CKxLine({0, 10, 0}, {10, 10, 0}));
  top->SetLayerNameText(u"WALLS");
  auto* stray = AddToModel(new CKxLine({50, 50, 0}, {60, 60, 0}));
  auto* arc = AddToModel(new CKxArc({10, 5, 0}, 5, -KX_PI_2, KX_PI_2));
  auto* bottom = AddToModel(new CKxLine({0, 0, 0}, {10, 0, 0}));
  const auto set = KxMakeObject<CKxSelectionSet>();
  // The order matters for the expected list: the first member starts the chain and gives it its
  // layer and document.
  for (CKxFigure* member : std::vector<CKxFigure*>{top, stray, arc, bottom}) set->AddEntity(member);

  const KxObjectRef<CKxPolyLine> chain(CKxPolyLine::JoinSelection(*set, 1e-6));
  ASSERT_NE(chain, nullptr);
  // The arc and the bottom line both end at the chain's tail, so both are appended reversed. The
  // arc puts -1 at (10, 10), and the line that follows sets the bulge at (10, 0) back to 0.
  ExpectVertices(chain->GetVertices(), {PlineVertex(0, 10, 0, 0), PlineVertex(10, 10, 0, -1), PlineVertex(10, 0, 0, 0),
                                        PlineVertex(0, 0, 0, 0)});
  EXPECT_FALSE(chain->IsClosed());
  // The chain knows its document but sits in no list yet; adding it to the model is left to the
  // caller.
  EXPECT_EQ(chain->GetOwnerList(), nullptr);
  EXPECT_EQ(chain->GetDocument(), top->GetDocument()) << "the first piece's properties";
  EXPECT_EQ(chain->GetLayerName(), CString(u"WALLS"));
  // The set is an output too: the stray line, which met neither end, has been taken out.
  EXPECT_EQ(set->GetMembers(), (std::vector<CKxFigure*>{top, arc, bottom}));
  // The joined pieces stay in the model next to the new chain, so a caller that wants them
  // replaced must delete them itself.
  for (CKxFigure* member : std::vector<CKxFigure*>{top, stray, arc, bottom}) EXPECT_FALSE(member->IsDeleted());
}

TEST_F(PolyLineJoinSelection, NothingJoinableGivesNoPolylineAndAnEmptySet) {
  auto* circle = AddToModel(new CKxCircle({0, 0, 0}, 1));
  const auto set = KxMakeObject<CKxSelectionSet>();
  set->AddEntity(circle);
  EXPECT_EQ(CKxPolyLine::JoinSelection(*set, 1e-6), nullptr);
  // The circle cannot start a chain, so it is dropped from the set like a piece that does not
  // meet.
  EXPECT_TRUE(set->IsEmpty());
}

}  // namespace
