// The progress road: percent rule, event, export callback, status bar and the
// converter callback.

#include "control/progress/ControlProgress.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "control/progress/ExportProgress.h"
#include "control/progress/ProgressPercent.h"

namespace {

// Events of a control: frozen ones fire nothing; a live one records and
// answers with the cancel it was given.
class RecordingEvents : public KxProgressEvents {
 public:
  // A frozen control returns before touching cancel, so the caller's starting value stands and
  // must mean no cancel.
  void FireProgressBarPercent(SHORT percent, SHORT& cancel) override {
    if (frozen) return;
    fired.push_back(percent);
    cancel = answer;
  }
  bool frozen = false;
  SHORT answer = 0;
  std::vector<SHORT> fired;
};

// The pane records each fraction even while it says it is hidden. The decision not to draw thus
// has to be made by the road, which is what the tests check.
class RecordingPane : public KxProgressPane {
 public:
  bool IsPaneVisible() const override { return visible; }
  void ShowProgress(double fraction) override { shown.push_back(fraction); }
  bool visible = true;
  std::vector<double> shown;
};

// The export callback is a plain function pointer with no room for context, so its record has to
// be a global. It outlives each test, and the fixture empties it on construction.
std::vector<WORD> g_callbackPercents;
void RecordPercent(WORD percent) { g_callbackPercents.push_back(percent); }

class ControlProgressTest : public testing::Test {
 protected:
  ControlProgressTest() {
    g_callbackPercents.clear();
    road.SetEvents(&events);
    road.SetPane(&pane);
    road.SetEnableProgress(1);
  }

