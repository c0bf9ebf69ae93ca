/*
 * Tests the calls that create, combine, query and move regions, comparing results by their
 * bounding box, by the kind the call answers, or by the exact pixels in the region's bands. Rgn
 * owns the handles a test creates, Pixels looks up the bands behind a handle, and BadHandles
 * supplies handles that must be refused. Coordinates follow the rule that left and top edges are
 * inside a region and right and bottom edges outside.
 */
#include "platform/gdi/RegionCalls.h"

#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/region/RegionPicture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// A region handle deleted when the test ends.
class Rgn {
 public:
  // Takes over the handle, which may be null when creation failed; the destructor then has nothing
  // to delete.
  explicit Rgn(HRGN handle) : handle_(handle) {}
  ~Rgn() {
    if (handle_ != nullptr) DeleteObject(handle_);
  }
  // A copy would delete the same handle a second time, so copying is ruled out.
  Rgn(const Rgn&) = delete;
  Rgn& operator=(const Rgn&) = delete;
  operator HRGN() const { return handle_; }

 private:
  HRGN handle_;
};

// The reference points into the region object, so copy the bands if they are needed after the
// region changes or is deleted. For a dead handle the test fails, but the caller still gets a
// valid, empty value.
const KxRegionBands& Pixels(HRGN region) {
  static const KxRegionBands kNone;
  const KxGdiRegion* r = KxFindRegion(region);
  EXPECT_NE(nullptr, r);
  return r != nullptr ? r->bands : kNone;
}

// Handles every region call must refuse: null, a pen, and a deleted region.
struct BadHandles {
  HRGN deleted;
  std::vector<HRGN> all;
  BadHandles() : deleted(CreateRectRgn(0, 0, 4, 4)) {
    EXPECT_TRUE(DeleteObject(deleted));
    all = {nullptr, GetStockObject(BLACK_PEN), deleted};
  }
};

TEST(RegionCalls, RectangleRegionsAreRegionObjects) {
  // The corners are given the wrong way round and are put in order: (7, 9, 1, 2) becomes left 1,
  // top 2, right 7, bottom 9.
  Rgn r(CreateRectRgn(7, 9, 1, 2));
  ASSERT_NE(nullptr, static_cast<HRGN>(r));
  EXPECT_EQ(static_cast<DWORD>(OBJ_REGION), GetObjectType(r));
  RECT box{};
  EXPECT_EQ(SIMPLEREGION, GetRgnBox(r, &box));
  EXPECT_EQ((RECT{1, 2, 7, 9}), box);
  const RECT given{1, 2, 7, 9};
  Rgn same(CreateRectRgnIndirect(&given));
  EXPECT_TRUE(EqualRgn(r, same));
  EXPECT_EQ(nullptr, CreateRectRgnIndirect(nullptr));
  Rgn empty(CreateRectRgn(3, 3, 3, 10));
  // Filled with other values first, so that the zeros below show the call wrote the box.
  box = {1, 1, 1, 1};
  EXPECT_EQ(NULLREGION, GetRgnBox(empty, &box));
  EXPECT_EQ((RECT{0, 0, 0, 0}), box);
  EXPECT_EQ(ERROR, GetRgnBox(r, nullptr));
  // The loop's reference to the member keeps the whole temporary BadHandles alive until the loop
  // ends.
  for (HRGN bad : BadHandles().all) EXPECT_EQ(ERROR, GetRgnBox(bad, &box));
}

