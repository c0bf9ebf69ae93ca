// A figure measured without a cache record gives, bit for bit, the box
// GetExtents gives, for every kind, and makes no record; a figure that keeps
// one is measured through it.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/geometry/Extents.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/common/LineTypePatternBox.h"
#include "entities/common/RoundFrame.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/face3d/3DFace.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

std::vector<std::uint64_t> Bits(const C_extents& box) {
  std::vector<std::uint64_t> bits;
  for (double value : {box.minX, box.minY, box.minZ, box.maxX, box.maxY, box.maxZ}) {
    bits.push_back(std::bit_cast<std::uint64_t>(value));
  }
  return bits;
}

class MeasureExtents : public quarn::test::EntityDrawing {
 protected:
  // One figure of each kind, some filled, one on a tilted extrusion.
  std::vector<CKxFigure*> Figures() {
    auto* ellipse = new CKxEllipse;
    ellipse->SetCenterValue({3, 4, 0});
    ellipse->SetAxesValue(0.3, 5, 2);
    ellipse->SetAnglesValue(0.2, 4.0);
    ellipse->Fill().SetFillMode(1);
    auto* tilted = new CKxArc({1, 2, 3}, 4, 0.1, 5.5);
    tilted->SetExtrusionValue(KxPoint3d{0.0, 0.6, 0.8});
    auto* filledArc = new CKxArc({-2, 1, 0}, 3, 5.0, 1.0);
    filledArc->Fill().SetFillMode(1);
    auto* hatch = new CKxPolyHatch;
    hatch->AppendBoundary({PlineVertex(0, 0, 0, 0), PlineVertex(4, 0, 0, 0.5), PlineVertex(4, 3, 0, 0)}, 0, true);
    std::vector<KxPoint3d> grid;
    for (int i = 0; i < 4; ++i) grid.push_back({1.0 * i, 1.0 * i * i, 0.5 * i});
    return {AddToModel(new CKxLine({0, 0, 0}, {1, 2, 3})),
            AddToModel(new CKxCircle({5, 5, 1}, 2)),
            AddToModel(filledArc),
            AddToModel(tilted),
            AddToModel(ellipse),
            AddToModel(new CKx3DFace({KxPoint3d{0, 0, 0}, {2, 0, 0}, {2, 3, 1}, {0, 3, 0}})),
            AddToModel(new CKxPoint({7, 8, 9})),
            AddToModel(new CKxPolyFace(grid, std::vector<LONG>{1, 2, 3, 4, 256})),
            AddToModel(hatch),
            AddToModel(new CKxPolyLine(
                {PlineVertex(0, 0, 0, 0.7), PlineVertex(3, 1, 0, -0.3), PlineVertex(5, -2, 0, 0)}, kKxPlineClosed)),
            AddToModel(new CKxRect({1, 1, 0}, 4, 2))};
  }
};

TEST_F(MeasureExtents, EveryKindGivesTheBoxOfGetExtentsWithoutACacheRecord) {
  for (CKxFigure* figure : Figures()) {
    SCOPED_TRACE(figure->GetTypeName().ToUtf8());
    C_extents measured;
    const int measuredResult = figure->MeasureExtents(measured);
    EXPECT_TRUE(figure->GetCachedExtents().IsEmpty());
    ASSERT_FALSE(measured.IsEmpty());

    C_extents kept;
    EXPECT_EQ(figure->GetExtents(kept, TRUE), measuredResult);
    EXPECT_EQ(Bits(measured), Bits(kept));
    EXPECT_FALSE(figure->GetCachedExtents().IsEmpty());

    // Now measured through the record it keeps.
    C_extents again;
    figure->MeasureExtents(again);
    EXPECT_EQ(Bits(again), Bits(kept));
  }
}

// Every common kind measures alone, so that a summary measures them on
// several threads; a figure whose box reaches outside it does not.
TEST_F(MeasureExtents, TheCommonKindsMeasureAloneAndFiguresReachingOutsideDoNot) {
  for (CKxFigure* figure : Figures()) EXPECT_TRUE(figure->MeasuresAlone()) << figure->GetTypeName().ToUtf8();

  // A spline is measured along samples made at the view's resolution.
  auto* splined = AddToModel(
      new CKxPolyLine({PlineVertex(0, 0, 0, 0), PlineVertex(2, 1, 0, 0), PlineVertex(3, -1, 0, 0)}, kKxPlineOpen));
  splined->SetSplineFlagValue(kKxSplineQuadratic);
  EXPECT_FALSE(splined->MeasuresAlone());
  auto* hatch = AddToModel(new CKxPolyHatch);
  hatch->AppendBoundary({PlineVertex(0, 0, 0, 0), PlineVertex(4, 0, 0, 0), PlineVertex(4, 3, 0, 0)}, 0, true);
  EXPECT_TRUE(hatch->MeasuresAlone());
  hatch->AppendBoundary({PlineVertex(1, 1, 0, 0), PlineVertex(2, 1, 0, 0), PlineVertex(2, 2, 0, 0)}, 0, true)
      .SetSplineFlagValue(kKxSplineQuadratic);
  EXPECT_FALSE(hatch->MeasuresAlone());

  // A host's pattern provider reaches every figure whose box widens by the
  // line type's pattern.
  KxSetLineTypePatternBoxProvider([](const CKxFigure&, C_extents&) { return false; });
  auto* line = AddToModel(new CKxLine({0, 0, 0}, {1, 2, 3}));
  auto* face = AddToModel(new CKx3DFace({KxPoint3d{0, 0, 0}, {2, 0, 0}, {2, 3, 1}, {0, 3, 0}}));
  const bool lineAlone = line->MeasuresAlone();
  const bool faceAlone = face->MeasuresAlone();
  KxSetLineTypePatternBoxProvider(nullptr);
  EXPECT_FALSE(lineAlone);
  EXPECT_TRUE(faceAlone);
}

// The frame of the default extrusion is taken as the identity without the
// arbitrary-axis rule: the rule gives exactly that.
TEST(RoundFrame, TheDefaultExtrusionsFrameIsTheArbitraryAxisRulesOwn) {
  KxMatrix toWorld;
  KxMatrix toObject;
  KxMatrix::FromExtrusion(KxPoint3d{0.0, 0.0, 1.0}, toWorld);
  KxMatrix::Invert(toWorld, toObject);
  const KxRoundFrame frame = KxRoundFrame::Of(KxPoint3d{0.0, 0.0, 1.0}, KxPoint3d{-1.5, 2.25, -0.0}, 3.0);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(frame.toWorld.m[i]), std::bit_cast<std::uint64_t>(toWorld.m[i])) << i;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(frame.toObject.m[i]), std::bit_cast<std::uint64_t>(toObject.m[i])) << i;
  }
  const KxPoint3d centre = KxMatrix::TransformPoint(toObject, KxPoint3d{-1.5, 2.25, -0.0});
  EXPECT_EQ(std::bit_cast<std::uint64_t>(frame.centre.z), std::bit_cast<std::uint64_t>(centre.z));
  EXPECT_EQ(frame.centre.x, -1.5);
  EXPECT_EQ(frame.centre.y, 2.25);
}

}  // namespace
