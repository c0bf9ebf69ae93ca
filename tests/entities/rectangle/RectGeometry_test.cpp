// The rectangle's corners, box, measures and grips, its transformations and
// setters, and what it answers through its polyline: the conversion, the
// explosion and the crossings of its sides.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "core/section/SectionClips.h"
#include "document/layouts/LayOut.h"
#include "entities/line/Line.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ExpectPoint;

// Checks the rectangle's derived geometry against hand-computed corners, then the operations that
// change it or turn it into something else. Plain tests use free rectangles made by Rect or
// KxMakeObject; those that need undo records, layouts or an owning list use an EntityDrawing
// fixture and AddToModel. GetWorldCorners is the common yardstick: transformations, setters and
// the polyline conversion are judged by where the four corners end up and in which order. kTight
// is the tolerance for computed coordinates, while stored values are mostly compared exactly.
constexpr double kTight = 1e-9;

// Compares place by place, so the order counts: the insertion corner, the end of the width, the
// opposite corner, the end of the height. The same outline started from another corner fails.
void ExpectCorners(const std::array<KxPoint3d, 4>& actual, const std::array<KxPoint3d, 4>& expected) {
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ExpectPoint(actual[i], expected[i], kTight);
  }
}

// The constructor takes no rotation, so it is set afterwards, straight into the field. The result
// belongs to no document.
KxObjectRef<CKxRect> Rect(const KxPoint3d& corner, double width, double height, double rotation) {
  auto rect = KxMakeObject<CKxRect>(corner, width, height);
  rect->SetRotationValue(rotation);
  return rect;
}

