/*
 * Exercises PointList from basic linking up to geometric edits that insert crossings, add
 * perpendicular feet or cut to a band. The editing tests build a list with Chain, change it in
 * place and hand it to ExpectChain, which reads it back through Contents and compares position and
 * flag in list order. N makes loose nodes for the routines that work on bare segments. Flags carry
 * the results: an inserted crossing has -1 and an inserted foot -2. The tests share no state, so
 * each can run alone.
 */
#include "core/geometry/PointList.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/Constants.h"

namespace {

struct XY {
  double x, y;
  std::int32_t flag;
};

// Append takes no flag, so the flag is written afterwards through the iterator it returns. Every
// node gets z = 0, and tests that care about z or tag must set or read them directly.
PointList Chain(std::initializer_list<XY> points) {
  PointList list;
  for (const XY& p : points) {
    auto node = list.Append(p.x, p.y, 0.0);
    node->flag = p.flag;
  }
  return list;
}

std::vector<XY> Contents(const PointList& list) {
  std::vector<XY> out;
  for (const PointNode& node : list) out.push_back({node.x, node.y, node.flag});
  return out;
}

// Compares x and y to 1e-9 and the flag exactly. Neither z nor tag is looked at, so a change to
// those passes unnoticed here.
void ExpectChain(const PointList& list, std::initializer_list<XY> expected) {
  const auto got = Contents(list);
  // The size must match before the loop, since got[i] is indexed by the expected points. A failed
  // ASSERT leaves only this helper; the calling test carries on.
  ASSERT_EQ(got.size(), expected.size());
  std::size_t i = 0;
  for (const XY& e : expected) {
    EXPECT_NEAR(got[i].x, e.x, 1e-9) << "node " << i;
    EXPECT_NEAR(got[i].y, e.y, 1e-9) << "node " << i;
    EXPECT_EQ(got[i].flag, e.flag) << "node " << i;
    ++i;
  }
}

TEST(PointList, AppendCountLastAndWalk) {
  PointList list;
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.Last(), list.end());
  KxPoint3d p;
  // Head() of an empty list is end(), and GetPoint must answer false for it instead of reading a
  // node.
  EXPECT_FALSE(list.GetPoint(list.Head(), p));

  const auto lone = list.Append(1, 2, 3);
  EXPECT_EQ(list.Count(), 1u);
  EXPECT_EQ(list.Last(), lone);
  EXPECT_EQ(list.Prev(lone), list.end());
  EXPECT_EQ(list.Next(lone), list.end());

  // The iterator to the first node has to survive this second append, because both neighbour
  // checks below still use it.
  const auto second = list.AppendPoint({4, 5, 6});
  EXPECT_EQ(list.Next(lone), second);
  EXPECT_EQ(list.Prev(second), lone);
  ASSERT_TRUE(list.GetPoint(second, p));
  EXPECT_EQ(p.z, 6.0);
  EXPECT_EQ(second->flag, 0);
  EXPECT_EQ(second->tag, 0);

  list.Free();
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(list.Head(), list.end());
}

TEST(PointList, InsertAfterAndLinkKeepEveryNode) {
  PointList list = Chain({{0, 0, 0}, {2, 0, 0}});
  // The third initializer of PointNode is x, which is why this node shows up as (1, 0) between 0
  // and 2.
  list.InsertAfter(list.Head(), PointNode{0, 0, 1, 0, 0});
  list.InsertAfter(list.end(), PointNode{0, 0, -1, 0, 0});  // becomes the head
  ExpectChain(list, {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}});

  PointList tail = Chain({{3, 0, 0}});
  list.Link(std::move(tail));
  EXPECT_TRUE(tail.Empty());
  PointList middle = Chain({{0.5, 0, 0}, {0.7, 0, 0}});
  // The chain goes in after the second node, x = 0, so 0.5 and 0.7 land before 1 with their own
  // order kept.
  list.LinkAfter(std::next(list.Head()), std::move(middle));
  ExpectChain(list, {{-1, 0, 0}, {0, 0, 0}, {0.5, 0, 0}, {0.7, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
}

TEST(PointList, ReverseAndCopy) {
  PointList single = Chain({{1, 1, 5}});
  single.Reverse();
  ExpectChain(single, {{1, 1, 5}});

  PointList abc = Chain({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}});
  // Set before copying, so the tag can be followed both into the copy and, after Reverse, to the
  // last node of the original.
  abc.Head()->tag = 9;
  const PointList copy = abc.Copy();
  abc.Reverse();
  ExpectChain(abc, {{3, 0, 3}, {2, 0, 2}, {1, 0, 1}});
  EXPECT_EQ(abc.Prev(abc.Head()), abc.end());
  EXPECT_EQ(abc.Next(abc.Last()), abc.end());
  EXPECT_EQ(abc.Last()->tag, 9);
  ExpectChain(copy, {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}});  // the copy is independent
  EXPECT_EQ(copy.begin()->tag, 9);
}

