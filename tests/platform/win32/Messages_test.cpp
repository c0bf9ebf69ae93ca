/*
 * Checks the posted-message queue through PostMessageW and PeekMessageW: order, removal, filters
 * and separation between threads. The queue belongs to the calling thread and outlives a test, so
 * tests empty it with Drain before they post anything.
 */
#include "platform/win32/Messages.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Empties the calling thread's queue.
void Drain() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
}

TEST(MessageQueue, MessagesLeaveInOrderAndOnlyWhenRemoved) {
  Drain();
  MSG message;
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  // The handle is an arbitrary number that is only carried along and compared.
  auto* window = reinterpret_cast<HWND>(0x10);
  PostMessageW(window, WM_TIMER, 10, 0);
  PostMessageW(window, WM_KEYDOWN, 'A', 7);
  // PM_NOREMOVE leaves the message queued, so the next peek must return the same WM_TIMER.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(message.message, WM_TIMER);
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_TIMER);
  EXPECT_EQ(message.wParam, 10u);
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.hwnd, window);
  EXPECT_EQ(message.message, WM_KEYDOWN);
  EXPECT_EQ(message.wParam, static_cast<WPARAM>('A'));
  EXPECT_EQ(message.lParam, 7);
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST(MessageQueue, WindowAndRangeFiltersPickTheFirstMatch) {
  Drain();
  auto* a = reinterpret_cast<HWND>(0x10);
  auto* b = reinterpret_cast<HWND>(0x20);
  PostMessageW(a, WM_MOUSEMOVE, 1, 0);
  PostMessageW(b, WM_TIMER, 2, 0);
  PostMessageW(a, WM_KEYDOWN, 3, 0);
  MSG message;
  // The window filter passes over the older message posted to a.
  ASSERT_TRUE(PeekMessageW(&message, b, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.wParam, 2u);
  // The range includes both ends. WM_MOUSEMOVE lies outside it, so message 3 is taken although
  // message 1 is older and stays queued.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_KEYDOWN, WM_CHAR, PM_REMOVE));
  EXPECT_EQ(message.wParam, 3u);
  EXPECT_FALSE(PeekMessageW(&message, b, 0, 0, PM_REMOVE));
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.wParam, 1u);
}

TEST(MessageQueue, EachThreadHasItsOwnQueue) {
  Drain();
  PostMessageW(nullptr, WM_KEYDOWN, 1, 0);
  // Starts as true, so the check passes only if the other thread really stored a false.
  BOOL seenElsewhere = 1;
  std::thread([&] {
    MSG message;
    seenElsewhere = PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
  }).join();
  EXPECT_FALSE(seenElsewhere);
  MSG message;
  EXPECT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

}  // namespace
