// The mesh's merge distance, pinned from both sides on each coordinate.

#include <gtest/gtest.h>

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
        std::vector<PlineVertex>{
            {1, 1, 1, 0}, {1 + c.apart.x, 1 + c.apart.y, 1 + c.apart.z, 0}, {2, 1, 1, 0}, {2, 2, 1, 0}},
        std::vector<LONG>{1, 3, 4, 2, 5});
    ASSERT_TRUE(mesh->Compact());
    EXPECT_EQ(c.vertices, mesh->GetVertices().size()) << c.apart.x << " " << c.apart.y << " " << c.apart.z;
  }
}

}  // namespace
