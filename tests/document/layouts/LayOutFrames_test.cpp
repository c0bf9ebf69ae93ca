// The layout's frames against hand-computed points: world, UCS, view frame
// and the object frames of figures named by their run-time ids.

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "core/figure/Figure.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/layouts/LayOut.h"
#include "platform/com/SafeArray.h"

namespace {

// Checks how a layout converts points, boxes and figures between its frames, and how its view and
// UCS settings feed those conversions. Frame codes 0, 1 and 2 stand for world, UCS and view;
// another code is taken as the run-time id of a figure. Tests set the UCS, target or rotations
// first and then convert, with expected values worked out by hand. Later tests cover elevation,
// view size, lens limits and the two stacks, UCS history and saved views. The tolerance below
// absorbs rounding from the rotation matrices.
constexpr double kTol = 1e-9;

// A figure that keeps the matrices it was transformed by.
class RecordingFigure : public CKxFigure {
 public:
  RecordingFigure() : CKxFigure(7, u"KXTEST") {}
  // Each call moves the point and adds one flag, so the length of flags tells how many steps a
  // conversion took.
  void Transformby(const KxMatrix& m, int flag) override {
    KxPoint3d p = KxMatrix::TransformPoint(m, point);
    point = p;
    flags.push_back(flag);
  }
  KxPoint3d point;
  std::vector<int> flags;
};

void ExpectPoint(const KxPoint3d& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, kTol);
  EXPECT_NEAR(p.y, y, kTol);
  EXPECT_NEAR(p.z, z, kTol);
}

// The point comes in by value, so the conversion works on a copy and the caller's point stays as
// it was. The expected 1 means both codes were accepted; refused codes give 0 and have their own
// test.
KxPoint3d Trans(const CKxLayOut& layout, KxPoint3d p, LONG from, LONG to) {
  EXPECT_EQ(layout.TransformBetween(&p, from, to, nullptr), 1);
  return p;
}

// UCS: origin (10, 0, 0), x along world y, y along world -x.
ucs_pts TurnedUcs() { return {{10.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0}}; }

// All nine pairs of frames have to be the identity on a fresh layout, including a frame to itself.
TEST(LayOutFrames, DefaultsLeaveEveryPointWhereItIs) {
  auto layout = KxMakeObject<CKxLayOut>();
  for (LONG from : {0, 1, 2}) {
    for (LONG to : {0, 1, 2}) ExpectPoint(Trans(*layout, {1.5, -2.0, 3.0}, from, to), 1.5, -2.0, 3.0);
  }
  EXPECT_TRUE(layout->IsUcsAtWorld());
  EXPECT_TRUE(layout->IsViewPlan());
  KxVector d;
  layout->GetViewNormal(d);
  ExpectPoint(d, 0.0, 0.0, 1.0);
}

// World (10, 1, 0) less the UCS origin is (0, 1, 0), which is 1 along the UCS x axis and 0 along
// y, hence (1, 0, 0). The turned view has its x axis along world y and its y axis along world -x,
// so the same world point reads (1, -10, 0) there.
TEST(LayOutFrames, HandComputedPointsBetweenWorldUcsAndView) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetUcs(TurnedUcs());
  layout->SetViewRotations(0.0, 0.0, 90.0);
  const struct {
    KxPoint3d in;
    LONG from, to;
    KxPoint3d out;
  } cases[] = {
      {{10, 1, 0}, 0, 1, {1, 0, 0}},                                   // one along the UCS x axis
      {{10, 0, 4}, 0, 1, {0, 0, 4}},                                   // the UCS z axis is world z
      {{9, 0, 0}, 0, 1, {0, 1, 0}},                                    // one along the UCS y axis (world -x)
      {{1, 0, 0}, 1, 0, {10, 1, 0}},  {{1, 0, 0}, 0, 2, {0, -1, 0}},   // the view turned 90 degrees about z
      {{0, -1, 0}, 2, 0, {1, 0, 0}},  {{1, 0, 0}, 1, 2, {1, -10, 0}},  // UCS (1, 0, 0) is world (10, 1, 0)
      {{1, -10, 0}, 2, 1, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    // Adds the pair of frames to a failure message, as the checks for all rows sit on one line.
    SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
    ExpectPoint(Trans(*layout, c.in, c.from, c.to), c.out.x, c.out.y, c.out.z);
  }
}

