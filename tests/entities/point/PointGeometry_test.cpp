// The point's snaps, transformation, copy, grips, clip test and layer copy.

#include <gtest/gtest.h>

#include "core/color/EntityColor.h"
#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "core/section/SectionClips.h"
#include "core/xproperty/XPropertyList.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "document/layouts/LayOut.h"
#include "entities/point/Point.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ExpectPoint;

// The output arguments start with values no fresh point would give. The sample list begins with
// (9, 9, 9), so the empty check at the end shows that GetSamplePoints clears its list even when it
// has nothing to add. Both distance queries must answer false, even for the point's own position.
TEST(PointBasics, AFreshPointIsAtTheOriginWithCodeSeventeen) {
  const auto point = KxMakeObject<CKxPoint>();
  ExpectPoint(point->GetPosition(), {0, 0, 0}, 0.0);
  EXPECT_EQ(point->GetType(), CString(u"KXPOINT"));
  EXPECT_EQ(point->GetTypeCode(), 17u);
  EXPECT_EQ(point->GetLayerName(), CString(u"0"));
  EXPECT_EQ(point->GetLength(), 0.0);
  EXPECT_EQ(point->GetArea(), 0.0);
  KxPoint3d at{-1, -1, -1};
  EXPECT_FALSE(point->GetPointAtDist(0.0, at));
  double distance = -1;
  EXPECT_FALSE(point->GetDistAtPoint({0, 0, 0}, distance));
  std::vector<KxPoint3d> samples{{9, 9, 9}};
  point->GetSamplePoints(100, 0.1, samples);
  EXPECT_TRUE(samples.empty());
}

// --- snaps ------------------------------------------------------------------------

struct SnapCase {
  int mode;
  bool found;
};

// The mode is a set of bits, and the answer depends on bit 128 within the low byte. 129 and 0x180
// (256 + 128) contain it and succeed; 0x100 and 32768 have a low byte of 0 and find nothing, as do
// the other low bits 1, 32 and 64.
TEST(PointSnaps, OnlyTheNodeBitOfTheLowByteAnswers) {
  const SnapCase cases[] = {{128, true}, {128 | 1, true}, {0x180, true},  {1, false},
                            {32, false}, {64, false},     {0x100, false}, {32768, false}};
  KxMatrix view;
  KxMatrix::Translation(0, 0, 10, view);
  for (const SnapCase& c : cases) {
    SCOPED_TRACE(c.mode);
    const auto point = KxMakeObject<CKxPoint>(KxPoint3d{1, 2, 3});
    PointList found;
    found.Append(7, 7, 7);  // what was there stays first
    EXPECT_EQ(point->GetOsnapPoints(view, c.mode, {0, 0, 0}, {0, 0, 0}, 0, found), c.found);
    // The seeded entry counts too: a hit makes two, a miss leaves the one. On a miss Last() would
    // still be the seed, hence the early continue below.
    ASSERT_EQ(found.Count(), c.found ? 2u : 1u);
    if (!c.found) continue;
    // The snap comes back through the view matrix: z = 3 + 10 = 13, while x and y stay.
    ExpectPoint(found.Last()->Point(), {1, 2, 13});
    // The flag names the kind of snap found, not the mode asked for, so it is 128 for the modes
    // 129 and 0x180 as well.
    EXPECT_EQ(found.Last()->flag, 128);
  }
}

// The query is made exactly at the point's position, where a nearest point would be easiest to
// give, and the answer is still false.
TEST(PointSnaps, APointHasNoNearestPoint) {
  const auto point = KxMakeObject<CKxPoint>(KxPoint3d{1, 2, 3});
  KxPoint3d out{-1, -1, -1};
  EXPECT_FALSE(point->GetNearestPoint({1, 2, 3}, out));
}

// --- transformation -------------------------------------------------------------------

