/*
 * Checks the clip calls by turning the DC's clip into rows of '#' and '.' and comparing them with
 * drawn expectations. ClipPicture reads the clip back through GetClipRgn, so most tests need no
 * drawing at all; one test draws a line to show that output obeys the clip. Each test makes its
 * own surface, which keeps a clip from leaking into the next one. Return codes are checked beside
 * the pictures, since they tell simple, complex and empty results apart.
 */
#include "platform/gdi/ClipCalls.h"

#include "platform/gdi/RegionCalls.h"
#include "platform/gdi/path/PathRecord.h"
#include "tests/platform/gdi/GdiTestSurface.h"
#include "tests/platform/gdi/region/RegionPicture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The expected pictures below are written for this size, kHeight strings of kWidth characters, so
// a change here means redrawing them.
constexpr LONG kWidth = 12;
constexpr LONG kHeight = 6;

// A region handle deleted when the test ends.
class Rgn {
 public:
  explicit Rgn(HRGN handle) : handle_(handle) {}
  ~Rgn() { DeleteObject(handle_); }
  Rgn(const Rgn&) = delete;
  Rgn& operator=(const Rgn&) = delete;
  // Lets an Rgn be passed straight to the region calls while ownership stays here; copying is
  // deleted because two owners would delete the handle twice.
  operator HRGN() const { return handle_; }

 private:
  HRGN handle_;
};

// The DC's clip as a picture of the surface, "none" when it has no clip.
std::vector<std::string> ClipPicture(HDC dc) {
  // GetClipRgn fills a region that already exists, so an empty one is made first. It answers 1
  // when there is a clip, 0 when there is none and -1 on failure.
  Rgn copy(CreateRectRgn(0, 0, 0, 0));
  const int got = GetClipRgn(dc, copy);
  EXPECT_NE(-1, got);
  if (got != 1) return {"none"};
  return PictureOf(KxFindRegion(copy)->bands, {0, 0, kWidth, kHeight});
}

TEST(ClipCalls, SelectClipRgnCopiesTheRegionAndNullClears) {
  KxTestSurface surface(kWidth, kHeight);
  HDC dc = surface.dc();
  EXPECT_EQ((std::vector<std::string>{"none"}), ClipPicture(dc));
  Rgn r(CreateRectRgn(2, 1, 5, 3));
  EXPECT_EQ(SIMPLEREGION, SelectClipRgn(dc, r));
  // A copy: changing or deleting the region afterwards leaves the clip alone.
  ASSERT_EQ(SIMPLEREGION, OffsetRgn(r, 4, 0));
  // Right and bottom edges are left out: (2, 1)-(5, 3) covers columns 2 to 4 in rows 1 and 2.
  const std::vector<std::string> clip = {
      "............", "..###.......", "..###.......", "............", "............", "............",
  };
  EXPECT_EQ(clip, ClipPicture(dc));
  // The moved r now covers (6, 1)-(9, 3) and does not touch this single pixel, so the union takes
  // two rectangles and counts as complex.
  Rgn two(CreateRectRgn(0, 0, 1, 1));
  ASSERT_EQ(COMPLEXREGION, CombineRgn(two, two, r, RGN_OR));
  EXPECT_EQ(COMPLEXREGION, SelectClipRgn(dc, two));
  // A null region removes the clip, and the whole surface is reported as a simple region.
  EXPECT_EQ(SIMPLEREGION, SelectClipRgn(dc, nullptr));
  EXPECT_EQ((std::vector<std::string>{"none"}), ClipPicture(dc));

  // Bad handles fail and leave the clip as it was.
  ASSERT_EQ(SIMPLEREGION, SelectClipRgn(dc, r));
  HRGN deleted = CreateRectRgn(0, 0, 3, 3);
  ASSERT_TRUE(DeleteObject(deleted));
  // A deleted region, a pen and a DC: one stale handle and two live ones of the wrong kind.
  for (HRGN bad : {deleted, GetStockObject(BLACK_PEN), static_cast<HRGN>(dc)}) {
    EXPECT_EQ(ERROR, SelectClipRgn(dc, bad));
    EXPECT_EQ(ERROR, ExtSelectClipRgn(dc, bad, RGN_OR));
    EXPECT_EQ(-1, GetClipRgn(dc, bad));
  }
  HDC gone = CreateCompatibleDC(nullptr);
  ASSERT_TRUE(DeleteDC(gone));
  // The same idea for the DC argument: null, a deleted DC and a live region handle posing as a DC.
  for (HDC bad : {static_cast<HDC>(nullptr), gone, static_cast<HDC>(static_cast<HRGN>(r))}) {
    EXPECT_EQ(ERROR, SelectClipRgn(bad, r));
    EXPECT_EQ(ERROR, ExtSelectClipRgn(bad, r, RGN_AND));
    EXPECT_EQ(-1, GetClipRgn(bad, r));
    RECT box;
    EXPECT_EQ(ERROR, GetClipBox(bad, &box));
    EXPECT_EQ(ERROR, IntersectClipRect(bad, 0, 0, 2, 2));
    EXPECT_EQ(ERROR, ExcludeClipRect(bad, 0, 0, 2, 2));
    EXPECT_FALSE(SelectClipPath(bad, RGN_COPY));
  }
  // Still the clip selected before the bad handles, r at its moved place.
  EXPECT_EQ((std::vector<std::string>{"............", "......###...", "......###...", "............", "............",
                                      "............"}),
            ClipPicture(dc));
}

