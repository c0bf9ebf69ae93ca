// A tally of a long entity list taken by several threads in runs gives the
// counts, the kinds in their order and, bit for bit, the box of one plain
// walk from the head: kinds in long and short runs, erased members, figures
// that do not measure alone and boxes that Unite treats oddly (NaN, -0)
// among them.

#include "control/facade/EntityTally.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "control/facade/SummarizeDrawing.h"
#include "core/figure/Figure.h"
#include "core/object/ObList.h"
#include "core/object/ObjectKind.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "tests/entities/common/EntityTestSupport.h"

#include "tests/support/BoxBits.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::array<std::uint64_t, 7> Bits(const C_extents& box) { return quarn::test::BoxBits(box); }

// What one walk from the head gives.
KxEntityTally PlainWalk(const CKxObList& entities) {
  KxEntityTally tally;
  POSITION position = entities.GetHeadPosition();
  while (position) {
    CKxObject* entity = entities.GetNext(position);
    if (!entity) break;
    ++tally.entityCount;
    auto kind = std::find_if(tally.kinds.begin(), tally.kinds.end(), [&](const KxKindTally& known) {
      return known.typeCode == entity->GetTypeCode() && known.runtimeClass == entity->GetRuntimeClass();
    });
    if (kind == tally.kinds.end()) {
      auto* figure = KxObjectAs<CKxFigure>(entity);
      tally.kinds.push_back({entity->GetTypeCode(), entity->GetRuntimeClass(), entity, figure != nullptr, 0});
      kind = tally.kinds.end() - 1;
    }
    ++kind->count;
    if (auto* figure = KxObjectAs<CKxFigure>(entity)) {
      C_extents box;
      figure->MeasureExtents(box);
      C_extents::Unite(tally.box, box);
    }
  }
  return tally;
}

class EntityTally : public quarn::test::EntityDrawing {
 protected:
  // About 100,000 entities: long runs of one kind, stretches where every
  // kind follows another, and runs of lines whose boxes hold NaN, each
  // longer than the runs the threads take, so that one of those begins
  // with NaN and holds the lowest line after it.
  EntityTally() {
    std::mt19937 random(36);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int made = 0;
    const auto add = [&](CKxFigure* figure, bool erasable = true) {
      document->GetModelEntities().Add(figure);
      if (++made % 97 == 0 && erasable) figure->SetDeleted(TRUE);
    };
    const auto any = [&](int kind, double x, double y) -> CKxFigure* {
      switch (kind) {
        case 0:
          return new CKxLine({x, y, 0}, {x + unit(random), y - unit(random), unit(random)});
        case 1:
          return new CKxCircle({x, y, unit(random)}, 0.1 + unit(random));
        case 2:
          return new CKxArc({x, y, 0}, 0.5, unit(random) * 6.0, unit(random) * 6.0);
        case 3: {
          auto* ellipse = new CKxEllipse;
          ellipse->SetCenterValue({x, y, 0});
          ellipse->SetAxesValue(unit(random) * 3.0, 1.0, 0.4);
          ellipse->SetAnglesValue(0.0, unit(random) * 6.0);
          return ellipse;
        }
        case 4:
          return new CKxPolyLine(
              {PlineVertex(x, y, 0, 0.3), PlineVertex(x + 1, y, 0, 0), PlineVertex(x, y + 1, 0, -0.7)}, kKxPlineClosed);
        case 5: {
          // Measured along samples the view's resolution makes: not alone.
          auto* splined = new CKxPolyLine(
              {PlineVertex(x, y, 0, 0), PlineVertex(x + 2, y + 1, 0, 0), PlineVertex(x + 3, y - 1, 0, 0)},
              kKxPlineOpen);
          splined->SetSplineFlagValue(kKxSplineQuadratic);
          return splined;
        }
        case 6:
          return new CKxPoint({x, -0.0, y});
        default: {
          auto* hatch = new CKxPolyHatch;
          hatch->AppendBoundary({PlineVertex(x, y, 0, 0), PlineVertex(x + 1, y, 0, 0), PlineVertex(x, y + 1, 0, 0)}, 0,
                                true);
          return hatch;
        }
      }
    };
    for (int block = 0; block < 40; ++block) {
      const double y = block * 10.0;
      switch (block % 4) {
        case 0:  // a long run of one kind
          for (int i = 0; i < 3000; ++i) add(any(block / 4 % 8, i * 0.01, y));
          break;
        case 1:  // kinds mixed at random
          for (int i = 0; i < 2000; ++i) add(any(static_cast<int>(random() % 8), i * 0.01, y));
          break;
        case 2:  // lines of NaN, then the drawing's lowest figure
          for (int i = 0; i < 4500; ++i) add(new CKxLine({kNaN, y, 0}, {i * 0.01, kNaN, 0}));
          add(new CKxLine({-1000.0 - block, -0.0, 0}, {0.0, -2000.0 - block, 0}), false);
          break;
        default:  // each kind in turn
          for (int i = 0; i < 1000; ++i) add(any(i % 8, i * 0.01, y));
          break;
      }
    }
  }

