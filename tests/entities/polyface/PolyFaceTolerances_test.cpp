// The mesh's tolerances, pinned from both sides: the merge distance on each
// coordinate and the degenerate face of the area.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/object/ObjectRef.h"
#include "entities/polyface/PolyFace.h"

namespace {

TEST(PolyFaceTolerances, CompactMergesVerticesCloserThan1e7OnEveryCoordinate) {
  struct Case {
    KxPoint3d apart;
    std::size_t vertices;
  };
  constexpr double kMerge = CKxPolyFace::kMergeDistance;
  for (const Case& c : {Case{{0.9 * kMerge, 0, 0}, 3}, Case{{1.1 * kMerge, 0, 0}, 4}, Case{{0, -0.9 * kMerge, 0}, 3},
                        Case{{0, -1.1 * kMerge, 0}, 4}, Case{{0, 0, 0.9 * kMerge}, 3}, Case{{0, 0, 1.1 * kMerge}, 4}}) {
    const auto mesh = KxMakeObject<CKxPolyFace>(
        std::vector<KxPoint3d>{{1, 1, 1}, {1 + c.apart.x, 1 + c.apart.y, 1 + c.apart.z}, {2, 1, 1}, {2, 2, 1}},
        std::vector<LONG>{1, 3, 4, 2, 5});
    ASSERT_TRUE(mesh->Compact());
    EXPECT_EQ(c.vertices, mesh->GetVertices().size()) << c.apart.x << " " << c.apart.y << " " << c.apart.z;
  }
}

// A face counts in the area unless its triangles' cross products are
// shorter than 1e-6 squared: a unit-wide strip of height h has two triangles
// whose cross product is h, so h squared just below 1e-6 gives no area and
// just above gives h.
TEST(PolyFaceTolerances, AFaceWhoseCrossProductIsBelow1e6SquaredHasNoArea) {
  for (const double factor : {0.9, 1.1}) {
    const double h = std::sqrt(factor * 1e-6);
    const auto mesh = KxMakeObject<CKxPolyFace>(std::vector<KxPoint3d>{{0, 0, 0}, {1, 0, 0}, {1, h, 0}, {0, h, 0}},
                                                std::vector<LONG>{1, 2, 3, 4, 5});
    EXPECT_NEAR(factor < 1.0 ? 0.0 : h, mesh->GetArea(), 1e-12) << factor;
  }
}

}  // namespace