TEST(ClipCalls, ExtSelectClipRgnCombinesWithTheClipOrTheWholeSurface) {
  // The two rectangles overlap in columns 4 and 5 of rows 2 and 3, so each mode gives a picture of
  // its own when the DC starts clipped.
  Rgn current(CreateRectRgn(0, 0, 6, 4));
  Rgn given(CreateRectRgn(4, 2, 9, 6));
  struct Case {
    bool startClipped;
    int mode;
    int kind;
    std::vector<std::string> picture;
  };
  // Without a clip the whole surface takes its place as the first operand. RGN_OR then adds
  // nothing, and RGN_DIFF and RGN_XOR agree because the given region lies wholly inside the
  // surface.
  const Case cases[] = {
      {true,
       RGN_AND,
       SIMPLEREGION,
       {"............", "............", "....##......", "....##......", "............", "............"}},
      {true,
       RGN_OR,
       COMPLEXREGION,
       {"######......", "######......", "#########...", "#########...", "....#####...", "....#####..."}},
      {true,
       RGN_XOR,
       COMPLEXREGION,
       {"######......", "######......", "####..###...", "####..###...", "....#####...", "....#####..."}},
      {true,
       RGN_DIFF,
       COMPLEXREGION,
       {"######......", "######......", "####........", "####........", "............", "............"}},
      {true,
       RGN_COPY,
       SIMPLEREGION,
       {"............", "............", "....#####...", "....#####...", "....#####...", "....#####..."}},
      {false,
       RGN_AND,
       SIMPLEREGION,
       {"............", "............", "....#####...", "....#####...", "....#####...", "....#####..."}},
      {false,
       RGN_OR,
       SIMPLEREGION,
       {"############", "############", "############", "############", "############", "############"}},
      {false,
       RGN_DIFF,
       COMPLEXREGION,
       {"############", "############", "####.....###", "####.....###", "####.....###", "####.....###"}},
      {false,
       RGN_XOR,
       COMPLEXREGION,
       {"############", "############", "####.....###", "####.....###", "####.....###", "####.....###"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << (c.startClipped ? " clipped" : " unclipped"));
    // A new surface for each case, so that the unclipped cases really start with no clip.
    KxTestSurface surface(kWidth, kHeight);
    HDC dc = surface.dc();
    if (c.startClipped) {
      ASSERT_EQ(SIMPLEREGION, SelectClipRgn(dc, current));
    }
    EXPECT_EQ(c.kind, ExtSelectClipRgn(dc, given, c.mode));
    EXPECT_EQ(c.picture, ClipPicture(dc));
  }
  KxTestSurface surface(kWidth, kHeight);
  HDC dc = surface.dc();
  ASSERT_EQ(SIMPLEREGION, SelectClipRgn(dc, current));
  // Null is accepted with RGN_COPY alone, where it clears the clip; combining with it is an error.
  EXPECT_EQ(ERROR, ExtSelectClipRgn(dc, nullptr, RGN_AND));
  // The modes run from RGN_AND, 1, to RGN_COPY, 5, so 0 and 6 are the nearest values outside.
  EXPECT_EQ(ERROR, ExtSelectClipRgn(dc, given, 0));
  EXPECT_EQ(ERROR, ExtSelectClipRgn(dc, given, 6));
  EXPECT_NE((std::vector<std::string>{"none"}), ClipPicture(dc));
  EXPECT_EQ(SIMPLEREGION, ExtSelectClipRgn(dc, nullptr, RGN_COPY));
  EXPECT_EQ((std::vector<std::string>{"none"}), ClipPicture(dc));
}

TEST(ClipCalls, ClipBoxIsTheDrawableAreaInLogicalUnits) {
  KxTestSurface surface(kWidth, kHeight);
  HDC dc = surface.dc();
  RECT box{};
  EXPECT_EQ(SIMPLEREGION, GetClipBox(dc, &box));
  EXPECT_EQ((RECT{0, 0, kWidth, kHeight}), box);
  EXPECT_EQ(ERROR, GetClipBox(dc, nullptr));
  // A clip reaching off the surface is seen within it.
  Rgn big(CreateRectRgn(-5, 2, 50, 50));
  EXPECT_EQ(SIMPLEREGION, SelectClipRgn(dc, big));
  EXPECT_EQ(SIMPLEREGION, GetClipBox(dc, &box));
  EXPECT_EQ((RECT{0, 2, kWidth, kHeight}), box);
  Rgn off(CreateRectRgn(100, 100, 120, 120));
  SelectClipRgn(dc, off);
  // A clip wholly off the surface leaves nothing to draw on, which is reported as an empty box and
  // not as a failure.
  EXPECT_EQ(NULLREGION, GetClipBox(dc, &box));
  EXPECT_EQ((RECT{0, 0, 0, 0}), box);
  // Under a world transform the box is given back in logical units.
  SelectClipRgn(dc, nullptr);
  // SetWorldTransform works only in the advanced graphics mode, so this has to come first.
  ASSERT_NE(0, SetGraphicsMode(dc, GM_ADVANCED));
  const XFORM scaleAndMove{2.0f, 0.0f, 0.0f, 2.0f, 2.0f, 0.0f};
  ASSERT_TRUE(SetWorldTransform(dc, &scaleAndMove));
  // Maps by x * 2 + 2 and y * 2: (1, 1)-(3, 2) becomes (4, 2)-(8, 4) in device pixels, columns 4
  // to 7 of rows 2 and 3.
  EXPECT_EQ(SIMPLEREGION, IntersectClipRect(dc, 1, 1, 3, 2));
  EXPECT_EQ((std::vector<std::string>{
                "............",  //
                "............",  //
                "....####....",  //
                "....####....",  //
                "............",  //
                "............",  //
            }),
            ClipPicture(dc));
  EXPECT_EQ(SIMPLEREGION, GetClipBox(dc, &box));
  // The inverse leads back to the rectangle passed in, as (4 - 2) / 2 = 1 and (8 - 2) / 2 = 3.
  EXPECT_EQ((RECT{1, 1, 3, 2}), box);
}

TEST(ClipCalls, IntersectAndExcludeRectanglesCutTheClip) {
  KxTestSurface surface(kWidth, kHeight);
  HDC dc = surface.dc();
  // With no clip set, the intersection starts from the whole surface.
  EXPECT_EQ(SIMPLEREGION, IntersectClipRect(dc, 1, 0, 10, 5));
  // Cuts a hole in columns 3 and 4 of rows 1 and 2; the next call cuts columns 7 and 8 of rows 2
  // and 3.
  EXPECT_EQ(COMPLEXREGION, ExcludeClipRect(dc, 3, 1, 5, 3));
  EXPECT_EQ(COMPLEXREGION, ExcludeClipRect(dc, 9, 2, 7, 4));  // corners in either order
  EXPECT_EQ((std::vector<std::string>{".#########..", ".##..#####..", ".##..##..#..", ".######..#..", ".#########..",
                                      "............"}),
            ClipPicture(dc));
  EXPECT_EQ(NULLREGION, IntersectClipRect(dc, 20, 20, 30, 30));
  // A quarter turn maps a rectangle to a rectangle of whole pixels.
  KxTestSurface turned(kWidth, kHeight);
  HDC tdc = turned.dc();
  ASSERT_NE(0, SetGraphicsMode(tdc, GM_ADVANCED));
  const XFORM quarter{0.0f, 1.0f, -1.0f, 0.0f, 6.0f, 0.0f};  // (x, y) -> (6 - y, x)
  ASSERT_TRUE(SetWorldTransform(tdc, &quarter));
  // The corners (1, 2) and (4, 3) land on (4, 1) and (3, 4), so the clip is column 3 in rows 1 to
  // 3.
  EXPECT_EQ(SIMPLEREGION, IntersectClipRect(tdc, 1, 2, 4, 3));
  EXPECT_EQ((std::vector<std::string>{"............", "...#........", "...#........", "...#........", "............",
                                      "............"}),
            ClipPicture(tdc));
}

TEST(ClipCalls, DrawingStaysInsideTheClip) {
  KxTestSurface surface(kWidth, kHeight);
  HDC dc = surface.dc();
  Rgn left(CreateRectRgn(0, 0, 3, kHeight));
  Rgn right(CreateRectRgn(7, 0, kWidth, kHeight));
  // The union is written back into left, giving columns 0 to 2 and 7 to 11 with a gap between
  // them.
  ASSERT_EQ(COMPLEXREGION, CombineRgn(left, left, right, RGN_OR));
  ASSERT_EQ(COMPLEXREGION, SelectClipRgn(dc, left));
  MoveToEx(dc, 0, 2, nullptr);
  ASSERT_TRUE(LineTo(dc, kWidth, 2));
  std::string row;
  for (LONG x = 0; x < kWidth; ++x) row += surface.At(x, 2) == RGB(0, 0, 0) ? '#' : '.';
  EXPECT_EQ("###....#####", row);
  // 3 + 5 pixels on the row and none anywhere else on the surface.
  EXPECT_EQ(8u, surface.Differing(RGB(255, 255, 255)).size());
}

TEST(ClipCalls, SaveAndRestoreBringBackTheClip) {
  KxTestSurface surface(kWidth, kHeight);
  HDC dc = surface.dc();
  ASSERT_EQ(SIMPLEREGION, IntersectClipRect(dc, 0, 0, 4, 4));
  const auto before = ClipPicture(dc);
  // The first save returns level 1; the -1 below restores the most recent save.
  ASSERT_EQ(1, SaveDC(dc));
  ASSERT_EQ(COMPLEXREGION, ExcludeClipRect(dc, 1, 1, 2, 2));
  ASSERT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(before, ClipPicture(dc));
}

TEST(ClipCalls, SelectClipPathUsesUpTheEndedPath) {
  KxTestSurface surface(kWidth, kHeight);
  HDC dc = surface.dc();
  EXPECT_FALSE(SelectClipPath(dc, RGN_COPY));  // no path
  // The path is put into the DC's context by hand, so this test sets pathState itself and does not
  // depend on the path calls.
  KxDeviceContext* context = KxFindDc(dc);
  ASSERT_NE(nullptr, context);
  auto path = std::make_shared<KxPathRecord>();
  path->MoveTo({0, 0});
  path->LineTo({6, 0});
  path->LineTo({0, 6});
  path->CloseFigure();
  context->path = path;
  context->pathState = KxPathState::kOpen;
  EXPECT_FALSE(SelectClipPath(dc, RGN_COPY));  // still open
  context->pathState = KxPathState::kClosed;
  // A bad mode must not use up the path, or the valid call after it would have nothing to select.
  EXPECT_FALSE(SelectClipPath(dc, 0));
  ASSERT_EQ(KxPathState::kClosed, context->pathState);
  // On row 0 the pixel at x = 4 has its centre at 4.5, left of the edge at 5.5, and is in; x = 5
  // has its centre exactly on the edge and is out.
  ASSERT_TRUE(SelectClipPath(dc, RGN_COPY));
  EXPECT_EQ(KxPathState::kNone, context->pathState);
  // The centres on the slanted edge (x + 0.5 = 6 - (y + 0.5)) are outside.
  EXPECT_EQ((std::vector<std::string>{
                "#####.......",  //
                "####........",  //
                "###.........",  //
                "##..........",  //
                "#...........",  //
                "............",  //
            }),
            ClipPicture(dc));
  EXPECT_FALSE(SelectClipPath(dc, RGN_AND));  // the path is gone
}

}  // namespace
