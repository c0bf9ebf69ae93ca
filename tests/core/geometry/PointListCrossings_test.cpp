/*
 * Tests how point chains reuse nearby nodes and how crossing segments split them.
 * FindPointAmongFour searches candidate nodes, and FindOrAppendAmongFour adds a node to the chain
 * when that search finds nothing. SplitAtCrossing inserts the crossing point into both chains, and
 * SplitAllCrossings does this for one segment against a whole second chain. Chain and ExpectPoints
 * turn the lists into plain point rows for comparison.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/geometry/PointList.h"

namespace {

PointList Chain(std::initializer_list<KxPoint3d> points) {
  PointList list;
  for (const KxPoint3d& p : points) list.AppendPoint(p);
  return list;
}

std::vector<KxPoint3d> Points(const PointList& list) {
  std::vector<KxPoint3d> out;
  for (const PointNode& node : list) out.push_back(node.Point());
  return out;
}

// Computed crossings agree with the exact ones to far below any tolerance
// the helpers use.
void ExpectPoints(const PointList& list, const std::vector<KxPoint3d>& expected) {
  const std::vector<KxPoint3d> actual = Points(list);
  // ASSERT stops here on a size mismatch, so the loop cannot index past the end of expected.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-12);
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-12);
    EXPECT_NEAR(actual[i].z, expected[i].z, 1e-12);
  }
}

TEST(PointListAmongFour, FindsTheFirstCandidateWithinAThousandthAndSkipsNulls) {
  PointNode a{0, 0, 1, 2, 3};
  PointNode b{0, 0, 5, 5, 5};
  // Each coordinate is within 0.001 of 5, but the straight distance is about 0.00137, so the
  // tolerance applies per coordinate.
  PointNode c{0, 0, 5.0009, 4.9991, 5.0005};
  // c wins over the exact match b because it stands earlier in the list.
  EXPECT_EQ(PointList::FindPointAmongFour({5, 5, 5}, {nullptr, &a, &c, &b}), &c);
  EXPECT_EQ(PointList::FindPointAmongFour({5, 5, 5}, {nullptr, &b, &c, nullptr}), &b);
  EXPECT_EQ(PointList::FindPointAmongFour({5.0011, 5, 5}, {&a, &b, nullptr, nullptr}), nullptr);
  EXPECT_EQ(PointList::FindPointAmongFour({1, 2, 3}, {nullptr, nullptr, nullptr, nullptr}), nullptr);
}

TEST(PointListAmongFour, AppendsOnlyWhenNoCandidateMatches) {
  PointList chain = Chain({{0, 0, 0}, {1, 0, 0}});
  PointNode candidate{0, 0, 3, 3, 0};
  PointNode& found = chain.FindOrAppendAmongFour({3, 3.0005, 0}, {&candidate, nullptr, nullptr, nullptr});
  // The address is compared, because the existing node itself must be returned and not an equal
  // copy.
  EXPECT_EQ(&found, &candidate);
  EXPECT_EQ(chain.Count(), 2u);

  PointNode& added = chain.FindOrAppendAmongFour({7, 8, 9}, {&candidate, nullptr, nullptr, nullptr});
  ASSERT_EQ(chain.Count(), 3u);
  EXPECT_EQ(&added, &*chain.Last());
  EXPECT_EQ(added.Point(), (KxPoint3d{7, 8, 9}));
}

struct SplitCase {
  const char* name;
  KxPoint3d a, b, c, d;
  bool splits;
  KxPoint3d crossing;  // when splits
};

TEST(PointListSplit, SplitsBothChainsOnlyAtAProperCrossingInOnePlane) {
  // Touching at a segment end is no proper crossing, so the chains stay as they are. The two z
  // cases lie on either side of the 1e-5 limit.
  const SplitCase cases[] = {
      {"a proper crossing", {0, 0, 2}, {4, 0, 2}, {1, -1, 2}, {1, 3, 2}, true, {1, 0, 2}},
      {"z apart by 1e-5 is no plane", {0, 0, 0}, {4, 0, 0}, {1, -1, 0}, {1, 3, 1.1e-5}, false, {}},
      {"z within 1e-5 is one plane", {0, 0, 0}, {4, 0, 0}, {1, -1, 0}, {1, 3, 0.9e-5}, true, {1, 0, 0}},
      {"the crossing beyond segment c-d", {0, 0, 0}, {4, 0, 0}, {1, 1, 0}, {1, 3, 0}, false, {}},
      {"the crossing beyond segment a-b", {0, 0, 0}, {4, 0, 0}, {5, -1, 0}, {5, 3, 0}, false, {}},
      {"parallel segments", {0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {4, 1, 0}, false, {}},
      {"meeting at an end of a-b", {0, 0, 0}, {4, 0, 0}, {4, -1, 0}, {4, 1, 0}, false, {}},
      {"meeting at an end of c-d", {0, 0, 0}, {4, 0, 0}, {2, 0, 0}, {2, 3, 0}, false, {}},
  };
  for (const SplitCase& k : cases) {
    SCOPED_TRACE(k.name);
    PointList first = Chain({k.a, k.b});
    // The extra leading point puts c in the middle of the chain, so the split has to follow the
    // given iterators and not the start of the list.
    PointList second = Chain({{-9, -9, 0}, k.c, k.d});
    const auto c = std::next(second.begin());
    EXPECT_EQ(PointList::SplitAtCrossing(first, first.begin(), std::next(first.begin()), second, c, std::next(c)),
              k.splits);
    if (k.splits) {
      ExpectPoints(first, {k.a, k.crossing, k.b});
      ExpectPoints(second, {{-9, -9, 0}, k.c, k.crossing, k.d});
      for (const PointList* list : {&first, &second}) {
        // Inserted nodes must carry flag 0, like the nodes around them.
        for (const PointNode& node : *list) EXPECT_EQ(node.flag, 0);
      }
    } else {
      ExpectPoints(first, {k.a, k.b});
      EXPECT_EQ(second.Count(), 3u);
    }
  }
}

TEST(PointListSplit, SplitAllCrossingsSplitsEverySegmentOfTheSecondChainItCrosses) {
  // A zigzag crossing the segment three times, touching it once at a vertex.
  PointList first = Chain({{0, 0, 0}, {10, 0, 0}});
  // The segment from (1, -1) to (2, 1) meets y = 0 at x = 1.5, and the others likewise at 2.5 and
  // 5.5. The vertex (4, 0, 0) lies on the line and adds no new point.
  PointList second = Chain({{1, -1, 0}, {2, 1, 0}, {3, -1, 0}, {4, 0, 0}, {5, 1, 0}, {6, -1, 0}});
  PointList::SplitAllCrossings(first, first.begin(), std::next(first.begin()), second);
  ExpectPoints(
      second,
      {{1, -1, 0}, {1.5, 0, 0}, {2, 1, 0}, {2.5, 0, 0}, {3, -1, 0}, {4, 0, 0}, {5, 1, 0}, {5.5, 0, 0}, {6, -1, 0}});
  // Every split goes right after a: the latest crossing comes first.
  ExpectPoints(first, {{0, 0, 0}, {5.5, 0, 0}, {2.5, 0, 0}, {1.5, 0, 0}, {10, 0, 0}});
}

}  // namespace