TEST(PointList, TranslateTransformAndReplaceFlag) {
  PointList list = Chain({{1, 0, 2}, {0, 1, 0}});
  list.Translate(1, 2, 3);
  ExpectChain(list, {{2, 2, 2}, {1, 3, 0}});
  EXPECT_EQ(list.Head()->z, 3.0);

  KxMatrix rotation;
  // A quarter turn maps (x, y) to (-y, x): (2, 2) becomes (-2, 2) and (1, 3) becomes (-3, 1).
  KxMatrix::RotationZ(KX_PI_2, rotation);
  list.Transform(rotation);
  ExpectChain(list, {{-2, 2, 2}, {-3, 1, 0}});

  // Taken by value, because Transform rewrites the nodes in place and an iterator would show the
  // new x.
  const PointNode before = *list.Head();
  list.Transform(KxMatrix{});
  EXPECT_EQ(list.Head()->x, before.x);  // identity: untouched bit for bit

  list.ReplaceFlag(2, 7);
  ExpectChain(list, {{-2, 2, 7}, {-3, 1, 0}});
}

TEST(PointList, FindNearestMarkedUsesLow16BitsAndFirstOfEquals) {
  const PointList list = Chain({{0, 0, 0x10000}, {5, 0, 3}, {-5, 0, 0x1FFFF}, {10, 10, 0}});
  KxPoint3d out;
  std::int32_t flag = 0;
  ASSERT_TRUE(list.FindNearestMarked({0, 0, 0}, out, flag));
  // The node at the origin has only high bits: unmarked. Of the two at 5 the
  // first wins.
  EXPECT_EQ(out.x, 5.0);
  EXPECT_EQ(flag, 3);
  // From (-4, 0) the node at -5 is 1 away and the one at 5 is 9 away, so distance now decides and
  // not list order.
  ASSERT_TRUE(list.FindNearestMarked({-4, 0, 0}, out, flag));
  EXPECT_EQ(flag, -1);  // 0xFFFF sign-extended

  // 0x20000 has no bit among its low 16, so neither node is marked and the search fails.
  const PointList none = Chain({{0, 0, 0}, {1, 1, 0x20000}});
  EXPECT_FALSE(none.FindNearestMarked({0, 0, 0}, out, flag));
}

TEST(PointList, GetMarkedNodeWrapsByTheTotalCount) {
  const PointList list = Chain({{0, 0, 0}, {1, 0, 4}, {2, 0, 0}, {3, 0, 5}, {4, 0, 0}});
  // An index counts marked nodes from 0 but is first reduced modulo the count of all nodes, here 5
  // with only 2 marked. That is why 6 finds the node at x = 3, while 7 reduces to 2 and finds
  // nothing.
  const struct {
    int index;
    bool found;
    int indexAfter;
    double x;
    std::int32_t flag;
  } cases[] = {
      {0, true, 0, 1, 4},   {1, true, 1, 3, 5}, {6, true, 1, 3, 5},  // 6 mod 5 = 1
      {7, false, 2, 0, 0},                                           // 7 mod 5 = 2, only two marked
      {-1, true, -1, 0, 0},                                          // the head whatever its flag
  };
  for (const auto& c : cases) {
    // GetMarkedNode writes the reduced index back through this argument, so each case needs its
    // own copy. The rewrite happens even when no node is found: 7 comes back as 2.
    int index = c.index;
    KxPoint3d out{-9, -9, -9};
    std::int32_t flag = -9;
    EXPECT_EQ(list.GetMarkedNode(index, out, flag), c.found) << c.index;
    EXPECT_EQ(index, c.indexAfter) << c.index;
    if (c.found) {
      EXPECT_EQ(out.x, c.x) << c.index;
      EXPECT_EQ(flag, c.flag) << c.index;
    }
  }
  int index = 0;
  KxPoint3d out;
  std::int32_t flag = 0;
  // With no nodes there is no count to wrap by, and the call has to return false.
  EXPECT_FALSE(PointList().GetMarkedNode(index, out, flag));
}

