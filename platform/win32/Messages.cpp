/*
 * Keeps one queue per thread: PostMessageW appends at the back, and PeekMessageW finds the oldest
 * match, even behind messages that do not match.
 */
#include "platform/win32/Messages.h"

#include <algorithm>
#include <deque>

namespace {

std::deque<MSG>& ThreadQueue() {
  thread_local std::deque<MSG> queue;
  return queue;
}

}  // namespace

BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT remove) {
  std::deque<MSG>& queue = ThreadQueue();
  // Only two zeros lift the filter: first 0x0200 with last 0 matches nothing.
  const bool anyNumber = first == 0 && last == 0;
  const auto found = std::find_if(queue.begin(), queue.end(), [&](const MSG& waiting) {
    return (window == nullptr || waiting.hwnd == window) &&
           (anyNumber || (waiting.message >= first && waiting.message <= last));
  });
  if (found == queue.end()) return 0;
  // Copied before erase, which invalidates found.
  if (message) *message = *found;
  if ((remove & PM_REMOVE) != 0) queue.erase(found);
  return 1;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ThreadQueue().push_back(MSG{window, message, wParam, lParam, 0});
  return 1;
}
