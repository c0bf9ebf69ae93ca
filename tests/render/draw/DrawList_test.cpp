/*
 * Checks the list walk of KxDraw::DrawFigureList through its return value, the running count and
 * the state of the message queue. The fixture puts three lines into model space and draws them
 * through one render into a memory device. A test sets the pick mode, posted messages, limit or
 * clock first, then reads back what the walk left behind. The message queue outlives a single
 * test, so the fixture empties it both before and after each one.
 */
#include "render/draw/DrawList.h"

#include <gtest/gtest.h>

#include "core/util/TimeValues.h"
#include "entities/line/Line.h"
#include "platform/gdi/DcCalls.h"
#include "platform/win32/Messages.h"
#include "render/core/Render.h"
#include "tests/render/draw/DrawTestDrawing.h"

namespace {

using quarn::test::DrawTestDrawing;

void DrainQueue() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
}

// Counts by taking the messages off the queue and posting them back in the same order, so a test
// can go on to draw with the same messages waiting.
std::size_t QueueLength() {
  std::vector<MSG> waiting;
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) waiting.push_back(message);
  // Must wait until the loop above has emptied the queue: a message posted back inside it would be
  // peeked again without end.
  for (const MSG& m : waiting) PostMessageW(m.hwnd, m.message, m.wParam, m.lParam);
  return waiting.size();
}

// Wall clock in milliseconds, the unit of lastTick: 2 seconds and 250 millitm give 2250.0.
double Now() {
  KxTimeRecord record;
  KxGetTime(record);
  return static_cast<double>(record.time) * 1000.0 + record.millitm;
}

// Three lines along y = 0, 1, 2 from x = 0 to 10, all through the centre
// column of a 20 x 20 view.
class DrawList : public ::testing::Test, public DrawTestDrawing {
 protected:
  DrawList() {
    DrainQueue();
    for (int i = 0; i < 3; ++i) {
      Put(list(), new CKxLine({0, double(i), 0}, {10, double(i), 0}), u"RED", 0);
    }
    render.CreateMemoryDC(20, 20);
    // The view is 20 units high about (5, 1), so y runs from -9 to 11 and all three lines are in
    // view.
    EXPECT_TRUE(render.SetView(20, 20, 0, 0, 20.0, 5.0, 1.0, 0.0, nullptr));
  }
  ~DrawList() override { DrainQueue(); }

  CKxObList& list() { return document->GetModelEntities(); }
  // count goes in as well as out: the walk adds to what it holds, so a test sets it again before a
  // fresh draw. A limit of 0 sets no bound.
  int Draw(int* count, bool interruptible, double* lastTick = nullptr, HDC target = nullptr, int limit = 0) {
    return KxDraw::DrawFigureList(&render, &list(), count, nullptr, limit, false, interruptible, lastTick, target, 0);
  }
  // The window is 0.5 units high, y - 0.25 to y + 0.25. The lines lie 1 apart, so just the one at
  // y can be hit.
  void AimAtLine(LONG mode, double y) {
    render.renderMode = mode;
    ASSERT_TRUE(render.SetView(5, 5, 0, 0, 0.5, 5.0, y, 0.0, nullptr));
  }

  KxgeoRender render;
};

TEST_F(DrawList, DrawingModesReturnTheRunningCount) {
  int count = 5;
  EXPECT_EQ(Draw(&count, true), 8);
  EXPECT_EQ(count, 8);
  // A null list gives 0 and leaves count alone, while the empty list below gives the running
  // count, still 8.
  EXPECT_EQ(KxDraw::DrawFigureList(&render, nullptr, &count, nullptr, 0, false, false, nullptr, nullptr, 0), 0);
  CKxEntityList empty;
  EXPECT_EQ(KxDraw::DrawFigureList(&render, &empty, &count, nullptr, 0, false, false, nullptr, nullptr, 0), 8);
  // An erased member is skipped by the walk itself.
  static_cast<CKxFigure*>(list().GetHead())->Erase();
  // 8 from before plus the two lines left.
  EXPECT_EQ(Draw(&count, false), 10);
}

// The list asks once whether the control fires draw events: when it fires
// none, every figure is still drawn and counted, and the next list asks again.
TEST_F(DrawList, DrawEventsFollowWhetherTheControlFiresThemAtEachList) {
  KxObjectAs<CKxFigure>(list().GetHead())->SetLabelText(CString(u"line"));
  int count = 0;
  control.canFire = false;
  EXPECT_EQ(Draw(&count, false), 3);
  EXPECT_TRUE(control.events.empty());
  EXPECT_EQ(render.silentDrawDocument, nullptr);

  control.canFire = true;
  count = 0;
  EXPECT_EQ(Draw(&count, false), 3);
  // Two events for each of three figures, the "after" following its own "draw".
  EXPECT_EQ(control.events.size(), 6u);
  EXPECT_EQ(control.events.front(), "draw line");
  EXPECT_EQ(control.events[1], "after line");
}