PointNode N(double x, double y, double z = 0) {
  PointNode node;
  node.x = x;
  node.y = y;
  node.z = z;
  return node;
}

TEST(PointList, IntersectSegmentsModesAndTouchingEnds) {
  // The mode selects which segments the crossing must lie within: 1 tests a, 2 tests b, 3 tests
  // both and 0 neither. The last three cases share one geometry, whose lines meet at (5, 5),
  // beyond a's end at (4, 4) but in the middle of b; only mode 1 rejects it.
  const struct {
    const char* name;
    PointNode a0, a1, b0, b1;
    int mode;
    bool found;
    double x, y;
  } cases[] = {
      {"crossing", N(0, 0, 4), N(10, 10), N(0, 10), N(10, 0), 3, true, 5, 5},
      {"boxes apart", N(0, 0), N(1, 1), N(5, 0), N(6, 1), 0, false, 0, 0},
      {"touching only at an end", N(0, 0), N(5, 5), N(5, 5), N(10, 0), 3, true, 5, 5},
      {"parallel", N(0, 0), N(10, 0), N(0, 0), N(10, 0), 3, false, 0, 0},
      {"beyond a's end, no test", N(0, 0), N(4, 4), N(0, 10), N(10, 0), 0, true, 5, 5},
      {"beyond a's end, tested", N(0, 0), N(4, 4), N(0, 10), N(10, 0), 1, false, 0, 0},
      {"beyond a's end, only b tested", N(0, 0), N(4, 4), N(0, 10), N(10, 0), 2, true, 5, 5},
  };
  for (const auto& c : cases) {
    const auto node = PointList::IntersectSegments(c.a0, c.a1, c.b0, c.b1, c.mode);
    ASSERT_EQ(node.has_value(), c.found) << c.name;
    if (!node) continue;
    EXPECT_NEAR(node->x, c.x, 1e-9) << c.name;
    EXPECT_NEAR(node->y, c.y, 1e-9) << c.name;
    // The height is taken from a's first node and not interpolated: the first case gives 4
    // although a falls from 4 to 0.
    EXPECT_EQ(node->z, c.a0.z) << c.name;
    EXPECT_EQ(node->flag, 0);
  }
}

// The line must pass strictly between the two end heights, in either direction. Touching an end at
// y = 10 gives nothing, nor does a segment lying along the line.
TEST(PointList, IntersectSegmentWithYExcludesEnds) {
  EXPECT_NEAR(PointList::IntersectSegmentWithY(N(0, 0), N(10, 10), 4)->x, 4.0, 1e-12);
  EXPECT_NEAR(PointList::IntersectSegmentWithY(N(10, 10), N(0, 0), 4)->x, 4.0, 1e-12);
  EXPECT_FALSE(PointList::IntersectSegmentWithY(N(0, 0), N(10, 10), 10));
  EXPECT_FALSE(PointList::IntersectSegmentWithY(N(0, 0), N(10, 10), 11));
  EXPECT_FALSE(PointList::IntersectSegmentWithY(N(0, 3), N(10, 3), 3));
}

TEST(PointList, InsertIntersectionsOfTwoSquares) {
  // Unit squares offset by (0.5, 0.5): their outlines cross at (1, 0.5) and (0.5, 1).
  PointList a = Chain({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}});
  // Both squares repeat their first point at the end, so the last side is a real edge of the
  // chain. Here it runs from (0.5, 1.5) to (0.5, 0.5) and carries the crossing at (0.5, 1).
  PointList b = Chain({{0.5, 0.5, 0}, {1.5, 0.5, 0}, {1.5, 1.5, 0}, {0.5, 1.5, 0}, {0.5, 0.5, 0}});
  ASSERT_TRUE(PointList::InsertIntersections(a, b, 1));
  ExpectChain(a, {{0, 0, 0}, {1, 0, 0}, {1, 0.5, -1}, {1, 1, 0}, {0.5, 1, -1}, {0, 1, 0}, {0, 0, 0}});
  ExpectChain(b,
              {{0.5, 0.5, 0}, {1, 0.5, -1}, {1.5, 0.5, 0}, {1.5, 1.5, 0}, {0.5, 1.5, 0}, {0.5, 1, -1}, {0.5, 0.5, 0}});
}

