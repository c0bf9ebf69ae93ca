// What a polyline explodes into, field by field: a line or arc per segment
// carrying the polyline's properties, or one plain polyline for a splined one.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "entities/arc/Arc.h"
#include "entities/line/Line.h"
#include "entities/polyline/PolyLine.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/entities/polyline/PolyLineTestSupport.h"

namespace {

using quarn::test::ExpectPoint;

// Pairs a polyline with distinctive properties with the check that its parts took them over.
class PolyLineExplodeParts : public quarn::test::EntityDrawing {
 protected:
  // Gives the polyline recognisable values, so that a part left with other values fails in
  // ExpectCommon. The model receives the polyline before it is styled.
  CKxPolyLine* Styled(std::vector<PlineVertex> vertices, WORD flag) {
    auto* polyline = AddToModel(new CKxPolyLine(std::move(vertices), flag));
    polyline->SetLayerNameText(u"WALLS");
    polyline->SetPenColorValue(3);
    polyline->SetPenWidthValue(0.25);
    polyline->SetThicknessValue(2.0);
    // Set only to be lost: ExpectCommon wants the parts in the normal state, not dotted like their
    // source.
    polyline->SetHighLightState(kKxHighLightDotted);
    return polyline;
  }

  // Layer, pen width and thickness are compared with the literals from Styled, so the two must
  // change together. Colour, extrusion and document are compared with the polyline itself, which
  // may already be erased by then.
  void ExpectCommon(const CKxFigure& part, const CKxPolyLine& polyline) {
    EXPECT_EQ(part.GetLayerName(), CString(u"WALLS"));
    EXPECT_EQ(part.GetPenColorValue(), polyline.GetPenColorValue());
    EXPECT_EQ(part.GetPenWidth(), 0.25);
    EXPECT_EQ(part.GetThickness(), 2.0);
    EXPECT_EQ(part.GetExtrusion(), polyline.GetExtrusion());
    EXPECT_EQ(part.GetHighLight(), kKxHighLightNormal);
    EXPECT_EQ(part.GetDocument(), polyline.GetDocument());
  }
};

TEST_F(PolyLineExplodeParts, EachSegmentBecomesItsLineOrArc) {
  // Straight, a half circle below (10, 0)-(20, 0), straight, and the closing
  // quarter circle back to the start.
  CKxPolyLine* polyline = Styled({PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 1), PlineVertex(20, 0, 0, 0),
                                  PlineVertex(20, 10, 0, std::tan(KX_PI / 8))},
                                 kKxPlineClosed);
  // The polyline is already in this count, and since it is kept the four parts come on top of it.
  const INT_PTR before = document->GetModelEntities().GetCount();
  const auto out = KxMakeObject<CKxObList>();
  // The first 1 keeps the polyline; the splined test passes 0 there and finds it erased.
  polyline->Explode(*out, 1, 1);
  EXPECT_EQ(document->GetModelEntities().GetCount(), before + 4) << "the parts joined the model";
  std::vector<CKxFigure*> parts;
  for (CKxFigure& part : KxAllMembers<CKxFigure>(*out)) parts.push_back(&part);
  // Four vertices give four segments because the polyline is closed.
  ASSERT_EQ(parts.size(), 4u);
  for (CKxFigure* part : parts) ExpectCommon(*part, *polyline);

  auto* first = dynamic_cast<CKxLine*>(parts[0]);
  ASSERT_NE(first, nullptr);
  ExpectPoint(first->GetStart(), {0, 0, 0});
  ExpectPoint(first->GetEnd(), {10, 0, 0});
  auto* half = dynamic_cast<CKxArc*>(parts[1]);
  ASSERT_NE(half, nullptr);
  // With bulge 1 the chord from (10, 0) to (20, 0) is a diameter, so the centre is its midpoint
  // and the radius 5. The arc starts at (10, 0), which is angle pi.
  ExpectPoint(half->GetCenter(), {15, 0, 0});
  EXPECT_NEAR(half->GetRadius(), 5, 1e-12);
  EXPECT_NEAR(half->GetStartAngle(), KX_PI, 1e-12);
  // The end (20, 0) may be stored as angle 0 or as a full turn; the remainder accepts both.
  EXPECT_NEAR(std::fmod(half->GetEndAngle(), KX_2PI), 0.0, 1e-12);
  auto* third = dynamic_cast<CKxLine*>(parts[2]);
  ASSERT_NE(third, nullptr);
  ExpectPoint(third->GetStart(), {20, 0, 0});
  ExpectPoint(third->GetEnd(), {20, 10, 0});
  // (20, 10) to (0, 0) counter-clockwise through a quarter turn.
  auto* closing = dynamic_cast<CKxArc*>(parts[3]);
  ASSERT_NE(closing, nullptr);
  // A quarter turn has a chord of radius times sqrt(2). The chord here is sqrt(500), about 22.36,
  // so the radius is about 15.81.
  const double radius = std::hypot(20.0, 10.0) / std::sqrt(2.0);
  EXPECT_NEAR(closing->GetRadius(), radius, 1e-9);
  EXPECT_NEAR(closing->GetSweep(), KX_PI_2, 1e-9);
  // A positive bulge is already counter-clockwise, so the arc's start and end angles fall on the
  // segment's start and end without a swap.
  ExpectPoint(KxPolarPoint(closing->GetCenter(), closing->GetStartAngle(), radius), {20, 10, 0}, 1e-9);
  ExpectPoint(KxPolarPoint(closing->GetCenter(), closing->GetEndAngle(), radius), {0, 0, 0}, 1e-9);
  EXPECT_FALSE(polyline->IsDeleted());
}

TEST_F(PolyLineExplodeParts, ASplinedPolylineBecomesOnePlainPolylineThroughItsSamples) {
  CKxPolyLine* polyline =
      Styled({PlineVertex(0, 0, 0, 0), PlineVertex(10, 10, 0, 0), PlineVertex(20, 0, 0, 0)}, kKxPlineOpen);
  polyline->SetSplineFlagValue(kKxSplineQuadratic);
  std::vector<KxPoint3d> samples;
  // Taken before the explosion, which erases the polyline, and used as the expected vertices.
  polyline->GetSamplePoints(0, 0, samples);
  // More points than the three control vertices, so a copy of those alone could not pass.
  ASSERT_GT(samples.size(), 3u);

  const auto out = KxMakeObject<CKxObList>();
  polyline->Explode(*out, 0, 1);
  std::vector<CKxPolyLine*> parts;
  // A part of another kind becomes null here and is caught by the check on plain below.
  for (CKxFigure& part : KxAllMembers<CKxFigure>(*out)) parts.push_back(dynamic_cast<CKxPolyLine*>(&part));
  ASSERT_EQ(parts.size(), 1u);
  CKxPolyLine* plain = parts[0];
  ASSERT_NE(plain, nullptr);
  ExpectCommon(*plain, *polyline);
  EXPECT_EQ(plain->GetSplineFlag(), kKxSplineStandard);
  // The samples already trace the curve, so the result carries neither the spline flag nor any
  // bulge.
  EXPECT_EQ(plain->GetFlag(), kKxPlineOpen);
  ASSERT_EQ(plain->GetNumVerticies(), samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    ExpectPoint(plain->GetVertices()[i].GetPoint(), samples[i]);
    EXPECT_EQ(plain->GetVertices()[i].bulge, 0.0);
  }
  EXPECT_TRUE(polyline->IsDeleted());
}

}  // namespace