TEST(RectGeometry, CornersMeasuresAndGrips) {
  const struct {
    const char* name;
    KxObjectRef<CKxRect> rect;
    std::array<KxPoint3d, 4> corners;
    // Width times height with its sign: -2 by 1 gives -2.
    double area;
    // Twice the sum of the signed sides, so -2 by 1 gives 2 * (-2 + 1) = -2, and 3 by 0 still
    // gives 6.
    double length;
  } cases[] = {
      {"a new rectangle is the unit square",
       KxMakeObject<CKxRect>(),
       {KxPoint3d{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
       1.0,
       4.0},
      {"a quarter turn",
       Rect({1, 1, 0}, 2, 1, KX_PI_2),
       {KxPoint3d{1, 1, 0}, {1, 3, 0}, {0, 3, 0}, {0, 1, 0}},
       2.0,
       6.0},
      {"a negative width lies on the other side",
       Rect({0, 0, 2}, -2, 1, 0),
       {KxPoint3d{0, 0, 2}, {-2, 0, 2}, {-2, 1, 2}, {0, 1, 2}},
       -2.0,
       -2.0},
      {"a zero height is degenerate",
       Rect({0, 0, 0}, 3, 0, 0),
       {KxPoint3d{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {0, 0, 0}},
       0.0,
       6.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectCorners(c.rect->GetWorldCorners(), c.corners);
    EXPECT_DOUBLE_EQ(c.rect->GetArea(), c.area);
    EXPECT_DOUBLE_EQ(c.rect->GetLength(), c.length);
    std::vector<CKxDoublePoint> grips;
    c.rect->GetGripPoints(grips);
    // Two grips, the insertion corner and the one opposite it; fatal because both are indexed
    // next.
    ASSERT_EQ(grips.size(), 2u);
    ExpectPoint({grips[0].x, grips[0].y, grips[0].z}, c.corners[0], kTight);
    ExpectPoint({grips[1].x, grips[1].y, grips[1].z}, c.corners[2], kTight);
  }
}

TEST(RectGeometry, TheBoxOfATurnedRectangleHoldsItsCornersWidened) {
  // Width 2, height 1, turned by 30 degrees: corners (0, 0), (sqrt 3, 1),
  // (sqrt 3 - 0.5, 1 + sqrt 3 / 2), (-0.5, sqrt 3 / 2).
  auto rect = Rect({0, 0, 0}, 2, 1, KX_PI / 6.0);
  rect->SetPenWidthValue(0.2);
  rect->SetThicknessValue(0.5);
  C_extents box;
  ASSERT_EQ(rect->GetExtents(box, FALSE), 1);
  const double root3 = std::sqrt(3.0);
  // The box grows by half the pen width, 0.1, on each side, in z as well.
  EXPECT_NEAR(box.minX, -0.5 - 0.1, kTight);
  EXPECT_NEAR(box.maxX, root3 + 0.1, kTight);
  EXPECT_NEAR(box.minY, 0.0 - 0.1, kTight);
  EXPECT_NEAR(box.maxY, 1.0 + root3 / 2.0 + 0.1, kTight);
  EXPECT_NEAR(box.minZ, -0.1, kTight);
  // The thickness raises the top to 0.5 before the half pen width is added.
  EXPECT_NEAR(box.maxZ, 0.6, kTight);

  // A new width shows at once: the cached box went.
  rect->SetWidthValue(4.0);
  ASSERT_EQ(rect->GetExtents(box, FALSE), 1);
  // The end of the width is now at x = 4 cos 30 degrees = 2 sqrt 3, still the corner farthest to
  // the right.
  EXPECT_NEAR(box.maxX, 2.0 * root3 + 0.1, kTight);
}

TEST(RectGeometry, AnotherExtrusionPutsTheCornersInItsPlane) {
  auto rect = KxMakeObject<CKxRect>(KxPoint3d{5, 1, 2}, 2.0, 3.0);
  // The insertion point is a world point and stays at (5, 1, 2); the extrusion changes just the
  // directions in which the sides run.
  rect->SetExtrusionValue({1, 0, 0});
  const std::array<KxPoint3d, 4> corners = rect->GetWorldCorners();
  ExpectPoint(corners[0], {5, 1, 2}, kTight);
  for (const KxPoint3d& corner : corners) EXPECT_NEAR(corner.x, 5.0, kTight);
  // The arbitrary-axis frame of +x: object x along world y, object y along world z.
  ExpectPoint(corners[1], {5, 3, 2}, kTight);
  // The height of 3 climbs from z = 2 to z = 5.
  ExpectPoint(corners[3], {5, 1, 5}, kTight);
  C_extents box;
  ASSERT_EQ(rect->GetExtents(box, FALSE), 1);
  // The box is flat in x: the rectangle lies in the plane x = 5 and the default pen width adds
  // nothing.
  EXPECT_NEAR(box.minX, 5.0, kTight);
  EXPECT_NEAR(box.maxX, 5.0, kTight);
  EXPECT_NEAR(box.maxY, 3.0, kTight);
  EXPECT_NEAR(box.maxZ, 5.0, kTight);
}

// --- transformations ------------------------------------------------------------------

KxMatrix Scaling(double sx, double sy, double sz) {
  KxMatrix m;
  KxMatrix::Scaling(sx, sy, sz, m);
  return m;
}

// The axis passes through base, and the angle is in radians.
KxMatrix Turn(const KxVector& axis, const KxPoint3d& base, double angle) {
  KxMatrix m;
  KxMatrix::RotationAboutAxis(axis, base, angle, m);
  return m;
}

// The first matrix goes in as the left factor. The rows built with this compare against corners
// mapped by the same product, so they hold whichever factor acts first.
KxMatrix Then(const KxMatrix& first, const KxMatrix& second) {
  KxMatrix m;
  KxMatrix::Multiply(first, second, m);
  return m;
}

KxMatrix Shift(double x, double y, double z) {
  KxMatrix m;
  KxMatrix::Translation(x, y, z, m);
  return m;
}

TEST(RectTransform, EveryCornerFollowsTheMatrix) {
  const struct {
    const char* name;
    // An uneven scale has no row here: at a rotation of 0.4 it would shear the rectangle into a
    // parallelogram, which a width, a height and a rotation cannot describe.
    KxMatrix m;
  } transforms[] = {
      {"a move", Shift(3, -2, 1)},
      {"a turn about a point", Turn({0, 0, 1}, {1, 2, 0}, 0.7)},
      {"a turn past a half turn", Turn({0, 0, 1}, {0, 0, 0}, 4.0)},
      {"a mirror in x", Scaling(-1, 1, 1)},
      {"a mirror in y", Scaling(1, -1, 1)},
      {"a mirror across a slanted line",
       Then(Turn({0, 0, 1}, {0, 0, 0}, -0.3), Then(Scaling(1, -1, 1), Turn({0, 0, 1}, {0, 0, 0}, 0.3)))},
      {"a mirror in z", Scaling(1, 1, -1)},
      {"a uniform scale", Then(Shift(-1, -1, 0), Scaling(2.5, 2.5, 2.5))},
      {"a turn out of the plane", Turn({1, 0, 0}, {0, 0, 0}, KX_PI_2)},
  };
  for (const double rotation : {0.0, 0.4, 2.5}) {
    for (const auto& t : transforms) {
      SCOPED_TRACE(testing::Message() << t.name << ", rotation " << rotation);
      // The negative height and the z of 0.5 make a lost sign or a dropped elevation show in the
      // corners.
      auto rect = Rect({1, 2, 0.5}, 3.0, -1.5, rotation);
      // Taken before Transformby changes the rectangle, then mapped point by point; the rectangle
      // must reach the same corners by changing its own fields.
      std::array<KxPoint3d, 4> expected = rect->GetWorldCorners();
      for (KxPoint3d& corner : expected) corner = KxMatrix::TransformPoint(t.m, corner);
      rect->Transformby(t.m, 1);
      ExpectCorners(rect->GetWorldCorners(), expected);
    }
  }
}

TEST(RectTransform, SidesRotationThicknessAndPenWidth) {
  const struct {
    const char* name;
    KxMatrix m;
    // The values wanted afterwards, for a start of width 2, height 1, thickness 0.5 and pen width
    // 0.1. The uniform scale by 3 multiplies all four.
    double rotation, width, height, thickness, penWidth;
  } cases[] = {
      // The mirror across the width turns the width's sign and keeps the rotation.
      {"a mirror in x", Scaling(-1, 1, 1), 0.0, -2.0, 1.0, 0.5, 0.1},
      {"a mirror in y", Scaling(1, -1, 1), 0.0, 2.0, -1.0, 0.5, 0.1},
      {"a quarter turn", Turn({0, 0, 1}, {0, 0, 0}, KX_PI_2), KX_PI_2, 2.0, 1.0, 0.5, 0.1},
      {"a uniform scale", Scaling(3, 3, 3), 0.0, 6.0, 3.0, 1.5, 0.3},
      // Each side takes its own factor; the pen width stays.
      {"an uneven scale", Scaling(2, 3, 1), 0.0, 4.0, 3.0, 0.5, 0.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto rect = KxMakeObject<CKxRect>(KxPoint3d{1, 1, 0}, 2.0, 1.0);
    rect->SetThicknessValue(0.5);
    rect->SetPenWidthValue(0.1);
    rect->Transformby(c.m, 1);
    EXPECT_NEAR(rect->GetRotation(), c.rotation, kTight);
    EXPECT_NEAR(rect->GetWidth(), c.width, kTight);
    EXPECT_NEAR(rect->GetHeight(), c.height, kTight);
    EXPECT_NEAR(rect->GetThickness(), c.thickness, kTight);
    EXPECT_NEAR(rect->GetPenWidth(), c.penWidth, kTight);
  }
}

// --- setters --------------------------------------------------------------------------

class RectSetters : public quarn::test::EntityDrawing {};

TEST_F(RectSetters, ANewRotationTurnsTheRectangleAndItsFillAboutTheCorner) {
  auto* made = new CKxRect;
  // Set before the rectangle joins the model, which leaves the single record counted below to the
  // rotation.
  made->Fill().SetHatchAngle(0.25);
  auto* rect = AddToModel(made);
  ASSERT_TRUE(rect->SetRotation(KX_PI_2));
  EXPECT_EQ(rect->GetRotation(), KX_PI_2);
  ExpectCorners(rect->GetWorldCorners(), {KxPoint3d{0, 0, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, 0, 0}});
  // The hatch turns by the same angle as the outline, so the pattern keeps its place relative to
  // the sides.
  EXPECT_NEAR(rect->Fill().GetHatchAngle(), 0.25 + KX_PI_2, 1e-9);
  // Rotation and hatch angle change together under one record, so one undo step covers both.
  EXPECT_EQ(Undo().GetRecordCount(), 1u);
  EXPECT_TRUE(document->IsModified());

  // Off the world plane the turn stays in the rectangle's own plane.
  auto* upright = AddToModel(new CKxRect({5, 0, 0}, 1.0, 1.0));
  upright->SetExtrusionValue({1, 0, 0});
  ASSERT_TRUE(upright->SetRotation(1.0));
  EXPECT_EQ(upright->GetRotation(), 1.0);
  ExpectPoint(upright->GetExtrusion(), {1, 0, 0}, kTight);
  // A turn about world z would swing the corners out of the plane x = 5.
  for (const KxPoint3d& corner : upright->GetWorldCorners()) EXPECT_NEAR(corner.x, 5.0, kTight);
}

TEST_F(RectSetters, ValuesThatAreNotFiniteAreRefusedAndChangeNothing) {
  auto* rect = AddToModel(new CKxRect({1, 2, 3}, 4.0, 5.0));
  rect->SetRotationValue(0.5);
  // The C++ setters answer false and the put_ members E_INVALIDARG for the same values, so both
  // ways in are tried.
  for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(rect->SetWidth(bad));
    EXPECT_FALSE(rect->SetHeight(bad));
    EXPECT_FALSE(rect->SetRotation(bad));
    EXPECT_FALSE(rect->SetInsertionPoint(quarn::test::ClientPoint(bad, 0, 0).get()));
    EXPECT_EQ(rect->put_Width(bad), E_INVALIDARG);
    EXPECT_EQ(rect->put_Height(bad), E_INVALIDARG);
    EXPECT_EQ(rect->put_Rotation(bad), E_INVALIDARG);
  }
  EXPECT_EQ(rect->GetWidth(), 4.0);
  EXPECT_EQ(rect->GetHeight(), 5.0);
  EXPECT_EQ(rect->GetRotation(), 0.5);
  EXPECT_EQ(rect->GetInsertionPoint(), (KxPoint3d{1, 2, 3}));
  // Refusals write no record, and neither did SetRotationValue above, which sets the field
  // directly.
  EXPECT_EQ(Undo().GetRecordCount(), 0u);

  // Zero and negative sides are rectangles all the same.
  EXPECT_TRUE(rect->SetWidth(0.0));
  EXPECT_TRUE(rect->SetHeight(-2.0));
  EXPECT_EQ(rect->GetWidth(), 0.0);
  EXPECT_EQ(rect->GetHeight(), -2.0);
  // One record for each of the two accepted sides.
  EXPECT_EQ(Undo().GetRecordCount(), 2u);
}

TEST_F(RectSetters, SectionClipsHideARectangleOnlyWhenEveryCornerIsCut) {
  // Standing in the plane x = 0 below z = 0, but for the corner a rotation lifts.
  auto* rect = AddToModel(new CKxRect({0, 0, -3}, 1.0, 1.0));
  // Facing +x, the height runs along world z, so the corners lie between z = -3 and z = -2.
  rect->SetExtrusionValue({1, 0, 0});
  auto& layout = KxDrawingTables::Of(*document).GetModelLayout();
  // The clips and the draw mode are read from the active layout, so this one has to be active
  // before the checks.
  document->SetActiveLayOut(&layout);
  auto* clip = new CkxSectionClip(KxPoint3d{0, 0, 0}, KxVector{0, 0, 1});  // keeps z >= 0
  layout.GetSections().Append(clip);
  // Gives back the reference from new; the section list keeps the clip from here on.
  clip->Release();
  layout.SetDrawModeValue(4);
  EXPECT_TRUE(rect->IsInsideClip(nullptr));  // plane views ignore clips
  layout.SetDrawModeValue(5);
  // In this mode the clip counts, and with the highest corners at z = -2 nothing of the rectangle
  // is left.
  EXPECT_FALSE(rect->IsInsideClip(nullptr));
  // Height 3.5 along world z: the far corners reach z = 0.5.
  rect->SetHeightValue(3.5);
  // Two corners above the plane are enough to keep the whole rectangle.
  EXPECT_TRUE(rect->IsInsideClip(nullptr));
  // Through a matrix that lowers it again.
  KxMatrix down;
  KxMatrix::Translation(0, 0, -1, down);
  // The matrix is applied before the test: 0.5 - 1 = -0.5, so the four corners are cut again.
  EXPECT_FALSE(rect->IsInsideClip(&down));
}

// --- through the polyline -----------------------------------------------------------

TEST(RectPolyLine, ThePolylineIsTheClosedChainOfTheCornersWithTheFill) {
  auto rect = Rect({1, 1, 0}, 2, 1, KX_PI_2);
  rect->SetThicknessValue(0.5);
  rect->Fill().SetFillMode(1);
  rect->Fill().SetHatchBlock(u"ANSI");
  // The caller owns the new figure; the reference takes it over and frees it at the end of the
  // test.
  const KxObjectRef<CKxFigure> made(rect->ToPolyline());
  auto* polyline = dynamic_cast<CKxPolyLine*>(made.get());
  ASSERT_NE(polyline, nullptr);
  EXPECT_TRUE(polyline->IsClosed());
  EXPECT_EQ(polyline->GetOwnerList(), nullptr);
  // The closing side comes from the closed flag, so the first corner is not repeated as a fifth
  // vertex.
  ASSERT_EQ(polyline->GetNumVerticies(), 4u);
  const std::array<KxPoint3d, 4> corners = rect->GetWorldCorners();
  for (std::size_t i = 0; i < 4; ++i) {
    ExpectPoint(polyline->GetVertices()[i].GetPoint(), corners[i], kTight);
    EXPECT_EQ(polyline->GetVertices()[i].bulge, 0.0);
  }
  EXPECT_EQ(polyline->GetThickness(), 0.5);
  EXPECT_EQ(polyline->Fill().GetFillMode(), 1);
  EXPECT_EQ(polyline->Fill().GetHatchBlock(), CString(u"ANSI"));
  // Compared without sign, so the check does not depend on the direction in which the polyline
  // measures.
  EXPECT_NEAR(std::abs(polyline->GetArea()), 2.0, kTight);
  EXPECT_NEAR(polyline->GetLength(), 6.0, kTight);
}

TEST(RectPolyLine, SamplePointsRunRoundTheCornersAndClose) {
  auto rect = Rect({0, 0, 0}, 2, 1, 0);
  std::vector<KxPoint3d> points;
  rect->GetSamplePoints(0.0, 0.0, points);
  // Unlike the polyline's vertices, the samples repeat the first corner at the end: four corners
  // and one to close.
  ASSERT_EQ(points.size(), 5u);
  ExpectPoint(points[2], {2, 1, 0}, kTight);
  ExpectPoint(points.back(), points.front(), kTight);
}

TEST(RectPolyLine, ItsSidesCrossOtherFiguresOfItsPlane) {
  auto rect = KxMakeObject<CKxRect>();
  auto line = KxMakeObject<CKxLine>(KxPoint3d{-1, 0.5, 0}, KxPoint3d{2, 0.5, 0});
  std::vector<CKxDoublePoint> found;
  ASSERT_TRUE(rect->IntersectWith(*line, 0, found, 1, false, 0));
  std::vector<double> xs;
  for (const CKxDoublePoint& p : found) {
    EXPECT_NEAR(p.y, 0.5, kTight);
    xs.push_back(p.x);
  }
  // The order of the crossings is not part of what is checked, so they are sorted before being
  // compared.
  std::sort(xs.begin(), xs.end());
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_NEAR(xs[0], 0.0, kTight);
  EXPECT_NEAR(xs[1], 1.0, kTight);

  // Another rectangle: each side of one meets the other's sides.
  found.clear();
  auto other = KxMakeObject<CKxRect>(KxPoint3d{0.5, 0.5, 0}, 1.0, 1.0);
  // The other square spans 0.5 to 1.5: its left side cuts the top at (0.5, 1) and its bottom cuts
  // the right side at (1, 0.5).
  ASSERT_TRUE(rect->IntersectWith(*other, 0, found, 1, false, 0));
  ASSERT_EQ(found.size(), 2u);
  std::sort(found.begin(), found.end(), [](const CKxDoublePoint& p, const CKxDoublePoint& q) { return p.x < q.x; });
  ExpectPoint({found[0].x, found[0].y, found[0].z}, {0.5, 1, 0}, kTight);
  ExpectPoint({found[1].x, found[1].y, found[1].z}, {1, 0.5, 0}, kTight);

  found.clear();
  // The line's extrusion now differs from the rectangle's, so the two no longer count as figures
  // of one plane, and the call must fail without adding points.
  line->SetExtrusionValue({1, 0, 0});
  EXPECT_FALSE(rect->IntersectWith(*line, 0, found, 1, false, 0));
  EXPECT_TRUE(found.empty());
}

class RectExplode : public quarn::test::EntityDrawing {};

TEST_F(RectExplode, GivesOneClosedPolylineThatKeepsTheFill) {
  for (const LONG keep : {1, 0}) {
    SCOPED_TRACE(keep);
    auto* rect = AddToModel(new CKxRect({0, 0, 0}, 2.0, 3.0));
    rect->Fill().SetFillMode(1);
    // Counted anew in each pass and after the rectangle is added, because the first pass leaves
    // its rectangle and its polyline in the model.
    const INT_PTR before = document->GetModelEntities().GetCount();
    const auto out = KxMakeObject<CKxObList>();
    rect->Explode(*out, keep, 1);
    ASSERT_EQ(out->GetCount(), 1);
    for (CKxPolyLine& polyline : KxAllMembers<CKxPolyLine>(*out)) {
      EXPECT_TRUE(polyline.IsClosed());
      EXPECT_EQ(polyline.GetNumVerticies(), 4u);
      EXPECT_EQ(polyline.Fill().GetFillMode(), 1);
      EXPECT_EQ(polyline.GetDocument(), rect->GetDocument());
    }
    // The polyline joins the model, and without keep the rectangle leaves it: one more with keep
    // 1, the same number with keep 0.
    EXPECT_EQ(document->GetModelEntities().GetCount(), before + 1 - (keep == 0 ? 1 : 0));
    // The rectangle can still be asked after the explosion, since deleting marks it and leaves the
    // object in place.
    EXPECT_EQ(rect->IsDeleted() != FALSE, keep == 0);
  }
  // A free rectangle has nothing to explode into.
  const auto free = KxMakeObject<CKxRect>();
  const auto out = KxMakeObject<CKxObList>();
  // Even with keep 0 the rectangle must survive, as no polyline was made to replace it.
  free->Explode(*out, 0, 0);
  EXPECT_EQ(out->GetCount(), 0);
  EXPECT_FALSE(free->IsDeleted());
}

TEST(RectCopy, AClonesHoldsEveryField) {
  auto rect = Rect({1, 2, 3}, 4.0, -5.0, 0.75);
  // The values here and below differ from a new rectangle's, so a field the clone misses shows as
  // its default.
  rect->SetExtrusionValue({0, 1, 0});
  rect->SetThicknessValue(0.5);
  rect->Fill().SetFillMode(1);
  rect->Fill().FillColor().SetColorIndex(5);
  rect->Fill().SetHatchBlock(u"ANSI");
  rect->Fill().SetHatchScale(2.0);
  rect->Fill().SetHatchAngle(0.25);
  const KxObjectRef<CKxFigure> made(rect->Clone());
  auto* clone = dynamic_cast<CKxRect*>(made.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetInsertionPoint(), rect->GetInsertionPoint());
  EXPECT_EQ(clone->GetWidth(), 4.0);
  EXPECT_EQ(clone->GetHeight(), -5.0);
  EXPECT_EQ(clone->GetRotation(), 0.75);
  EXPECT_EQ(clone->GetExtrusion(), rect->GetExtrusion());
  EXPECT_EQ(clone->GetThickness(), 0.5);
  EXPECT_EQ(clone->Fill().GetFillMode(), 1);
  EXPECT_EQ(clone->Fill().FillColor().ColorIndex(), 5);
  EXPECT_EQ(clone->Fill().GetHatchBlock(), CString(u"ANSI"));
  EXPECT_EQ(clone->Fill().GetHatchScale(), 2.0);
  EXPECT_EQ(clone->Fill().GetHatchAngle(), 0.25);
}

}  // namespace
