// The figure services: erase and its event, visibility and locks, the
// transform family, copies under a matrix, repaint rectangles, grips and the
// draw events.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "core/object/ObjectRef.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "tests/core/figure/FigureTestHost.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

// A figure with a box, grips and a record of the matrices it was given.
class ShapeFigure : public CKxFigure {
 public:
  // Counts the instances alive. The tests compare it before and after a release to see exactly
  // when a figure is freed.
  static inline int live = 0;
  ShapeFigure() : CKxFigure(7, u"KXTEST") { ++live; }
  ~ShapeFigure() override { --live; }

  int GetExtents(C_extents& out, BOOL) override {
    out = box;
    return 1;
  }
  // Records the matrix and leaves the box and grips where they are, so the tests check which
  // matrix was built and how often, not a moved shape.
  void Transformby(const KxMatrix& m, int) override {
    matrices.push_back(m);
    Update();
  }
  void GetGripPoints(std::vector<CKxDoublePoint>& points) override { points = grips; }
  // Copies the base properties only. The clone starts with an empty box, no grips and no matrices,
  // so any matrix found in it later was applied to the clone itself. The new reference belongs to
  // the caller.
  CKxFigure* Clone() override {
    auto* clone = new ShapeFigure;
    clone->CopyProperties(this);
    return clone;
  }

  C_extents box;
  std::vector<CKxDoublePoint> grips;
  std::vector<KxMatrix> matrices;
};

// Joins a document, control, view, render, entity list and undo through plain pointers, with one
// figure in the list. Members are destroyed in reverse order, so the list goes while the document
// it points to still exists.
class FigureServices : public ::testing::Test {
 protected:
  FigureServices() {
    // Set before the undo is built. That is why undo is an optional filled in here: a plain member
    // would be constructed before this body runs.
    env.Set("QUARN_TEMP_DIR", temp.path().string());
    undo.emplace();
    undo->SetDocument(&document);
    document.undo = &*undo;
    document.control = &control;
    document.entities = list.get();
    control.view = &view;
    view.render = &render;
    list->SetDocument(&document);
    // The list takes over the only reference, so nothing here releases the figure, and this
    // pointer is dead once the list lets go.
    figure = new ShapeFigure;
    list->Add(figure);
  }
  ~FigureServices() override {
    undo->SetDocument(nullptr);
    undo.reset();
  }

  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
  CQUARNDataBase document;
  quarn::test::TestControl control;
  quarn::test::TestView view;
  quarn::test::TestRender render;
  KxObjectRef<CKxObList> list = KxMakeObject<CKxObList>();
  std::optional<CUndo> undo;
  ShapeFigure* figure = nullptr;
};

// Lets the tests judge a matrix by where it takes a point at z 0, not by its elements.
KxPoint3d Apply(const KxMatrix& m, double x, double y) { return KxMatrix::TransformPoint(m, {x, y, 0.0}); }

// A point as clients hand it in.
CVariant ClientPoint(double x, double y, double z) {
  VARIANT value;
  // Needed before the variant is filled or cleared, since VariantClear on an uninitialised VARIANT
  // would act on garbage.
  VariantInit(&value);
  PointToVariant(value, {x, y, z});
  CVariant point(value);
  VariantClear(&value);
  return point;
}

// ---- erase ----

TEST_F(FigureServices, EraseFiresTheEventThenMarksTheFigureErasedInItsList) {
  figure->Erase();
  EXPECT_EQ(control.erases, 1);
  // The control is locked while the host's handler runs, and the lock count is back at 0
  // afterwards.
  EXPECT_TRUE(control.lockedDuringEvent);
  EXPECT_EQ(control.locks, 0);
  EXPECT_EQ(control.traced, (std::vector<std::u16string>{u"FireEraseEntity"}));
  EXPECT_TRUE(figure->IsDeleted());
  EXPECT_TRUE(document.modified);
  EXPECT_EQ(list->GetCount(), 0);
  // Erasing marks the figure and does not unlink it: GetCount skips it and GetCountAll still
  // counts it, which is what lets it be revived.
  EXPECT_EQ(list->GetCountAll(), 1);
  ASSERT_EQ(undo->GetRecordCount(), 1u);
}

