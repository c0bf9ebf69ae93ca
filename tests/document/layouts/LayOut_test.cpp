// A layout's defaults, its automation members, viewport and space mode,
// extents, clone and undo record.

#include <vector>

#include <gtest/gtest.h>

#include "core/color/EntityColor.h"
#include "core/undo/Undo.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/layouts/LayOut.h"
#include "tests/core/object/TestFigure.h"

namespace {

using quarn::test::TestFigure;

// A figure of the viewport's type code.
class TestViewPort : public CKxFigure {
 public:
  TestViewPort() : CKxFigure(21, u"KXVIEWPORT") {}
};

// The returned VARIANT owns a new array and has no destructor to free it, so a caller clears it
// with VariantClear once the puts are done.
VARIANT Doubles(const std::vector<double>& values) {
  VARIANT v;
  VariantInit(&v);
  DoublesToVariant(v, values.data(), values.size(), VT_R8);
  return v;
}

TEST(LayOut, NewLayoutHasTheDefaults) {
  auto layout = KxMakeObject<CKxLayOut>();
  EXPECT_EQ(layout->GetTypeCode(), 22u);
  EXPECT_EQ(layout->GetType(), CString(u"KXLAYOUT"));
  EXPECT_EQ(layout->GetViewSize(), 10.0);
  const double expectedLimits[4] = {0, 0, 12, 9};
  // The four numbers are the lower corner's x and y, then the upper corner's, so the default sheet
  // runs from (0, 0) to (12, 9).
  for (int i = 0; i < 4; ++i) EXPECT_EQ(layout->GetLimits()[i], expectedLimits[i]);
  EXPECT_EQ(layout->GetLensAngle(), 45.0);
  EXPECT_EQ(layout->GetFocalLength(), 0.05);
  EXPECT_EQ(layout->GetDrawMode(), 4);
  EXPECT_EQ(layout->GetSpaceMode(), 1);
  EXPECT_EQ(layout->GetActiveViewPort(), nullptr);
  EXPECT_EQ(layout->GetBackgroundColor().ColorIndex(), 0);
  EXPECT_EQ(layout->GetEntityList(), &layout->GetEntities());
}

// The array is read as two corners, and each axis is sorted by itself: (5, 6) and (1, 2) are
// stored as 1, 2, 5, 6.
TEST(LayOut, LimitsAreOrderedCorners) {
  auto layout = KxMakeObject<CKxLayOut>();
  VARIANT v = Doubles({5, 6, 1, 2});
  layout->put_Limits(v);
  VariantClear(&v);
  const double expected[4] = {1, 2, 5, 6};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(layout->GetLimits()[i], expected[i]);

  // Setting vt and lVal by hand is enough here, and an integer owns nothing, so this variant needs
  // no clearing.
  VARIANT scalar;
  scalar.vt = VT_I4;
  scalar.lVal = 3;
  layout->put_Limits(scalar);  // no numbers: unchanged
  // Index 2 is the larger x, still 5 from the put before.
  EXPECT_EQ(layout->GetLimits()[2], 5.0);
}

// Modes 4 and 12 reset the rotations while 8 and 16 keep them. Each case takes a new layout, so a
// rotation zeroed by one mode cannot pass for the work of the next.
TEST(LayOut, PlanModesZeroTheRotations) {
  const struct {
    LONG mode;
    bool zeroed;
  } cases[] = {{4, true}, {12, true}, {8, false}, {16, false}};
  for (const auto& c : cases) {
    auto layout = KxMakeObject<CKxLayOut>();
    layout->SetViewRotations(10, 20, 30);
    layout->put_View3DMode(c.mode);
    EXPECT_EQ(layout->GetDrawMode(), c.mode);
    EXPECT_EQ(layout->GetViewRotations().z, c.zeroed ? 0.0 : 30.0) << c.mode;
  }
}

// All three puts share one rule: two numbers are enough for x and y, and a value that holds no
// point leaves the old one in place.
TEST(LayOut, PointPutsIgnoreWhatIsNoPoint) {
  auto layout = KxMakeObject<CKxLayOut>();
  VARIANT two = Doubles({7, 8});
  layout->put_ViewCenter(two);  // a short array fills in zeros
  layout->put_TargetPoint(two);
  layout->put_Axis3DRotations(two);
  VariantClear(&two);
  EXPECT_EQ(layout->GetViewCenter().y, 8.0);
  EXPECT_EQ(layout->GetTargetPoint().x, 7.0);
  EXPECT_EQ(layout->GetViewRotations().y, 8.0);

  // After VariantInit the variant is VT_EMPTY, which counts as no point, so the centre's x stays
  // 7.
  VARIANT text;
  VariantInit(&text);
  layout->put_ViewCenter(text);
  EXPECT_EQ(layout->GetViewCenter().x, 7.0);
}

// The active viewport and the space mode move together: activating one of the layout's own
// viewports sets mode 0, and mode 1 drops the active viewport. The steps build on each other, so
// their order matters.
TEST(LayOut, ActiveViewPortMustBeOneOfItsEntities) {
  auto layout = KxMakeObject<CKxLayOut>();
  auto other = KxMakeObject<CKxLayOut>();
  auto* mine = new TestViewPort;
  auto* foreign = new TestViewPort;
  layout->GetEntities().Add(mine);
  other->GetEntities().Add(foreign);

  // A viewport from another layout is refused as a whole: neither the pointer nor the space mode
  // changes.
  layout->SetActiveViewPort(foreign);
  EXPECT_EQ(layout->GetActiveViewPort(), nullptr);
  EXPECT_EQ(layout->GetSpaceMode(), 1);
  layout->put_ActiveViewPort(mine->GetIDispatch(FALSE));
  EXPECT_EQ(layout->GetActiveViewPort(), mine);
  EXPECT_EQ(layout->GetSpaceMode(), 0);
  layout->put_SpaceMode(1);
  EXPECT_EQ(layout->GetActiveViewPort(), nullptr);
  layout->put_SpaceMode(0);  // the first viewport entity becomes active
  EXPECT_EQ(layout->GetActiveViewPort(), mine);

  // An erased viewport is not handed out, and once purged it is gone for good.
  mine->SetDeleted(TRUE);
  // Asked before the purge, while the erased figure is still in the list, so this shows that the
  // deleted flag alone hides it.
  EXPECT_EQ(layout->GetActiveViewPort(), nullptr);
  layout->GetEntities().PurgeDeleted();
  EXPECT_EQ(layout->GetActiveViewPort(), nullptr);
}

// Mode 0 is stored even when there is no viewport to activate, so code that reads the mode must
// still expect a null active viewport.
TEST(LayOut, ModelSpaceWithoutViewportsKeepsNone) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->GetEntities().Add(new TestFigure);
  layout->SetSpaceMode(0);
  EXPECT_EQ(layout->GetSpaceMode(), 0);
  EXPECT_EQ(layout->GetActiveViewPort(), nullptr);
}

