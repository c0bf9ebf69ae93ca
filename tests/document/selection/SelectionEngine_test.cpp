// The selection modes over a small drawing without a view (figures tested in
// model coordinates) and with one (the view's pick tests decide what the
// boxes leave open).

#include <gtest/gtest.h>

#include <vector>

#include "core/variant/PointVariants.h"
#include "document/layers/Layer.h"
#include "document/selection/SelectionView.h"
#include "platform/com/SafeArray.h"
#include "tests/document/selection/SelectionTestDrawing.h"

namespace quarn::test {
namespace {

// Builds a point the way a client passes it, as an array of three doubles.
CVariant Point(double x, double y, double z = 0) {
  CVariant out;
  const double xyz[3] = {x, y, z};
  DoublesToVariant(*out.ptr(), xyz, 3, VT_R8);
  return out;
}

CVariant Text(const char16_t* text) { return CVariant(std::u16string_view(text)); }

// A fence of points as one flat array of x, y, z triples.
CVariant Fence(std::initializer_list<KxPoint3d> points) {
  std::vector<double> values;
  // Each point adds three values, so two vertices give six doubles and the receiver has to split
  // them by threes.
  for (const KxPoint3d& p : points) values.insert(values.end(), {p.x, p.y, p.z});
  CVariant out;
  DoublesToVariant(*out.ptr(), values.data(), values.size(), VT_R8);
  return out;
}

using SelectionModes = SelectionDrawing;

TEST_F(SelectionModes, AllTakesTheEligibleFiguresOfTheActiveEntitiesOnce) {
  CKxSelectionSet& set = Set();
  EXPECT_EQ(S_OK, set.Select(Text(u"all").get(), CVariant().get(), CVariant().get()));
  // L3 is missing because it belongs to the layout Sheet, while model space is active.
  EXPECT_EQ("L1 L2 P1", Labels(set));
  // The second run finds all three figures in the set already and must not add them twice. It also
  // shows that the mode's case doesn't matter.
  set.Select(Text(u"ALL").get(), CVariant().get(), CVariant().get());
  EXPECT_EQ("L1 L2 P1", Labels(set));
}

TEST_F(SelectionModes, LockedLayersAndInvisibleFiguresAreNeverSelected) {
  // Locking layer B takes out L2 and the highlight state takes out P1, so each of the two rules
  // removes one figure and L1 is left.
  document->GetLayers().FindName(CString(u"B"))->SetLock(true);
  p1->SetHighLightState(kKxHighLightInvisible);
  CKxSelectionSet& set = Set();
  set.Select(Text(u"ALL").get(), CVariant().get(), CVariant().get());
  EXPECT_EQ("L1", Labels(set));
}

TEST_F(SelectionModes, AModeThatIsNoStringIsAnErrorAndSelectsNothing) {
  CKxSelectionSet& set = Set();
  CVariant number;
  number.ptr()->vt = VT_I4;
  number.ptr()->lVal = 1;
  EXPECT_EQ(DISP_E_TYPEMISMATCH, set.Select(number.get(), CVariant().get(), CVariant().get()));
  // A string that names no mode is accepted and selects nothing; only a value that is not a string
  // is an error.
  EXPECT_EQ(S_OK, set.Select(Text(u"NOSUCH").get(), CVariant().get(), CVariant().get()));
  EXPECT_EQ(0u, set.GetCount());
}

TEST_F(SelectionModes, LastTakesTheFigureDrawnLast) {
  CKxSelectionSet& set = Set();
  set.Select(Text(u"last").get(), CVariant().get(), CVariant().get());
  EXPECT_EQ("P1", Labels(set));
}

// A row gives the mode and two opposite corners. Only x and y of the corners are passed on, and
// the name is used unchanged as the test name, so it must be a plain identifier.
struct WindowCase {
  const char* name;
  const char16_t* mode;
  KxPoint3d first;
  KxPoint3d other;
  const char* selected;
};

class Windows : public SelectionDrawing, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(Windows, SelectTheFiguresTheWindowHolds) {
  const WindowCase& c = GetParam();
  CKxSelectionSet& set = Set();
  set.Select(Text(c.mode).get(), Point(c.first.x, c.first.y).get(), Point(c.other.x, c.other.y).get());
  EXPECT_EQ(c.selected, Labels(set));
}

// W takes figures that lie wholly inside, edges included; C also takes those it cuts. The window
// from (-1,-1) to (5,1) cuts L1, so W gives nothing there. A window without width holds nothing
// for W, while C treats it as the segment between its corners: from (5,-1) to (5,2) it crosses L1
// but ends below L2.
INSTANTIATE_TEST_SUITE_P(Cases, Windows,
                         ::testing::Values(WindowCase{"WindowAroundL1", u"W", {-1, -1, 0}, {11, 1, 0}, "L1"},
                                           WindowCase{"WindowEdgesIncluded", u"w", {0, 0, 0}, {10, 5, 0}, "L1 L2"},
                                           WindowCase{"WindowCuttingL1", u"W", {-1, -1, 0}, {5, 1, 0}, ""},
                                           WindowCase{"CrossingCuttingBothLines", u"C", {5, -1, 0}, {6, 6, 0}, "L1 L2"},
                                           WindowCase{"CrossingAroundThePoint", u"c", {19, 19, 0}, {21, 21, 0}, "P1"},
                                           WindowCase{"CrossingMissingAll", u"C", {11, 11, 0}, {15, 15, 0}, ""},
                                           WindowCase{"FlatWindowSelectsNothing", u"W", {5, -1, 0}, {5, 6, 0}, ""},
                                           WindowCase{"FlatCrossingIsAFence", u"C", {5, -1, 0}, {5, 2, 0}, "L1"}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST_F(SelectionModes, AWindowWithoutPointsSelectsNothing) {
  CKxSelectionSet& set = Set();
  // The second corner is missing here, and in the next call the first one is text. "0,0" is not
  // parsed as a point, so neither window is formed.
  set.Select(Text(u"W").get(), Point(0, 0).get(), CVariant().get());
  set.Select(Text(u"C").get(), Text(u"0,0").get(), Point(1, 1).get());
  EXPECT_EQ(0u, set.GetCount());
}

TEST_F(SelectionModes, AFenceTakesWhatItsSegmentsCross) {
  CKxSelectionSet& set = Set();
  // The first segment, from (2,-1) to (2,1), crosses L1. The second, from (2,1) to (8,6), crosses
  // L2.
  set.Select(Text(u"F").get(), Fence({{2, -1, 0}, {2, 1, 0}, {8, 6, 0}}).get(), CVariant().get());
  EXPECT_EQ("L1 L2", Labels(set));

  CKxSelectionSet& single = Set(u"one vertex");
  // One vertex makes no segment, so there is nothing to cross.
  single.Select(Text(u"F").get(), Fence({{2, -1, 0}}).get(), CVariant().get());
  EXPECT_EQ(0u, single.GetCount());
}

TEST_F(SelectionModes, NoElevCrossesInThePlaneWhateverTheElevation) {
  CKxSelectionSet& flat = Set(u"flat");
  // The fence runs at z = 5, above the figures. With NOELEV as the third argument z is left out,
  // and it crosses L1 in the plane; the same fence without it, below, misses L1 in space.
  flat.Select(Text(u"F").get(), Fence({{2, -1, 5}, {2, 1, 5}}).get(), Text(u"noelev").get());
  EXPECT_EQ("L1", Labels(flat));
  CKxSelectionSet& spatial = Set(u"spatial");
  spatial.Select(Text(u"F").get(), Fence({{2, -1, 5}, {2, 1, 5}}).get(), CVariant().get());
  EXPECT_EQ(0u, spatial.GetCount());
}

TEST_F(SelectionModes, PrevAddsThePreviousSelectionThenTheWindow) {
  KxDrawingTables::Of(*document).GetPreviousSelectionSet()->AddItem(p1, true);
  CKxSelectionSet& set = Set();
  set.Select(Text(u"PREV").get(), Point(-1, -1).get(), Point(11, 1).get());
  // P1 comes first because the previous selection is added before the window is tested, and the
  // window from (-1,-1) to (11,1) then adds L1.
  EXPECT_EQ("P1 L1", Labels(set));
  // The previous selection itself gains nothing from PREV.
  CKxSelectionSet& previous = *KxDrawingTables::Of(*document).GetPreviousSelectionSet();
  // Here the set is both source and target. P1 must stay a single member, and without points there
  // is no window to add more.
  previous.Select(Text(u"PREV").get(), CVariant().get(), CVariant().get());
  EXPECT_EQ("P1", Labels(previous));
}

TEST_F(SelectionModes, PickingAtAPointTakesTheFigureThere) {
  CKxSelectionSet& set = Set();
  // With false as the second argument the picked figure joins the set; with true, as further down,
  // it is taken out. Both return the figure that was hit, and null when there is none.
  EXPECT_EQ(l1, set.PickAtPoint(Point(5, 0).get(), false));
  EXPECT_EQ(p1, set.PickAtPoint(Point(20, 20).get(), false));
  EXPECT_EQ(nullptr, set.PickAtPoint(Point(50, 50).get(), false));
  EXPECT_EQ(nullptr, set.PickAtPoint(Text(u"5,0").get(), false));
  EXPECT_EQ("L1 P1", Labels(set));
  EXPECT_EQ(l1, set.PickAtPoint(Point(5, 0).get(), true));
  EXPECT_EQ("P1", Labels(set));
}

// A view whose pick tests answer what the test says and record the windows.
class TestSelectionView : public KxSelectionView {
 public:
  bool HitTestFigure(CKxFigure& figure, const KxPoint3d& centre, double width, double height) override {
    // The window is recorded for every figure tested, hit or not, so a test can check which centre
    // and size the engine worked out.
    windows.push_back({centre, width, height});
    return &figure == crossingHit;
  }
  // Answers for a different figure than the test above, so the tests can tell which of the two a
  // selection mode relied on.
  bool HitTestList(CKxFigure& figure, const KxPoint3d&, double, double) override { return &figure == windowHit; }
  double GetPickAperture() const override { return 0.5; }
  bool TrackRubberBand(const KxPoint3d&, KxPoint3d& picked) override {
    picked = bandEnd;
    return bandPicked;
  }
  // No picture is made. The number of figures and the size are kept instead, and a zero in drawn
  // shows that a request was turned down before it got here.
  IDispatch* DrawPicture(const std::vector<CKxFigure*>& figures, const C_extents&, UINT width, UINT height) override {
    drawn = figures.size();
    size = {width, height};
    return nullptr;
  }

  struct Window {
    KxPoint3d centre;
    double width;
    double height;
  };
  std::vector<Window> windows;
  // Null matches no figure, so until a test sets these two the view denies every hit.
  CKxFigure* crossingHit = nullptr;
  CKxFigure* windowHit = nullptr;
  KxPoint3d bandEnd;
  bool bandPicked = true;
  std::size_t drawn = 0;
  std::pair<UINT, UINT> size;
};

class ViewControl : public SelectionControl {
 public:
  KxSelectionView* GetSelectionView() override { return &view; }
  TestSelectionView view;
};

class ViewedSelection : public SelectionDrawing {
 protected:
  ViewedSelection() { document->SetControl(&viewControl); }
  // The control has to be detached here: viewControl is destroyed before the base fixture with its
  // document, which would otherwise be left pointing to a dead control.
  ~ViewedSelection() override { document->SetControl(nullptr); }
  TestSelectionView& View() { return viewControl.view; }
  ViewControl viewControl;
};

TEST_F(ViewedSelection, TheViewsPickTestsDecideWhatTheBoxesLeaveOpen) {
  View().crossingHit = l2;
  View().windowHit = p1;
  CKxSelectionSet& crossing = Set(u"crossing");
  crossing.Select(Text(u"C").get(), Point(-1, -1).get(), Point(5, 6).get());
  EXPECT_EQ("L2", Labels(crossing));  // L1 is cut too, but the view says no
  ASSERT_FALSE(View().windows.empty());
  // The corners (-1,-1) and (5,6) give a width of 5 + 1 = 6, a height of 6 + 1 = 7 and a centre x
  // of (-1 + 5) / 2 = 2.
  EXPECT_EQ(6.0, View().windows.front().width);
  EXPECT_EQ(7.0, View().windows.front().height);
  EXPECT_EQ(2.0, View().windows.front().centre.x);
  CKxSelectionSet& window = Set(u"window");
  window.Select(Text(u"W").get(), Point(-1, -1).get(), Point(11, 1).get());
  // L1 lies inside the window and is taken without the view's consent. P1 at (20,20) is far
  // outside and comes in only because the view says it is hit.
  EXPECT_EQ("L1 P1", Labels(window));
}

TEST_F(ViewedSelection, ARubberBandFromRightToLeftIsACrossing) {
  View().crossingHit = l2;
  CKxSelectionSet& set = Set();
  // The band runs from x = 11 back to x = -1, which makes it a crossing. L1 is inside the box; L2
  // lies above it and is taken on the view's word.
  View().bandEnd = {-1, -1, 0};
  EXPECT_EQ(1, set.PickByRubberBand(Point(11, 1).get(), 0));
  EXPECT_EQ("L1 L2", Labels(set));
  // With 1 as the last argument the same band takes the figures out again, which empties the set.
  EXPECT_EQ(1, set.PickByRubberBand(Point(11, 1).get(), 1));
  EXPECT_EQ("", Labels(set));
  View().bandPicked = false;
  // When the view reports that no second point was picked, the call returns 0 and the set stays
  // empty.
  EXPECT_EQ(0, set.PickByRubberBand(Point(11, 1).get(), 0));
  // From left to right only the boxes inside count.
  View().bandPicked = true;
  View().bandEnd = {11, 6, 0};
  // Both lines lie inside the box from (-1,-1) to (11,6), so they are taken without any hit from
  // the view.
  EXPECT_EQ(1, set.PickByRubberBand(Point(-1, -1).get(), 0));
  EXPECT_EQ("L1 L2", Labels(set));
}

TEST_F(ViewedSelection, APictureIsBoundedBeforeTheViewDrawsIt) {
  CKxSelectionSet& set = Set();
  set.AddItem(l1, true);
  EXPECT_EQ(nullptr, set.Picture(0, 10));
  EXPECT_EQ(nullptr, set.Picture(10, -1));
  EXPECT_EQ(nullptr, set.Picture(static_cast<LONG>(kKxMaxSelectionPictureSide) + 1, 10));
  // All three requests, with a zero, a negative and an oversized side, must be turned down before
  // the view is asked to draw.
  EXPECT_EQ(0u, View().drawn);
  set.Picture(150, 112);
  EXPECT_EQ(1u, View().drawn);
  EXPECT_EQ((std::pair<UINT, UINT>{152, 112}), View().size);  // rows of whole multiples of 4
}

}  // namespace
}  // namespace quarn::test