TEST_F(FigureServices, AHostThatCancelsTheEraseLeavesEverythingAsItWas) {
  control.cancelErase = 1;
  figure->Erase();
  EXPECT_FALSE(figure->IsDeleted());
  EXPECT_FALSE(document.modified);
  // No record and no modified flag: the host's answer is taken before either is touched.
  EXPECT_EQ(undo->GetRecordCount(), 0u);
}

TEST_F(FigureServices, NoEraseEventWhenSuppressedOrWhenEventsCannotFire) {
  // Two ways to silence the event, one per pass: first suppression with firing allowed, then
  // firing disallowed without suppression.
  for (const bool suppressed : {true, false}) {
    control.suppression = suppressed ? 1 : 0;
    control.canFire = suppressed;
    // Would cancel the erase if the event fired after all, so IsDeleted being true is a second
    // proof that it did not.
    control.cancelErase = 1;
    auto* other = new ShapeFigure;
    list->Add(other);
    other->Erase();
    EXPECT_EQ(control.erases, 0);
    EXPECT_TRUE(other->IsDeleted());
  }
}

TEST_F(FigureServices, ErasingAFreeFigureLeavesTheCallersReferenceAlone) {
  const int before = ShapeFigure::live;
  {
    auto free = KxMakeObject<ShapeFigure>();
    free->SetDocument(&document);
    free->Erase();
    // Still alive and usable through the caller's own reference.
    EXPECT_EQ(ShapeFigure::live, before + 1);
    // A figure in no list has nowhere to be marked as erased, so the flag stays false although the
    // document is still marked modified.
    EXPECT_FALSE(free->IsDeleted());
    EXPECT_EQ(free->GetLayerName(), CString(u"0"));
    EXPECT_TRUE(document.modified);
  }
  // The caller's release is the one that frees it.
  EXPECT_EQ(ShapeFigure::live, before);
}

TEST_F(FigureServices, ClientsDeletedTrueErasesAndFalseRevivesQuietly) {
  figure->PutDeleted(true);
  EXPECT_TRUE(figure->IsDeleted());
  EXPECT_EQ(control.erases, 1);
  // Clears the record and, below, the flag left by the erase, so the later checks show that
  // reviving adds neither.
  undo->ReleaseObjects();
  document.modified = false;
  figure->PutDeleted(false);
  EXPECT_FALSE(figure->IsDeleted());
  EXPECT_EQ(list->GetCount(), 1);
  // Still the one event from the erase; reviving fires none.
  EXPECT_EQ(control.erases, 1);
  EXPECT_EQ(undo->GetRecordCount(), 0u);
  EXPECT_FALSE(document.modified);

  // A free figure keeps the client's reference either way.
  auto free = KxMakeObject<ShapeFigure>();
  free->SetDocument(&document);
  free->PutDeleted(true);
  EXPECT_FALSE(free->IsDeleted());
  EXPECT_EQ(free->GetType(), CString(u"KXTEST"));
}

// ---- visibility and locks ----