// Going to the view subtracts the target and coming back adds it: (0, 0, 1) + (1, 2, 3) = (1, 2,
// 4).
TEST(LayOutFrames, TargetIsTheViewOrigin) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetTargetValue({1.0, 2.0, 3.0});
  ExpectPoint(Trans(*layout, {1, 2, 3}, 0, 2), 0, 0, 0);
  ExpectPoint(Trans(*layout, {0, 0, 1}, 2, 0), 1, 2, 4);
}

// Neither axis given here is fit for a frame: x has length 2 and y leans towards x. With x scaled
// to length 1 and the x part taken out of y, (1, 1, 0) becomes (0, 1, 0). The frame is then the
// world's, and (3, 5, 7) stays put.
TEST(LayOutFrames, SkewedUcsYAxisIsSquared) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetUcs({{0, 0, 0}, {2, 0, 0}, {1, 1, 0}});
  ExpectPoint(Trans(*layout, {3, 5, 7}, 0, 1), 3, 5, 7);
  KxMatrix toUcs, toWorld;
  layout->GetUcsFrame(toUcs, toWorld);
  EXPECT_NEAR(toUcs(1, 0), 0.0, kTol);
  EXPECT_NEAR(toUcs(1, 1), 1.0, kTol);
}

TEST(LayOutFrames, TiltedViewLooksAlongItsOwnZ) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetViewRotations(90.0, 0.0, 0.0);
  KxVector d;
  layout->GetViewNormal(d);
  // A quarter turn about x carries the normal from (0, 0, 1) to (0, -1, 0).
  ExpectPoint(d, 0.0, -1.0, 0.0);
  EXPECT_FALSE(layout->IsViewPlan());
  layout->SetViewRotations(0.0, 0.0, 0.0);
  layout->SetDrawModeValue(16);
  EXPECT_FALSE(layout->IsViewPlan());  // hidden-line drawing is never plan
}

TEST(LayOutFrames, ObjectFramesAreNamedByRunTimeIds) {
  auto layout = KxMakeObject<CKxLayOut>();
  auto figure = KxMakeObject<RecordingFigure>();
  figure->SetExtrusionValue({1.0, 0.0, 0.0});
  // Arbitrary axis of (1, 0, 0): x goes to world y, y to world z, z to world x.
  const LONG id = figure->GetID();
  // The coordinates weigh the object axes: 1 along world y, 2 along world z and 3 along world x
  // add up to (3, 1, 2).
  ExpectPoint(Trans(*layout, {1, 2, 3}, id, 0), 3, 1, 2);
  ExpectPoint(Trans(*layout, {3, 1, 2}, 0, id), 1, 2, 3);
  // Through the world, also from a figure's frame into its own.
  ExpectPoint(Trans(*layout, {1, 2, 3}, id, id), 1, 2, 3);
}

TEST(LayOutFrames, CodesThatNameNoLiveFigureAreRefused) {
  auto layout = KxMakeObject<CKxLayOut>();
  LONG gone = 0;
  {
    // The inner scope drops the only reference, so the id outlives its figure and names nothing
    // when it is used below.
    auto figure = KxMakeObject<RecordingFigure>();
    gone = figure->GetID();
  }
  // A living object with a run-time id of its own, but not a figure. Being found by id is not
  // enough to serve as a frame.
  auto notAFigure = KxMakeObject<CKxObList>();
  for (LONG code : {gone, notAFigure->GetID()}) {
    KxPoint3d p{1, 2, 3};
    EXPECT_EQ(layout->TransformBetween(&p, code, 0, nullptr), 0);
    // The bad code is now the target while the source is valid. The point must still be unchanged
    // afterwards, so both codes have to be resolved before anything is written.
    EXPECT_EQ(layout->TransformBetween(&p, 1, code, nullptr), 0);
    ExpectPoint(p, 1, 2, 3);
    C_extents box;
    C_extents::AddXYZ(box, 1, 2, 3);
    EXPECT_EQ(layout->TransformExtentsBetween(box, code, 2), 0);
  }
}

