// The line's measures, box, transformation, samples, clip test and layer
// copy, against values worked out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>

#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "core/section/SectionClips.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "document/layouts/LayOut.h"
#include "tests/entities/line/LineTestSupport.h"

namespace {

using quarn::test::ExpectPoint;

KxObjectRef<CKxLine> MakeLine(const KxPoint3d& start, const KxPoint3d& end) {
  return KxMakeObject<CKxLine>(start, end);
}

// These defaults are relied on further down: a line built without a drawing has no document, so it
// has no layer to copy and no line-type pattern to widen its box.
TEST(LineBasics, AFreshLineIsAnEmptyLineOfCodeSeven) {
  const auto line = KxMakeObject<CKxLine>();
  ExpectPoint(line->GetStart(), {0, 0, 0});
  ExpectPoint(line->GetEnd(), {0, 0, 0});
  EXPECT_EQ(line->GetLength(), 0.0);
  EXPECT_EQ(line->GetArea(), 0.0);
  EXPECT_EQ(line->GetType(), CString(u"KXLINE"));
  EXPECT_EQ(line->GetTypeCode(), 7u);
  EXPECT_EQ(line->GetLayerName(), CString(u"0"));
  EXPECT_EQ(line->GetDocument(), nullptr);
}

// --- measures --------------------------------------------------------------------

struct AtDistCase {
  // Measured from the start towards the end; a negative value goes the other way, before the
  // start.
  double distance;
  std::optional<KxPoint3d> expected;  // none: refused
};

TEST(LineMeasures, PointAtDistanceAlongTheLineAndJustPastItsEnd) {
  const auto line = MakeLine({0, 0, 0}, {3, 4, 0});  // length 5
  const AtDistCase cases[] = {
      {0.0, KxPoint3d{0, 0, 0}}, {2.5, KxPoint3d{1.5, 2, 0}},
      {5.0, KxPoint3d{3, 4, 0}}, {5.00005, KxPoint3d{3.00003, 4.00004, 0}},  // within the 1e-4 allowance
      {5.001, std::nullopt},     {-1.0, KxPoint3d{-0.6, -0.8, 0}},           // on the extension before the start
  };
  for (const AtDistCase& c : cases) {
    SCOPED_TRACE(c.distance);
    // A value that no case expects as a result, so a refused call that still wrote to its output
    // would show up in the comparison below.
    KxPoint3d point{-9, -9, -9};
    EXPECT_EQ(line->GetPointAtDist(c.distance, point) != FALSE, c.expected.has_value());
    ExpectPoint(point, c.expected.value_or(KxPoint3d{-9, -9, -9}));
  }
}

// Compares with exact equality on purpose. Working out start + (end - start) * t in doubles can
// miss the end by the last bit, so at full length the result has to match the stored end point
// itself.
TEST(LineMeasures, TheEndDistanceGivesTheEndExactly) {
  const auto line = MakeLine({0.1, 0.2, 0.3}, {1.7, -2.9, 4.1});
  KxPoint3d point;
  ASSERT_TRUE(line->GetPointAtDist(line->GetLength(), point));
  EXPECT_EQ(point.x, 1.7);
  EXPECT_EQ(point.y, -2.9);
  EXPECT_EQ(point.z, 4.1);
}

TEST(LineMeasures, AZeroLengthLineGivesItsPointNotNaN) {
  const auto line = MakeLine({1, 2, 3}, {1, 2, 3});
  KxPoint3d point;
  // The distance is above zero but inside the 1e-4 allowance, so the call is accepted and reaches
  // the division by length. With length 0 that division would give infinity or NaN instead of the
  // point.
  ASSERT_TRUE(line->GetPointAtDist(0.00005, point));
  ExpectPoint(point, {1, 2, 3});
}

TEST(LineMeasures, DistanceAtAPointOnlyForPointsOnTheSegment) {
  const auto line = MakeLine({0, 0, 0}, {3, 4, 0});
  double d = -1.0;
  EXPECT_TRUE(line->GetDistAtPoint({1.5, 2, 0}, d));
  EXPECT_DOUBLE_EQ(d, 2.5);
  // The accepted call above wrote 2.5, so the marker is set again to show that neither refusal
  // touches the output.
  d = -1.0;
  // This point is 0.1 off the line in y. The next one lies exactly in the line's direction, but at
  // distance 10, twice the length.
  EXPECT_FALSE(line->GetDistAtPoint({1.5, 2.1, 0}, d));
  EXPECT_FALSE(line->GetDistAtPoint({6, 8, 0}, d));  // on the extension
  EXPECT_EQ(d, -1.0);
}

// --- extents ---------------------------------------------------------------------

struct ExtentsCase {
  const char* name;
  KxPoint3d start;
  KxPoint3d end;
  // Signed: a negative thickness grows the box against the extrusion direction.
  double thickness;
  // Half of this is added on each side of the box, z included.
  double penWidth;
  KxVector extrusion;
  C_extents expected;
};

C_extents Box(double x0, double y0, double z0, double x1, double y1, double z1) {
  C_extents box;
  // The corners are written directly, so the flag has to be cleared by hand to match them.
  box.empty = 0;
  box.minX = x0;
  box.minY = y0;
  box.minZ = z0;
  box.maxX = x1;
  box.maxY = y1;
  box.maxZ = z1;
  return box;
}

TEST(LineExtents, BoxOfTheSegmentWithThicknessAndPenWidth) {
  const ExtentsCase cases[] = {
      {"plain", {4, 5, 6}, {1, 2, 3}, 0.0, 0.0, {0, 0, 1}, Box(1, 2, 3, 4, 5, 6)},
      {"thickness up", {0, 0, 1}, {2, 1, 1}, 2.0, 0.0, {0, 0, 1}, Box(0, 0, 1, 2, 1, 3)},
      {"thickness down", {0, 0, 1}, {2, 1, 1}, -2.0, 0.0, {0, 0, 1}, Box(0, 0, -1, 2, 1, 1)},
      {"half the pen width on every side",
       {0, 0, 0},
       {2, 1, 0},
       0.0,
       1.0,
       {0, 0, 1},
       Box(-0.5, -0.5, -0.5, 2.5, 1.5, 0.5)},
      // The object z of extrusion (0, 0, -1) is world -z: thickness grows down.
      {"thickness along a reversed extrusion", {0, 0, 1}, {2, 1, 1}, 2.0, 0.0, {0, 0, -1}, Box(0, 0, -1, 2, 1, 1)},
  };
  for (const ExtentsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto line = MakeLine(c.start, c.end);
    line->SetThickness(c.thickness);
    line->SetPenWidth(c.penWidth);
    line->SetExtrusionValue(c.extrusion);
    C_extents box;
    EXPECT_EQ(line->GetExtents(box, TRUE), 1);
    EXPECT_FALSE(box.IsEmpty());
    EXPECT_NEAR(box.minX, c.expected.minX, 1e-12);
    EXPECT_NEAR(box.minY, c.expected.minY, 1e-12);
    EXPECT_NEAR(box.minZ, c.expected.minZ, 1e-12);
    EXPECT_NEAR(box.maxX, c.expected.maxX, 1e-12);
    EXPECT_NEAR(box.maxY, c.expected.maxY, 1e-12);
    EXPECT_NEAR(box.maxZ, c.expected.maxZ, 1e-12);
  }
}

// The default extrusion skips the matrices; an extrusion a hair away from
// it has the same identity frame but goes through them. Both boxes agree to
// the bit, signed zeros included.
TEST(LineExtents, TheDefaultExtrusionGivesTheBoxTheFrameWouldGive) {
  // The next double above 1. It is different enough to fail the default check, yet leaves the
  // frame's axes as they are.
  const KxPoint3d nearDefault{0.0, 0.0, std::nextafter(1.0, 2.0)};
  const KxPoint3d ends[][2] = {{{-0.0, 0.0, -0.0}, {1.5, -2.25, 0.0}}, {{3.0, 4.0, 5.0}, {-0.0, -0.0, -0.0}}};
  for (const auto& end : ends) {
    for (const double thickness : {0.0, -1.0, 2.0}) {
      C_extents boxes[2];
      for (int i = 0; i < 2; ++i) {
        const auto line = MakeLine(end[0], end[1]);
        line->SetThickness(thickness);
        line->SetPenWidth(0.5);
        if (i == 1) line->SetExtrusionValue(nearDefault);
        // Makes sure the two passes really take different ways. If the default check accepted
        // nearDefault, both boxes would come from the same code and their agreement would prove
        // nothing.
        EXPECT_EQ(i == 0, line->HasDefaultExtrusion());
        EXPECT_EQ(1, line->GetExtents(boxes[i], TRUE));
      }
      // The corners are copied into plain arrays so that the byte comparison covers the six
      // doubles alone, not the empty flag or any padding in the struct.
      const double first[6] = {boxes[0].minX, boxes[0].minY, boxes[0].minZ,
                               boxes[0].maxX, boxes[0].maxY, boxes[0].maxZ};
      const double second[6] = {boxes[1].minX, boxes[1].minY, boxes[1].minZ,
                                boxes[1].maxX, boxes[1].maxY, boxes[1].maxZ};
      // Bytes are compared because == treats -0.0 and 0.0 as equal and would miss a lost sign.
      EXPECT_EQ(0, std::memcmp(first, second, sizeof first)) << thickness;
    }
  }
}

TEST(LineExtents, BoundingBoxIsMinXYMaxXYThenZ) {
  // Six different coordinates make every slot of the result recognisable: 1, 2, 4, 5 are the x-y
  // corners, then 3 and 6 the z range.
  const auto line = MakeLine({1, 2, 3}, {4, 5, 6});
  CVariant out;
  line->GetBoundingBox(*out.ptr());
  double values[6] = {};
  ASSERT_TRUE(VariantToDoubles(out.get(), 6, values));
  EXPECT_EQ(std::vector<double>(values, values + 6), (std::vector<double>{1, 2, 4, 5, 3, 6}));
}

TEST(LineExtents, TheCachedBoxFollowsAPointChange) {
  const auto line = MakeLine({0, 0, 0}, {1, 1, 0});
  C_extents box;
  // This first call fills the cache. Without it the test could not tell a dropped box from one
  // never worked out; a stale box would still report 1 as its largest x below.
  line->GetExtents(box, TRUE);
  line->SetEndPoint(quarn::test::ClientPoint(5, 1, 0).get());
  line->GetExtents(box, TRUE);
  EXPECT_EQ(box.maxX, 5.0);
}

// --- transformation -----------------------------------------------------------------

TEST(LineTransform, AUniformScaleScalesPointsThicknessAndPenWidth) {
  const auto line = MakeLine({1, 2, 3}, {4, 5, 6});
  line->SetThickness(1.5);
  line->SetPenWidth(0.25);
  KxMatrix m;
  KxMatrix::Scaling(2, 2, 2, m);
  line->Transformby(m, 1);
  ExpectPoint(line->GetStart(), {2, 4, 6});
  ExpectPoint(line->GetEnd(), {8, 10, 12});
  EXPECT_NEAR(line->GetThickness(), 3.0, 1e-12);
  EXPECT_NEAR(line->GetPenWidth(), 0.5, 1e-12);
}

// With factors 2 in x and 3 in y there is no single factor for a width in the plane, so the pen
// width stays at 0.25. The thickness follows the z factor, here 1.
TEST(LineTransform, AnUnevenPlaneScaleKeepsThePenWidth) {
  const auto line = MakeLine({1, 1, 0}, {2, 2, 0});
  line->SetThickness(1.0);
  line->SetPenWidth(0.25);
  KxMatrix m;
  KxMatrix::Scaling(2, 3, 1, m);
  line->Transformby(m, 1);
  ExpectPoint(line->GetEnd(), {4, 6, 0});
  EXPECT_NEAR(line->GetPenWidth(), 0.25, 1e-12);
  EXPECT_NEAR(line->GetThickness(), 1.0, 1e-12);
}

// Both points lie at z = 0 and do not move under the mirror, so the extrusion is the only thing
// that shows it.
TEST(LineTransform, AMirrorTurnsTheExtrusion) {
  const auto line = MakeLine({1, 0, 0}, {2, 0, 0});
  KxMatrix m;
  KxMatrix::Scaling(1, 1, -1, m);
  line->Transformby(m, 1);
  ExpectPoint(line->GetExtrusion(), {0, 0, -1});
}

TEST(LineTransform, RotateAQuarterTurnAboutTheOrigin) {
  const auto line = MakeLine({1, 0, 0}, {2, 0, 0});
  // The angle is in radians and turns counterclockwise, taking (1, 0) to (0, 1). The cosine of
  // this double is not exactly zero, hence the tolerance on the points.
  line->Rotate(quarn::test::ClientPoint(0, 0, 0).get(), 1.5707963267948966);
  ExpectPoint(line->GetStart(), {0, 1, 0}, 1e-12);
  ExpectPoint(line->GetEnd(), {0, 2, 0}, 1e-12);
}

TEST(LineTransform, TheIdentityLeavesTheCachedBox) {
  const auto line = MakeLine({0, 0, 0}, {1, 1, 0});
  C_extents box;
  line->GetExtents(box, TRUE);
  // An identity matrix must not drop the box filled just above; any change to the invalidation
  // rule in Transformby shows here.
  line->Transformby(KxMatrix{}, 1);
  EXPECT_FALSE(line->GetCachedExtents().IsEmpty());
}

// --- samples, grips ---------------------------------------------------------------

TEST(LineSamples, StartThenEndWhateverTheResolution) {
  const auto line = MakeLine({1, 2, 3}, {4, 5, 6});
  // The leftover point checks that sampling replaces the list's contents. Grip points behave
  // differently: they are added after what the list already holds.
  std::vector<KxPoint3d> points{{9, 9, 9}};
  line->GetSamplePoints(100, 0.001, points);
  ASSERT_EQ(points.size(), 2u);
  ExpectPoint(points[0], {1, 2, 3});
  ExpectPoint(points[1], {4, 5, 6});

  std::vector<CKxDoublePoint> grips;
  line->GetGripPoints(grips);
  ASSERT_EQ(grips.size(), 2u);
  ExpectPoint(grips[1].ToPoint3d(), {4, 5, 6});
}

// --- clip test and layer copy -----------------------------------------------------------

class LineInDrawing : public quarn::test::LineDrawing {};

// The line starts with both ends below the plane and is taken through each condition in turn: no
// clip, a draw mode that ignores clips, one that applies them, one end on the kept side, and a
// disabled clip.
TEST_F(LineInDrawing, SectionClipsHideALineOnlyWhenBothEndsAreCut) {
  CKxLine* line = AddLine({0, 0, -2}, {0, 0, -1});
  auto& layout = KxDrawingTables::Of(*document).GetModelLayout();
  document->SetActiveLayOut(&layout);
  EXPECT_TRUE(line->IsInsideClip(nullptr));  // no clip yet

  // Keeps z >= 0.
  auto* clip = new CkxSectionClip(KxPoint3d{0, 0, 0}, KxVector{0, 0, 1});
  layout.GetSections().Append(clip);
  // The list holds its own reference, so the creator's can be given up at once. The raw pointer
  // stays usable below because the layout keeps the clip alive.
  clip->Release();
  layout.SetDrawModeValue(4);
  EXPECT_TRUE(line->IsInsideClip(nullptr));  // plane views ignore clips
  layout.SetDrawModeValue(5);
  EXPECT_FALSE(line->IsInsideClip(nullptr));
  // One end at z = 1 is on the kept side, which is enough to show the whole line.
  line->SetEndValue({0, 0, 1});
  EXPECT_TRUE(line->IsInsideClip(nullptr));
  // The end goes back to z = -1 next, so both ends are cut again and only the disabled state can
  // explain that the line shows.
  clip->SetEnabled(0);
  line->SetEndValue({0, 0, -1});
  EXPECT_TRUE(line->IsInsideClip(nullptr));
}

TEST_F(LineInDrawing, AddLayersCopiesTheLayerOnceIntoAnotherTable) {
  document->GetLayers().RegisterLayer(u"WALLS");
  CKxLine* line = AddLine({0, 0, 0}, {1, 0, 0});
  line->SetLayerNameText(u"WALLS");
  const auto target = KxMakeObject<CKxLayerList>();
  EXPECT_EQ(line->AddLayers(target.get()), 1);
  ASSERT_EQ(target->GetCount(), 1);
  CKxLayer* copied = target->FindName(u"WALLS");
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, document->GetLayers().FindName(u"WALLS"));  // a copy: the drawing keeps its own
  // The result is 1 again although nothing is added, so it does not count new layers; the
  // unchanged table size shows that an existing name is reused.
  EXPECT_EQ(line->AddLayers(target.get()), 1);
  EXPECT_EQ(target->GetCount(), 1);

  const auto free = KxMakeObject<CKxLine>();  // no drawing: no layer to copy
  EXPECT_EQ(free->AddLayers(target.get()), 0);
}

}  // namespace