TEST_F(DrawList, AReachedLimitGivesOneOrZeroNotTheCount) {
  int count = 3;
  // The count stands at the limit on entry, so nothing is drawn and the result is 1, not 3.
  EXPECT_EQ(Draw(&count, false, nullptr, nullptr, 3), 1);
  EXPECT_EQ(count, 3);
  count = 0;
  EXPECT_EQ(Draw(&count, false, nullptr, nullptr, 2), 2) << "drawing stops at the limit";
  EXPECT_EQ(count, 2);
}

TEST_F(DrawList, PickModeOneStopsAtTheFirstHitBeforeLookingAtTheQueue) {
  AimAtLine(1, 0.0);
  // A stale hit, which the empty list below must clear.
  render.pickHit = 1;
  CKxEntityList empty;
  int count = 0;
  EXPECT_EQ(KxDraw::DrawFigureList(&render, &empty, &count, nullptr, 0, false, true, nullptr, nullptr, 0), 0)
      << "the hit flag is cleared at top level";
  PostMessageW(nullptr, WM_KEYDOWN, 'A', 0);
  EXPECT_EQ(Draw(&count, true), 1);
  EXPECT_EQ(count, 1) << "the first line hits";
  EXPECT_EQ(QueueLength(), 1u);
  // A first figure that misses is followed by a look at the queue.
  AimAtLine(1, 1.0);
  count = 0;
  EXPECT_EQ(Draw(&count, true), 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(QueueLength(), 1u) << "posted back";
}

TEST_F(DrawList, SnapPickVisitsEveryFigureButStillGivesWayToInput) {
  // Each top-level figure clears the hit flag: the result is the last one's.
  AimAtLine(0, 2.0);
  int count = 0;
  EXPECT_EQ(Draw(&count, true), 1);
  EXPECT_EQ(count, 3);
  // The queue is looked at after every figure, the first included.
  PostMessageW(nullptr, WM_KEYDOWN, 'A', 0);
  count = 0;
  render.pickHit = 0;
  // The key stops the walk after the line at y = 0, which misses the window at y = 2. In pick mode
  // that gives 0, where an interrupted drawing gives -1.
  EXPECT_EQ(Draw(&count, true), 0) << "the result is still the hit flag";
  EXPECT_EQ(count, 1);
  EXPECT_EQ(QueueLength(), 1u);
}

TEST_F(DrawList, TimerMessagesAreConsumedAndNeverInterrupt) {
  // More timers than figures, so that the rest shows the rate: 5 - 3 = 2.
  for (int i = 0; i < 5; ++i) PostMessageW(nullptr, WM_TIMER, 10, 0);
  int count = 0;
  EXPECT_EQ(Draw(&count, true), 3);
  EXPECT_EQ(QueueLength(), 2u) << "one timer message is taken after each figure";
}

TEST_F(DrawList, AKeyPressEndsTheDrawAfterTheFigureBeingDrawnAndIsPostedBack) {
  auto* window = reinterpret_cast<HWND>(0x42);
  PostMessageW(window, WM_KEYDOWN, 'Q', 9);
  double lastTick = Now();
  int count = 0;
  EXPECT_EQ(Draw(&count, true, &lastTick), -1);
  EXPECT_EQ(count, 1);
  MSG message;
  // Also takes the key off the queue, so that the second half starts with one message and not two.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.hwnd, window);
  EXPECT_EQ(message.message, WM_KEYDOWN);
  EXPECT_EQ(message.wParam, static_cast<WPARAM>('Q'));
  EXPECT_EQ(message.lParam, 9);
  // Not interruptible: the key waits, the list is drawn whole.
  PostMessageW(window, WM_KEYDOWN, 'Q', 9);
  count = 0;
  EXPECT_EQ(Draw(&count, false), 3);
  EXPECT_EQ(QueueLength(), 1u);
}

TEST_F(DrawList, ALateFigureIsFollowedByAPartialCopyOnlyWithATarget) {
  const double long_ago = Now() - 1000.0;
  double lastTick = long_ago;
  int count = 0;
  EXPECT_EQ(Draw(&count, false, &lastTick), 3);
  EXPECT_EQ(lastTick, long_ago) << "timed, but nothing copied";

  HDC window = CreateCompatibleDC(nullptr);
  ASSERT_NE(window, nullptr);
  count = 0;
  EXPECT_EQ(Draw(&count, false, &lastTick, window), 3);
  // The tick moves from one second ago to about now, near long_ago + 1000. The bound of 900 leaves
  // room for the clock.
  EXPECT_GT(lastTick, long_ago + 900.0) << "copied after the first figure";
  DeleteDC(window);
}

}  // namespace
