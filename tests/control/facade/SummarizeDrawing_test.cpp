// The summary of an opened drawing: entities counted by kind in every
// layout, and the model's box as the union of its figures' boxes, measured
// without leaving cache records on them.

#include "control/facade/SummarizeDrawing.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/geometry/Extents.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/line/Line.h"
#include "entities/polyline/PolyLine.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

class SummarizeDrawing : public quarn::test::EntityDrawing {
 protected:
  // Kinds interleaved, so that a kind seen before comes back after another.
  SummarizeDrawing() {
    figures = {AddToModel(new CKxLine({0, 0, 0}, {1, 2, 0})),
               AddToModel(new CKxCircle({5, 5, 1}, 2)),
               AddToModel(new CKxLine({-3, 1, 0}, {0, 0, 4})),
               AddToModel(new CKxArc({10, 0, 0}, 1, 0.5, 2.0)),
               AddToModel(new CKxPolyLine({PlineVertex(0, 0, 0, 0.4), PlineVertex(2, -7, 0, 0)})),
               AddToModel(new CKxCircle({0, 9, 0}, 0.5))};
    erased = AddToModel(new CKxLine({100, 100, 0}, {200, 200, 0}));
    erased->SetDeleted(TRUE);
  }

  std::vector<CKxFigure*> figures;
  CKxFigure* erased = nullptr;
};

TEST_F(SummarizeDrawing, CountsTheLiveEntitiesByKind) {
  const KxDrawingSummary summary = KxSummarizeDrawing("drawing.qnb", *document);
  ASSERT_FALSE(summary.layouts.empty());
  const KxLayoutSummary& model = summary.layouts.front();
  EXPECT_EQ(model.entityCount, 6u);
  const std::map<std::string, std::size_t> expected = {{"KXARC", 1}, {"KXCIRCLE", 2}, {"KXLINE", 2}, {"KXPOLYLINE", 1}};
  EXPECT_EQ(model.entityKinds, expected);
}

TEST_F(SummarizeDrawing, TheModelBoxIsTheUnionOfTheFiguresBoxesAndLeavesNoCacheRecord) {
  const KxDrawingSummary summary = KxSummarizeDrawing("drawing.qnb", *document);
  for (CKxFigure* figure : figures) EXPECT_TRUE(figure->GetCachedExtents().IsEmpty());

  C_extents expected;
  for (CKxFigure* figure : figures) {
    C_extents box;
    figure->GetExtents(box, TRUE);
    C_extents::Unite(expected, box);
  }
  ASSERT_FALSE(summary.modelExtents.empty);
  EXPECT_EQ(summary.modelExtents.min[0], expected.minX);
  EXPECT_EQ(summary.modelExtents.min[1], expected.minY);
  EXPECT_EQ(summary.modelExtents.min[2], expected.minZ);
  EXPECT_EQ(summary.modelExtents.max[0], expected.maxX);
  EXPECT_EQ(summary.modelExtents.max[1], expected.maxY);
  EXPECT_EQ(summary.modelExtents.max[2], expected.maxZ);
  // The arc's top quadrant and the circle's bottom bound the drawing here.
  EXPECT_EQ(summary.modelExtents.max[1], 9.5);
  EXPECT_EQ(summary.modelExtents.min[0], -3.0);

  // Figures with a cache record give the same summary.
  EXPECT_EQ(KxSummarizeDrawing("drawing.qnb", *document).modelExtents.max[1], summary.modelExtents.max[1]);
}

}  // namespace