TEST(PointTransform, AUniformScaleScalesThePositionThicknessAndPenWidth) {
  const auto point = KxMakeObject<CKxPoint>(KxPoint3d{1, 2, 3});
  point->SetThicknessValue(1.5);
  point->SetPenWidthValue(0.25);
  KxMatrix scale;
  KxMatrix::Scaling(2, 2, 2, scale);
  point->Transformby(scale, 1);
  ExpectPoint(point->GetPosition(), {2, 4, 6});
  EXPECT_DOUBLE_EQ(point->GetThickness(), 3.0);
  EXPECT_DOUBLE_EQ(point->GetPenWidth(), 0.5);
  // The extrusion is a direction: scaling by 2 must leave it at unit length, not make it (0, 0,
  // 2).
  ExpectPoint(point->GetExtrusion(), {0, 0, 1});
}

// With the factors 2, 3 and 1 there is no single factor for a width, so 0.25 stays exactly as it
// was while the position is scaled axis by axis.
TEST(PointTransform, AnUnevenScaleLeavesThePenWidth) {
  const auto point = KxMakeObject<CKxPoint>(KxPoint3d{1, 1, 0});
  point->SetPenWidthValue(0.25);
  KxMatrix scale;
  KxMatrix::Scaling(2, 3, 1, scale);
  point->Transformby(scale, 1);
  ExpectPoint(point->GetPosition(), {2, 3, 0});
  EXPECT_EQ(point->GetPenWidth(), 0.25);
}

// A quarter turn about x takes +y to +z and +z to -y. The position shows the first, the default
// extrusion (0, 0, 1) the second. The tolerance is needed because the cosine of the rounded
// KX_PI_2 is not exactly 0.
TEST(PointTransform, ARotationAboutXTurnsTheExtrusion) {
  const auto point = KxMakeObject<CKxPoint>(KxPoint3d{0, 1, 0});
  KxMatrix turn;
  KxMatrix::RotationX(KX_PI_2, turn);
  point->Transformby(turn, 1);
  ExpectPoint(point->GetPosition(), {0, 0, 1}, 1e-12);
  ExpectPoint(point->GetExtrusion(), {0, -1, 0}, 1e-12);
}

TEST(PointTransform, TheIdentityChangesNothingAndKeepsTheBox) {
  const auto point = KxMakeObject<CKxPoint>(KxPoint3d{1, 2, 3});
  C_extents box;
  // Fills the cached box; without this call the last check would have no cached box to find.
  point->GetExtents(box, TRUE);
  point->Transformby(KxMatrix{}, 1);
  ExpectPoint(point->GetPosition(), {1, 2, 3}, 0.0);
  EXPECT_FALSE(point->GetCachedExtents().IsEmpty());
}

// --- copies, grips ---------------------------------------------------------------------

TEST(PointCopy, ACloneCarriesThePropertiesAndPositionButNoHandle) {
  const auto point = KxMakeObject<CKxPoint>(KxPoint3d{1, 2, 3});
  point->SetLayerNameText(u"MARKS");
  point->SetThicknessValue(2);
  point->SetPenStyle(3);
  point->PenColor().SetColorIndex(5);
  point->SetHandleText(u"2A");
  const KxObjectRef<CKxFigure> clone(point->Clone());
  auto* copy = dynamic_cast<CKxPoint*>(clone.get());
  ASSERT_NE(copy, nullptr);
  ExpectPoint(copy->GetPosition(), {1, 2, 3}, 0.0);
  EXPECT_EQ(copy->GetLayerName(), CString(u"MARKS"));
  EXPECT_EQ(copy->GetThickness(), 2.0);
  EXPECT_EQ(copy->GetPenStyle(), 3);
  EXPECT_EQ(copy->PenColor().ColorIndex(), 5);
  // Equal index, different address: the clone has a colour object of its own, so recolouring one
  // point leaves the other alone.
  EXPECT_NE(&copy->PenColor(), &point->PenColor());
  // The handle "2A" stays with the source, so two points do not end up answering to one handle.
  EXPECT_TRUE(copy->GetHandle().IsEmpty());
  EXPECT_EQ(copy->GetOwnerList(), nullptr);
}