TEST(LayOutFrames, EntitiesTakeEveryStep) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetUcs(TurnedUcs());
  layout->SetViewRotations(0.0, 0.0, 90.0);
  auto figure = KxMakeObject<RecordingFigure>();
  figure->point = {1, 0, 0};
  KxPoint3d p{1, 0, 0};
  // The loose point and the figure go through the same conversion in one call and have to end at
  // the same place.
  EXPECT_EQ(layout->TransformBetween(&p, 1, 2, figure.get()), 1);
  ExpectPoint(figure->point, 1, -10, 0);
  ExpectPoint(p, 1, -10, 0);
  // Two flags for one call: UCS to view goes by way of the world, and the figure is transformed
  // once per step.
  EXPECT_EQ(figure->flags, (std::vector<int>{1, 1}));
  // Same frame: nothing moves.
  EXPECT_EQ(layout->TransformBetween(nullptr, 2, 2, figure.get()), 1);
  EXPECT_EQ(figure->flags.size(), 2u);
}

TEST(LayOutFrames, TransPointTakesAndGivesClientPoints) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetViewRotations(0.0, 0.0, 90.0);
  VARIANT v;
  VariantInit(&v);
  PointToVariant(v, {1, 0, 0});
  EXPECT_EQ(layout->TransPoint(&v, 0, 2), S_OK);
  KxPoint3d out;
  ASSERT_TRUE(VariantToPoint(v, out));
  ExpectPoint(out, 0, -1, 0);

  // A code naming no figure leaves the argument empty.
  auto figure = KxMakeObject<RecordingFigure>();
  const LONG gone = figure->GetID();
  figure.reset();
  // S_OK comes back even though the code is refused. A client learns of the failure only from the
  // emptied argument.
  EXPECT_EQ(layout->TransPoint(&v, gone, 0), S_OK);
  EXPECT_EQ(v.vt, VT_EMPTY);

  // An argument that is no point is left as it is.
  v.vt = VT_I4;
  v.lVal = 5;
  EXPECT_EQ(layout->TransPoint(&v, 0, 2), S_OK);
  EXPECT_EQ(v.vt, VT_I4);
}

// The variant returned owns a new SAFEARRAY, so the caller has to clear it unless TransBox has
// already emptied it.
VARIANT DoubleArray(const std::vector<double>& values) {
  VARIANT v;
  VariantInit(&v);
  DoublesToVariant(v, values.data(), values.size(), VT_R8);
  return v;
}

TEST(LayOutFrames, TransBoxTakesSixNumbersOnly) {
  auto layout = KxMakeObject<CKxLayOut>();
  // World to view now subtracts 1 from every coordinate, which gives the expected values below,
  // for example max y 3 - 1 = 2 and max z 4 - 1 = 3. The z pair comes last in the array, so mixing
  // up the order would show.
  layout->SetTargetValue({1, 1, 1});
  VARIANT box = DoubleArray({0, 0, 2, 3, 0, 4});  // min x, min y, max x, max y, min z, max z
  layout->TransBox(&box, 0, 2);
  double e[6] = {};
  for (LONG i = 0; i < 6; ++i) SafeArrayGetElement(box.parray, &i, &e[i]);
  const double expected[6] = {-1, -1, 1, 2, -1, 3};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(e[i], expected[i], kTol) << i;
  VariantClear(&box);

  VARIANT five = DoubleArray({0, 0, 2, 3, 0});
  layout->TransBox(&five, 0, 2);
  // An array of the wrong length is emptied, whereas the scalar below, being no array at all, is
  // left alone.
  EXPECT_EQ(five.vt, VT_EMPTY);

  VARIANT scalar;
  scalar.vt = VT_R8;
  scalar.dblVal = 2.0;
  layout->TransBox(&scalar, 0, 2);
  EXPECT_EQ(scalar.vt, VT_R8);
}

