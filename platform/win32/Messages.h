#pragma once

// The calling thread's message queue, as far as the drawing unit uses it: a
// long redraw looks for waiting input and posts it back when it gives way.
// Each thread has its own queue, as on the platform; nothing here is shared
// between threads. The module creates no windows, so a queue holds only what
// a host (or a test) posts to it.

#include "platform/win32/Types.h"

using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;

inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
};

// The first waiting message for window (null: any window) whose number lies
// in first..last (both 0: any); with PM_REMOVE it leaves the queue. FALSE
// when none waits.
BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT remove);
// Appends the message to the calling thread's queue.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