TEST(PointGrips, TheGripIsThePosition) {
  const auto point = KxMakeObject<CKxPoint>(KxPoint3d{1, 2, 3});
  std::vector<CKxDoublePoint> grips;
  point->GetGripPoints(grips);
  ASSERT_EQ(grips.size(), 1u);
  ExpectPoint(grips[0].ToPoint3d(), {1, 2, 3}, 0.0);
}

// --- clip test and layer copy -----------------------------------------------------------

class PointInDrawing : public quarn::test::EntityDrawing {
 protected:
  CKxPoint* AddPoint(const KxPoint3d& position) { return AddToModel(new CKxPoint(position)); }
};

// One point at z = -1 is tested against one plane at z = 0 while draw mode, matrix and position
// change in turn. Each step builds on the state left by the one before, so their order matters.
TEST_F(PointInDrawing, SectionClipsHideAPointBehindThem) {
  CKxPoint* point = AddPoint({0, 0, -1});
  auto& layout = KxDrawingTables::Of(*document).GetModelLayout();
  // The clip and the draw mode are both set on this layout, so it is made the document's active
  // one first.
  document->SetActiveLayOut(&layout);
  EXPECT_TRUE(point->IsInsideClip(nullptr));  // no clip yet

  auto* clip = new CkxSectionClip(KxPoint3d{0, 0, 0}, KxVector{0, 0, 1});  // keeps z >= 0
  layout.GetSections().Append(clip);
  // Drops the test's own reference. The layout's section list keeps the clip alive for the checks
  // that follow.
  clip->Release();
  layout.SetDrawModeValue(4);
  EXPECT_TRUE(point->IsInsideClip(nullptr));  // plane views ignore clips
  layout.SetDrawModeValue(5);
  EXPECT_FALSE(point->IsInsideClip(nullptr));
  KxMatrix lift;
  KxMatrix::Translation(0, 0, 2, lift);
  // Lifted by 2, the point is tested at z = -1 + 2 = 1, in front of the plane. The stored position
  // remains at -1.
  EXPECT_TRUE(point->IsInsideClip(&lift)) << "the matrix comes first";
  point->SetPositionValue({0, 0, 0});
  EXPECT_TRUE(point->IsInsideClip(nullptr)) << "a point on the plane is visible";
}

// The second call returns 1 again although the table still holds one layer, so the result is not a
// count of layers newly added. The two FindName results differ because the target gets its own
// layer object rather than sharing the document's.
TEST_F(PointInDrawing, AddLayersCopiesTheLayerOnceIntoAnotherTable) {
  document->GetLayers().RegisterLayer(u"MARKS");
  CKxPoint* point = AddPoint({0, 0, 0});
  point->SetLayerNameText(u"MARKS");
  const auto target = KxMakeObject<CKxLayerList>();
  EXPECT_EQ(point->AddLayers(target.get()), 1);
  EXPECT_EQ(point->AddLayers(target.get()), 1);
  ASSERT_EQ(target->GetCount(), 1);
  EXPECT_NE(target->FindName(u"MARKS"), document->GetLayers().FindName(u"MARKS"));
  EXPECT_EQ(point->AddBlocks(target.get()), 0);
  EXPECT_EQ(point->AddStyles(target.get()), 0);
}

// A value stored under code 1041 is scaled along with the point: 2.0 * 3 = 6.0. The point sits at
// the origin, so its own position does not change.
TEST_F(PointInDrawing, ExtendedPropertiesFollowATransformation) {
  CKxPoint* point = AddPoint({0, 0, 0});
  ASSERT_NE(point->GetXProperties().AddValueProperty(u"K", 1041, CVariant(2.0).get()), nullptr);  // a distance
  KxMatrix scale;
  KxMatrix::Scaling(3, 3, 3, scale);
  point->Transformby(scale, 1);
  EXPECT_DOUBLE_EQ(point->GetXPropertyDouble("K", 1041, 0.0), 6.0);
}

}  // namespace