// The stored elevation is 3 and the UCS origin lies at z 2. Passing true gives the height above
// the UCS, 3, and false the height in the world, 2 + 3 = 5. In the standing UCS the z axis is
// world -y, so both answers drop to 0.
TEST(LayOutFrames, ElevationCountsOnlyWithAUcsAlongWorldZ) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetUcs({{0, 0, 2}, {1, 0, 0}, {0, 1, 0}});
  layout->SetElevationValue(3.0);
  EXPECT_DOUBLE_EQ(layout->GetElevation(true), 3.0);
  EXPECT_NEAR(layout->GetElevation(false), 5.0, kTol);
  layout->SetUcs({{0, 0, 2}, {1, 0, 0}, {0, 0, 1}});  // a UCS standing up
  EXPECT_EQ(layout->GetElevation(true), 0.0);
  EXPECT_EQ(layout->GetElevation(false), 0.0);
}

// In plan view the line of sight is world z, so (1, 2, 0) lands on the plane at height 5 as (1, 2,
// 5). After the quarter turn about x the line of sight runs parallel to that plane, and the result
// is just the view point in world terms: view y has become world z, giving (1, 0, 2).
TEST(LayOutFrames, ProjectionOntoTheWorkingPlane) {
  auto layout = KxMakeObject<CKxLayOut>();
  KxPoint3d world;
  layout->ProjectToElevation({1, 2, 0}, world, 5.0);
  ExpectPoint(world, 1, 2, 5);
  // A view lying in the plane cannot reach it: the point stays unprojected.
  layout->SetViewRotations(90.0, 0.0, 0.0);
  layout->ProjectToElevation({1, 2, 0}, world, 5.0);
  ExpectPoint(world, 1, 0, 2);
}

TEST(LayOutFrames, ViewExtentsWithoutAWindow) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetViewCenterValue({4, 5, 9});
  C_extents box;
  layout->GetViewExtents(box);
  // Without a window the shape 1024 by 768 is assumed. The view size 10 is the height, so the
  // width is about 13.33 and min x is 4 - 6.67 = -2.67. Max y is 5 + 5 = 10, and the centre's z of
  // 9 does not reach the box.
  EXPECT_NEAR(box.minX, 4 - 1024.0 * 10 / 768 / 2, kTol);
  EXPECT_NEAR(box.maxY, 10.0, kTol);
  EXPECT_EQ(box.maxZ, 0.0);
}

TEST(LayOutFrames, PerspectiveSizeFollowsLensOnlyOffPlan) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetPerspectiveModeValue(1);
  layout->put_LensAngle(60.0);
  EXPECT_EQ(layout->GetViewSize(), 10.0);  // plan view: unchanged
  // Draw mode 16 takes the layout off plan, which lets the next put of the focal length work out
  // the size again. The lens angle set before was kept all along: 2 * 0.5 * tan(30 degrees) is
  // about 0.577.
  layout->SetDrawModeValue(16);
  layout->put_FocalLength(0.5);
  EXPECT_NEAR(layout->GetViewSize(), 2 * 0.5 * std::tan(30.0 * 3.1415926535898 / 180), 1e-12);
}