TEST(RegionCalls, PolygonRegionsFollowTheFillMode) {
  // Two overlapping squares as one poly-polygon, drawn the same way round:
  // the overlap is out under ALTERNATE and in under WINDING.
  const POINT points[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}, {6, 2}, {6, 6}, {2, 6}};
  const INT counts[] = {4, 4};
  Rgn alternate(CreatePolyPolygonRgn(points, counts, 2, ALTERNATE));
  Rgn winding(CreatePolyPolygonRgn(points, counts, 2, WINDING));
  const RECT frame{0, 0, 6, 6};
  EXPECT_EQ((std::vector<std::string>{"####..", "####..", "##..##", "##..##", "..####", "..####"}),
            PictureOf(Pixels(alternate), frame));
  EXPECT_EQ((std::vector<std::string>{"####..", "####..", "######", "######", "..####", "..####"}),
            PictureOf(Pixels(winding), frame));
  // Only the first four points are used, which is the first square alone. It equals the rectangle
  // because both leave out the right and bottom edges.
  Rgn first(CreatePolygonRgn(points, 4, WINDING));
  Rgn rect(CreateRectRgn(0, 0, 4, 4));
  EXPECT_TRUE(EqualRgn(first, rect));

  // Refusals: no points, too few, too many, bad modes and counts.
  EXPECT_EQ(nullptr, CreatePolygonRgn(nullptr, 4, ALTERNATE));
  EXPECT_EQ(nullptr, CreatePolygonRgn(points, 1, ALTERNATE));
  EXPECT_EQ(nullptr, CreatePolygonRgn(points, -3, ALTERNATE));
  EXPECT_EQ(nullptr, CreatePolygonRgn(points, 4, 0));
  // The array holds just eight points, so an excessive count has to be refused before any point is
  // read.
  EXPECT_EQ(nullptr, CreatePolygonRgn(points, kKxMaxRegionPoints + 1, ALTERNATE));
  EXPECT_EQ(nullptr, CreatePolygonRgn(points, std::numeric_limits<int>::max(), WINDING));
  // Neither count exceeds the limit by itself; the refusal rests on their sum.
  const INT huge[] = {kKxMaxRegionPoints / 2, kKxMaxRegionPoints / 2 + 1};
  EXPECT_EQ(nullptr, CreatePolyPolygonRgn(points, huge, 2, ALTERNATE));
  const INT withOne[] = {4, 1};
  EXPECT_EQ(nullptr, CreatePolyPolygonRgn(points, withOne, 2, ALTERNATE));
  EXPECT_EQ(nullptr, CreatePolyPolygonRgn(points, counts, 0, ALTERNATE));
  EXPECT_EQ(nullptr, CreatePolyPolygonRgn(points, counts, -1, ALTERNATE));
  EXPECT_EQ(nullptr, CreatePolyPolygonRgn(points, nullptr, 2, ALTERNATE));
  EXPECT_EQ(nullptr, CreatePolyPolygonRgn(nullptr, counts, 2, ALTERNATE));
}