TEST(LayOut, EmptyLayoutExtentsAreItsLimitsAtTheElevation) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetElevationValue(2.5);
  C_extents box;
  EXPECT_EQ(layout->GetExtents(box, FALSE), 1);
  EXPECT_EQ(box.maxX, 12.0);
  EXPECT_EQ(box.maxY, 9.0);
  EXPECT_EQ(box.minZ, 2.5);

  // The figure's box is filled by hand with the corners (1, 1) and (2, 3), well inside the default
  // limits of 12 by 9.
  auto* figure = new TestFigure;
  C_extents::AddXYZ(figure->m_box, 1, 1, 0);
  C_extents::AddXYZ(figure->m_box, 2, 3, 0);
  layout->GetEntities().Add(figure);
  // The box still holds the limits from the first call. Getting 2 and 3 shows that the call starts
  // the box afresh and that the limits no longer count once an entity has extents.
  layout->GetExtents(box, FALSE);
  EXPECT_EQ(box.maxX, 2.0);
  EXPECT_EQ(box.maxY, 3.0);
}

TEST(LayOut, CloneCopiesTheViewButNotTheHandleOrUcs) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->SetNameText(u"Sheet");
  layout->SetHandleText(u"1F");
  layout->SetViewSizeValue(4.0);
  // The UCS origin does reach the clone, as the check on origin.x shows, while the elevation set
  // next does not: the clone's stored elevation is 0, not 9.
  layout->SetUcs({{1, 1, 1}, {1, 0, 0}, {0, 1, 0}});
  layout->SetElevationValue(9.0);
  layout->GetBackgroundColor().SetColorIndex(5);
  layout->GetEntities().Add(new TestFigure);  // a kind that cannot be cloned
  KxObjectRef<CKxLayOut> clone(static_cast<CKxLayOut*>(layout->Clone()));
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetName(), CString(u"Sheet"));
  EXPECT_TRUE(clone->GetHandle().IsEmpty());
  EXPECT_EQ(clone->GetViewSize(), 4.0);
  EXPECT_EQ(clone->GetUcs().origin.x, 1.0);
  EXPECT_EQ(clone->GetStoredElevation(), 0.0);
  EXPECT_EQ(clone->GetBackgroundColor().ColorIndex(), 5);
  // The entity that cannot be cloned is left out, and the clone itself still succeeds.
  EXPECT_EQ(clone->GetEntities().GetCountAll(), 0);
}

// Reset puts back view settings and clears the name, but leaves alone what the layout has
// collected: its one entity and the one UCS pushed before the call.
TEST(LayOut, ResetKeepsEntitiesAndHistories) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->GetEntities().Add(new TestFigure);
  layout->PushUcs();
  layout->SetViewSizeValue(2.0);
  layout->SetNameText(u"X");
  layout->Reset();
  EXPECT_EQ(layout->GetViewSize(), 10.0);
  EXPECT_TRUE(layout->GetName().IsEmpty());
  EXPECT_EQ(layout->GetEntities().GetCount(), 1);
  EXPECT_EQ(layout->GetUcsHistory().size(), 1u);
}

}  // namespace