// The size comes from the tangent of half the angle. At 180 that half is 90 degrees, where the
// tangent has no finite value, and 540 leads to the same place by a longer way. A refused angle
// must leave both the stored angle and the size untouched, hence the exact comparisons. 179 is
// still accepted and gives a size of about 114.6.
TEST(LayOutFrames, LensAnglesWithoutAFiniteViewSizeAreIgnored) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetPerspectiveModeValue(1);
  layout->SetDrawModeValue(16);
  layout->put_FocalLength(0.5);
  layout->put_LensAngle(60.0);
  const double size = layout->GetViewSize();
  for (double angle :
       {180.0, 0.0, -30.0, 540.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    layout->put_LensAngle(angle);
    EXPECT_EQ(layout->GetLensAngle(), 60.0) << angle;
    EXPECT_EQ(layout->GetViewSize(), size) << angle;
  }
  layout->put_LensAngle(179.0);
  EXPECT_EQ(layout->GetLensAngle(), 179.0);
  EXPECT_TRUE(std::isfinite(layout->GetViewSize()));
  EXPECT_NEAR(layout->GetViewSize(), 2 * 0.5 * std::tan(89.5 * 3.1415926535898 / 180), 1e-9);
}

// Origins 0 to 100 are pushed, 101 in all, so the oldest one falls out and the front is 1. Pop
// drops the newest entry, 100, and makes the one below it current, which is 99. With a single
// entry there is nothing below, so the layout returns to the world UCS.
TEST(LayOutFrames, UcsHistoryKeepsTheLastHundred) {
  auto layout = KxMakeObject<CKxLayOut>();
  for (int i = 0; i < 101; ++i) {
    layout->SetUcs({{static_cast<double>(i), 0, 0}, {1, 0, 0}, {0, 1, 0}});
    layout->PushUcs();
  }
  ASSERT_EQ(layout->GetUcsHistory().size(), 100u);
  EXPECT_EQ(layout->GetUcsHistory().front().origin.x, 1.0);
  layout->PopUcs();
  EXPECT_EQ(layout->GetUcs().origin.x, 99.0);

  auto single = KxMakeObject<CKxLayOut>();
  single->SetUcs(TurnedUcs());
  single->PushUcs();
  single->PopUcs();
  EXPECT_TRUE(single->IsUcsAtWorld());
  single->PopUcs();  // empty: nothing happens
  EXPECT_TRUE(single->GetUcsHistory().empty());
}

TEST(LayOutFrames, UcsFromViewAndBack) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetViewRotations(0.0, 0.0, 90.0);
  layout->SetTargetValue({1, 2, 3});
  layout->SetUcsFromView();
  ExpectPoint(layout->GetUcs().origin, 1, 2, 3);
  ExpectPoint(layout->GetUcs().xAxis, 0, 1, 0);
  ExpectPoint(layout->GetUcs().yAxis, -1, 0, 0);

  // The rotation is cleared first so that SetViewFromUcs has something to rebuild. Otherwise the
  // view would already match the UCS and the last check would prove nothing about it.
  layout->SetViewRotations(0.0, 0.0, 0.0);
  layout->SetViewFromUcs();
  ExpectPoint(layout->GetTargetPoint(), 1, 2, 3);
  ExpectPoint(layout->GetViewCenter(), 0, 0, 0);
  // The view frame now is the UCS.
  ExpectPoint(Trans(*layout, {4, 5, 6}, 1, 2), 4, 5, 6);
}

TEST(LayOutFrames, SavedViewsAreAStack) {
  auto layout = KxMakeObject<CKxLayOut>();
  EXPECT_FALSE(layout->RestoreSavedView(false));
  layout->SetViewSizeValue(3.0);
  layout->SaveCurrentView();
  layout->SetViewSizeValue(7.0);
  layout->SetViewRotations(1, 2, 3);
  // With true the restored view also leaves the stack, as the empty list at the end shows. The
  // rotations set after saving are undone together with the size.
  EXPECT_TRUE(layout->RestoreSavedView(true));
  EXPECT_EQ(layout->GetViewSize(), 3.0);
  ExpectPoint(layout->GetViewRotations(), 0, 0, 0);
  EXPECT_TRUE(layout->GetSavedViews().empty());
}

}  // namespace