  // The road is given plain pointers to events and pane. Declared before it, they are destroyed
  // after it and stay valid for its whole life.
  RecordingEvents events;
  RecordingPane pane;
  KxControlProgress road;
};

// An empty percent means the fraction is refused, which differs from a percent of 0.
struct PercentCase {
  double fraction;
  std::optional<WORD> percent;
};

// The range is judged after truncation: 0.379 gives 37.9 and so 37, and 1.005 still passes as 100,
// while 1.01 gives 101 and is refused. Infinities and NaN are refused as well, so nothing out of
// range reaches a WORD.
TEST(ProgressPercent, TruncatesTowardZeroAndRefusesWhatIsNoPercent) {
  const PercentCase cases[] = {
      {0.0, 0},
      {0.379, 37},
      {0.999, 99},
      {1.0, 100},
      {1.005, 100},  // 100.5 truncates to 100
      {-0.004, 0},   // -0.4 truncates to 0
      {1.01, std::nullopt},
      {-0.01, std::nullopt},
      {655.37, std::nullopt},  // 65537 must not wrap to 1
      {1e300, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {-std::numeric_limits<double>::infinity(), std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const PercentCase& c : cases) EXPECT_EQ(c.percent, KxProgressPercent(c.fraction)) << c.fraction;
}

TEST_F(ControlProgressTest, AStepFiresTheEventCallsTheCallbackAndMovesThePane) {
  KxExportProgressScope scope(&RecordPercent);
  road.SetProgress(0.25);
  EXPECT_EQ(std::vector<SHORT>{25}, events.fired);
  EXPECT_EQ(std::vector<WORD>{25}, g_callbackPercents);
  EXPECT_EQ(std::vector<double>{0.25}, pane.shown);
}

TEST_F(ControlProgressTest, FrozenEventsStillLetTheExportCallbackSeeTheStep) {
  events.frozen = true;
  KxExportProgressScope scope(&RecordPercent);
  road.SetProgress(0.5);
  EXPECT_TRUE(events.fired.empty());
  EXPECT_EQ(std::vector<WORD>{50}, g_callbackPercents);
}

// 1.2 would be 120 percent, which is refused, so event and callback are skipped. With no event
// there is no cancel either, and the pane receives 1.2 without clamping.
TEST_F(ControlProgressTest, AFractionAboveOneSkipsEventAndCallbackButMovesThePane) {
  KxExportProgressScope scope(&RecordPercent);
  road.SetProgress(1.2);
  EXPECT_TRUE(events.fired.empty());
  EXPECT_TRUE(g_callbackPercents.empty());
  EXPECT_EQ(std::vector<double>{1.2}, pane.shown);
}

// The answer is asked anew at each step: 0.3 is cancelled and leaves the pane alone, 0.4 is not
// and moves it.
TEST_F(ControlProgressTest, AHostCancelKeepsThePaneStillForThatStepOnly) {
  KxExportProgressScope scope(&RecordPercent);
  events.answer = 1;
  road.SetProgress(0.3);
  events.answer = 0;
  road.SetProgress(0.4);
  EXPECT_EQ((std::vector<SHORT>{30, 40}), events.fired);
  EXPECT_EQ((std::vector<WORD>{30, 40}), g_callbackPercents);  // cancel does not stop the callback
  EXPECT_EQ(std::vector<double>{0.4}, pane.shown);
}

struct PaneCase {
  DWORD enable;
  bool visible;
  bool hasPane;
  bool moves;
};

// Three conditions must hold together: a non-zero enable value (7 works as well as 1), a pane that
// is set, and a pane that reports itself visible.
TEST_F(ControlProgressTest, ThePaneMovesOnlyWhenProgressIsEnabledAndThePaneIsShown) {
  const PaneCase cases[] = {
      {1, true, true, true},   {7, true, true, true},   {0, true, true, false},
      {1, false, true, false}, {1, true, false, false},
  };
  for (const PaneCase& c : cases) {
    // One pane serves all cases, so its record is emptied first; otherwise a move from an earlier
    // case would count for a later one.
    pane.shown.clear();
    pane.visible = c.visible;
    road.SetEnableProgress(c.enable);
    road.SetPane(c.hasPane ? &pane : nullptr);
    road.SetProgress(0.6);
    EXPECT_EQ(c.moves, !pane.shown.empty()) << c.enable << c.visible << c.hasPane;
  }
}

TEST_F(ControlProgressTest, WithoutEventHookNothingIsFiredAndTheRestGoesOn) {
  road.SetEvents(nullptr);
  KxExportProgressScope scope(&RecordPercent);
  road.SetProgress(0.7);
  EXPECT_EQ(std::vector<WORD>{70}, g_callbackPercents);
  EXPECT_EQ(std::vector<double>{0.7}, pane.shown);
}

// This entry bypasses callback and pane even though both are set. 0.42 fires 42, and 1.5 would be
// 150, so it fires nothing.
TEST_F(ControlProgressTest, SetProgressBarPercentFiresOnlyTheEvent) {
  KxExportProgressScope scope(&RecordPercent);
  events.answer = 1;
  road.SetProgressBarPercent(0.42);
  road.SetProgressBarPercent(1.5);
  EXPECT_EQ(std::vector<SHORT>{42}, events.fired);
  EXPECT_TRUE(g_callbackPercents.empty());
  EXPECT_TRUE(pane.shown.empty());
}

// The scope restores the former callback in its destructor, so unwinding from the throw puts null
// back before the check after the catch.
TEST(ExportProgressScope, PutsTheCallbackBackAlsoWhenTheExportThrows) {
  EXPECT_EQ(nullptr, ExportProgressCallback());
  try {
    KxExportProgressScope scope(&RecordPercent);
    EXPECT_EQ(&RecordPercent, ExportProgressCallback());
    throw std::runtime_error("export failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(nullptr, ExportProgressCallback());
}

TEST_F(ControlProgressTest, FileProgressCallbackReachesTheCallbackControlAsAFraction) {
  FileProgressCallback(10);  // no CallbackControl: nothing
  EXPECT_TRUE(pane.shown.empty());
  // From here the percent is divided by 100 and takes the road's normal path: 80 becomes 0.8 for
  // the pane and 80 again for the event.
  SetCallbackControl(&road);
  FileProgressCallback(80);
  EXPECT_EQ(std::vector<SHORT>{80}, events.fired);
  EXPECT_EQ(std::vector<double>{0.8}, pane.shown);
  SetCallbackControl(nullptr);
}

// A road being destroyed clears the callback control only if it is the one named. Without that, a
// late FileProgressCallback would call into a dead object.
TEST(CallbackControl, ARoadThatGoesIsNoLongerNamed) {
  {
    KxControlProgress road;
    SetCallbackControl(&road);
    EXPECT_EQ(&road, CallbackControl());
  }
  EXPECT_EQ(nullptr, CallbackControl());
  FileProgressCallback(50);  // must not reach the destroyed road
  KxControlProgress kept;
  SetCallbackControl(&kept);
  { KxControlProgress other; }
  EXPECT_EQ(&kept, CallbackControl());  // another road going leaves it named
  SetCallbackControl(nullptr);
}

}  // namespace