TEST(PointList, InsertIntersectionsTakesOneCrossingPerSegment) {
  PointList a = Chain({{0, 0, 0}, {10, 0, 0}});
  // This chain crosses a at x = 2 and again at x = 6, yet a receives only the first crossing and b
  // grows by a single node, from 4 to 5.
  PointList b = Chain({{2, -1, 0}, {2, 1, 0}, {6, 1, 0}, {6, -1, 0}});
  ASSERT_TRUE(PointList::InsertIntersections(a, b, 1));
  ExpectChain(a, {{0, 0, 0}, {2, 0, -1}, {10, 0, 0}});
  EXPECT_EQ(b.Count(), 5u);

  PointList far = Chain({{0, 5, 0}, {10, 5, 0}});
  EXPECT_FALSE(PointList::InsertIntersections(far, b, 1));
  EXPECT_FALSE(PointList::InsertIntersections(far, b, 2));  // no such mode
}

TEST(PointList, InsertIntersectionsWithAHorizontalLine) {
  PointList a = Chain({{0, 0, 0}, {0, 10, 0}, {5, 0, 0}});
  PointList line = Chain({{100, 4, 0}, {200, 999, 0}});  // only the head's y counts
  ASSERT_TRUE(PointList::InsertIntersections(a, line, 0));
  // The side from (0, 10) to (5, 0) has dropped 6 of its 10 units at y = 4, which puts the
  // crossing at x = 5 * 0.6 = 3.
  ExpectChain(a, {{0, 0, 0}, {0, 4, 0}, {0, 10, 0}, {3, 4, 0}, {5, 0, 0}});
  EXPECT_EQ(line.Count(), 2u);  // the line is not changed
}

TEST(PointList, PerpendicularFootAndNearestFoot) {
  double d = 0, x = 0, y = 0, z = 0;
  // The probe runs from p along the segment's direction + pi/2, so only a p
  // right of q0->q1 and within a unit finds its foot.
  ASSERT_TRUE(PointList::PerpendicularFoot(N(3, -0.5, 7), N(0, 0), N(10, 0), d, x, y, z));
  EXPECT_NEAR(d, 0.5, 1e-12);
  EXPECT_NEAR(x, 3, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);
  EXPECT_EQ(z, 7.0);
  // The unit probe reaches neither a segment two units away nor one behind it.
  EXPECT_FALSE(PointList::PerpendicularFoot(N(3, -2, 0), N(0, 0), N(10, 0), d, x, y, z));
  EXPECT_FALSE(PointList::PerpendicularFoot(N(3, 0.5, 0), N(0, 0), N(10, 0), d, x, y, z));

  PointList chain = Chain({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  // The point lies half a unit to the right of the upward side x = 10, within the probe's reach,
  // so its foot (10, 3) is inserted between that side's ends.
  ASSERT_TRUE(chain.InsertNearestFoot(N(10.5, 3)));
  ExpectChain(chain, {{0, 0, 0}, {10, 0, 0}, {10, 3, -2}, {10, 10, 0}});
  EXPECT_FALSE(chain.InsertNearestFoot(N(50, 50)));
}

TEST(PointList, ClipToBandKeepsTheBandAndClearsFlags) {
  // Both ends are outside on opposite sides, so one segment is cut twice and only the two cut
  // points remain.
  PointList chain = Chain({{0, -5, 3}, {0, 15, 0}});
  chain.ClipToBand(0.0, 10.0);
  ExpectChain(chain, {{0, 0, 0}, {0, 10, 0}});

  PointList zigzag = Chain({{0, 5, 1}, {1, 20, 0}, {2, 5, 0}, {3, 10.000000001, 0}});
  // Without a lower bound only y = 10 cuts. The rise from 5 to 20 reaches it after 5/15 of the
  // segment, x = 1/3, and the fall back to 5 after 10/15, x = 5/3; the peak between them goes.
  zigzag.ClipToBand(std::nullopt, 10.0);
  ExpectChain(zigzag, {{0, 5, 0}, {1.0 / 3.0, 10, 0}, {5.0 / 3.0, 10, 0}, {2, 5, 0}, {3, 10.000000001, 0}});

  PointList gone = Chain({{0, 20, 0}, {1, 30, 0}});
  gone.ClipToBand(0.0, 10.0);
  EXPECT_TRUE(gone.Empty());
}

}  // namespace