  const CKxObList& Entities() { return document->GetModelEntities(); }
};

TEST_F(EntityTally, RunsOnSeveralThreadsGiveWhatOneWalkGives) {
  const KxEntityTally expected = PlainWalk(Entities());
  ASSERT_GT(expected.entityCount, 100000u);
  ASSERT_EQ(expected.kinds.size(), 8u - 1u);  // the splined polylines are polylines
  for (const unsigned threads : {1u, 3u, 8u, 0u}) {
    SCOPED_TRACE(threads);
    const KxEntityTally tally = KxTallyEntities(Entities(), true, threads);
    EXPECT_EQ(tally.entityCount, expected.entityCount);
    ASSERT_EQ(tally.kinds.size(), expected.kinds.size());
    for (std::size_t i = 0; i < tally.kinds.size(); ++i) {
      EXPECT_EQ(tally.kinds[i].typeCode, expected.kinds[i].typeCode);
      EXPECT_EQ(tally.kinds[i].runtimeClass, expected.kinds[i].runtimeClass);
      EXPECT_EQ(tally.kinds[i].member, expected.kinds[i].member);
      EXPECT_EQ(tally.kinds[i].figure, expected.kinds[i].figure);
      EXPECT_EQ(tally.kinds[i].count, expected.kinds[i].count);
    }
    EXPECT_EQ(Bits(tally.box), Bits(expected.box));
  }
  EXPECT_EQ(expected.box.minX, -1038.0);
  EXPECT_EQ(expected.box.minY, -2038.0);
}

TEST_F(EntityTally, CountsWithoutMeasuring) {
  const KxEntityTally expected = PlainWalk(Entities());
  const KxEntityTally tally = KxTallyEntities(Entities(), false, 4);
  EXPECT_EQ(tally.entityCount, expected.entityCount);
  EXPECT_TRUE(tally.box.IsEmpty());
  // Nothing was measured: no figure keeps a box.
  POSITION position = Entities().GetHeadPosition();
  while (position) EXPECT_TRUE(static_cast<CKxFigure*>(Entities().GetNext(position))->GetCachedExtents().IsEmpty());
}

// The host's summary takes the list as the tally does.
TEST_F(EntityTally, TheSummaryCountsAndBoxAreThoseOfOneWalk) {
  const KxEntityTally expected = PlainWalk(Entities());
  const KxDrawingSummary summary = KxSummarizeDrawing("drawing.qnb", *document);
  ASSERT_FALSE(summary.layouts.empty());
  EXPECT_EQ(summary.layouts.front().entityCount, expected.entityCount);
  std::map<std::string, std::size_t> kinds;
  for (const KxKindTally& kind : expected.kinds) {
    kinds[static_cast<const CKxFigure*>(kind.member)->GetTypeName().ToUtf8()] += kind.count;
  }
  EXPECT_EQ(summary.layouts.front().entityKinds, kinds);
  ASSERT_FALSE(summary.modelExtents.empty);
  const C_extents& box = expected.box;
  EXPECT_EQ(Bits(C_extents{0, summary.modelExtents.min[0], summary.modelExtents.min[1], summary.modelExtents.min[2],
                           summary.modelExtents.max[0], summary.modelExtents.max[1], summary.modelExtents.max[2]}),
            Bits(box));
}

}  // namespace