TEST(RegionCalls, CombineIntoAnExistingRegionAnswersTheResultKind) {
  Rgn a(CreateRectRgn(0, 0, 4, 4));
  Rgn b(CreateRectRgn(2, 2, 6, 6));
  Rgn far(CreateRectRgn(10, 10, 12, 12));
  Rgn dest(CreateRectRgn(0, 0, 0, 0));
  struct Case {
    HRGN src1, src2;
    int mode, kind;
    RECT box;
  };
  // The same dest serves every row, so each result must fully replace the previous one. AND keeps
  // the shared square from 2 to 4, while DIFF leaves an L shape: its box is still 0 to 4, but it
  // is no single rectangle. RGN_COPY takes only the first source, so the second may be null.
  for (const Case& c :
       {Case{a, b, RGN_AND, SIMPLEREGION, {2, 2, 4, 4}}, Case{a, b, RGN_OR, COMPLEXREGION, {0, 0, 6, 6}},
        Case{a, b, RGN_XOR, COMPLEXREGION, {0, 0, 6, 6}}, Case{a, b, RGN_DIFF, COMPLEXREGION, {0, 0, 4, 4}},
        Case{b, nullptr, RGN_COPY, SIMPLEREGION, {2, 2, 6, 6}}, Case{a, far, RGN_AND, NULLREGION, {0, 0, 0, 0}},
        Case{a, a, RGN_XOR, NULLREGION, {0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(c.kind, CombineRgn(dest, c.src1, c.src2, c.mode));
    RECT box{};
    EXPECT_EQ(c.kind, GetRgnBox(dest, &box));
    EXPECT_EQ(c.box, box);
  }
  // The destination may be a source.
  EXPECT_EQ(COMPLEXREGION, CombineRgn(a, a, b, RGN_OR));
  EXPECT_EQ(
      KxRegionBands::Combine(KxRegionBands::FromRect({0, 0, 4, 4}), KxRegionBands::FromRect({2, 2, 6, 6}), RGN_OR),
      Pixels(a));
  // Failures leave the destination as it was.
  const KxRegionBands before = Pixels(dest);
  const BadHandles bad;
  for (HRGN h : bad.all) {
    EXPECT_EQ(ERROR, CombineRgn(h, a, b, RGN_OR));
    EXPECT_EQ(ERROR, CombineRgn(dest, h, b, RGN_OR));
    EXPECT_EQ(ERROR, CombineRgn(dest, a, h, RGN_AND));
    EXPECT_EQ(ERROR, CombineRgn(dest, h, nullptr, RGN_COPY));
  }
  // The modes run from RGN_AND, 1, to RGN_COPY, 5, so 0 and 6 are the nearest invalid values.
  EXPECT_EQ(ERROR, CombineRgn(dest, a, b, 0));
  EXPECT_EQ(ERROR, CombineRgn(dest, a, b, 6));
  EXPECT_EQ(before, Pixels(dest));
}

TEST(RegionCalls, PointRectangleAndEqualityQueries) {
  Rgn ring(CreateRectRgn(0, 0, 9, 9));
  Rgn hole(CreateRectRgn(3, 3, 6, 6));
  ASSERT_EQ(COMPLEXREGION, CombineRgn(ring, ring, hole, RGN_DIFF));
  EXPECT_TRUE(PtInRegion(ring, 0, 0));
  EXPECT_TRUE(PtInRegion(ring, 8, 2));
  EXPECT_FALSE(PtInRegion(ring, 9, 2));
  EXPECT_FALSE(PtInRegion(ring, 4, 4));
  // The hole covers pixels 3 to 5, so inHole touches nothing, while overEdge reaches pixel (6, 6)
  // of the ring. The reversed rectangle is the same area with its corners swapped, and flat has no
  // height and so covers no pixel.
  const RECT inHole{3, 3, 6, 6}, overEdge{5, 5, 7, 7}, reversed{7, 7, 5, 5}, flat{0, 4, 9, 4};
  EXPECT_FALSE(RectInRegion(ring, &inHole));
  EXPECT_TRUE(RectInRegion(ring, &overEdge));
  EXPECT_TRUE(RectInRegion(ring, &reversed));
  EXPECT_FALSE(RectInRegion(ring, &flat));
  EXPECT_FALSE(RectInRegion(ring, nullptr));
  // Equality is of the pixels, however the regions were made.
  const POINT outline[] = {{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 0}, {3, 3}, {3, 6}, {6, 6}, {6, 3}, {3, 3}};
  Rgn drawn(CreatePolygonRgn(outline, 10, ALTERNATE));
  EXPECT_TRUE(EqualRgn(ring, drawn));
  EXPECT_FALSE(EqualRgn(ring, hole));
  for (HRGN bad : BadHandles().all) {
    EXPECT_FALSE(PtInRegion(bad, 0, 0));
    EXPECT_FALSE(RectInRegion(bad, &overEdge));
    EXPECT_FALSE(EqualRgn(bad, ring));
    EXPECT_FALSE(EqualRgn(ring, bad));
  }
}

TEST(RegionCalls, OffsetMovesOrRefuses) {
  Rgn r(CreateRectRgn(0, 0, 4, 2));
  EXPECT_EQ(SIMPLEREGION, OffsetRgn(r, -3, 5));
  RECT box{};
  GetRgnBox(r, &box);
  EXPECT_EQ((RECT{-3, 5, 1, 7}), box);
  // The right edge is at 1, so adding the largest int would overflow. The move is refused as a
  // whole and the box stays where it was.
  EXPECT_EQ(ERROR, OffsetRgn(r, std::numeric_limits<int>::max(), 0));
  GetRgnBox(r, &box);
  EXPECT_EQ((RECT{-3, 5, 1, 7}), box);
  Rgn empty(CreateRectRgn(0, 0, 0, 0));
  // An empty region has nothing to move, but the call still succeeds and answers its kind.
  EXPECT_EQ(NULLREGION, OffsetRgn(empty, 5, 5));
  for (HRGN bad : BadHandles().all) EXPECT_EQ(ERROR, OffsetRgn(bad, 1, 1));
}

}  // namespace