TEST_F(FigureServices, VisibilityNeedsAControlALiveLayerAndAShownFigure) {
  document.layers["walls"] = CKxLayer{};
  struct Case {
    const char* name;
    const char16_t* layer;
    WORD layerFlags;
    WORD state;
    bool control;
    bool visible;
  };
  const Case cases[] = {
      {"plain", u"walls", 0, kKxHighLightNormal, true, true},
      {"dotted", u"walls", 0, kKxHighLightDotted, true, true},
      {"invisible state", u"walls", 0, kKxHighLightInvisible, true, false},
      {"frozen layer", u"walls", kKxLayerFrozen, kKxHighLightNormal, true, false},
      {"locked layer", u"walls", kKxLayerLocked, kKxHighLightNormal, true, true},
      {"no control", u"walls", 0, kKxHighLightNormal, false, false},
      {"unknown layer uses layer 0", u"nowhere", 0, kKxHighLightNormal, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The layer table lives through the whole loop, so each row has to write the flags again or it
    // would inherit those of the row before.
    document.layers["walls"].flags = c.layerFlags;
    document.layers["0"].flags = 0;
    document.control = c.control ? &control : nullptr;
    figure->SetLayerNameText(c.layer);
    figure->SetHighLightState(c.state);
    figure->Update();
    EXPECT_EQ(figure->IsVisible(), c.visible);
    // Locking is separate from hiding: the locked-layer row expects both locked and visible. The
    // row without a control shows that the lock is read from the layer alone.
    EXPECT_EQ(figure->IsLayerLocked(), (c.layerFlags & kKxLayerLocked) != 0);
  }
  // A figure on a missing layer follows layer "0".
  document.control = &control;
  // The fallback must bring both properties of layer "0": frozen hides the figure and locked locks
  // it.
  document.layers["0"].flags = kKxLayerFrozen | kKxLayerLocked;
  figure->SetLayerNameText(u"nowhere");
  figure->Update();
  EXPECT_FALSE(figure->IsVisible());
  EXPECT_TRUE(figure->IsLayerLocked());
}

TEST_F(FigureServices, AnErasedFigureIsNotVisible) {
  figure->Erase();
  EXPECT_FALSE(figure->IsVisible());
}

TEST_F(FigureServices, InViewComparesTheBoxWithTheActiveView) {
  C_extents::AddXYZ(figure->box, 0, 0, 0);
  C_extents::AddXYZ(figure->box, 10, 10, 0);
  C_extents::AddXYZ(document.viewBox, 5, 5, 0);
  C_extents::AddXYZ(document.viewBox, 50, 50, 0);
  // The box covers 0 to 10 and the view 5 to 50, so a partial overlap is enough.
  EXPECT_TRUE(figure->IsInView(TRUE));
  figure->box = C_extents{};
  C_extents::AddXYZ(figure->box, 60, 60, 0);
  figure->Update();
  EXPECT_FALSE(figure->IsInView(TRUE));
  // With FALSE, the box at 60 that just failed against the view is accepted, but the missing
  // control below still makes the answer false.
  EXPECT_TRUE(figure->IsInView(FALSE));
  document.control = nullptr;
  EXPECT_FALSE(figure->IsInView(FALSE));
}

// ---- transforms ----

TEST_F(FigureServices, ScaleImplScalesAboutTheBaseAlongTurnedAxes) {
  // Thirty degrees in radians.
  constexpr double kAngle = 30.0 * 0.017453292519943;
  figure->ScaleImpl(1.0, 1.0, 0.0, 2.0, 0.5, 1.0, 0.0);
  ASSERT_EQ(figure->matrices.size(), 1u);
  const KxPoint3d p = Apply(figure->matrices[0], 3.0, 5.0);
  EXPECT_NEAR(p.x, 5.0, 1e-12);  // 1 + 2 * 2
  EXPECT_NEAR(p.y, 3.0, 1e-12);  // 1 + 4 * 0.5
  // The matrix turns by the angle before it scales and back after, so the
  // axes it scales along lie at minus the angle.
  figure->ScaleImpl(0.0, 0.0, 0.0, 2.0, 0.5, 1.0, kAngle);
  // (cos, -sin) is the unit vector at minus 30 degrees, the first scaled axis, so it comes back
  // doubled. The (sin, cos) below is at right angles to it and comes back halved.
  const KxPoint3d q = Apply(figure->matrices[1], std::cos(kAngle), -std::sin(kAngle));
  EXPECT_NEAR(q.x, 2.0 * std::cos(kAngle), 1e-9);
  EXPECT_NEAR(q.y, -2.0 * std::sin(kAngle), 1e-9);
  const KxPoint3d r = Apply(figure->matrices[1], std::sin(kAngle), std::cos(kAngle));
  EXPECT_NEAR(r.x, 0.5 * std::sin(kAngle), 1e-9);
  EXPECT_NEAR(r.y, 0.5 * std::cos(kAngle), 1e-9);
  // A zero factor changes nothing.
  figure->ScaleImpl(0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 0.0);
  figure->ScaleImpl(0.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0);
  // Still the two matrices from above: a zero x or y factor ends the call before Transformby.
  EXPECT_EQ(figure->matrices.size(), 2u);
}

TEST_F(FigureServices, RotateAndMoveBuildTheirMatrices) {
  // A quarter turn about (1, 1): the point (2, 1) lies one unit to the right of the base and ends
  // one unit above it, at (1, 2).
  figure->Rotate(ClientPoint(1.0, 1.0, 0.0).get(), 1.5707963267949);
  figure->Move(ClientPoint(0.0, 0.0, 0.0).get(), ClientPoint(2.0, 3.0, 4.0).get());
  ASSERT_EQ(figure->matrices.size(), 2u);
  const KxPoint3d turned = Apply(figure->matrices[0], 2.0, 1.0);
  EXPECT_NEAR(turned.x, 1.0, 1e-9);
  EXPECT_NEAR(turned.y, 2.0, 1e-9);
  // The move is the difference of the two points, (2, 3, 4), so (1, 1, 0) goes to (3, 4, 4).
  const KxPoint3d moved = Apply(figure->matrices[1], 1.0, 1.0);
  EXPECT_EQ(moved.x, 3.0);
  EXPECT_EQ(moved.y, 4.0);
  EXPECT_EQ(moved.z, 4.0);
  // One undo record for each client call.
  EXPECT_EQ(undo->GetRecordCount(), 2u);
}

TEST_F(FigureServices, ClientTransformsRecordAndMarkOnlyForPointsThatConverted) {
  struct Case {
    const char* name;
    std::function<void(CKxFigure&)> call;
    size_t records;
    bool modified;
    size_t matrices;
  };
  const CVariant point = ClientPoint(1.0, 2.0, 3.0);
  // Reads like a point but is a string, and a string is not converted.
  const CVariant text(u"1,2,3");
  // The odd rows pin down the order of steps. Scaling by 0 records and marks although no matrix
  // follows, so the zero test comes after the undo record. An extrusion from a text marks the
  // document but records nothing.
  const Case cases[] = {
      {"move from a text", [&](CKxFigure& f) { f.Move(text.get(), point.get()); }, 0, false, 0},
      {"move to nothing", [&](CKxFigure& f) { f.Move(point.get(), CVariant().get()); }, 0, false, 0},
      {"rotate about a text", [&](CKxFigure& f) { f.Rotate(text.get(), 1.0); }, 0, false, 0},
      {"scale about a text", [&](CKxFigure& f) { f.Scale(text.get(), 2.0); }, 0, false, 0},
      {"scale by 0", [&](CKxFigure& f) { f.Scale(point.get(), 0.0); }, 1, true, 0},
      {"scale by 2", [&](CKxFigure& f) { f.Scale(point.get(), 2.0); }, 1, true, 1},
      {"extrusion from a text", [&](CKxFigure& f) { f.SetExtrusionVector(text.get()); }, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected counts are absolute, so each row starts with no records, a clear flag and no
    // matrices.
    undo->ReleaseObjects();
    document.modified = false;
    figure->matrices.clear();
    c.call(*figure);
    EXPECT_EQ(undo->GetRecordCount(), c.records);
    EXPECT_EQ(document.modified, c.modified);
    EXPECT_EQ(figure->matrices.size(), c.matrices);
  }
}

TEST_F(FigureServices, TheExtrusionIsStoredNormalised) {
  // The length of (0, 3, 4) is 5, so it is stored as (0, 0.6, 0.8).
  figure->SetExtrusionVector(ClientPoint(0.0, 3.0, 4.0).get());
  EXPECT_NEAR(figure->GetExtrusion().y, 0.6, 1e-12);
  EXPECT_NEAR(figure->GetExtrusion().z, 0.8, 1e-12);
  EXPECT_EQ(undo->GetRecordCount(), 1u);
  VARIANT out;
  VariantInit(&out);
  figure->GetExtrusionVector(out);
  KxPoint3d back;
  // Stops the test if the variant holds no point, because the check on z would then mean nothing.
  ASSERT_TRUE(VariantToPoint(out, back));
  EXPECT_NEAR(back.z, 0.8, 1e-12);
  VariantClear(&out);
}

TEST_F(FigureServices, TheBoundingBoxListsXAndYBeforeZ) {
  C_extents::AddXYZ(figure->box, 1, 2, 3);
  C_extents::AddXYZ(figure->box, 4, 5, 6);
  VARIANT out;
  VariantInit(&out);
  figure->GetBoundingBox(out);
  double box[6] = {};
  ASSERT_TRUE(VariantToDoubles(out, 6, box));
  // Corners (1, 2, 3) and (4, 5, 6) come out as min x, min y, max x, max y, then min z, max z. A
  // reader that expects two whole corners would mix up y and z.
  EXPECT_EQ(std::vector<double>(box, box + 6), (std::vector<double>{1, 2, 4, 5, 3, 6}));
  VariantClear(&out);
}

TEST_F(FigureServices, CopyTransformedGivesEachListItsOwnReference) {
  // The source is hidden, yet the copy is expected to be shown.
  figure->SetHighLightState(kKxHighLightInvisible);
  auto second = KxMakeObject<CKxObList>();
  KxMatrix m;
  KxMatrix::Translation(1.0, 0.0, 0.0, m);
  // Counts the source figure but not the copy, which is why the figure drops to one below this
  // once both are gone.
  const int before = ShapeFigure::live;
  EXPECT_TRUE(figure->CopyTransformed(TRUE, m, list.get(), second.get()));
  ASSERT_EQ(ShapeFigure::live, before + 1);
  auto* copy = static_cast<ShapeFigure*>(second->GetHead());
  ASSERT_NE(copy, nullptr);
  // The same object sits in both lists, so each needs a reference of its own.
  EXPECT_EQ(list->GetTail(), copy);
  EXPECT_EQ(copy->GetHighLight(), kKxHighLightNormal);
  ASSERT_EQ(copy->matrices.size(), 1u);
  // Both lists let go of it without freeing it twice.
  second.reset();
  // The second list has dropped its reference, and the copy lives on through the first.
  EXPECT_EQ(ShapeFigure::live, before + 1);
  list->ReleaseAll();
  // ReleaseAll frees the copy and the original, two fewer than a moment ago.
  EXPECT_EQ(ShapeFigure::live, before - 1);
  // The list freed the figure, so the fixture's pointer must not be used again.
  figure = nullptr;
}

TEST_F(FigureServices, CopyReturnsTheClonesOnlyReference) {
  IDispatch* copy = figure->Copy();
  ASSERT_NE(copy, nullptr);
  // Taken after the copy was made, so it includes the clone. One Release then frees it, which
  // shows that Copy keeps no reference behind.
  const int before = ShapeFigure::live;
  copy->Release();
  EXPECT_EQ(ShapeFigure::live, before - 1);
}

TEST_F(FigureServices, TheIdStaysTheSameForTheFiguresLife) {
  const LONG id = figure->GetID();
  figure->SetPenWidth(2.0);
  figure->Update();
  EXPECT_EQ(figure->GetID(), id);
  // The id also leads back to the same object, which would fail if it changed when properties are
  // set or the figure is updated.
  EXPECT_EQ(CKxObject::FromID(id), figure);
}

// ---- repaint and grips ----

TEST_F(FigureServices, RedrawExtentsInvalidatesTheBoxGrownByTheMargin) {
  C_extents::AddXYZ(figure->box, 10, 10, 0);
  C_extents::AddXYZ(figure->box, 20, 30, 0);
  figure->RedrawExtents(3);
  ASSERT_EQ(view.invalidated.size(), 1u);
  // One unit a pixel, the view centre at the middle of 200 x 100 pixels.
  const KxPixelRect& rect = view.invalidated[0];
  // Left is 100 + 10 - 3 and right 100 + 20 + 3. Pixel y runs downward, so the top comes from the
  // larger y, 50 - 30 - 3 = 17, and the bottom from the smaller, 50 - 10 + 3 = 43.
  EXPECT_EQ(rect.left, 107);
  EXPECT_EQ(rect.top, 17);
  EXPECT_EQ(rect.right, 123);
  EXPECT_EQ(rect.bottom, 43);
  EXPECT_EQ(control.partialRedraws, 1);
}

TEST_F(FigureServices, RepaintIsOffUnderTheNoRepaintBitOrWithoutAView) {
  C_extents::AddXYZ(figure->box, 10, 10, 0);
  // Grips are switched on and present, so only the bit or the missing view can be what stops the
  // repaint.
  figure->SetGripsShown(true);
  figure->grips = {CKxDoublePoint(1, 1, 0)};
  control.validates = kKxActionNoRepaint;
  figure->RedrawExtents(0);
  figure->RedrawGrips();
  // The bit is cleared before the view is taken away, so each condition is tried alone.
  control.validates = 0;
  control.view = nullptr;
  figure->RedrawExtents(0);
  figure->RedrawGrips();
  EXPECT_TRUE(view.invalidated.empty());
}

TEST_F(FigureServices, RedrawGripsInvalidatesASquareAroundEachGrip) {
  figure->grips = {CKxDoublePoint(0, 0, 0), CKxDoublePoint(10, -10, 0)};
  figure->RedrawGrips();
  EXPECT_TRUE(view.invalidated.empty());  // grips not shown
  figure->SetGripsShown(true);
  figure->RedrawGrips();
  ASSERT_EQ(view.invalidated.size(), 2u);
  // Half size 2 + 6 / 2 = 5 around (100, 50) and (110, 60).
  EXPECT_EQ(view.invalidated[0].left, 95);
  EXPECT_EQ(view.invalidated[0].bottom, 55);
  EXPECT_EQ(view.invalidated[1].left, 105);
  EXPECT_EQ(view.invalidated[1].top, 55);
}

TEST_F(FigureServices, DrawGripsOutlinesEachVisibleGrip) {
  figure->grips = {CKxDoublePoint(0, 0, 0)};
  figure->SetGripsShown(true);
  // With no render given, the strokes land on the fixture's render, which is reached through the
  // active view.
  figure->DrawGrips(nullptr, nullptr);
  EXPECT_EQ(render.pens, 1);
  // Three pixels each way around (100, 50), closed by returning to the first corner. The repaint
  // square reaches 5, two more on each side, so it covers the outline.
  EXPECT_EQ(render.canvas.calls, (std::vector<std::string>{"M97,47", "L103,47", "L103,53", "L97,53", "L97,47"}));

  render.canvas.calls.clear();
  render.picking = true;
  figure->DrawGrips(&render, nullptr);
  EXPECT_TRUE(render.canvas.calls.empty());

  render.picking = false;
  control.hostDrawsGrips = true;
  figure->DrawGrips(&render, nullptr);
  EXPECT_TRUE(render.canvas.calls.empty());
}

TEST(FigureWorldToDevice, ClampsOnlyWhenAsked) {
  const KxPixelRect client{10, 20, 210, 120};
  KxPixelPoint pixel;
  CKxFigure::WorldToDevice({5.0, 5.0, 0.0}, pixel, {0.0, 0.0, 0.0}, 1.0, client, true);
  // The centre of the client rectangle is (110, 70), so (5, 5) lands at 110 + 5 and 70 - 5.
  EXPECT_EQ(pixel.x, 115);
  EXPECT_EQ(pixel.y, 65);
  CKxFigure::WorldToDevice({1e9, -1e9, 0.0}, pixel, {0.0, 0.0, 0.0}, 1.0, client, true);
  // A large negative y becomes a large positive pixel y, so both coordinates meet the same upper
  // limit.
  EXPECT_EQ(pixel.x, 16000);
  EXPECT_EQ(pixel.y, 16000);
  CKxFigure::WorldToDevice({1e9, 0.0, 0.0}, pixel, {0.0, 0.0, 0.0}, 1.0, client, false);
  EXPECT_EQ(pixel.x, 1000000110);
  // Far beyond the pixel range: the edge of it, not an overflow.
  CKxFigure::WorldToDevice({1e300, 0.0, 0.0}, pixel, {0.0, 0.0, 0.0}, 1e-8, client, false);
  // Converting a double outside the range of LONG is undefined in C++, so the value has to be
  // limited before the cast even when clamping was not asked for.
  EXPECT_EQ(pixel.x, std::numeric_limits<LONG>::max());
}

// ---- draw events ----

TEST_F(FigureServices, DrawEventsFireOnlyWhileDrawing) {
  EXPECT_FALSE(figure->FireDrawEntity(&render));
  figure->FireDrawAfterEntity(&render);
  EXPECT_EQ(control.draws, 1);
  EXPECT_EQ(control.drawsAfter, 1);

  control.cancelDraw = 1;
  // TRUE reports that the host cancelled the drawing.
  EXPECT_TRUE(figure->FireDrawEntity(&render));

  // The host would still cancel, so a FALSE from here on means that the event was not fired, not
  // that the host agreed.
  render.mode = 1;
  EXPECT_FALSE(figure->FireDrawEntity(&render));
  render.mode = 2;
  control.drawSwitch16 = 1;
  EXPECT_FALSE(figure->FireDrawEntity(&render));
  control.drawSwitch16 = 0;
  EXPECT_FALSE(figure->FireDrawEntity(nullptr));
  // Only the first call and the cancelled one reached the host; the wrong mode, the switch and the
  // null render each stopped theirs.
  EXPECT_EQ(control.draws, 2);
  EXPECT_EQ(control.locks, 0);
}

}  // namespace
